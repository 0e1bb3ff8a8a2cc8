#pragma once
// One bar of a Gantt chart value, and the script value "GanttChartInterval" /
// "ИнтервалДиаграммыГанта".
#include <cstdint>
#include <memory>

#include "gantt/GanttDataInterfaces.h"
#include "gantt/GanttEntryForms.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"

namespace chart {

/// An interval of a chart (value id, interval id, Begin, End, Text, Details, Color, TextColor).
/// It is alive while it has a chart, a value id and an interval id; every script access to one
/// that is not raises "IDS_DELETEDITEMEXC" before anything else. Properties: 0 "Begin", 1 "End",
/// 2 "Details", 3 "Text", 4 "Value" and 6 "ID" (read only), 5 "Color", 7 "TextColor"; a date
/// outside 1000-01-01 .. 3000-01-01 (other than the empty date) raises
/// core::property_value_mismatch, a value of the wrong kind core::property_type_mismatch, and
/// nothing changes then. Methods: 0 "Add" (End interval: a new EndBegin link to it), 1 "Count",
/// 2 "Clear", 3 "Delete" (Link) over the links that begin or end here; For Each walks them.
/// Every accepted write or edit tells the chart (intervalChanged).
///
/// List form, version 5: value id (uint64), Begin, End (dates), Text, Details (mode 0 generic,
/// else tagged), Color, interval id (uint64), TextColor; versions 0 to 4 are read as well, a
/// newer writer's items are skipped and a damaged list leaves the interval as it was.
class GanttChartIntervalObject : public com::ObjectRoot<GanttChartIntervalObject>,
                                 public IGanttChartInterval,
                                 public core::ValueImplBase,
                                 public core::IContextExtImplBase,
                                 public ScriptContextDefExt,
                                 public GanttEntryForms<GanttChartIntervalObject>,
                                 public core::CollectionEnumerable {
 public:
  using Self = GanttChartIntervalObject;
  static constexpr const CLSID& kClassId = ids::kCLSID_GanttChartInterval;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IGanttChartInterval>(),
      com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(),
      com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, core::PersistentObject>(),
      com::entry<Self, BinarySerializable>(),
      com::entry<Self, core::CollectionEnumerable>(),
      com::entry<Self, LanguageStrings>()};

  static constexpr int32_t kBegin = 0;
  static constexpr int32_t kEnd = 1;
  static constexpr int32_t kDetails = 2;
  static constexpr int32_t kText = 3;
  static constexpr int32_t kValue = 4;
  static constexpr int32_t kColor = 5;
  static constexpr int32_t kId = 6;
  static constexpr int32_t kTextColor = 7;
  static constexpr int32_t kAdd = 0;
  static constexpr int32_t kCount = 1;
  static constexpr int32_t kClear = 2;
  static constexpr int32_t kDelete = 3;
  static constexpr int32_t kFormatVersion = 5;
  /// The link kind "Add" makes (GanttChartLinkType EndBegin).
  static constexpr int32_t kEndBeginLink = 2;

  ~GanttChartIntervalObject();

  // IGanttChartInterval
  void assign(IGanttChartInterval* other) override;
  uint64_t getValueId() override { return m_valueId; }
  void setValueId(uint64_t id) override { m_valueId = id; }
  uint64_t getId() override { return m_id; }
  void setId(uint64_t id) override { m_id = id; }
  GanttDataOwner* getChart() override { return m_chart; }
  void setChart(GanttDataOwner* chart) override { m_chart = chart; }
  void detach() override;
  core::Date getBegin() override { return m_begin; }
  void setBegin(core::Date date) override;
  core::Date getEnd() override { return m_end; }
  void setEnd(core::Date date) override;
  core::LocalWString& textRef() override { return look().text; }
  const core::LocalWString& text() override;
  tql::WString getText(std::u16string_view language) override { return text().getString(language); }
  void setText(const core::LocalWString& text) override {
    if (m_look || !text.content().empty()) look().text = text;
  }
  void getDetails(core::GenericValue& out) override;
  void setDetails(const core::GenericValue& value) override;
  bool isValid() override;
  void getColor(core::Color& out) override { out = m_look ? m_look->color : core::Color(); }
  void setColor(const core::Color& color) override {
    if (m_look || !(color == core::Color())) look().color = color;
  }
  void getTextColor(core::Color& out) override { out = m_look ? m_look->textColor : core::Color(); }
  void setTextColor(const core::Color& color) override {
    if (m_look || !(color == core::Color())) look().textColor = color;
  }
  void setRegistered(bool registered) override { m_registered = registered; }

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartInterval; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  // BinarySerializable
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

  // core::CollectionEnumerable: the links that begin or end here.
  com::ComPtr<core::CollectionEnumerator> newEnumerator() override;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  bool isAlive() const { return m_chart && m_valueId != 0 && m_id != 0; }
  IGanttChartInterval* self() { return this; }

  // Few intervals have a Text, Details or colours of their own: these live in a block made on the
  // first write of anything but the defaults (no text, no Details, automatic colours), so that an
  // interval stays a few cache lines. A chart of many rows frees its intervals through cold memory.
  struct Look {
    core::LocalWString text;
    core::GenericValue details;
    core::Color color;
    core::Color textColor;
  };
  Look& look() {
    if (!m_look) m_look = std::make_unique<Look>();
    return *m_look;
  }

  uint64_t m_valueId = 0;
  uint64_t m_id = 0;
  core::Date m_begin;
  core::Date m_end;
  GanttDataOwner* m_chart = nullptr;
  std::unique_ptr<Look> m_look;
  bool m_registered = false;
};

/// The creator of the interval class (plain or aggregated).
HRESULT createGanttChartIntervalInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
