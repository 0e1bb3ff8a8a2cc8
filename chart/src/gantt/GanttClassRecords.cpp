#include "gantt/GanttClassRecords.h"

#include "gantt/GanttColorSet.h"
#include "gantt/GanttIdObjects.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/GanttIds.h"

namespace chart {

namespace {

constinit core::ModuleClassRecord g_colorSet = core::makeClassRecord(
    ids::kCLSID_GanttColorSet, &createGanttColorSetInstance, core::ClassKind::Object, kModuleName);

constinit core::ModuleClassRecord g_valueIdType =
    core::makeClassRecord(ids::kTYPE_GanttChartValueID, &createGanttChartValueIDTypeInstance, core::ClassKind::Shared,
                          kModuleName, &scriptTypeCategoryMap, &ganttChartValueIDTypeNames);
constinit core::ModuleClassRecord g_valueId = core::makeClassRecord(
    ids::kCLSID_GanttChartValueID, &createGanttChartValueIDInstance, core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_intervalIdType =
    core::makeClassRecord(ids::kTYPE_GanttChartIntervalID, &createGanttChartIntervalIDTypeInstance,
                          core::ClassKind::Shared, kModuleName, &scriptTypeCategoryMap, &ganttChartIntervalIDTypeNames);
constinit core::ModuleClassRecord g_intervalId = core::makeClassRecord(
    ids::kCLSID_GanttChartIntervalID, &createGanttChartIntervalIDInstance, core::ClassKind::Object, kModuleName);

}  // namespace

constinit const std::array<core::ModuleClassRecord*, 5> kGanttClassRecords = {&g_colorSet, &g_valueIdType, &g_valueId,
                                                                              &g_intervalIdType, &g_intervalId};

}  // namespace chart
