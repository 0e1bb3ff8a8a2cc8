#pragma once
// The store of a dendrogram's items.
#include "chartobject/ChartItemStore.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/DendrogramIds.h"

namespace chart {

/// A chart item store of DendrogramItem objects. Automatic texts are "IDS_CHARTELEMENT", a blank
/// and the id, in the store's current language, between "<" and ">" for sample data. Its list
/// form wraps the store's own: {int 0, the store list}.
class DendrogramItemStore : public com::ObjectRoot<DendrogramItemStore>, public ChartItemStore {
 public:
  static constexpr auto kInterfaceMap = chartItemStoreInterfaceMap<DendrogramItemStore>();

  HRESULT finalConstruct();
  void finalRelease() { releaseAll(); }

  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

 protected:
  com::ComPtr<IChartItem> createItem() override;
  CLSID persistenceClassId() override { return ids::kCLSID_DendrogramItemStore; }
  core::LocalWString makeAutoText(uint32_t id) override;
};

/// The automatic text of an entry of a dendrogram store: the UI text of key, a blank and id, in
/// the store's current language (empty without a language context), marked as sample data.
core::LocalWString dendrogramAutoText(IChartItemStore& store, std::string_view key, uint32_t id);

/// Wraps a store list in {int 0, list}, as both dendrogram stores write it.
void writeWrappedStoreList(core::IOutPersistenceStorage* storage,
                           const std::function<void()>& writeList);
/// Reads {int (any), list, rest skipped}.
void readWrappedStoreList(core::IInPersistenceStorage* storage,
                          const std::function<void()>& readList);

}  // namespace chart
