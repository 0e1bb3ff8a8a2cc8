#pragma once
// An index by object address or number in one flat table: a plot of many series makes no node a
// series, and a lookup reads one slot or the few after it.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace chart {

/// Maps keys (pointers, borrowed and never followed, or unsigned numbers) to indexes. Linear
/// probing in a table kept at most 3/4 full, whose empty slots hold the zero key (null, 0): that
/// key is held beside the table. An erase moves the entries after the hole back, so that no
/// markers of erased entries pile up.
template <class Key>
class FlatIndexMap {
  static_assert(std::is_pointer_v<Key> || std::is_unsigned_v<Key>);

 public:
  std::size_t size() const { return m_size + (m_zeroHeld ? 1 : 0); }
  bool empty() const { return size() == 0; }
  /// Empties the map; the table keeps its room.
  void clear() {
    if (m_size != 0) std::fill(m_slots.begin(), m_slots.end(), Slot{});
    m_size = 0;
    m_zeroHeld = false;
  }
  /// Room for count entries without a rebuild.
  void reserve(std::size_t count) {
    if (!fits(count)) rebuild(count);
  }
  /// The index of key; null when it is not held.
  const std::size_t* find(Key key) const {
    if (key == Key{}) return m_zeroHeld ? &m_zeroIndex : nullptr;
    if (m_slots.empty()) return nullptr;
    for (std::size_t i = home(key);; i = (i + 1) & mask()) {
      const Slot& slot = m_slots[i];
      if (slot.key == key) return &slot.index;
      if (slot.key == Key{}) return nullptr;
    }
  }
  bool contains(Key key) const { return find(key) != nullptr; }
  /// Holds key at index unless it is held already (the old index stays): whether it was new.
  bool insert(Key key, std::size_t index) { return put(key, index, false); }
  /// Holds key at index, replacing the old index.
  void assign(Key key, std::size_t index) { put(key, index, true); }
  /// Whether key was held.
  bool erase(Key key) {
    if (key == Key{}) return std::exchange(m_zeroHeld, false);
    if (m_slots.empty()) return false;
    std::size_t hole = home(key);
    while (m_slots[hole].key != key) {
      if (m_slots[hole].key == Key{}) return false;
      hole = (hole + 1) & mask();
    }
    // An entry after the hole moves into it when the hole lies between its home slot and
    // where it stands, so that every entry stays reachable from its home without a gap.
    for (std::size_t next = (hole + 1) & mask(); m_slots[next].key != Key{};
         next = (next + 1) & mask()) {
      const std::size_t from = home(m_slots[next].key);
      if (((next - from) & mask()) >= ((next - hole) & mask())) {
        m_slots[hole] = m_slots[next];
        hole = next;
      }
    }
    m_slots[hole] = Slot{};
    --m_size;
    return true;
  }

 private:
  struct Slot {
    Key key{};
    std::size_t index = 0;
  };

  std::size_t mask() const { return m_slots.size() - 1; }
  static uint64_t bitsOf(Key key) {
    if constexpr (std::is_pointer_v<Key>)
      return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key));
    else
      return static_cast<uint64_t>(key);
  }
  /// Fibonacci hashing: the high bits of the product pick the slot, so that addresses a fixed
  /// stride apart, and numbers in a row, spread over the whole table.
  std::size_t home(Key key) const {
    return static_cast<std::size_t>((bitsOf(key) * 0x9E3779B97F4A7C15ull) >> m_shift);
  }
  bool put(Key key, std::size_t index, bool replace) {
    if (key == Key{}) {
      const bool isNew = !m_zeroHeld;
      if (isNew || replace) m_zeroIndex = index;
      m_zeroHeld = true;
      return isNew;
    }
    if (!fits(m_size + 1)) rebuild(m_size + 1);
    std::size_t i = home(key);
    while (m_slots[i].key != Key{} && m_slots[i].key != key) i = (i + 1) & mask();
    if (m_slots[i].key == key) {
      if (replace) m_slots[i].index = index;
      return false;
    }
    m_slots[i] = Slot{key, index};
    ++m_size;
    return true;
  }
  /// Whether count entries fill no more than 3/4 of the table.
  bool fits(std::size_t count) const { return count <= m_slots.size() / 4 * 3; }
  /// A table (a power of two, 16 slots or more) that fits count entries, holding those held.
  void rebuild(std::size_t count) {
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(count + count / 3 + 1, 16));
    std::vector<Slot> old(capacity);
    old.swap(m_slots);
    m_shift = 64 - std::countr_zero(capacity);
    for (const Slot& slot : old) {
      if (slot.key == Key{}) continue;
      std::size_t i = home(slot.key);
      while (m_slots[i].key != Key{}) i = (i + 1) & mask();
      m_slots[i] = slot;
    }
  }

  std::vector<Slot> m_slots;
  /// Entries in the table (the zero key aside).
  std::size_t m_size = 0;
  int m_shift = 60;
  bool m_zeroHeld = false;
  std::size_t m_zeroIndex = 0;
};

/// Series and the like by address.
template <class T>
using PointerIndexMap = FlatIndexMap<const T*>;

}  // namespace chart
