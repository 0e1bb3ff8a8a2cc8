/*
 * Defines eleven class records as file-private globals and publishes pointers to them in
 * kChartObjectClassRecords, which chartObjectClassRecords() hands on as a span. A record ties a
 * class identifier to the function that creates its instance. Value classes are ClassKind::Object
 * and carry just the module name; script types are ClassKind::Shared and add a category map and a
 * names function. Code elsewhere reaches a record through the array alone, so a new class needs
 * both a record and an array entry.
 */
#include "ChartObjectClassRecords.h"

#include "chartobject/AreaTypeObject.h"
#include "chartobject/ChartItemCollection.h"
#include "dendrogram/DendrogramPlotArea.h"
#include "dendrogram/DendrogramPlotAreaType.h"
#include "gantt/GanttChartPlotArea.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/ChartObjectIds.h"

namespace chart {

namespace {

// constinit makes the compiler reject a record that needs run-time initialisation, so the records
// are complete before any dynamic initialiser runs, whatever the order of the translation units.
// They are not const, because the array gives out pointers to mutable records.
constinit core::ModuleClassRecord g_itemCollection =
    core::makeClassRecord(ids::kCLSID_ChartItemCollection, &createChartItemCollectionInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_titleAreaType = core::makeClassRecord(
    ids::kTYPE_DendrogramTitleArea, &createDendrogramTitleAreaTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &dendrogramTitleAreaTypeNames);
constinit core::ModuleClassRecord g_plotAreaType = core::makeClassRecord(
    ids::kTYPE_DendrogramPlotArea, &createDendrogramPlotAreaTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &dendrogramPlotAreaTypeNames);
constinit core::ModuleClassRecord g_titleArea =
    core::makeClassRecord(ids::kCLSID_DendrogramTitleArea, &createDendrogramTitleAreaInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_plotArea =
    core::makeClassRecord(ids::kCLSID_DendrogramPlotArea, &createDendrogramPlotAreaInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_ganttTitleAreaType = core::makeClassRecord(
    ids::kTYPE_GanttChartTitleArea, &createGanttChartTitleAreaTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &ganttChartTitleAreaTypeNames);
constinit core::ModuleClassRecord g_ganttLegendAreaType = core::makeClassRecord(
    ids::kTYPE_GanttChartLegendArea, &createGanttChartLegendAreaTypeInstance,
    core::ClassKind::Shared, kModuleName, &scriptTypeCategoryMap, &ganttChartLegendAreaTypeNames);
constinit core::ModuleClassRecord g_ganttTitleArea =
    core::makeClassRecord(ids::kCLSID_GanttChartTitleArea, &createGanttChartTitleAreaInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_ganttLegendArea =
    core::makeClassRecord(ids::kCLSID_GanttChartLegendArea, &createGanttChartLegendAreaInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_ganttPlotAreaType = core::makeClassRecord(
    ids::kTYPE_GanttChartPlotArea, &createGanttChartPlotAreaTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &ganttChartPlotAreaTypeNames);
constinit core::ModuleClassRecord g_ganttPlotArea =
    core::makeClassRecord(ids::kCLSID_GanttChartPlotArea, &createGanttChartPlotAreaInstance,
                          core::ClassKind::Object, kModuleName);

}  // namespace

// The extern declaration in the header gives this const array external linkage. Its size is stated
// in both places: an extra entry fails to compile, but a missing one leaves a null pointer at the
// end.
constinit const std::array<core::ModuleClassRecord*, 11> kChartObjectClassRecords = {
    &g_itemCollection,  &g_titleAreaType,      &g_plotAreaType,        &g_titleArea,
    &g_plotArea,        &g_ganttTitleAreaType, &g_ganttLegendAreaType, &g_ganttTitleArea,
    &g_ganttLegendArea, &g_ganttPlotAreaType,  &g_ganttPlotArea};

}  // namespace chart
