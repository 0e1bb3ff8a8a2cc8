/*
 * Enumerates an indexed collection or the properties of a context through one shared position. The
 * base class moves the position and asks the derived class for the count and the item, so both
 * enumerators step, skip and reset alike. The count is asked anew on each step, so a collection
 * that grows or shrinks in between is followed. Clones share the source and start at the same
 * position, then move on their own.
 */
#include "platform/core/Collections.h"

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"

namespace core {

namespace {

/// The position logic shared by both enumerators; Source answers count() and read().
template <class Derived>
class PositionEnumerator : public com::ObjectRoot<Derived>, public CollectionEnumerator {
 public:
  bool next(GenericValue& value) override {
    if (m_position < 0 || m_position >= self().count()) return false;
    // The item is read into a local first, so a failed read changes neither the caller's value nor
    // the position, and the next call tries the same item again.
    GenericValue item;
    if (!self().read(m_position, item)) return false;
    value.assign(item);
    ++m_position;
    return true;
  }
  bool reset() override {
    m_position = 0;
    return true;
  }
  bool skip(int32_t count) override {
    // The sum is made in 64 bits so that it cannot overflow. A negative count moves back. The
    // target must be an existing item: with 3 items and position 1, skip(1) moves to 2, while
    // skip(2) returns false and stays at 1.
    const int64_t target = static_cast<int64_t>(m_position) + count;
    if (target < 0 || target >= self().count()) return false;
    m_position = static_cast<int32_t>(target);
    return true;
  }

 protected:
  int32_t m_position = 0;

 private:
  Derived& self() { return static_cast<Derived&>(*this); }
};

class IndexedEnumerator : public PositionEnumerator<IndexedEnumerator>, public PlatformEnumerator {
 public:
  static constexpr com::InterfaceEntry<IndexedEnumerator> kInterfaceMap[] = {
      com::entry<IndexedEnumerator, CollectionEnumerator>(),
      com::entry<IndexedEnumerator, PlatformEnumerator>()};

  void setCollection(IndexedCollectionAccess* collection) override {
    m_collection = com::ComPtr<IndexedCollectionAccess>(collection);
    // The old position means nothing in another collection, so enumeration starts over.
    m_position = 0;
  }
  bool clone(com::ComPtr<CollectionEnumerator>& out) override {
    com::ComPtr<CollectionEnumerator> copy = makeCollectionEnumerator(m_collection.get());
    // The downcast holds because makeCollectionEnumerator makes an IndexedEnumerator; its
    // setCollection has set the position to 0, so the position is copied afterwards.
    static_cast<IndexedEnumerator*>(copy.get())->m_position = m_position;
    out = std::move(copy);
    return true;
  }

  int32_t count() { return m_collection ? m_collection->getCount() : 0; }
  bool read(int32_t position, GenericValue& value) {
    // next calls this only for a position from 0 to below count(), and count() is 0 without a
    // collection, so the pointer is set and the cast keeps the value.
    m_collection->getItem(value, static_cast<uint32_t>(position));
    return true;
  }

 private:
  com::ComPtr<IndexedCollectionAccess> m_collection;
};

class ContextEnumerator : public PositionEnumerator<ContextEnumerator> {
 public:
  static constexpr com::InterfaceEntry<ContextEnumerator> kInterfaceMap[] = {
      com::entry<ContextEnumerator, CollectionEnumerator>()};

  explicit ContextEnumerator(IContext* context) : m_context(context) {}

  bool clone(com::ComPtr<CollectionEnumerator>& out) override {
    com::ComPtr<CollectionEnumerator> copy = makeContextEnumerator(m_context.get());
    static_cast<ContextEnumerator*>(copy.get())->m_position = m_position;
    out = std::move(copy);
    return true;
  }

  int32_t count() { return m_context ? m_context->getNProps() : 0; }
  bool read(int32_t position, GenericValue& value) {
    return m_context->getPropVal(position, value);
  }

 private:
  com::ComPtr<IContext> m_context;
};

}  // namespace

// The object made here has no collection yet, so next returns false until setCollection is called.
HRESULT createPlatformEnumerator(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<IndexedEnumerator, com::Aggregation::None>::create(outer, iid, out);
}

com::ComPtr<CollectionEnumerator> makeCollectionEnumerator(IndexedCollectionAccess* collection) {
  com::ComPtr<CollectionEnumerator> enumerator =
      com::makeObject<IndexedEnumerator, CollectionEnumerator>();
  static_cast<IndexedEnumerator*>(enumerator.get())->setCollection(collection);
  return enumerator;
}

com::ComPtr<CollectionEnumerator> makeContextEnumerator(IContext* context) {
  return com::makeObject<ContextEnumerator, CollectionEnumerator>(context);
}

}  // namespace core
