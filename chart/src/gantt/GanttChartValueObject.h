#pragma once
// The value of a Gantt chart at one point and one series, and the script value
// "GanttChartValue" / "ЗначениеДиаграммыГанта".
#include <cstdint>

#include "gantt/GanttDataInterfaces.h"
#include "gantt/GanttEntryForms.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"

namespace chart {

/// A value (ID, Text, Details, Edit, BackColor, TextColor, Color, SecondColor, a flag, its data
/// cells and the layout engine's record). It is alive while it has a chart and a non-zero ID;
/// every script access to one that is not raises "IDS_DELETEDITEMEXC" before anything else.
/// Properties: 0 "Point", 1 "Series", 9 "ID", 10 "Data" (read only), 2 "Details", 3 "Text",
/// 4 "Edit", 5 "BackColor", 6 "TextColor", 7 "Color", 8 "SecondColor"; a value of the wrong kind
/// raises core::property_type_mismatch and changes nothing. Methods over its own intervals:
/// 0 "Add", 1 "Count", 2 "Clear", 3 "Delete" (Interval); For Each walks them. Every accepted write
/// or edit tells the chart (valueChanged).
///
/// The data cells are an object of the value-data class made through the process when the value
/// is made; while the process has no such class the value has none ("Data" reads Undefined).
///
/// List form, version 4: ID (uint64), Text, Details (mode 0 generic, else tagged), Edit,
/// BackColor, TextColor, Color, SecondColor, the data cells' own list (an empty list for a value
/// without cells), flag; versions 0 to 3 are read as well (2 with tagged Details), a newer
/// writer's items are skipped and a damaged list leaves the value's own fields as they were.
class GanttChartValueObject : public com::ObjectRoot<GanttChartValueObject>,
                              public IGanttChartValue,
                              public IGanttChartValueLayout,
                              public core::ValueImplBase,
                              public core::IContextExtImplBase,
                              public ScriptContextDefExt,
                              public GanttEntryForms<GanttChartValueObject>,
                              public core::CollectionEnumerable {
 public:
  using Self = GanttChartValueObject;
  static constexpr const CLSID& kClassId = ids::kCLSID_GanttChartValue;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IGanttChartValue>(),     com::entry<Self, IGanttChartValueLayout>(),
      com::entry<Self, core::IValue>(),         com::entry<Self, core::IContext>(),
      com::entry<Self, core::IContextDefExt>(), com::entry<Self, core::PersistentObject>(),
      com::entry<Self, BinarySerializable>(),   com::entry<Self, core::CollectionEnumerable>(),
      com::entry<Self, LanguageStrings>()};

  static constexpr int32_t kPoint = 0;
  static constexpr int32_t kSeries = 1;
  static constexpr int32_t kDetails = 2;
  static constexpr int32_t kText = 3;
  static constexpr int32_t kEdit = 4;
  static constexpr int32_t kBackColor = 5;
  static constexpr int32_t kTextColor = 6;
  static constexpr int32_t kColor = 7;
  static constexpr int32_t kSecondColor = 8;
  static constexpr int32_t kId = 9;
  static constexpr int32_t kData = 10;
  static constexpr int32_t kAdd = 0;
  static constexpr int32_t kCount = 1;
  static constexpr int32_t kClear = 2;
  static constexpr int32_t kDelete = 3;
  static constexpr int32_t kFormatVersion = 4;

  /// Makes the data cells and becomes their owner.
  HRESULT finalConstruct();
  ~GanttChartValueObject();

  // IGanttChartValue
  void assign(IGanttChartValue* other) override;
  uint64_t getID() override { return m_id; }
  void setID(uint64_t id) override { m_id = id; }
  GanttDataOwner* getChart() override { return m_chart; }
  void setChart(GanttDataOwner* chart) override { m_chart = chart; }
  void detach() override;
  core::LocalWString& textRef() override { return m_text; }
  tql::WString getText(std::u16string_view language) override { return m_text.getString(language); }
  void setText(const core::LocalWString& text) override { m_text = text; }
  void getDetails(core::GenericValue& out) override { out = m_details; }
  void setDetails(const core::GenericValue& value) override { m_details = value; }
  bool getEdit() override { return m_edit; }
  void setEdit(bool edit) override { m_edit = edit; }
  void getBackColor(core::Color& out) override { out = m_backColor; }
  void setBackColor(const core::Color& color) override { m_backColor = color; }
  void getTextColor(core::Color& out) override { out = m_textColor; }
  void setTextColor(const core::Color& color) override { m_textColor = color; }
  void getColor(core::Color& out) override { out = m_color; }
  void setColor(const core::Color& color) override { m_color = color; }
  void getSecondColor(core::Color& out) override { out = m_secondColor; }
  void setSecondColor(const core::Color& color) override { m_secondColor = color; }
  com::ComPtr<IGanttChartValueData> getData() override { return m_data; }
  bool getFlag() override { return m_flag; }
  void setFlag(bool flag) override { m_flag = flag; }

  // IGanttChartValueLayout
  void orLowFlags(uint16_t mask) override { m_layoutFlags |= mask; }
  uint16_t getLowFlags() override { return static_cast<uint16_t>(m_layoutFlags); }
  void orHighFlags(uint16_t mask) override { m_layoutFlags |= uint32_t{mask} << 16; }
  uint16_t getHighFlags() override { return static_cast<uint16_t>(m_layoutFlags >> 16); }
  void setFirstIntervalId(uint64_t id) override { m_firstIntervalId = id; }
  uint64_t getFirstIntervalId() override { return m_firstIntervalId; }
  void setLastIntervalId(uint64_t id) override { m_lastIntervalId = id; }
  uint64_t getLastIntervalId() override { return m_lastIntervalId; }
  void setLatestEnd(core::Date date) override { m_latestEnd = date; }
  void getLatestEnd(core::Date& out) override { out = m_latestEnd; }
  void setLinkFlag(uint8_t flag) override { m_linkFlag = flag; }
  uint8_t getLinkFlag() override { return m_linkFlag; }

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartValue; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  // BinarySerializable
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

  // core::CollectionEnumerable: the value's own intervals.
  com::ComPtr<core::CollectionEnumerator> newEnumerator() override;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  bool isAlive() const { return m_chart && m_id != 0; }

  uint64_t m_id = 0;
  core::LocalWString m_text;
  core::GenericValue m_details;
  GanttDataOwner* m_chart = nullptr;
  bool m_edit = false;
  core::Color m_backColor;
  core::Color m_textColor;
  core::Color m_color;
  core::Color m_secondColor;
  uint32_t m_layoutFlags = 0;
  uint64_t m_firstIntervalId = 0;
  uint64_t m_lastIntervalId = 0;
  uint8_t m_linkFlag = 0;
  core::Date m_latestEnd;
  bool m_flag = false;
  com::ComPtr<IGanttChartValueData> m_data;
};

/// The creator of the value class (plain or aggregated).
HRESULT createGanttChartValueInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
