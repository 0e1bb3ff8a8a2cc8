// The item store's list-stream form, copying a store, and the soundness check of a tree read
// from outside.
#include "chartobject/ChartItem.h"
#include "chartobject/ChartItemStore.h"
#include "module/ChartException.h"
#include "platform/com/HResultOf.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

#include <algorithm>
#include <unordered_set>

namespace chart {

namespace {

constexpr uint32_t kLastId = 0xFFFFFFFFu;
// The smallest entry: the id (a tag and 4 bytes) and an item list (its begin and end).
constexpr std::size_t kMinEntryBytes = 7;

// The counter after reading id: above it, never wrapping round to 0 (which would hand out 1
// again while 1 may be taken).
uint32_t counterAfter(uint32_t nextId, uint32_t id) {
  // The id + 1 below would wrap to 0 for this id. Otherwise the counter only rises: from 5, id 9
  // gives 10 and id 3 leaves 5.
  if (id == kLastId) return kLastId;
  return std::max(nextId, id + 1);
}

}  // namespace

// Walks from item 0 along the first-child and next-sibling ids with an explicit stack, so a deep
// tree from outside cannot exhaust the call stack. The links are ids, not pointers, so each one
// has to be looked up and checked.
bool isSoundItemTree(const ChartItemIdMap& items) {
  auto find = [&items](uint32_t id) -> IChartItem* {
    auto found = items.find(id);
    return found == items.end() ? nullptr : found->second.get();
  };
  IChartItem* root = find(0);
  if (!root) return false;
  // This pass comes first because the walk below uses the items without testing for null and takes
  // an item's own id as its key.
  for (const auto& [id, item] : items) {
    if (!item || item->getId() != id) return false;
  }
  std::unordered_set<uint32_t> reached{0};
  std::vector<IChartItem*> parents{root};
  while (!parents.empty()) {
    IChartItem* parent = parents.back();
    parents.pop_back();
    const uint32_t parentId = parent->getId();
    uint32_t last = 0;
    for (uint32_t childId = parent->getFirstChildId(); childId != 0;) {
      IChartItem* child = find(childId);
      // A dangling id, an item of another parent, or one reached before (a cycle or a shared
      // child) makes the tree unsound.
      if (!child || child->getParentId() != parentId || !reached.insert(childId).second)
        return false;
      parents.push_back(child);
      last = childId;
      childId = child->getNextSiblingId();
    }
    // The stored last child must be the one the sibling chain ends at (0 for no children), since
    // other walks start from that id.
    if (parent->getLastChildId() != last) return false;
  }
  // Items the walk did not reach, such as an orphan or a closed ring apart from the root, show up
  // as a difference in size.
  return reached.size() == items.size();
}

HRESULT ChartItemStore::getClassID(CLSID* out) {
  if (!out) return E_POINTER;
  *out = persistenceClassId();
  return S_OK;
}

HRESULT ChartItemStore::save(core::IOutPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { toStream(storage, 0); });
}

HRESULT ChartItemStore::load(core::IInPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { fromStream(storage, 0); });
}

// The order of values is a contract with readStoreList: version, sample flag, entry count, the id
// and item of each entry, colour records, then the two mode flags. A change here needs the same
// change there, chosen by the version.
void ChartItemStore::writeStoreList(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(static_cast<int32_t>(kFormatVersion));
  stream.put(m_sampleData);
  stream.put(static_cast<uint32_t>(m_items.size()));
  for (auto& [id, item] : m_items) {
    stream.put(id);
    com::ComPtr<BinarySerializable> form = com::queryInterface<BinarySerializable>(item.get());
    if (!form) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    form->toStream(storage, mode);
  }
  colorRecords().toStream(stream);
  stream.put(m_autoText);
  stream.put(m_collapsedSubstituteMode);
  stream.putEndOfList();
}

// Reads into staged items and local values first, and replaces the store's own items and flags
// only after every check has passed. A refused stream therefore leaves the old items in place.
void ChartItemStore::readStoreList(core::IInPersistenceStorage* storage, int32_t mode,
                                   const std::function<void()>& closeEnclosing) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  // The items read attach to this store to intern their colours; the table and the staged items
  // are put back if anything fails.
  ColorRecordTableBase& table = colorRecords();
  const std::unique_ptr<ColorRecordTableBase> savedColors = table.clone();
  ChartItemIdMap staged;
  auto abandon = [&] {
    for (auto& [id, item] : staged) item->setStore(nullptr);
    table.copyFromTable(*savedColors);
  };
  try {
    stream.getBeginOfList();
    const int32_t version = stream.getInt();
    const bool sampleData = stream.getBool();
    const uint32_t entryCount = stream.getUInt();
    // Bounds the count by the bytes left before any item is created: 70 remaining bytes allow at
    // most 70 / 7 = 10 entries.
    if (entryCount > stream.remaining() / kMinEntryBytes)
      throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    uint32_t nextId = 1;
    for (uint32_t i = 0; i < entryCount; ++i) {
      const uint32_t id = stream.getUInt();
      com::ComPtr<IChartItem> item = createItem();
      com::ComPtr<BinarySerializable> form = com::queryInterface<BinarySerializable>(item.get());
      if (!form) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
      item->setStore(self());
      form->fromStream(storage, mode);
      staged[id] = std::move(item);
      nextId = counterAfter(nextId, id);
    }
    // Entry 0 is the root that the soundness check and the tree walks start from, so a list
    // without one gets it here.
    if (!staged.count(0)) {
      com::ComPtr<IChartItem> root = createItem();
      if (!root) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
      root->setStore(self());
      root->setLevel(ChartItem::kRootLevel);
      root->setExpandedFlag(true);
      staged[0] = std::move(root);
    }
    if (!isSoundItemTree(staged)) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    // This copy is taken after the items were read, so it includes the colours they interned. A
    // list of version 2 or lower holds no records and keeps the table in that state.
    const std::unique_ptr<ColorRecordTableBase> colors = table.clone();
    if (version > 2) readColorRecords(stream, *colors);
    if (refusesUnknownColorIndexes()) {
      for (const auto& [id, item] : staged) {
        com::ComPtr<ChartItemColorRef> color = com::queryInterface<ChartItemColorRef>(item.get());
        // Valid ids run from 0 to count - 1: with 3 records, id 3 is refused.
        if (color && color->getColorId() >= colors->count())
          throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
      }
    }
    // An older list lacks one or both flags, and the store then keeps its present value: version 1
    // brings autoText only, version 0 neither.
    bool autoText = m_autoText;
    bool substitute = m_collapsedSubstituteMode;
    if (version > 0) autoText = stream.getBool();
    if (version > 1) substitute = stream.getBool();
    stream.skipListContent();
    stream.getEndOfList();
    // Runs before the store is changed, so an error in the enclosing list still refuses the whole
    // read.
    if (closeEnclosing) closeEnclosing();

    detachAllCollections();
    for (auto& [id, item] : m_items) {
      // A caller may still hold an old item, so it is cut off from the store before the map lets
      // go of it.
      item->setStore(nullptr);
      item->setId(0);
    }
    m_items = std::move(staged);
    m_sampleData = sampleData;
    m_nextId = nextId;
    table.copyFromTable(*colors);
    m_autoText = autoText;
    m_collapsedSubstituteMode = substitute;
    touch();
  } catch (...) {
    abandon();
    throw;
  }
}

void ChartItemStore::dropAllItems(bool fire) {
  detachAllCollections();
  ChartItemIdMap items;
  // The map is emptied before any removal is fired, so a listener that looks into the store finds
  // none of the old items.
  items.swap(m_items);
  for (auto& [id, item] : items) {
    if (fire && id != 0) fireItemRemoved(id);
    item->setStore(nullptr);
    item->setId(0);
  }
  touch();
  createRootItem();
  // Id 0 belongs to the root just created, so the first free id is 1.
  m_nextId = 1;
}

void ChartItemStore::assign(IChartItemStore* source) {
  com::ComPtr<ChartItemStoreAccess> access = com::queryInterface<ChartItemStoreAccess>(source);
  // Copying a store onto itself has to stop here, because dropAllItems would empty the source.
  if (!access || source == static_cast<IChartItemStore*>(this)) return;
  m_sampleData = access->isSampleData();
  dropAllItems(true);
  for (const auto& [id, sourceItem] : access->itemMap()) {
    com::ComPtr<IChartItem> item = createItem();
    if (!item) continue;
    item->setStore(self());
    item->assign(sourceItem.get());
    // dropAllItems has just made a root; it is detached before the copy of the source's root takes
    // its place.
    if (IChartItem* old = id == 0 ? m_items[0].get() : nullptr) old->setStore(nullptr);
    m_items[id] = std::move(item);
    // The counter follows from the copied ids: 0, 1 and 4 leave it at 5.
    m_nextId = counterAfter(m_nextId, id);
  }
  colorRecords().copyFromTable(access->colorRecordTable());
  touch();
}

}  // namespace chart
