#pragma once
// The items of a store by id, in ascending id order, with a slot index beside the order.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <vector>

#include "platform/com/ComPtr.h"

namespace chart {

struct IChartItem;

/// Items by id, the root under 0, iterated in ascending id order like the ordered map it wraps.
/// A store hands out ids from 1 upwards, so beside the map a vector indexed by id points at each
/// entry: a lookup reads one slot instead of walking the tree through cold nodes. Ids far beyond
/// the number of entries (a read list may name any id) are looked up in the map alone, so the
/// vector stays within about twice the largest entry count. The map's nodes come from a pool
/// of their own, side by side, so that a tree of many items stays in a few megabytes of cache
/// rather than spread among the items themselves.
class ChartItemIdMap {
  using Tree = std::pmr::map<uint32_t, com::ComPtr<IChartItem>>;

 public:
  using key_type = Tree::key_type;
  using mapped_type = Tree::mapped_type;
  using value_type = Tree::value_type;
  using size_type = Tree::size_type;
  using iterator = Tree::iterator;
  using const_iterator = Tree::const_iterator;

  ChartItemIdMap();
  ~ChartItemIdMap();
  ChartItemIdMap(ChartItemIdMap&& other);
  ChartItemIdMap& operator=(ChartItemIdMap&& other);
  ChartItemIdMap(const ChartItemIdMap&) = delete;
  ChartItemIdMap& operator=(const ChartItemIdMap&) = delete;

  iterator begin() { return tree().begin(); }
  iterator end() { return tree().end(); }
  const_iterator begin() const { return tree().begin(); }
  const_iterator end() const { return tree().end(); }
  size_type size() const { return tree().size(); }
  bool empty() const { return tree().empty(); }
  /// The largest id held; 0 when empty.
  uint32_t lastId() const { return tree().empty() ? 0 : tree().rbegin()->first; }

  /// The item filed under id; null when there is none (or the entry holds null).
  IChartItem* get(uint32_t id) const {
    if (id < m_slots.size()) {
      const const_iterator slot = m_slots[id];
      return slot != tree().end() ? slot->second.get() : nullptr;
    }
    return getBeyondSlots(id);
  }
  iterator find(uint32_t id) { return tree().find(id); }
  const_iterator find(uint32_t id) const { return tree().find(id); }
  size_type count(uint32_t id) const {
    if (id < m_slots.size()) return m_slots[id] != tree().end() ? 1 : 0;
    return tree().count(id);
  }
  iterator upper_bound(uint32_t id) { return tree().upper_bound(id); }
  const_iterator upper_bound(uint32_t id) const { return tree().upper_bound(id); }
  mapped_type& at(uint32_t id) { return tree().at(id); }
  const mapped_type& at(uint32_t id) const { return tree().at(id); }

  /// The entry of id, made empty when missing.
  mapped_type& operator[](uint32_t id);
  size_type erase(uint32_t id);
  void clear();
  void swap(ChartItemIdMap& other) noexcept;

 private:
  IChartItem* getBeyondSlots(uint32_t id) const;
  /// Points the slot of a new entry at it, growing the slots when id is near enough.
  void index(uint32_t id, iterator entry);

  // The tree and its pool move and swap together, by pointer: a pool's nodes never pass to
  // another pool.
  struct Storage {
    std::pmr::unsynchronized_pool_resource pool;
    Tree tree{&pool};
  };
  Tree& tree() { return m_storage->tree; }
  const Tree& tree() const { return m_storage->tree; }

  std::unique_ptr<Storage> m_storage;
  // m_slots[id] is the entry of id in the tree, or the tree's end when it has none; ids from
  // m_slots.size() on are not indexed, and m_beyond counts their entries. An erase by id then
  // takes the entry where it stands rather than searching the tree for it.
  std::vector<iterator> m_slots;
  size_type m_beyond = 0;
};

}  // namespace chart
