/*
 * Keeps a tree of chart items in a map by id, where the items themselves hold the links: first
 * child, last child, next sibling and parent, with 0 ending a chain. Adding and inserting go
 * through one routine that numbers, links, files, colours and announces the new item; removal
 * unlinks, detaches and announces. Position and count lookups are cached against a generation
 * number, so code that changes links must call touch() afterwards. Sibling links run forwards
 * only, so the item before a given one comes from a side table that is checked against the links.
 */
#include "chartobject/ChartItemStore.h"

#include <algorithm>

#include "chartobject/ChartItem.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "engine/IChart.h"
#include "module/ChartRuntime.h"
#include "module/ProcessServices.h"
#include "platform/com/ConnectionEnumerators.h"

namespace chart {

namespace {
// The counter stops here and never hands this value out. PreviousSiblings::kUnknown has the same
// value, so it cannot be confused with a real sibling id.
constexpr uint32_t kLastId = 0xFFFFFFFFu;
}  // namespace

// No root is made here: createItem is pure virtual, and a concrete class's override cannot be
// reached while the base is under construction.
ChartItemStore::ChartItemStore() : m_listeners(*this, ids::kIID_ChartItemListener) {}

ChartItemStore::~ChartItemStore() = default;

IChartItem* ChartItemStore::find(uint32_t id) const { return m_items.get(id); }

// The new root is complete before the old one is touched, so a failed createItem leaves the store
// unchanged. The old root is cut off from the store because others may still hold a reference to
// it.
void ChartItemStore::createRootItem() {
  com::ComPtr<IChartItem> root = createItem();
  if (!root) return;
  root->setStore(self());
  root->setId(0);
  root->setParentId(0);
  root->setLevel(ChartItem::kRootLevel);
  root->setExpandedFlag(true);
  if (IChartItem* old = find(0)) {
    old->setStore(nullptr);
  }
  m_items[0] = std::move(root);
  touch();
}

// Items and collections can outlive the store through outside references, so each is told to drop
// its store before the maps let go. No itemRemoved events are fired here.
void ChartItemStore::releaseAll() {
  detachAllCollections();
  for (auto& [id, item] : m_items) {
    item->setStore(nullptr);
    item->setId(0);
  }
  m_items.clear();
  m_listeners.releaseAll();
  touch();
}

com::ComPtr<IChartItem> ChartItemStore::getItem(uint32_t id) {
  // The root is internal, so asking for id 0 gives null although the map holds an item there.
  if (id == 0) return nullptr;
  return com::ComPtr<IChartItem>(find(id));
}

// Returns 0 when no id is free, which is unambiguous because 0 belongs to the root. The counter
// moves on even if the caller then fails to make an item, leaving a gap.
uint32_t ChartItemStore::newItemId() {
  if (m_nextId != kLastId) return m_nextId++;
  // The counter has reached its end: the smallest id the map does not hold. The map is ordered,
  // so the first gap after the root is found in one pass.
  uint32_t candidate = 1;
  // With ids 0, 1, 2 and 5 held, the candidate goes 1, 2, 3 and stops at 5, since 5 is not 3; the
  // answer is 3.
  for (auto it = m_items.upper_bound(0); it != m_items.end() && candidate < kLastId; ++it) {
    if (it->first != candidate) break;
    ++candidate;
  }
  return candidate < kLastId ? candidate : 0;
}

// Returns an existing item with an equal value wherever it sits in the tree; parentValue only
// chooses the place of a new one. If no item with parentValue was met, the new item goes under the
// root.
com::ComPtr<IChartItem> ChartItemStore::findOrAddItemByValue(const core::Value& value,
                                                             bool underParent,
                                                             const core::Value& parentValue) {
  uint32_t parentId = 0;
  for (auto& [id, item] : m_items) {
    core::GenericValue itemValue;
    item->getValue(itemValue);
    if (itemValue == value) {
      if (id != 0) return item;
      break;
    }
    if (underParent && itemValue == parentValue) parentId = id;
  }
  com::ComPtr<IChartItem> item = addItem(parentId);
  if (!item) return nullptr;
  item->setValue(core::GenericValue(value));
  // addItem may have given the item an automatic text, which is cleared once a defined value is
  // set. The itemAdded event has already fired by then, so listeners are told of the item before
  // its value is in place.
  if (!value.isUndefined()) item->setText(core::LocalWString());
  return item;
}

// Looking at the top level is enough: any deeper item has an ancestor there that has a child.
bool ChartItemStore::hasNestedItems() {
  IChartItem* root = find(0);
  for (IChartItem* child = root ? linked(root->getFirstChildId()) : nullptr; child;
       child = linked(child->getNextSiblingId())) {
    if (child->getFirstChildId() != 0) return true;
  }
  return false;
}

bool ChartItemStore::hasChildren(uint32_t id) {
  IChartItem* item = find(id);
  return item && item->getFirstChildId() != 0;
}

uint32_t ChartItemStore::countChildren(uint32_t id) { return getChildCount(id); }

uint32_t ChartItemStore::getChildCount(uint32_t parentId) {
  IChartItem* parent = find(parentId);
  if (!parent) return 0;
  // The count is reused only for the same parent and generation. Any touch() makes it stale, so
  // repeated calls between edits walk the chain once.
  if (m_countCache.generation == m_generation && m_countCache.parentId == parentId)
    return m_countCache.count;
  uint32_t count = 0;
  for (IChartItem* child = linked(parent->getFirstChildId()); child;
       child = linked(child->getNextSiblingId()))
    ++count;
  m_countCache = {m_generation, parentId, count};
  return count;
}

uint32_t ChartItemStore::getChildIdAt(uint32_t id, uint32_t index) {
  IChartItem* parent = find(id);
  if (!parent) return 0;
  uint32_t position = 0;
  // The cursor helps only going forwards. With the cursor at index 4, index 5 takes one step,
  // while index 3 starts again from the first child. An index past the end gives 0 and leaves the
  // cursor where it was.
  IChartItem* child = linked(parent->getFirstChildId());
  // Walking on from the last position asked makes a pass over the children by position linear.
  if (m_cursor.generation == m_generation && m_cursor.parentId == id && m_cursor.index <= index) {
    position = m_cursor.index;
    child = find(m_cursor.childId);
  }
  for (; child && position < index; ++position) child = linked(child->getNextSiblingId());
  if (!child) return 0;
  m_cursor = {m_generation, id, position, child->getId()};
  return child->getId();
}

uint32_t ChartItemStore::getLastChildId(uint32_t id) {
  IChartItem* item = find(id);
  return item ? item->getLastChildId() : 0;
}

uint32_t ChartItemStore::getParentId(uint32_t id) {
  // Top-level items also answer 0, since their parent is the root; an unknown id cannot be told
  // apart from them by this result.
  IChartItem* item = id ? find(id) : nullptr;
  return item ? item->getParentId() : 0;
}

uint32_t ChartItemStore::getNextSiblingId(uint32_t id) {
  IChartItem* item = id ? find(id) : nullptr;
  return item ? item->getNextSiblingId() : 0;
}

// The caller must have checked that parentId is held, because parent is used without a test. link
// runs before the item is filed, so it must reach the new item through its argument: find(id)
// would not give it yet. Filing comes before the attributes and the event, so a listener can look
// the new id up.
template <class Link>
com::ComPtr<IChartItem> ChartItemStore::makeChild(uint32_t parentId, Link&& link) {
  IChartItem* parent = find(parentId);
  const uint32_t id = newItemId();
  if (id == 0) return nullptr;
  com::ComPtr<IChartItem> item = createItem();
  if (!item) return nullptr;
  item->setStore(self());
  item->setId(id);
  item->setParentId(parentId);
  item->setLevel(parent->getLevel() + 1);
  item->setExpandedFlag(false);
  link(*parent, *item, id);
  m_items[id] = item;
  touch();
  applyAutoAttributes(*item, id);
  fireItemAdded(id);
  markOwnerChartChanged();
  return item;
}

com::ComPtr<IChartItem> ChartItemStore::addItem(uint32_t parentId) {
  if (!find(parentId)) return nullptr;
  return makeChild(parentId, [this](IChartItem& parent, IChartItem&, uint32_t id) {
    // An empty parent gets the new id as both first and last child; otherwise the old last child
    // is linked to it and only lastChildId moves.
    if (IChartItem* last = linked(parent.getLastChildId())) {
      last->setNextSiblingId(id);
      notePrevious(id, last->getId());
    } else {
      parent.setFirstChildId(id);
    }
    parent.setLastChildId(id);
  });
}

com::ComPtr<IChartItem> ChartItemStore::insertItemAfter(uint32_t parentId, uint32_t afterId) {
  if (!find(parentId)) return nullptr;
  // A sibling of another parent (or none at all) would splice the new item into a foreign chain.
  if (afterId != 0) {
    IChartItem* after = find(afterId);
    if (!after || after->getParentId() != parentId) return nullptr;
  }
  return makeChild(parentId, [this, afterId](IChartItem& parent, IChartItem& item, uint32_t id) {
    // afterId 0 puts the item in front of the existing children. In either case the new item takes
    // over the following link before the link to it is set, otherwise the rest of the chain would
    // be lost.
    IChartItem* after = afterId ? find(afterId) : nullptr;
    if (!after) {
      item.setNextSiblingId(parent.getFirstChildId());
      parent.setFirstChildId(id);
    } else {
      item.setNextSiblingId(after->getNextSiblingId());
      after->setNextSiblingId(id);
      notePrevious(id, afterId);
    }
    if (item.getNextSiblingId() == 0) {
      parent.setLastChildId(id);
    } else {
      notePrevious(item.getNextSiblingId(), id);
    }
  });
}

com::ComPtr<IChartItem> ChartItemStore::insertItem(uint32_t parentId, uint32_t index) {
  IChartItem* parent = find(parentId);
  // An index equal to the child count is valid and appends. With children 4, 7 and 9, index 2
  // gives 7 as the previous item, so the chain becomes 4, 7, new, 9; index 4 is refused.
  if (!parent || index > getChildCount(parentId)) return nullptr;
  const uint32_t previousId = index == 0 ? 0 : getChildIdAt(parentId, index - 1);
  return makeChild(parentId, [this, previousId](IChartItem& parentItem, IChartItem& item,
                                                uint32_t id) {
    IChartItem* previous = previousId ? find(previousId) : nullptr;
    item.setNextSiblingId(previous ? previous->getNextSiblingId() : parentItem.getFirstChildId());
    if (previous) {
      previous->setNextSiblingId(id);
      notePrevious(id, previousId);
    } else {
      parentItem.setFirstChildId(id);
    }
    if (item.getNextSiblingId() == 0) {
      parentItem.setLastChildId(id);
    } else {
      notePrevious(item.getNextSiblingId(), id);
    }
  });
}

void ChartItemStore::PreviousSiblings::restart(uint32_t lastId, std::size_t count) {
  m_hashed.clear();
  // Dense means an id of at most twice the item count plus 64: with 100 items, ids up to 264. The
  // vector only grows here, so an id within its size always uses its slot and never the hash.
  if (dense(lastId, count) && m_byId.size() <= lastId) m_byId.resize(std::size_t{lastId} + 1);
  // Raising the stamp invalidates every slot at once, without touching the vector.
  if (++m_stamp == 0) {
    // The stamp wrapped: entries of old walks could carry any stamp from now on.
    std::fill(m_byId.begin(), m_byId.end(), Slot{});
    m_stamp = 1;
  }
}

bool ChartItemStore::PreviousSiblings::record(uint32_t id, uint32_t previous) {
  if (id >= m_byId.size()) return m_hashed.emplace(id, previous).second;
  Slot& slot = m_byId[id];
  // A current stamp means the walk has been at this id before, which is how a looping chain is
  // noticed.
  if (slot.stamp == m_stamp) return false;
  slot = {m_stamp, previous};
  return true;
}

uint32_t ChartItemStore::PreviousSiblings::lookup(uint32_t id) const {
  if (id < m_byId.size()) return m_byId[id].stamp == m_stamp ? m_byId[id].previous : kUnknown;
  auto found = m_hashed.find(id);
  return found != m_hashed.end() ? found->second : kUnknown;
}

void ChartItemStore::PreviousSiblings::forget(uint32_t id) {
  if (id < m_byId.size()) {
    // Stamp 0 never counts as current: m_stamp starts at 1 and skips 0 when it wraps.
    m_byId[id].stamp = 0;
  } else {
    m_hashed.erase(id);
  }
}

void ChartItemStore::PreviousSiblings::update(uint32_t id, uint32_t previous) {
  if (id < m_byId.size()) {
    m_byId[id] = {m_stamp, previous};
  } else {
    m_hashed[id] = previous;
  }
}

void ChartItemStore::PreviousSiblings::note(uint32_t id, uint32_t previous, std::size_t count) {
  if (id >= m_byId.size()) {
    // A sparse id is dropped and not hashed, so a later lookup finds nothing and costs a walk.
    // When the vector does grow, its new slots start unknown, even for ids that were hashed
    // before; that too only leads to a walk.
    if (!dense(id, count)) return;
    m_byId.resize(std::size_t{id} + 1);
  }
  m_byId[id] = {m_stamp, previous};
}

uint32_t ChartItemStore::previousSiblingOf(IChartItem& parent, uint32_t id) {
  PreviousSiblings& known = m_previousSiblings;
  const uint32_t parentId = parent.getId();
  // The first child has none before it: removing rows from the top never walks the chain.
  if (parent.getFirstChildId() == id) return 0;
  // A remembered answer holds while its item is still a child of parent that links to id.
  const uint32_t remembered = known.lookup(id);
  // A remembered 0 would claim that id is the first child, which the test above has just ruled
  // out, so it is not used. Moves and insertions may leave old entries behind, and the link checks
  // below reject those.
  if (remembered != PreviousSiblings::kUnknown && remembered != 0) {
    IChartItem* item = find(remembered);
    if (item && item->getParentId() == parentId && item->getNextSiblingId() == id)
      return remembered;
  }
  // Ids handed out by the counter are dense: a vector by id then costs a few bytes an item.
  known.restart(m_items.lastId(), m_items.size());
  uint32_t previous = 0;
  for (IChartItem* child = linked(parent.getFirstChildId()); child;
       child = linked(child->getNextSiblingId())) {
    // A chain that loops back would otherwise be walked for ever.
    if (!known.record(child->getId(), previous)) break;
    previous = child->getId();
  }
  // An id that the walk did not meet is not in this chain and gives 0.
  const uint32_t found = known.lookup(id);
  return found != PreviousSiblings::kUnknown ? found : 0;
}

void ChartItemStore::removeItem(uint32_t id) {
  IChartItem* item = id ? find(id) : nullptr;
  if (!item) return;
  // Keeps the item alive after the map entry is erased, since the map may hold the last other
  // reference.
  com::ComPtr<IChartItem> held(item);
  // The subtree goes first, while this item is still filed, because removeChildren finds its
  // parent by id.
  removeChildren(id);
  if (IChartItem* parent = find(item->getParentId())) {
    const uint32_t previousId = previousSiblingOf(*parent, id);
    IChartItem* previous = previousId ? find(previousId) : nullptr;
    const uint32_t next = item->getNextSiblingId();
    if (previous) {
      previous->setNextSiblingId(next);
    } else {
      parent->setFirstChildId(next);
    }
    // Removing the last child makes the previous one last. For an only child previousId is 0, so
    // both ends of the parent's chain become 0.
    if (next == 0) parent->setLastChildId(previousId);
    m_previousSiblings.forget(id);
    // The follower's new predecessor is already known here, so recording it spares a walk when
    // that item is removed next.
    if (next != 0) m_previousSiblings.update(next, previousId);
  }
  item->setStore(nullptr);
  item->setId(0);
  detachCollection(id);
  m_items.erase(id);
  touch();
  // With only the root left, numbering starts again at 1, and so do the automatic colours, which
  // are chosen by id.
  if (isEmpty()) m_nextId = 1;
  fireItemRemoved(id);
  markOwnerChartChanged();
}

// With children B and C, and D under B, the events come in the order D, B, C. The parent itself
// stays, and the owner's chart is marked changed even if there was nothing to remove.
void ChartItemStore::removeChildren(uint32_t parentId) {
  IChartItem* parent = find(parentId);
  if (!parent) return;
  // Post-order without recursion: each child's subtree goes before the child, children in
  // sibling order, so the events arrive deepest first however deep the tree is.
  struct Frame {
    com::ComPtr<IChartItem> item;
  };
  std::vector<Frame> stack;
  stack.push_back({com::ComPtr<IChartItem>(parent)});
  while (!stack.empty()) {
    IChartItem* top = stack.back().item.get();
    if (IChartItem* child = linked(top->getFirstChildId())) {
      // The child leaves its parent's chain before it is visited, so when control returns to this
      // frame the first child is the next one to handle. The frame's reference keeps the child
      // alive after its map entry goes.
      top->setFirstChildId(child->getNextSiblingId());
      stack.push_back({com::ComPtr<IChartItem>(child)});
      continue;
    }
    top->setLastChildId(0);
    // The bottom frame is the parent whose children are being removed; it must not be removed
    // itself.
    if (stack.size() == 1) break;
    com::ComPtr<IChartItem> done = std::move(stack.back().item);
    stack.pop_back();
    // The id is read before setId(0) clears it, since the map, the event and the collection still
    // need it. The event fires after the erase, so listeners no longer find the item.
    const uint32_t id = done->getId();
    done->setStore(nullptr);
    done->setId(0);
    m_items.erase(id);
    touch();
    fireItemRemoved(id);
    detachCollection(id);
  }
  touch();
  if (parentId == 0) m_nextId = 1;
  markOwnerChartChanged();
}

// A positive offset moves the item towards the end, a negative one towards the front, and
// overshoot is clamped. No listener event is fired.
void ChartItemStore::moveItem(uint32_t id, int32_t offset) {
  IChartItem* item = id ? find(id) : nullptr;
  IChartItem* parent = item ? find(item->getParentId()) : nullptr;
  if (!parent) return;
  std::vector<uint32_t> before;
  IChartItem* child = linked(parent->getFirstChildId());
  for (; child && child->getId() != id; child = linked(child->getNextSiblingId()))
    before.push_back(child->getId());
  if (!child) return;
  // Unlink, then link in again at the new place: the same result as swapping one step at a time.
  std::vector<uint32_t> order = before;
  for (IChartItem* next = linked(item->getNextSiblingId()); next;
       next = linked(next->getNextSiblingId()))
    order.push_back(next->getId());
  // For children 3, 5, 8, 9, moving 5 by 1 gives position 1 and target 2 in the order 3, 8, 9, so
  // the result is 3, 8, 5, 9. The sum is 64-bit so that a large offset cannot overflow before
  // clamping.
  const int64_t position = static_cast<int64_t>(before.size());
  int64_t target = position + offset;
  if (target < 0) target = 0;
  if (target > static_cast<int64_t>(order.size())) target = static_cast<int64_t>(order.size());
  order.insert(order.begin() + target, id);
  parent->setFirstChildId(order.front());
  parent->setLastChildId(order.back());
  for (std::size_t i = 0; i < order.size(); ++i)
    find(order[i])->setNextSiblingId(i + 1 < order.size() ? order[i + 1] : 0);
  touch();
  markOwnerChartChanged();
}

// Returns 0 for the first child and also for an id that is unknown or the root, so a caller that
// must tell them apart has to check hasItem.
uint32_t ChartItemStore::indexOf(uint32_t id) {
  IChartItem* item = id ? find(id) : nullptr;
  IChartItem* parent = item ? find(item->getParentId()) : nullptr;
  if (!parent) return 0;
  uint32_t index = 0;
  for (IChartItem* child = linked(parent->getFirstChildId()); child;
       child = linked(child->getNextSiblingId()), ++index) {
    if (child->getId() == id) return index;
  }
  return 0;
}

com::ComPtr<IUnknown> ChartItemStore::getItemCollection(uint32_t parentId) {
  if (!find(parentId)) return nullptr;
  // One collection is kept per parent, so repeated requests give the same object until the parent
  // is removed or the store is released. Id 0 is valid and gives the top-level collection.
  auto found = m_collections.find(parentId);
  if (found != m_collections.end()) return com::queryInterface<IUnknown>(found->second.get());
  com::ComPtr<ChartItemCollectionBinding> collection =
      createProcessObject<ChartItemCollectionBinding>(collectionClassId());
  if (!collection) return nullptr;
  collection->setStore(self());
  collection->setParentId(parentId);
  m_collections[parentId] = collection;
  return com::queryInterface<IUnknown>(collection.get());
}

void ChartItemStore::detachCollection(uint32_t id) {
  auto found = m_collections.find(id);
  if (found == m_collections.end()) return;
  // The entry is taken out of the map before the collection is changed, so the store no longer
  // offers it while it is being detached. A script may still hold the object, which then has no
  // store.
  com::ComPtr<ChartItemCollectionBinding> collection = std::move(found->second);
  m_collections.erase(found);
  collection->setStore(nullptr);
  collection->setParentId(0);
}

void ChartItemStore::detachAllCollections() {
  std::map<uint32_t, com::ComPtr<ChartItemCollectionBinding>> collections;
  collections.swap(m_collections);
  for (auto& [id, collection] : collections) {
    collection->setStore(nullptr);
    collection->setParentId(0);
  }
}

void ChartItemStore::setLanguageContext(xmob::IXmobFactory* context) {
  m_languageContext = context;
  // Texts are rebuilt only for sample data with automatic text on; otherwise they may be the
  // user's own and stay as they are.
  if (!m_sampleData || !m_autoText) return;
  for (auto& [id, item] : m_items) item->setText(makeAutoText(id));
}

core::LocalWString ChartItemStore::makeAutoText(uint32_t) { return core::LocalWString(); }

void ChartItemStore::applyAutoAttributes(IChartItem& item, uint32_t id) {
  if (m_autoText) giveAutoText(item, id);
  // Ids start at 1 and palette entries at 0, so item 1 takes entry 0. The root never comes through
  // here, so the subtraction cannot wrap.
  applyAutoColors(item, id - 1);
}

void ChartItemStore::applyAutoColors(IChartItem& item, uint32_t index) {
  ChartRuntime* service = getChartRuntime();
  if (!service) return;
  item.setColor(service->paletteColor(static_cast<int32_t>(index)));
  item.setSecondColor(service->paletteColor2(static_cast<int32_t>(index)));
}

void ChartItemStore::fireItemAdded(uint32_t id) {
  m_listeners.fire<ChartItemListener>(
      [id](ChartItemListener& listener) { listener.itemAdded(id); });
}

void ChartItemStore::fireItemRemoved(uint32_t id) {
  m_listeners.fire<ChartItemListener>(
      [id](ChartItemListener& listener) { listener.itemRemoved(id); });
}

void ChartItemStore::notifyOwner() {
  if (m_owner) m_owner->refresh();
}

void ChartItemStore::markOwnerChartChanged() {
  if (!m_owner) return;
  if (IChart* chart = m_owner->getChart()) chart->markChanged();
}

void ChartItemStore::setHiddenWhenExpandedAll(bool value) {
  for (auto& [id, item] : m_items) item->setHiddenWhenExpanded(value);
}

// Renumbers colour ids by first use in item order. Items using 7, 2, 7 give the mapping 7 to 0 and
// 2 to 1, and become 0, 1, 0. The table is then reordered with the same mapping, which keeps items
// and records in step.
void ChartItemStore::compactColors() {
  std::map<uint32_t, uint32_t> positions;
  uint32_t next = 0;
  for (auto& [id, item] : m_items) {
    com::ComPtr<ChartItemColorRef> colors = com::queryInterface<ChartItemColorRef>(item.get());
    if (!colors) continue;
    auto [entry, added] = positions.emplace(colors->getColorId(), next);
    if (added) ++next;
    colors->setColorId(entry->second);
  }
  colorRecords().reorder(positions);
}

void ChartItemStore::collectDescendants(uint32_t id, std::vector<uint32_t>& out) {
  IChartItem* start = find(id);
  if (!start) return;
  // Pre-order without recursion: the stack holds the next sibling to visit at each depth.
  std::vector<uint32_t> pending{start->getFirstChildId()};
  while (!pending.empty()) {
    IChartItem* item = linked(pending.back());
    if (!item) {
      pending.pop_back();
      continue;
    }
    out.push_back(item->getId());
    // The sibling is stored before the push, because push_back changes what back() refers to.
    pending.back() = item->getNextSiblingId();
    pending.push_back(item->getFirstChildId());
  }
}

// The caches are dropped only at the moment of the call. A caller that relinks items after further
// position queries must ask for the map again first.
ChartItemIdMap& ChartItemStore::itemMap() {
  // The caller may relink items: positions found so far no longer hold.
  touch();
  return m_items;
}

HRESULT ChartItemStore::EnumConnectionPoints(IEnumConnectionPoints** out) {
  IConnectionPoint* points[] = {&m_listeners};
  return com::createConnectionPointEnumerator(points, out);
}

HRESULT ChartItemStore::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid != ids::kIID_ChartItemListener) return CONNECT_E_NOCONNECTION;
  *out = &m_listeners;
  // The caller receives its own reference and releases it, as COM requires for an out interface.
  m_listeners.AddRef();
  return S_OK;
}

void ChartItemStore::enumerateResources(IUnknown* visitor, const IID& kind) {
  for (auto& [id, item] : m_items) {
    // Items that do not offer the interface are skipped.
    if (com::ComPtr<core::IStyleResourceHolder> holder =
            com::queryInterface<core::IStyleResourceHolder>(item.get()))
      holder->enumerateResources(visitor, kind);
  }
}

void ChartItemStore::replaceResources(IUnknown* visitor, const IID& kind) {
  for (auto& [id, item] : m_items) {
    if (com::ComPtr<core::IStyleResourceHolder> holder =
            com::queryInterface<core::IStyleResourceHolder>(item.get()))
      holder->replaceResources(visitor, kind);
  }
}

void ChartItemStore::copyLanguageText(std::u16string_view targetCode,
                                      std::u16string_view sourceCode) {
  for (auto& [id, item] : m_items) {
    if (com::ComPtr<LanguageStrings> strings = com::queryInterface<LanguageStrings>(item.get()))
      strings->copyLanguageText(targetCode, sourceCode);
  }
}

}  // namespace chart
