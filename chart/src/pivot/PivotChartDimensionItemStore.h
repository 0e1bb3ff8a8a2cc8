#pragma once
// The store of a pivot chart's points or series tree.
#include "chartobject/ChartItemStore.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/PivotIds.h"

namespace chart {

/// A chart item store of PivotChartDimensionItem objects, whose collections are
/// "PivotChartDimensionItemCollection" objects. Automatic texts are the UI text of
/// "IDS_PIVOTCHARTELEMENT", a blank and the id, in the store's current language, between "<" and
/// ">" while texts are regenerated (the sample-data flag); empty without a language context. Its
/// list form wraps the store's own: {int 0, the store list}; an entry that repeats an id replaces
/// the earlier one, and a damaged form anywhere leaves the store as it was.
class PivotChartDimensionItemStore : public com::ObjectRoot<PivotChartDimensionItemStore>,
                                     public ChartItemStore {
 public:
  static constexpr auto kInterfaceMap = chartItemStoreInterfaceMap<PivotChartDimensionItemStore>();

  HRESULT finalConstruct();
  void finalRelease() { releaseAll(); }

  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

 protected:
  com::ComPtr<IChartItem> createItem() override;
  CLSID persistenceClassId() override { return ids::kCLSID_PivotChartDimensionItemStore; }
  core::LocalWString makeAutoText(uint32_t id) override;
  CLSID collectionClassId() override { return ids::kCLSID_PivotChartDimensionItemCollection; }
};

}  // namespace chart
