/*
 * Builds the class records through which the module offers the chart's item script types and their
 * values. Three constexpr helpers fix what sets the kinds of record apart: script types,
 * collection types and value classes. The records are local to this file, and the array at the end
 * hands their addresses to the module's class list. A new type therefore needs a type record, a
 * value record, an entry for each in the array and a larger count in the header.
 */
#include "script/items/ItemScriptClassRecords.h"

#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "script/items/ChartItemCollections.h"
#include "script/items/ChartLegendAreaObject.h"
#include "script/items/ChartPlotAreaObject.h"
#include "script/items/ChartPointObject.h"
#include "script/items/ChartSeriesObject.h"
#include "script/items/ChartTitleAreaObject.h"
#include "script/items/ChartValueObject.h"

namespace chart {

namespace {

// The names travel as a function pointer, so no name list is built while the record is being
// initialised.
constexpr core::ModuleClassRecord typeRecord(const CLSID& clsid, com::CreatorFunction creator,
                                             core::ScriptNameList (*names)()) {
  return core::makeClassRecord(clsid, creator, core::ClassKind::Shared, kModuleName,
                               &scriptTypeCategoryMap, names);
}

/// Collections are obtained from the chart's properties, so their type classes declare no category.
constexpr core::ModuleClassRecord collectionTypeRecord(const CLSID& clsid,
                                                       com::CreatorFunction creator,
                                                       core::ScriptNameList (*names)()) {
  // The null takes the place of the category map, so that the names can still follow it: a
  // collection type has script names even without a category.
  return core::makeClassRecord(clsid, creator, core::ClassKind::Shared, kModuleName, nullptr,
                               names);
}

// A value class is an ordinary object class and passes neither a category map nor names; its
// script names belong to the record of its type class.
constexpr core::ModuleClassRecord valueRecord(const CLSID& clsid, com::CreatorFunction creator) {
  return core::makeClassRecord(clsid, creator, core::ClassKind::Object, kModuleName);
}

// With constinit the build fails if a record would need run-time initialisation, so the records
// are ready before any dynamic initialiser runs, whatever the order of the source files.
constinit core::ModuleClassRecord g_valueType =
    typeRecord(ids::kTYPE_ChartValue, &createChartValueTypeInstance, &chartValueTypeNames);
constinit core::ModuleClassRecord g_valueValue =
    valueRecord(ids::kCLSID_ChartValue, &createChartValueInstance);
constinit core::ModuleClassRecord g_seriesType =
    typeRecord(ids::kTYPE_ChartSeries, &createChartSeriesTypeInstance, &chartSeriesTypeNames);
constinit core::ModuleClassRecord g_seriesValue =
    valueRecord(ids::kCLSID_ChartSeries, &createChartSeriesInstance);
constinit core::ModuleClassRecord g_pointType =
    typeRecord(ids::kTYPE_ChartPoint, &createChartPointTypeInstance, &chartPointTypeNames);
constinit core::ModuleClassRecord g_pointValue =
    valueRecord(ids::kCLSID_ChartPoint, &createChartPointInstance);
constinit core::ModuleClassRecord g_plotAreaType =
    typeRecord(ids::kTYPE_ChartPlotArea, &createChartPlotAreaTypeInstance, &chartPlotAreaTypeNames);
constinit core::ModuleClassRecord g_plotAreaValue =
    valueRecord(ids::kCLSID_ChartPlotArea, &createChartPlotAreaInstance);
constinit core::ModuleClassRecord g_legendAreaType = typeRecord(
    ids::kTYPE_ChartLegendArea, &createChartLegendAreaTypeInstance, &chartLegendAreaTypeNames);
constinit core::ModuleClassRecord g_legendAreaValue =
    valueRecord(ids::kCLSID_ChartLegendArea, &createChartLegendAreaInstance);
constinit core::ModuleClassRecord g_titleAreaType = typeRecord(
    ids::kTYPE_ChartTitleArea, &createChartTitleAreaTypeInstance, &chartTitleAreaTypeNames);
constinit core::ModuleClassRecord g_titleAreaValue =
    valueRecord(ids::kCLSID_ChartTitleArea, &createChartTitleAreaInstance);

constinit core::ModuleClassRecord g_pointsType = collectionTypeRecord(
    ids::kTYPE_ChartPoints, &createChartPointsTypeInstance, &chartPointsTypeNames);
constinit core::ModuleClassRecord g_pointsValue =
    valueRecord(ids::kCLSID_ChartPoints, &createChartPointsInstance);
constinit core::ModuleClassRecord g_seriesCollectionType =
    collectionTypeRecord(ids::kTYPE_ChartSeriesCollection, &createChartSeriesCollectionTypeInstance,
                         &chartSeriesCollectionTypeNames);
constinit core::ModuleClassRecord g_seriesCollectionValue =
    valueRecord(ids::kCLSID_ChartSeriesCollection, &createChartSeriesCollectionInstance);

}  // namespace

// The array type rejects a seventeenth entry but fills a missing one with a null pointer without
// any message, so the list and kItemScriptRecordCount must change together.
constinit const std::array<core::ModuleClassRecord*, kItemScriptRecordCount>
    kItemScriptClassRecords = {
        &g_valueType,      &g_valueValue,      &g_seriesType,           &g_seriesValue,
        &g_pointType,      &g_pointValue,      &g_plotAreaType,         &g_plotAreaValue,
        &g_legendAreaType, &g_legendAreaValue, &g_titleAreaType,        &g_titleAreaValue,
        &g_pointsType,     &g_pointsValue,     &g_seriesCollectionType, &g_seriesCollectionValue};

}  // namespace chart
