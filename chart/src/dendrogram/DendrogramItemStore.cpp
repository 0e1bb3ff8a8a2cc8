#include "dendrogram/DendrogramItemStore.h"

#include <string>
#include <utility>
#include <vector>

#include "dendrogram/DendrogramItem.h"
#include "module/ChartException.h"
#include "module/ChartStrings.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

core::LocalWString dendrogramAutoText(IChartItemStore& store, std::string_view key, uint32_t id) {
  xmob::IXmobFactory* context = store.getLanguageContext();
  if (!context) return core::LocalWString();
  std::u16string text(loadChartString(key).view());
  text += u' ';
  for (char digit : std::to_string(id)) text.push_back(static_cast<char16_t>(digit));
  if (store.isSampleData()) text = u"<" + text + u">";
  // The entry takes the context's code as it is, shared: a store of many items then keeps one
  // code rather than a copy beside every item's text.
  std::vector<core::LocalWStringItem> entry;
  entry.push_back({context->languageCode(), tql::WString(text)});
  return core::LocalWString(std::move(entry));
}

void writeWrappedStoreList(core::IOutPersistenceStorage* storage,
                           const std::function<void()>& writeList) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{0});
  writeList();
  stream.putEndOfList();
}

void readWrappedStoreList(core::IInPersistenceStorage* storage,
                          const std::function<void()>& readList) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  stream.getBeginOfList();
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
