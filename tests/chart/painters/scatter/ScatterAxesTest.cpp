// The ranges of the two scatter axes: from the data, from the bounds fixed on the chart's axes,
// widened when empty, rounded with a requested step, and coarsened for crowded labels.
#include "painters/scatter/ScatterAxes.h"

#include <gtest/gtest.h>

#include "../../paint/ChartWithValuesFixture.h"
#include "engine/IChartAxis.h"
#include "engine/IChartScale.h"
#include "painters/scatter/ScatterPlot.h"

namespace chart::test {
namespace {

using ScatterAxesTest = ChartWithValuesFixture;

// Each test builds a chart, sets up its axes silently, recalculates, and reads the result from the
// plot's axes. Settings have to come before recalculate, because that is where the ranges read
// here are computed. An axis carries two ranges: dataRange, which the tests compare exactly, and
// scaleRange, which must enclose it. The last test also changes a finished axis by reference and
// computes its scale again directly.
double d(const core::Numeric& n) { return n.toDouble(); }

// Method 1 takes the given minimum and marks it fixed. Method 2 only lets it extend the data: with
// data from 12, a limit of 15 gives 12 and a limit of 10 gives 10, neither of them fixed. Three
// values of 5 have no span, so half a unit is added on each side, giving 4.5 to 5.5.
TEST_F(ScatterAxesTest, XRangeFromTheDataAndTheFixedBoundsOfThePointsAxis) {
  const struct {
    const char* name;
    std::vector<double> axisValues;
    int32_t minMethod;
    double minimum;
    double expectedMin;
    double expectedMax;
    bool minimumFixed;
  } cases[] = {
      {"equal values are widened", {5, 5, 5}, 0, 0, 4.5, 5.5, false},
      {"a given minimum", {12, 20, 30}, 1, 10, 10, 30, true},
      {"a given minimum the data passes", {12, 20, 30}, 2, 15, 12, 30, false},
      {"a limit the data stays within", {12, 20, 30}, 2, 10, 10, 30, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(ChartType::Scatter, {c.axisValues, {1, 2, 3}});
    chart.setPointsAxisValuesSource(1, SetOptions::silent());
    chart.setPointsAxisSeries(0, SetOptions::silent());
    chart.pointsAxis()->setMinValueDetectionMethod(c.minMethod);
    chart.pointsAxis()->setMinValue(core::GenericValue(core::Value(c.minimum)));
    recalculate(chart);
    const ScatterAxisScale& x = chart.scatterPlot()->axes().x;
    EXPECT_EQ(d(x.dataRange.minimum), c.expectedMin);
    EXPECT_EQ(d(x.dataRange.maximum), c.expectedMax);
    EXPECT_EQ(x.minimumFixed, c.minimumFixed);
    // Rounding may push the scale outward, so only enclosure of the data range is checked.
    EXPECT_LE(d(x.scaleRange.minimum), c.expectedMin);
    EXPECT_GE(d(x.scaleRange.maximum), c.expectedMax);
  }
}

// The axis runs from 0 to the point count plus one, so four points give 0 to 5 in five steps of 1.
TEST_F(ScatterAxesTest, CategoryPointsGetOneStepPerPointAndAMarginOfOne) {
  Chart& chart = makeChart(ChartType::Scatter, {{1, 2, 3, 4}});
  recalculate(chart);
  ASSERT_TRUE(chart.isPointsAxisCategorical());
  const ScatterValueRange& x = chart.scatterPlot()->axes().x.scaleRange;
  EXPECT_EQ(d(x.minimum), 0);
  EXPECT_EQ(d(x.maximum), 5);
  EXPECT_EQ(d(x.step), 1);
  EXPECT_EQ(x.stepCount, 5);
}

TEST_F(ScatterAxesTest, YRangeIgnoresABoundThatIsNoNumberAndWidensAnEmptyRange) {
  Chart& chart = makeChart(ChartType::Scatter, {{1, 2, 3}, {4, 8, 6}});
  chart.setPointsAxisValuesSource(1, SetOptions::silent());
  chart.valuesAxis()->setMinValueDetectionMethod(1);
  chart.valuesAxis()->setMinValue(
      core::GenericValue(core::Value(core::Date::fromTicks(864000000ull * 1000))));
  recalculate(chart);
  const ScatterAxes& axes = chart.scatterPlot()->axes();
  EXPECT_EQ(d(axes.y.dataRange.minimum), 4) << "the date is no number: found automatically";
  EXPECT_FALSE(axes.y.minimumFixed);
  EXPECT_EQ(axes.yDataMax, 8);

  Chart& empty = makeChart(ChartType::Scatter, {});
  recalculate(empty);
  const ScatterAxes& none = empty.scatterPlot()->axes();
  // yDataMin keeps the plain 0, while the range built from it is widened to -0.5 and 0.5.
  EXPECT_EQ(none.yDataMin, 0.0);
  EXPECT_EQ(d(none.y.dataRange.minimum), -0.5);
  EXPECT_EQ(d(none.y.dataRange.maximum), 0.5);
}

TEST_F(ScatterAxesTest, AGivenStepIsKeptAndCoarseningMovesItAlongTheSequence) {
  Chart& chart = makeChart(ChartType::Scatter, {{0, 5, 10}, {0, 5, 10}});
  chart.setPointsAxisValuesSource(1, SetOptions::silent());
  chart.scale(ChartScaleRole::Points)->setScaleStep(core::Numeric(2.5));
  recalculate(chart);
  ScatterAxisScale& x = chart.scatterPlot()->axes().x;
  EXPECT_TRUE(x.stepFixed);
  // The data spans 10, and 10 / 2.5 is exactly 4 steps.
  EXPECT_EQ(x.dataRange.exactStepCount, 4.0);
  EXPECT_EQ(x.dataRange.stepCount, 4);
  EXPECT_EQ(d(x.scaleRange.step), 2.5);

  ScatterAxisScale& y = chart.scatterPlot()->axes().y;
  y.scaleRange.step = core::Numeric(2);
  // Passing 1 moves the step one place coarser, from 2 to 5, and the range must still enclose 0 to
  // 10.
  computeScatterAxisScale(y, 1);
  EXPECT_EQ(d(y.scaleRange.step), 5);
  EXPECT_LE(d(y.scaleRange.minimum), 0);
  EXPECT_GE(d(y.scaleRange.maximum), 10);
}

}  // namespace
}  // namespace chart::test
