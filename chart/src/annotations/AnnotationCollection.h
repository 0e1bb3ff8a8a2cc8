#pragma once
// The shared pattern of the chart's annotation collections (reference lines, reference bands,
// gauge quality bands, trend lines). One reference-counted object is at once the model (an ordered
// vector of counted item references, each item bound to this collection as its owner), the script
// value of the collection type (no properties; the methods are the member's callMethod), a
// persistent object (one list: version, the member's leading extras, item count, one list per
// item, the member's trailing extras), an event source with two connection points (the member's
// change events and ItemChangeListener), and an aggregate that may carry a host extension.
//
// How a member plugs in
//
//   struct MyTraits {
//     using Main = IMyCollection;           // main interface: the identity and what the extension
//                                           // is bound with; the first row of the interface map
//     using Item = IMyItem;                 // the interface the vector holds (with a static iid)
//     using ChangeEvents = IMyEvents;       // first connection point; fireChangeEvent calls its
//                                           // first operation, changed()
//     static constexpr const CLSID& kClassId = ids::kCLSID_MyCollection;     // getClassID
//     static constexpr const CLSID& kItemClassId = ids::kCLSID_MyItem;       // add, insert, load
//     static constexpr const GUID& kTypeId = ids::kTYPE_MyCollection;        // getTypeCLSID
//     static constexpr const GUID& kExtensionCategory = ids::kCATID_MyExt;   // extension step
//     static constexpr int32_t kFormatVersion = 0;                           // first list item
//   };
//
//   class MyCollection : public AnnotationCollection<MyCollection, MyTraits>, public IMyCollection {
//    public:
//     static constexpr com::InterfaceEntry<MyCollection> kInterfaceMap[] = {
//         com::entry<MyCollection, IMyCollection>(),
//         ANNOTATION_COLLECTION_INTERFACE_ROWS(MyCollection),
//         /* the member's own further rows */};
//
//     // Required hooks, called by the pattern (public, or the pattern befriended):
//     void attachItem(IMyItem& item);    // item's owner becomes this collection (+ its binding)
//     void detachItem(IMyItem& item);    // item's owner cleared (+ binding back to free)
//     bool ownsItem(IMyItem& item);      // item's owner is this collection
//     void copyItem(IMyItem& target, IUnknown& source);  // settings of source into target;
//                                        // nothing when source is of another kind
//     com::ComPtr<IMyItem> cloneItem(IMyItem& source);   // the item's own clone, no owner
//     tql::WString presentation();       // the string of the collection's IValue
//     bool callMethod(int32_t method, core::GenericValue* result,
//                     const std::vector<core::GenericValue*>& params);   // IContext::call
//
//     // Optional hooks (the pattern's defaults do nothing); declare to replace:
//     void bindExtension(IUnknown* extension);   // hand the extension this collection
//     void copyBindingTo(MyCollection& clone);   // chart, binding and extras that copy() keeps
//     struct StreamExtras {...};                 // member fields of the stream form, staged
//     void writeBeforeCount(core::ListOutStream&);  void writeAfterItems(core::ListOutStream&);
//     void readBeforeCount(core::ListInStream&, int32_t version, StreamExtras&);
//     void readAfterItems(core::ListInStream&, int32_t version, StreamExtras&);
//     void commitStreamExtras(StreamExtras&);    // runs only after the whole list was read
//     com::ComPtr<IMyItem> newItem();            // default: the process makes kItemClassId
//   };
//
// The member's type class makes free collections directly (com::makeObject, which runs the
// extension step) and binds each to itself with bindToType.
// A member that needs its own finalConstruct or finalRelease hides them and calls the pattern's.
// The pattern's QueryInterface walks the member's map and then hands unknown ids to the
// extension. Script methods of members raise only core::parameter_type_mismatch and
// core::parameter_value_mismatch (the argument helpers below) and change nothing when they raise.
// Events are fired synchronously, in slot order; loading fires no event.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "annotations/AnnotationConnectionPoint.h"
#include "annotations/AnnotationInterfaces.h"
#include "module/ProcessServices.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/Creator.h"
#include "platform/com/HResultException.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"
#include "platform/core/ListStream.h"
#include "platform/core/LocaleKeySet.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Value.h"
#include "platform/core/ValueInterfaces.h"
#include "script/ValueTypeInterfaces.h"
#include "script/ValueTypeSupport.h"

namespace chart {

struct IChart;

/// The rows every member lists after its main interface, in this order: IValue, IContext,
/// IContextDefExt, IndexedCollectionAccess, CollectionEnumerable, PersistentObject, the
/// connection-point container, ValueCopy (the platform's clone).
#define ANNOTATION_COLLECTION_INTERFACE_ROWS(Class)                                                \
  com::entry<Class, core::IValue>(), com::entry<Class, core::IContext>(),                          \
      com::entry<Class, core::IContextDefExt>(),                                                   \
      com::entry<Class, core::IndexedCollectionAccess>(),                                          \
      com::entry<Class, core::CollectionEnumerable>(),                                             \
      com::entry<Class, core::PersistentObject>(), com::entry<Class, IConnectionPointContainer>(), \
      com::entry<Class, core::ValueCopy>()

// Script argument checks shared by the members. p is the parameter's index; a missing parameter
// counts as one of the wrong type.

/// The integer of parameter p (saturated); core::parameter_type_mismatch(p) when it does not
/// convert to a number.
int32_t annotationNumberArgument(const std::vector<core::GenericValue*>& params, int32_t p);
/// The index of parameter p checked against count: core::parameter_type_mismatch(p) when it is
/// no number, core::parameter_value_mismatch(p) when it is below 0 or not below count.
uint32_t annotationExistingIndexArgument(const std::vector<core::GenericValue*>& params, int32_t p,
                                         uint32_t count);
/// The object of parameter p asked for iid; core::parameter_type_mismatch(p) when it holds no
/// object or the object lacks iid.
com::ComPtr<IUnknown> annotationObjectArgument(const std::vector<core::GenericValue*>& params,
                                               int32_t p, const IID& iid);
/// Stores the IValue of object in result (nothing for a null result); Undefined for an object
/// without IValue.
void putAnnotationObjectResult(core::GenericValue* result, IUnknown* object);
/// Raises core::Exception when count items cannot be in what is left of stream (every item list
/// takes at least its two markers) or exceed the collections' upper bound.
void checkAnnotationItemCount(const core::ListInStream& stream, uint32_t count);

/// The language context of a collection: the stored one, else chart's (null for none), else a
/// new default one.
com::ComPtr<xmob::IXmobFactory> annotationLanguageContext(xmob::IXmobFactory* stored,
                                                          IChart* chart);

/// The upper bound on the items of one collection read from a stream.
inline constexpr uint32_t kMaxAnnotationItems = 1u << 20;

template <class Derived, class Traits>
class AnnotationCollection : public com::ObjectRoot<Derived>,
                             public core::IContextExtImplBase,
                             public core::ValueImplBase,
                             public core::IndexedCollectionAccess,
                             public core::CollectionEnumerable,
                             public core::PersistentObject,
                             public IConnectionPointContainer,
                             public core::ValueCopy,
                             public ScriptContextDefExt {
 public:
  using Item = typename Traits::Item;
  using Main = typename Traits::Main;

  /// The member's default stream extras: none.
  struct StreamExtras {};

  // The model, for the member's main interface.

  uint32_t itemCount() const { return static_cast<uint32_t>(m_items.size()); }
  /// The item at index, not counted; null when index is not below the count.
  Item* itemAt(uint32_t index) const {
    return index < m_items.size() ? m_items[index].get() : nullptr;
  }
  /// The first index holding that very item, or -1.
  int32_t indexOfItem(const IUnknown* item) const;
  std::span<const com::ComPtr<Item>> items() const { return m_items; }
  /// A new item (newItem), attached and appended; the collection holds the only reference. Null
  /// (nothing appended) when the item cannot be made.
  Item* addItem();
  /// index not below the count: addItem. Otherwise a new attached item goes in at index.
  Item* insertItem(uint32_t index);
  /// Attaches item and appends it with a reference of its own; nothing for null.
  void appendItem(Item* item);
  /// Not held: false. Held: detached, taken out (its reference released), true. No event.
  bool removeItem(Item* item);
  /// Takes item out and puts it at its index plus offset, the target clamped into the list;
  /// false when item is not held. Offset 0 changes nothing. No event.
  bool moveItem(Item* item, int32_t offset);
  /// Detaches every item, then releases them all.
  void clearItems();
  /// Replaces the items by new ones (newItem), each attached and copied (copyItem) from the
  /// items of other in order; other is any collection that answers IndexedCollectionAccess. Null:
  /// nothing. When a new item cannot be made nothing changes and core::Exception is raised.
  void copyItemsFrom(IUnknown* other);
  /// Appends, for each item of other in order, a new item copied from it; the own items stay.
  void appendCopiesOf(IUnknown* other);
  /// Items equal pairwise, in order, through their ValueComparison, and the same count; other
  /// must also answer Main.
  bool itemsEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys);

  // Script methods that every member carries out alike, for its callMethod; the member adds
  // its own notices.

  /// Add: a new item appended (addItem) and put into result; false when it cannot be made.
  bool addItemForScript(core::GenericValue* result) {
    Item* added = addItem();
    if (!added) return false;
    putAnnotationObjectResult(result, added);
    return true;
  }
  /// Count: the number of items into result (nothing for a null result).
  void putItemCountResult(core::GenericValue* result) {
    if (result) result->assign(itemCount());
  }
  /// Get: the item at the index of parameter 0 into result (see annotationExistingIndexArgument).
  void putIndexedItemResult(const std::vector<core::GenericValue*>& params,
                            core::GenericValue* result) {
    putAnnotationObjectResult(result,
                              itemAt(annotationExistingIndexArgument(params, 0, itemCount())));
  }
  /// Delete: takes out the item at the index of parameter 0 (see annotationExistingIndexArgument).
  void removeIndexedItem(const std::vector<core::GenericValue*>& params) {
    removeItem(itemAt(annotationExistingIndexArgument(params, 0, itemCount())));
  }

  // Events.

  AnnotationConnectionPoint& changeEvents() { return m_changeEvents; }
  AnnotationConnectionPoint& itemListeners() { return m_itemListeners; }
  /// The change event's changed() on every listener.
  void fireChangeEvent() {
    m_changeEvents.template fire<typename Traits::ChangeEvents>(
        [](auto& listener) { listener.changed(); });
  }
  /// ItemChangeListener::itemChanged(handle) on every listener; the handle is held for the walk.
  void fireItemChanged(IUnknown* handle) {
    com::ComPtr<IUnknown> held(handle);
    m_itemListeners.template fire<ItemChangeListener>(
        [&](ItemChangeListener& listener) { listener.itemChanged(held.get()); });
  }

  /// Binds the value to its script type, as the type class does when it makes a value.
  void bindToType(core::IType* type, core::IContextDef* definition) {
    setIType(type);
    setIContextDef(definition);
  }

  /// The aggregated extension (its inner IUnknown), or null.
  IUnknown* extension() const { return m_extension.get(); }

  // Lifetime (see the file comment).
  HRESULT finalConstruct();
  void finalRelease();
  HRESULT internalQueryInterface(const IID& iid, void** out);

  // core::IValue and core::IContextExt
  CLSID getTypeCLSID() override { return Traits::kTypeId; }
  tql::WString getString() override { return derived().presentation(); }
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override {
    return derived().callMethod(method, result, params);
  }

  // core::IndexedCollectionAccess
  int32_t getCount() override { return static_cast<int32_t>(m_items.size()); }
  void getItem(core::GenericValue& value, uint32_t index) override;

  // core::CollectionEnumerable
  com::ComPtr<core::CollectionEnumerator> newEnumerator() override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override { return core::answerClassID(out, Traits::kClassId); }
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  /// Reads into new items and staged extras; only a fully read list replaces the items, so a
  /// damaged stream leaves the collection as it was.
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // IConnectionPointContainer: the change events and ItemChangeListener.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // core::ValueCopy: a new collection of the same class with copyBindingTo applied and the
  // clones of the items, in order; listeners and the extension are not copied.
  com::ComPtr<IUnknown> copy() override;

  // Optional hooks' defaults.
  void bindExtension(IUnknown*) {}
  void copyBindingTo(Derived&) {}
  void writeBeforeCount(core::ListOutStream&) {}
  void writeAfterItems(core::ListOutStream&) {}
  template <class Extras>
  void readBeforeCount(core::ListInStream&, int32_t, Extras&) {}
  template <class Extras>
  void readAfterItems(core::ListInStream&, int32_t, Extras&) {}
  template <class Extras>
  void commitStreamExtras(Extras&) {}
  com::ComPtr<Item> newItem() { return createProcessObject<Item>(Traits::kItemClassId); }

 protected:
  AnnotationCollection()
      : m_changeEvents(*this, Traits::ChangeEvents::iid),
        m_itemListeners(*this, ItemChangeListener::iid) {}
  ~AnnotationCollection() = default;

  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  Derived& derived() { return static_cast<Derived&>(*this); }
  /// New items copied from the items of other, not yet attached.
  std::vector<com::ComPtr<Item>> copiesOf(IUnknown* other);
  void replaceItems(std::vector<com::ComPtr<Item>> fresh);

  AnnotationConnectionPoint m_changeEvents;
  AnnotationConnectionPoint m_itemListeners;
  std::vector<com::ComPtr<Item>> m_items;
  com::ComPtr<IUnknown> m_extension;
};

// Template bodies.

template <class Derived, class Traits>
int32_t AnnotationCollection<Derived, Traits>::indexOfItem(const IUnknown* item) const {
  if (!item) return -1;
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (static_cast<const IUnknown*>(m_items[i].get()) == item) return static_cast<int32_t>(i);
  return -1;
}

template <class Derived, class Traits>
auto AnnotationCollection<Derived, Traits>::addItem() -> Item* {
  com::ComPtr<Item> item = derived().newItem();
  if (!item) return nullptr;
  m_items.reserve(m_items.size() + 1);
  derived().attachItem(*item);
  m_items.push_back(item);
  return item.get();
}

template <class Derived, class Traits>
auto AnnotationCollection<Derived, Traits>::insertItem(uint32_t index) -> Item* {
  if (index >= m_items.size()) return addItem();
  com::ComPtr<Item> item = derived().newItem();
  if (!item) return nullptr;
  m_items.reserve(m_items.size() + 1);
  derived().attachItem(*item);
  m_items.insert(m_items.begin() + index, item);
  return item.get();
}

template <class Derived, class Traits>
void AnnotationCollection<Derived, Traits>::appendItem(Item* item) {
  if (!item) return;
  m_items.reserve(m_items.size() + 1);
  derived().attachItem(*item);
  m_items.push_back(com::ComPtr<Item>(item));
}

template <class Derived, class Traits>
bool AnnotationCollection<Derived, Traits>::removeItem(Item* item) {
  const int32_t index = indexOfItem(item);
  if (index < 0) return false;
  com::ComPtr<Item> gone = m_items[static_cast<std::size_t>(index)];
  derived().detachItem(*gone);
  m_items.erase(m_items.begin() + index);
  return true;
}

template <class Derived, class Traits>
bool AnnotationCollection<Derived, Traits>::moveItem(Item* item, int32_t offset) {
  const int32_t index = indexOfItem(item);
  if (index < 0) return false;
  if (offset == 0) return true;
  const int64_t last = static_cast<int64_t>(m_items.size()) - 1;
  int64_t target = static_cast<int64_t>(index) + offset;
  if (target < 0) target = 0;
  if (target > last) target = last;
  com::ComPtr<Item> moving = m_items[static_cast<std::size_t>(index)];
  m_items.erase(m_items.begin() + index);
  m_items.insert(m_items.begin() + target, std::move(moving));
  return true;
}

template <class Derived, class Traits>
void AnnotationCollection<Derived, Traits>::clearItems() {
  for (const com::ComPtr<Item>& item : m_items) derived().detachItem(*item);
  std::vector<com::ComPtr<Item>> gone;
  gone.swap(m_items);
}

template <class Derived, class Traits>
auto AnnotationCollection<Derived, Traits>::copiesOf(IUnknown* other)
    -> std::vector<com::ComPtr<Item>> {
  std::vector<com::ComPtr<Item>> fresh;
  com::ComPtr<core::IndexedCollectionAccess> source =
      com::queryInterface<core::IndexedCollectionAccess>(other);
  if (!source) return fresh;
  const int32_t count = source->getCount();
  for (int32_t i = 0; i < count; ++i) {
    core::GenericValue value;
    source->getItem(value, static_cast<uint32_t>(i));
    com::ComPtr<Item> item = derived().newItem();
    if (!item) core::throwPlatformError(u"an annotation item cannot be made");
    if (com::ComPtr<IUnknown> sourceItem = value.queryObject<IUnknown>())
      derived().copyItem(*item, *sourceItem);
    fresh.push_back(std::move(item));
  }
  return fresh;
}

template <class Derived, class Traits>
void AnnotationCollection<Derived, Traits>::replaceItems(std::vector<com::ComPtr<Item>> fresh) {
  clearItems();
  for (const com::ComPtr<Item>& item : fresh) derived().attachItem(*item);
  m_items = std::move(fresh);
}

template <class Derived, class Traits>
void AnnotationCollection<Derived, Traits>::copyItemsFrom(IUnknown* other) {
  if (!other) return;
  // Copies first: other may be this collection, and a failure must leave the items as they are.
  replaceItems(copiesOf(other));
}

template <class Derived, class Traits>
void AnnotationCollection<Derived, Traits>::appendCopiesOf(IUnknown* other) {
  if (!other) return;
  std::vector<com::ComPtr<Item>> fresh = copiesOf(other);
  m_items.reserve(m_items.size() + fresh.size());
  for (com::ComPtr<Item>& item : fresh) {
    derived().attachItem(*item);
    m_items.push_back(std::move(item));
  }
}

template <class Derived, class Traits>
bool AnnotationCollection<Derived, Traits>::itemsEqualTo(IUnknown* other, IUnknown* comparer,
                                                         const core::LocaleKeySet& keys) {
  if (!com::queryInterface<Main>(other)) return false;
  com::ComPtr<core::IndexedCollectionAccess> theirs =
      com::queryInterface<core::IndexedCollectionAccess>(other);
  if (!theirs || theirs->getCount() < 0 ||
      static_cast<std::size_t>(theirs->getCount()) != m_items.size())
    return false;
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    core::GenericValue value;
    theirs->getItem(value, static_cast<uint32_t>(i));
    com::ComPtr<ValueComparison> mine = com::queryInterface<ValueComparison>(m_items[i].get());
    com::ComPtr<IUnknown> theirItem = value.queryObject<IUnknown>();
    if (!mine || !theirItem || !mine->isEqualTo(theirItem.get(), comparer, keys)) return false;
  }
  return true;
}

template <class Derived, class Traits>
HRESULT AnnotationCollection<Derived, Traits>::finalConstruct() {
  m_extension = makeExtension(Traits::kExtensionCategory, this->asUnknown());
  if (m_extension) derived().bindExtension(m_extension.get());
  return S_OK;
}

template <class Derived, class Traits>
void AnnotationCollection<Derived, Traits>::finalRelease() {
  clearItems();
  m_extension = nullptr;
  m_changeEvents.releaseAll();
  m_itemListeners.releaseAll();
}

template <class Derived, class Traits>
HRESULT AnnotationCollection<Derived, Traits>::internalQueryInterface(const IID& iid, void** out) {
  HRESULT hr = com::queryInterfaceFromMap<Derived>(
      &derived(), std::span<const com::InterfaceEntry<Derived>>(Derived::kInterfaceMap), iid, out);
  if (hr != E_NOINTERFACE || !m_extension) return hr;
  return m_extension->QueryInterface(iid, out);
}

template <class Derived, class Traits>
void AnnotationCollection<Derived, Traits>::getItem(core::GenericValue& value, uint32_t index) {
  value.setUndefined();
  if (index >= m_items.size()) return;
  putAnnotationObjectResult(&value, m_items[index].get());
}

template <class Derived, class Traits>
com::ComPtr<core::CollectionEnumerator> AnnotationCollection<Derived, Traits>::newEnumerator() {
  com::ComPtr<core::PlatformEnumerator> enumerator = createEnumerator();
  if (!enumerator) return nullptr;
  enumerator->setCollection(static_cast<core::IndexedCollectionAccess*>(this));
  return enumerator.template as<core::CollectionEnumerator>();
}

template <class Derived, class Traits>
HRESULT AnnotationCollection<Derived, Traits>::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, Traits::kFormatVersion, [&](core::ListOutStream& stream) {
    derived().writeBeforeCount(stream);
    stream.put(static_cast<uint32_t>(m_items.size()));
    for (const com::ComPtr<Item>& item : m_items) {
      com::ComPtr<core::PersistentObject> persistent =
          com::queryInterface<core::PersistentObject>(item.get());
      if (!persistent) com::throwIfFailed(E_NOINTERFACE);
      com::throwIfFailed(persistent->save(storage));
    }
    derived().writeAfterItems(stream);
  });
}

template <class Derived, class Traits>
HRESULT AnnotationCollection<Derived, Traits>::load(core::IInPersistenceStorage* storage) {
  using Extras = typename Derived::StreamExtras;
  struct Staged {
    Extras extras;
    std::vector<com::ComPtr<Item>> items;
  };
  return core::loadVersionedList(
      storage,
      [&](core::ListInStream& stream, int32_t version) {
        Staged staged;
        derived().readBeforeCount(stream, version, staged.extras);
        const uint32_t count = stream.getUInt();
        checkAnnotationItemCount(stream, count);
        staged.items.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
          com::ComPtr<Item> item = derived().newItem();
          com::ComPtr<core::PersistentObject> persistent =
              com::queryInterface<core::PersistentObject>(item.get());
          if (!persistent) core::throwPlatformError(u"an annotation item cannot be made");
          com::throwIfFailed(persistent->load(storage));
          staged.items.push_back(std::move(item));
        }
        derived().readAfterItems(stream, version, staged.extras);
        return staged;
      },
      [&](Staged&& staged) {
        replaceItems(std::move(staged.items));
        derived().commitStreamExtras(staged.extras);
      });
}

template <class Derived, class Traits>
HRESULT AnnotationCollection<Derived, Traits>::EnumConnectionPoints(IEnumConnectionPoints** out) {
  IConnectionPoint* const points[] = {&m_changeEvents, &m_itemListeners};
  return com::createConnectionPointEnumerator(points, out);
}

template <class Derived, class Traits>
HRESULT AnnotationCollection<Derived, Traits>::FindConnectionPoint(const IID& iid,
                                                                   IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  AnnotationConnectionPoint* point = iid == m_changeEvents.eventIid()    ? &m_changeEvents
                                     : iid == m_itemListeners.eventIid() ? &m_itemListeners
                                                                         : nullptr;
  if (!point) return CONNECT_E_NOCONNECTION;
  point->AddRef();
  *out = point;
  return S_OK;
}

template <class Derived, class Traits>
com::ComPtr<IUnknown> AnnotationCollection<Derived, Traits>::copy() {
  com::ComPtr<Main> made = com::makeObject<Derived, Main>();
  // The object was just made as a Derived, so its main interface is the Derived's own.
  Derived& clone = static_cast<Derived&>(*made.get());
  derived().copyBindingTo(clone);
  for (const com::ComPtr<Item>& item : m_items) {
    com::ComPtr<Item> copied = derived().cloneItem(*item);
    if (copied) clone.appendItem(copied.get());
  }
  return com::ComPtr<IUnknown>(made.get());
}

}  // namespace chart
