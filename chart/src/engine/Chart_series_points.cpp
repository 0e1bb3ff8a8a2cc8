/*
 * Resizes, inserts, deletes and moves the points of the stored chart data. The values live in the
 * series, one cell per point, so a change to the point list is repeated in the cell vector of each
 * series, and mostly in that of the summary series too. Where the list grows, memory for the cells
 * is reserved before the point list or count changes. Afterwards the sample data is rebuilt, the
 * layout recalculated unless the change is deferred, and the result reported as the options ask.
 */
#include "Chart.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/SampleRandom.h"

#include <algorithm>
#include <memory>
#include <vector>

// Point collection operations: every one keeps the value cells of each series in step with the
// point list.

namespace chart {

namespace {

/// Room for needed cells, reserved before anything changes so that a failed allocation leaves
/// the chart as it was; growth stays geometric, so inserting point after point stays linear.
void reserveCells(std::vector<ChartValueData>& cells, std::size_t needed) {
  // A full vector of 100 cells that needs 101 reserves 200, while one that needs 500 reserves
  // exactly 500.
  if (cells.capacity() < needed) cells.reserve(std::max(needed, cells.capacity() * 2));
}

}  // namespace

// Builds only the point's own record; the matching value cells are added by the caller. A sample
// point at the same index is overwritten right away, with its text marked as given.
std::unique_ptr<PointData> Chart::makeNewPoint(int32_t index, int64_t id) {
  auto record = std::make_unique<PointData>();
  makeDefaultPointRecord(index, *record, false);
  record->Id = id;
  if (index < m_SamplePointCount && m_SamplePointList.contains(index)) {
    PointData& sample = m_SamplePointList.edit(index);
    sample = *record;
    sample.TextGiven = true;
  }
  return record;
}

// An equal count changes no point or cell but still marks the chart changed. A supplied identifier
// is checked only when the count grows, since shrinking creates no record to carry it.
void Chart::setPointCount(int32_t count, CountOptions options) {
  checkCollectionCount(count, m_StoredSeriesCount);
  if (options.id && count > m_StoredPointCount) checkIdUnused(*options.id, false);
  if (count != m_StoredPointCount) {
    const int32_t oldCount = m_StoredPointCount;
    std::vector<std::unique_ptr<PointData>> added;
    // Working on a copy means the stored counter advances only after every record and all cell
    // memory have been obtained.
    int64_t counter = m_NextPointId;
    for (int32_t j = oldCount; j < count; ++j)
      added.push_back(
          makeNewPoint(j, newEntryId(counter, options.idsRestored, options.id, j - oldCount + 1, j == count - 1)));
    // Reserve every cell vector first: a failed allocation then happens before any series changed.
    // The growth is geometric, so that adding point after point moves each cell a bounded number
    // of times.
    for (int32_t i = 0; i < m_SeriesList.size(); ++i) reserveCells(m_SeriesList.edit(i).Values, static_cast<std::size_t>(count));
    // The summary series is not in the series list, so each step that resizes cells has to name it
    // separately.
    reserveCells(m_SummarySeries.Values, static_cast<std::size_t>(count));

    m_NextPointId = counter;
    if (count < oldCount) m_PointList.resize(count);
    for (std::unique_ptr<PointData>& record : added) m_PointList.append(std::move(record));
    m_StoredPointCount = count;
    SampleRandom& random = sampleRandom();
    for (int32_t i = 0; i < m_SeriesList.size(); ++i) {
      std::vector<ChartValueData>& cells = m_SeriesList.edit(i).Values;
      // The old size marks where new cells begin, so existing values are never replaced by sample
      // ones. When the vector shrinks, the old size lies past the end and the filling loop does
      // not run.
      const std::size_t before = cells.size();
      cells.resize(static_cast<std::size_t>(count));
      if (m_ValuesPristine)
        for (std::size_t j = before; j < cells.size(); ++j) cells[j].setSampleValue(random);
    }
    // Summary cells are added as constructed, without sample values even while the chart is
    // pristine.
    m_SummarySeries.Values.resize(static_cast<std::size_t>(count));

    // The current point moves to the last one and becomes 0 for an empty list, where the current
    // series would become -1. The active point changes only if it lies past the new end.
    m_props.CurrentPoint = count > 0 ? count - 1 : 0;
    if (m_ActivePoint >= count) m_ActivePoint = count > 0 ? count - 1 : 0;

    // Deferred changes and restored identifiers leave the transposition alone. When it does run,
    // it comes before the sample data is rebuilt and the layout recalculated.
    if (options.autoTransposition && !options.deferred && !options.idsRestored) applyAutoTransposition();
    refreshSampleData(false);
    if (!options.deferred) recalculate();
  }
  // Undo and repaint are skipped for a deferred change even if the options ask for them, while the
  // rectangle is reported in either case.
  if (options.report.recordUndo && !options.deferred) recordHostUndo();
  markChanged();
  if (options.report.invalid) *options.report.invalid = m_AreasLayout.bounds();
  if (options.report.notify && !options.deferred) repaintAfterChange();
}

// Negative indices reach the count check as -1. An index at or past the end turns into a resize,
// so index 5 with 2 points creates indices 2 to 5, and the supplied identifier goes along with
// that call.
void Chart::insertPoint(int32_t index, SetOptions options, const int64_t* id) {
  checkCollectionCount(index < 0 ? -1 : int64_t{index} + 1, m_StoredSeriesCount);
  if (id) checkIdUnused(*id, false);
  if (index >= m_StoredPointCount) {
    setPointCount(index + 1, CountOptions(options).withId(id));
    return;
  }
  // With room for one more cell reserved everywhere, the cell insertions below need no new vector
  // storage once the point list has changed.
  const std::size_t needed = static_cast<std::size_t>(m_StoredPointCount) + 1;
  for (int32_t i = 0; i < m_SeriesList.size(); ++i) reserveCells(m_SeriesList.edit(i).Values, needed);
  reserveCells(m_SummarySeries.Values, needed);
  int64_t counter = m_NextPointId;
  std::unique_ptr<PointData> record = makeNewPoint(index, newEntryId(counter, false, id, 1, true));
  // The list, the counter and the count change together here, after the record is complete.
  m_PointList.insert(index, std::move(record));
  m_NextPointId = counter;
  ++m_StoredPointCount;

  SampleRandom& random = sampleRandom();
  const auto at = static_cast<std::ptrdiff_t>(index);
  for (int32_t i = 0; i < m_SeriesList.size(); ++i) {
    std::vector<ChartValueData>& cells = m_SeriesList.edit(i).Values;
    // A series whose cells fell short of the point count still gets its cell at the end.
    auto cell = cells.insert(cells.begin() + std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(cells.size())),
                             ChartValueData());
    // Only the cell just inserted is given a sample value; the cells shifted behind it keep
    // theirs.
    if (m_ValuesPristine) cell->setSampleValue(random);
  }
  // The summary gets its cell at the same position, likewise clamped to its own end, but always as
  // constructed.
  std::vector<ChartValueData>& summary = m_SummarySeries.Values;
  summary.insert(summary.begin() + std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(summary.size())),
                 ChartValueData());

  refreshSampleData(false);
  recalculate();
  markChanged();
  if (options.invalid) *options.invalid = m_AreasLayout.bounds();
  if (options.notify) repaintAfterChange();
}

// Removing point 1 of 4 erases cell 1 in each series, so the values of the later points move down
// with them.
void Chart::deletePoint(int32_t index, SetOptions options) {
  checkCollectionIndex(index, m_StoredPointCount, false);
  m_PointList.erase(index);
  const int32_t count = --m_StoredPointCount;
  const auto at = static_cast<std::size_t>(index);
  for (int32_t i = 0; i < m_SeriesList.size(); ++i) {
    std::vector<ChartValueData>& cells = m_SeriesList.edit(i).Values;
    // A series with fewer cells than the index has nothing to erase and is left as it is.
    if (at < cells.size()) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
  }
  std::vector<ChartValueData>& summary = m_SummarySeries.Values;
  if (at < summary.size()) summary.erase(summary.begin() + static_cast<std::ptrdiff_t>(at));

  // Either index falls back to the first point when it lies past the new end, and this also gives
  // 0 when no point is left.
  if (m_props.CurrentPoint >= count) m_props.CurrentPoint = 0;
  if (m_ActivePoint >= count) m_ActivePoint = 0;

  // Only a change that both notifies and records undo reconsiders the transposition; a quieter
  // deletion keeps it as it is.
  if (options.notify && options.recordUndo) applyAutoTransposition();
  refreshSampleData(false);
  recalculate();
  if (options.recordUndo) recordHostUndo();
  markChanged();
  if (options.invalid) *options.invalid = m_AreasLayout.bounds();
  if (options.notify) repaintAfterChange();
}

// Both indices must name existing points, so a move never extends the list. The target is a
// position in the list after the point was taken out.
void Chart::movePoint(int32_t from, int32_t to, SetOptions options) {
  checkCollectionIndex(from, m_StoredPointCount, false);
  checkCollectionIndex(to, m_StoredPointCount, false);
  m_PointList.insert(to, m_PointList.take(from));
  // The sample point at the target position takes over the moved record, with its text marked as
  // given, before the sample data is refreshed below.
  if (to < m_SamplePointCount && m_SamplePointList.contains(to)) {
    PointData& sample = m_SamplePointList.edit(to);
    sample = m_PointList[to];
    sample.TextGiven = true;
  }
  // Each series' cell content travels with its point; the summary's cells stay where they are.
  const auto source = static_cast<std::size_t>(from);
  const auto target = static_cast<std::size_t>(to);
  for (int32_t i = 0; i < m_SeriesList.size(); ++i) {
    std::vector<ChartValueData>& cells = m_SeriesList.edit(i).Values;
    // A series lacking either cell is passed over whole, since a rotation would reach beyond its
    // end.
    if (source >= cells.size() || target >= cells.size()) continue;
    // Rotating only the span between the two positions matches the take and insert done on the
    // list. For cells a, b, c, d, moving 0 to 2 gives b, c, a, d, and moving 3 to 1 gives a, d, b,
    // c.
    if (source < target)
      std::rotate(cells.begin() + source, cells.begin() + source + 1, cells.begin() + target + 1);
    else if (target < source)
      std::rotate(cells.begin() + target, cells.begin() + source, cells.begin() + source + 1);
  }

  if (options.notify && options.recordUndo) applyAutoTransposition();
  refreshSampleData(false);
  recalculate();
  if (options.recordUndo) recordHostUndo();
  markChanged();
  if (options.invalid) *options.invalid = m_AreasLayout.bounds();
  if (options.notify) repaintAfterChange();
}

// The rectangle is needed only to satisfy the options; the redraw comes from the notification.
void Chart::setPointCountNotify(int32_t count) {
  core::Rect invalid;
  setPointCount(count, SetOptions::notifying(&invalid));
}

// The cells and the point list are fully resized here, but recalculation, undo and repaint do not
// happen in this call.
void Chart::setPointCountQuiet(int32_t count) {
  core::Rect invalid;
  setPointCount(count, CountOptions(SetOptions::silent().reportingInto(&invalid)).deferring());
}

}  // namespace chart
