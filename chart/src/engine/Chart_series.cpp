/*
 * Resizes, inserts, deletes, moves and clears the series of the stored chart data. Each operation
 * checks its arguments first, then changes the series list together with the stored count, and
 * then rebuilds the sample data before recalculating. Marking the chart changed, reporting the
 * invalid rectangle and repainting come last, as the options ask. New records are built
 * completely, with a value cell for each stored point, before the list takes them.
 */
#include "Chart.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/SampleRandom.h"
#include "module/ChartException.h"
#include "platform/host/ChartHostExtension.h"

#include <memory>
#include <vector>

// Series collection operations, the finishing steps they share with the point operations, and
// the script method Clear.

namespace chart {

// A series identifier must also differ from that of the summary series, which is compared
// separately from the list. Callers run this before they change anything, so the exception leaves
// the collections as they were.
void Chart::checkIdUnused(int64_t id, bool series) {
  int32_t index = 0;
  const bool taken = series ? m_SeriesList.findIndex(id, index) || id == m_SummarySeries.Id
                            : m_PointList.findIndex(id, index);
  if (taken) throwChartError("IDS_CHART_ERR_DUPLICATE_ID");
}

void Chart::refreshSampleData(bool series) {
  if (series)
    rebuildSampleSeries();
  else
    rebuildSamplePoints();
  selectActiveDataSet();
  // An object of a removed item must not come to name a new item that takes its identifier.
  settleItemObjects();
}

void Chart::recordHostUndo() {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->recordUndo();
}

// The cached layers go before the host is told to redraw, so that the repaint cannot draw from the
// old ones.
void Chart::repaintAfterChange() {
  dropPaintLayers();
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->invalidateView();
}

// The record is returned to the caller and is not yet in the series list. A sample series at the
// same index is overwritten at once, though, with its text marked as given.
std::unique_ptr<SeriesData> Chart::makeNewSeries(int32_t index, int64_t id) {
  auto record = std::make_unique<SeriesData>();
  makeDefaultSeriesRecord(index, *record, false, false);
  record->Id = id;
  // One cell per stored point keeps the new series in step with the point list.
  record->Values.resize(static_cast<std::size_t>(m_StoredPointCount));
  // While the values are still pristine, a new series gets sample values like the rest; otherwise
  // its cells stay as constructed.
  if (m_ValuesPristine) {
    SampleRandom& random = sampleRandom();
    for (ChartValueData& cell : record->Values) cell.setSampleValue(random);
  }
  if (index < m_SampleSeriesCount && m_SampleSeriesList.contains(index)) {
    SeriesData& sample = m_SampleSeriesList.edit(index);
    sample = *record;
    sample.TextGiven = true;
  }
  return record;
}

// Asking for the count already stored leaves the records alone but still marks the chart changed
// and reports as the options ask. Growing from 3 to 5 builds records for indices 3 and 4, passing
// the ordinals 1 and 2 to newEntryId and flagging index 4 as the last.
void Chart::setSeriesCount(int32_t count, CountOptions options) {
  checkCollectionCount(count, m_StoredPointCount);
  if (options.id && count > m_StoredSeriesCount) checkIdUnused(*options.id, true);
  if (count != m_StoredSeriesCount) {
    const int32_t oldCount = m_StoredSeriesCount;
    // New records are complete before the list changes, so a failed allocation leaves it as it was.
    std::vector<std::unique_ptr<SeriesData>> added;
    // Identifiers are drawn from a copy of the counter, which is stored back only when every
    // record exists, so a failure part way uses up none.
    int64_t counter = m_NextSeriesId;
    for (int32_t i = oldCount; i < count; ++i)
      added.push_back(
          makeNewSeries(i, newEntryId(counter, options.idsRestored, options.id, i - oldCount + 1, i == count - 1)));
    m_NextSeriesId = counter;
    if (count < oldCount) m_SeriesList.resize(count);
    for (std::unique_ptr<SeriesData>& record : added) m_SeriesList.append(std::move(record));
    m_StoredSeriesCount = count;

    // The current series becomes the last one, or -1 when none is left, while the active series
    // moves only if it fell off the end and never goes below 0.
    m_props.CurrentSeries = count - 1;
    if (m_ActiveSeries >= count) m_ActiveSeries = count > 0 ? count - 1 : 0;

    if (options.autoTransposition && !options.deferred && !options.idsRestored) applyAutoTransposition();
    refreshSampleData(true);
    if (!options.deferred) recalculate();
  }
  // A deferred change skips transposition, recalculation, undo and repaint, but it is still marked
  // as changed and still reports its rectangle.
  if (options.report.recordUndo && !options.deferred) recordHostUndo();
  markChanged();
  if (options.report.invalid) *options.report.invalid = m_AreasLayout.bounds();
  if (options.report.notify && !options.deferred) repaintAfterChange();
}

// A negative index is passed to the check as the count -1, and the addition is done in 64 bits so
// that the largest index cannot overflow. An index at or past the end becomes a resize: index 7
// with 3 series creates indices 3 to 7.
void Chart::insertSeries(int32_t index, SetOptions options, const int64_t* id) {
  checkCollectionCount(index < 0 ? -1 : int64_t{index} + 1, m_StoredPointCount);
  if (id) checkIdUnused(*id, true);
  if (index >= m_StoredSeriesCount) {
    setSeriesCount(index + 1, CountOptions(options).withId(id));
    return;
  }
  int64_t counter = m_NextSeriesId;
  std::unique_ptr<SeriesData> record = makeNewSeries(index, newEntryId(counter, false, id, 1, true));
  m_SeriesList.insert(index, std::move(record));
  m_NextSeriesId = counter;
  ++m_StoredSeriesCount;

  refreshSampleData(true);
  recalculate();
  markChanged();
  if (options.invalid) *options.invalid = m_AreasLayout.bounds();
  if (options.notify) repaintAfterChange();
}

// Takes the record out of the list, cells included, so no point data needs adjusting.
void Chart::deleteSeries(int32_t index, SetOptions options) {
  checkCollectionIndex(index, m_StoredSeriesCount, true);
  m_SeriesList.erase(index);
  const int32_t count = --m_StoredSeriesCount;
  // Stored indices below the new count stay, even where they now name the following series.
  if (m_props.CurrentSeries >= count) m_props.CurrentSeries = count > 0 ? 0 : -1;
  // An active index past the new end goes back to the first series, unlike in setSeriesCount,
  // which picks the last.
  if (m_ActiveSeries >= count) m_ActiveSeries = 0;

  // Transposition is reconsidered only for a change that both notifies and records undo, and
  // before the sample data and layout are rebuilt from its outcome.
  if (options.notify && options.recordUndo) applyAutoTransposition();
  refreshSampleData(true);
  recalculate();
  if (options.recordUndo) recordHostUndo();
  markChanged();
  if (options.invalid) *options.invalid = m_AreasLayout.bounds();
  if (options.notify) repaintAfterChange();
}

// The target index counts positions after the record has been taken out: moving 0 to 2 in A, B, C
// gives B, C, A.
void Chart::moveSeries(int32_t from, int32_t to, SetOptions options) {
  checkCollectionIndex(from, m_StoredSeriesCount, true);
  checkCollectionIndex(to, m_StoredSeriesCount, true);
  // The record travels whole: attributes, identifier, value cells and resolved colour.
  m_SeriesList.insert(to, m_SeriesList.take(from));

  if (options.notify && options.recordUndo) applyAutoTransposition();
  refreshSampleData(true);
  recalculate();
  if (options.recordUndo) recordHostUndo();
  markChanged();
  if (options.invalid) *options.invalid = m_AreasLayout.bounds();
  if (options.notify) repaintAfterChange();
}

// The series go first, so that when the points are removed only the summary series still has cells
// to shrink.
void Chart::clear() {
  renewResetStamp();
  m_trendlines.clear();
  core::Rect invalid;
  setSeriesCount(0, SetOptions::silent().reportingInto(&invalid).recordingUndo());
  setPointCount(0, SetOptions::undoable(&invalid));
}

void Chart::setSeriesCountNotify(int32_t count) {
  core::Rect invalid;
  setSeriesCount(count, SetOptions::notifying(&invalid));
}

// Being deferred, this leaves recalculation and redrawing to a later step; the rectangle is
// collected only to be dropped.
void Chart::setSeriesCountQuiet(int32_t count) {
  core::Rect invalid;
  setSeriesCount(count, CountOptions(SetOptions::silent().reportingInto(&invalid)).deferring());
}

}  // namespace chart
