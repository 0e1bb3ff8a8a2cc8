#pragma once
// The interfaces of hierarchical chart items and their stores, shared by the dendrogram, the
// Gantt chart and the pivot chart: an item (IChartItem), its colour reference, the store
// (IChartItemStore) with its direct access, colour table and listener, and the binding of the
// collection objects that show the children of an item to scripts.
//
// Item ids are unsigned 32-bit; id 0 names a store's hidden root item and marks removed items.
#include <cstdint>
#include <map>
#include <vector>

#include "chartobject/ChartItemIdMap.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/core/Color.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"

namespace xmob {
struct IXmobFactory;
}

namespace chart {

struct IChartObject;
struct IChartItemStore;

/// The colours of one item: first is its "Color", second its "SecondColor".
struct ChartItemColorPair {
  core::Color first;
  core::Color second;

  friend bool operator==(const ChartItemColorPair& a, const ChartItemColorPair& b) = default;
};

/// One node of a store's tree and, at once, the script value scripts hold. The tree links are
/// written only by the store's editing operations; none of these operations notifies anyone.
struct IChartItem : IUnknown {
  static constexpr IID iid = ids::kIID_IChartItem;

  /// Copies ids, value, text, flags, colour pair index and details of source (not its store);
  /// a null source does nothing.
  virtual void assign(IChartItem* source) = 0;
  /// The owning store, not counted; null while the item belongs to none.
  virtual IChartItemStore* getStore() = 0;
  /// Attaches the item to store (null detaches) and moves its colour pair into store's table.
  virtual void setStore(IChartItemStore* store) = 0;
  virtual uint32_t getId() = 0;
  virtual void setId(uint32_t id) = 0;
  virtual uint32_t getParentId() = 0;
  virtual void setParentId(uint32_t id) = 0;
  virtual uint32_t getFirstChildId() = 0;
  virtual void setFirstChildId(uint32_t id) = 0;
  virtual uint32_t getNextSiblingId() = 0;
  virtual void setNextSiblingId(uint32_t id) = 0;
  virtual uint32_t getLastChildId() = 0;
  virtual void setLastChildId(uint32_t id) = 0;
  /// The whole flags word: bit 0 expanded, 1 colorPriority, 2 hiddenWhenExpanded,
  /// 3 shownWhenCollapsed, bits 16-31 the level.
  virtual uint32_t getFlags() = 0;
  virtual void setFlags(uint32_t flags) = 0;
  /// The level, zero-extended from 16 bits (the root answers 0xFFFF).
  virtual uint32_t getLevel() = 0;
  /// Only the low 16 bits of level survive.
  virtual void setLevel(uint32_t level) = 0;
  virtual void getValue(core::GenericValue& out) = 0;
  virtual void setValue(const core::GenericValue& value) = 0;
  virtual bool isExpanded() = 0;
  virtual void setExpandedFlag(bool expanded) = 0;
  /// Asks the store to set the expanded flag of this item (and, when recursive, of its
  /// descendants); nothing without a store.
  virtual void expand(bool expanded, bool recursive) = 0;
  virtual const core::LocalWString& getText() = 0;
  virtual void setText(const core::LocalWString& text) = 0;
  /// The text in language; when that is empty, the value's string form.
  virtual tql::WString getPresentation(std::u16string_view language) = 0;
  virtual void getDetails(core::GenericValue& out) = 0;
  virtual void setDetails(const core::GenericValue& value) = 0;
  virtual bool getColorPriority() = 0;
  virtual void setColorPriority(bool value) = 0;
  /// The colours live in the store's colour table; without a store reads give the default
  /// colour and writes are ignored.
  virtual core::Color getColor() = 0;
  virtual void setColor(const core::Color& color) = 0;
  virtual core::Color getSecondColor() = 0;
  virtual void setSecondColor(const core::Color& color) = 0;
  virtual bool isHiddenWhenExpanded() = 0;
  virtual void setHiddenWhenExpanded(bool value) = 0;
  virtual bool isShownWhenCollapsed() = 0;
  virtual void setShownWhenCollapsed(bool value) = 0;

 protected:
  ~IChartItem() = default;
};

/// Direct access to an item's colour pair index, for copying and compacting colour tables.
struct ChartItemColorRef : IUnknown {
  static constexpr IID iid = ids::kIID_ChartItemColorRef;
  virtual uint32_t getColorId() = 0;
  virtual void setColorId(uint32_t id) = 0;

 protected:
  ~ChartItemColorRef() = default;
};

/// The deduplicated colour pairs of a store's items; a pair's position is its colour id.
struct ChartItemColorTable : IUnknown {
  static constexpr IID iid = ids::kIID_ChartItemColorTable;
  virtual void clear() = 0;
  virtual uint32_t count() = 0;
  /// The position of an equal pair, appending pair when there is none.
  virtual uint32_t intern(const ChartItemColorPair& pair) = 0;
  /// The pair at position; a position beyond the table (a damaged stream can name one) answers
  /// the default pair rather than reading outside it.
  virtual const ChartItemColorPair& pairAt(uint32_t position) = 0;
  /// The pair at old position moves to new position; the table has as many pairs as the map
  /// has entries.
  virtual void reorder(const std::map<uint32_t, uint32_t>& positions) = 0;

 protected:
  ~ChartItemColorTable() = default;
};

/// What a store tells its owner about items added and removed.
struct ChartItemListener : IUnknown {
  static constexpr IID iid = ids::kIID_ChartItemListener;
  virtual void itemAdded(uint32_t id) = 0;
  virtual void itemRemoved(uint32_t id) = 0;

 protected:
  ~ChartItemListener() = default;
};


class ChartItemColors;
class ColorRecordTableBase;

/// A store's tree, items, colours and shown-row order. Operations taking an id answer 0, false
/// or null, and change nothing, for an id the store does not hold.
struct IChartItemStore : IUnknown {
  static constexpr IID iid = ids::kIID_IChartItemStore;

  /// Becomes a copy of source (new item objects, same ids and colours); fires itemRemoved for
  /// the old items and nothing else. A source that is no store does nothing.
  virtual void assign(IChartItemStore* source) = 0;
  virtual void setSampleData(bool value) = 0;
  virtual bool isSampleData() = 0;
  /// True when the store holds nothing but its root.
  virtual bool isEmpty() = 0;
  /// The item of id with a reference; null for 0 and unknown ids.
  virtual com::ComPtr<IChartItem> getItem(uint32_t id) = 0;
  /// The first item (ascending ids) whose Value equals value, else a new top-level item, or one
  /// under the last item whose Value equals parentValue when underParent, holding value.
  virtual com::ComPtr<IChartItem> findOrAddItemByValue(const core::Value& value, bool underParent,
                                                       const core::Value& parentValue) = 0;
  /// True when some top-level item has children.
  virtual bool hasNestedItems() = 0;
  virtual bool hasChildren(uint32_t id) = 0;
  virtual bool hasExpandChildren(uint32_t id) = 0;
  virtual bool hasCollapsedChildren(uint32_t id) = 0;
  virtual uint32_t countChildren(uint32_t id) = 0;
  /// The child at position index of id (0: the top level); 0 when there are fewer children.
  virtual uint32_t getChildIdAt(uint32_t id, uint32_t index) = 0;
  virtual uint32_t getLastChildId(uint32_t id) = 0;
  virtual uint32_t getLastExpandChildId(uint32_t id) = 0;
  virtual uint32_t getLastCollapsedChildId(uint32_t id) = 0;
  virtual uint32_t getParentId(uint32_t id) = 0;
  virtual uint32_t getNextSiblingId(uint32_t id) = 0;
  /// id is non-zero and held.
  virtual bool hasItem(uint32_t id) = 0;
  virtual void setExpanded(uint32_t id, bool expanded, bool recursive) = 0;
  /// 0 expands every item; n collapses every item below level n - 1.
  virtual void showLevel(uint32_t level) = 0;
  /// The number of levels among the shown rows.
  virtual uint32_t getShownDepth() = 0;
  /// A new last child of parentId; null for an unknown parent or when ids are exhausted.
  virtual com::ComPtr<IChartItem> addItem(uint32_t parentId) = 0;
  /// A new child right after afterId (first when afterId is 0 or unknown).
  virtual com::ComPtr<IChartItem> insertItemAfter(uint32_t parentId, uint32_t afterId) = 0;
  /// A new child at position index; index = child count appends, a larger one gives null.
  virtual com::ComPtr<IChartItem> insertItem(uint32_t parentId, uint32_t index) = 0;
  /// Removes id and its subtree, deepest first, firing itemRemoved for each.
  virtual void removeItem(uint32_t id) = 0;
  /// Removes every child of parentId with its subtree; 0 clears the store.
  virtual void removeChildren(uint32_t parentId) = 0;
  /// Moves id offset places among its siblings (negative: towards the first).
  virtual void moveItem(uint32_t id, int32_t offset) = 0;
  /// The position of id among its siblings; 0 for unknown ids.
  virtual uint32_t indexOf(uint32_t id) = 0;
  virtual uint32_t getChildCount(uint32_t parentId) = 0;
  /// The one collection object of parentId's children, made on first request; null for an
  /// unknown parent or when the process cannot make one.
  virtual com::ComPtr<IUnknown> getItemCollection(uint32_t parentId) = 0;
  /// The owner's language context (not counted); with sample data and automatic texts every
  /// item's text is rebuilt for it.
  virtual void setLanguageContext(xmob::IXmobFactory* context) = 0;
  virtual xmob::IXmobFactory* getLanguageContext() = 0;
  /// IChartObject::refresh of the owner, when there is one.
  virtual void notifyOwner() = 0;
  /// The owner (not counted; null: none).
  virtual void setOwner(IChartObject* owner) = 0;
  virtual bool isAutoText() = 0;
  virtual void setAutoText(bool value) = 0;
  virtual void setHiddenWhenExpandedAll(bool value) = 0;
  virtual bool isCollapsedSubstituteMode() = 0;
  virtual void setCollapsedSubstituteMode(bool value) = 0;
  /// A flag kept for the owner; the store never reads it.
  virtual bool getExtraFlag() = 0;
  virtual void setExtraFlag(bool value) = 0;
  /// The number of shown rows; with mergeParents an expanded hiddenWhenExpanded item whose
  /// children add rows is no row of its own.
  virtual uint32_t countShownItems(bool mergeParents) = 0;
  /// The shown row after id (0: the first row); 0 after the last.
  virtual uint32_t getNextShownId(uint32_t id) = 0;
  /// The shown row before id (0: the last row); 0 before the first and in substitute mode.
  virtual uint32_t getPreviousShownId(uint32_t id) = 0;
  virtual uint32_t getNextShownSiblingId(uint32_t id) = 0;
  virtual uint32_t getPreviousShownSiblingId(uint32_t id) = 0;
  virtual uint32_t getFirstShownChildId(uint32_t id) = 0;
  virtual uint32_t getLastShownChildId(uint32_t id) = 0;
  virtual uint32_t getLastShownId() = 0;
  /// The last shown row below id; 0 (not id) when id shows no children.
  virtual uint32_t getLastShownDescendantId(uint32_t id) = 0;
  virtual bool isParentExpanded(uint32_t id) = 0;
  /// Drops the colour pairs no item uses, renumbering in order of first use by ascending id.
  virtual void compactColors() = 0;
  /// Chart::markChanged of the owner's chart, when there is an owner.
  virtual void markOwnerChartChanged() = 0;
  /// Appends the descendants of id in pre-order.
  virtual void collectDescendants(uint32_t id, std::vector<uint32_t>& out) = 0;

 protected:
  ~IChartItemStore() = default;
};

/// Direct access for copying stores and for the XML readers and writers.
struct ChartItemStoreAccess : IUnknown {
  static constexpr IID iid = ids::kIID_ChartItemStoreAccess;
  virtual bool isSampleData() = 0;
  /// The items themselves, root included.
  /// Whoever changes the map directly keeps the store's invariants.
  virtual ChartItemIdMap& itemMap() = 0;
  virtual ChartItemColors& colorTable() = 0;
  virtual void setNextId(uint32_t id) = 0;
  /// The colour table the store's items use, whatever its records (colorTable holds the shared
  /// pairs; a store with records of its own leaves it empty).
  virtual ColorRecordTableBase& colorRecordTable() = 0;

 protected:
  ~ChartItemStoreAccess() = default;
};

/// How a store binds the collection object of one parent.
struct ChartItemCollectionBinding : IUnknown {
  static constexpr IID iid = ids::kIID_ChartItemCollectionBinding;
  /// Not counted; null detaches the collection.
  virtual void setStore(IChartItemStore* store) = 0;
  virtual void setParentId(uint32_t id) = 0;

 protected:
  ~ChartItemCollectionBinding() = default;
};

}  // namespace chart
