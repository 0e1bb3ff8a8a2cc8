#pragma once
// A selection of 64-bit keys with a current key, as a Gantt chart keeps its selected values and
// intervals.
#include <cstdint>
#include <set>

namespace chart {

/// An ordered set of keys and the current key (0 for none). Two selections are equal when their
/// sets and their current keys are.
struct IdSelection {
  std::set<uint64_t> keys;
  uint64_t current = 0;

  /// Empties the set; the current key becomes 0.
  void clear() {
    keys.clear();
    current = 0;
  }
  /// Inserts key and makes it the current key.
  void add(uint64_t key) {
    keys.insert(key);
    current = key;
  }
  bool contains(uint64_t key) const { return keys.count(key) != 0; }

  friend bool operator==(const IdSelection&, const IdSelection&) = default;
};

/// The selection modes of a Gantt chart's values and intervals.
enum class GanttSelectionMode : int32_t { Multiple = 0, Single = 1, None = 2 };

}  // namespace chart
