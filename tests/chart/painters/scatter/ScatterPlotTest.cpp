// The scatter plot's mapping of values to pixels, the segments of reference lines and bands, and
// the axis mapping of trend lines.
#include "painters/scatter/ScatterPlot.h"

#include <gtest/gtest.h>

#include "../../paint/ChartWithValuesFixture.h"
#include "engine/ChartTypes.h"
#include "engine/IChartAxis.h"
#include "engine/IChartScale.h"

namespace chart {
namespace {

// Hand-written scales of one step replace computed ones, so the expected pixels follow from simple
// arithmetic. The mapping test passes them to free functions; the other tests mostly go through
// makePlot, which recalculates a real chart and then overwrites its plot rectangle and both
// scales. That order matters, since another recalculation lays out the plot again, which the
// layout test uses on purpose.
ScatterValueRange range(double minimum, double maximum) {
  ScatterValueRange r;
  r.minimum = core::Numeric(minimum);
  r.maximum = core::Numeric(maximum);
  r.step = core::Numeric(1);
  r.stepCount = 1;
  return r;
}

// Without a span the pixel is the middle in whole numbers: (100 + 201) / 2 is 150 and (10 + 31) /
// 2 is 20, whatever the value. Otherwise halves round away from zero: 1 on a scale of 0 to 2 over
// 25 pixels is 12.5 and becomes 13, and -1 is -12.5 and becomes -13. That case also shows that
// values outside the scale are not clamped here.
TEST(ScatterMappingTest, ValuesMapToRoundedPixelsAndDegenerateRangesToTheMiddle) {
  const struct {
    const char* name;
    core::Rect rect;
    ScatterValueRange x;
    ScatterValueRange y;
    double vx;
    double vy;
    core::Point expected;
  } cases[] = {
      {"a zero span maps to the middle", core::Rect(100, 10, 201, 31), range(10, 10), range(3, 3),
       42, -7, core::Point(150, 20)},
      {"a never computed range maps to the middle", core::Rect(100, 10, 201, 31),
       ScatterValueRange(), ScatterValueRange(), 1, 1, core::Point(150, 20)},
      {"half a pixel rounds up", core::Rect(0, 0, 25, 25), range(0, 2), range(0, 2), 1, 1,
       core::Point(13, 13)},
      {"minus half a pixel rounds down", core::Rect(0, 0, 25, 25), range(0, 2), range(0, 2), -1, 3,
       core::Point(-13, -13)},
      {"y grows downward", core::Rect(0, 100, 10, 200), range(0, 10), range(0, 10), 10, 0,
       core::Point(10, 200)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Point p = mapValuesToPoint(c.rect, c.x, c.y, c.vx, c.vy);
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
  }
  // The value 7.5 lies 75 of 100 pixels above the bottom at 200, which gives 125.
  EXPECT_EQ(mapValueToY(100, 200, range(0, 10), 7.5), 125);
}

class ScatterPlotTest : public test::ChartWithValuesFixture {
 protected:
  /// A scatter chart over series values, its plot laid on plot with the given x and y scales.
  ScatterPlot& makePlot(int32_t axisSource, const core::Rect& plot, ScatterValueRange x,
                        ScatterValueRange y) {
    Chart& chart = makeChart(ChartType::Scatter, {{1, 2, 3}, {4, 5, 6}});
    chart.setPointsAxisValuesSource(axisSource, SetOptions::silent());
    chart.setPointsAxisSeries(0, SetOptions::silent());
    recalculate(chart);
    // The kind of axis is known only after the recalculation. It is kept for the tests that pass
    // it on to mapVerticalSegment, so categorical() has a meaning only after makePlot.
    m_categorical = chart.isPointsAxisCategorical();
    ScatterPlot& scatter = *chart.scatterPlot();
    scatter.layoutState().plot = plot;
    scatter.axes().x.scaleRange = x;
    scatter.axes().y.scaleRange = y;
    return scatter;
  }
  bool categorical() const { return m_categorical; }

  bool m_categorical = false;
};

// Ten units over 100 pixels make 10 pixels a unit, so 3 lies at 30. Mode 2 goes back half a step,
// to 2.5 and pixel 25. With source 2 one is added first, so 4 - 0.5 gives pixel 35. Values off the
// scale are held at its edge, and side tells which: 1 beyond the maximum, -1 below the minimum.
// The fractions 0 and 0.25 count from the bottom, giving y 120 and 95.
TEST_F(ScatterPlotTest, VerticalSegmentsStandBetweenValuesAndAtTheClampedEdges) {
  const struct {
    const char* name;
    int32_t axisSource;
    double x;
    int32_t mode;
    int32_t expectedX;
    int32_t expectedSide;
  } cases[] = {
      {"on the value", 1, 3, 0, 30, 0},
      {"between values, start of band", 1, 3, 2, 25, 0},
      {"between values from the points: one is added first", 2, 3, 2, 35, 0},
      {"beyond the maximum", 1, 12, 1, 100, 1},
      {"below the minimum", 1, -4, 1, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScatterPlot& plot =
        makePlot(c.axisSource, core::Rect(0, 20, 100, 120), range(0, 10), range(0, 10));
    core::Point from, to;
    // Starting from 7, a value that is never returned, proves that side is also written when it is
    // 0.
    int32_t side = 7;
    ASSERT_TRUE(plot.mapVerticalSegment(core::Value(c.x), categorical(), c.mode, core::Numeric(0),
                                        core::Numeric(0.25), from, to, side, false));
    EXPECT_EQ(from.x, c.expectedX);
    EXPECT_EQ(to.x, c.expectedX);
    EXPECT_EQ(from.y, 120);
    EXPECT_EQ(to.y, 95);
    EXPECT_EQ(side, c.expectedSide);
  }
}

// Two things are refused: a text on a numeric axis, and a categorical flag that disagrees with the
// axis. The outputs start with recognisable values to show that a refusal writes none of them.
TEST_F(ScatterPlotTest, VerticalSegmentsRefuseTheWrongKindAndLeaveTheOutputs) {
  ScatterPlot& plot = makePlot(1, core::Rect(0, 0, 100, 100), range(0, 10), range(0, 10));
  core::Point from(1, 2), to(3, 4);
  int32_t side = 7;
  EXPECT_FALSE(plot.mapVerticalSegment(core::Value(u"text"), categorical(), 1, core::Numeric(0),
                                       core::Numeric(1), from, to, side, false));
  EXPECT_FALSE(plot.mapVerticalSegment(core::Value(3), !categorical(), 1, core::Numeric(0),
                                       core::Numeric(1), from, to, side, false));
  EXPECT_EQ(from.x, 1);
  EXPECT_EQ(to.y, 4);
  EXPECT_EQ(side, 7);
}

// A value off the scale returns false but still fills both points, unlike a refused vertical
// segment: 15 is held at 10, which is the top edge. The fraction 0.5 of the width ends at 10 + 50
// = 60.
TEST_F(ScatterPlotTest, HorizontalSegmentsSpanTheFractionsAndClampIntoTheScale) {
  ScatterPlot& plot = makePlot(1, core::Rect(10, 0, 110, 100), range(0, 10), range(0, 10));
  core::Point from, to;
  EXPECT_TRUE(
      plot.mapHorizontalSegment(core::Numeric(5), core::Numeric(0), core::Numeric(1), from, to));
  EXPECT_EQ(from.x, 10);
  EXPECT_EQ(to.x, 110);
  EXPECT_EQ(from.y, 50);
  EXPECT_FALSE(
      plot.mapHorizontalSegment(core::Numeric(15), core::Numeric(0), core::Numeric(0.5), from, to));
  EXPECT_EQ(to.x, 60);
  EXPECT_EQ(from.y, 0) << "clamped to the top edge";
}

// The x scale gives 100 / 50 = 2 pixels a unit, and y gives -100 / 20 = -5, as pixels grow
// downward. The x origin is the pixel of the data minimum and not of the scale minimum: 10 + 5 * 2
// = 20. The y origin is the pixel of value 0, at the bottom.
TEST_F(ScatterPlotTest, AxisMappingCountsXFromTheDataMinimum) {
  ScatterPlot& plot = makePlot(1, core::Rect(10, 0, 110, 100), range(0, 50), range(0, 20));
  plot.axes().xDataMin = 5;
  double originX = 0, originY = 0, perX = 0, perY = 0;
  plot.getAxisMapping(originX, originY, perX, perY);
  EXPECT_DOUBLE_EQ(perX, 2.0);
  EXPECT_DOUBLE_EQ(perY, -5.0);
  EXPECT_DOUBLE_EQ(originX, 20.0);
  EXPECT_DOUBLE_EQ(originY, 100.0);

  double left, right, bottom, top, yMin, yMax;
  core::GenericValue xMin, xMax;
  plot.getPlotBoundsAndRanges(left, right, xMin, xMax, bottom, top, yMin, yMax);
  EXPECT_EQ(left, 10);
  EXPECT_EQ(bottom, 100);
  EXPECT_EQ(xMax.getNumeric(), core::Numeric(50));
  EXPECT_EQ(yMax, 20);
}

TEST_F(ScatterPlotTest, TheChartAnswersFromTheScatterPlotAndItsData) {
  Chart& chart = makeChart(ChartType::Scatter, {{3, 7, 9}, {4, 5, 6}});
  chart.setPointsAxisValuesSource(1, SetOptions::silent());
  recalculate(chart);
  double x = -1, y = -1;
  // The second point has the axis value 7, and the given value 5 comes back as y.
  EXPECT_TRUE(chart.getPlotCoordinatesOfValue(1, core::Numeric(5), false, x, y));
  EXPECT_EQ(x, 7.0) << "the axis series' value, whatever the flag says";
  EXPECT_EQ(y, 5.0);
  // An offset of 2 from the smallest axis value 3 gives 5.
  EXPECT_EQ(chart.pointsAxisValueAt(true, 2.0), 5.0) << "counted from the smallest axis value, 3";

  // The rectangle is changed without a recalculation, so the chart must read it from the plot's
  // current layout.
  chart.scatterPlot()->layoutState().plot = core::Rect(10, 20, 110, 220);
  core::Rect presented;
  chart.getPresenterPlotRect(presented);
  EXPECT_EQ(presented, core::Rect(10, 20, 110, 220));
}

TEST_F(ScatterPlotTest, LayoutKeepsAMinimumMarginOnlyWithTheScaleShown) {
  ScatterPlot& plot = makePlot(1, core::Rect(), range(0, 10), range(0, 10));
  // makePlot returns only the plot; its chart is the one added last to the fixture's list.
  Chart& chart = body(m_charts.back());
  chart.setShowScale(false, SetOptions::silent());
  recalculate(chart);
  // The layout is held by reference, so the checks after the second recalculation see the new
  // rectangle.
  const ScatterPlotLayout& layout = plot.layoutState();
  ASSERT_GT(layout.area.width(), 0);
  EXPECT_EQ(layout.plot, layout.area);

  chart.setShowScale(true, SetOptions::silent());
  recalculate(chart);
  // With the scale shown, each side of the plot keeps at least 3 pixels from the area.
  EXPECT_GE(layout.plot.left, layout.area.left + 3);
  EXPECT_GE(layout.plot.top, layout.area.top + 3);
  EXPECT_LE(layout.plot.right, layout.area.right - 3);
  EXPECT_LE(layout.plot.bottom, layout.area.bottom - 3);
  core::Rect presented;
  chart.getPresenterPlotRect(presented);
  EXPECT_EQ(presented, layout.plot);
}

// The base value is held within the x scale of 10 to 20: 5 becomes 10, 15 stays, and 25 becomes
// 20.
TEST_F(ScatterPlotTest, TheVerticalAxisStandsOnTheClampedBaseValue) {
  const struct {
    const char* name;
    double base;
    double cross;
  } cases[] = {{"below the scale", 5, 10}, {"inside", 15, 15}, {"beyond", 25, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScatterPlot& plot = makePlot(1, core::Rect(), range(10, 20), range(0, 10));
    Chart& chart = body(m_charts.back());
    chart.scale(ChartScaleRole::Values)->setScaleLocation(1);
    chart.pointsAxis()->setBaseValue(core::Numeric(c.base));
    // Only the crossings are updated, because a full recalculation would compute the scales again
    // in place of the given ones.
    plot.layoutState().updateAxisCrossings();
    EXPECT_EQ(plot.layoutState().xCross, core::Numeric(c.cross));
    EXPECT_EQ(plot.layoutState().yCross, core::Numeric(0))
        << "the points scale stands at the y minimum";
  }
}

}  // namespace
}  // namespace chart
