/*
 * Binds each class or type id to the function that creates its instances. The records are local to
 * this file and reach the module only through the array at the end, and constinit makes the
 * compiler reject one that would need code run at startup.
 */
#include "gantt/GanttChartClassRecords.h"

#include "gantt/GanttChart.h"
#include "gantt/GanttChartTypeObject.h"
#include "gantt/GanttDataTableSource.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartScriptTypeIds.h"

namespace chart {

namespace {

HRESULT createGanttChartInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChart, com::Aggregation::Supported>::create(outer, iid, out);
}

// Not const, since the array below holds pointers to mutable records.
constinit core::ModuleClassRecord g_ganttChart = core::makeClassRecord(
    ids::kCLSID_GanttChart, &createGanttChartInstance, core::ClassKind::Object, kModuleName);
// Alone here in passing a category map and script names; the other records take makeClassRecord's
// defaults.
constinit core::ModuleClassRecord g_ganttChartType = core::makeClassRecord(
    ids::kTYPE_GanttChart, &createGanttChartTypeInstance, core::ClassKind::Object, kModuleName,
    &scriptTypeCategoryMap, &ganttChartTypeNames);

constinit core::ModuleClassRecord g_dataTableSource =
    core::makeClassRecord(ids::kCLSID_GanttDataTableSource, &createGanttDataTableSourceInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_dataTableRow =
    core::makeClassRecord(ids::kCLSID_GanttDataTableRow, &createGanttDataTableRowInstance,
                          core::ClassKind::Object, kModuleName);

}  // namespace

// The header repeats the size, so a fifth record means changing both; a size of 5 with four
// entries would end in a null pointer.
constinit const std::array<core::ModuleClassRecord*, 4> kGanttChartClassRecords = {
    &g_ganttChart, &g_ganttChartType, &g_dataTableSource, &g_dataTableRow};

}  // namespace chart
