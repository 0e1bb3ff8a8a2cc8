/*
 * Resizes, extends, trims and reorders the chart's own series list. An operation checks its
 * positions and any given identifier before it changes the list through m_data. The sample data
 * then follows the own data and the data set is chosen again, after which the chart is
 * recalculated, marked changed and repainted; a deferred count change leaves out the recalculation
 * and the repaint.
 */
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartDataSlots.h"
#include "engine/SampleRandom.h"
#include "module/ChartException.h"

#include <memory>
#include <vector>

// Series collection operations and the finishing steps they share with the point operations.

namespace chart {

// A series may not take the summary's identifier either, because findSeriesData searches the
// series and the summary with the same number.
void ChartDataSlots::checkIdUnused(int64_t id, bool series) {
  int32_t index = 0;
  const bool taken = series
                         ? m_data.own().Series.findIndex(id, index) || id == m_data.own().Summary.Id
                         : m_data.own().Points.findIndex(id, index);
  if (taken) throwChartError("IDS_CHART_ERR_DUPLICATE_ID");
}

void ChartDataSlots::refreshSampleData(bool series) {
  if (series)
    rebuildSampleSeries();
  else
    rebuildSamplePoints();
  // The choice depends on the own counts, so it has to be made again here: at design time,
  // deleting the last series can switch the chart to the sample data.
  selectActiveDataSet();
  // An object of a removed item must not come to name a new item that takes its identifier.
  settleItemObjects();
}

std::unique_ptr<SeriesData> ChartDataSlots::makeNewSeries(int32_t index, int64_t id) {
  auto record = std::make_unique<SeriesData>();
  makeDefaultSeriesRecord(index, *record, false, false);
  record->Id = id;
  record->Values.resize(static_cast<std::size_t>(m_data.own().PointCount));
  // New cells get demo values only while the existing cells still hold theirs.
  if (m_ValuesPristine) {
    SampleRandom& random = sampleRandom();
    for (ChartValueData& cell : record->Values) cell.setSampleValue(random);
  }
  m_data.mirrorSeries(index, *record);
  return record;
}

void ChartDataSlots::setSeriesCount(int32_t count, CountOptions options) {
  checkCollectionCount(count, m_data.own().PointCount);
  if (options.id && count > m_data.own().SeriesCount) checkIdUnused(*options.id, true);
  if (count != m_data.own().SeriesCount) {
    const int32_t oldCount = m_data.own().SeriesCount;
    // New records are complete before the list changes, so a failed allocation leaves it as it was.
    std::vector<std::unique_ptr<SeriesData>> added;
    // Identifiers are drawn on a copy of the counter, so an exception while the records are made
    // uses none up. Growing from 3 to 5 makes records 3 and 4 with ordinals 1 and 2, and only
    // record 4 is flagged as the last.
    int64_t counter = m_NextSeriesId;
    for (int32_t i = oldCount; i < count; ++i)
      added.push_back(makeNewSeries(i, newEntryId(counter, options.idsRestored, options.id,
                                                  i - oldCount + 1, i == count - 1)));
    m_NextSeriesId = counter;
    m_data.resizeSeries(count, std::move(added));
    editProps().CurrentSeries = count - 1;

    if (options.autoTransposition && !options.deferred && !options.idsRestored)
      applyAutoTransposition();
    refreshSampleData(true);
    if (!options.deferred) recalculateChart();
  }
  if (options.report.recordUndo && !options.deferred) recordHostUndo();
  markChanged();
  if (options.report.invalid) *options.report.invalid = *getBounds();
  if (options.report.notify && !options.deferred) repaintAfterChange();
}

void ChartDataSlots::insertSeries(int32_t index, SetOptions options, const int64_t* id) {
  checkInsertRoom(index, m_data.own().SeriesCount, m_data.own().PointCount);
  if (id) checkIdUnused(*id, true);
  if (index >= m_data.own().SeriesCount) {
    // With 3 series, index 5 sets the count to 6: series 3 and 4 are created as well, and a given
    // identifier goes to series 5.
    setSeriesCount(index + 1, CountOptions(options).withId(id));
    return;
  }
  int64_t counter = m_NextSeriesId;
  std::unique_ptr<SeriesData> record =
      makeNewSeries(index, newEntryId(counter, false, id, 1, true));
  m_data.insertSeries(index, std::move(record));
  m_NextSeriesId = counter;

  refreshSampleData(true);
  recalculateChart();
  markChanged();
  if (options.invalid) *options.invalid = *getBounds();
  if (options.notify) repaintAfterChange();
}

void ChartDataSlots::finishDeleteOrMove(bool series, SetOptions options) {
  if (options.notify && options.recordUndo) applyAutoTransposition();
  refreshSampleData(series);
  recalculateChart();
  if (options.recordUndo) recordHostUndo();
  markChanged();
  if (options.invalid) *options.invalid = *getBounds();
  if (options.notify) repaintAfterChange();
}

void ChartDataSlots::deleteSeries(int32_t index, SetOptions options) {
  checkCollectionIndex(index, m_data.own().SeriesCount, true);
  m_data.deleteSeries(index);
  // The count is read after the removal. If series 3 of 4 was current, 3 is no longer below the
  // new count of 3, so series 0 becomes current; an emptied list gives -1.
  const int32_t count = m_data.own().SeriesCount;
  // Stored indices below the new count stay, even where they now name the following series.
  if (props().CurrentSeries >= count) editProps().CurrentSeries = count > 0 ? 0 : -1;
  finishDeleteOrMove(true, options);
}

void ChartDataSlots::moveSeries(int32_t from, int32_t to, SetOptions options) {
  checkCollectionIndex(from, m_data.own().SeriesCount, true);
  checkCollectionIndex(to, m_data.own().SeriesCount, true);
  // The record travels whole: attributes, identifier, value cells and resolved colour.
  m_data.moveSeries(from, to);
  finishDeleteOrMove(true, options);
}

void ChartDataSlots::setSeriesCountNotify(int32_t count) {
  core::Rect invalid;
  setSeriesCount(count, SetOptions::notifying(&invalid));
}

void ChartDataSlots::setSeriesCountQuiet(int32_t count) {
  core::Rect invalid;
  // Even when deferred, the records, the sample data and the change mark are brought up to date.
  setSeriesCount(count, CountOptions(SetOptions::silent().reportingInto(&invalid)).deferring());
}

}  // namespace chart
