// The shown-row order of an item store: which items are rows, in which order, and expanding and
// collapsing. In collapsed-substitute mode an item's leading children flagged shownWhenCollapsed
// stand in for its ordinary children while it is collapsed (or has no ordinary child).
#include "chartobject/ChartItem.h"
#include "chartobject/ChartItemStore.h"

#include <algorithm>

namespace chart {

// True when item shows its substitutes rather than its ordinary children.
bool ChartItemStore::wantsCollapsed(IChartItem& item) {
  // An item is open only when its flag is set and it has an ordinary child, so an expanded item
  // holding nothing but substitutes still shows them.
  return !(item.isExpanded() && hasExpandChildren(item.getId()));
}

// In collapsed-substitute mode the last child alone decides: flagged children lead the chain, so
// an unflagged last child proves that an ordinary child exists. With S for flagged and O for
// ordinary, S1, S2, O1 answers true and S1, S2 answers false.
bool ChartItemStore::hasExpandChildren(uint32_t id) {
  IChartItem* item = find(id);
  if (!item) return false;
  if (!m_collapsedSubstituteMode) return item->getFirstChildId() != 0;
  IChartItem* last = linked(item->getLastChildId());
  return last && !last->isShownWhenCollapsed();
}

bool ChartItemStore::hasCollapsedChildren(uint32_t id) {
  IChartItem* item = find(id);
  if (!item || !m_collapsedSubstituteMode) return false;
  IChartItem* first = linked(item->getFirstChildId());
  return first && first->isShownWhenCollapsed();
}

uint32_t ChartItemStore::getLastExpandChildId(uint32_t id) {
  IChartItem* item = find(id);
  if (!item) return 0;
  if (!m_collapsedSubstituteMode) return item->getLastChildId();
  IChartItem* last = linked(item->getLastChildId());
  return last && !last->isShownWhenCollapsed() ? last->getId() : 0;
}

// Follows the leading flagged run and keeps its last id, so S1, S2, O1 gives S2. The result is 0
// when the run is empty, the mode is off or the id is unknown.
uint32_t ChartItemStore::getLastCollapsedChildId(uint32_t id) {
  IChartItem* item = find(id);
  if (!item || !m_collapsedSubstituteMode) return 0;
  uint32_t last = 0;
  for (IChartItem* child = linked(item->getFirstChildId()); child && child->isShownWhenCollapsed();
       child = linked(child->getNextSiblingId()))
    last = child->getId();
  return last;
}

// Id 0 is refused, so the root's flag cannot be changed from here.
void ChartItemStore::setExpanded(uint32_t id, bool expanded, bool recursive) {
  IChartItem* item = id ? find(id) : nullptr;
  if (!item) return;
  item->setExpandedFlag(expanded);
  if (recursive) {
    std::vector<uint32_t> descendants;
    collectDescendants(id, descendants);
    for (uint32_t descendant : descendants) find(descendant)->setExpandedFlag(expanded);
  }
  markOwnerChartChanged();
}

void ChartItemStore::showLevel(uint32_t level) {
  for (auto& [id, item] : m_items) {
    if (id == 0) continue;
    // Top-level items have level 0, so showLevel(2) expands those and collapses the rest, leaving
    // two levels in view; showLevel(1) collapses them all. Testing level == 0 first keeps level -
    // 1 from wrapping round.
    item->setExpandedFlag(level == 0 || item->getLevel() < level - 1);
  }
  markOwnerChartChanged();
}

// Works through a stack of shown sibling runs. Siblings share a level, so the first one settles
// the depth of its run: a top-level run gives 0 + 1 = 1, and an expanded row with children adds a
// run that gives 2.
uint32_t ChartItemStore::getShownDepth() {
  IChartItem* root = find(0);
  if (!root || root->getFirstChildId() == 0) return 0;
  uint32_t depth = 0;
  // (first child of a run, the shownWhenCollapsed value the run's rows must have)
  std::vector<std::pair<uint32_t, bool>> runs{{root->getFirstChildId(), false}};
  while (!runs.empty()) {
    auto [firstId, want] = runs.back();
    runs.pop_back();
    IChartItem* first = linked(firstId);
    if (!first) continue;
    depth = std::max(depth, first->getLevel() + 1);
    for (IChartItem* sibling = first; sibling; sibling = linked(sibling->getNextSiblingId())) {
      if (!m_collapsedSubstituteMode) {
        if (sibling->isExpanded() && sibling->getFirstChildId() != 0)
          runs.push_back({sibling->getFirstChildId(), false});
        continue;
      }
      if (sibling->isShownWhenCollapsed() != want) continue;
      const bool childWant = wantsCollapsed(*sibling);
      for (IChartItem* child = linked(sibling->getFirstChildId()); child;
           child = linked(child->getNextSiblingId())) {
        if (child->isShownWhenCollapsed() == childWant) {
          runs.push_back({child->getId(), childWant});
          break;
        }
        // When substitutes are wanted, an unflagged first child means there are none. When
        // ordinary children are wanted, the search has to pass over the flagged ones first.
        if (childWant) break;
      }
    }
  }
  return depth;
}

// Adds the rows below parent to count, not parent's own. With mergeParents, an expanded item
// flagged hiddenWhenExpanded gives up its row if rows show below it: with two leaf rows the count
// is 1 on entering it, 3 after them and 2 once its frame closes.
void ChartItemStore::countShown(IChartItem& parent, bool mergeParents, uint32_t& count) {
  // Depth-first over the shown children without recursion; each frame remembers the count when
  // its item was entered, for the merge rule.
  struct Frame {
    IChartItem* item;
    uint32_t nextChild;
    bool want;
    uint32_t before;
  };
  std::vector<Frame> frames{{&parent, parent.getFirstChildId(), wantsCollapsed(parent), count}};
  while (!frames.empty()) {
    Frame& frame = frames.back();
    IChartItem* child = linked(frame.nextChild);
    if (!child) {
      IChartItem* done = frame.item;
      const uint32_t before = frame.before;
      frames.pop_back();
      // The before value already includes the item's own row, so an equal count means nothing
      // showed below it and the row stays. An empty stack means parent itself has just closed, and
      // its row was not added here.
      if (frames.empty() || !mergeParents || count == before || !done->isHiddenWhenExpanded())
        continue;
      // In this mode collapsed items get a frame too, for their substitutes, and they keep their
      // own row.
      if (m_collapsedSubstituteMode && !(done->isExpanded() && hasExpandChildren(done->getId())))
        continue;
      --count;
      continue;
    }
    // Advance before any push_back below: it can move the vector's storage and leave this
    // reference dangling.
    frame.nextChild = child->getNextSiblingId();
    if (!m_collapsedSubstituteMode) {
      ++count;
      if (child->isExpanded()) frames.push_back({child, child->getFirstChildId(), false, count});
      continue;
    }
    if (child->isShownWhenCollapsed() != frame.want) {
      // The first ordinary child ends the leading run, and a next id of 0 closes the frame on the
      // next pass.
      if (frame.want) frame.nextChild = 0;
      continue;
    }
    ++count;
    frames.push_back({child, child->getFirstChildId(), wantsCollapsed(*child), count});
  }
}

uint32_t ChartItemStore::countShownItems(bool mergeParents) {
  uint32_t count = 0;
  if (IChartItem* root = find(0)) countShown(*root, mergeParents, count);
  return count;
}

// One step of a pre-order walk: the first shown child, else the next sibling, else that of the
// nearest ancestor having one. With A expanded over B and C, then D, the steps are A, B, C, D, 0.
// Id 0 starts the walk at the first top-level item, so a caller must stop on 0 and not pass it
// back in.
uint32_t ChartItemStore::getNextShownId(uint32_t id) {
  IChartItem* item = id ? find(id) : nullptr;
  if (!item) return getChildIdAt(0, 0);
  if (!m_collapsedSubstituteMode) {
    if (item->isExpanded() && item->getFirstChildId() != 0) return item->getFirstChildId();
    for (IChartItem* current = item; current && current->getId() != 0;
         current = find(current->getParentId())) {
      if (current->getNextSiblingId() != 0) return current->getNextSiblingId();
    }
    return 0;
  }
  const bool want = wantsCollapsed(*item);
  for (IChartItem* child = linked(item->getFirstChildId()); child;
       child = linked(child->getNextSiblingId())) {
    if (child->isShownWhenCollapsed() == want) return child->getId();
    if (want) break;
  }
  for (IChartItem* current = item; current && current->getId() != 0;
       current = find(current->getParentId())) {
    IChartItem* next = linked(current->getNextSiblingId());
    // A differing flag marks the end of the shown run: for a collapsed P over S1, S2, O1, the step
    // after S2 passes by O1 and climbs to P's next sibling.
    if (next && next->isShownWhenCollapsed() == current->isShownWhenCollapsed())
      return next->getId();
  }
  return 0;
}

uint32_t ChartItemStore::getPreviousShownId(uint32_t id) {
  if (m_collapsedSubstituteMode) return 0;
  IChartItem* item = id ? find(id) : nullptr;
  if (!item) return getLastShownId();
  IChartItem* parent = find(item->getParentId());
  if (!parent) return 0;
  // The row above a first child is its parent. For the first top-level item that is the root's id
  // 0, which ends a backward walk.
  if (parent->getFirstChildId() == id) return parent->getId();
  // The walk stays inside the parent's shown subtree; an item that is not shown (one under a
  // collapsed ancestor) is never met, and the walk ends when the subtree does.
  uint32_t previous = parent->getFirstChildId();
  for (std::size_t steps = 0; steps <= m_items.size(); ++steps) {
    const uint32_t next = getNextShownId(previous);
    if (next == id) return previous;
    // Reaching the parent's next sibling means the walk has left the subtree without meeting id.
    if (next == 0 || next == parent->getNextSiblingId()) return 0;
    previous = next;
  }
  return 0;
}

uint32_t ChartItemStore::getNextShownSiblingId(uint32_t id) {
  if (m_collapsedSubstituteMode || id == 0) return 0;
  IChartItem* item = find(id);
  return item ? item->getNextSiblingId() : 0;
}

uint32_t ChartItemStore::getPreviousShownSiblingId(uint32_t id) {
  if (m_collapsedSubstituteMode) return 0;
  IChartItem* item = id ? find(id) : nullptr;
  IChartItem* parent = item ? find(item->getParentId()) : nullptr;
  return parent ? previousSiblingOf(*parent, id) : 0;
}

uint32_t ChartItemStore::getFirstShownChildId(uint32_t id) {
  if (m_collapsedSubstituteMode) return 0;
  // The root's children count as shown whatever its expanded flag says.
  if (id == 0) return getChildIdAt(0, 0);
  IChartItem* item = find(id);
  return item && item->isExpanded() ? item->getFirstChildId() : 0;
}

uint32_t ChartItemStore::getLastShownChildId(uint32_t id) {
  if (m_collapsedSubstituteMode) return 0;
  IChartItem* item = find(id);
  return item && item->isExpanded() ? item->getLastChildId() : 0;
}

uint32_t ChartItemStore::getLastShownId() {
  if (m_collapsedSubstituteMode) return 0;
  return getLastShownDescendantId(0);
}

// Goes down through last children while they are expanded. If A is expanded over B and a collapsed
// C, the answer for A is C. A collapsed or childless starting item gives 0, not its own id.
uint32_t ChartItemStore::getLastShownDescendantId(uint32_t id) {
  if (m_collapsedSubstituteMode) return 0;
  IChartItem* item = find(id);
  if (!item || !item->isExpanded() || item->getLastChildId() == 0) return 0;
  // Bounded by the number of items, so a damaged chain cannot hold the walk.
  for (std::size_t steps = 0; steps <= m_items.size(); ++steps) {
    IChartItem* last = linked(item->getLastChildId());
    if (!last) break;
    item = last;
    if (!item->isExpanded() || item->getLastChildId() == 0) break;
  }
  return item->getId();
}

bool ChartItemStore::isParentExpanded(uint32_t id) {
  if (m_collapsedSubstituteMode || id == 0) return false;
  IChartItem* item = find(id);
  if (!item) return false;
  // Top-level items answer true without a look at the root's flag.
  if (item->getParentId() == 0) return true;
  IChartItem* parent = find(item->getParentId());
  return parent && parent->isExpanded();
}

}  // namespace chart
