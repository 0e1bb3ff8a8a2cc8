/*
 * Swaps series and points of the stored data, either on request or when the chart type group and
 * the counts call for it. A type change runs applyAutoTransposition between storing the type and
 * finishing the change, and that may call transpose. AutoTransposed remembers that an automatic
 * swap is in force, so that switching the option off can reverse it.
 */
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartDataSlots.h"
#include "engine/SampleRandom.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// Transposition (series become points and points series) and the upkeep of the sample data set.

namespace chart {

namespace {

/// The chart's default records for the data part.
class ChartRecordDefaults final : public DefaultRecordMaker {
 public:
  // Keeps only a reference, so an instance must not outlive its chart; the methods below create
  // one on the stack per call.
  explicit ChartRecordDefaults(ChartDataSlots& chart) : m_chart(chart) {}
  void makeSeriesRecord(int32_t index, SeriesData& record, bool sample) override {
    m_chart.makeDefaultSeriesRecord(index, record, sample, false);
  }
  void makePointRecord(int32_t index, PointData& record, bool sample) override {
    m_chart.makeDefaultPointRecord(index, record, sample);
  }

 private:
  ChartDataSlots& m_chart;
};

}  // namespace

void ChartDataSlots::transpose() {
  if (m_ValuesNotStored) return;
  markAllDataChanged();

  // Both counts are read before the swap because the indices below need them crossed: 3 series
  // with 5 points give CurrentSeries 4 and CurrentPoint 2. Without points CurrentSeries becomes
  // -1, whereas without series CurrentPoint becomes 0.
  const int32_t seriesCount = m_data.own().SeriesCount;
  const int32_t pointCount = m_data.own().PointCount;
  ChartRecordDefaults defaults(*this);
  m_data.transpose(defaults, m_NextSeriesId, m_NextPointId);

  // The stored indices as the count changes leave them.
  editProps().CurrentSeries = pointCount - 1;
  editProps().CurrentPoint = seriesCount > 0 ? seriesCount - 1 : 0;

  // Both sample lists follow: each changed.
  rebuildSampleSeries();
  rebuildSamplePoints();
  selectActiveDataSet();
  settleItemObjects();
  markChanged();

  // Nothing above asked for a recalculation, so one request covers the whole change.
  if (!isRefreshSuspended()) {
    recalculateChart();
    repaintAfterChange();
  }
}

bool ChartDataSlots::setChartType(int32_t value, SetOptions options) {
  if (!storeChartType(value, options)) return false;
  // Needs both flags; otherwise the type changes here without a swap of the data.
  if (options.notify && options.recordUndo) applyAutoTransposition();
  finishChartType(options);
  return true;
}

void ChartDataSlots::applyAutoTransposition() {
  if (m_ValuesNotStored || !props().AutoTransposition) return;
  const int32_t group = chartTypeGroup(props().ChartType);
  const int32_t series = m_data.own().SeriesCount;
  const int32_t points = m_data.own().PointCount;
  const bool want =
      (group == 0 && points == 1 && series > 1) || (group == 1 && series == 1 && points > 1);
  const bool done =
      (group == 0 && series == 1 && points > 1) || (group == 1 && points == 1 && series > 1);
  // In group 0, 3 series of 1 point become 1 series of 3 points. A later change to group 1 wants
  // the swap back, and the toggle then returns AutoTransposed to false.
  if (want && !done) {
    transpose();
    editProps().AutoTransposed = !props().AutoTransposed;
  } else if (!want && !done && props().AutoTransposed) {
    // With 2 series and 3 points neither shape applies, so an earlier automatic swap is taken
    // back.
    transpose();
    editProps().AutoTransposed = false;
  }
}

void ChartDataSlots::setAutoTransposition(bool value, SetOptions options) {
  if (value == props().AutoTransposition) return;
  editProps().AutoTransposition = value;
  if (!value && props().AutoTransposed) {
    editProps().AutoTransposed = false;
    transpose();
  } else if (value && options.recordUndo) {
    applyAutoTransposition();
  }
  recalculateChart();
  if (options.recordUndo) recordHostUndo();
  markChanged();
  if (options.invalid) *options.invalid = *getBounds();
  if (options.notify) notifyChangedOp(options.invalid, true);
}

// Unlike setAutoTransposition, switching on does not transpose at once, and no undo step is
// requested here.
void ChartDataSlots::setAutoTranspositionNotify(bool value) {
  if (value == props().AutoTransposition) return;
  editProps().AutoTransposition = value;
  if (!value && props().AutoTransposed) {
    editProps().AutoTransposed = false;
    transpose();
  }
  recalculateChart();
  markChanged();
  notifyChangedOp(nullptr, true);
}

void ChartDataSlots::setValuesNotStored(bool value) { m_ValuesNotStored = value; }

bool ChartDataSlots::isAutoTransposed() { return props().AutoTransposed; }

void ChartDataSlots::rebuildSampleSeries() {
  ChartRecordDefaults defaults(*this);
  m_data.rebuildSampleSeries(defaults, sampleRandom());
}

void ChartDataSlots::rebuildSamplePoints() {
  ChartRecordDefaults defaults(*this);
  m_data.rebuildSamplePoints(defaults, sampleRandom());
}

void ChartDataSlots::buildSampleData() {
  ChartRecordDefaults defaults(*this);
  m_data.buildSample(defaults, sampleRandom(), kInitialSampleCount);
}

}  // namespace chart
