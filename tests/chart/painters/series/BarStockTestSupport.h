#pragma once
// Charts for the bar and stock painter tests: the sample data a designer shows and small charts of
// own data, laid out at 600 x 400, and the pieces of their body logs that the tests look at.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/SeededSampleRandom.h"
#include "common/GoldenFile.h"
#include "platform/core/Value.h"

namespace chart::test {

inline const core::Rect kPainterBounds(0, 0, 600, 400);

class BarStockPainterTest : public ChartPaintTest {
 protected:
  // Sample data comes from the module's random numbers: a seeded generator keeps it the same.
  void SetUp() override {
    ChartPaintTest::SetUp();
    m_random.emplace(1);
  }
  void TearDown() override {
    m_random.reset();
    ChartPaintTest::TearDown();
  }

  /// A chart of the type over the sample data of a chart without data of its own.
  com::ComPtr<IChart> sampleChart(int32_t type) {
    setDesignMode(true);
    com::ComPtr<IChart> chart = createChart();
    chart->setChartTypeNotify(type);
    chart->setBounds(kPainterBounds);
    return chart;
  }
  /// A chart of the type with own data: values[series][point]; a null text cell holds no number.
  com::ComPtr<IChart> ownChart(int32_t type, const std::vector<std::vector<const char*>>& values) {
    com::ComPtr<IChart> chart = createChart();
    const int32_t series = static_cast<int32_t>(values.size());
    const int32_t points = series > 0 ? static_cast<int32_t>(values[0].size()) : 0;
    test::ChartBuilder(body(chart)).data(series, points);
    for (int32_t s = 0; s < series; ++s)
      for (int32_t p = 0; p < points; ++p) {
        const char* cell = values[s][p];
        const core::Value value =
            cell ? core::Value(core::Numeric::fromString(cell)) : core::Value(u"n/a");
        chart->setValueNotify(p, s, value, core::Value(), tql::WString(), false);
      }
    chart->setChartTypeNotify(type);
    chart->setBounds(kPainterBounds);
    return chart;
  }
  /// Fixes the value scale's maximum, so that larger values lie past it.
  static void fixScaleMaximum(const com::ComPtr<IChart>& chart, int32_t maximum) {
    chart->setMaxValueDetectionMethod(1);
    chart->setMaxValueNotify(core::Numeric(maximum));
  }
  /// The log of the chart body alone.
  static std::vector<std::string> bodyLog(const com::ComPtr<IChart>& chart,
                                          bool monochrome = false) {
    com::ComPtr<grphcs::IGraphics> target =
        recordingTarget(kPainterBounds.width(), kPainterBounds.height());
    body(chart).drawByChartType(target.get(), monochrome);
    return logOf(target.get());
  }

 private:
  std::optional<SeededSampleRandom> m_random;
};

inline int countOf(const std::vector<std::string>& log, const std::string& operation) {
  int count = 0;
  for (const std::string& line : log) count += line.rfind(operation + " ", 0) == 0 ? 1 : 0;
  return count;
}

}  // namespace chart::test
