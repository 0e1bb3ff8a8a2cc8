/*
 * Keeps the identity of one pivot chart item, a key plus a host member, on top of the shared chart
 * item, and carries it through copying and persistence. The field mark sits in the shared flag
 * word, so getKey and setKey translate it there while key and member have their own fields.
 * Loading takes a snapshot through assign, reads into the live item, and copies the snapshot back
 * if an exception is thrown.
 */
#include "pivot/PivotChartDimensionItem.h"

#include "module/ChartException.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

std::span<const int32_t> PivotChartDimensionItem::sharedPropertyMap() {
  static constexpr int32_t kShown[] = {
      kParentProperty, kItemsProperty,         kValueProperty, kDetailsProperty,
      kTextProperty,   kColorPriorityProperty, kColorProperty, kSecondColorProperty};
  return kShown;
}

std::span<const int32_t> PivotChartDimensionItem::sharedMethodMap() {
  static constexpr int32_t kShown[] = {kLevelMethod};
  return kShown;
}

void PivotChartDimensionItem::assign(IChartItem* source) {
  if (!source || source == static_cast<IChartItem*>(this)) return;
  ChartItem::assign(source);
  if (com::ComPtr<IPivotItemKey> key = com::queryInterface<IPivotItemKey>(source)) {
    PivotItemKeyValue value;
    key->getKey(value);
    m_key = value.key;
    m_member = value.member;
  }
}

void PivotChartDimensionItem::getKey(PivotItemKeyValue& out) {
  out.isField = (getFlags() & kIsFieldFlag) != 0;
  out.key = m_key;
  out.member = m_member;
}

void PivotChartDimensionItem::setKey(const PivotItemKeyValue& key) {
  m_key = key.key;
  m_member = key.member;
  // Touches bit 4 and leaves the other flags alone: 0x03 becomes 0x13 for a field, and 0x13
  // becomes 0x03 for a resource.
  setFlags(key.isField ? (getFlags() | kIsFieldFlag) : (getFlags() & ~kIsFieldFlag));
}

void PivotChartDimensionItem::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(kFormatVersion);
  ChartItem::toStream(storage, mode);
  stream.put(m_key);
  stream.putEndOfList();
}

void PivotChartDimensionItem::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  com::ComPtr<IChartItem> saved = com::makeObject<PivotChartDimensionItem, IChartItem>();
  saved->assign(this);
  try {
    stream.getBeginOfList();
    const int32_t version = stream.getInt();
    if (version < 0) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    ChartItem::fromStream(storage, mode);
    bool isField = (getFlags() & kIsFieldFlag) != 0;
    // The Boolean must be consumed here in version 0, or the key would be read from its position.
    if (version < 1) isField = stream.getBool();
    const uint32_t key = stream.getUInt();
    stream.skipListContent();
    stream.getEndOfList();
    // Runs after the list has closed; the null member releases the one held before loading.
    setKey({isField, key, nullptr});
  } catch (...) {
    assign(saved.get());
    throw;
  }
}

}  // namespace chart
