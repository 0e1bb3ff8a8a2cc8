#pragma once
// An index by number for numbers that mostly run from near zero (series and point ids, counters):
// those are looked up in a list by number, which a walk in order of number reads in order, and
// only the others in a hashed table.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "render_model/FlatIndexMap.h"

namespace chart {

/// Maps unsigned numbers to indexes as FlatIndexMap does. A number below a bound that grows
/// with the entries (twice their count and some) lies in a list by number: a hashed table
/// spreads numbers in a row over all its room, so that a walk of many series in order would
/// read a slot anywhere in a table of megabytes for each. Numbers above the bound go to the
/// hashed table, so that no choice of numbers makes the list larger than a few times the
/// entries.
class NumberIndexMap {
 public:
  std::size_t size() const { return m_listed + m_hashed.size(); }
  bool empty() const { return size() == 0; }
  /// Empties the map; the list keeps its room.
  void clear() {
    if (m_listed != 0) std::fill(m_list.begin(), m_list.end(), kAbsent);
    m_listed = 0;
    m_hashed.clear();
  }
  /// Room for count entries of numbers in a row from zero.
  void reserve(std::size_t count) {
    const std::size_t bound = boundFor(count);
    if (m_list.size() < bound) m_list.resize(bound, kAbsent);
  }
  /// The index of number; null when it is not held.
  const std::size_t* find(uint64_t number) const {
    if (number < m_list.size() && m_list[number] != kAbsent) return &m_list[number];
    return m_hashed.empty() ? nullptr : m_hashed.find(number);
  }
  bool contains(uint64_t number) const { return find(number) != nullptr; }
  /// Holds number at index unless it is held already (the old index stays): whether it was new.
  bool insert(uint64_t number, std::size_t index) { return put(number, index, false); }
  /// Holds number at index, replacing the old index.
  void assign(uint64_t number, std::size_t index) { put(number, index, true); }
  /// Whether number was held.
  bool erase(uint64_t number) {
    if (number < m_list.size() && m_list[number] != kAbsent) {
      m_list[number] = kAbsent;
      --m_listed;
      return true;
    }
    return m_hashed.erase(number);
  }

 private:
  static constexpr std::size_t kAbsent = std::numeric_limits<std::size_t>::max();
  static std::size_t boundFor(std::size_t count) {
    return count > (std::numeric_limits<std::size_t>::max() - 64) / 2 ? count : 2 * count + 64;
  }

  bool put(uint64_t number, std::size_t index, bool replace) {
    // A number held stays where it is.
    if (number < m_list.size() && m_list[number] != kAbsent) {
      if (!replace) return false;
      if (index != kAbsent) {
        m_list[number] = index;
      } else {
        m_list[number] = kAbsent;
        --m_listed;
        m_hashed.assign(number, index);
      }
      return false;
    }
    if (!m_hashed.empty() && m_hashed.contains(number)) {
      if (replace) m_hashed.assign(number, index);
      return false;
    }
    // The list marks an absent number with the largest index, which only the table holds.
    if (index != kAbsent) {
      const std::size_t bound = boundFor(size() + 1);
      if (number >= m_list.size() && number < bound) {
        // The list grows at least by half, so that entries made in order of number move it
        // seldom.
        const std::size_t grown = std::min(bound, m_list.size() + m_list.size() / 2 + 16);
        m_list.resize(std::max(static_cast<std::size_t>(number) + 1, grown), kAbsent);
      }
      if (number < m_list.size()) {
        m_list[number] = index;
        ++m_listed;
        return true;
      }
    }
    return m_hashed.insert(number, index);
  }

  /// By number, kAbsent where none is held.
  std::vector<std::size_t> m_list;
  std::size_t m_listed = 0;
  FlatIndexMap<uint64_t> m_hashed;
};

}  // namespace chart
