/*
 * Keeps the record of what changed in a chart, either as single details or as one request for all
 * data. Each recorder passes through beginRecording, which first lets isSaturated decide whether
 * details are still worth keeping. A new log already asks for all data, so recorders add nothing
 * until resetChanges has been called. The incremental and the all-data flag are never set
 * together.
 */
#include "engine/ChartChangeLog.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "platform/core/Exception.h"

namespace chart {

namespace {
// Marks "no item before this one" in the records, so no real series or point may have this id.
constexpr int64_t kNoItem = -1;
}

std::optional<CollectionMove> planCollectionMove(std::span<const int64_t> orderedIds, int32_t index,
                                                 int64_t offset) {
  const int64_t count = static_cast<int64_t>(orderedIds.size());
  if (index < 0 || index >= count)
    core::throwPlatformError(u"The item to move is not in the collection");
  // The target index is narrowed to 32 bits below, so a larger collection is refused up front.
  if (count > std::numeric_limits<int32_t>::max())
    core::throwPlatformError(u"The collection is too large to move items in");
  // The offset comes from a script and may be any number: clamp without overflowing.
  const int64_t last = count - 1;
  int64_t target;
  // The offset is compared with the room left on each side, and added only once it is known to
  // fit. With five items and index 3, offset 9 exceeds 1 and gives 4, while -9 is below -3 and
  // gives 0.
  if (offset > last - index)
    target = last;
  else if (offset < -static_cast<int64_t>(index))
    target = 0;
  else
    target = index + offset;
  if (target == index) return std::nullopt;

  CollectionMove move;
  move.fromIndex = index;
  move.toIndex = static_cast<int32_t>(target);
  move.itemId = orderedIds[static_cast<std::size_t>(index)];
  move.previousIdAtOldPlace = index > 0 ? orderedIds[static_cast<std::size_t>(index - 1)] : kNoItem;
  // Read from the order before the move: in 10, 20, 30, 40, moving index 1 by 2 gives target 3,
  // with 10 before the old place and 30 before the target.
  move.previousIdAtTarget = target > 0 ? orderedIds[static_cast<std::size_t>(target - 1)] : kNoItem;
  return move;
}

void ChartChangeLog::markAllDataChanged() {
  m_changeFlags |= kAllDataChanged;
  // After markAllChanged the incremental flag is already gone, so details left by it are not
  // dropped here but stay until resetChanges.
  if (m_changeFlags & kIncrementalChanges) {
    m_changeFlags &= ~kIncrementalChanges;
    clearDetails();
  }
}

void ChartChangeLog::resetChanges() {
  clearDetails();
  // Clears the properties flag too, so the log is now emptier than a newly made one.
  m_changeFlags = 0;
}

void ChartChangeLog::clearDetails() {
  m_changedSeriesIds.clear();
  m_changedPointIds.clear();
  m_changedValueCells.clear();
  m_seriesCollectionChanges.clear();
  m_pointCollectionChanges.clear();
}

bool ChartChangeLog::isSaturated(int32_t seriesCount, int32_t pointCount) {
  if (m_changeFlags & kAllDataChanged) return true;
  // In 64 bits: the product of two 32-bit counts does not fit 32.
  const int64_t series = std::max<int32_t>(seriesCount, 0);
  const int64_t points = std::max<int32_t>(pointCount, 0);
  // One unit for each value cell, point and series. With 3 series and 4 points the limit is 12 + 4
  // + 3 = 19: nine details pass (18), ten do not (20).
  const int64_t limit = points * series + points + series;
  const int64_t held = static_cast<int64_t>(
      m_pointCollectionChanges.size() + m_seriesCollectionChanges.size() +
      m_changedValueCells.size() + m_changedPointIds.size() + m_changedSeriesIds.size());
  if (2 * held > limit) {
    markAllDataChanged();
    return true;
  }
  return false;
}

// The test runs before the new detail is added, so the detail that crosses the limit is still
// stored and the next call drops them all. Even with both counts zero, one detail can be held.
bool ChartChangeLog::beginRecording(int32_t seriesCount, int32_t pointCount) {
  if (isSaturated(seriesCount, pointCount)) return false;
  m_changeFlags |= kIncrementalChanges;
  return true;
}

void ChartChangeLog::recordSeriesChanged(int64_t seriesId, int32_t seriesCount,
                                         int32_t pointCount) {
  // The changed ids form a set, so repeated changes of one series count once towards the limit.
  if (beginRecording(seriesCount, pointCount)) m_changedSeriesIds.insert(seriesId);
}

void ChartChangeLog::recordPointChanged(int64_t pointId, int32_t seriesCount, int32_t pointCount) {
  if (beginRecording(seriesCount, pointCount)) m_changedPointIds.insert(pointId);
}

void ChartChangeLog::recordValueChanged(int64_t pointId, int64_t seriesId, int32_t seriesCount,
                                        int32_t pointCount) {
  // Both ids have the same type, so the compiler will not notice if they are swapped here.
  if (beginRecording(seriesCount, pointCount))
    m_changedValueCells.insert(ValueCellId(seriesId, pointId));
}

void ChartChangeLog::recordSeriesAdded(int64_t seriesId, int64_t previousId, int32_t seriesCount,
                                       int32_t pointCount) {
  assert(seriesId != kNoItem && "-1 never names a series");
  // Collection changes go into a list, not a set: their order matters, and each one counts towards
  // the limit even when it concerns the same item again.
  if (beginRecording(seriesCount, pointCount))
    m_seriesCollectionChanges.push_back({CollectionChangeRecord::kAdded, seriesId, previousId, 0});
}

void ChartChangeLog::recordSeriesMoved(int64_t seriesId, int64_t previousIdAtOldPlace,
                                       int64_t previousIdAtTarget, int32_t seriesCount,
                                       int32_t pointCount) {
  assert(seriesId != kNoItem && "-1 never names a series");
  if (beginRecording(seriesCount, pointCount))
    m_seriesCollectionChanges.push_back(
        {CollectionChangeRecord::kMoved, seriesId, previousIdAtOldPlace, previousIdAtTarget});
}

void ChartChangeLog::recordSeriesDeleted(int64_t seriesId, int32_t seriesCount,
                                         int32_t pointCount) {
  assert(seriesId != kNoItem && "-1 never names a series");
  // Only appends: details recorded earlier for this series stay in the log beside its deletion.
  if (beginRecording(seriesCount, pointCount))
    m_seriesCollectionChanges.push_back({CollectionChangeRecord::kDeleted, seriesId, 0, 0});
}

void ChartChangeLog::recordPointAdded(int64_t pointId, int64_t previousId, int32_t seriesCount,
                                      int32_t pointCount) {
  assert(pointId != kNoItem && "-1 never names a point");
  if (beginRecording(seriesCount, pointCount))
    m_pointCollectionChanges.push_back({CollectionChangeRecord::kAdded, pointId, previousId, 0});
}

void ChartChangeLog::recordPointMoved(int64_t pointId, int64_t previousIdAtOldPlace,
                                      int64_t previousIdAtTarget, int32_t seriesCount,
                                      int32_t pointCount) {
  assert(pointId != kNoItem && "-1 never names a point");
  if (beginRecording(seriesCount, pointCount))
    m_pointCollectionChanges.push_back(
        {CollectionChangeRecord::kMoved, pointId, previousIdAtOldPlace, previousIdAtTarget});
}

void ChartChangeLog::recordPointDeleted(int64_t pointId, int32_t seriesCount, int32_t pointCount) {
  assert(pointId != kNoItem && "-1 never names a point");
  if (beginRecording(seriesCount, pointCount))
    m_pointCollectionChanges.push_back({CollectionChangeRecord::kDeleted, pointId, 0, 0});
}

}  // namespace chart
