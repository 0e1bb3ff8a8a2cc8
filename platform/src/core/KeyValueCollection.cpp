/*
 * A collection of key and value pairs that keeps insertion order and finds keys by hash, offered
 * as a COM object that can be copied and persisted. The object forwards its calls to one
 * PairTable, which owns both the pairs and their index. Saving flattens the pairs into key, value,
 * key, value; loading builds a new table from that sequence and then swaps it in.
 */
#include "platform/core/KeyValueCollection.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "ValueListForm.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"

namespace core {

namespace {

constexpr int32_t kCollectionFormVersion = 0;

/// Pairs in insertion order with an index from key hash to position.
class PairTable {
 public:
  // Keys stay unique, and an existing key keeps its place: inserting A=1, B=2, A=3 leaves A=3,
  // B=2.
  void insert(const Value& key, const Value& value) {
    if (KeyValuePair* pair = find(key)) {
      pair->value = value;
      return;
    }
    m_pairs.push_back({key, value});
    m_index.emplace(key.hashCode(), m_pairs.size() - 1);
  }
  // The result points into m_pairs, so it holds only until a new pair is inserted or one is
  // removed.
  KeyValuePair* find(const Value& key) {
    auto [begin, end] = m_index.equal_range(key.hashCode());
    for (auto it = begin; it != end; ++it) {
      KeyValuePair& pair = m_pairs[it->second];
      // Different keys can share a hash, so the keys themselves are compared. Both directions must
      // agree; a one-sided match counts as a different key.
      if (pair.key.equals(key) && key.equals(pair.key)) return &pair;
    }
    return nullptr;
  }
  bool remove(const Value& key) {
    KeyValuePair* pair = find(key);
    if (!pair) return false;
    // The pointer's distance from the start of the vector is the position. Erasing keeps the order
    // of the remaining pairs, at a cost linear in their number.
    m_pairs.erase(m_pairs.begin() + (pair - m_pairs.data()));
    // Positions after the removed pair moved: rebuild the index.
    m_index.clear();
    for (std::size_t i = 0; i < m_pairs.size(); ++i) m_index.emplace(m_pairs[i].key.hashCode(), i);
    return true;
  }
  void clear() {
    m_pairs.clear();
    m_index.clear();
  }
  const std::vector<KeyValuePair>& pairs() const { return m_pairs; }

 private:
  std::vector<KeyValuePair> m_pairs;
  // Holds positions rather than pointers, so it survives reallocation of m_pairs and stays right
  // in a copied table. A multimap, because unequal keys with the same hash each need an entry.
  std::unordered_multimap<std::size_t, std::size_t> m_index;
};

class KeyValueCollection : public com::ObjectRoot<KeyValueCollection>,
                           public ValueImplBase,
                           public IKeyValueCollection,
                           public ValueCopy,
                           public PersistentObject {
 public:
  static constexpr com::InterfaceEntry<KeyValueCollection> kInterfaceMap[] = {
      com::entry<KeyValueCollection, IKeyValueCollection>(),
      com::entry<KeyValueCollection, IValue>(), com::entry<KeyValueCollection, ValueCopy>(),
      com::entry<KeyValueCollection, PersistentObject>()};

  void insert(const Value& key, const Value& value) override { m_table.insert(key, value); }
  void getPairs(std::vector<KeyValuePair>& pairs) override { pairs = m_table.pairs(); }
  int32_t getCount() override { return static_cast<int32_t>(m_table.pairs().size()); }
  bool find(const Value& key, Value& value) override {
    const KeyValuePair* pair = m_table.find(key);
    if (!pair) return false;
    value = pair->value;
    return true;
  }
  bool remove(const Value& key) override { return m_table.remove(key); }
  void clear() override { m_table.clear(); }

  CLSID getTypeCLSID() override { return ids::kTYPE_KeyValueCollection; }

  com::ComPtr<IUnknown> copy() override {
    com::ComPtr<IKeyValueCollection> copy = makeKeyValueCollection();
    // The cast holds because makeKeyValueCollection builds exactly this class.
    static_cast<KeyValueCollection*>(copy.get())->m_table = m_table;
    return copy;
  }

  HRESULT getClassID(CLSID* out) override {
    return answerClassID(out, ids::kCLSID_KeyValueCollection);
  }
  HRESULT save(IOutPersistenceStorage* storage) override {
    return saveVersionedList(storage, kCollectionFormVersion, [&](ListOutStream&) {
      // Pointers into the table, which spare copying each Value; the table must not change until
      // the sequence is written.
      std::vector<const Value*> values;
      values.reserve(m_table.pairs().size() * 2);
      for (const KeyValuePair& pair : m_table.pairs()) {
        values.push_back(&pair.key);
        values.push_back(&pair.value);
      }
      saveValueSequence(*storage, values);
    });
  }
  HRESULT load(IInPersistenceStorage* storage) override {
    // Every version so far has the same items.
    return loadVersionedList(
        storage, [&](ListInStream&, int32_t) { return loadValueSequence(*storage); },
        [&](std::vector<Value> values) {
          // Keys sit at even positions and values at odd ones, so an odd count leaves a last key
          // alone.
          if (values.size() % 2 != 0)
            throwPlatformError(u"Damaged stream: a key without its value");
          // Filled aside so that an exception keeps the current pairs. Going through insert also
          // means that a key repeated in the stream ends up once, with its last value.
          PairTable staged;
          for (std::size_t i = 0; i < values.size(); i += 2)
            staged.insert(values[i], values[i + 1]);
          m_table = std::move(staged);
        });
  }

 private:
  PairTable m_table;
};

}  // namespace

HRESULT createKeyValueCollectionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<KeyValueCollection, com::Aggregation::None>::create(outer, iid, out);
}

com::ComPtr<IKeyValueCollection> makeKeyValueCollection() {
  return com::makeObject<KeyValueCollection, IKeyValueCollection>();
}

}  // namespace core
