/*
 * Fills in the six records from which the module can create the data column, column collection and
 * value data classes. Each record ties a class id to a create function, and constinit makes the
 * compiler reject an initializer that would have to run at startup. The records are reached from
 * outside through the pointer array at the end.
 */
#include "gantt/GanttDataTableClassRecords.h"

#include "gantt/GanttChartDataColumnObject.h"
#include "gantt/GanttChartDataColumnsObject.h"
#include "gantt/GanttChartValueDataObject.h"
#include "gantt/GanttDataTableTypes.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"

namespace chart {

namespace {

constinit core::ModuleClassRecord g_columnType = core::makeClassRecord(
    ids::kTYPE_GanttChartDataColumn, &createGanttChartDataColumnTypeInstance,
    core::ClassKind::Shared, kModuleName, &scriptTypeCategoryMap, &ganttChartDataColumnTypeNames);
// An Object record stops at the module name; the Shared one before it also carries a category map
// and script names.
constinit core::ModuleClassRecord g_column =
    core::makeClassRecord(ids::kCLSID_GanttChartDataColumn, &createGanttChartDataColumnInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_columnsType = core::makeClassRecord(
    ids::kTYPE_GanttChartDataColumns, &createGanttChartDataColumnsTypeInstance,
    core::ClassKind::Shared, kModuleName, &scriptTypeCategoryMap, &ganttChartDataColumnsTypeNames);
constinit core::ModuleClassRecord g_columns =
    core::makeClassRecord(ids::kCLSID_GanttChartDataColumns, &createGanttChartDataColumnsInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_valueDataType = core::makeClassRecord(
    ids::kTYPE_GanttChartValueData, &createGanttChartValueDataTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &ganttChartValueDataTypeNames);
constinit core::ModuleClassRecord g_valueData =
    core::makeClassRecord(ids::kCLSID_GanttChartValueData, &createGanttChartValueDataInstance,
                          core::ClassKind::Object, kModuleName);

}  // namespace

// The size is part of the declared type, so a further record changes the 6 here and in the header.
constinit const std::array<core::ModuleClassRecord*, 6> kGanttDataTableClassRecords = {
    &g_columnType, &g_column, &g_columnsType, &g_columns, &g_valueDataType, &g_valueData};

}  // namespace chart
