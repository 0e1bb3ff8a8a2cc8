#include "engine/ChartCollectionLimits.h"

#include "module/ChartException.h"

#include <algorithm>

namespace chart {

void checkCollectionCount(int64_t count, int64_t otherCount) {
  if (count < 0 || count > kMaxCollectionCount) throwChartError("IDS_CHART_ERR_COLLECTION_SIZE");
  // Both factors are at most kMaxCollectionCount here, so the product cannot overflow.
  if (otherCount > 0 && count * otherCount > kMaxValueCells)
    throwChartError("IDS_CHART_ERR_COLLECTION_SIZE");
}

void checkInsertRoom(int64_t index, int32_t count, int64_t otherCount) {
  // The count after the insert, wherever it stands: an index inside the list still adds one.
  checkCollectionCount(index < 0 ? -1 : std::max<int64_t>(index, count) + 1, otherCount);
}

void checkLinkCountRoom(int64_t count) {
  if (count < 0 || count >= kMaxLinkCount) throwChartError("IDS_CHART_ERR_LINK_COUNT");
}

void checkTextLength(std::size_t length) {
  if (length > kMaxTextLength) throwChartError("IDS_CHART_ERR_TEXT_LENGTH");
}

void throwIdentifiersExhausted() { throwChartError("IDS_CHART_ERR_IDS_EXHAUSTED"); }

void checkCollectionIndex(int64_t index, int32_t count, bool series) {
  if (index >= 0 && index < count) return;
  throwChartError(series ? "IDS_CHART_ERR_SERIES_INDEX" : "IDS_CHART_ERR_POINT_INDEX");
}

}  // namespace chart
