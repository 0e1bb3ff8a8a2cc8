/*
 * Builds the property and method rows that describe chart items and their collections to scripts.
 * The row helper turns a bilingual name, a writable flag, a property id and a type into one row,
 * and the other functions assemble their tables from it. The tables only describe: the ids come
 * from ChartItem and ChartItemCollection.
 */
#include "chartobject/ChartItemScriptRows.h"

#include "chartobject/ChartItem.h"
#include "chartobject/ChartItemCollection.h"
#include "platform/com/ids/PlatformValueIds.h"

namespace chart {

namespace {

// English and Russian names of the members. Rows keep the address of a pair and not a copy, so the
// pairs live at namespace scope.
const core::TermPair kParentName{u"Parent", u"Родитель"};
const core::TermPair kValueName{u"Value", u"Значение"};
const core::TermPair kDetailsName{u"Details", u"Расшифровка"};
const core::TermPair kTextName{u"Text", u"Текст"};
const core::TermPair kColorPriorityName{u"ColorPriority", u"ПриоритетЦвета"};
const core::TermPair kColorName{u"Color", u"Цвет"};
const core::TermPair kSecondColorName{u"SecondColor", u"ДополнительныйЦвет"};
const core::TermPair kLevelName{u"Level", u"Уровень"};

}  // namespace

// The row stores &name, so the caller's pair must outlive every row made from it; a temporary
// would leave a dangling pointer.
PropertyRow chartItemScriptRow(const core::TermPair& name, bool writable, int32_t id,
                               const GUID& type, bool objectValued) {
  // A null GUID selects the default-constructed pattern, which is how Value and Details, passed
  // GUID{}, get rows without a declared type.
  const core::TypeDomainPattern types =
      type == GUID{} ? core::TypeDomainPattern() : core::TypeDomainPattern(type);
  return {nullptr, nullptr, &name, nullptr, true, writable, id, types, objectValued};
}

// Parent and the children are read-only and object-valued, while the other six are writable.
// itemsName is kept by address like the constants above, so it needs the same lifetime.
std::vector<PropertyRow> chartItemSharedRows(const GUID& itemType, const core::TermPair& itemsName,
                                             const GUID& collectionType) {
  return {chartItemScriptRow(kParentName, false, ChartItem::kParentProperty, itemType, true),
          chartItemScriptRow(itemsName, false, ChartItem::kItemsProperty, collectionType, true),
          chartItemScriptRow(kValueName, true, ChartItem::kValueProperty, GUID{}),
          chartItemScriptRow(kDetailsName, true, ChartItem::kDetailsProperty, GUID{}),
          chartItemScriptRow(kTextName, true, ChartItem::kTextProperty, ids::kTYPE_String),
          chartItemScriptRow(kColorPriorityName, true, ChartItem::kColorPriorityProperty,
                             ids::kTYPE_Boolean),
          chartItemScriptRow(kColorName, true, ChartItem::kColorProperty, ids::kTYPE_Color),
          chartItemScriptRow(kSecondColorName, true, ChartItem::kSecondColorProperty,
                             ids::kTYPE_Color)};
}

PropertyRow chartItemCollectionParentRow(const GUID& itemType) {
  return chartItemScriptRow(kParentName, false, ChartItemCollection::kParentProperty, itemType,
                            true);
}

std::span<const MethodRow> chartItemMethods() {
  // The span does not own its elements, so the array is static; a local one would be gone when the
  // caller reads it.
  static const MethodRow methods[] = {{nullptr,
                                       &kLevelName,
                                       0,
                                       true,
                                       {},
                                       ChartItem::kLevelMethod,
                                       core::TypeDomainPattern(ids::kTYPE_Number)}};
  return methods;
}

}  // namespace chart
