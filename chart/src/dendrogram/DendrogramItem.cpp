/*
 * Streams a dendrogram item as a list of its own around the base item's list and names the
 * properties it shares. Writer and reader must keep the same order: list start, version number,
 * base item, list end.
 */
#include "dendrogram/DendrogramItem.h"

#include "module/ChartException.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

std::span<const int32_t> DendrogramItem::sharedPropertyMap() {
  static constexpr int32_t kShown[] = {kValueProperty, kDetailsProperty, kTextProperty};
  return kShown;
}

void DendrogramItem::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{0});
  ChartItem::toStream(storage, mode);
  stream.putEndOfList();
}

void DendrogramItem::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  stream.getBeginOfList();
  stream.getInt();
  ChartItem::fromStream(storage, mode);
  // Entries behind the item list must be consumed before the list end can be read.
  stream.skipListContent();
  stream.getEndOfList();
}

}  // namespace chart
