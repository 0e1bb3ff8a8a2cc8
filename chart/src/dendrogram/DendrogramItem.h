#pragma once
// A dendrogram's item: a leaf that the dendrogram's links join.
#include <span>

#include "chartobject/ChartItem.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/DendrogramIds.h"

namespace chart {

/// Answered by dendrogram items only; it has no operations and tells them from other items.
struct ItemTypeMarker : IUnknown {
  static constexpr IID iid = ids::kIID_DendrogramItemMarker;

 protected:
  ~ItemTypeMarker() = default;
};

/// A chart item of script type "DendrogramItem", which publishes "Value", "Details" and "Text".
/// Its list form wraps the item's own: {int 0, the item list}.
class DendrogramItem : public com::ObjectRoot<DendrogramItem>,
                       public ChartItem,
                       public ItemTypeMarker {
 public:
  static constexpr auto kInterfaceMap = chartItemInterfaceMap<DendrogramItem, ItemTypeMarker>();

  CLSID getTypeCLSID() override { return ids::kTYPE_DendrogramItem; }
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  /// Reads any wrapper version and skips what follows the item list.
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

 protected:
  CLSID persistenceClassId() override { return ids::kCLSID_DendrogramItem; }
  std::span<const int32_t> sharedPropertyMap() override;
};

}  // namespace chart
