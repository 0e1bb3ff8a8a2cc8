/*
 * Describes trend lines to the module's class list through four constant-initialised records: two
 * shared type classes that carry script names and a category map, and two object classes that
 * carry neither. The records stay private to the unnamed namespace, so other code reaches them
 * through the array of their addresses at the end.
 */
#include "annotations/TrendlineClassRecords.h"

#include "annotations/ChartTrendlineObject.h"
#include "annotations/ChartTrendlineTypeObject.h"
#include "annotations/ChartTrendlinesObject.h"
#include "annotations/ChartTrendlinesTypeObject.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/ChartAnnotationIds.h"

namespace chart {

namespace {

constinit core::ModuleClassRecord g_lineType = core::makeClassRecord(
    ids::kTYPE_ChartTrendline, &createChartTrendlineTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &chartTrendlineTypeNames);
constinit core::ModuleClassRecord g_line =
    core::makeClassRecord(ids::kCLSID_ChartTrendline, &createChartTrendlineInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_collectionType = core::makeClassRecord(
    ids::kTYPE_ChartTrendlines, &createChartTrendlinesTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &chartTrendlinesTypeNames);
constinit core::ModuleClassRecord g_collection =
    core::makeClassRecord(ids::kCLSID_ChartTrendlines, &createChartTrendlinesInstance,
                          core::ClassKind::Object, kModuleName);

}  // namespace

// The header's extern declaration gives this const array external linkage. constinit fixes the
// addresses before dynamic initialisation, so static constructors elsewhere may already read the
// list.
constinit const std::array<core::ModuleClassRecord*, 4> kTrendlineClassRecords = {
    &g_lineType, &g_line, &g_collectionType, &g_collection};

}  // namespace chart
