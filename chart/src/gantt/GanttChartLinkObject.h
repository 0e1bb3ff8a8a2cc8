#pragma once
// A link between two intervals of a Gantt chart, and the script value "GanttChartLink" /
// "СвязьДиаграммыГанта".
#include <cstdint>

#include "gantt/GanttDataInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"

namespace chart {

/// A link (Begin and End interval ids, LinkType, default EndBegin, and Color, automatic at first:
/// the chart's LinkLinesColor). It is alive while it has a chart and both ids; every script
/// access to one that is not raises "IDS_DELETEDITEMEXC". Properties: 0 "Begin" and 1 "End" (the
/// intervals, read only), 2 "LinkType", 3 "Color"; a value of the wrong kind raises
/// core::property_type_mismatch and changes nothing; an accepted write tells the chart
/// (linkChanged).
///
/// List form: {int 0, Begin (uint64), End (uint64), LinkType (int), Color}; any version is read,
/// a newer writer's items are skipped and a damaged list leaves the link as it was.
class GanttChartLinkObject : public com::ObjectRoot<GanttChartLinkObject>,
                             public IGanttChartLink,
                             public core::ValueImplBase,
                             public core::IContextExtImplBase,
                             public ScriptContextDefExt,
                             public core::PersistentObject {
 public:
  using Self = GanttChartLinkObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IGanttChartLink>(), com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(), com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, core::PersistentObject>()};

  static constexpr int32_t kBegin = 0;
  static constexpr int32_t kEnd = 1;
  static constexpr int32_t kLinkType = 2;
  static constexpr int32_t kColor = 3;
  static constexpr int32_t kEndBegin = 2;

  // IGanttChartLink
  void assign(IGanttChartLink* other) override;
  uint64_t getBegin() override { return m_begin; }
  void setBegin(uint64_t id) override { m_begin = id; }
  uint64_t getEnd() override { return m_end; }
  void setEnd(uint64_t id) override { m_end = id; }
  GanttDataOwner* getChart() override { return m_chart; }
  void setChart(GanttDataOwner* chart) override { m_chart = chart; }
  void detach() override;
  int32_t getLinkType() override { return m_linkType; }
  void setLinkType(int32_t type) override { m_linkType = type; }
  void getColor(core::Color& out) override { out = m_color; }
  void setColor(const core::Color& color) override { m_color = color; }

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartLink; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  bool isAlive() const { return m_chart && m_begin != 0 && m_end != 0; }

  uint64_t m_begin = 0;
  uint64_t m_end = 0;
  GanttDataOwner* m_chart = nullptr;
  int32_t m_linkType = kEndBegin;
  core::Color m_color;
};

/// The creator of the link class (plain or aggregated).
HRESULT createGanttChartLinkInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
