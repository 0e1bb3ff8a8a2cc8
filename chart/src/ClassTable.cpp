/*
 * Builds the module's ordered table of class records. Classes without a record file of their own
 * get their records here, and the other layers hand in spans of theirs. kFamilies joins both kinds
 * in link order, and flatten() turns them into the single list that moduleClassRecords() returns.
 */
#include "ClassTable.h"

#include <vector>

#include "Chart.h"
#include "ChartObjectClassRecords.h"
#include "ChartService.h"
#include "XmlBindingClassRecords.h"
#include "annotations/GaugeQualityBandClassRecords.h"
#include "annotations/ReferenceClassRecords.h"
#include "annotations/TrendlineClassRecords.h"
#include "annotations/ValueAppearanceClassRecords.h"
#include "dendrogram/DendrogramClassRecords.h"
#include "enums/EnumClassRecords.h"
#include "gantt/BackgroundIntervalClassRecords.h"
#include "gantt/GanttChartClassRecords.h"
#include "gantt/GanttClassRecords.h"
#include "gantt/GanttDataTableClassRecords.h"
#include "gantt/GanttItemClassRecords.h"
#include "gantt/TimeScaleClassRecords.h"
#include "gantt/layout/GanttLayoutClassRecords.h"
#include "gantt/router/GanttRouterClassRecords.h"
#include "gantt/xml/GanttXmlClassRecords.h"
#include "interactive/ChartPresenterObject.h"
#include "interactive/ChartSelectedObjectsSet.h"
#include "module/CategoryMaps.h"
#include "module/ChartTypeInfoProvider.h"
#include "module/ModuleStatics.h"
#include "pivot/PivotClassRecords.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "script/ValueTypeClassRecords.h"
#include "script/chart/ChartTypeObject.h"
#include "script/items/ItemScriptClassRecords.h"

namespace chart {

namespace {

// Records of single classes, each with the creator shape its class supports. Classes of later
// subsystems add their records here and their families below.

constinit core::ModuleClassRecord g_chartRecord =
    core::makeClassRecord(ids::kCLSID_Chart, &Chart::create, core::ClassKind::Object, kModuleName);

// A family holds a span, so even a single record needs an array to point into. The array's
// pointers are constant, but the records behind them stay writable.
core::ModuleClassRecord* const kChartRecords[] = {&g_chartRecord};

// This creator accepts being created as part of an outer object as well as alone, and the record
// carries a category map besides the usual fields.
constinit core::ModuleClassRecord g_typeInfoProviderRecord =
    core::makeClassRecord(ids::kCLSID_ChartTypeInfoProvider,
                          &com::Creator<ChartTypeInfoProvider, com::Aggregation::Supported>::create,
                          core::ClassKind::Object, kModuleName, &typeInfoProviderCategoryMap);

core::ModuleClassRecord* const kTypeInfoProviderRecords[] = {&g_typeInfoProviderRecord};

// The service can be created only as part of an outer object. Its record also carries the service
// identifier as the last argument, after two null ones for fields it does not use.
constinit core::ModuleClassRecord g_chartServiceRecord = core::makeClassRecord(
    ids::kCLSID_ChartService, &com::Creator<ChartServiceObject, com::Aggregation::Only>::create,
    core::ClassKind::Service, kModuleName, nullptr, nullptr, &ids::kSID_ChartService);

core::ModuleClassRecord* const kChartServiceRecords[] = {&g_chartServiceRecord};

// This class and the presenter below use creation functions of their own in place of the
// com::Creator template.
constinit core::ModuleClassRecord g_selectedObjectsRecord =
    core::makeClassRecord(ids::kCLSID_ChartSelectedObjects, &createChartSelectedObjectsInstance,
                          core::ClassKind::Object, kModuleName);

core::ModuleClassRecord* const kSelectedObjectsRecords[] = {&g_selectedObjectsRecord};

constinit core::ModuleClassRecord g_chartPresenterRecord =
    core::makeClassRecord(ids::kCLSID_ChartPresenter, &createChartPresenterInstance,
                          core::ClassKind::Object, kModuleName);

core::ModuleClassRecord* const kChartPresenterRecords[] = {&g_chartPresenterRecord};

// The position in this array is the link order, so inserting or moving a family shifts every
// record after it in the flattened list. The spans own nothing: the arrays behind them have to
// live as long as this table.
const ClassFamily kFamilies[] = {
    {"chart engine", kChartRecords},
    {"type-information provider", kTypeInfoProviderRecords},
    {"system enumerations", enumerationClassRecords()},
    {"chart service", kChartServiceRecords},
    {"chart value types", valueTypeClassRecords()},
    {"chart script object", chartScriptClassRecords()},
    {"chart item script types", itemScriptClassRecords()},
    {"selected objects", kSelectedObjectsRecords},
    {"chart presenter", kChartPresenterRecords},
    {"gauge quality bands", gaugeQualityBandClassRecords()},
    {"trend lines", trendlineClassRecords()},
    {"reference lines and bands", referenceClassRecords()},
    {"value appearance", valueAppearanceClassRecords()},
    {"XML bindings", xmlBindingClassRecords()},
    {"Gantt data table", ganttDataTableClassRecords()},
    {"chart-object base", chartObjectClassRecords()},
    {"dendrogram", dendrogramClassRecords()},
    {"Gantt chart model", ganttClassRecords()},
    {"Gantt points and series", ganttItemClassRecords()},
    {"Gantt background intervals", backgroundIntervalClassRecords()},
    {"Gantt time scale", timeScaleClassRecords()},
    {"Gantt XML bindings", ganttXmlClassRecords()},
    {"Gantt chart", ganttChartClassRecords()},
    {"Gantt layout engine", ganttLayoutClassRecords()},
    {"Gantt link router", ganttRouterClassRecords()},
    {"pivot chart", pivotClassRecords()},
};

// Copies the pointers, not the records, family by family and in the order inside each family. An
// empty family adds nothing, and duplicates are not filtered out.
std::vector<core::ModuleClassRecord*> flatten() {
  std::vector<core::ModuleClassRecord*> records;
  for (const ClassFamily& family : kFamilies)
    records.insert(records.end(), family.records.begin(), family.records.end());
  return records;
}

}  // namespace

// The span views the static table, so callers may keep it but do not own it.
std::span<const ClassFamily> moduleClassFamilies() { return kFamilies; }

std::span<core::ModuleClassRecord* const> moduleClassRecords() {
  // The list is built on the first call, and C++ guarantees that this happens once even with
  // concurrent callers. The vector is constant and static, so the returned span stays valid until
  // the static is destroyed at exit.
  static const std::vector<core::ModuleClassRecord*> records = flatten();
  return records;
}

}  // namespace chart
