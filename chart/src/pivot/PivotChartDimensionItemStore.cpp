#include "pivot/PivotChartDimensionItemStore.h"

#include "dendrogram/DendrogramItemStore.h"
#include "pivot/PivotChartDimensionItem.h"
#include "platform/com/Creator.h"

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
  readWrappedStoreList(storage, [&] { readStoreList(storage, mode); });
}

}  // namespace chart
