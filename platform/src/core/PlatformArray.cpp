#include "platform/core/PlatformArray.h"

#include <utility>
#include <vector>

#include "ValueListForm.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Terms.h"

namespace core {

namespace {

constexpr int32_t kArrayFormVersion = 0;

class PlatformArray : public com::ObjectRoot<PlatformArray>,
                      public ValueImplBase,
                      public ContextCore,
                      public IPlatformArray,
                      public IndexedCollectionAccess,
                      public CollectionEnumerable,
                      public ValueCopy,
                      public PersistentObject {
 public:
  static constexpr com::InterfaceEntry<PlatformArray> kInterfaceMap[] = {
      com::entry<PlatformArray, IPlatformArray>(),
      com::entry<PlatformArray, IValue>(),
      com::entry<PlatformArray, IContext>(),
      com::entry<PlatformArray, IndexedCollectionAccess>(),
      com::entry<PlatformArray, CollectionEnumerable>(),
      com::entry<PlatformArray, ValueCopy>(),
      com::entry<PlatformArray, PersistentObject>()};

  int32_t getCount() override { return static_cast<int32_t>(m_items.size()); }
  Value getAt(int32_t index) override { return m_items[checked(index, false)]; }
  void insertAt(int32_t index, const Value& value) override {
    // The copy is made first and moved in: the value may be one of the array's own items, and the
    // const-reference insert's temporary trips gcc's maybe-uninitialized check at -O3.
    Value item(value);
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(checked(index, true)),
                   std::move(item));
  }
  void setAt(int32_t index, const Value& value) override { m_items[checked(index, false)] = value; }
  void removeAt(int32_t index) override {
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(checked(index, false)));
  }
  void add(const Value& value) override { m_items.push_back(value); }
  void clear() override { m_items.clear(); }

  void getItem(GenericValue& value, uint32_t index) override {
    if (index < m_items.size())
      value.assign(m_items[index]);
    else
      value.setUndefined();
  }

  com::ComPtr<CollectionEnumerator> newEnumerator() override {
    return makeCollectionEnumerator(this);
  }

  CLSID getTypeCLSID() override { return ids::kTYPE_Array; }

  com::ComPtr<IUnknown> copy() override {
    com::ComPtr<IPlatformArray> copy = makePlatformArray();
    static_cast<PlatformArray*>(copy.get())->m_items = m_items;
    return copy;
  }

  HRESULT getClassID(CLSID* out) override { return answerClassID(out, ids::kCLSID_PlatformArray); }
  HRESULT save(IOutPersistenceStorage* storage) override {
    return saveVersionedList(storage, kArrayFormVersion, [&](ListOutStream&) {
      std::vector<const Value*> items;
      items.reserve(m_items.size());
      for (const Value& item : m_items) items.push_back(&item);
      saveValueSequence(*storage, items);
    });
  }
  HRESULT load(IInPersistenceStorage* storage) override {
    // Every version so far has the same items.
    return loadVersionedList(
        storage, [&](ListInStream&, int32_t) { return loadValueSequence(*storage); },
        [&](std::vector<Value> items) { m_items.swap(items); });
  }

 private:
  std::size_t checked(int32_t index, bool endAllowed) const {
    const std::size_t limit = m_items.size() + (endAllowed ? 1 : 0);
    if (index < 0 || static_cast<std::size_t>(index) >= limit)
      throwPlatformError(collect_error_bad_index());
    return static_cast<std::size_t>(index);
  }

  std::vector<Value> m_items;
};

}  // namespace

HRESULT createPlatformArrayInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<PlatformArray, com::Aggregation::None>::create(outer, iid, out);
}

com::ComPtr<IPlatformArray> makePlatformArray() {
  return com::makeObject<PlatformArray, IPlatformArray>();
}

}  // namespace core
