// The extremes that one scan of the value cells keeps for the paint: every scan scope reads the
// cells as they are then, whatever an earlier scope kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "../engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculator.h"
#include "platform/core/Value.h"

namespace chart {
namespace {

using test::ChartEngineTest;
using Cells = std::vector<std::vector<double>>;

/// One scope's cells: NaN stands for a cell without a number. inPlace writes them into the cells
/// the chart has (same count, same storage); otherwise the chart gets new cells of that shape.
struct ScopeCase {
  const char* name;
  bool inPlace;
  Cells cells;
};

void writeCells(Chart& chart, const ScopeCase& c) {
  const int32_t series = static_cast<int32_t>(c.cells.size());
  if (!c.inPlace) test::ChartBuilder(chart).data(series, static_cast<int32_t>(c.cells[0].size()));
  for (int32_t i = 0; i < series; ++i)
    for (std::size_t p = 0; p < c.cells[static_cast<std::size_t>(i)].size(); ++p) {
      const double v = c.cells[static_cast<std::size_t>(i)][p];
      test::editSeries(chart, i, [&](SeriesData& record) {
        record.Values[p].setValue(std::isnan(v) ? core::Value(u"-") : core::Value(v));
      });
    }
}

using ScannedNumbersTest = ChartEngineTest;

TEST_F(ScannedNumbersTest, EachScopeScansTheCellsAsTheyAreThen) {
  const double none = std::nan("");
  // In order, on one chart, so that each scope follows the one before it.
  const ScopeCase cases[] = {
      {"first scan", false, {{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}}},
      {"cells edited where they are", true, {{7.0, none, 9.0}, {-4.0, 5.0, 0.5}}},
      {"fewer points", false, {{8.0, none}, {2.0, 3.0}}},
      {"more points", false, {{1.0, 2.0, 3.0, 4.0, 5.0}, {none, none, none, none, 6.0}}},
      {"fewer series", false, {{-2.0, 0.0, 2.0}}},
      {"more series again", false, {{1.0}, {2.0}, {3.0}}},
  };
  com::ComPtr<IChart> handle = createChart();
  Chart& chart = body(handle);
  chart.setChartType(chartTypeNumber(ChartType::Line), SetOptions::silent());
  ChartCalculator& calculator = chart.currentCalculator();
  for (const ScopeCase& c : cases) {
    SCOPED_TRACE(c.name);
    writeCells(chart, c);
    const ChartCalculator::ScannedExtremesScope scope(calculator);
    calculator.preparePointData();
    const int32_t series = static_cast<int32_t>(c.cells.size());
    EXPECT_EQ(calculator.seriesExtremes(series), nullptr);
    for (int32_t i = 0; i < series; ++i) {
      SCOPED_TRACE(i);
      const std::vector<double>& expected = c.cells[static_cast<std::size_t>(i)];
      EXPECT_TRUE(calculator.scannedWithoutObjectValues(i, chart.seriesInUse()[i]));
      double low = INFINITY;
      double high = -INFINITY;
      for (std::size_t p = 0; p < expected.size(); ++p) {
        if (std::isnan(expected[p])) continue;
        low = std::min(low, expected[p]);
        high = std::max(high, expected[p]);
      }
      const SeriesExtremes* range = calculator.seriesExtremes(i);
      ASSERT_NE(range, nullptr);
      EXPECT_EQ(range->minValue, low);
      EXPECT_EQ(range->maxValue, high);
    }
  }
}

TEST_F(ScannedNumbersTest, ScatterBubbleAndLineScansKeepTheRangeForTheScope) {
  // Each type's scan, one after the other on the same cells, keeps the range it found.
  const double none = std::nan("");
  const ScopeCase data{"cells", false, {{1.0, none, -3.0, 2.5}, {4.0, 5.0, none, 6.0}}};
  const ChartType types[] = {ChartType::Scatter, ChartType::Bubble, ChartType::Line};
  com::ComPtr<IChart> handle = createChart();
  Chart& chart = body(handle);
  writeCells(chart, data);
  ChartCalculator& calculator = chart.currentCalculator();
  for (ChartType type : types) {
    SCOPED_TRACE(chartTypeNumber(type));
    chart.setChartType(chartTypeNumber(type), SetOptions::silent());
    const ChartCalculator::ScannedExtremesScope scope(calculator);
    calculator.preparePointData();
    for (int32_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(calculator.scannedWithoutObjectValues(i, chart.seriesInUse()[i]));
      const std::vector<double>& cells = data.cells[static_cast<std::size_t>(i)];
      double low = INFINITY;
      double high = -INFINITY;
      for (double v : cells)
        if (!std::isnan(v)) {
          low = std::min(low, v);
          high = std::max(high, v);
        }
      const SeriesExtremes* range = calculator.seriesExtremes(i);
      ASSERT_NE(range, nullptr);
      EXPECT_EQ(range->minValue, low);
      EXPECT_EQ(range->maxValue, high);
      // A second recalculation in the scope takes the kept range.
      calculator.preparePointData();
      EXPECT_EQ(calculator.seriesExtremes(i)->minValue, low);
      EXPECT_EQ(calculator.seriesExtremes(i)->maxValue, high);
    }
  }
}

}  // namespace
}  // namespace chart
