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
/// to the first position that holds it; every change of the list or mutable access to a record
/// (which may change its Id) drops the index, and the next lookup rebuilds it once.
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
  /// Mutable access; the identifier index is rebuilt at the next lookup.
  Record& edit(int32_t index) {
    assert(contains(index) && "record index out of range");
    m_indexValid = false;
    return *m_records[static_cast<std::size_t>(index)];
  }

  /// Inserts record before index (index == size() appends).
  void insert(int32_t index, std::unique_ptr<Record> record) {
    assert(index >= 0 && index <= size() && "insert position out of range");
    m_records.insert(m_records.begin() + index, std::move(record));
    m_indexValid = false;
  }
  void append(std::unique_ptr<Record> record) { insert(size(), std::move(record)); }
  /// Removes the record at index and hands it over.
  std::unique_ptr<Record> take(int32_t index) {
    assert(contains(index) && "record index out of range");
    std::unique_ptr<Record> record = std::move(m_records[static_cast<std::size_t>(index)]);
    m_records.erase(m_records.begin() + index);
    m_indexValid = false;
    return record;
  }
  void erase(int32_t index) { take(index); }
  void clear() {
    m_records.clear();
    m_indexValid = false;
  }
  /// Appends default records or cuts from the end until the list holds count records; a negative
  /// count empties it.
  void resize(int32_t count) {
    if (count < 0) count = 0;
    while (size() > count) m_records.pop_back();
    while (size() < count) m_records.push_back(std::make_unique<Record>());
    m_indexValid = false;
  }

  /// The first position whose record has the identifier; false when none has it.
  bool findIndex(int64_t id, int32_t& index) const {
    if (!m_indexValid) rebuildIndex();
    auto found = m_index.find(id);
    if (found == m_index.end()) return false;
    index = found->second;
    return true;
  }

 private:
  void rebuildIndex() const {
    m_index.clear();
    m_index.reserve(m_records.size());
    for (std::size_t i = 0; i < m_records.size(); ++i)
      m_index.emplace(m_records[i]->Id, static_cast<int32_t>(i));  // keeps the first of duplicates
    m_indexValid = true;
  }

  std::vector<std::unique_ptr<Record>> m_records;
  mutable std::unordered_map<int64_t, int32_t> m_index;
  mutable bool m_indexValid = false;
};

}  // namespace chart
