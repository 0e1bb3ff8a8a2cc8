/*
 * Serves script reads and writes of the properties of one chart point. Every accessor resolves the
 * bound chart first and then finds the point's record by identifier, so a point that has gone is
 * noticed at the next access. A setter checks the design flag, stores into the record and ends in
 * finishWrite, which picks the chart's reaction and logs the change. The static tables tie the
 * script names to these accessors, and the value object and the type object both take them from
 * typeTables.
 */
#include "script/items/ChartPointObject.h"

#include "engine/ChartChangeLog.h"
#include "engine/ChartItemRecords.h"
#include "engine/PointData.h"
#include "module/ChartException.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "script/ValueTypeSupport.h"
#include "script/items/ChartItemSite.h"
#include "script/items/ItemScriptSupport.h"
#include "script/items/ItemScriptTypeObject.h"

namespace chart {

namespace {

const core::TermPair kTypeName{u"ChartPoint", u"ТочкаДиаграммы"};
const core::TermPair kTextName{u"Text", u"Текст"};
const core::TermPair kDetailsName{u"Details", u"Расшифровка"};
const core::TermPair kColorName{u"Color", u"Цвет"};
const core::TermPair kColorPriorityName{u"ColorPriority", u"ПриоритетЦвета"};
const core::TermPair kValueName{u"Value", u"Значение"};
const core::TermPair kPureName{u"Pure", u"Пустой"};

// Row identifiers equal the positions in kProperties. getData and setData compare against them, so
// a new property needs its number here and its entry at the same place in the table.
enum Row : int32_t {
  kTextRow = 0,
  kDetailsRow = 1,
  kColorRow = 2,
  kColorPriorityRow = 3,
  kValueRow = 4
};

// The row stores the address of the name, not a copy, so the name must live as long as the table;
// a temporary would leave a dangling pointer.
PropertyRow row(PropertyGetter getter, PropertySetter setter, const core::TermPair& name,
                int32_t id, core::TypeDomainPattern types) {
  return PropertyRow{getter, setter, &name, nullptr, true, true, id, std::move(types), false};
}

struct PointTraits {
  static constexpr const CLSID& kType = ids::kTYPE_ChartPoint;
  static constexpr std::string_view kPresentationKey = "IDS_TYPE_PRESENTATION_CHARTPOINT";
  static const core::TermPair& name() { return kTypeName; }
  static ScriptTables tables() { return ChartPointObject::typeTables(); }
};
using ChartPointTypeObject = ItemScriptTypeObject<ChartPointObject, PointTraits>;

}  // namespace

const PropertyRow ChartPointObject::kProperties[] = {
    row(propertyGetter<&ChartPointObject::getText>(), propertySetter<&ChartPointObject::setText>(),
        kTextName, kTextRow, core::TypeDomainPattern(ids::kTYPE_String)),
    row(propertyGetter<&ChartPointObject::getData>(), propertySetter<&ChartPointObject::setData>(),
        kDetailsName, kDetailsRow, {}),
    row(propertyGetter<&ChartPointObject::getColor>(),
        propertySetter<&ChartPointObject::setColor>(), kColorName, kColorRow,
        core::TypeDomainPattern(ids::kTYPE_Color)),
    row(propertyGetter<&ChartPointObject::getColorPriority>(),
        propertySetter<&ChartPointObject::setColorPriority>(), kColorPriorityName,
        kColorPriorityRow, core::TypeDomainPattern(ids::kTYPE_Boolean)),
    row(propertyGetter<&ChartPointObject::getData>(), propertySetter<&ChartPointObject::setData>(),
        kValueName, kValueRow, {}),
};

// Compares only the number of rows; two rows swapped in the table would still compile.
static_assert(std::size(ChartPointObject::kProperties) == ChartPointObject::kPropertyCount);

const MethodRow ChartPointObject::kMethods[] = {
    MethodRow{methodFunction<&ChartPointObject::callPure>(), &kPureName, 0, false, {}, 0, {}}};

ScriptTables ChartPointObject::typeTables() { return ScriptTables{kProperties, kMethods}; }

ChartPointObject::ChartPointObject()
    : ChartPointScriptObject(ids::kTYPE_ChartPoint, typeTables()) {}

HRESULT ChartPointObject::finalConstruct() {
  bindToTypeDefinition(*this, *this, ids::kTYPE_ChartPoint);
  return S_OK;
}

// Does not throw: an unbound object gives false through the short-circuit, before the chart's
// records are touched.
bool ChartPointObject::findIndex(int32_t& index) {
  std::optional<ItemChart> body = itemChart(chart());
  return body && body->records.findPointIndexById(getId(), index);
}

ItemChart ChartPointObject::boundChart() {
  std::optional<ItemChart> body = itemChart(chart());
  if (!body) throwChartError("IDS_CHART_BADPOINT");
  return *body;
}

// The parameter hides the inherited chart() accessor. The reference points into the chart's own
// records, so it is fetched anew for each access and not kept.
PointData& ChartPointObject::lookup(const ItemChart& chart) {
  PointData* record = chart.records.findPointData(getId());
  if (!record) throwChartError("IDS_CHART_BADPOINT");
  return *record;
}

// An unbound object is reported before the design flag is looked at, because the flag is read from
// the chart itself.
ItemChart ChartPointObject::chartForDesignedWrite() {
  ItemChart chart = boundChart();
  checkDesignFlag(chart.site.isPointsDesignOn(), "IDS_CHART_POINTSDESIGNOFF");
  return chart;
}

// Record only logs the change. Repaint and Recalculate first sync the sample data of the point, so
// the redraw or recalculation runs after the sync. Logging comes last in each case, with the
// stored counts as they stand at that moment.
void ChartPointObject::finishWrite(const ItemChart& chart, FollowUp followUp) {
  const int64_t id = getId();
  if (followUp != FollowUp::Record) {
    chart.records.syncSamplePointData(id);
    if (followUp == FollowUp::Recalculate)
      chart.site.recalculateAfterWrite();
    else
      chart.site.redrawAfterWrite();
  }
  chart.site.changeLog().recordPointChanged(id, chart.records.getStoredSeriesCount(),
                                            chart.records.getStoredPointCount());
}

bool ChartPointObject::getText(int32_t, core::GenericValue& value) {
  ItemChart chart = boundChart();
  value.assign(lookup(chart).Text.getString(chart.site.currentLanguage().view()));
  return true;
}

// The text goes in under the current language. The mark that a text was given is set for an empty
// string too.
bool ChartPointObject::setText(int32_t, const core::GenericValue& value) {
  ItemChart chart = chartForDesignedWrite();
  tql::WString text = stringOf(value);
  PointData& record = lookup(chart);
  record.Text.setString(chart.site.currentLanguage().view(), text);
  record.setTextGiven(true);
  finishWrite(chart, FollowUp::Recalculate);
  return true;
}

// Serves two rows: row 1 reads Details, and another row, in the table only row 4, reads Value.
bool ChartPointObject::getData(int32_t row, core::GenericValue& value) {
  ItemChart chart = boundChart();
  PointData& record = lookup(chart);
  value.assign(row == kDetailsRow ? record.getDetails() : record.getValue());
  return true;
}

// The value is handed over without conversion, as both rows carry an empty type pattern. The
// change is logged but brings no sync, redraw or recalculation.
bool ChartPointObject::setData(int32_t row, const core::GenericValue& value) {
  ItemChart chart = chartForDesignedWrite();
  PointData& record = lookup(chart);
  if (row == kDetailsRow)
    record.setDetails(value);
  else
    record.setValue(value);
  finishWrite(chart, FollowUp::Record);
  return true;
}

bool ChartPointObject::getColor(int32_t, core::GenericValue& value) {
  ItemChart chart = boundChart();
  putColorValue(value, lookup(chart).getColor());
  return true;
}

// The colour is converted before the record is looked up, so a conversion that throws leaves the
// point unchanged.
bool ChartPointObject::setColor(int32_t, const core::GenericValue& value) {
  ItemChart chart = chartForDesignedWrite();
  core::Color color = colorOf(value);
  lookup(chart).setColor(color);
  finishWrite(chart, FollowUp::Repaint);
  return true;
}

bool ChartPointObject::getColorPriority(int32_t, core::GenericValue& value) {
  ItemChart chart = boundChart();
  value.assign(lookup(chart).getColorPriority());
  return true;
}

bool ChartPointObject::setColorPriority(int32_t, const core::GenericValue& value) {
  ItemChart chart = chartForDesignedWrite();
  bool priority = booleanOf(value);
  lookup(chart).setColorPriority(priority);
  finishWrite(chart, FollowUp::Repaint);
  return true;
}

// Does nothing and leaves the result untouched; returning true reports the call as handled.
bool ChartPointObject::callPure(int32_t, core::GenericValue*,
                                const std::vector<core::GenericValue*>&) {
  return true;
}

HRESULT createChartPointInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartPointObject, com::Aggregation::Supported>::create(outer, iid, out);
}

HRESULT createChartPointTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return ChartPointTypeObject::createUncounted(outer, iid, out);
}

core::ScriptNameList chartPointTypeNames() { return ChartPointTypeObject::scriptNames(); }

}  // namespace chart
