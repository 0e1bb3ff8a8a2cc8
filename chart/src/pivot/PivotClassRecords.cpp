/*
 * Gives each creatable pivot chart class a module class record and gathers the records' addresses
 * in one array, which the header hands to the module as a span. A record ties a class identifier
 * to the function that creates an instance, to a class kind and to the module name; the script
 * type records add a category map and a function that supplies their names. No object is made
 * while the records are set up, because they hold the creators' addresses and do not call them. A
 * new class needs its creator, a record in the unnamed namespace and an entry in the array, whose
 * size is also written in the header.
 */
#include "pivot/PivotClassRecords.h"

#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotChartDataModel.h"
#include "pivot/PivotChartDimensionItem.h"
#include "pivot/PivotChartDimensionItemStore.h"
#include "pivot/PivotChartFieldCollectionObject.h"
#include "pivot/PivotChartFieldObject.h"
#include "pivot/PivotDimensionItemScriptTypes.h"
#include "pivot/PivotFieldTree.h"
#include "pivot/PivotFieldValueRegistry.h"
#include "pivot/PivotScriptTypes.h"
#include "pivot/PivotSourceTranslatorException.h"
#include "platform/com/Creator.h"

namespace chart {

namespace {

// Each instantiation is an ordinary function with the outer, iid and out parameters, so its
// address can stand in a class record. It serves the two classes registered here without a named
// creator of their own; the other records point to functions declared in the pivot headers.
template <class T>
HRESULT createPlainOrAggregated(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<T, com::Aggregation::Supported>::create(outer, iid, out);
}

// constinit makes the compiler refuse a record that would need code at start-up. The records are
// therefore complete before any dynamic initialiser runs, whatever the order in which the source
// files are initialised.
constinit core::ModuleClassRecord g_item = core::makeClassRecord(
    ids::kCLSID_PivotChartDimensionItem, &createPlainOrAggregated<PivotChartDimensionItem>,
    core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_itemStore = core::makeClassRecord(
    ids::kCLSID_PivotChartDimensionItemStore,
    &createPlainOrAggregated<PivotChartDimensionItemStore>, core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_itemCollection = core::makeClassRecord(
    ids::kCLSID_PivotChartDimensionItemCollection, &createPivotChartDimensionItemCollectionInstance,
    core::ClassKind::Object, kModuleName);

// The last argument is the address of the names function, not its result. Calling it here would
// need values that are not compile-time constants, and constinit would then reject the record.
constinit core::ModuleClassRecord g_itemType =
    core::makeClassRecord(ids::kTYPE_PivotChartDimensionItem,
                          &createPivotChartDimensionItemTypeInstance, core::ClassKind::Shared,
                          kModuleName, &scriptTypeCategoryMap, &pivotChartDimensionItemTypeNames);
// This identifier is the one that PivotChartDimensionItemCollectionObject returns from
// getTypeCLSID, so a collection object leads to this record. g_itemCollection above has a
// different identifier and creates the collections themselves.
constinit core::ModuleClassRecord g_itemCollectionType = core::makeClassRecord(
    ids::kTYPE_PivotChartDimensionItemCollection,
    &createPivotChartDimensionItemCollectionTypeInstance, core::ClassKind::Shared, kModuleName,
    &scriptTypeCategoryMap, &pivotChartDimensionItemCollectionTypeNames);

constinit core::ModuleClassRecord g_dataModel =
    core::makeClassRecord(ids::kCLSID_PivotChartDataModel, &createPivotChartDataModelInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_pivotChart = core::makeClassRecord(
    ids::kCLSID_PivotChart, &createPivotChartInstance, core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_titleArea =
    core::makeClassRecord(ids::kCLSID_PivotChartTitleArea, &createPivotChartTitleAreaInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_legendArea =
    core::makeClassRecord(ids::kCLSID_PivotChartLegendArea, &createPivotChartLegendAreaInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_plotArea =
    core::makeClassRecord(ids::kCLSID_PivotChartPlotArea, &createPivotChartPlotAreaInstance,
                          core::ClassKind::Object, kModuleName);

// Its kind is Object, while the other script type records in this list are Shared. Keep the
// difference in mind when copying a record as a pattern for a new type.
constinit core::ModuleClassRecord g_pivotChartType = core::makeClassRecord(
    ids::kTYPE_PivotChart, &createPivotChartTypeInstance, core::ClassKind::Object, kModuleName,
    &scriptTypeCategoryMap, &pivotChartTypeNames);
constinit core::ModuleClassRecord g_titleAreaType = core::makeClassRecord(
    ids::kTYPE_PivotChartTitleArea, &createPivotChartTitleAreaTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &pivotChartTitleAreaTypeNames);
constinit core::ModuleClassRecord g_legendAreaType = core::makeClassRecord(
    ids::kTYPE_PivotChartLegendArea, &createPivotChartLegendAreaTypeInstance,
    core::ClassKind::Shared, kModuleName, &scriptTypeCategoryMap, &pivotChartLegendAreaTypeNames);
constinit core::ModuleClassRecord g_plotAreaType = core::makeClassRecord(
    ids::kTYPE_PivotChartPlotArea, &createPivotChartPlotAreaTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &pivotChartPlotAreaTypeNames);

constinit core::ModuleClassRecord g_fieldObject =
    core::makeClassRecord(ids::kCLSID_PivotChartFieldObject, &createPivotChartFieldObjectInstance,
                          core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_fieldCollectionObject = core::makeClassRecord(
    ids::kCLSID_PivotChartFieldCollectionObject, &createPivotChartFieldCollectionObjectInstance,
    core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_fieldType = core::makeClassRecord(
    ids::kTYPE_PivotChartField, &createPivotChartFieldTypeInstance, core::ClassKind::Shared,
    kModuleName, &scriptTypeCategoryMap, &pivotChartFieldTypeNames);
constinit core::ModuleClassRecord g_fieldCollectionType =
    core::makeClassRecord(ids::kTYPE_PivotChartFieldCollection,
                          &createPivotChartFieldCollectionTypeInstance, core::ClassKind::Shared,
                          kModuleName, &scriptTypeCategoryMap, &pivotChartFieldCollectionTypeNames);

// Whether an outer object is accepted is decided inside the creator. The record does not show it:
// this one has the same form as those of the classes that can be aggregated.
constinit core::ModuleClassRecord g_translatorException = core::makeClassRecord(
    ids::kCLSID_PivotSourceTranslatorException, &createPivotSourceTranslatorExceptionInstance,
    core::ClassKind::Object, kModuleName);

constinit core::ModuleClassRecord g_fieldTree =
    core::makeClassRecord(ids::kCLSID_PivotFieldTree, &createPivotFieldTreeInstance,
                          core::ClassKind::Object, kModuleName);

constinit core::ModuleClassRecord g_fieldValueRegistry = core::makeClassRecord(
    ids::kCLSID_PivotFieldValueRegistry, &createPivotFieldValueRegistryInstance,
    core::ClassKind::Object, kModuleName);

}  // namespace

// The extern declaration in the header gives this const array external linkage; without it the
// array would be private to this source file. The size must match the list: with 22 entries the
// code does not compile, but with 20 the last element silently becomes a null pointer that a
// reader of the list would meet.
constinit const std::array<core::ModuleClassRecord*, 21> kPivotClassRecords = {
    &g_item,
    &g_itemStore,
    &g_itemCollection,
    &g_itemType,
    &g_itemCollectionType,
    &g_dataModel,
    &g_pivotChart,
    &g_titleArea,
    &g_legendArea,
    &g_plotArea,
    &g_pivotChartType,
    &g_titleAreaType,
    &g_legendAreaType,
    &g_plotAreaType,
    &g_fieldObject,
    &g_fieldCollectionObject,
    &g_fieldType,
    &g_fieldCollectionType,
    &g_translatorException,
    &g_fieldTree,
    &g_fieldValueRegistry};

}  // namespace chart
