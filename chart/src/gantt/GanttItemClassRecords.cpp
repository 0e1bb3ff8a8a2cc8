/*
 * Builds the class records of the Gantt items and gathers their addresses in one array. A record
 * ties a class id to the function that creates the object; those of kind Shared also carry a
 * category map and a function that gives the script names. The creators of points, series and
 * their stores come from the template below, those of the collections and script types from
 * GanttItemScriptTypes.
 */
#include "gantt/GanttItemClassRecords.h"

#include "gantt/GanttChartPoint.h"
#include "gantt/GanttChartPointStore.h"
#include "gantt/GanttChartSeries.h"
#include "gantt/GanttChartSeriesStore.h"
#include "gantt/GanttItemScriptTypes.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/Creator.h"

namespace chart {

namespace {

// Turns the create call for T into a plain function whose address a record can hold.
template <class T>
HRESULT createPlainOrAggregated(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<T, com::Aggregation::Supported>::create(outer, iid, out);
}

// With constinit the compiler rejects an initializer that would need code at start-up, so the
// records are complete before dynamic initialization in any source file can read them.
constinit core::ModuleClassRecord g_point =
    core::makeClassRecord(ids::kCLSID_GanttChartPoint, &createPlainOrAggregated<GanttChartPoint>,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_series =
    core::makeClassRecord(ids::kCLSID_GanttChartSeries, &createPlainOrAggregated<GanttChartSeries>,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_pointStore = core::makeClassRecord(
    ids::kCLSID_GanttChartPointStore, &createPlainOrAggregated<GanttChartPointStore>,
    core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_seriesStore = core::makeClassRecord(
    ids::kCLSID_GanttChartSeriesStore, &createPlainOrAggregated<GanttChartSeriesStore>,
    core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_pointCollection = core::makeClassRecord(
    ids::kCLSID_GanttChartPointCollection, &createGanttChartPointCollectionInstance,
    core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_seriesCollection = core::makeClassRecord(
    ids::kCLSID_GanttChartSeriesCollection, &createGanttChartSeriesCollectionInstance,
    core::ClassKind::Object, kModuleName);

// The names function is passed by address and not called here, so the record needs no names while
// it is being initialized.
constinit core::ModuleClassRecord g_pointType = core::makeClassRecord(
    ids::kTYPE_GanttChartPoint, &createGanttChartPointTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &ganttChartPointTypeNames);
constinit core::ModuleClassRecord g_seriesType = core::makeClassRecord(
    ids::kTYPE_GanttChartSeries, &createGanttChartSeriesTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &ganttChartSeriesTypeNames);
constinit core::ModuleClassRecord g_pointCollectionType =
    core::makeClassRecord(ids::kTYPE_GanttChartPointCollection,
                          &createGanttChartPointCollectionTypeInstance, core::ClassKind::Shared,
                          kModuleName, &scriptTypeCategoryMap, &ganttChartPointCollectionTypeNames);
constinit core::ModuleClassRecord g_seriesCollectionType = core::makeClassRecord(
    ids::kTYPE_GanttChartSeriesCollection, &createGanttChartSeriesCollectionTypeInstance,
    core::ClassKind::Shared, kModuleName, &scriptTypeCategoryMap,
    &ganttChartSeriesCollectionTypeNames);

}  // namespace

// Holds pointers, so whoever walks the array reaches the records themselves and not copies. The
// header's extern declaration gives this const array external linkage. A new record needs the size
// raised here and in the header; a size larger than the list would leave null pointers at the end.
constinit const std::array<core::ModuleClassRecord*, 10> kGanttItemClassRecords = {
    &g_point,
    &g_series,
    &g_pointStore,
    &g_seriesStore,
    &g_pointCollection,
    &g_seriesCollection,
    &g_pointType,
    &g_seriesType,
    &g_pointCollectionType,
    &g_seriesCollectionType};

}  // namespace chart
