/*
 * Defines one static class record for each creatable Gantt model class and gathers their addresses
 * in a single array. Each record ties a class identifier to its creator function, and the type
 * classes add a category map and a function for their script names. The module's class list
 * reaches the records through the span in the header. All of it is constant-initialized, so the
 * array and the records are usable before any dynamic initializer runs, in whatever order the
 * units are linked.
 */
#include "gantt/GanttClassRecords.h"

#include "gantt/GanttChartIntervalObject.h"
#include "gantt/GanttChartLinkObject.h"
#include "gantt/GanttChartValueObject.h"
#include "gantt/GanttColorSet.h"
#include "gantt/GanttEntryTypeObject.h"
#include "gantt/GanttIdObjects.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/GanttIds.h"

namespace chart {

namespace {

// constinit makes the build fail if a record ever needs run-time initialization. The records are
// not const, as the array hands out pointers to mutable records.
constinit core::ModuleClassRecord g_colorSet = core::makeClassRecord(
    ids::kCLSID_GanttColorSet, &createGanttColorSetInstance, core::ClassKind::Object, kModuleName);

// A type class is Shared and carries script names; the matching value class below is Object and
// has neither names nor a category map.
constinit core::ModuleClassRecord g_valueIdType = core::makeClassRecord(
    ids::kTYPE_GanttChartValueID, &createGanttChartValueIDTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &ganttChartValueIDTypeNames);
constinit core::ModuleClassRecord g_valueId =
    core::makeClassRecord(ids::kCLSID_GanttChartValueID, &createGanttChartValueIDInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_intervalIdType = core::makeClassRecord(
    ids::kTYPE_GanttChartIntervalID, &createGanttChartIntervalIDTypeInstance,
    core::ClassKind::Shared, kModuleName, &scriptTypeCategoryMap, &ganttChartIntervalIDTypeNames);
constinit core::ModuleClassRecord g_intervalId =
    core::makeClassRecord(ids::kCLSID_GanttChartIntervalID, &createGanttChartIntervalIDInstance,
                          core::ClassKind::Object, kModuleName);

constinit core::ModuleClassRecord g_valueType = core::makeClassRecord(
    ids::kTYPE_GanttChartValue, &createGanttChartValueTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &ganttChartValueTypeNames);
constinit core::ModuleClassRecord g_value =
    core::makeClassRecord(ids::kCLSID_GanttChartValue, &createGanttChartValueInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_intervalType = core::makeClassRecord(
    ids::kTYPE_GanttChartInterval, &createGanttChartIntervalTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &ganttChartIntervalTypeNames);
constinit core::ModuleClassRecord g_interval =
    core::makeClassRecord(ids::kCLSID_GanttChartInterval, &createGanttChartIntervalInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_linkType = core::makeClassRecord(
    ids::kTYPE_GanttChartLink, &createGanttChartLinkTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &ganttChartLinkTypeNames);
constinit core::ModuleClassRecord g_link =
    core::makeClassRecord(ids::kCLSID_GanttChartLink, &createGanttChartLinkInstance,
                          core::ClassKind::Object, kModuleName);

}  // namespace

// The order must stay as the header describes it. The size is stated here and in the header's
// declaration: a new record needs both raised, since a larger size without a matching entry would
// leave a null pointer at the end.
constinit const std::array<core::ModuleClassRecord*, 11> kGanttClassRecords = {
    &g_colorSet, &g_valueIdType,  &g_valueId,  &g_intervalIdType, &g_intervalId, &g_valueType,
    &g_value,    &g_intervalType, &g_interval, &g_linkType,       &g_link};

}  // namespace chart
