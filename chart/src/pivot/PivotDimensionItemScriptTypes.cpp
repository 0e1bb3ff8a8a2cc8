/*
 * Describes the script types of the dimension item and of its collection as data, and supplies the
 * creators and name lists that the class records point to. One general class,
 * GanttEntryTypeObject, serves both types; the description passed to it makes the difference. Each
 * description is built from the row tables on the first request and then stays for the life of the
 * program.
 */
#include "pivot/PivotDimensionItemScriptTypes.h"

#include "chartobject/ChartItemScriptRows.h"
#include "gantt/GanttEntryTypeObject.h"
#include "module/ScriptTypeNames.h"
#include "pivot/PivotChartDimensionItem.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

// These names must stay objects at namespace scope: the descriptions keep their addresses, and
// namesOf takes them as template arguments, which a local variable could not be.
const core::TermPair kItemTypeName{u"PivotChartDimensionItem", u"ЭлементИзмеренияСводнойДиаграммы"};
const core::TermPair kCollectionTypeName{u"PivotChartDimensionItemCollection",
                                         u"ЭлементыИзмеренияСводнойДиаграммы"};

const core::TermPair kItemsName{u"Items", u"Элементы"};

// The table is a local static, so it is built once, on the first call, and the returned reference
// stays valid afterwards. The collection's identifier is passed along with the Items name, which
// links an item to the type of its children.
const std::vector<PropertyRow>& itemRows() {
  static const std::vector<PropertyRow> rows = chartItemSharedRows(
      ids::kTYPE_PivotChartDimensionItem, kItemsName, ids::kTYPE_PivotChartDimensionItemCollection);
  return rows;
}

const std::vector<PropertyRow>& collectionRows() {
  static const std::vector<PropertyRow> rows = {
      chartItemCollectionParentRow(ids::kTYPE_PivotChartDimensionItem)};
  return rows;
}

// The methods are built for the item's type identifier, the same one that collectionType gives;
// the two must agree.
const std::vector<MethodRow>& collectionMethods() {
  static const std::vector<MethodRow> methods =
      chartItemCollectionMethods(ids::kTYPE_PivotChartDimensionItem);
  return methods;
}

// The descriptions store the address of an instantiation, so the type object can make a value
// without knowing its class.
template <class T>
com::ComPtr<core::IValue> newValue() {
  return com::makeObject<T, core::IValue>();
}

// The sixth field is null here, whereas the collection's description puts the item's type
// identifier there.
const GanttEntryTypeDescription& itemType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_PivotChartDimensionItem,
                                                     &kItemTypeName,
                                                     ScriptTables{itemRows(), chartItemMethods()},
                                                     "IDS_TYPE_PRESENTATION_PCHPT",
                                                     &newValue<PivotChartDimensionItem>,
                                                     nullptr,
                                                     {},
                                                     nullptr};
  return description;
}

const GanttEntryTypeDescription& collectionType() {
  static const GanttEntryTypeDescription description{
      &ids::kTYPE_PivotChartDimensionItemCollection,
      &kCollectionTypeName,
      ScriptTables{collectionRows(), collectionMethods()},
      "IDS_TYPE_PRESENTATION_PCHPCT",
      &newValue<PivotChartDimensionItemCollectionObject>,
      &ids::kTYPE_PivotChartDimensionItem,
      {},
      nullptr};
  return description;
}

}  // namespace

HRESULT createPivotChartDimensionItemTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, itemType());
}

HRESULT createPivotChartDimensionItemCollectionTypeInstance(IUnknown* outer, const IID& iid,
                                                            void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, collectionType());
}

HRESULT createPivotChartDimensionItemCollectionInstance(IUnknown* outer, const IID& iid,
                                                        void** out) {
  return com::Creator<PivotChartDimensionItemCollectionObject, com::Aggregation::Supported>::create(
      outer, iid, out);
}

core::ScriptNameList pivotChartDimensionItemTypeNames() { return namesOf<kItemTypeName>(); }
core::ScriptNameList pivotChartDimensionItemCollectionTypeNames() {
  return namesOf<kCollectionTypeName>();
}

}  // namespace chart
