/*
 * Gives scripts access to one chart cell through a series and a point identifier, looked up again
 * on each property access instead of being cached. Value, Details, ToolTip and EditMode go through
 * resolveCell(), which returns the chart, the cell data and the series index or raises an error.
 * Series and Point need no cell and stop at findIndexes(). Setters keep one order: resolve, check,
 * write the cell, then commitChange(), so a write refused by a check changes no data and logs
 * nothing.
 */
#include "script/items/ChartValueObject.h"

#include "engine/ChartChangeLog.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartItemRecords.h"
#include "engine/ChartValueData.h"
#include "engine/SeriesData.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/RecordValues.h"
#include "script/ValueTypeSupport.h"
#include "script/items/ChartItemSite.h"
#include "script/items/ItemScriptSupport.h"
#include "script/items/ItemScriptTypeObject.h"

namespace chart {

namespace {

const core::TermPair kTypeName{u"ChartValue", u"ЗначениеДиаграммы"};
const core::TermPair kValueName{u"Value", u"Значение"};
const core::TermPair kDetailsName{u"Details", u"Расшифровка"};
const core::TermPair kSeriesName{u"Series", u"Серия"};
const core::TermPair kPointName{u"Point", u"Точка"};
const core::TermPair kToolTipName{u"ToolTip", u"Подсказка"};
const core::TermPair kEditModeName{u"EditMode", u"РежимРедактирования"};

// The numbers match the positions in kProperties. Shared accessors compare their row argument with
// them, so inserting a table row means renumbering here as well.
enum Row : int32_t {
  kValueRow = 0,
  kDetailsRow = 1,
  kSeriesRow = 2,
  kPointRow = 3,
  kToolTipRow = 4,
  kEditModeRow = 5
};

/// Value tool tips are kept under this language code, whatever the chart's language.
constexpr std::u16string_view kToolTipLanguage = u"#";

PropertyRow row(PropertyGetter getter, PropertySetter setter, const core::TermPair& name,
                int32_t id, core::TypeDomainPattern types, bool writable = true) {
  return PropertyRow{getter, setter, &name, nullptr, true, writable, id, std::move(types), false};
}

struct ValueTraits {
  static constexpr const CLSID& kType = ids::kTYPE_ChartValue;
  static constexpr std::string_view kPresentationKey = "IDS_TYPE_PRESENTATION_CHARTVALUE";
  static const core::TermPair& name() { return kTypeName; }
  static ScriptTables tables() { return ChartValueObject::typeTables(); }
};
using ChartValueTypeObject = ItemScriptTypeObject<ChartValueObject, ValueTraits>;

}  // namespace

// Value and Details share one getter and one setter, as Series and Point share theirs; only the
// row number tells them apart.
const PropertyRow ChartValueObject::kProperties[] = {
    row(propertyGetter<&ChartValueObject::getData>(), propertySetter<&ChartValueObject::setData>(),
        kValueName, kValueRow, {}),
    row(propertyGetter<&ChartValueObject::getData>(), propertySetter<&ChartValueObject::setData>(),
        kDetailsName, kDetailsRow, {}),
    row(propertyGetter<&ChartValueObject::getSeriesOrPoint>(),
        propertySetter<&ChartValueObject::ignoreWrite>(), kSeriesName, kSeriesRow, {}, false),
    row(propertyGetter<&ChartValueObject::getSeriesOrPoint>(),
        propertySetter<&ChartValueObject::ignoreWrite>(), kPointName, kPointRow, {}, false),
    row(propertyGetter<&ChartValueObject::getToolTip>(),
        propertySetter<&ChartValueObject::setToolTip>(), kToolTipName, kToolTipRow,
        core::TypeDomainPattern(ids::kTYPE_String)),
    row(propertyGetter<&ChartValueObject::getEditMode>(),
        propertySetter<&ChartValueObject::setEditMode>(), kEditModeName, kEditModeRow,
        core::TypeDomainPattern(ids::kTYPE_ChartValuesEditMode)),
};

static_assert(std::size(ChartValueObject::kProperties) == ChartValueObject::kPropertyCount);

ScriptTables ChartValueObject::typeTables() { return ScriptTables{kProperties, {}}; }

ChartValueObject::ChartValueObject()
    : ChartValueScriptObject(ids::kTYPE_ChartValue, typeTables()) {}

HRESULT ChartValueObject::finalConstruct() {
  bindToTypeDefinition(*this, *this, ids::kTYPE_ChartValue);
  return S_OK;
}

// The point is looked up only if the series was found, so after a false result the outputs may be
// partly set or untouched. Callers here start both at 0 and don't use them on failure.
bool ChartValueObject::findIndexes(int32_t& series, int32_t& point) {
  std::optional<ItemChart> body = itemChart(chart());
  if (!body) return false;
  int64_t seriesId = 0;
  int64_t pointId = 0;
  getIds(&seriesId, &pointId);
  return body->records.findSeriesIndexById(seriesId, series) &&
         body->records.findPointIndexById(pointId, point);
}

// The returned Cell refers to the chart's own data instead of copying it, so use it within one
// accessor call and don't store it. The series index travels along because setData() must
// recognise the summary series.
ChartValueObject::Cell ChartValueObject::resolveCell() {
  std::optional<ItemChart> body = itemChart(chart());
  int32_t series = 0;
  int32_t point = 0;
  if (!body || !findIndexes(series, point)) throwChartError("IDS_CHART_BADVALUE");
  int64_t seriesId = 0;
  int64_t pointId = 0;
  getIds(&seriesId, &pointId);
  // The identifiers may name records of the data set in use that have no cell of their own.
  ChartValueData* data = body->records.findValueCellByIds(seriesId, pointId);
  if (!data) throwChartError("IDS_CHART_BADVALUE");
  return Cell{*body, *data, series};
}

void ChartValueObject::commitChange(const ItemChart& chart) {
  int64_t seriesId = 0;
  int64_t pointId = 0;
  getIds(&seriesId, &pointId);
  // The point identifier comes before the series identifier here, the reverse of getIds(). Both
  // are int64_t, so the compiler would not notice a swap.
  chart.site.changeLog().recordValueChanged(pointId, seriesId, chart.records.getStoredSeriesCount(),
                                            chart.records.getStoredPointCount());
  chart.site.valueCellWritten();
}

bool ChartValueObject::getData(int32_t row, core::GenericValue& value) {
  Cell cell = resolveCell();
  if (row == kValueRow)
    value.assign(cell.data.getValue());
  else if (row == kDetailsRow)
    value.assign(cell.data.getDetails());
  else
    return false;
  return true;
}

// Details are handled before the checks that guard Value. They can therefore be written when
// values are not stored or the cell belongs to the summary series, and writing them leaves demo
// values in place.
bool ChartValueObject::setData(int32_t row, const core::GenericValue& value) {
  Cell cell = resolveCell();
  if (row == kDetailsRow) {
    cell.data.setDetails(value);
    commitChange(cell.chart);
    return true;
  }
  if (row != kValueRow) return false;
  // Values that come from a data host are not the script's to change.
  if (cell.chart.records.getValuesNotStored()) throwChartError("IDS_CHART_BADMODE");
  // Must stay ahead of the clearing below, or a refused write to the summary series would still
  // wipe the demo values.
  if (cell.seriesIndex == kSummarySeriesIndex) throw core::property_type_mismatch();
  // Runs for the first accepted value only, since the flag is then dropped. With demo values 10 in
  // cell A and 20 in cell B, writing 7 to A leaves 7 and 0; writing 5 to B afterwards leaves 7 and
  // 5.
  if (cell.chart.records.getValuesPristine()) {
    // The first value a script gives replaces the demo values: every other cell becomes 0.
    cell.chart.records.clearAllValues(SetOptions::silent());
    cell.chart.records.setValuesPristine(false);
  }
  // Follows the clearing, which would otherwise erase the new value. The cell reference was taken
  // before it, so this relies on clearAllValues() keeping the cell records in place.
  cell.data.setValue(value);
  commitChange(cell.chart);
  return true;
}

bool ChartValueObject::getSeriesOrPoint(int32_t row, core::GenericValue& value) {
  int32_t series = 0;
  int32_t point = 0;
  if (!findIndexes(series, point)) throwChartError("IDS_CHART_BADVALUE");
  // Dereferenced without a test because findIndexes() returns true only when itemChart() yields a
  // chart.
  ItemChart chart = *itemChart(this->chart());
  if (row == kSeriesRow)
    value.assign(chart.site.makeSeriesObject(series).get());
  else if (row == kPointRow)
    value.assign(chart.site.makePointObject(point).get());
  else
    return false;
  return true;
}

// Reports success and changes nothing. It fills the setter slot of Series and Point, which the
// table also marks as not writable.
bool ChartValueObject::ignoreWrite(int32_t, const core::GenericValue&) { return true; }

bool ChartValueObject::getToolTip(int32_t, core::GenericValue& value) {
  Cell cell = resolveCell();
  tql::WString text = cell.data.getToolTip().getData().getString(kToolTipLanguage);
  // The stored flag decides what the script receives: a plain string, or a formatted string object
  // built around the same text.
  if (!cell.data.getToolTip().getFormatted()) {
    value.assign(text);
    return true;
  }
  com::ComPtr<core::IFormattedStringValue> formatted =
      createProcessObject<core::IFormattedStringValue>(ids::kCLSID_FormattedStringValue);
  // If the formatted string object can't be created, the property reads as undefined and no error
  // is raised.
  if (!formatted) {
    value.setUndefined();
    return true;
  }
  // Wrapped under the same language code that setToolTip() reads, so a tool tip read from one cell
  // can be assigned to another with its text found again.
  formatted->set(core::FormattedString(core::LocalWString(kToolTipLanguage, text), true));
  value.assign(formatted.get());
  return true;
}

bool ChartValueObject::setToolTip(int32_t row, const core::GenericValue& value) {
  Cell cell = resolveCell();
  if (row != kToolTipRow) return false;
  // The formatted form is tried first because the plain branch stores through setToolTipText(),
  // which would not record the text as formatted.
  if (com::ComPtr<core::IFormattedStringValue> formatted =
          value.queryObject<core::IFormattedStringValue>()) {
    core::FormattedString text;
    formatted->get(text);
    // In both branches the length is checked before the cell is touched, so a text refused here
    // leaves the old tool tip.
    checkTextLength(text.getString(kToolTipLanguage).size());
    cell.data.setToolTipFormattedText(text.getString(kToolTipLanguage));
  } else {
    // A value without a string form leaves an empty tool tip rather than an error.
    tql::WString text;
    try {
      text = value.getString();
    } catch (const core::Exception&) {
      text = tql::WString();
    }
    checkTextLength(text.size());
    cell.data.setToolTipText(text);
  }
  commitChange(cell.chart);
  return true;
}

bool ChartValueObject::getEditMode(int32_t row, core::GenericValue& value) {
  Cell cell = resolveCell();
  if (row != kEditModeRow) return false;
  putEnumValue(value, ids::kCLSID_ChartValuesEditModeManager, cell.data.getEditMode());
  return true;
}

bool ChartValueObject::setEditMode(int32_t row, const core::GenericValue& value) {
  Cell cell = resolveCell();
  if (row != kEditModeRow) return false;
  int32_t mode = 0;
  // Only a type mismatch is translated, into an error naming parameter 0; other exceptions pass
  // through unchanged. Either way the cell still holds its former mode, because it is written
  // after the conversion.
  try {
    mode = enumItemOf(value, ids::kTYPE_ChartValuesEditMode);
  } catch (const core::property_type_mismatch&) {
    throw core::parameter_type_mismatch(0);
  }
  cell.data.setEditMode(mode);
  commitChange(cell.chart);
  return true;
}

HRESULT createChartValueInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartValueObject, com::Aggregation::Supported>::create(outer, iid, out);
}

// Uses createUncounted(), whereas the title area's type object is made with createCounted().
HRESULT createChartValueTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return ChartValueTypeObject::createUncounted(outer, iid, out);
}

core::ScriptNameList chartValueTypeNames() { return ChartValueTypeObject::scriptNames(); }

}  // namespace chart
