#include "pivot/PivotChartDimensionItemStore.h"

#include "dendrogram/DendrogramItemStore.h"
#include "module/ChartException.h"
#include "pivot/PivotChartDimensionItem.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

HRESULT PivotChartDimensionItemStore::finalConstruct() {
  createRootItem();
  return S_OK;
}

com::ComPtr<IChartItem> PivotChartDimensionItemStore::createItem() {
  return com::makeObject<PivotChartDimensionItem, IChartItem>();
}

core::LocalWString PivotChartDimensionItemStore::makeAutoText(uint32_t id) {
  return dendrogramAutoText(*this, "IDS_PIVOTCHARTELEMENT", id);
}

void PivotChartDimensionItemStore::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  writeWrappedStoreList(storage, [&] { writeStoreList(storage, mode); });
}

void PivotChartDimensionItemStore::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  stream.getBeginOfList();
  stream.getInt();
  // The wrapper is closed before the store takes the list over, so damage after the store list
  // leaves the store as it was too.
  readStoreList(storage, mode, [&] {
    stream.skipListContent();
    stream.getEndOfList();
  });
}

}  // namespace chart
