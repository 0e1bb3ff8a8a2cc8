/*
 * Defines the records that pair the class ids of the interval, the collection and their two script
 * types with the functions that create them, and gathers their addresses in one array for
 * registration. The records are constant-initialised, so code that runs during static
 * initialisation can already read them.
 */
#include "gantt/BackgroundIntervalClassRecords.h"

#include "gantt/BackgroundInterval.h"
#include "gantt/BackgroundIntervalCollection.h"
#include "gantt/BackgroundIntervalTypes.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"

namespace chart {

namespace {

constinit core::ModuleClassRecord g_interval = core::makeClassRecord(
    ids::kCLSID_GanttChartBackgroundInterval, &createGanttChartBackgroundIntervalInstance,
    core::ClassKind::Object, kModuleName);
// Unlike the object records, a script type's record is of the Shared kind and also carries a
// category map and the type's names.
constinit core::ModuleClassRecord g_intervalType = core::makeClassRecord(
    ids::kTYPE_GanttChartBackgroundInterval, &createGanttChartBackgroundIntervalTypeInstance,
    core::ClassKind::Shared, kModuleName, &scriptTypeCategoryMap,
    &ganttChartBackgroundIntervalTypeNames);
constinit core::ModuleClassRecord g_collection = core::makeClassRecord(
    ids::kCLSID_GanttChartBackgroundIntervalCollection,
    &createGanttChartBackgroundIntervalCollectionInstance, core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_collectionType = core::makeClassRecord(
    ids::kTYPE_GanttChartBackgroundIntervalCollection,
    &createGanttChartBackgroundIntervalCollectionTypeInstance, core::ClassKind::Shared, kModuleName,
    &scriptTypeCategoryMap, &ganttChartBackgroundIntervalCollectionTypeNames);

}  // namespace

// The records have internal linkage and are reached from outside through this array. The extern
// declaration in the header gives the const array external linkage.
constinit const std::array<core::ModuleClassRecord*, 4> kBackgroundIntervalClassRecords = {
    &g_interval, &g_intervalType, &g_collection, &g_collectionType};

}  // namespace chart
