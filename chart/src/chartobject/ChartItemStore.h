#pragma once
// The store of one tree of chart items: ids, the tree under a hidden root, the collection objects
// scripts see, the items' colour table, automatic texts and colours, listener events and the
// list-stream form.
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "annotations/AnnotationConnectionPoint.h"
#include "chartobject/ChartItemColors.h"
#include "chartobject/ChartItemInterfaces.h"
#include "engine/BinarySerializable.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/InterfaceMap.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/StyleResources.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// Whether items form one sound tree under the root (id 0): every item is filed under its own
/// id, every child chain starts at firstChildId, names only held items whose parentId is the
/// parent, ends at lastChildId, and no item is reached twice; every held item is reached. Walks
/// without recursion, so a deep or damaged tree costs no stack.
bool isSoundItemTree(const ChartItemIdMap& items);

/// The shared store. A concrete store derives from com::ObjectRoot<Self> and ChartItemStore,
/// declares its interface map with chartItemStoreInterfaceMap, makes its items (createItem),
/// reports its class (persistenceClassId) and may give automatic texts (makeAutoText) and wrap
/// the list form (overriding toStream and fromStream around writeStoreList and readStoreList).
/// The final construction step of the concrete class calls createRootItem.
///
/// Events come in a fixed order after every edit: automatic attributes, the listener event, then
/// Chart::markChanged of the owner's chart. Ids are handed out from 1 upwards; the store never
/// wraps its counter onto an id in use. Child positions are served from a cursor, so walking a
/// parent's children by position costs one step per child; every edit of the store, and every
/// hand-out of its item map, drops the cursor.
///
/// List form, version 3: sampleData, the entry count, per entry the id and the item's own form,
/// the colour table, autoText, collapsedSubstituteMode. A damaged list, or one whose tree is not
/// sound (a cycle, a dangling or foreign id, an item filed under another id), raises
/// core::Exception and leaves the store as it was.
class ChartItemStore : public IChartItemStore,
                       public ChartItemStoreAccess,
                       public core::PersistentObject,
                       public BinarySerializable,
                       public IConnectionPointContainer,
                       public LanguageStrings,
                       public ChartItemColorTable,
                       public core::IStyleResourceHolder {
 public:
  static constexpr uint32_t kFormatVersion = 3;

  // IChartItemStore
  void assign(IChartItemStore* source) override;
  void setSampleData(bool value) override { m_sampleData = value; }
  bool isSampleData() override { return m_sampleData; }
  bool isEmpty() override { return m_items.size() <= 1; }
  com::ComPtr<IChartItem> getItem(uint32_t id) override;
  com::ComPtr<IChartItem> findOrAddItemByValue(const core::Value& value, bool underParent,
                                               const core::Value& parentValue) override;
  bool hasNestedItems() override;
  bool hasChildren(uint32_t id) override;
  bool hasExpandChildren(uint32_t id) override;
  bool hasCollapsedChildren(uint32_t id) override;
  uint32_t countChildren(uint32_t id) override;
  uint32_t getChildIdAt(uint32_t id, uint32_t index) override;
  uint32_t getLastChildId(uint32_t id) override;
  uint32_t getLastExpandChildId(uint32_t id) override;
  uint32_t getLastCollapsedChildId(uint32_t id) override;
  uint32_t getParentId(uint32_t id) override;
  uint32_t getNextSiblingId(uint32_t id) override;
  bool hasItem(uint32_t id) override { return id != 0 && m_items.count(id) != 0; }
  void setExpanded(uint32_t id, bool expanded, bool recursive) override;
  void showLevel(uint32_t level) override;
  uint32_t getShownDepth() override;
  com::ComPtr<IChartItem> addItem(uint32_t parentId) override;
  /// Null, with nothing changed, for a parent the store does not hold or a sibling that is not
  /// its child.
  com::ComPtr<IChartItem> insertItemAfter(uint32_t parentId, uint32_t afterId) override;
  com::ComPtr<IChartItem> insertItem(uint32_t parentId, uint32_t index) override;
  void removeItem(uint32_t id) override;
  void removeChildren(uint32_t parentId) override;
  void moveItem(uint32_t id, int32_t offset) override;
  uint32_t indexOf(uint32_t id) override;
  uint32_t getChildCount(uint32_t parentId) override;
  com::ComPtr<IUnknown> getItemCollection(uint32_t parentId) override;
  void setLanguageContext(xmob::IXmobFactory* context) override;
  xmob::IXmobFactory* getLanguageContext() override { return m_languageContext; }
  void notifyOwner() override;
  void setOwner(IChartObject* owner) override { m_owner = owner; }
  bool isAutoText() override { return m_autoText; }
  void setAutoText(bool value) override { m_autoText = value; }
  void setHiddenWhenExpandedAll(bool value) override;
  bool isCollapsedSubstituteMode() override { return m_collapsedSubstituteMode; }
  void setCollapsedSubstituteMode(bool value) override { m_collapsedSubstituteMode = value; }
  bool getExtraFlag() override { return m_extraFlag; }
  void setExtraFlag(bool value) override { m_extraFlag = value; }
  uint32_t countShownItems(bool mergeParents) override;
  uint32_t getNextShownId(uint32_t id) override;
  uint32_t getPreviousShownId(uint32_t id) override;
  uint32_t getNextShownSiblingId(uint32_t id) override;
  uint32_t getPreviousShownSiblingId(uint32_t id) override;
  uint32_t getFirstShownChildId(uint32_t id) override;
  uint32_t getLastShownChildId(uint32_t id) override;
  uint32_t getLastShownId() override;
  uint32_t getLastShownDescendantId(uint32_t id) override;
  bool isParentExpanded(uint32_t id) override;
  void compactColors() override;
  void markOwnerChartChanged() override;
  void collectDescendants(uint32_t id, std::vector<uint32_t>& out) override;

  // ChartItemStoreAccess
  ChartItemIdMap& itemMap() override;
  ChartItemColors& colorTable() override { return m_colors; }
  void setNextId(uint32_t id) override { m_nextId = id; }
  ColorRecordTableBase& colorRecordTable() override { return colorRecords(); }

  // core::PersistentObject: the binary form with mode 0.
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // BinarySerializable: the store list itself; a concrete store may wrap it.
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override {
    writeStoreList(storage, mode);
  }
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override {
    readStoreList(storage, mode);
  }

  // IConnectionPointContainer: the one point, of ChartItemListener.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // LanguageStrings: passed to every item in ascending id order.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

  // core::IStyleResourceHolder: passed to every item in ascending id order.
  void enumerateResources(IUnknown* visitor, const IID& kind) override;
  void replaceResources(IUnknown* visitor, const IID& kind) override;

  // ChartItemColorTable
  void clear() override { m_colors.clear(); }
  uint32_t count() override { return m_colors.count(); }
  uint32_t intern(const ChartItemColorPair& pair) override { return m_colors.intern(pair); }
  const ChartItemColorPair& pairAt(uint32_t position) override { return m_colors.pairAt(position); }
  void reorder(const std::map<uint32_t, uint32_t>& positions) override {
    m_colors.reorder(positions);
  }

  /// The next id to hand out: the counter while it is below 0xFFFFFFFF, then the smallest free
  /// id; 0 when every id is taken.
  uint32_t newItemId();
  uint32_t nextId() const { return m_nextId; }

 protected:
  ChartItemStore();
  ~ChartItemStore();

  /// Files a new root item (id 0, level 0xFFFF, expanded) in place of the current one.
  void createRootItem();
  /// Detaches every collection and item (the concrete class's final release step).
  void releaseAll();
  void writeStoreList(core::IOutPersistenceStorage* storage, int32_t mode);
  /// Reads a store list; closeEnclosing, when given, runs after the list is read and before the
  /// store takes it over, so that damage in the lists around it leaves the store as it was too.
  void readStoreList(core::IInPersistenceStorage* storage, int32_t mode,
                     const std::function<void()>& closeEnclosing = {});

  /// The table the items' colour indexes point into: the shared pairs, unless a concrete store
  /// keeps records of its own (it then answers its own table interface to its items).
  virtual ColorRecordTableBase& colorRecords() { return m_colors; }
  /// Reads the colour table of a store list into table, a copy of colorRecords().
  virtual void readColorRecords(core::ListInStream& stream, ColorRecordTableBase& table) {
    table.fromStream(stream);
  }
  /// Whether a list whose items name a colour record its table does not hold is refused as
  /// damaged; by default such items read with the default colours.
  virtual bool refusesUnknownColorIndexes() const { return false; }

  /// A new item of the store's class with a reference; null when it cannot be made.
  virtual com::ComPtr<IChartItem> createItem() = 0;
  virtual CLSID persistenceClassId() = 0;
  /// The automatic text of item id; empty by default.
  virtual core::LocalWString makeAutoText(uint32_t id);
  /// Gives a new item id its automatic text: makeAutoText's, made at once, by default.
  virtual void giveAutoText(IChartItem& item, uint32_t id) { item.setText(makeAutoText(id)); }
  /// Gives a new item its automatic Color and then SecondColor for palette entry index (its id
  /// minus one): the chart service's palette by default.
  virtual void applyAutoColors(IChartItem& item, uint32_t index);
  /// The chart object the store reports to; null before setOwner.
  IChartObject* owner() const { return m_owner; }
  /// The class of the collection objects the store hands out; the shared item collection by
  /// default.
  virtual CLSID collectionClassId() { return ids::kCLSID_ChartItemCollection; }
  /// The store's IUnknown (the concrete map's first row), as the collections see it.
  IChartItemStore* self() { return this; }

 private:
  IChartItem* find(uint32_t id) const;
  /// The item a tree link names; null for 0, which ends a chain (find(0) is the root).
  IChartItem* linked(uint32_t id) const { return id ? find(id) : nullptr; }
  /// Makes, attaches and files a new child of parent; null when ids are exhausted or no item
  /// can be made. link puts it into the parent's chain.
  template <class Link>
  com::ComPtr<IChartItem> makeChild(uint32_t parentId, Link&& link);
  void applyAutoAttributes(IChartItem& item, uint32_t id);
  void fireItemAdded(uint32_t id);
  void fireItemRemoved(uint32_t id);
  void detachCollection(uint32_t id);
  void detachAllCollections();
  /// Detaches and drops every item (firing itemRemoved when fire), leaving a new root.
  void dropAllItems(bool fire);
  /// Forgets the position cursor.
  void touch() { ++m_generation; }
  /// The child before id under parent (0 for the first or a stranger). Answers come from the
  /// siblings remembered as items were linked, or from a walk of one parent's chain; each answer
  /// is checked against the links, so a chain changed behind them is walked again rather than
  /// answered wrongly.
  uint32_t previousSiblingOf(IChartItem& parent, uint32_t id);
  /// Remembers previous as the sibling before id, just linked so.
  void notePrevious(uint32_t id, uint32_t previous) {
    m_previousSiblings.note(id, previous, m_items.size());
  }
  bool wantsCollapsed(IChartItem& item);
  void countShown(IChartItem& parent, bool mergeParents, uint32_t& count);

  AnnotationConnectionPoint m_listeners;
  bool m_sampleData = false;
  ChartItemIdMap m_items;
  std::map<uint32_t, com::ComPtr<ChartItemCollectionBinding>> m_collections;
  uint32_t m_nextId = 1;
  xmob::IXmobFactory* m_languageContext = nullptr;
  IChartObject* m_owner = nullptr;
  bool m_autoText = true;
  bool m_collapsedSubstituteMode = false;
  bool m_extraFlag = false;
  ChartItemColors m_colors;

  // The position cursor: child index of childId under parentId, valid while generation holds.
  uint64_t m_generation = 0;
  struct Cursor {
    uint64_t generation = ~uint64_t{0};
    uint32_t parentId = 0;
    uint32_t index = 0;
    uint32_t childId = 0;
  } m_cursor;
  struct CountCache {
    uint64_t generation = ~uint64_t{0};
    uint32_t parentId = 0;
    uint32_t count = 0;
  } m_countCache;
  // The sibling before each item, as recorded when it was linked in or when its parent's chain
  // was last walked; see previousSiblingOf. Kept by id in a vector while the store's ids are
  // dense (the usual case), ids beyond it hashed; entries of an older walk are told apart by
  // their stamp, so a new walk need not clear the vector.
  class PreviousSiblings {
   public:
    static constexpr uint32_t kUnknown = 0xFFFFFFFFu;

    /// Starts a walk: forgets every entry, and keeps ids up to lastId by id when they are dense
    /// among count items.
    void restart(uint32_t lastId, std::size_t count);
    /// Records previous as the sibling before id in the walk; false when id is recorded already.
    bool record(uint32_t id, uint32_t previous);
    /// The sibling recorded before id, or kUnknown.
    uint32_t lookup(uint32_t id) const;
    /// Forgets id.
    void forget(uint32_t id);
    /// Records previous before id, over what was there.
    void update(uint32_t id, uint32_t previous);
    /// Records previous before a new item id of a store of count items, by id only (a store of
    /// sparse ids walks instead).
    void note(uint32_t id, uint32_t previous, std::size_t count);

   private:
    struct Slot {
      uint32_t stamp = 0;
      uint32_t previous = 0;
    };
    static bool dense(uint32_t id, std::size_t count) { return id <= 2 * count + 64; }
    uint32_t m_stamp = 1;
    std::vector<Slot> m_byId;
    std::unordered_map<uint32_t, uint32_t> m_hashed;
  } m_previousSiblings;
};

/// The interface map of a store class Self (a ChartItemStore): IChartItemStore,
/// ChartItemStoreAccess, PersistentObject, BinarySerializable, IConnectionPointContainer,
/// IStyleResourceHolder, LanguageStrings, ColorTable (ChartItemColorTable unless the store names
/// its own).
template <class Self, class ColorTable = ChartItemColorTable>
constexpr std::array<com::InterfaceEntry<Self>, 8> chartItemStoreInterfaceMap() {
  return {
      com::entry<Self, IChartItemStore>(),           com::entry<Self, ChartItemStoreAccess>(),
      com::entry<Self, core::PersistentObject>(),    com::entry<Self, BinarySerializable>(),
      com::entry<Self, IConnectionPointContainer>(), com::entry<Self, core::IStyleResourceHolder>(),
      com::entry<Self, LanguageStrings>(),           com::entry<Self, ColorTable>()};
}

}  // namespace chart
