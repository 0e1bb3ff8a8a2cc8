// The fill of the pivot data model: the points and series trees and the value map, read from the
// host's source through one slice cache per fill.
#include "chartobject/ChartItemStore.h"
#include "engine/SeriesData.h"
#include "pivot/PivotChartDataModel.h"
#include "pivot/PivotChartDimensionItem.h"
#include "pivot/PivotSourceErrorObject.h"
#include "pivot/PivotSourceTranslatorException.h"
#include "platform/core/PivotSourceException.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

// Marks that no single resource has been chosen yet. It is negative, so it cannot equal a uint32_t
// handle, and this is why the resource travels as int64_t until fillCells.
constexpr int64_t kSeveralResources = -100;

PivotItemKeyValue keyOf(IChartItemStore& store, uint32_t id) {
  PivotItemKeyValue key;
  if (com::ComPtr<IPivotItemKey> keyed =
          com::queryInterface<IPivotItemKey>(store.getItem(id).get()))
    keyed->getKey(key);
  return key;
}

/// Takes a field item's pair onto the path for one step down the tree and puts the path back
/// after it: a deeper level of the same field replaces the member of the last pair.
class PathStep {
 public:
  // With the path (7, a), a step to (7, b) gives (7, b), and a step to (9, c) gives (7, a), (9,
  // c). The replaced member is remembered as a raw pointer, so the caller's key must keep it alive
  // until the step ends.
  PathStep(PivotPath& path, uint32_t handle, IUnknown* member) : m_path(path) {
    if (!path.empty() && path.back().first == handle) {
      m_replaced = true;
      m_oldMember = path.back().second;
      path.back().second = member;
    } else {
      path.emplace_back(handle, member);
    }
  }
  // Runs on an exception too, so callers up the stack find the path they passed. Steps must end in
  // the reverse order of their creation, which nested scopes guarantee.
  ~PathStep() {
    if (m_replaced)
      m_path.back().second = m_oldMember;
    else
      m_path.pop_back();
  }
  // A copy would undo the same step twice.
  PathStep(const PathStep&) = delete;
  PathStep& operator=(const PathStep&) = delete;

 private:
  PivotPath& m_path;
  bool m_replaced = false;
  IUnknown* m_oldMember = nullptr;
};

}  // namespace

tql::WString PivotChartDataModel::languageCode() {
  return m_xmobFactory ? m_xmobFactory->languageCode() : tql::WString();
}

// Id 0 stands for the root, so removing its children empties a tree. The values are cleared along
// with the trees because they are stored under item ids.
void PivotChartDataModel::clearContent() {
  for (IChartItemStore* store : {m_pointsStore.get(), m_seriesStore.get()}) {
    if (!store) continue;
    store->removeChildren(0);
    store->compactColors();
  }
  if (m_valueMap) m_valueMap->clearValues();
}

// Both trees must be complete before the value step, which walks them to find its cells. The old
// content is cleared before the layout is checked, so a layout without resources, or with an empty
// area, leaves an empty chart rather than the previous one.
void PivotChartDataModel::fill() {
  if (!m_source || !m_pointsStore || !m_seriesStore || !m_valueMap) return;
  clearContent();
  if (m_resources.empty() || m_pointsArea.empty() || m_seriesArea.empty()) return;
  try {
    PivotSliceCache cache(*m_source);
    fillStore(*m_pointsStore, m_pointsValuesShowMode, m_pointsArea, cache);
    fillStore(*m_seriesStore, m_seriesValuesShowMode, m_seriesArea, cache);
    // The tree whose area holds the data entries is walked as the outer one, because only outer
    // items are asked which resource they stand for. The inner tree supplies nothing but field
    // members.
    bool pointsOuter = false;
    for (const PivotAreaEntry& entry : m_pointsArea) pointsOuter = pointsOuter || !entry.isField;
    IChartItemStore& outer = pointsOuter ? *m_pointsStore : *m_seriesStore;
    IChartItemStore& inner = pointsOuter ? *m_seriesStore : *m_pointsStore;
    // A single resource may have no item of its own in the tree, so its handle is passed down from
    // here. With two or more, the resource items choose it.
    const int64_t resource =
        m_resources.size() >= 2 ? kSeveralResources : m_resources.begin()->second.handle;
    InnerTree innerTree;
    collectInnerTree(inner, 0, innerTree);
    for (uint32_t id = outer.getChildIdAt(0, 0); id != 0; id = outer.getNextSiblingId(id)) {
      PivotPath path;
      const PivotItemKeyValue key = keyOf(outer, id);
      // fillValuesFor expects the pair of its own item to be on the path already. A top-level
      // resource item has no pair and starts with an empty path.
      if (key.isField)
        if (auto record = m_fields.find(key.key); record != m_fields.end())
          path.emplace_back(record->second.handle, key.member.get());
      fillValuesFor(outer, id, pointsOuter, path, cache, resource, innerTree);
    }
  } catch (const core::PivotSourceException& error) {
    // The error can come midway, so half-built trees and values are dropped before the error is
    // passed on in translated form.
    clearContent();
    throw PivotSourceTranslatorException(PivotSourceTranslatorException::kDataSourceError,
                                         makePivotSourceErrorObject(error));
  }
}

void PivotChartDataModel::fillStore(IChartItemStore& store, int32_t showMode, const AreaList& area,
                                    PivotSliceCache& cache) {
  uint32_t previousFieldId = 0;
  for (const PivotAreaEntry& entry : area) {
    if (!entry.isField) {
      // A single resource gets an item only when it is alone in its area. For the list X, A with
      // one resource, the tree shows just the members of A, and with two resources each data entry
      // gets its item.
      if (m_resources.size() >= 2 || (m_resources.size() == 1 && area.size() == 1))
        addResourceItem(store, entry);
      continue;
    }
    addFieldLevel(store, showMode, entry, previousFieldId, cache);
    previousFieldId = entry.id;
  }
  store.compactColors();
}

void PivotChartDataModel::addResourceItem(IChartItemStore& store, const PivotAreaEntry& entry) {
  auto record = m_resources.find(entry.id);
  if (record == m_resources.end()) return;
  com::ComPtr<IChartItem> item = store.addItem(0);
  if (!item) return;
  item->setText(core::LocalWString(languageCode().view(), record->second.presentation));
  item->setColor(record->second.color);
  item->setHiddenWhenExpanded(true);
  // The key holds the model's own resource id, not the source's handle. The handle is looked up in
  // the record whenever it is needed.
  if (com::ComPtr<IPivotItemKey> keyed = com::queryInterface<IPivotItemKey>(item.get()))
    keyed->setKey({false, entry.id, nullptr});
}

// The first field in an empty tree becomes the top level. Otherwise the field is added below the
// items already there, walking down from each top-level item with a path that starts at that item.
void PivotChartDataModel::addFieldLevel(IChartItemStore& store, int32_t showMode,
                                        const PivotAreaEntry& entry, uint32_t previousFieldId,
                                        PivotSliceCache& cache) {
  PivotPath path;
  if (store.isEmpty()) {
    addFieldUnder(store, showMode, 0, entry, previousFieldId, cache, path);
    return;
  }
  for (uint32_t id = store.getChildIdAt(0, 0); id != 0; id = store.getNextSiblingId(id)) {
    path.clear();
    const PivotItemKeyValue key = keyOf(store, id);
    if (key.isField)
      if (auto record = m_fields.find(key.key); record != m_fields.end())
        path.emplace_back(record->second.handle, key.member.get());
    addFieldUnder(store, showMode, id, entry, previousFieldId, cache, path);
  }
}

void PivotChartDataModel::addFieldUnder(IChartItemStore& store, int32_t showMode, uint32_t parentId,
                                        const PivotAreaEntry& entry, uint32_t previousFieldId,
                                        PivotSliceCache& cache, PivotPath& path) {
  bool attach = true;
  // Read before addMembers puts new items under the same parent. With no earlier child this is 0,
  // and the loop below does not go into the members just added.
  const uint32_t firstChild = parentId != 0 ? store.getChildIdAt(parentId, 0) : 0;
  if (parentId != 0) {
    const PivotItemKeyValue key = keyOf(store, parentId);
    // Under a field item, members are added only if it belongs to the field placed just before
    // this one. With A, B, C in the area, adding C passes through the items of A without attaching
    // and attaches at those of B, at every member level of B.
    if (key.isField) attach = key.key == previousFieldId;
  }
  if (attach) {
    auto record = m_fields.find(entry.id);
    if (record == m_fields.end()) return;
    com::ComPtr<host::IPivotField> field;
    m_source->getField(field, record->second.handle);
    // Thrown as the source's own exception type so that the handler in fill clears the content and
    // translates it like any other source error.
    if (!field) throw core::PivotSourceException(u"The pivot data source gave no field");
    host::IPivotSlice& slice = cache.getSlice(path, record->second.handle);
    host::PivotMembers members;
    // A null parent asks for the field's top members. addMembers fetches the deeper ones itself.
    slice.getMembers(nullptr, members);
    addMembers(store, showMode, parentId, *field, members, record->second, entry.id, slice);
  }
  if (parentId == 0) return;
  for (uint32_t child = firstChild; child != 0; child = store.getNextSiblingId(child)) {
    const PivotItemKeyValue key = keyOf(store, child);
    auto childRecord = key.isField ? m_fields.find(key.key) : m_fields.end();
    if (childRecord != m_fields.end()) {
      // The child's member goes onto the path before the descent, so slices asked for further down
      // are narrowed to it. A nested member of the same field replaces its parent's pair.
      PathStep step(path, childRecord->second.handle, key.member.get());
      addFieldUnder(store, showMode, child, entry, previousFieldId, cache, path);
    } else {
      addFieldUnder(store, showMode, child, entry, previousFieldId, cache, path);
    }
  }
}

// Adds the members as siblings under parentId and then, for each, its child members from the same
// slice, so a hierarchical field becomes a subtree of items that all carry the same field id.
void PivotChartDataModel::addMembers(IChartItemStore& store, int32_t showMode, uint32_t parentId,
                                     host::IPivotField& field, const host::PivotMembers& members,
                                     PivotFieldRecord& record, uint32_t fieldId,
                                     host::IPivotSlice& slice) {
  // Each item is inserted after the previous one, which keeps the source's order of members.
  uint32_t after = 0;
  for (const com::ComPtr<IUnknown>& member : members) {
    com::ComPtr<IChartItem> item = store.insertItemAfter(parentId, after);
    if (!item) return;
    const uint32_t id = item->getId();
    if (com::ComPtr<IPivotItemKey> keyed = com::queryInterface<IPivotItemKey>(item.get()))
      keyed->setKey({true, fieldId, member});
    if (member) {
      core::Value value;
      field.getMemberValue(member.get(), value, &slice);
      tql::WString text = valueAsText(value);
      // A value Oslo with one attribute value Norway gives the text "Oslo, Norway". An attribute
      // the source does not supply is left out together with its comma.
      for (const PivotAttributeEntry& attribute : record.attributes) {
        core::Value attributeValue;
        if (!field.getMemberAttribute(member.get(), attribute.handle, attributeValue, &slice))
          continue;
        text += u", ";
        text += valueAsText(attributeValue);
      }
      item->setText(core::LocalWString(languageCode().view(), text));
    }
    if (record.valueRegistry) {
      PivotValueRecord entry;
      // A member that the registry does not know gets a default color.
      item->setColor(record.valueRegistry->getValueInfo(member.get(), entry) ? entry.color
                                                                             : core::Color());
    }
    if (showMode == 1) item->setHiddenWhenExpanded(true);
    host::PivotMembers children;
    slice.getMembers(member.get(), children);
    addMembers(store, showMode, id, field, children, record, fieldId, slice);
    after = id;
  }
}

void PivotChartDataModel::collectInnerTree(IChartItemStore& store, uint32_t parentId,
                                           InnerTree& out) {
  // Items without a placed field get no values, and neither do their subtrees.
  for (uint32_t id = store.getChildIdAt(parentId, 0); id != 0; id = store.getNextSiblingId(id)) {
    const PivotItemKeyValue key = keyOf(store, id);
    auto record = key.isField ? m_fields.find(key.key) : m_fields.end();
    if (record == m_fields.end()) continue;
    // An index is kept instead of a reference, because the recursive call appends to the vector
    // and may move its elements.
    const size_t at = out.size();
    // The item holds its member for as long as the store keeps it: a pointer is enough.
    out.push_back({id, record->second.handle, key.member.get(), 0});
    collectInnerTree(store, id, out);
    // For A with children A1 and A2, followed by B, the ends are 3 for A, 2 for A1, 3 for A2 and 4
    // for B. Going to an item's end therefore skips its whole subtree.
    out[at].end = out.size();
  }
}

// Writes the cells of one outer item and then of its subtree. The chosen resource is inherited:
// below a resource item with handle 5, every field item reads resource 5 unless another resource
// item comes in between.
void PivotChartDataModel::fillValuesFor(IChartItemStore& outer, uint32_t outerId, bool pointsOuter,
                                        PivotPath& path, PivotSliceCache& cache, int64_t resource,
                                        const InnerTree& inner) {
  const PivotItemKeyValue key = keyOf(outer, outerId);
  int64_t itemResource = resource;
  if (!key.isField)
    if (auto record = m_resources.find(key.key); record != m_resources.end())
      itemResource = record->second.handle;
  // With several resources and no resource item at or above this one, there is no single value to
  // show, so the item gets no cells, but its children are still visited.
  if (itemResource != kSeveralResources)
    fillCells(outerId, pointsOuter, path, cache, static_cast<uint32_t>(itemResource), inner);
  for (uint32_t child = outer.getChildIdAt(outerId, 0); child != 0;
       child = outer.getNextSiblingId(child)) {
    const PivotItemKeyValue childKey = keyOf(outer, child);
    auto record = childKey.isField ? m_fields.find(childKey.key) : m_fields.end();
    if (record != m_fields.end()) {
      PathStep step(path, record->second.handle, childKey.member.get());
      fillValuesFor(outer, child, pointsOuter, path, cache, itemResource, inner);
    } else {
      fillValuesFor(outer, child, pointsOuter, path, cache, itemResource, inner);
    }
  }
}

void PivotChartDataModel::fillCells(uint32_t outerId, bool pointsOuter, PivotPath& path,
                                    PivotSliceCache& cache, uint32_t resource,
                                    const InnerTree& inner) {
  // Top-level items of one field share the slice under the path: asked again only where the
  // field changes.
  host::IPivotSlice* slice = nullptr;
  uint32_t sliceHandle = 0;
  // Moving on by end visits just the top-level items, and fillCellsUnder takes care of what lies
  // below each.
  for (size_t index = 0; index < inner.size(); index = inner[index].end) {
    const InnerItem& item = inner[index];
    if (!slice || item.handle != sliceHandle) {
      // The slice belongs to the path without the item's own pair, so it is fetched before the
      // pair is added. The pointer stays in use while deeper calls fetch other slices, so the
      // cache has to keep its slices in place during a fill.
      slice = &cache.getSlice(path, item.handle);
      sliceHandle = item.handle;
    }
    // A plain push and pop is enough here: if the source raises an error in between, the exception
    // leaves fill and the path is discarded with it.
    path.emplace_back(item.handle, item.member);
    fillCellsUnder(outerId, pointsOuter, path, cache, slice, resource, inner, index);
    path.pop_back();
  }
}

void PivotChartDataModel::fillCellsUnder(uint32_t outerId, bool pointsOuter, PivotPath& path,
                                         PivotSliceCache& cache, host::IPivotSlice* slice,
                                         uint32_t resource, const InnerTree& inner, size_t index) {
  const InnerItem& item = inner[index];
  core::Value value;
  slice->getValue(item.member, resource, value);
  // The map takes the point's id first and the series' id second, whichever tree is the outer one.
  m_valueMap->setValue(pointsOuter ? outerId : item.id, pointsOuter ? item.id : outerId, value);
  // Direct children start right after the item, and each one's end leads to the next. An item at 0
  // with end 3 and children at 1 and 2 visits 1, then 2, and stops at 3.
  for (size_t child = index + 1; child < item.end; child = inner[child].end) {
    const uint32_t handle = inner[child].handle;
    host::IPivotSlice* childSlice = slice;
    // A child of the same field is a deeper member level and is read from the same slice. Another
    // field needs the slice under the current path, which must be fetched before the step below
    // changes that path.
    if (path.empty() || path.back().first != handle) childSlice = &cache.getSlice(path, handle);
    PathStep step(path, handle, inner[child].member);
    fillCellsUnder(outerId, pointsOuter, path, cache, childSlice, resource, inner, child);
  }
}

}  // namespace chart
