/*
 * Gives scripts a list of the children of one parent, identified by a store and a parent id.
 * Answers are fetched from the store on each call, not from a list kept here. The method table
 * tells the script engine names and signatures, and call() switches on the same method numbers.
 * Script entry points raise the deleted-item error once the store is gone, while the counting and
 * indexing used for enumeration answer as if the list were empty. Calls that change the store
 * notify its owner afterwards.
 */
#include "chartobject/ChartItemCollection.h"

#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Exception.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// Null stands for a missing parameter, which lets the callers report it with the same error as one
// of the wrong type.
const core::GenericValue* parameterAt(const std::vector<core::GenericValue*>& params, int32_t p) {
  if (p < 0 || static_cast<std::size_t>(p) >= params.size()) return nullptr;
  return params[static_cast<std::size_t>(p)];
}

// The error carries p, the position of the parameter, so each caller must pass the real index.
int32_t numberParameter(const std::vector<core::GenericValue*>& params, int32_t p) {
  const core::GenericValue* value = parameterAt(params, p);
  core::Numeric number;
  if (!value || !tryNumericOf(*value, number)) throw core::parameter_type_mismatch(p);
  return number.toInt32();
}

// A caller that does not want the result may pass null.
void putResult(core::GenericValue* result, const core::GenericValue& value) {
  if (result) *result = value;
}

// English and Russian script names. The method rows store the addresses of these pairs, so they
// must outlive every table built from them.
const core::TermPair kInsertName{u"Insert", u"Вставить"};
const core::TermPair kAddName{u"Add", u"Добавить"};
const core::TermPair kIndexOfName{u"IndexOf", u"Индекс"};
const core::TermPair kCountName{u"Count", u"Количество"};
const core::TermPair kClearName{u"Clear", u"Очистить"};
const core::TermPair kGetName{u"Get", u"Получить"};
const core::TermPair kMoveName{u"Move", u"Сдвинуть"};
const core::TermPair kDeleteName{u"Delete", u"Удалить"};

}  // namespace

// The number and the flag in each row must agree with call(): how many parameters it reads and
// whether it puts a result. Move, for example, reads two and returns nothing. Insert, Add and Get
// are typed with element, the item class of the particular collection.
std::vector<MethodRow> chartItemCollectionMethods(const CLSID& element) {
  const DefaultValueEntry required;
  return {
      {nullptr,
       &kInsertName,
       1,
       true,
       {required},
       ChartItemCollection::kInsert,
       core::TypeDomainPattern(element)},
      {nullptr,
       &kAddName,
       0,
       true,
       {},
       ChartItemCollection::kAdd,
       core::TypeDomainPattern(element)},
      {nullptr,
       &kIndexOfName,
       1,
       true,
       {required},
       ChartItemCollection::kIndexOf,
       core::TypeDomainPattern(ids::kTYPE_Number)},
      {nullptr,
       &kCountName,
       0,
       true,
       {},
       ChartItemCollection::kCount,
       core::TypeDomainPattern(ids::kTYPE_Number)},
      {nullptr, &kClearName, 0, false, {}, ChartItemCollection::kClear, core::TypeDomainPattern()},
      {nullptr,
       &kGetName,
       1,
       true,
       {required},
       ChartItemCollection::kGet,
       core::TypeDomainPattern(element)},
      {nullptr,
       &kMoveName,
       2,
       false,
       {required, required},
       ChartItemCollection::kMove,
       core::TypeDomainPattern()},
      {nullptr,
       &kDeleteName,
       1,
       false,
       {required},
       ChartItemCollection::kDelete,
       core::TypeDomainPattern()},
  };
}

// An object that does not offer IValue becomes the empty value, not an error.
core::GenericValue itemScriptValue(IUnknown* item) {
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(item);
  return value ? core::GenericValue(core::Value(value)) : core::GenericValue();
}

void ChartItemCollection::requireStore() {
  if (!m_store) throwChartError("IDS_DELETEDITEMEXC");
}

// Something that is not an item is a type mismatch; an item that does not belong to this list is a
// value mismatch.
uint32_t ChartItemCollection::itemParameter(const std::vector<core::GenericValue*>& params,
                                            int32_t p) {
  const core::GenericValue* value = parameterAt(params, p);
  com::ComPtr<IChartItem> item =
      value ? value->queryObject<IChartItem>() : com::ComPtr<IChartItem>();
  if (!item) throw core::parameter_type_mismatch(p);
  // Store and parent are compared before the id is looked up, because an id means something only
  // within its own store. hasItem then refuses an item that still names this store but has been
  // removed from it.
  if (item->getStore() != m_store || item->getParentId() != m_parentId ||
      !m_store->hasItem(item->getId()))
    throw core::parameter_value_mismatch(p);
  return item->getId();
}

bool ChartItemCollection::getPropVal(int32_t prop, core::GenericValue& value) {
  requireStore();
  if (prop != kParentProperty) return false;
  // Parent id 0 is the top of the hierarchy, which has no item to return.
  value =
      m_parentId == 0 ? core::GenericValue() : itemScriptValue(m_store->getItem(m_parentId).get());
  return true;
}

// No property can be written, but a collection without a store still raises its error first.
bool ChartItemCollection::setPropVal(int32_t, const core::GenericValue&) {
  requireStore();
  return false;
}

// Parameters are checked before the store is changed, so a bad one raises with nothing altered and
// no notification sent. After a notification only locals are used, not m_store.
bool ChartItemCollection::call(int32_t method, core::GenericValue* result,
                               const std::vector<core::GenericValue*>& params) {
  requireStore();
  // Held for the call: the owner's refresh may let the store go.
  com::ComPtr<IChartItemStore> store(m_store);
  switch (method) {
    case kInsert: {
      const int32_t index = numberParameter(params, 0);
      // A negative index must not reach the cast, where -1 would become 4294967295. Nothing is
      // inserted then and the item stays null.
      com::ComPtr<IChartItem> item =
          index < 0 ? nullptr : store->insertItem(m_parentId, static_cast<uint32_t>(index));
      // The item is held by a counted pointer, so it can still be returned if the owner drops it
      // during this call.
      store->notifyOwner();
      putResult(result, itemScriptValue(item.get()));
      return true;
    }
    case kAdd: {
      com::ComPtr<IChartItem> item = store->addItem(m_parentId);
      store->notifyOwner();
      putResult(result, itemScriptValue(item.get()));
      return true;
    }
    // IndexOf, Count and Get only read, so they send no notification.
    case kIndexOf:
      putResult(result, core::GenericValue(
                            core::Value(core::Numeric(store->indexOf(itemParameter(params, 0))))));
      return true;
    case kCount:
      putResult(result,
                core::GenericValue(core::Value(core::Numeric(store->getChildCount(m_parentId)))));
      return true;
    case kClear:
      store->removeChildren(m_parentId);
      store->notifyOwner();
      return true;
    case kGet: {
      const int32_t index = numberParameter(params, 0);
      const uint32_t id =
          index < 0 ? 0 : store->getChildIdAt(m_parentId, static_cast<uint32_t>(index));
      // Id 0 means no child at that place; a negative index was mapped to it above, so both end in
      // the same error.
      if (id == 0) throw core::parameter_value_mismatch(0);
      putResult(result, itemScriptValue(store->getItem(id).get()));
      return true;
    }
    case kMove: {
      const uint32_t id = itemParameter(params, 0);
      // The offset keeps its sign, unlike the index of Insert and Get.
      const int32_t offset = numberParameter(params, 1);
      store->moveItem(id, offset);
      store->notifyOwner();
      return true;
    }
    case kDelete:
      // itemParameter runs first and may throw, so only a child of this very parent is ever
      // removed here.
      store->removeItem(itemParameter(params, 0));
      store->notifyOwner();
      return true;
    default:
      return false;
  }
}

// Unlike Count in call(), this does not raise without a store but answers 0.
int32_t ChartItemCollection::getCount() {
  return m_store ? static_cast<int32_t>(m_store->getChildCount(m_parentId)) : 0;
}

// A missing store and an index without a child both lead to id 0 and so to the empty value, where
// Get would raise.
void ChartItemCollection::getItem(core::GenericValue& value, uint32_t index) {
  const uint32_t id = m_store ? m_store->getChildIdAt(m_parentId, index) : 0;
  value = id ? itemScriptValue(m_store->getItem(id).get()) : core::GenericValue();
}

com::ComPtr<core::CollectionEnumerator> ChartItemCollection::newEnumerator() {
  com::ComPtr<core::PlatformEnumerator> enumerator = createEnumerator();
  if (!enumerator) return nullptr;
  // The enumerator is given this collection itself, through its indexed-access base, and not a
  // copy of the items.
  enumerator->setCollection(static_cast<core::IndexedCollectionAccess*>(this));
  return enumerator.as<core::CollectionEnumerator>();
}

// Aggregation is supported, so outer may be the controlling object of a larger COM object.
HRESULT createChartItemCollectionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartItemCollection, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
