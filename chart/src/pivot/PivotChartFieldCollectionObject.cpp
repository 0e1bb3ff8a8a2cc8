/*
 * Lets a script read and edit one collection of a pivot data model as an object whose properties
 * are the elements. The object stores a bound flag, a collection kind and a model pointer; counts
 * and elements are asked from the model at the moment of use, so an index may be stale after an
 * edit. Property values and calls raise an error while unbound, whereas the collection interfaces
 * report nothing. Script calls enter through call, which checks state and parameter count, turns
 * arguments into numbers or element indexes with the helpers, and forwards the work to the model.
 */
#include "pivot/PivotChartFieldCollectionObject.h"

#include "gantt/GanttEntryTypeObject.h"
#include "module/ChartException.h"
#include "module/MethodIndexCache.h"
#include "module/ProcessServices.h"
#include "module/ScriptTypeNames.h"
#include "pivot/IPivotChartDataModel.h"
#include "pivot/PivotSourceTranslatorException.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/ContextDefCached.h"
#include "platform/core/Exception.h"
#include "platform/core/UncountedObject.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

const core::TermPair kTypeName{u"PivotChartFieldCollection", u"КоллекцияПолейСводнойДиаграммы"};
const core::TermPair kInsertName{u"Insert", u"Вставить"};
const core::TermPair kAddName{u"Add", u"Добавить"};
const core::TermPair kIndexOfName{u"IndexOf", u"Индекс"};
const core::TermPair kCountName{u"Count", u"Количество"};
const core::TermPair kFindName{u"Find", u"Найти"};
const core::TermPair kClearName{u"Clear", u"Очистить"};
const core::TermPair kGetName{u"Get", u"Получить"};
const core::TermPair kMoveName{u"Move", u"Сдвинуть"};
const core::TermPair kDeleteName{u"Delete", u"Удалить"};

const core::TermPair kFieldParamName{u"Field", u"Поле"};
const core::TermPair kPositionParamName{u"Position", u"Позиция"};
const core::TermPair kIndexParamName{u"Index", u"Индекс"};
const core::TermPair kFieldNameParamName{u"FieldName", u"ИмяПоля"};
const core::TermPair kOffsetParamName{u"Offset", u"Смещение"};

const core::TermPair kResourcesAreaName{u"Resources", u"Ресурсы"};

core::TypeDomainPattern elementTypes() {
  return core::TypeDomainPattern(
      {ids::kTYPE_PivotChartFieldCollection, ids::kTYPE_PivotChartField});
}

core::TypeDomainPattern resultTypes() {
  return core::TypeDomainPattern(
      {ids::kTYPE_PivotChartField, ids::kTYPE_PivotChartFieldCollection});
}

// The rows stand in the order of the method constants, because call uses the method number as an
// index into this table to find the parameter count. A row added in the middle means renumbering
// the constants after it. Clear, Move and Delete are marked false and have an empty result type,
// as they hand back no value.
const std::vector<MethodRow>& methods() {
  using C = PivotChartFieldCollectionObject;
  const DefaultValueEntry required;
  const core::TypeDomainPattern number(ids::kTYPE_Number);
  static const std::vector<MethodRow> rows = {
      {nullptr, &kInsertName, 2, true, {required, required}, C::kInsert, resultTypes()},
      {nullptr, &kAddName, 1, true, {required}, C::kAdd, resultTypes()},
      {nullptr, &kIndexOfName, 1, true, {required}, C::kIndexOf, number},
      {nullptr, &kCountName, 0, true, {}, C::kCount, number},
      {nullptr, &kFindName, 1, true, {required}, C::kFind, resultTypes()},
      {nullptr, &kClearName, 0, false, {}, C::kClear, core::TypeDomainPattern()},
      {nullptr, &kGetName, 1, true, {required}, C::kGet, resultTypes()},
      {nullptr, &kMoveName, 2, false, {required, required}, C::kMove, core::TypeDomainPattern()},
      {nullptr, &kDeleteName, 1, false, {required}, C::kDelete, core::TypeDomainPattern()},
  };
  return rows;
}

const ParamDescription kInsertParams[] = {
    {&kFieldParamName, true, elementTypes()},
    {&kPositionParamName, true, core::TypeDomainPattern(ids::kTYPE_Number)}};
const ParamDescription kAddParams[] = {{&kFieldParamName, true, elementTypes()}};
const ParamDescription kIndexOfParams[] = {{&kIndexParamName, true, elementTypes()}};
const ParamDescription kFindParams[] = {
    {&kFieldNameParamName, true, core::TypeDomainPattern(ids::kTYPE_String)}};
const ParamDescription kGetParams[] = {
    {&kIndexParamName, true, core::TypeDomainPattern(ids::kTYPE_Number)}};
const ParamDescription kMoveParams[] = {
    {&kFieldParamName, true, elementTypes()},
    {&kOffsetParamName, true, core::TypeDomainPattern(ids::kTYPE_Number)}};
const ParamDescription kDeleteParams[] = {{&kFieldParamName, true, elementTypes()}};
// Count and Clear take no parameters and so have no entry here. The order inside a description is
// the order in which call reads the arguments: for Move, the field is parameter 0 and the offset
// parameter 1.
const MethodParamDescription kDescribed[] = {
    {&kInsertName, kInsertParams}, {&kAddName, kAddParams}, {&kIndexOfName, kIndexOfParams},
    {&kFindName, kFindParams},     {&kGetName, kGetParams}, {&kMoveName, kMoveParams},
    {&kDeleteName, kDeleteParams}};

// Constant initialisation makes the cache usable before dynamic initialisers run; collectionType
// hands out its address.
constinit MethodIndexCache g_methodIndexes;

com::ComPtr<core::IValue> newValue() {
  return com::makeObject<PivotChartFieldCollectionObject, core::IValue>();
}

// Built on the first call and kept until the process ends, so the returned reference stays valid
// for the type objects created from it.
const GanttEntryTypeDescription& collectionType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_PivotChartFieldCollection,
                                                     &kTypeName,
                                                     ScriptTables{{}, methods()},
                                                     "IDS_TYPE_PRESENTATION_PIVOTCHARTFIELDSTYPE",
                                                     &newValue,
                                                     &ids::kTYPE_PivotChartField,
                                                     kDescribed,
                                                     &g_methodIndexes};
  return description;
}

/// The collection type, whose elements are fields or collections.
class PivotChartFieldCollectionTypeObject : public GanttEntryTypeObject {
 public:
  using GanttEntryTypeObject::GanttEntryTypeObject;
  // The base call comes first and the types are replaced after it: the description can name a
  // single element type, the field, while an element may also be a nested collection.
  void getCollectionItemInfo(core::ContextValueInfo& info) override {
    GanttEntryTypeObject::getCollectionItemInfo(info);
    info.types = resultTypes();
  }
};

// An element that does not offer core::IValue becomes an undefined value, not an error.
core::GenericValue contextValue(const com::ComPtr<core::IContext>& context) {
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(context.get());
  return value ? core::GenericValue(core::Value(value)) : core::GenericValue();
}

// The caller may pass no place for the result; the operation has been carried out by then and its
// value is dropped.
void putResult(core::GenericValue* result, const core::GenericValue& value) {
  if (result) *result = value;
}

// A null entry reads as a shared undefined value, so callers test the type and not the pointer.
// The position itself is not checked here: call must have compared the size of params with the
// method's row first. The value is static because a reference to it is returned.
const core::GenericValue& parameter(const std::vector<core::GenericValue*>& params, std::size_t p) {
  static const core::GenericValue kUndefined;
  return params[p] ? *params[p] : kUndefined;
}

// errorIndex is the parameter number reported to the script when the value has no numeric form;
// the callers pass the same number as p.
int32_t numberParameter(const std::vector<core::GenericValue*>& params, std::size_t p,
                        int32_t errorIndex) {
  core::Numeric number;
  if (!tryNumericOf(parameter(params, p), number)) throw core::parameter_type_mismatch(errorIndex);
  return number.toInt32();
}

/// The object's identity, compared across interfaces.
com::ComPtr<IUnknown> identityOf(IUnknown* object) { return com::queryInterface<IUnknown>(object); }

}  // namespace

void PivotChartFieldCollectionObject::requireBound() {
  if (!m_bound) throwChartError("IDS_DELETEDITEMEXC");
}

// An unbound object, a missing model and an empty collection all give 0, so loops over the count
// need no check of their own.
uint32_t PivotChartFieldCollectionObject::count() {
  return m_bound && m_model ? m_model->getCollectionCount(m_kind) : 0;
}

// The result stays null while there is no bound model, so callers test it before use.
com::ComPtr<core::IContext> PivotChartFieldCollectionObject::element(uint32_t index) {
  com::ComPtr<core::IContext> out;
  if (m_bound && m_model) m_model->getCollectionElement(out, m_kind, index);
  return out;
}

// Null is a normal answer here: it is returned for the four kinds other than Resources and for a
// language other than 0 (English) or 1 (Russian). The strings are constants, so the pointer stays
// valid.
const char16_t* PivotChartFieldCollectionObject::getAreaName(int32_t language) {
  if (m_kind != static_cast<int32_t>(PivotCollectionKind::Resources)) return nullptr;
  if (language == 0) return kResourcesAreaName.english;
  if (language == 1) return kResourcesAreaName.russian;
  return nullptr;
}

int32_t PivotChartFieldCollectionObject::getNProps() { return static_cast<int32_t>(count()); }

const char16_t* PivotChartFieldCollectionObject::getPropName(int32_t prop, int32_t language) {
  if (prop < 0 || (language != 0 && language != 1)) return nullptr;
  com::ComPtr<core::IContext> item = element(static_cast<uint32_t>(prop));
  if (!item) return nullptr;
  if (com::ComPtr<IPivotChartField> field = com::queryInterface<IPivotChartField>(item.get())) {
    // The method returns a bare pointer, so the name is kept in a member to outlive the call. The
    // next field name asked from this object overwrites it; a caller that needs two names at once
    // must copy the first.
    m_elementName = field->getName();
    return m_elementName.c_str();
  }
  // A nested collection is named by its area in the requested language, so one that has no area
  // name has no property name either.
  if (com::ComPtr<IPivotChartFieldCollection> collection =
          com::queryInterface<IPivotChartFieldCollection>(item.get()))
    return collection->getAreaName(language);
  return nullptr;
}

// There is no fixed name table to search, since the property names follow the current elements;
// the platform's search gets this object as the context.
int32_t PivotChartFieldCollectionObject::findProp(std::u16string_view name) {
  const core::ContextDefCached search;
  return search.findProp(static_cast<core::IContextExtImplBase*>(this), name);
}

bool PivotChartFieldCollectionObject::getPropVal(int32_t prop, core::GenericValue& value) {
  requireBound();
  if (prop < 0) return false;
  com::ComPtr<core::IContext> item = element(static_cast<uint32_t>(prop));
  if (!item) return false;
  value = contextValue(item);
  return true;
}

// Elements are changed through the methods, not by assignment. The bound check still comes first,
// so an unbound object raises instead of answering false.
bool PivotChartFieldCollectionObject::setPropVal(int32_t, const core::GenericValue&) {
  requireBound();
  return false;
}

// Reduces the value to an object identity and then walks the collection for it, since one object
// may be reached through different interface pointers that do not compare equal. An object that is
// unbound or belongs to another model gives false, even if an element here has the same name.
// index is written on success alone. The caller must have checked m_model, which the text branch
// uses directly.
bool PivotChartFieldCollectionObject::resolveIndex(const core::GenericValue& value,
                                                   bool textsAllowed, uint32_t& index) {
  com::ComPtr<IUnknown> target;
  if (com::ComPtr<IPivotChartField> field = value.queryObject<IPivotChartField>()) {
    if (field->isBound() && field->getModel() == m_model) target = identityOf(field.get());
  } else if (com::ComPtr<IPivotChartFieldCollection> collection =
                 value.queryObject<IPivotChartFieldCollection>()) {
    if (collection->isBound() && collection->getModel() == m_model)
      target = identityOf(collection.get());
  } else if (textsAllowed && value.isString()) {
    // The model answers a name with an element, but Move and Delete need a position, so the found
    // element goes through the same walk as an object would.
    com::ComPtr<core::IContext> found;
    m_model->findCollectionElement(found, m_kind, value.getString());
    if (found) target = identityOf(found.get());
  }
  if (!target) return false;
  const uint32_t total = count();
  for (uint32_t i = 0; i < total; ++i) {
    com::ComPtr<core::IContext> item = element(i);
    // With elements A, B and C, a value that refers to B matches at i = 1, and index becomes 1.
    if (item && identityOf(item.get()) == target) {
      index = i;
      return true;
    }
  }
  return false;
}

bool PivotChartFieldCollectionObject::call(int32_t method, core::GenericValue* result,
                                           const std::vector<core::GenericValue*>& params) {
  requireBound();
  // The range test must come before the table is indexed by method. An unknown method or a missing
  // model gives false, while an unbound object has already raised above.
  if (method < 0 || method > kDelete || !m_model) return false;
  const std::vector<MethodRow>& rows = methods();
  // The count must match exactly, as the cases below read params by position: Insert with one
  // argument is rejected because its row says 2.
  if (static_cast<int32_t>(params.size()) != rows[static_cast<std::size_t>(method)].parameterCount)
    throw core::parameter_value_mismatch(0);
  // Held for the call: an edit tells listeners that may drop the chart.
  com::ComPtr<IPivotChartDataModel> model(m_model);
  switch (method) {
    case kInsert:
    case kAdd: {
      // Add is an insertion at the end: with three elements the position is 3. An explicit
      // position is passed on without a range check here.
      const int32_t position = method == kInsert
                                   ? numberParameter(params, 1, 1)
                                   : static_cast<int32_t>(model->getCollectionCount(m_kind));
      core::GenericValue inserted;
      // Two kinds of failure are kept apart: false from the model becomes a mismatch of parameter
      // 0, while an exception from the source is translated by the wrapper.
      const bool done = translatingSourceErrors([&] {
        return model->insertIntoCollection(m_kind, parameter(params, 0), position, &inserted);
      });
      if (!done) throw core::parameter_value_mismatch(0);
      putResult(result, inserted);
      return true;
    }
    case kIndexOf: {
      uint32_t index = 0;
      // Names are not accepted here, unlike in Move and Delete, and an element that is not in the
      // collection raises instead of giving a special index.
      if (!resolveIndex(parameter(params, 0), false, index))
        throw core::parameter_value_mismatch(0);
      putResult(result,
                core::GenericValue(core::Value(core::Numeric(static_cast<int64_t>(index)))));
      return true;
    }
    case kCount:
      putResult(result,
                core::GenericValue(core::Value(core::Numeric(static_cast<int64_t>(count())))));
      return true;
    case kFind: {
      const core::GenericValue& name = parameter(params, 0);
      if (!name.isString()) throw core::parameter_type_mismatch(0);
      com::ComPtr<core::IContext> found;
      model->findCollectionElement(found, m_kind, name.getString());
      // A name that is not found gives Null and no error, so a script can test for presence with
      // Find.
      putResult(result, found ? contextValue(found) : core::GenericValue(core::Value::null()));
      return true;
    }
    case kClear:
      return model->clearCollection(m_kind);
    case kGet: {
      const int32_t index = numberParameter(params, 0, 0);
      // Valid indexes run from 0 to the count minus one: with three elements, both 3 and -1 raise.
      // The sign is tested before the conversion to unsigned.
      if (index < 0 || static_cast<uint32_t>(index) >= count())
        throw makeChartException(core::collect_error_bad_index(),
                                 core::Exception::categoryOf(kChartErrorCategory));
      putResult(result, contextValue(element(static_cast<uint32_t>(index))));
      return true;
    }
    case kMove: {
      // The offset is read before the element is looked up, so when both arguments are wrong the
      // script sees the type error for parameter 1.
      const int32_t offset = numberParameter(params, 1, 1);
      uint32_t index = 0;
      if (!resolveIndex(parameter(params, 0), true, index)) throw core::parameter_value_mismatch(0);
      return translatingSourceErrors(
          [&] { return model->moveInCollection(m_kind, static_cast<int32_t>(index), offset); });
    }
    case kDelete: {
      uint32_t index = 0;
      // The model deletes by position, so the object or name is resolved first, against the
      // collection as it stands now.
      if (!resolveIndex(parameter(params, 0), true, index)) throw core::parameter_value_mismatch(0);
      return translatingSourceErrors(
          [&] { return model->deleteFromCollection(m_kind, static_cast<int32_t>(index)); });
    }
    default:
      return false;
  }
}

int32_t PivotChartFieldCollectionObject::getCount() { return static_cast<int32_t>(count()); }

void PivotChartFieldCollectionObject::getItem(core::GenericValue& value, uint32_t index) {
  // An index past the end gives an undefined value here, where the script method Get raises.
  value = index < count() ? contextValue(element(index)) : core::GenericValue();
}

com::ComPtr<core::IValuePair> PivotChartFieldCollectionObject::findByName(
    const core::GenericValue& name) {
  // An unbound object or a name that is not a string gives null, where the script method Find
  // raises.
  if (!m_bound || !m_model || !name.isString()) return nullptr;
  com::ComPtr<core::IContext> found;
  m_model->findCollectionElement(found, m_kind, name.getString());
  if (!found) return nullptr;
  com::ComPtr<core::IValuePair> pair = createProcessObject<core::IValuePair>(ids::kCLSID_ValuePair);
  if (pair) pair->set(core::Value(name.getString()), contextValue(found));
  return pair;
}

com::ComPtr<core::CollectionEnumerator> PivotChartFieldCollectionObject::newEnumerator() {
  com::ComPtr<core::PlatformEnumerator> enumerator = createEnumerator();
  if (!enumerator) return nullptr;
  // The enumerator works through getCount and getItem of this object, so it must be given the
  // collection before it is handed out.
  enumerator->setCollection(static_cast<core::IndexedCollectionAccess*>(this));
  return enumerator.as<core::CollectionEnumerator>();
}

HRESULT createPivotChartFieldCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<PivotChartFieldCollectionTypeObject>(outer, iid, out,
                                                                    collectionType());
}

HRESULT createPivotChartFieldCollectionObjectInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<PivotChartFieldCollectionObject, com::Aggregation::Supported>::create(
      outer, iid, out);
}

core::ScriptNameList pivotChartFieldCollectionTypeNames() { return namesOf<kTypeName>(); }

}  // namespace chart
