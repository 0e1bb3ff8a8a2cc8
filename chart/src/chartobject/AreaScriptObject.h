#pragma once
// The script object of one area of a chart object: a thin front on the aggregated chart's own
// area script object.
#include <cstdint>
#include <vector>

#include "chartobject/ChartObjectInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"

namespace chart {

/// Shows the chart area's visible rows (the indexes its script type lists) and hands every read,
/// write and call of them to the chart's own area object with the chart's index; own rows
/// (indexes after the visible ones) go to getOwnProperty and setOwnProperty, which a kind with
/// own rows overrides. Made unattached; AreaObject::attach binds it to its chart object and the
/// chart area of chartAreaProperty ("TitleArea" 0, "LegendArea" 1, "PlotArea" 2). While not
/// attached, every read, write and call raises "IDS_DELETEDITEMEXC".
class AreaScriptObject : public com::ObjectRoot<AreaScriptObject>,
                         public core::ValueImplBase,
                         public core::IContextExtImplBase,
                         public ScriptContextDefExt,
                         public AreaObject {
 public:
  static constexpr com::InterfaceEntry<AreaScriptObject> kInterfaceMap[] = {
      com::entry<AreaScriptObject, core::IValue>(), com::entry<AreaScriptObject, core::IContext>(),
      com::entry<AreaScriptObject, core::IContextDefExt>(),
      com::entry<AreaScriptObject, AreaObject>()};

  /// The visible row lists come from the type object of typeClsid.
  AreaScriptObject(const CLSID& typeClsid, int32_t chartAreaProperty);
  ~AreaScriptObject();
  void finalRelease() { detach(); }

  // AreaObject
  void attach(IChartObject* object) override;
  void detach() override;

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return m_typeClsid; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;
  com::ComPtr<IUnknown> getPropContextDefBase(int32_t) override { return nullptr; }

  IChartObject* chartObject() const { return m_chartObject; }

 protected:
  /// Own rows, by own index; false when there is no such row.
  virtual bool getOwnProperty(int32_t, core::GenericValue&) { return false; }
  virtual bool setOwnProperty(int32_t, const core::GenericValue&) { return false; }

  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  core::IContext& requireAttached();

  CLSID m_typeClsid;
  int32_t m_chartAreaProperty;
  com::ComPtr<core::IContext> m_areaContext;
  IChartObject* m_chartObject = nullptr;
  std::vector<int32_t> m_visibleProperties;
  std::vector<int32_t> m_visibleMethods;
};

}  // namespace chart
