/*
 * Describes to the script engine the types of a reference line, a reference band and their two
 * collections, and creates values of them. The single items take their tables from the item
 * classes, while both collections share one template whose bool parameter selects bands or lines.
 * CollectionTypeFacts holds what differs, and the method and parameter tables are built from it
 * once for each variant. A collection made by createIValue is also bound to its type object, which
 * one made by makeValue alone is not. The functions at the end create the type objects and list
 * their names.
 */
#include "annotations/ReferenceTypeObjects.h"

#include <array>

#include "annotations/ReferenceBand.h"
#include "annotations/ReferenceCollectionEditing.h"
#include "annotations/ReferenceItemCollection.h"
#include "annotations/ReferenceLine.h"
#include "module/MethodIndexCache.h"
#include "platform/com/Creator.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

// Each pair serves twice: as the name given to the type object's constructor and as the source of
// the name list returned at the end.
const core::TermPair kLineTypeName{u"ChartReferenceLine", u"ИнформационнаяЛинияДиаграммы"};
const core::TermPair kBandTypeName{u"ChartReferenceBand", u"ИнформационныйИнтервалДиаграммы"};
const core::TermPair kLinesTypeName{u"ChartReferenceLines", u"ИнформационныеЛинииДиаграммы"};
const core::TermPair kBandsTypeName{u"ChartReferenceBands", u"ИнформационныеИнтервалыДиаграммы"};

// The method table and the parameter descriptions both point to these pairs, so one spelling
// serves both.
const core::TermPair kInsertName{u"Insert", u"Вставить"};
const core::TermPair kAddName{u"Add", u"Добавить"};
const core::TermPair kIndexName{u"Index", u"Индекс"};
const core::TermPair kCountName{u"Count", u"Количество"};
const core::TermPair kGetName{u"Get", u"Получить"};
const core::TermPair kMoveName{u"Move", u"Сдвинуть"};
const core::TermPair kDeleteName{u"Delete", u"Удалить"};

const core::TermPair kIndexParamName{u"Index", u"Индекс"};
const core::TermPair kItemParamName{u"Item", u"Элемент"};
// Used only by the Index method of the band collection; Move calls its first parameter Item for
// bands as well.
const core::TermPair kBandParamName{u"Band", u"Полоса"};
const core::TermPair kOffsetParamName{u"Offset", u"Смещение"};

/// What differs between the two collection types.
template <bool kBands>
struct CollectionTypeFacts {
  // Both branches are objects of the same type, so the reference binds to the chosen id itself and
  // no copy is made.
  static constexpr const GUID& kTypeId =
      kBands ? ids::kTYPE_ChartReferenceBands : ids::kTYPE_ChartReferenceLines;
  static constexpr const GUID& kItemType =
      kBands ? ids::kTYPE_ChartReferenceBand : ids::kTYPE_ChartReferenceLine;
  static constexpr const char* kPresentation = kBands ? "IDS_TYPE_PRESENTATION_REFERENCEBANDSARRAY"
                                                      : "IDS_TYPE_PRESENTATION_REFERENCELINESARRAY";
  static const core::TermPair& name() { return kBands ? kBandsTypeName : kLinesTypeName; }
  // Returns a reference to the lasting pair because the parameter table stores its address.
  static const core::TermPair& indexParam() { return kBands ? kBandParamName : kItemParamName; }
};

// One default-constructed entry for each parameter. The count has to match the parameter count in
// the same row: Insert passes 1, Move passes 2, and methods without parameters use an empty list
// instead.
std::vector<DefaultValueEntry> noDefaults(std::size_t count) {
  return std::vector<DefaultValueEntry>(count);
}

// The number in each row repeats its place, 0 to 6. Move is the one method without a result, so
// its flag is false and its type pattern empty. Insert, Add and Get return the item type of the
// collection, Index and Count a number, Delete a Boolean.
template <bool kBands>
const std::array<MethodRow, 7>& collectionMethods() {
  using Facts = CollectionTypeFacts<kBands>;
  // Static within a template function, so lines and bands each get their own array, built on the
  // first call. Callers receive a reference to it, which a plain local could not outlive.
  static const std::array<MethodRow, 7> rows = {
      MethodRow{nullptr, &kInsertName, 1, true, noDefaults(1), 0,
                core::TypeDomainPattern(Facts::kItemType)},
      MethodRow{nullptr, &kAddName, 0, true, {}, 1, core::TypeDomainPattern(Facts::kItemType)},
      MethodRow{nullptr, &kIndexName, 1, true, noDefaults(1), 2,
                core::TypeDomainPattern(ids::kTYPE_Number)},
      MethodRow{nullptr, &kCountName, 0, true, {}, 3, core::TypeDomainPattern(ids::kTYPE_Number)},
      MethodRow{nullptr, &kGetName, 1, true, noDefaults(1), 4,
                core::TypeDomainPattern(Facts::kItemType)},
      MethodRow{nullptr, &kMoveName, 2, false, noDefaults(2), 5, core::TypeDomainPattern()},
      MethodRow{nullptr, &kDeleteName, 1, true, noDefaults(1), 6,
                core::TypeDomainPattern(ids::kTYPE_Boolean)},
  };
  return rows;
}

// Describes the parameters by method name, not by method number. Add and Count take no parameters
// and therefore have no entry. Every array is static because the returned span, and the entries
// inside it, only refer to them.
template <bool kBands>
std::span<const MethodParamDescription> collectionParamDescriptions() {
  using Facts = CollectionTypeFacts<kBands>;
  static const ParamDescription insertParams[] = {
      {&kIndexParamName, true, core::TypeDomainPattern(ids::kTYPE_Number)}};
  // For lines this parameter is called Item and has the line type; for bands it is called Band and
  // has the band type.
  static const ParamDescription indexParams[] = {
      {&Facts::indexParam(), true, core::TypeDomainPattern(Facts::kItemType)}};
  static const ParamDescription getParams[] = {
      {&kIndexParamName, true, core::TypeDomainPattern(ids::kTYPE_Number)}};
  static const ParamDescription moveParams[] = {
      {&kItemParamName, true, core::TypeDomainPattern(Facts::kItemType)},
      {&kOffsetParamName, true, core::TypeDomainPattern(ids::kTYPE_Number)}};
  static const ParamDescription deleteParams[] = {
      {&kIndexParamName, true, core::TypeDomainPattern(ids::kTYPE_Number)}};
  static const MethodParamDescription described[] = {{&kInsertName, insertParams},
                                                     {&kIndexName, indexParams},
                                                     {&kGetName, getParams},
                                                     {&kMoveName, moveParams},
                                                     {&kDeleteName, deleteParams}};
  return described;
}

// One cache for each collection type, shared by all type objects of that type. constinit makes the
// compiler reject any initialization at run time, so the caches are ready before dynamic
// initialization starts.
constinit MethodIndexCache g_linesMethodCache;
constinit MethodIndexCache g_bandsMethodCache;

}  // namespace

// The tables come from ReferenceLine itself, the same ones its objects are constructed with, so
// type and value describe identical properties.
ReferenceLineTypeObject::ReferenceLineTypeObject()
    : ValueTypeObjectBase(ids::kTYPE_ChartReferenceLine, kLineTypeName, ReferenceLine::typeTables(),
                          "IDS_TYPE_PRESENTATION_REFERENCELINETYPE") {}

com::ComPtr<core::IValue> ReferenceLineTypeObject::makeValue() {
  return makeValueObject<ReferenceLine>();
}

ReferenceBandTypeObject::ReferenceBandTypeObject()
    : ValueTypeObjectBase(ids::kTYPE_ChartReferenceBand, kBandTypeName, ReferenceBand::typeTables(),
                          "IDS_TYPE_PRESENTATION_REFERENCEBANDTYPE") {}

com::ComPtr<core::IValue> ReferenceBandTypeObject::makeValue() {
  return makeValueObject<ReferenceBand>();
}

// The empty first table means that a collection has no named properties, only the seven methods.
template <bool kBands>
ReferenceCollectionTypeObject<kBands>::ReferenceCollectionTypeObject()
    : ValueTypeObjectBase(CollectionTypeFacts<kBands>::kTypeId, CollectionTypeFacts<kBands>::name(),
                          ScriptTables{{}, collectionMethods<kBands>()},
                          CollectionTypeFacts<kBands>::kPresentation) {}

template <bool kBands>
com::ComPtr<core::IValue> ReferenceCollectionTypeObject<kBands>::makeValue() {
  using Collection = std::conditional_t<kBands, ReferenceBandCollection, ReferenceLineCollection>;
  return com::makeObject<Collection, core::IValue>();
}

template <bool kBands>
com::ComPtr<core::IValue> ReferenceCollectionTypeObject<kBands>::createIValue() {
  using Collection = std::conditional_t<kBands, ReferenceBandCollection, ReferenceLineCollection>;
  // makeValue has to return exactly a Collection: the casts below are not checked at run time, and
  // another class would make them undefined behaviour.
  com::ComPtr<core::IValue> value = makeValue();
  // Made just above as a Collection, whose only IValue is its value base.
  auto& collection = static_cast<Collection&>(static_cast<core::ValueImplBase&>(*value));
  // The type object is passed twice, once as itself and once as its ContextDefCore base.
  collection.bindToType(this, static_cast<core::ContextDefCore*>(this));
  return value;
}

template <bool kBands>
void ReferenceCollectionTypeObject<kBands>::getCollectionItemInfo(core::ContextValueInfo& info) {
  // Clearing comes first, because it would otherwise wipe the type set on the next line.
  info.clear();
  info.types = core::TypeDomainPattern(CollectionTypeFacts<kBands>::kItemType);
  info.hasNoTypeInfo = false;
}

template <bool kBands>
bool ReferenceCollectionTypeObject<kBands>::getPropTypePattern(int32_t,
                                                               core::TypeDomainPattern& pattern) {
  // The index is ignored: whichever position is asked for, the element has the collection's item
  // type.
  pattern = core::TypeDomainPattern(CollectionTypeFacts<kBands>::kItemType);
  return true;
}

template <bool kBands>
int32_t ReferenceCollectionTypeObject<kBands>::getMethodParamDescriptions(
    int32_t method, int32_t, core::ContextVariantInfo* info) {
  // Has to select the same variant as the descriptions passed below, since the two tables belong
  // to different types.
  MethodIndexCache& cache = kBands ? g_bandsMethodCache : g_linesMethodCache;
  return describeMethodParams(*static_cast<core::ContextDefCore*>(this), cache,
                              collectionParamDescriptions<kBands>(), method, info);
}

template <bool kBands>
int32_t ReferenceCollectionTypeObject<kBands>::columnCount() {
  // Lines and bands share the column functions, and the flag tells them which kind is meant.
  return referenceColumnCount(kBands);
}

template <bool kBands>
bool ReferenceCollectionTypeObject<kBands>::columnInfo(const ColumnId& id, ColumnDescription& out,
                                                       IUnknown*) {
  return referenceColumnInfo(kBands, id, out);
}

// The member templates are defined in this source file, so both variants are instantiated here for
// code that only sees the header. false is the line collection, true the band collection.
template class ReferenceCollectionTypeObject<false>;
template class ReferenceCollectionTypeObject<true>;

HRESULT createReferenceLineTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ReferenceLineTypeObject>(outer, iid, out);
}

HRESULT createReferenceBandTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ReferenceBandTypeObject>(outer, iid, out);
}

HRESULT createReferenceLinesTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ReferenceLinesTypeObject>(outer, iid, out);
}

HRESULT createReferenceBandsTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ReferenceBandsTypeObject>(outer, iid, out);
}

// The list ends with a null pointer instead of carrying a count, English name first. The array is
// static because the caller receives a reference to it, not a copy of the names.
core::ScriptNameList referenceLineTypeNames() {
  static const char16_t* const names[] = {kLineTypeName.english, kLineTypeName.russian, nullptr};
  return names;
}

core::ScriptNameList referenceBandTypeNames() {
  static const char16_t* const names[] = {kBandTypeName.english, kBandTypeName.russian, nullptr};
  return names;
}

core::ScriptNameList referenceLinesTypeNames() {
  static const char16_t* const names[] = {kLinesTypeName.english, kLinesTypeName.russian, nullptr};
  return names;
}

core::ScriptNameList referenceBandsTypeNames() {
  static const char16_t* const names[] = {kBandsTypeName.english, kBandsTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
