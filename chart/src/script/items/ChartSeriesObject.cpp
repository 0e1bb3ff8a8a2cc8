/*
 * Serves script reads and writes of the properties of one chart series. Accessors resolve the
 * bound chart and, apart from the trend lines and the summary flag, work on the series record
 * found by identifier. Several rows share one accessor pair, which uses the row number to pick the
 * field: texts, enumerations, and the two free values. Setters store into the record and finish in
 * finishWrite, which syncs, recalculates or redraws as asked and then logs the change. The value
 * object and the type object both take their property and method tables from typeTables.
 */
#include "script/items/ChartSeriesObject.h"

#include "engine/ChartChangeLog.h"
#include "engine/ChartItemRecords.h"
#include "engine/SeriesData.h"
#include "module/ChartException.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "script/ValueTypeSupport.h"
#include "script/items/ChartItemSite.h"
#include "script/items/ItemScriptSupport.h"
#include "script/items/ItemScriptTypeObject.h"

namespace chart {

namespace {

const core::TermPair kTypeName{u"ChartSeries", u"СерияДиаграммы"};
const core::TermPair kTextName{u"Text", u"Текст"};
const core::TermPair kColorName{u"Color", u"Цвет"};
const core::TermPair kLineName{u"Line", u"Линия"};
const core::TermPair kMarkerName{u"Marker", u"Маркер"};
const core::TermPair kSeparateName{u"Separate", u"Раздвигать"};
const core::TermPair kIndicatorName{u"Indicator", u"Индикатор"};
const core::TermPair kDetailsName{u"Details", u"Расшифровка"};
const core::TermPair kSummarySeriesName{u"SummarySeries", u"СводнаяСерия"};
const core::TermPair kColorPriorityName{u"ColorPriority", u"ПриоритетЦвета"};
const core::TermPair kValueName{u"Value", u"Значение"};
const core::TermPair kTrendlinesName{u"Trendlines", u"ЛинииТренда"};
const core::TermPair kShowInLegendName{
    u"ShowGraphicalDataRepresentationInChartLegend",
    u"ОтображатьГрафическоеПредставлениеДанныхВЛегендеДиаграммы"};
const core::TermPair kShowInChartName{u"ShowGraphicalDataRepresentationInChart",
                                      u"ОтображатьГрафическоеПредставлениеДанныхВДиаграмме"};
const core::TermPair kStackTypeName{u"StackType", u"ТипНакопления"};
const core::TermPair kRepresentationName{u"GraphicalRepresentationType",
                                         u"ТипГрафическогоПредставления"};
const core::TermPair kUsedValueAxisName{u"UsedValueAxis", u"ИспользуемаяОсьЗначений"};
const core::TermPair kStackGroupName{u"StackGroup", u"ГруппаНакопления"};
const core::TermPair kLabelValueFormatName{u"LabelValueFormat", u"ФорматЗначенийВПодписях"};
const core::TermPair kLabelPercentFormatName{u"LabelPercentFormat", u"ФорматПроцентовВПодписях"};
const core::TermPair kDataTableFormatName{u"DataTableFormat", u"ФорматВТаблицеДанных"};
const core::TermPair kValuesEditModeName{u"ValuesEditMode", u"РежимРедактированияЗначений"};
const core::TermPair kPureName{u"Pure", u"Пустой"};

// Row identifiers equal the positions in kProperties. The shared accessors choose their field by
// these numbers, so inserting a property means renumbering the later rows and moving the table
// entries together.
enum Row : int32_t {
  kTextRow = 0,
  kColorRow = 1,
  kLineRow = 2,
  kMarkerRow = 3,
  kSeparateRow = 4,
  kIndicatorRow = 5,
  kDetailsRow = 6,
  kSummarySeriesRow = 7,
  kColorPriorityRow = 8,
  kValueRow = 9,
  kTrendlinesRow = 10,
  kShowInLegendRow = 11,
  kShowInChartRow = 12,
  kStackTypeRow = 13,
  kRepresentationRow = 14,
  kUsedValueAxisRow = 15,
  kStackGroupRow = 16,
  kLabelValueFormatRow = 17,
  kLabelPercentFormatRow = 18,
  kDataTableFormatRow = 19,
  kValuesEditModeRow = 20,
};

/// The representation item "Line", which Indicator stands for.
constexpr int32_t kRepresentationLine = 1;
// Item stored when Indicator is set to false.
constexpr int32_t kRepresentationAuto = 0;

// The row keeps a pointer to the name, so only names with static lifetime may be passed. Writable
// defaults to true; SummarySeries and Trendlines pass false.
PropertyRow row(PropertyGetter getter, PropertySetter setter, const core::TermPair& name,
                int32_t id, core::TypeDomainPattern types, bool writable = true) {
  return PropertyRow{getter, setter, &name, nullptr, true, writable, id, std::move(types), false};
}

// Shortens the table below; rows that pass an empty pattern instead, Details and Value, are not
// tied to one type.
core::TypeDomainPattern typeOf(const CLSID& type) { return core::TypeDomainPattern(type); }

/// The enumeration of rows 11 to 15 and 20: its value type, its manager and the field.
struct EnumRow {
  // Type handed to enumItemOf when a script value is written.
  const CLSID* type;
  // Manager handed to putEnumValue when the stored number is turned into a script value.
  const CLSID* manager;
  // Pointer to member, so one getter and one setter can reach a different field of the record for
  // each row.
  int32_t SeriesData::*field;
};

// The entries are function-level statics, so the returned pointer stays valid after the call. Null
// means the row is not an enumeration served here, and the accessors then return false. Row 13,
// for example, gives the stack type entry, whose field is SeriesData::StackType. Marker is an
// enumeration too but has its own accessors and no entry here.
const EnumRow* enumRow(int32_t row) {
  static const EnumRow kLegend{&ids::kTYPE_ShowInChartLegend, &ids::kCLSID_ShowInChartLegendManager,
                               &SeriesData::ShowGraphicalDataRepresentationInChartLegend};
  static const EnumRow kChart{&ids::kTYPE_ShowInChart, &ids::kCLSID_ShowInChartManager,
                              &SeriesData::ShowGraphicalDataRepresentationInChart};
  static const EnumRow kStack{&ids::kTYPE_ChartSeriesStackType,
                              &ids::kCLSID_ChartSeriesStackTypeManager, &SeriesData::StackType};
  static const EnumRow kRepresentation{&ids::kTYPE_ChartSeriesGraphicalRepresentationType,
                                       &ids::kCLSID_ChartSeriesGraphicalRepresentationTypeManager,
                                       &SeriesData::GraphicalRepresentationType};
  static const EnumRow kAxis{&ids::kTYPE_UsedChartValuesAxis,
                             &ids::kCLSID_UsedChartValuesAxisManager, &SeriesData::UsedValueAxis};
  static const EnumRow kEditMode{&ids::kTYPE_ChartValuesEditMode,
                                 &ids::kCLSID_ChartValuesEditModeManager,
                                 &SeriesData::ValuesEditMode};
  switch (row) {
    case kShowInLegendRow:
      return &kLegend;
    case kShowInChartRow:
      return &kChart;
    case kStackTypeRow:
      return &kStack;
    case kRepresentationRow:
      return &kRepresentation;
    case kUsedValueAxisRow:
      return &kAxis;
    case kValuesEditModeRow:
      return &kEditMode;
    default:
      return nullptr;
  }
}

/// The multi-language field of a text row; null for StackGroup (single-language) and other rows.
core::LocalWString* localTextField(SeriesData& record, int32_t row) {
  switch (row) {
    case kTextRow:
      return &record.Text;
    case kLabelValueFormatRow:
      return &record.LabelValueFormat;
    case kLabelPercentFormatRow:
      return &record.LabelPercentFormat;
    case kDataTableFormatRow:
      return &record.DataTableFormat;
    default:
      return nullptr;
  }
}

// Guards the shared text accessors. Apart from StackGroup, each row accepted here must have a case
// in localTextField, because the accessors use its result without a null check. A new
// multi-language text row therefore has to be added in both places.
bool isTextRow(int32_t row) {
  return row == kTextRow || row == kStackGroupRow || row == kLabelValueFormatRow ||
         row == kLabelPercentFormatRow || row == kDataTableFormatRow;
}

// What ItemScriptTypeObject needs to know about this type. The name and the tables come through
// functions, so they are read when asked for and the tables may be defined further down.
struct SeriesTraits {
  static constexpr const CLSID& kType = ids::kTYPE_ChartSeries;
  static constexpr std::string_view kPresentationKey = "IDS_TYPE_PRESENTATION_CHARTSERIES";
  static const core::TermPair& name() { return kTypeName; }
  static ScriptTables tables() { return ChartSeriesObject::typeTables(); }
};
using ChartSeriesTypeObject = ItemScriptTypeObject<ChartSeriesObject, SeriesTraits>;

}  // namespace

// Order must follow the Row numbers. Accessors that take a row number appear several times: the
// text pair serves rows 0 and 16 to 19, the enumeration pair rows 11 to 15 and 20, and the data
// pair rows 6 and 9. A row wired to the wrong pair still compiles; the text and enumeration
// accessors would answer false for it.
const PropertyRow ChartSeriesObject::kProperties[] = {
    row(propertyGetter<&ChartSeriesObject::getTextProperty>(),
        propertySetter<&ChartSeriesObject::setTextProperty>(), kTextName, kTextRow,
        typeOf(ids::kTYPE_String)),
    row(propertyGetter<&ChartSeriesObject::getColor>(),
        propertySetter<&ChartSeriesObject::setColor>(), kColorName, kColorRow,
        typeOf(ids::kTYPE_Color)),
    row(propertyGetter<&ChartSeriesObject::getLine>(),
        propertySetter<&ChartSeriesObject::setLine>(), kLineName, kLineRow,
        typeOf(ids::kTYPE_Line)),
    row(propertyGetter<&ChartSeriesObject::getMarker>(),
        propertySetter<&ChartSeriesObject::setMarker>(), kMarkerName, kMarkerRow,
        typeOf(ids::kTYPE_ChartMarkerType)),
    row(propertyGetter<&ChartSeriesObject::getSeparate>(),
        propertySetter<&ChartSeriesObject::setSeparate>(), kSeparateName, kSeparateRow,
        typeOf(ids::kTYPE_Boolean)),
    row(propertyGetter<&ChartSeriesObject::getIndicator>(),
        propertySetter<&ChartSeriesObject::setIndicator>(), kIndicatorName, kIndicatorRow,
        typeOf(ids::kTYPE_Boolean)),
    row(propertyGetter<&ChartSeriesObject::getData>(),
        propertySetter<&ChartSeriesObject::setData>(), kDetailsName, kDetailsRow, {}),
    row(propertyGetter<&ChartSeriesObject::getSummarySeries>(),
        propertySetter<&ChartSeriesObject::ignoreWrite>(), kSummarySeriesName, kSummarySeriesRow,
        typeOf(ids::kTYPE_Boolean), false),
    row(propertyGetter<&ChartSeriesObject::getColorPriority>(),
        propertySetter<&ChartSeriesObject::setColorPriority>(), kColorPriorityName,
        kColorPriorityRow, typeOf(ids::kTYPE_Boolean)),
    row(propertyGetter<&ChartSeriesObject::getData>(),
        propertySetter<&ChartSeriesObject::setData>(), kValueName, kValueRow, {}),
    row(propertyGetter<&ChartSeriesObject::getTrendlines>(), nullptr, kTrendlinesName,
        kTrendlinesRow, typeOf(ids::kTYPE_ChartTrendlines), false),
    row(propertyGetter<&ChartSeriesObject::getEnumProperty>(),
        propertySetter<&ChartSeriesObject::setEnumProperty>(), kShowInLegendName, kShowInLegendRow,
        typeOf(ids::kTYPE_ShowInChartLegend)),
    row(propertyGetter<&ChartSeriesObject::getEnumProperty>(),
        propertySetter<&ChartSeriesObject::setEnumProperty>(), kShowInChartName, kShowInChartRow,
        typeOf(ids::kTYPE_ShowInChart)),
    row(propertyGetter<&ChartSeriesObject::getEnumProperty>(),
        propertySetter<&ChartSeriesObject::setEnumProperty>(), kStackTypeName, kStackTypeRow,
        typeOf(ids::kTYPE_ChartSeriesStackType)),
    row(propertyGetter<&ChartSeriesObject::getEnumProperty>(),
        propertySetter<&ChartSeriesObject::setEnumProperty>(), kRepresentationName,
        kRepresentationRow, typeOf(ids::kTYPE_ChartSeriesGraphicalRepresentationType)),
    row(propertyGetter<&ChartSeriesObject::getEnumProperty>(),
        propertySetter<&ChartSeriesObject::setEnumProperty>(), kUsedValueAxisName,
        kUsedValueAxisRow, typeOf(ids::kTYPE_UsedChartValuesAxis)),
    row(propertyGetter<&ChartSeriesObject::getTextProperty>(),
        propertySetter<&ChartSeriesObject::setTextProperty>(), kStackGroupName, kStackGroupRow,
        typeOf(ids::kTYPE_String)),
    row(propertyGetter<&ChartSeriesObject::getTextProperty>(),
        propertySetter<&ChartSeriesObject::setTextProperty>(), kLabelValueFormatName,
        kLabelValueFormatRow, typeOf(ids::kTYPE_String)),
    row(propertyGetter<&ChartSeriesObject::getTextProperty>(),
        propertySetter<&ChartSeriesObject::setTextProperty>(), kLabelPercentFormatName,
        kLabelPercentFormatRow, typeOf(ids::kTYPE_String)),
    row(propertyGetter<&ChartSeriesObject::getTextProperty>(),
        propertySetter<&ChartSeriesObject::setTextProperty>(), kDataTableFormatName,
        kDataTableFormatRow, typeOf(ids::kTYPE_String)),
    row(propertyGetter<&ChartSeriesObject::getEnumProperty>(),
        propertySetter<&ChartSeriesObject::setEnumProperty>(), kValuesEditModeName,
        kValuesEditModeRow, typeOf(ids::kTYPE_ChartValuesEditMode)),
};

// Catches a row added or dropped without changing the count, but not rows in the wrong order or
// with a wrong identifier.
static_assert(std::size(ChartSeriesObject::kProperties) == ChartSeriesObject::kPropertyCount);

const MethodRow ChartSeriesObject::kMethods[] = {
    MethodRow{methodFunction<&ChartSeriesObject::callPure>(), &kPureName, 0, false, {}, 0, {}}};

// Single source of the tables for the constructor and for the type object, so both describe the
// same members.
ScriptTables ChartSeriesObject::typeTables() { return ScriptTables{kProperties, kMethods}; }

ChartSeriesObject::ChartSeriesObject()
    : ChartSeriesScriptObject(ids::kTYPE_ChartSeries, typeTables()) {}

HRESULT ChartSeriesObject::finalConstruct() {
  bindToTypeDefinition(*this, *this, ids::kTYPE_ChartSeries);
  return S_OK;
}

// Does not throw, unlike the property accessors: an unbound object gives false before any record
// is searched.
bool ChartSeriesObject::findIndex(int32_t& index) {
  std::optional<ItemChart> body = itemChart(chart());
  return body && body->records.findSeriesIndexById(getId(), index);
}

// Common entry of the accessors. Their local variable named chart hides the inherited chart() from
// then on, so the resolved pair of records and site is what they work with.
ItemChart ChartSeriesObject::boundChart() {
  std::optional<ItemChart> body = itemChart(chart());
  if (!body) throwChartError("IDS_CHART_BADSERIES");
  return *body;
}

// Raises the same error as an unbound object, so a script cannot tell a missing series from a
// missing chart. The reference leads into the chart's own record, and writing through it changes
// the chart directly.
SeriesData& ChartSeriesObject::lookup(const ItemChart& chart) {
  SeriesData* record = chart.records.findSeriesData(getId());
  if (!record) throwChartError("IDS_CHART_BADSERIES");
  return *record;
}

// Binding is checked first because the flag is read from the chart; an unbound object therefore
// reports a bad series, not a design error.
ItemChart ChartSeriesObject::chartForDesignedWrite() {
  ItemChart chart = boundChart();
  checkDesignFlag(chart.site.isSeriesDesignOn(), "IDS_CHART_SERIESDESIGNOFF");
  return chart;
}

// Call it after the record has been changed. Record only logs. The other values first sync the
// sample data of the series; Recalculate and Repaint then trigger the chart's reaction, while Sync
// stops after the copy. Syncing has to come before recalculation or redraw so that these run after
// the sample data has been brought up to date. The change is logged last in every case.
void ChartSeriesObject::finishWrite(const ItemChart& chart, FollowUp followUp) {
  const int64_t id = getId();
  if (followUp != FollowUp::Record) chart.records.syncSampleSeriesData(id);
  if (followUp == FollowUp::Recalculate)
    chart.site.recalculateAfterWrite();
  else if (followUp == FollowUp::Repaint)
    chart.site.redrawAfterWrite();
  chart.site.logSeriesChanged(id);
}

// Multi-language rows are read in the chart's current language; StackGroup is one plain string,
// the same for every language. A row that is no text row gives false before the chart is touched.
bool ChartSeriesObject::getTextProperty(int32_t row, core::GenericValue& value) {
  if (!isTextRow(row)) return false;
  ItemChart chart = boundChart();
  SeriesData& record = lookup(chart);
  if (row == kStackGroupRow)
    value.assign(record.StackGroup);
  else
    value.assign(localTextField(record, row)->getString(chart.site.currentLanguage().view()));
  return true;
}

// The design flag is checked and the value converted before the record is looked up, so a failure
// in either leaves the series unchanged. The follow-up is Sync: no redraw or recalculation is
// requested here.
bool ChartSeriesObject::setTextProperty(int32_t row, const core::GenericValue& value) {
  if (!isTextRow(row)) return false;
  ItemChart chart = chartForDesignedWrite();
  tql::WString text = stringOf(value);
  SeriesData& record = lookup(chart);
  if (row == kStackGroupRow) {
    record.StackGroup = text;
  } else {
    localTextField(record, row)->setString(chart.site.currentLanguage().view(), text);
    // Only the series text carries this mark, and it is set for an empty string as well. The three
    // format rows leave it alone.
    if (row == kTextRow) record.TextGiven = true;
  }
  finishWrite(chart, FollowUp::Sync);
  return true;
}

bool ChartSeriesObject::getColor(int32_t, core::GenericValue& value) {
  ItemChart chart = boundChart();
  putColorValue(value, lookup(chart).Color);
  return true;
}

// Needs only a redraw, as do the line, the marker and the colour priority.
bool ChartSeriesObject::setColor(int32_t, const core::GenericValue& value) {
  ItemChart chart = chartForDesignedWrite();
  core::Color color = colorOf(value);
  lookup(chart).Color = color;
  finishWrite(chart, FollowUp::Repaint);
  return true;
}

// Wraps the stored line in a newly made value object for the script.
bool ChartSeriesObject::getLine(int32_t, core::GenericValue& value) {
  ItemChart chart = boundChart();
  value.assign(newLineValue(lookup(chart).Line));
  return true;
}

bool ChartSeriesObject::setLine(int32_t, const core::GenericValue& value) {
  ItemChart chart = chartForDesignedWrite();
  core::KyLine line;
  // Thrown before the record is looked up, so a value that is not a line leaves the old line in
  // place.
  if (!lineOf(value, line)) throw core::property_type_mismatch();
  lookup(chart).Line = line;
  finishWrite(chart, FollowUp::Repaint);
  return true;
}

bool ChartSeriesObject::getMarker(int32_t, core::GenericValue& value) {
  ItemChart chart = boundChart();
  putEnumValue(value, ids::kCLSID_ChartMarkerTypeManager, lookup(chart).Marker);
  return true;
}

// The value is checked against the marker type by enumItemOf, and its item number is what the
// record stores.
bool ChartSeriesObject::setMarker(int32_t, const core::GenericValue& value) {
  ItemChart chart = chartForDesignedWrite();
  int32_t marker = enumItemOf(value, ids::kTYPE_ChartMarkerType);
  lookup(chart).Marker = marker;
  finishWrite(chart, FollowUp::Repaint);
  return true;
}

bool ChartSeriesObject::getSeparate(int32_t, core::GenericValue& value) {
  ItemChart chart = boundChart();
  value.assign(lookup(chart).Separate);
  return true;
}

// Asks for a recalculation, not just a redraw, in contrast to the colour and line setters.
bool ChartSeriesObject::setSeparate(int32_t, const core::GenericValue& value) {
  ItemChart chart = chartForDesignedWrite();
  bool separate = booleanOf(value);
  lookup(chart).Separate = separate;
  finishWrite(chart, FollowUp::Recalculate);
  return true;
}

// Has no field of its own: it is true exactly when the representation is item 1.
bool ChartSeriesObject::getIndicator(int32_t, core::GenericValue& value) {
  ItemChart chart = boundChart();
  value.assign(lookup(chart).GraphicalRepresentationType == kRepresentationLine);
  return true;
}

// Overwrites the representation, so it also changes what GraphicalRepresentationType returns. With
// item 2 stored, Indicator reads false; writing true stores 1, and writing false afterwards stores
// 0, so the earlier 2 does not come back.
bool ChartSeriesObject::setIndicator(int32_t, const core::GenericValue& value) {
  ItemChart chart = chartForDesignedWrite();
  bool indicator = booleanOf(value);
  lookup(chart).GraphicalRepresentationType = indicator ? kRepresentationLine : kRepresentationAuto;
  finishWrite(chart, FollowUp::Recalculate);
  return true;
}

// Row 6 reads Details; the only other row wired here, row 9, reads Value.
bool ChartSeriesObject::getData(int32_t row, core::GenericValue& value) {
  ItemChart chart = boundChart();
  SeriesData& record = lookup(chart);
  value.assign(row == kDetailsRow ? record.Details : record.Value);
  return true;
}

// Both fields have one type, so the conditional yields the field itself and the assignment lands
// in the record. The value is stored as given, without conversion, and the change is only logged.
bool ChartSeriesObject::setData(int32_t row, const core::GenericValue& value) {
  ItemChart chart = chartForDesignedWrite();
  SeriesData& record = lookup(chart);
  (row == kDetailsRow ? record.Details : record.Value) = value;
  finishWrite(chart, FollowUp::Record);
  return true;
}

// Decided by position and not by a stored flag: the index found for the identifier is compared
// with the summary index. An identifier the chart does not know raises an error, so it is not
// reported as an ordinary series.
bool ChartSeriesObject::getSummarySeries(int32_t, core::GenericValue& value) {
  ItemChart chart = boundChart();
  int32_t index = 0;
  if (!chart.records.findSeriesIndexById(getId(), index)) throwChartError("IDS_CHART_BADSERIES");
  value.assign(index == kSummarySeriesIndex);
  return true;
}

// Setter of SummarySeries: accepts the value and drops it. Trendlines, also marked as not
// writable, has a null setter instead.
bool ChartSeriesObject::ignoreWrite(int32_t, const core::GenericValue&) { return true; }

bool ChartSeriesObject::getColorPriority(int32_t, core::GenericValue& value) {
  ItemChart chart = boundChart();
  value.assign(lookup(chart).ColorPriority);
  return true;
}

bool ChartSeriesObject::setColorPriority(int32_t, const core::GenericValue& value) {
  ItemChart chart = chartForDesignedWrite();
  bool priority = booleanOf(value);
  lookup(chart).ColorPriority = priority;
  finishWrite(chart, FollowUp::Repaint);
  return true;
}

// Creates the collection on first read, so this getter can change the chart. Later reads find the
// existing collection and send no notice.
bool ChartSeriesObject::getTrendlines(int32_t, core::GenericValue& value) {
  ItemChart chart = boundChart();
  // No lookup of the series: an identifier the chart no longer knows still gets its collection.
  IUnknown* collection = chart.site.existingSeriesTrendlines(getId());
  if (!collection) {
    // Reached only when no collection exists yet. If it cannot be made, the error is thrown before
    // subscribers are told anything.
    collection = chart.site.getSeriesTrendlines(getId());
    if (!collection) core::throwPlatformError(u"The trend lines of the series cannot be made");
    chart.site.notifySubscribers();
  }
  value.assign(collection);
  return true;
}

// Reads the item number through the field pointer of the row and lets the row's manager make the
// script value. A row without an entry gives false before the chart is resolved.
bool ChartSeriesObject::getEnumProperty(int32_t row, core::GenericValue& value) {
  const EnumRow* info = enumRow(row);
  if (!info) return false;
  ItemChart chart = boundChart();
  putEnumValue(value, *info->manager, lookup(chart).*(info->field));
  return true;
}

bool ChartSeriesObject::setEnumProperty(int32_t row, const core::GenericValue& value) {
  const EnumRow* info = enumRow(row);
  if (!info) return false;
  ItemChart chart = boundChart();
  SeriesData& record = lookup(chart);
  // The conversion runs before the assignment, so if it throws the field keeps its old item. For
  // row 15 the accepted type is the value axis type and the number lands in UsedValueAxis.
  record.*(info->field) = enumItemOf(value, *info->type);
  finishWrite(chart, FollowUp::Repaint);
  return true;
}

// Has no effect on the series and sets no result; true only tells the caller that the call was
// handled.
bool ChartSeriesObject::callPure(int32_t, core::GenericValue*,
                                 const std::vector<core::GenericValue*>&) {
  return true;
}

// The value object may be created inside an outer object, since aggregation is supported.
HRESULT createChartSeriesInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartSeriesObject, com::Aggregation::Supported>::create(outer, iid, out);
}

// The type object is made through its own createUncounted and not through com::Creator, unlike the
// value object above.
HRESULT createChartSeriesTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return ChartSeriesTypeObject::createUncounted(outer, iid, out);
}

core::ScriptNameList chartSeriesTypeNames() { return ChartSeriesTypeObject::scriptNames(); }

}  // namespace chart
