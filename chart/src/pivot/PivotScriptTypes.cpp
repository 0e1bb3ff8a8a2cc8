/*
 * Describes the pivot chart and its title, legend and plot areas to the script engine and creates
 * the objects behind them. Constant tables list the names and type ids that each type adds to an
 * ordinary chart type, while sets of indexes say which inherited members are left out. The chart's
 * type object also makes the charts themselves and hands itself to them as their type. The plot
 * area keeps no settings here: it reads and writes them through the pivot chart it belongs to.
 * Creator functions at the end tie the tables to the classes.
 */
#include "pivot/PivotScriptTypes.h"

#include "chartobject/AreaTypeObject.h"
#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "module/ScriptTypeNames.h"
#include "pivot/PivotChart.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Exception.h"
#include "platform/core/UncountedObject.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// The chart's properties that hold its areas.
constexpr int32_t kChartTitleAreaProperty = 0;
constexpr int32_t kChartLegendAreaProperty = 1;
constexpr int32_t kChartPlotAreaProperty = 2;

// Each pair holds the English and the Russian spelling of one script name. The four type names are
// also template arguments of namesOf, so they must remain objects with static storage.
const core::TermPair kTypeName{u"PivotChart", u"СводнаяДиаграмма"};
const core::TermPair kTitleAreaTypeName{u"PivotChartTitleArea",
                                        u"ОбластьЗаголовкаСводнойДиаграммы"};
const core::TermPair kLegendAreaTypeName{u"PivotChartLegendArea",
                                         u"ОбластьЛегендыСводнойДиаграммы"};
const core::TermPair kPlotAreaTypeName{u"PivotChartPlotArea", u"ОбластьПостроенияСводнойДиаграммы"};

// The tables below store the addresses of these pairs, not copies of them.
const core::TermPair kTitleAreaName{u"TitleArea", u"ОбластьЗаголовка"};
const core::TermPair kLegendAreaName{u"LegendArea", u"ОбластьЛегенды"};
const core::TermPair kPlotAreaName{u"PlotArea", u"ОбластьПостроения"};
const core::TermPair kDataSourceName{u"DataSource", u"ИсточникДанных"};
const core::TermPair kPointsValuesShowModeName{u"PointsValuesShowMode",
                                               u"ОтображениеЗначенийТочек"};
const core::TermPair kSeriesValuesShowModeName{u"SeriesValuesShowMode",
                                               u"ОтображениеЗначенийСерий"};
const core::TermPair kScaleKeepingName{u"HorizontalScaleKeeping",
                                       u"ГоризонтальнаяПоддержкаМасштаба"};
const core::TermPair kValueCountName{u"HorizontalScaleValueCount",
                                     u"КоличествоЗначенийГоризонтальнойШкалы"};
const core::TermPair kValueMinWidthName{u"HorizontalScaleValueMinWidth",
                                        u"МинимальнаяШиринаЗначенияГоризонтальнойШкалы"};
const core::TermPair kPivotChartTypeName{u"PivotChartType", u"ТипСводнойДиаграммы"};
const core::TermPair kFieldAreasTransparentName{u"FieldAreasTransparent",
                                                u"ПрозрачныйФонОбластейПолей"};
const core::TermPair kFieldAreasBackColorName{u"FieldAreasBackColor", u"ЦветФонаОбластейПолей"};
const core::TermPair kFieldAreasTextColorName{u"FieldAreasTextColor", u"ЦветТекстаОбластейПолей"};
const core::TermPair kShowFieldsName{u"ShowFields", u"ОтображатьПоля"};
const core::TermPair kFieldsName{u"Fields", u"Поля"};
const core::TermPair kPointsName{u"Points", u"Точки"};
const core::TermPair kSeriesName{u"Series", u"Серии"};
const core::TermPair kResourcesName{u"Resources", u"Ресурсы"};
const core::TermPair kAttributesName{u"Attributes", u"Реквизиты"};
const core::TermPair kRefreshName{u"Refresh", u"Обновить"};
const core::TermPair kLabelsOrientationName{u"HorizontalScaleLabelsOrientation",
                                            u"ОриентацияМетокГоризонтальнойШкалы"};
const core::TermPair kTopLevelCountName{u"HorizontalScaleTopLevelCount",
                                        u"КоличествоВерхнихУровнейГоризонтальнойШкалы"};

// The flag is false for the three areas and the five field collections and true for the other
// rows. DataSource carries an empty GUID where the others name a type.
const OwnPropertyRow kOwnProperties[] = {
    {&kTitleAreaName, false, ids::kTYPE_PivotChartTitleArea},
    {&kLegendAreaName, false, ids::kTYPE_PivotChartLegendArea},
    {&kPlotAreaName, false, ids::kTYPE_PivotChartPlotArea},
    {&kDataSourceName, true, GUID{}},
    {&kPointsValuesShowModeName, true, ids::kTYPE_PivotChartValuesShowMode},
    {&kSeriesValuesShowModeName, true, ids::kTYPE_PivotChartValuesShowMode},
    {&kScaleKeepingName, true, ids::kTYPE_PivotChartScaleKeeping},
    {&kValueCountName, true, ids::kTYPE_Number},
    {&kValueMinWidthName, true, ids::kTYPE_Number},
    {&kPivotChartTypeName, true, ids::kTYPE_PivotChartType},
    {&kFieldAreasTransparentName, true, ids::kTYPE_Boolean},
    {&kFieldAreasBackColorName, true, ids::kTYPE_Color},
    {&kFieldAreasTextColorName, true, ids::kTYPE_Color},
    {&kShowFieldsName, true, ids::kTYPE_Boolean},
    {&kFieldsName, false, ids::kTYPE_PivotChartFieldCollection},
    {&kPointsName, false, ids::kTYPE_PivotChartFieldCollection},
    {&kSeriesName, false, ids::kTYPE_PivotChartFieldCollection},
    {&kResourcesName, false, ids::kTYPE_PivotChartFieldCollection},
    {&kAttributesName, false, ids::kTYPE_PivotChartFieldCollection},
};

const OwnMethodRow kOwnMethods[] = {{&kRefreshName, 0, false, GUID{}}};

// The type is described on top of kTYPE_Chart: the two tables add members, and the getExcluded
// methods of PivotChartTypeObject take inherited ones away.
const DerivedTypeDescription kDescription{
    ids::kTYPE_PivotChart, &kTypeName,     "IDS_TYPE_PRESENTATION_PIVOTCHART",
    ids::kTYPE_Chart,      kOwnProperties, kOwnMethods};

// PlotAreaRow numbers these rows by position, so a row moved or inserted here needs the same
// change there, or the plot area would answer one property with the value of another.
const OwnPropertyRow kPlotAreaRows[] = {
    {&kLabelsOrientationName, true, ids::kTYPE_PivotChartLabelsOrientation},
    {&kTopLevelCountName, true, ids::kTYPE_Number},
};

// Both ends are included, and a range whose first exceeds its last adds nothing. Earlier contents
// stay, so several calls build up one set and the caller has to clear it beforehand.
void insertRange(std::set<int32_t>& out, int32_t first, int32_t last) {
  for (int32_t i = first; i <= last; ++i) out.insert(i);
}

// The set belongs to the caller and may hold indexes from before, so hiding nothing means emptying
// it rather than leaving it alone.
void hidesNothing(std::set<int32_t>& out, int32_t) { out.clear(); }

// Serves the title and the legend area, which share one class and differ just in type id and chart
// property. Both values reach the object in the aggregated and in the plain case alike.
HRESULT createAreaInstance(IUnknown* outer, const IID& iid, void** out, const CLSID& type,
                           int32_t chartProperty) {
  if (outer) return com::createAggregated<AreaScriptObject>(outer, iid, out, type, chartProperty);
  return com::createPlain<AreaScriptObject>(iid, out, type, chartProperty);
}

// Turns a creator function into a function without parameters that returns a value. The creator is
// a template argument, so the result is an ordinary function whose address fits into the constant
// descriptions below. The object is made without an outer object, and a failed creation gives
// null.
template <HRESULT (*Create)(IUnknown*, const IID&, void**)>
com::ComPtr<core::IValue> makeUnattached() {
  com::ComPtr<core::IValue> value;
  if (FAILED(Create(nullptr, core::IValue::iid, value.putVoid()))) return nullptr;
  return value;
}

// The two empty lists and hidesNothing mean that this type neither adds members to the base title
// area nor hides any of them; the name, the type id and the creator are what sets it apart. The
// legend area follows the same pattern.
const AreaTypeDescription kTitleArea{{ids::kTYPE_PivotChartTitleArea,
                                      &kTitleAreaTypeName,
                                      "IDS_TYPE_PRESENTATION_PIVOTCHARTTITLE",
                                      ids::kTYPE_ChartTitleArea,
                                      {},
                                      {}},
                                     &hidesNothing,
                                     &makeUnattached<createPivotChartTitleAreaInstance>};
const AreaTypeDescription kLegendArea{{ids::kTYPE_PivotChartLegendArea,
                                       &kLegendAreaTypeName,
                                       "IDS_TYPE_PRESENTATION_PIVOTCHARTLEGEND",
                                       ids::kTYPE_ChartLegendArea,
                                       {},
                                       {}},
                                      &hidesNothing,
                                      &makeUnattached<createPivotChartLegendAreaInstance>};
// Unlike the other two areas, this one adds rows of its own and takes its hidden rows from
// chartPlotAreaHiddenRows. Its creator makes a PivotChartPlotAreaObject, the class that answers
// the added rows.
const AreaTypeDescription kPlotArea{{ids::kTYPE_PivotChartPlotArea,
                                     &kPlotAreaTypeName,
                                     "IDS_TYPE_PRESENTATION_PIVOTCHARTPLOT",
                                     ids::kTYPE_ChartPlotArea,
                                     kPlotAreaRows,
                                     {}},
                                    &chartPlotAreaHiddenRows,
                                    &makeUnattached<createPivotChartPlotAreaInstance>};

enum PlotAreaRow : int32_t { kLabelsOrientation = 0, kTopLevelCount = 1 };

}  // namespace

PivotChartTypeObject::PivotChartTypeObject() : DerivedTypeObject(kDescription) {}

// The numbers are positions among the properties of the base chart, so they must be revised when a
// property is inserted there. Up to index 107 this leaves 5 to 13, 15 to 25, 30 and 61 to 104, the
// last range only below the version tested here.
void PivotChartTypeObject::getExcludedPropertyIndexes(std::set<int32_t>& out) {
  out.clear();
  // Indexes 0 to 2 are the base chart's own area properties; the pivot chart offers its areas
  // through the first three rows of kOwnProperties instead.
  insertRange(out, 0, 4);
  out.insert(14);
  insertRange(out, 26, 29);
  insertRange(out, 31, 60);
  insertRange(out, 105, 107);
  // From this compatibility version on, only 71 is left of the range 61 to 104. What a script sees
  // thus depends on the compatibility version as well as on the type.
  if (compatibilityVersion() >= kVersion8_3_20) {
    insertRange(out, 61, 70);
    insertRange(out, 72, 104);
  }
}

void PivotChartTypeObject::getExcludedMethodIndexes(std::set<int32_t>& out) {
  // Every chart method but "GetPicture" (index 4).
  out.clear();
  // The two ranges leave exactly index 4 out of 0 to 9. A base method added at index 10 would show
  // up in the pivot chart until a range is extended.
  insertRange(out, 0, 3);
  insertRange(out, 5, 9);
}

com::ComPtr<core::IValue> PivotChartTypeObject::createIValue() {
  com::ComPtr<IPivotChart> chart = PivotChart::create();
  if (!chart) return nullptr;
  // The cast relies on PivotChart::create having made the object. The pointer holds no reference;
  // the local chart keeps the object alive.
  PivotChart* object = static_cast<PivotChart*>(chart.get());
  // The chart learns its type and its context definition, both of them this object, before any
  // caller gets hold of it.
  object->setIType(this);
  object->setIContextDef(static_cast<core::ContextDefCore*>(this));
  // The returned pointer carries a reference of its own, so the object outlives the local one. A
  // chart that did not answer IValue would be released here.
  return com::queryInterface<core::IValue>(chart.get());
}

// The base class is told which chart property this area stands for. With both values fixed here,
// the creator at the end passes no arguments.
PivotChartPlotAreaObject::PivotChartPlotAreaObject()
    : AreaScriptObject(ids::kTYPE_PivotChartPlotArea, kChartPlotAreaProperty) {}

// The value is read from the chart on each call, so it cannot go stale. False means that the chart
// object does not answer IPivotChart or that the row is unknown.
bool PivotChartPlotAreaObject::getOwnProperty(int32_t prop, core::GenericValue& value) {
  com::ComPtr<IPivotChart> chart = com::queryInterface<IPivotChart>(chartObject());
  if (!chart) return false;
  switch (prop) {
    case kLabelsOrientation:
      // Reading wraps the item through the enumeration's manager class, whereas setOwnProperty
      // unwraps it by the enumeration's type id.
      putEnumValue(value, ids::kCLSID_PivotChartLabelsOrientationManager,
                   chart->getHorizontalScaleLabelsOrientation());
      return true;
    case kTopLevelCount:
      // The number is built from an unsigned value. Counts set through setOwnProperty are at least
      // 1, so the cast does not change them.
      value = core::GenericValue(core::Value(
          core::Numeric(static_cast<uint32_t>(chart->getHorizontalScaleTopLevelCount()))));
      return true;
    default:
      return false;
  }
}

// An accepted value goes to the chart first and is followed by one refresh. An unknown row or a
// chart without IPivotChart returns false, with nothing changed.
bool PivotChartPlotAreaObject::setOwnProperty(int32_t prop, const core::GenericValue& value) {
  com::ComPtr<IPivotChart> chart = com::queryInterface<IPivotChart>(chartObject());
  if (!chart) return false;
  switch (prop) {
    case kLabelsOrientation:
      chart->setHorizontalScaleLabelsOrientation(
          enumItemOf(value, ids::kTYPE_PivotChartLabelsOrientation));
      break;
    case kTopLevelCount: {
      const int32_t count = integerOf(numericOf(value));
      // Zero and negative counts raise the mismatch before the chart is touched, so the old count
      // stays and no refresh takes place.
      if (count < 1) throw core::property_value_mismatch();
      chart->setHorizontalScaleTopLevelCount(count);
      break;
    }
    default:
      return false;
  }
  // Both accepted rows leave the switch by break to get here; the default case and the exception
  // bypass the refresh.
  chartObject()->refresh();
  return true;
}

HRESULT createPivotChartTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  // An ordinary class: every creation makes an object of its own, which ends with its last
  // reference.
  return com::Creator<PivotChartTypeObject, com::Aggregation::None>::create(outer, iid, out);
}

core::ScriptNameList pivotChartTypeNames() { return namesOf<kTypeName>(); }
core::ScriptNameList pivotChartTitleAreaTypeNames() { return namesOf<kTitleAreaTypeName>(); }
core::ScriptNameList pivotChartLegendAreaTypeNames() { return namesOf<kLegendAreaTypeName>(); }
core::ScriptNameList pivotChartPlotAreaTypeNames() { return namesOf<kPlotAreaTypeName>(); }

// The three area types share the class AreaTypeObject and differ only in the description passed.
// That description has static storage, so a type object can go on referring to it after this call.
HRESULT createPivotChartTitleAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<AreaTypeObject>(outer, iid, out, kTitleArea);
}

HRESULT createPivotChartLegendAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<AreaTypeObject>(outer, iid, out, kLegendArea);
}

HRESULT createPivotChartPlotAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<AreaTypeObject>(outer, iid, out, kPlotArea);
}

// Makes an area value, whereas createPivotChartTitleAreaTypeInstance makes the type describing it.
// The description kTitleArea reaches this function through makeUnattached, without an outer
// object.
HRESULT createPivotChartTitleAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  return createAreaInstance(outer, iid, out, ids::kTYPE_PivotChartTitleArea,
                            kChartTitleAreaProperty);
}

HRESULT createPivotChartLegendAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  return createAreaInstance(outer, iid, out, ids::kTYPE_PivotChartLegendArea,
                            kChartLegendAreaProperty);
}

// Does not go through createAreaInstance, because that makes the general AreaScriptObject, which
// lacks the label orientation and top level count handled by PivotChartPlotAreaObject.
HRESULT createPivotChartPlotAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  if (outer) return com::createAggregated<PivotChartPlotAreaObject>(outer, iid, out);
  return com::createPlain<PivotChartPlotAreaObject>(iid, out);
}

}  // namespace chart
