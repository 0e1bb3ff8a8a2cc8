/*
 * Keeps the ordered tree, the slot vector and the count of unindexed entries in step. An id below
 * the slot count is answered from its slot alone, so whenever the vector grows, entries already in
 * the tree must get their slots too.
 */
#include "chartobject/ChartItemIdMap.h"

#include <utility>

#include "chartobject/ChartItemInterfaces.h"

namespace chart {

ChartItemIdMap::ChartItemIdMap() : m_storage(std::make_unique<Storage>()) {}

ChartItemIdMap::~ChartItemIdMap() = default;

// The source receives the freshly made empty storage, not a null pointer, so it remains usable
// after the move.
ChartItemIdMap::ChartItemIdMap(ChartItemIdMap&& other) : ChartItemIdMap() { swap(other); }

ChartItemIdMap& ChartItemIdMap::operator=(ChartItemIdMap&& other) {
  if (this != &other) {
    ChartItemIdMap taken(std::move(other));
    swap(taken);
  }
  return *this;
}

IChartItem* ChartItemIdMap::getBeyondSlots(uint32_t id) const {
  if (m_beyond == 0) return nullptr;
  auto found = tree().find(id);
  return found == tree().end() ? nullptr : found->second.get();
}

ChartItemIdMap::mapped_type& ChartItemIdMap::operator[](uint32_t id) {
  if (id < m_slots.size() && m_slots[id] != tree().end()) return m_slots[id]->second;
  // New ids mostly come after every id held: the end is then the place, found without a search.
  const bool last = tree().empty() || tree().rbegin()->first < id;
  auto [entry, added] = last ? std::pair{tree().emplace_hint(tree().end(), id, mapped_type()), true}
                             : tree().try_emplace(id);
  if (added) index(id, entry);
  return entry->second;
}

void ChartItemIdMap::index(uint32_t id, iterator entry) {
  if (id < m_slots.size()) {
    m_slots[id] = entry;
    return;
  }
  // Counted as unindexed until a slot points at it. The tree already includes the new entry, so as
  // the sole entry id 66 gets a slot and id 67 does not.
  ++m_beyond;
  // Slots up to twice the entries (and a few more): a list that names a few large ids does not
  // make a vector of them.
  if (id > 2 * tree().size() + 64) return;
  const std::size_t covered = m_slots.size();
  m_slots.resize(std::size_t{id} + 1, tree().end());
  // The new entry is the only unindexed one, so no older entry needs a slot and the tree walk is
  // skipped.
  if (m_beyond == 1) {
    m_slots[id] = entry;
    m_beyond = 0;
    return;
  }
  // Older entries between the former slot count and id get their slots here; those above id stay
  // counted in m_beyond.
  for (auto it = tree().lower_bound(static_cast<uint32_t>(covered));
       it != tree().end() && it->first <= id; ++it) {
    m_slots[it->first] = it;
    --m_beyond;
  }
}

ChartItemIdMap::size_type ChartItemIdMap::erase(uint32_t id) {
  if (id < m_slots.size()) {
    const iterator entry = m_slots[id];
    if (entry == tree().end()) return 0;
    m_slots[id] = tree().end();
    tree().erase(entry);
    return 1;
  }
  const size_type erased = tree().erase(id);
  m_beyond -= erased;
  return erased;
}

void ChartItemIdMap::clear() {
  // The tree goes first: its nodes live in the pool and must be destroyed before that memory is
  // released.
  tree().clear();
  m_storage->pool.release();
  std::vector<iterator>().swap(m_slots);
  m_beyond = 0;
}

void ChartItemIdMap::swap(ChartItemIdMap& other) noexcept {
  // Only the pointer changes hands, so each tree stays at its address and the slots' iterators,
  // end included, remain valid.
  m_storage.swap(other.m_storage);
  m_slots.swap(other.m_slots);
  std::swap(m_beyond, other.m_beyond);
}

}  // namespace chart
