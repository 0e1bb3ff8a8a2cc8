/*
 * Builds the dendrogram's item store on the general chart item store: it supplies the item
 * objects, their automatic texts and the list wrapper around the stored form. The wrapper
 * functions take the inner reading or writing as a callback, so another store can use the same
 * frame.
 */
#include "dendrogram/DendrogramItemStore.h"

#include <string>
#include <utility>
#include <vector>

#include "chartobject/AutoItemText.h"
#include "dendrogram/DendrogramItem.h"
#include "module/ChartException.h"
#include "module/ChartStrings.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

// The language is asked for at each call, so a text made after a language change follows the new
// one.
core::LocalWString dendrogramAutoText(IChartItemStore& store, std::string_view key, uint32_t id) {
  xmob::IXmobFactory* context = store.getLanguageContext();
  if (!context) return core::LocalWString();
  return autoItemText(context->languageCode(), loadChartString(key).view(), store.isSampleData(),
                      id);
}

void writeWrappedStoreList(core::IOutPersistenceStorage* storage,
                           const std::function<void()>& writeList) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{0});
  // The callback runs before this returns, so callers may capture locals by reference. It must
  // write to the same storage, or its list lands outside the wrapper.
  writeList();
  stream.putEndOfList();
}

void readWrappedStoreList(core::IInPersistenceStorage* storage,
                          const std::function<void()>& readList) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  stream.getBeginOfList();
  // The number is read only to move past it; no value is rejected.
  stream.getInt();
  readList();
  stream.skipListContent();
  stream.getEndOfList();
}

HRESULT DendrogramItemStore::finalConstruct() {
  createRootItem();
  return S_OK;
}

com::ComPtr<IChartItem> DendrogramItemStore::createItem() {
  return com::makeObject<DendrogramItem, IChartItem>();
}

core::LocalWString DendrogramItemStore::makeAutoText(uint32_t id) {
  return dendrogramAutoText(*this, "IDS_CHARTELEMENT", id);
}

void DendrogramItemStore::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  writeWrappedStoreList(storage, [&] { writeStoreList(storage, mode); });
}

void DendrogramItemStore::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  readWrappedStoreList(storage, [&] { readStoreList(storage, mode); });
}

}  // namespace chart
