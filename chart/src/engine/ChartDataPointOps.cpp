/*
 * Changes the number and order of the chart's own points. Each operation checks its count or
 * position first, lets m_data change point records and cells together, and only then does the
 * follow-up work, which deletes and moves leave to finishDeleteOrMove. New identifiers are drawn
 * from a local copy of m_NextPointId, stored once m_data has taken the change, so an exception
 * before that leaves the member as it was.
 */
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartDataSlots.h"
#include "engine/SampleRandom.h"

#include <algorithm>
#include <memory>
#include <vector>

// Point collection operations: every one keeps the value cells of each series in step with the
// point list.

namespace chart {

// The identifier is set before mirroring, so a sample entry at index carries the same one. The
// record is not yet in the own list; the caller inserts it.
std::unique_ptr<PointData> ChartDataSlots::makeNewPoint(int32_t index, int64_t id) {
  auto record = std::make_unique<PointData>();
  makeDefaultPointRecord(index, *record, false);
  record->Id = id;
  m_data.mirrorPoint(index, *record);
  return record;
}

// An unchanged count skips the whole data block, yet still marks the chart changed and, unless
// deferred, repaints on request.
void ChartDataSlots::setPointCount(int32_t count, CountOptions options) {
  checkCollectionCount(count, m_data.own().SeriesCount);
  if (options.id && count > m_data.own().PointCount) checkIdUnused(*options.id, false);
  if (count != m_data.own().PointCount) {
    const int32_t oldCount = m_data.own().PointCount;
    std::vector<PointData> added;
    // Made in one run: a million new points look the language and the title word up once.
    makeDefaultPointRecords(oldCount, count - oldCount, false, added);
    int64_t counter = m_NextPointId;
    for (int32_t j = oldCount; j < count; ++j) {
      PointData& record = added[static_cast<std::size_t>(j - oldCount)];
      // Growing from 3 to 5 passes ordinals 1 and 2, the second flagged as last.
      record.Id =
          newEntryId(counter, options.idsRestored, options.id, j - oldCount + 1, j == count - 1);
      m_data.mirrorPoint(j, record);
    }
    m_data.resizePoints(count, std::move(added), m_ValuesPristine ? &sampleRandom() : nullptr,
                        options.cells);
    m_NextPointId = counter;
    // Shrinking also selects the last point: a new count of 2 gives 1.
    editProps().CurrentPoint = count > 0 ? count - 1 : 0;

    // Runs before the refresh and recalculation, so both work on the transposed data.
    if (options.autoTransposition && !options.deferred && !options.idsRestored)
      applyAutoTransposition();
    refreshSampleData(false);
    if (!options.deferred) recalculateChart();
  }
  if (options.report.recordUndo && !options.deferred) recordHostUndo();
  markChanged();
  if (options.report.invalid) *options.report.invalid = *getBounds();
  if (options.report.notify && !options.deferred) repaintAfterChange();
}

void ChartDataSlots::insertPoint(int32_t index, SetOptions options, const int64_t* id) {
  checkInsertRoom(index, m_data.own().PointCount, m_data.own().SeriesCount);
  if (id) checkIdUnused(*id, false);
  // With 3 points, index 3 becomes setPointCount(4), which does its own follow-up work.
  if (index >= m_data.own().PointCount) {
    setPointCount(index + 1, CountOptions(options).withId(id));
    return;
  }
  int64_t counter = m_NextPointId;
  std::unique_ptr<PointData> record = makeNewPoint(index, newEntryId(counter, false, id, 1, true));
  m_data.insertPoint(index, std::move(*record), m_ValuesPristine ? &sampleRandom() : nullptr);
  m_NextPointId = counter;

  refreshSampleData(false);
  recalculateChart();
  markChanged();
  if (options.invalid) *options.invalid = *getBounds();
  if (options.notify) repaintAfterChange();
}

void ChartDataSlots::deletePoint(int32_t index, SetOptions options) {
  checkCollectionIndex(index, m_data.own().PointCount, false);
  m_data.deletePoint(index);
  // With 4 points and 3 current, any delete leaves 3 points, so 0 becomes current.
  if (props().CurrentPoint >= m_data.own().PointCount) editProps().CurrentPoint = 0;
  finishDeleteOrMove(false, options);
}

void ChartDataSlots::movePoint(int32_t from, int32_t to, SetOptions options) {
  checkCollectionIndex(from, m_data.own().PointCount, false);
  checkCollectionIndex(to, m_data.own().PointCount, false);
  // Each series' cell content travels with its point; the summary's cells stay where they are.
  m_data.movePoint(from, to);
  finishDeleteOrMove(false, options);
}

void ChartDataSlots::setPointCountNotify(int32_t count) {
  core::Rect invalid;
  setPointCount(count, SetOptions::notifying(&invalid));
}

void ChartDataSlots::setPointCountQuiet(int32_t count) {
  core::Rect invalid;
  setPointCount(count, CountOptions(SetOptions::silent().reportingInto(&invalid)).deferring());
}

}  // namespace chart
