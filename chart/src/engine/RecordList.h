#pragma once
// An ordered list of series or point records with a lookup by identifier.
#include <cassert>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace chart {

/// Records stay where they are allocated, so inserting, erasing and moving never copy or assign a
/// record (SeriesData assigns its attributes only). Lookups by Id keep an index from identifier
/// to the first position that holds it. While the identifiers are unique the index follows every
/// change: appending and cutting from the end cost O(1), inserting or erasing at a position
/// O(records after it), and mutable access marks that one position for a check at the next
/// lookup (it may change the Id). Duplicate identifiers (a stream before its ids are restored)
/// turn the upkeep off until the next full rebuild, which the next lookup makes.
template <class Record>
class RecordList {
 public:
  RecordList() = default;
  RecordList(const RecordList&) = delete;
  RecordList& operator=(const RecordList&) = delete;

  int32_t size() const { return static_cast<int32_t>(m_records.size()); }
  bool empty() const { return m_records.empty(); }
  bool contains(int32_t index) const { return index >= 0 && index < size(); }

  const Record& operator[](int32_t index) const {
    assert(contains(index) && "record index out of range");
    return *m_records[static_cast<std::size_t>(index)];
  }
  /// Mutable access; the position's identifier is checked at the next lookup.
  Record& edit(int32_t index) {
    assert(contains(index) && "record index out of range");
    // Past one mark per record a rebuild is as cheap as the checks.
    if (keptUp() && m_dirty.size() <= m_records.size() + 16)
      m_dirty.push_back(index);
    else
      dropIndex();
    return *m_records[static_cast<std::size_t>(index)];
  }

  /// Inserts record before index (index == size() appends).
  void insert(int32_t index, std::unique_ptr<Record> record) {
    assert(index >= 0 && index <= size() && "insert position out of range");
    const int64_t id = record->Id;
    // Marks refer to the positions before the change, so they are settled first.
    const bool upkeep = syncMarked();
    m_records.insert(m_records.begin() + index, std::move(record));
    if (!upkeep) return;
    if (m_index.count(id)) {
      dropIndex();
      return;
    }
    for (std::size_t p = static_cast<std::size_t>(index); p < m_indexedIds.size(); ++p)
      ++m_index[m_indexedIds[p]];
    m_indexedIds.insert(m_indexedIds.begin() + index, id);
    m_index.emplace(id, index);
  }
  void append(std::unique_ptr<Record> record) { insert(size(), std::move(record)); }
  /// Removes the record at index and hands it over.
  std::unique_ptr<Record> take(int32_t index) {
    assert(contains(index) && "record index out of range");
    const bool upkeep = syncMarked();
    std::unique_ptr<Record> record = std::move(m_records[static_cast<std::size_t>(index)]);
    m_records.erase(m_records.begin() + index);
    if (upkeep) {
      m_index.erase(m_indexedIds[static_cast<std::size_t>(index)]);
      for (std::size_t p = static_cast<std::size_t>(index) + 1; p < m_indexedIds.size(); ++p)
        --m_index[m_indexedIds[p]];
      m_indexedIds.erase(m_indexedIds.begin() + index);
    }
    return record;
  }
  void erase(int32_t index) { take(index); }
  void clear() {
    m_records.clear();
    dropIndex();
  }
  /// Appends default records or cuts from the end until the list holds count records; a negative
  /// count empties it.
  void resize(int32_t count) {
    if (count < 0) count = 0;
    while (size() > count) take(size() - 1);
    while (size() < count) append(std::make_unique<Record>());
  }

  /// The first position whose record has the identifier; false when none has it.
  bool findIndex(int64_t id, int32_t& index) const {
    if (keptUp()) syncMarked();
    if (!m_indexValid) rebuildIndex();
    auto found = m_index.find(id);
    if (found == m_index.end()) return false;
    index = found->second;
    return true;
  }

 private:
  /// Whether the index follows changes (it is built and the identifiers are unique).
  bool keptUp() const { return m_indexValid && m_unique; }
  /// Settles the marked positions; false, with the index dropped, when it cannot follow the
  /// change about to be made.
  bool syncMarked() const {
    if (!keptUp()) {
      dropIndex();
      return false;
    }
    for (int32_t p : m_dirty) {
      if (p < 0 || static_cast<std::size_t>(p) >= m_records.size()) continue;
      const int64_t before = m_indexedIds[static_cast<std::size_t>(p)];
      const int64_t now = m_records[static_cast<std::size_t>(p)]->Id;
      if (before == now) continue;
      m_index.erase(before);
      if (!m_index.emplace(now, p).second) {
        dropIndex();
        return false;
      }
      m_indexedIds[static_cast<std::size_t>(p)] = now;
    }
    m_dirty.clear();
    return true;
  }
  void dropIndex() const {
    // A dropped index is already empty; clearing again would cost its bucket count each time.
    if (!m_indexValid) return;
    m_indexValid = false;
    m_index.clear();
    m_indexedIds.clear();
    m_dirty.clear();
  }
  void rebuildIndex() const {
    dropIndex();
    m_index.reserve(m_records.size());
    m_indexedIds.reserve(m_records.size());
    m_unique = true;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
      m_indexedIds.push_back(m_records[i]->Id);
      // Keeps the first of duplicates.
      if (!m_index.emplace(m_records[i]->Id, static_cast<int32_t>(i)).second) m_unique = false;
    }
    m_indexValid = true;
  }

  std::vector<std::unique_ptr<Record>> m_records;
  mutable std::unordered_map<int64_t, int32_t> m_index;
  /// The identifier each position had when the index last saw it.
  mutable std::vector<int64_t> m_indexedIds;
  /// Positions handed out by edit() since the index last saw them.
  mutable std::vector<int32_t> m_dirty;
  mutable bool m_indexValid = false;
  mutable bool m_unique = true;
};

}  // namespace chart
