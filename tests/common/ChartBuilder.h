#pragma once
// A chart with values for tests, made through the chart's public setters only.
#include <cstdint>

#include "Chart.h"
#include "engine/ChartTypes.h"
#include "engine/SetOptions.h"
#include "platform/core/Value.h"

namespace chart::test {

/// Gives a chart its own data through the setters, as a script or a reader would: the own data
/// becomes series x points default records with identifiers from 10 and 100 (the counters go on
/// from there), every cell empty or the number value(s, p). Nothing is recalculated, reported or
/// transposed, the demo-values flag and the current series and point stay as they were, so a
/// test sees the records it asked for and nothing else.
class ChartBuilder {
 public:
  explicit ChartBuilder(Chart& chart) : m_chart(chart) {}

  /// Chart type stored without notice (no recalculation, no undo step).
  ChartBuilder& chartType(ChartType type) {
    m_chart.setChartType(chartTypeNumber(type), SetOptions::silent());
    return *this;
  }
  ChartBuilder& chartType(int32_t type) {
    m_chart.setChartType(type, SetOptions::silent());
    return *this;
  }
  /// series x points records, every cell empty.
  ChartBuilder& data(int32_t series, int32_t points) {
    resize(series, points);
    return *this;
  }
  /// data(series, points), then cell (s, p) holds the number value(s, p).
  template <class Value>
  ChartBuilder& values(int32_t series, int32_t points, Value value) {
    resize(series, points);
    for (int32_t s = 0; s < series; ++s)
      for (int32_t p = 0; p < points; ++p) m_chart.storeValue(s, p, core::Value(value(s, p)));
    return *this;
  }

 private:
  void resize(int32_t series, int32_t points) {
    const bool pristine = m_chart.getValuesPristine();
    const int32_t currentSeries = m_chart.properties().CurrentSeries;
    const int32_t currentPoint = m_chart.properties().CurrentPoint;
    // Off while the counts change, so that new cells start empty instead of with demo values.
    m_chart.setValuesPristine(false);
    const CountOptions deferred = CountOptions().deferring();
    m_chart.setSeriesCount(0, deferred);
    m_chart.setPointCount(0, deferred);
    m_chart.setNextSeriesId(kFirstSeriesId - 1);
    m_chart.setNextPointId(kFirstPointId - 1);
    m_chart.setPointCount(points, deferred);
    m_chart.setSeriesCount(series, deferred);
    m_chart.setValuesPristine(pristine);
    m_chart.setCurrentSeries(currentSeries, SetOptions::silent());
    m_chart.setCurrentPoint(currentPoint, SetOptions::silent());
  }

  static constexpr int64_t kFirstSeriesId = 10;
  static constexpr int64_t kFirstPointId = 100;
  Chart& m_chart;
};

/// A copy of own series i (Chart::kSummarySeries: the summary): the attributes as the record
/// getter gives them, the cells as the cell getter gives them, and the draw colour while the own
/// data set is the one in use.
inline SeriesData ownSeries(Chart& chart, int32_t series) {
  SeriesData record;
  if (!chart.isShowingSampleData()) {
    record.copyWholeFrom(series == Chart::kSummarySeries ? chart.summaryInUse()
                                                         : chart.seriesInUse()[series]);
    return record;
  }
  chart.getSeriesDataAt(series, record);
  for (int32_t p = 0; p < chart.getStoredPointCount(); ++p) {
    const ChartValueData* cell = chart.getValueData(series, p);
    record.Values.push_back(cell ? *cell : ChartValueData());
  }
  return record;
}
inline PointData ownPoint(Chart& chart, int32_t point) {
  PointData record;
  chart.getPointDataAt(point, record);
  return record;
}
/// Own series i (Chart::kSummarySeries: the summary) changed by edit and written back: the
/// attributes through the record setter, which mirrors them into the sample data, the cells
/// through the cell getter; no recalculation. The draw colour is the calculation's and stays.
template <class Edit>
void editSeries(Chart& chart, int32_t series, Edit edit) {
  SeriesData record = ownSeries(chart, series);
  edit(record);
  chart.setSeriesData(series, record, false);
  for (int32_t p = 0; p < chart.getStoredPointCount(); ++p) {
    ChartValueData* cell = chart.getValueData(series, p);
    if (cell && static_cast<std::size_t>(p) < record.Values.size())
      *cell = record.Values[static_cast<std::size_t>(p)];
  }
}
template <class Edit>
void editPoint(Chart& chart, int32_t point, Edit edit) {
  PointData record = ownPoint(chart, point);
  edit(record);
  chart.setPointData(point, record, false);
}

}  // namespace chart::test
