#include "pivot/PivotDimensionItemScriptTypes.h"

#include "gantt/GanttEntryTypeObject.h"
#include "pivot/PivotChartDimensionItem.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

const core::TermPair kItemTypeName{u"PivotChartDimensionItem", u"ЭлементИзмеренияСводнойДиаграммы"};
const core::TermPair kCollectionTypeName{u"PivotChartDimensionItemCollection", u"ЭлементыИзмеренияСводнойДиаграммы"};

const core::TermPair kParentName{u"Parent", u"Родитель"};
const core::TermPair kItemsName{u"Items", u"Элементы"};
const core::TermPair kValueName{u"Value", u"Значение"};
const core::TermPair kDetailsName{u"Details", u"Расшифровка"};
const core::TermPair kTextName{u"Text", u"Текст"};
const core::TermPair kColorPriorityName{u"ColorPriority", u"ПриоритетЦвета"};
const core::TermPair kColorName{u"Color", u"Цвет"};
const core::TermPair kSecondColorName{u"SecondColor", u"ДополнительныйЦвет"};
const core::TermPair kLevelName{u"Level", u"Уровень"};

// The type objects answer names, flags and types only; the items serve the reads and writes.
PropertyRow row(const core::TermPair& name, bool writable, int32_t id, const GUID& type, bool objectValued = false) {
  const core::TypeDomainPattern types = type == GUID{} ? core::TypeDomainPattern() : core::TypeDomainPattern(type);
  return {nullptr, nullptr, &name, nullptr, true, writable, id, types, objectValued};
}

const std::vector<PropertyRow>& itemRows() {
  static const std::vector<PropertyRow> rows = {
      row(kParentName, false, ChartItem::kParentProperty, ids::kTYPE_PivotChartDimensionItem, true),
      row(kItemsName, false, ChartItem::kItemsProperty, ids::kTYPE_PivotChartDimensionItemCollection, true),
      row(kValueName, true, ChartItem::kValueProperty, GUID{}),
      row(kDetailsName, true, ChartItem::kDetailsProperty, GUID{}),
      row(kTextName, true, ChartItem::kTextProperty, ids::kTYPE_String),
      row(kColorPriorityName, true, ChartItem::kColorPriorityProperty, ids::kTYPE_Boolean),
      row(kColorName, true, ChartItem::kColorProperty, ids::kTYPE_Color),
      row(kSecondColorName, true, ChartItem::kSecondColorProperty, ids::kTYPE_Color)};
  return rows;
}

const MethodRow kItemMethods[] = {
    {nullptr, &kLevelName, 0, true, {}, ChartItem::kLevelMethod, core::TypeDomainPattern(ids::kTYPE_Number)}};

const std::vector<PropertyRow>& collectionRows() {
  static const std::vector<PropertyRow> rows = {
      row(kParentName, false, ChartItemCollection::kParentProperty, ids::kTYPE_PivotChartDimensionItem, true)};
  return rows;
}

const std::vector<MethodRow>& collectionMethods() {
  static const std::vector<MethodRow> methods = chartItemCollectionMethods(ids::kTYPE_PivotChartDimensionItem);
  return methods;
}

template <class T>
com::ComPtr<core::IValue> newValue() {
  return com::makeObject<T, core::IValue>();
}

const GanttEntryTypeDescription& itemType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_PivotChartDimensionItem,
                                                     &kItemTypeName,
                                                     ScriptTables{itemRows(), kItemMethods},
                                                     "IDS_TYPE_PRESENTATION_PCHPT",
                                                     &newValue<PivotChartDimensionItem>,
                                                     nullptr,
                                                     {},
                                                     nullptr};
  return description;
}

const GanttEntryTypeDescription& collectionType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_PivotChartDimensionItemCollection,
                                                     &kCollectionTypeName,
                                                     ScriptTables{collectionRows(), collectionMethods()},
                                                     "IDS_TYPE_PRESENTATION_PCHPCT",
                                                     &newValue<PivotChartDimensionItemCollectionObject>,
                                                     &ids::kTYPE_PivotChartDimensionItem,
                                                     {},
                                                     nullptr};
  return description;
}

template <const core::TermPair& Name>
core::ScriptNameList namesOf() {
  static const char16_t* const names[] = {Name.english, Name.russian, nullptr};
  return names;
}

}  // namespace

HRESULT createPivotChartDimensionItemTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, itemType());
}

HRESULT createPivotChartDimensionItemCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, collectionType());
}

HRESULT createPivotChartDimensionItemCollectionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<PivotChartDimensionItemCollectionObject, com::Aggregation::Supported>::create(outer, iid, out);
}

core::ScriptNameList pivotChartDimensionItemTypeNames() { return namesOf<kItemTypeName>(); }
core::ScriptNameList pivotChartDimensionItemCollectionTypeNames() { return namesOf<kCollectionTypeName>(); }

}  // namespace chart
