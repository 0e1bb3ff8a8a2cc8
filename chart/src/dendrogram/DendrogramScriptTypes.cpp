/*
 * Builds the script type objects for dendrogram items, links and their two collections, and the
 * link collection value itself. The four types share one class, DendrogramEntryType, and differ in
 * the id, name pair, tables, presentation key and value maker passed to it. Entry types carry
 * property rows and no methods; collection types carry methods and no properties. The tables only
 * describe, while a value comes from the maker that the type calls in makeValue.
 */
#include "dendrogram/DendrogramScriptTypes.h"

#include "dendrogram/DendrogramItem.h"
#include "dendrogram/DendrogramLink.h"
#include "module/ScriptTypeNames.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

const core::TermPair kItemTypeName{u"DendrogramItem", u"ЭлементДендрограммы"};
const core::TermPair kItemCollectionTypeName{u"DendrogramItemCollection", u"ЭлементыДендрограммы"};
const core::TermPair kLinkTypeName{u"DendrogramLink", u"СвязьДендрограммы"};
const core::TermPair kLinkCollectionTypeName{u"DendrogramLinkCollection", u"СвязиДендрограммы"};

const core::TermPair kValueName{u"Value", u"Значение"};
const core::TermPair kDetailsName{u"Details", u"Расшифровка"};
const core::TermPair kTextName{u"Text", u"Текст"};
const core::TermPair kFirstItemName{u"FirstItem", u"ПервыйЭлемент"};
const core::TermPair kSecondItemName{u"SecondItem", u"ВторойЭлемент"};
const core::TermPair kDistanceName{u"Distance", u"Расстояние"};

// The type objects answer names, flags and types only; the values serve the reads and writes.
const PropertyRow kItemProperties[] = {
    {nullptr, nullptr, &kValueName, nullptr, true, true, 0, core::TypeDomainPattern(), false},
    {nullptr, nullptr, &kDetailsName, nullptr, true, true, 1, core::TypeDomainPattern(), false},
    {nullptr, nullptr, &kTextName, nullptr, true, true, 2,
     core::TypeDomainPattern(ids::kTYPE_String), false},
};

// The numbers 0, 1 and 2 follow the row positions. Both ends of a link are typed as items, and the
// distance as a number.
const PropertyRow kLinkProperties[] = {
    {nullptr, nullptr, &kFirstItemName, nullptr, true, true, 0,
     core::TypeDomainPattern(ids::kTYPE_DendrogramItem), true},
    {nullptr, nullptr, &kSecondItemName, nullptr, true, true, 1,
     core::TypeDomainPattern(ids::kTYPE_DendrogramItem), true},
    {nullptr, nullptr, &kDistanceName, nullptr, true, true, 2,
     core::TypeDomainPattern(ids::kTYPE_Number), false},
};

// Built on the first call and kept until the process ends, so the reference stays valid for type
// objects made later. The element type passed in is what sets this table apart from the link
// collection's.
const std::vector<MethodRow>& itemCollectionMethods() {
  static const std::vector<MethodRow> methods =
      chartItemCollectionMethods(ids::kTYPE_DendrogramItem);
  return methods;
}

const std::vector<MethodRow>& linkCollectionMethods() {
  static const std::vector<MethodRow> methods =
      chartItemCollectionMethods(ids::kTYPE_DendrogramLink);
  return methods;
}

// One maker per value class. ValueMaker takes no arguments, so the class has to be fixed by the
// template argument.
template <class T>
com::ComPtr<core::IValue> newValue() {
  return com::makeObject<T, core::IValue>();
}

}  // namespace

HRESULT createDendrogramItemTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<DendrogramEntryType>(
      outer, iid, out, ids::kTYPE_DendrogramItem, kItemTypeName, ScriptTables{kItemProperties, {}},
      "IDS_TYPE_PRESENTATION_DNDET", &newValue<DendrogramItem>);
}

HRESULT createDendrogramItemCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  // Refuses aggregation before anything is made. With outer set, a null out gives E_POINTER, and
  // any other out is cleared to null and gives CLASS_E_NOAGGREGATION.
  if (outer) {
    if (out) *out = nullptr;
    return out ? CLASS_E_NOAGGREGATION : E_POINTER;
  }
  return core::createUncounted<DendrogramEntryType>(
      outer, iid, out, ids::kTYPE_DendrogramItemCollection, kItemCollectionTypeName,
      ScriptTables{{}, itemCollectionMethods()}, "IDS_TYPE_PRESENTATION_DNDECT",
      &newValue<ChartItemCollection>);
}

HRESULT createDendrogramLinkTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<DendrogramEntryType>(
      outer, iid, out, ids::kTYPE_DendrogramLink, kLinkTypeName, ScriptTables{kLinkProperties, {}},
      "IDS_TYPE_PRESENTATION_DNDLT", &newValue<DendrogramLink>);
}

HRESULT createDendrogramLinkCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  if (outer) {
    if (out) *out = nullptr;
    return out ? CLASS_E_NOAGGREGATION : E_POINTER;
  }
  // The maker names DendrogramLinkCollection and not the base collection, because its getTypeCLSID
  // override is what makes a new value report the link collection type.
  return core::createUncounted<DendrogramEntryType>(
      outer, iid, out, ids::kTYPE_DendrogramLinkCollection, kLinkCollectionTypeName,
      ScriptTables{{}, linkCollectionMethods()}, "IDS_TYPE_PRESENTATION_DNDLCT",
      &newValue<DendrogramLinkCollection>);
}

// Makes a collection value, not a type object, and unlike the two collection types it accepts an
// outer object.
HRESULT createDendrogramLinkCollectionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<DendrogramLinkCollection, com::Aggregation::Supported>::create(outer, iid,
                                                                                     out);
}

namespace {}  // namespace

core::ScriptNameList dendrogramItemTypeNames() { return namesOf<kItemTypeName>(); }
core::ScriptNameList dendrogramItemCollectionTypeNames() {
  return namesOf<kItemCollectionTypeName>();
}
core::ScriptNameList dendrogramLinkTypeNames() { return namesOf<kLinkTypeName>(); }
core::ScriptNameList dendrogramLinkCollectionTypeNames() {
  return namesOf<kLinkCollectionTypeName>();
}

}  // namespace chart
