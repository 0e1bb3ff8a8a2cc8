#pragma once
// One item of a pivot chart's points or series tree: a member of a dimension of the host's pivot
// source (or a resource), with the key by which the data model finds it again.
#include <cstdint>
#include <span>

#include "chartobject/ChartItem.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/PivotIds.h"

namespace chart {

/// What IPivotItemKey exchanges: a field item (isField) carries its field's key and the host
/// member it stands for; a resource item carries the resource's key. The member is held by
/// reference, so its address cannot be reused by another member while an item keys on it.
struct PivotItemKeyValue {
  bool isField = false;
  uint32_t key = 0;
  com::ComPtr<IUnknown> member;
};

/// The key of a pivot dimension item.
struct IPivotItemKey : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotItemKey;
  virtual void getKey(PivotItemKeyValue& out) = 0;
  virtual void setKey(const PivotItemKeyValue& key) = 0;

 protected:
  ~IPivotItemKey() = default;
};

/// A chart item of script type "PivotChartDimensionItem" with all eight shared properties and
/// the method "Level". isField is bit 4 of the flag word; the member reads back as null from a
/// stream.
///
/// List form, version 1: {1, the item list, key}; version 0 has a Boolean isField between the
/// item list and the key. What a newer writer appends is skipped. A damaged list raises
/// core::Exception and leaves the item as it was.
class PivotChartDimensionItem : public com::ObjectRoot<PivotChartDimensionItem>,
                                public ChartItem,
                                public IPivotItemKey {
 public:
  static constexpr auto kInterfaceMap =
      chartItemInterfaceMap<PivotChartDimensionItem, IPivotItemKey>();
  static constexpr int32_t kFormatVersion = 1;
  static constexpr uint32_t kIsFieldFlag = 1u << 4;

  /// Copies the chart item's fields and the key from another pivot item; the shared fields only
  /// from any other item.
  void assign(IChartItem* source) override;

  // IPivotItemKey
  void getKey(PivotItemKeyValue& out) override;
  void setKey(const PivotItemKeyValue& key) override;

  CLSID getTypeCLSID() override { return ids::kTYPE_PivotChartDimensionItem; }
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

 protected:
  CLSID persistenceClassId() override { return ids::kCLSID_PivotChartDimensionItem; }
  std::span<const int32_t> sharedPropertyMap() override;
  std::span<const int32_t> sharedMethodMap() override;

 private:
  uint32_t m_key = 0;
  com::ComPtr<IUnknown> m_member;
};

}  // namespace chart
