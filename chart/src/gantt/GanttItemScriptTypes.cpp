/*
 * Describes four script types, for points, series and the collection of each, and creates their
 * type objects. Tables of property and method rows are built from the name pairs, then bound with
 * a type id, a name, a presentation key and a value factory into one description per type. A type
 * creator hands its description to a GanttEntryTypeObject. The descriptions and tables are
 * function-local statics, so they are built on first use and later calls return the same objects.
 */
#include "gantt/GanttItemScriptTypes.h"

#include "chartobject/ChartItemScriptRows.h"
#include "gantt/GanttChartPoint.h"
#include "gantt/GanttChartSeries.h"
#include "gantt/GanttEntryTypeObject.h"
#include "module/ScriptTypeNames.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

// These pairs serve twice: their addresses go into the type descriptions, and the name functions
// at the end of the file take them as template arguments.
const core::TermPair kPointTypeName{u"GanttChartPoint", u"ТочкаДиаграммыГанта"};
const core::TermPair kSeriesTypeName{u"GanttChartSeries", u"СерияДиаграммыГанта"};
const core::TermPair kPointCollectionTypeName{u"GanttChartPointCollection", u"ТочкиДиаграммыГанта"};
const core::TermPair kSeriesCollectionTypeName{u"GanttChartSeriesCollection",
                                               u"СерииДиаграммыГанта"};

// The names of the properties that lead from an item to its collection, followed by those of the
// items' own properties.
const core::TermPair kPointsName{u"Points", u"Точки"};
const core::TermPair kSeriesName{u"Series", u"Серии"};
const core::TermPair kBackColorName{u"BackColor", u"ЦветФона"};
const core::TermPair kTextColorName{u"TextColor", u"ЦветТекста"};
const core::TermPair kFontName{u"Font", u"Шрифт"};
const core::TermPair kPictureName{u"Picture", u"Картинка"};
const core::TermPair kOverlappedHatchName{u"OverlappedIntervalsHatch",
                                          u"ШтриховкаПерекрывающихсяИнтервалов"};
const core::TermPair kBetweenHatchName{u"BetweenIntervalsHatch", u"ШтриховкаМеждуИнтервалами"};
const core::TermPair kBetweenHatchColorName{u"BetweenIntervalsHatchColor",
                                            u"ЦветШтриховкиМеждуИнтервалами"};

// Parameter names for the collection methods. The descriptions point at them, so they have to be
// objects of static lifetime.
const core::TermPair kIndexParamName{u"Index", u"Индекс"};
const core::TermPair kPointParamName{u"Point", u"Точка"};
const core::TermPair kSeriesParamName{u"Series", u"Серия"};
const core::TermPair kOffsetParamName{u"Offset", u"Смещение"};

// Starts from the rows shared by all chart items, which here tie the point to its collection under
// the name Points, and appends the point's own four. The lambda lets the list be filled step by
// step and still be const once initialized.
const std::vector<PropertyRow>& pointRows() {
  static const std::vector<PropertyRow> rows = [] {
    std::vector<PropertyRow> all = chartItemSharedRows(ids::kTYPE_GanttChartPoint, kPointsName,
                                                       ids::kTYPE_GanttChartPointCollection);
    all.push_back(chartItemScriptRow(kBackColorName, true, GanttChartPoint::kBackColorProperty,
                                     ids::kTYPE_Color));
    all.push_back(chartItemScriptRow(kTextColorName, true, GanttChartPoint::kTextColorProperty,
                                     ids::kTYPE_Color));
    all.push_back(
        chartItemScriptRow(kFontName, true, GanttChartPoint::kFontProperty, ids::kTYPE_Font));
    all.push_back(chartItemScriptRow(kPictureName, true, GanttChartPoint::kPictureProperty,
                                     ids::kTYPE_Picture));
    return all;
  }();
  return rows;
}

// Built like pointRows, with the series' own two hatch switches and the hatch color after the
// shared rows.
const std::vector<PropertyRow>& seriesRows() {
  static const std::vector<PropertyRow> rows = [] {
    std::vector<PropertyRow> all = chartItemSharedRows(ids::kTYPE_GanttChartSeries, kSeriesName,
                                                       ids::kTYPE_GanttChartSeriesCollection);
    all.push_back(chartItemScriptRow(kOverlappedHatchName, true,
                                     GanttChartSeries::kOverlappedIntervalsHatchProperty,
                                     ids::kTYPE_Boolean));
    all.push_back(chartItemScriptRow(kBetweenHatchName, true,
                                     GanttChartSeries::kBetweenIntervalsHatchProperty,
                                     ids::kTYPE_Boolean));
    all.push_back(chartItemScriptRow(kBetweenHatchColorName, true,
                                     GanttChartSeries::kBetweenIntervalsHatchColorProperty,
                                     ids::kTYPE_Color));
    return all;
  }();
  return rows;
}

// A collection has a single property row, made from its item type. Both lists are built on the
// first call, whichever type is asked for. Any itemType other than the point's gets the series
// list, so callers must pass one of the two item types.
const std::vector<PropertyRow>& collectionRows(const GUID& itemType) {
  static const std::vector<PropertyRow> points = {
      chartItemCollectionParentRow(ids::kTYPE_GanttChartPoint)};
  static const std::vector<PropertyRow> series = {
      chartItemCollectionParentRow(ids::kTYPE_GanttChartSeries)};
  return itemType == ids::kTYPE_GanttChartPoint ? points : series;
}

// Chooses as collectionRows does. The returned list is static, so references into it stay valid
// for describedParams and the script tables.
const std::vector<MethodRow>& collectionMethods(const GUID& itemType) {
  static const std::vector<MethodRow> points =
      chartItemCollectionMethods(ids::kTYPE_GanttChartPoint);
  static const std::vector<MethodRow> series =
      chartItemCollectionMethods(ids::kTYPE_GanttChartSeries);
  return itemType == ids::kTYPE_GanttChartPoint ? points : series;
}

/// Insert, IndexOf, Get, Move and Delete of a collection of itemType, whose parameter is called
/// itemName; the methods go by the names of the collection's own rows.
std::vector<MethodParamDescription> describedParams(
    const GUID& itemType, const core::TermPair& itemName,
    std::vector<std::vector<ParamDescription>>& storage) {
  // The names are read from the same rows that the script tables use, so a described method can't
  // drift from the name it is called by.
  const std::vector<MethodRow>& methods = collectionMethods(itemType);
  const ParamDescription index{&kIndexParamName, true, core::TypeDomainPattern(ids::kTYPE_Number)};
  // Keeps the address of itemName, so the caller must pass a name that outlives the descriptions.
  const ParamDescription item{&itemName, true, core::TypeDomainPattern(itemType)};
  const ParamDescription offset{&kOffsetParamName, true,
                                core::TypeDomainPattern(ids::kTYPE_Number)};
  // One parameter list per method, in the order of described below; the two must be changed
  // together. At i = 3, for example, the list of item and offset goes to kMove.
  storage = {{index}, {item}, {index}, {item, offset}, {item}};
  // These constants are used as positions in methods, so the rows must stand in the order of the
  // ChartItemCollection constants.
  const int32_t described[] = {ChartItemCollection::kInsert, ChartItemCollection::kIndexOf,
                               ChartItemCollection::kGet, ChartItemCollection::kMove,
                               ChartItemCollection::kDelete};
  std::vector<MethodParamDescription> out;
  // storage has its final size before the loop starts, so its lists don't move while the entries
  // are made from them.
  for (std::size_t i = 0; i < storage.size(); ++i)
    out.push_back({methods[static_cast<std::size_t>(described[i])].name, storage[i]});
  return out;
}

// Writable, unlike the rest of the description data, and separate for each collection; the
// collection descriptions hold their addresses, while the item descriptions pass null in that
// place.
constinit MethodIndexCache g_pointCollectionCache;
constinit MethodIndexCache g_seriesCollectionCache;

// Makes a new T on each call and returns it as IValue. Being a function without parameters, it
// gives every description the same kind of factory pointer, whatever T is.
template <class T>
com::ComPtr<core::IValue> newValue() {
  return com::makeObject<T, core::IValue>();
}

// Points and series share chartItemMethods and differ in their rows. The null and empty entries
// are the places where a collection gives its item type, its described parameters and its cache.
const GanttEntryTypeDescription& pointType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_GanttChartPoint,
                                                     &kPointTypeName,
                                                     ScriptTables{pointRows(), chartItemMethods()},
                                                     "IDS_TYPE_PRESENTATION_GCHPT",
                                                     &newValue<GanttChartPoint>,
                                                     nullptr,
                                                     {},
                                                     nullptr};
  return description;
}

const GanttEntryTypeDescription& seriesType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_GanttChartSeries,
                                                     &kSeriesTypeName,
                                                     ScriptTables{seriesRows(), chartItemMethods()},
                                                     "IDS_TYPE_PRESENTATION_GCHST",
                                                     &newValue<GanttChartSeries>,
                                                     nullptr,
                                                     {},
                                                     nullptr};
  return description;
}

// The order of the three statics matters: describedParams fills storage while params is
// initialized, and description then takes params. They are destroyed in reverse order, so storage
// goes last.
const GanttEntryTypeDescription& pointCollectionType() {
  // Static so that the parameter lists live as long as the params made from them. Only the
  // initialization of params writes to it.
  static std::vector<std::vector<ParamDescription>> storage;
  static const std::vector<MethodParamDescription> params =
      describedParams(ids::kTYPE_GanttChartPoint, kPointParamName, storage);
  static const GanttEntryTypeDescription description{
      &ids::kTYPE_GanttChartPointCollection,
      &kPointCollectionTypeName,
      ScriptTables{collectionRows(ids::kTYPE_GanttChartPoint),
                   collectionMethods(ids::kTYPE_GanttChartPoint)},
      "IDS_TYPE_PRESENTATION_GCHPCT",
      &newValue<GanttChartPointCollection>,
      &ids::kTYPE_GanttChartPoint,
      params,
      &g_pointCollectionCache};
  return description;
}

// Has its own storage: sharing the one of the point collection would overwrite the lists that its
// params were made from.
const GanttEntryTypeDescription& seriesCollectionType() {
  static std::vector<std::vector<ParamDescription>> storage;
  static const std::vector<MethodParamDescription> params =
      describedParams(ids::kTYPE_GanttChartSeries, kSeriesParamName, storage);
  static const GanttEntryTypeDescription description{
      &ids::kTYPE_GanttChartSeriesCollection,
      &kSeriesCollectionTypeName,
      ScriptTables{collectionRows(ids::kTYPE_GanttChartSeries),
                   collectionMethods(ids::kTYPE_GanttChartSeries)},
      "IDS_TYPE_PRESENTATION_GCHSCT",
      &newValue<GanttChartSeriesCollection>,
      &ids::kTYPE_GanttChartSeries,
      params,
      &g_seriesCollectionCache};
  return description;
}

}  // namespace

// The first call builds the description. It is passed on as an object that lasts to the end of the
// program, so the type object may go on using it.
HRESULT createGanttChartPointTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, pointType());
}

HRESULT createGanttChartSeriesTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, seriesType());
}

HRESULT createGanttChartPointCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, pointCollectionType());
}

HRESULT createGanttChartSeriesCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, seriesCollectionType());
}

// Creates the collection object itself, not its type, hence Creator with aggregation instead of
// createUncounted.
HRESULT createGanttChartPointCollectionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChartPointCollection, com::Aggregation::Supported>::create(outer, iid,
                                                                                      out);
}

HRESULT createGanttChartSeriesCollectionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChartSeriesCollection, com::Aggregation::Supported>::create(outer, iid,
                                                                                       out);
}

// namesOf takes the pair as a template argument, which works because the pair has static storage
// duration; a local pair would not compile.
core::ScriptNameList ganttChartPointTypeNames() { return namesOf<kPointTypeName>(); }
core::ScriptNameList ganttChartSeriesTypeNames() { return namesOf<kSeriesTypeName>(); }
core::ScriptNameList ganttChartPointCollectionTypeNames() {
  return namesOf<kPointCollectionTypeName>();
}
core::ScriptNameList ganttChartSeriesCollectionTypeNames() {
  return namesOf<kSeriesCollectionTypeName>();
}

}  // namespace chart
