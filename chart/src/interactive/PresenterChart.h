#pragma once
// The chart's answers to what both presenters read and tell, over its main interface; the
// answers of each presenter's own source and sink build on it.
#include "engine/IChart.h"
#include "engine/SeriesInfo.h"
#include "interactive/PresenterSource.h"

namespace chart {

/// Source and Sink derive from PresenterSource and PresenterSink. The chart is borrowed and
/// outlives the answers.
template <class Source, class Sink>
class PresenterChart : public Source, public Sink {
 public:
  int32_t chartType() const override { return m_chart.getChartType(); }
  int64_t pointIdAt(int32_t point) const override { return m_chart.getPointIdAt(point); }
  bool findSeriesIndexById(int64_t seriesId, int32_t& index) const override {
    return m_chart.findSeriesIndexById(seriesId, index);
  }
  bool findPointIndexById(int64_t pointId, int32_t& index) const override {
    return m_chart.findPointIndexById(pointId, index);
  }
  void seriesInfo(int32_t series, SeriesInfo& out) const override {
    m_chart.getSeriesInfo(series, out);
  }
  void selectActiveDataSet() override { m_chart.selectActiveDataSetOp(); }

 protected:
  explicit PresenterChart(IChart& chart) : m_chart(chart) {}
  ~PresenterChart() = default;

  /// The chart's getters are not const-qualified; the reference lets the const answers call
  /// them.
  IChart& m_chart;
};

}  // namespace chart
