/*
 * Specialises the chart item store for links: it creates DendrogramLink objects, offers a second
 * connection point for link changes and keeps the item store that the links' ids refer to. A
 * script's write to a link arrives at fireLinkChanged, which passes it on to the connected
 * listeners. Removing an item's links and the list form build on the base store's own operations.
 */
#include "dendrogram/DendrogramLinkStore.h"

#include <vector>

#include "dendrogram/DendrogramItemStore.h"
#include "dendrogram/DendrogramLink.h"
#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/Creator.h"

namespace chart {

DendrogramLinkStore::DendrogramLinkStore() : m_linkListeners(*this, ids::kIID_ChartLinkListener) {}

HRESULT DendrogramLinkStore::finalConstruct() {
  createRootItem();
  return S_OK;
}

// The link listeners are let go first, so that a link change during the rest of the teardown no
// longer reaches them.
void DendrogramLinkStore::finalRelease() {
  m_linkListeners.releaseAll();
  m_itemStore = nullptr;
  releaseAll();
}

com::ComPtr<IChartItem> DendrogramLinkStore::createItem() {
  return com::makeObject<DendrogramLink, IChartItem>();
}

core::LocalWString DendrogramLinkStore::makeAutoText(uint32_t id) {
  return dendrogramAutoText(*this, "IDS_CHARTLINK", id);
}

void DendrogramLinkStore::fireLinkChanged(IDendrogramLink* link) {
  m_linkListeners.fire<ChartLinkListener>(
      [link](ChartLinkListener& listener) { listener.linkChanged(link); });
}

bool DendrogramLinkStore::removeLinksOfItem(uint32_t itemId) {
  // Collected first: removing a link edits the chain being walked.
  std::vector<uint32_t> doomed;
  // Id 0 ends the walk over the root's children. A link that names the item at both ends is
  // collected once, so removeItem gets each id a single time.
  for (uint32_t i = 0, id = getChildIdAt(0, 0); id != 0; id = getChildIdAt(0, ++i)) {
    com::ComPtr<IDendrogramLink> link = com::queryInterface<IDendrogramLink>(getItem(id).get());
    if (link && (link->getFirstItem() == itemId || link->getSecondItem() == itemId))
      doomed.push_back(id);
  }
  for (uint32_t id : doomed) removeItem(id);
  return !doomed.empty();
}

HRESULT DendrogramLinkStore::EnumConnectionPoints(IEnumConnectionPoints** out) {
  com::ComPtr<IConnectionPoint> items;
  const HRESULT found =
      ChartItemStore::FindConnectionPoint(ids::kIID_ChartItemListener, items.put());
  if (found < 0) return found;
  // The base store's point is held by items until the enumerator has been made; the link point is
  // a member and needs no such holder.
  IConnectionPoint* points[] = {items.get(), &m_linkListeners};
  return com::createConnectionPointEnumerator(points, out);
}

HRESULT DendrogramLinkStore::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  if (iid != ids::kIID_ChartLinkListener) return ChartItemStore::FindConnectionPoint(iid, out);
  if (!out) return E_POINTER;
  *out = &m_linkListeners;
  // COM hands out interface pointers with a reference that the caller releases, hence the AddRef.
  m_linkListeners.AddRef();
  return S_OK;
}

void DendrogramLinkStore::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  writeWrappedStoreList(storage, [&] { writeStoreList(storage, mode); });
}

void DendrogramLinkStore::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  readWrappedStoreList(storage, [&] { readStoreList(storage, mode); });
}

}  // namespace chart
