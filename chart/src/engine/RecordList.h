#pragma once
// An ordered list of series or point records with a lookup by identifier.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace chart {

class PointData;

/// Whether a list holds its records in one block rather than one allocation each. A chart holds a
/// point record for every point, a few bytes, whose move is a whole move; a series record's copy
/// and assignment take its attributes only, so series stay where they are allocated.
template <class Record>
struct RecordsHeldInPlace : std::false_type {};
template <>
struct RecordsHeldInPlace<PointData> : std::true_type {};

/// Records held one allocation each stay where they are allocated, so inserting, erasing and
/// moving never copy or assign a record (SeriesData assigns its attributes only); records held
/// in place are moved along, so a reference to one lasts until the list next changes its length
/// or order. A record is handed in and out as a Slot: the record itself, or its unique pointer.
/// Lookups by Id keep an index from identifier to the first position that holds it. While the
/// identifiers are unique the index follows every change: appending and cutting from the end
/// cost O(1); inserting or erasing at a position moves the identifiers after it along in one
/// block and leaves their positions in the index to be settled by the first lookup that meets a
/// stale one, so a run of inserts at one place settles them once, not once an insert. Mutable
/// access marks that one position for a check at the next lookup (it may change the Id).
/// Duplicate identifiers (a stream before its ids are restored) turn the upkeep off until the
/// next full rebuild, which the next lookup makes.
template <class Record>
class RecordList {
 public:
  static constexpr bool kInPlace = RecordsHeldInPlace<Record>::value;
  using Slot = std::conditional_t<kInPlace, Record, std::unique_ptr<Record>>;

  RecordList() = default;
  RecordList(const RecordList&) = delete;
  RecordList& operator=(const RecordList&) = delete;

  int32_t size() const { return static_cast<int32_t>(m_records.size()); }
  bool empty() const { return m_records.empty(); }
  bool contains(int32_t index) const { return index >= 0 && index < size(); }

  const Record& operator[](int32_t index) const {
    assert(contains(index) && "record index out of range");
    return at(m_records[static_cast<std::size_t>(index)]);
  }
  /// Mutable access; the position's identifier is checked at the next lookup.
  Record& edit(int32_t index) {
    assert(contains(index) && "record index out of range");
    // Past one mark per record a rebuild is as cheap as the checks.
    if (keptUp() && m_dirty.size() <= m_records.size() + 16)
      m_dirty.push_back(index);
    else
      dropIndex();
    return at(m_records[static_cast<std::size_t>(index)]);
  }

  /// Mutable access for a change that leaves the Id alone (a series' value cells): no mark, so
  /// that a run of such changes leaves the index kept up.
  Record& editKeepingId(int32_t index) {
    assert(contains(index) && "record index out of range");
    return at(m_records[static_cast<std::size_t>(index)]);
  }

  /// Inserts record before index (index == size() appends).
  void insert(int32_t index, Slot record) {
    assert(index >= 0 && index <= size() && "insert position out of range");
    const int64_t id = at(record).Id;
    // Marks refer to the positions before the change, so they are settled first.
    const bool upkeep = syncMarked();
    m_records.insert(m_records.begin() + index, std::move(record));
    if (!upkeep) return;
    if (m_index.count(id)) {
      dropIndex();
      return;
    }
    const bool appended = index == static_cast<int32_t>(m_indexedIds.size());
    m_indexedIds.insert(m_indexedIds.begin() + index, id);
    m_index.emplace(id, index);
    if (!appended)
      m_settledBelow = std::min(m_settledBelow, index);
    else if (m_settledBelow == index)
      m_settledBelow = index + 1;
  }
  void append(Slot record) { insert(size(), std::move(record)); }
  /// Appends every record of records; into an empty list, the block itself is taken.
  void appendAll(std::vector<Slot> records) {
    if (m_records.empty()) {
      m_records = std::move(records);
      dropIndex();
      return;
    }
    reserve(size() + static_cast<int32_t>(records.size()));
    for (Slot& record : records) append(std::move(record));
  }
  /// Room for count records, so that growing to count raises no allocation failure; growth
  /// stays geometric, so that inserting record after record stays linear.
  void reserve(int32_t count) {
    const auto needed = static_cast<std::size_t>(count > 0 ? count : 0);
    if (m_records.capacity() < needed)
      m_records.reserve(std::max(needed, m_records.capacity() * 2));
  }
  /// Removes the record at index and hands it over.
  Slot take(int32_t index) {
    assert(contains(index) && "record index out of range");
    const bool upkeep = syncMarked();
    Slot record = std::move(m_records[static_cast<std::size_t>(index)]);
    m_records.erase(m_records.begin() + index);
    if (upkeep) {
      m_index.erase(m_indexedIds[static_cast<std::size_t>(index)]);
      m_indexedIds.erase(m_indexedIds.begin() + index);
      m_settledBelow = std::min(m_settledBelow, index);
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
    while (size() < count) {
      if constexpr (kInPlace)
        append(Record());
      else
        append(std::make_unique<Record>());
    }
  }

  /// The first position whose record has the identifier; false when none has it.
  bool findIndex(int64_t id, int32_t& index) const {
    if (keptUp()) syncMarked();
    if (!m_indexValid) rebuildIndex();
    auto found = m_index.find(id);
    if (found == m_index.end()) return false;
    // A position from before a shift is stale unless the identifier still stands there.
    const auto stored = static_cast<std::size_t>(found->second);
    if (stored >= m_indexedIds.size() || m_indexedIds[stored] != id) {
      settleShifted();
      found = m_index.find(id);
    }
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
      const int64_t now = at(m_records[static_cast<std::size_t>(p)]).Id;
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
  /// Gives the positions from the first shifted one on their places again (ids are unique here).
  void settleShifted() const {
    for (std::size_t p = static_cast<std::size_t>(m_settledBelow); p < m_indexedIds.size(); ++p)
      m_index[m_indexedIds[p]] = static_cast<int32_t>(p);
    m_settledBelow = static_cast<int32_t>(m_indexedIds.size());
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
      const int64_t id = at(m_records[i]).Id;
      m_indexedIds.push_back(id);
      // Keeps the first of duplicates.
      if (!m_index.emplace(id, static_cast<int32_t>(i)).second) m_unique = false;
    }
    m_settledBelow = static_cast<int32_t>(m_records.size());
    m_indexValid = true;
  }

  static Record& at(Slot& slot) {
    if constexpr (kInPlace)
      return slot;
    else
      return *slot;
  }
  static const Record& at(const Slot& slot) {
    if constexpr (kInPlace)
      return slot;
    else
      return *slot;
  }

  std::vector<Slot> m_records;
  mutable std::unordered_map<int64_t, int32_t> m_index;
  /// The identifier each position had when the index last saw it.
  mutable std::vector<int64_t> m_indexedIds;
  /// Positions handed out by edit() since the index last saw them.
  mutable std::vector<int32_t> m_dirty;
  /// Positions below this one hold their right place in the index; later ones may be stale.
  mutable int32_t m_settledBelow = 0;
  mutable bool m_indexValid = false;
  mutable bool m_unique = true;
};

}  // namespace chart
