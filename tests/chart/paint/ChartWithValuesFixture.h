#pragma once
// A chart of a given type with values in its cells, on a 400 x 300 chart rectangle.
#include <vector>

#include "../engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "platform/core/Value.h"

namespace chart::test {

class ChartWithValuesFixture : public ChartEngineTest {
 protected:
  /// values[i][p] in the cells; the caller sets what it needs and calls recalculate.
  Chart& makeChart(ChartType type, const std::vector<std::vector<double>>& values) {
    // Hosts from 80316 on present axis charts through the render model, which the chart's own
    // calculation leaves alone.
    setCompatibilityVersion(80315);
    m_charts.push_back(createChart());
    Chart& chart = body(m_charts.back());
    const int32_t series = static_cast<int32_t>(values.size());
    const int32_t points = series ? static_cast<int32_t>(values[0].size()) : 0;
    test::ChartBuilder(chart).data(series, points);
    chart.setChartType(chartTypeNumber(type), SetOptions::silent());
    for (int32_t i = 0; i < series; ++i)
      for (int32_t p = 0; p < points; ++p)
        test::editSeries(chart, i, [&](SeriesData& record) {
          record.Values[static_cast<std::size_t>(p)].setValue(
              core::Value(values[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)]));
        });
    chart.areasLayout().chartRectHolder().outerRect = core::Rect(0, 0, 400, 300);
    return chart;
  }
  static void recalculate(Chart& chart) { chart.calculator().recalculate(nullptr); }

  /// Every chart of the test stays alive until the fixture ends.
  std::vector<com::ComPtr<IChart>> m_charts;
};

}  // namespace chart::test
