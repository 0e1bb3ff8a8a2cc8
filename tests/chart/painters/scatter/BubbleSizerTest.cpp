// Bubble sizes from the size values of the series shown, by sizing mode and by the way negative
// values are shown, and their diameters on the plot.
#include "painters/scatter/BubbleSizer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../../paint/ChartWithValuesFixture.h"
#include "painters/scatter/ScatterPlot.h"

namespace chart::test {
namespace {

using BubbleSizerTest = ChartWithValuesFixture;

/// Series 0 gives the points axis (its partner 1 is skipped), 2 the values and 3 their sizes.
Chart& sizedChart(Chart& chart, int32_t sizing, int32_t negatives) {
  chart.setPointsAxisValuesSource(1, SetOptions::silent());
  chart.setPointsAxisSeries(0, SetOptions::silent());
  chart.setBubbleSizeValueSource(2, SetOptions::silent());
  chart.setBubbleSizing(sizing, SetOptions::silent());
  chart.setBubbleChartNegativeValuesShowMode(negatives, SetOptions::silent());
  // Every expected size below lies between these two limits, so with minimum 1 and maximum 20 a
  // share f of the way up gives 1 + 19 x f.
  chart.setMinBubbleSize(1, SetOptions::silent());
  chart.setMaxBubbleSize(20, SetOptions::silent());
  return chart;
}

// The size values 0, 50 and 100 are the shares 0, 0.5 and 1 of the largest. By diameter the middle
// one gives 1 + 19 x 0.5 = 10.5. By area the share's square root is taken first, giving about
// 14.44. The decreasing mode runs the same line from 20 down to 1.
TEST_F(BubbleSizerTest, SizesRunFromTheMinimumToTheMaximumBySizing) {
  const struct {
    const char* name;
    int32_t sizing;
    double sizes[3];
  } cases[] = {
      {"IncreaseDiameter", 0, {1, 10.5, 20}},
      {"IncreaseArea", 1, {1, 1 + 19 * std::sqrt(0.5), 20}},
      {"DecreaseDiameter", 2, {20, 10.5, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = sizedChart(
        makeChart(ChartType::Bubble, {{1, 2, 3}, {0, 0, 0}, {5, 6, 7}, {0, 50, 100}}), c.sizing, 1);
    recalculate(chart);
    ScatterPlot& plot = *chart.scatterPlot();
    // The tests keep one order: recalculate the chart, prepare the sizer, then ask for sizes.
    plot.bubbleSizer().prepare();
    for (int32_t p = 0; p < 3; ++p) {
      bool missing = false;
      EXPECT_NEAR(plot.bubbleSizer().sizeOf(0, p, missing), c.sizes[p], 1e-12) << p;
    }
  }
}

TEST_F(BubbleSizerTest, DiametersAreSizesInPercentOfTheSmallerPlotSide) {
  Chart& chart = sizedChart(
      makeChart(ChartType::Bubble, {{1, 2, 3}, {0, 0, 0}, {5, 6, 7}, {0, 50, 100}}), 0, 1);
  recalculate(chart);
  ScatterPlot& plot = *chart.scatterPlot();
  // Fixed by hand after the recalculation, so that the smaller side is 300 whatever the layout
  // gave.
  plot.layoutState().plot = core::Rect(0, 0, 400, 300);
  plot.bubbleSizer().prepare();
  // The sizes are 1, 10.5 and 20 as above, and each diameter is a quarter of that percentage of
  // 300: 10.5 percent is 31.5, a quarter of which is 7.875.
  EXPECT_DOUBLE_EQ(plot.getBubbleDiameter(0, 0), 0.75);
  EXPECT_DOUBLE_EQ(plot.getBubbleDiameter(0, 1), 7.875);
  EXPECT_DOUBLE_EQ(plot.getBubbleDiameter(0, 2), 15.0);
}

TEST_F(BubbleSizerTest, NegativeSizesByTheirShowMode) {
  const struct {
    const char* name;
    int32_t mode;
    // Mode 0 leaves -30 out, so 10 is the largest value; the other modes count it by magnitude, as
    // 30.
    double maximum;
    // Expected for the point valued -30. Its magnitude equals the maximum, hence the full 20;
    // modes 2 and 3 keep the sign in the result.
    double size;
  } cases[] = {
      {"DontShow", 0, 10, 0},
      {"Abs", 1, 30, 20},
      {"Transparent", 2, 30, -20},
      {"InvertedBackColor", 3, 30, -20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = sizedChart(
        makeChart(ChartType::Bubble, {{1, 2, 3}, {0, 0, 0}, {5, 6, 7}, {0, 10, -30}}), 0, c.mode);
    recalculate(chart);
    BubbleSizer& sizer = chart.scatterPlot()->bubbleSizer();
    sizer.prepare();
    EXPECT_EQ(sizer.maximumValue(), c.maximum);
    bool missing = false;
    EXPECT_NEAR(sizer.sizeOf(0, 2, missing), c.size, 1e-12);
  }
}

TEST_F(BubbleSizerTest, ZeroSizesGiveTheMaximumAndNoSourceTheDefaultSize) {
  Chart& zeros = sizedChart(makeChart(ChartType::Bubble, {{1, 2}, {0, 0}, {5, 6}, {0, 0}}), 0, 1);
  recalculate(zeros);
  BubbleSizer& sizer = zeros.scatterPlot()->bubbleSizer();
  sizer.prepare();
  bool missing = false;
  // With a maximum of 0 there is no share to take, and the result is the upper limit, not the
  // lower.
  EXPECT_EQ(sizer.sizeOf(0, 1, missing), 20);

  // The values 3 and 90 would give different sizes if they were read, so two equal results of 10
  // show that they are ignored.
  Chart& none = sizedChart(makeChart(ChartType::Bubble, {{1, 2}, {0, 0}, {5, 6}, {3, 90}}), 0, 1);
  none.setBubbleSizeValueSource(0, SetOptions::silent());
  recalculate(none);
  BubbleSizer& fixed = none.scatterPlot()->bubbleSizer();
  fixed.prepare();
  EXPECT_EQ(fixed.sizeOf(0, 0, missing), 10);
  EXPECT_EQ(fixed.sizeOf(0, 1, missing), 10);
}

}  // namespace
}  // namespace chart::test
