/*
 * Paints small funnel charts into a recording target and compares the logged drawing calls with
 * coordinates worked out by hand. The fixture turns a list of values into a calculated chart with
 * a fixed plot, and its draw method paints that chart into a fresh target which the tests then
 * search by call name. The scaling of values is checked directly, without a paint. The order
 * matters throughout: settings first, then the calculation, then the plot rectangle, then the
 * paint.
 */
#include "painters/funnel/FunnelPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/paint/ChartWithValuesFixture.h"
#include "engine/ChartProperties.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintRecords.h"

namespace chart {
namespace {

using test::linesOf;
using test::logOf;
using test::recordingTarget;

/// Funnels of one value per series in a plot of (0, 0, 203, 103): the funnel area runs from 1
/// to 201 across and from 1 to 101 down.
class FunnelPainterTest : public test::ChartWithValuesFixture {
 protected:
  // The plot is written after recalculate, so the painter works with these bounds whatever the
  // calculation laid out. A test that recalculates again has to set plotRect again before it
  // draws.
  Chart& makeFunnel(ChartType type, const std::vector<double>& values,
                    const core::Rect& plot = {0, 0, 203, 103}) {
    // Each value becomes a series with a single point, so {10, 20, 5} gives three series and
    // therefore three sections.
    std::vector<std::vector<double>> cells;
    for (double v : values) cells.push_back({v});
    Chart& chart = makeChart(type, cells);
    recalculate(chart);
    chart.calculator().plotRect = plot;
    return chart;
  }
  // A new target replaces m_target on each call, so the log holds this paint alone and the tests
  // that loop over cases can count calls without subtracting earlier ones.
  std::vector<std::string> draw(Chart& chart) {
    m_target = recordingTarget(400, 300);
    chart.drawByChartType(m_target.get(), false);
    return logOf(m_target.get());
  }
  // Null until draw has run; afterwards it keeps the last paint's log for linesOf.
  com::ComPtr<grphcs::IGraphics> m_target;
};

TEST_F(FunnelPainterTest, AFreshChartTakesTheRenderersDefaults) {
  com::ComPtr<IChart> chart = createChart();
  EXPECT_EQ(chart->getFunnelSpace(), 3u);
  EXPECT_EQ(chart->getFunnelNeckWidth(), 10u);
  EXPECT_EQ(chart->getFunnelNeckHeight(), 10u);
}

// normalizeFunnelValues rewrites the vector in place and returns the number of values, 0 for an
// empty one. Signs are dropped before scaling, so -20 is the largest of the first case.
TEST_F(FunnelPainterTest, ValuesAreNormalizedByTheirSumOrTheirLargest) {
  struct Case {
    const char* name;
    std::vector<double> values;
    int32_t mode;
    double size;
    std::vector<double> expected;
  };
  // Mode 4 divides by the largest: 10 / 20 * 100 = 50. Modes 1 and 3 divide by the sum: 1 / 4 * 8
  // = 2, and a size of 0 leaves the bare quotient 0.25. Mode 0 divides by nothing: 2 * 10 = 20.
  const Case cases[] = {
      {"largest becomes the size", {10, -20, 5}, 4, 100, {50, 100, 25}},
      {"sum becomes the size", {1, 3}, 1, 8, {2, 6}},
      {"mode 3 sums too", {1, 3}, 3, 4, {1, 3}},
      {"no size: divided by the sum only", {1, 3}, 1, 0, {0.25, 0.75}},
      {"other modes keep the absolute values", {-2, 4}, 0, 10, {20, 40}},
      {"all zero", {0, 0}, 4, 100, {0, 0}},
      {"empty", {}, 4, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> values = c.values;
    EXPECT_EQ(normalizeFunnelValues(values, c.mode, c.size),
              static_cast<int32_t>(c.expected.size()));
    EXPECT_EQ(values, c.expected);
  }
}

// A section is as wide at its top as its own value and at its bottom as the next series' value.
// The last series has no next one, so it keeps 25 on both edges: 101 - 25 = 76 to 101 + 25 = 126.
TEST_F(FunnelPainterTest, SectionWidthsFollowTheValuesTheLargestSpanningThePlot) {
  Chart& chart = makeFunnel(ChartType::Funnel, {10, 20, 5});
  draw(chart);
  // Half width 100: the values become 50, 100 and 25; sections 97 / 3 high with gaps of 1.5,
  // drawn from the bottom; the last one is a rectangle half as wide as the plot.
  const std::vector<std::string> fills = linesOf(m_target.get(), "fillPolygon");
  // Fills come bottom up, so fills[0] is the last series. It rises 32.33 from 101 to 68.67, logged
  // as 69; after the gap of 1.5 the next one starts at 67.17, logged as 67.
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_NE(fills[0].find("points[4](76,101)(126,101)(126,69)(76,69) 1"), std::string::npos)
      << fills[0];
  EXPECT_NE(fills[1].find("points[4](76,67)(126,67)(201,35)(1,35) 1"), std::string::npos)
      << fills[1];
  EXPECT_NE(fills[2].find("points[4](1,33)(201,33)(151,1)(51,1) 1"), std::string::npos) << fills[2];
}

TEST_F(FunnelPainterTest, SmoothedSidesNeedThreeValues) {
  struct Case {
    std::vector<double> values;
    std::size_t polygons;
    std::size_t curvedPaths;
  };
  // With two values the spline setting has no effect and both sections stay polygons; with three,
  // every section becomes a path and no polygon is left.
  const Case cases[] = {{{10, 20, 5}, 0, 3}, {{10, 20}, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.size());
    Chart& chart = makeFunnel(ChartType::Funnel, c.values);
    chart.setSplineMode(1, SetOptions::silent());
    draw(chart);
    EXPECT_EQ(linesOf(m_target.get(), "fillPolygon").size(), c.polygons);
    std::size_t curved = 0;
    for (const std::string& line : linesOf(m_target.get(), "fillPath"))
      if (line.find("addBezier") != std::string::npos) ++curved;
    EXPECT_EQ(curved, c.curvedPaths);
  }
}

TEST_F(FunnelPainterTest, ANormalizedSectionCrossingIntoTheNeckHasNoVisibleSeam) {
  Chart& chart = makeFunnel(ChartType::NormalizedFunnel, {5});
  draw(chart);
  // The one section fills the funnel: its neck piece and its cone piece meet at a seam drawn in
  // the fill colour, every other edge with the outline pen.
  const std::vector<std::string> fills = linesOf(m_target.get(), "fillPolygon");
  ASSERT_EQ(fills.size(), 2u);
  // The colour is cut from the log as '#' and the eight characters after it, so the seam is
  // compared with whatever fill the painter chose.
  const std::string fill = fills[0].substr(fills[0].find('#'), 9);
  int32_t seams = 0;
  for (const std::string& line : linesOf(m_target.get(), "drawLine"))
    if (line.find("pen(" + fill + " w=1)") != std::string::npos) ++seams;
  EXPECT_EQ(seams, 2);
}

TEST_F(FunnelPainterTest, OneSectionAndZeroSizesNeverDivideByZero) {
  struct Case {
    const char* name;
    ChartType type;
    std::vector<double> values;
    core::Rect plot;
    uint32_t neckHeightPercent;
  };
  // A plot of 3 by 3 leaves a funnel area from 1 to 1, with neither width nor height. A neck of
  // 100 percent leaves no height for the cone, and zero values leave nothing to divide by.
  const Case cases[] = {
      {"normalized, one value", ChartType::NormalizedFunnel, {5}, {0, 0, 203, 103}, 10},
      {"normalized, one zero", ChartType::NormalizedFunnel, {0}, {0, 0, 203, 103}, 10},
      {"normalized 3-D, zeros", ChartType::NormalizedFunnel3D, {0, 0}, {0, 0, 203, 103}, 10},
      {"normalized, neck of the whole height",
       ChartType::NormalizedFunnel,
       {1, 2},
       {0, 0, 203, 103},
       100},
      {"normalized 3-D, empty plot", ChartType::NormalizedFunnel3D, {4}, {0, 0, 3, 3}, 10},
      {"funnel, zeros", ChartType::Funnel, {0, 0}, {0, 0, 203, 103}, 10},
      {"funnel 3-D, empty plot", ChartType::Funnel3D, {4, 2}, {0, 0, 3, 3}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeFunnel(c.type, c.values, c.plot);
    chart.setFunnelNeckHeight(c.neckHeightPercent, SetOptions::silent());
    recalculate(chart);
    // Set again because the neck height needed a second calculation after makeFunnel had fixed the
    // plot.
    chart.calculator().plotRect = c.plot;
    const std::vector<std::string> log = draw(chart);
    EXPECT_FALSE(log.empty());
    // A division by zero would show up as nan or inf in a floating-point argument, or as the
    // largest 32-bit integer in a converted one.
    for (const std::string& line : log) {
      EXPECT_EQ(line.find("nan"), std::string::npos) << line;
      EXPECT_EQ(line.find("inf"), std::string::npos) << line;
      EXPECT_EQ(line.find("2147483647"), std::string::npos) << line;
    }
  }
}

TEST_F(FunnelPainterTest, InteractiveSectionsLeaveOneHitRegionFlatAndThreeIn3D) {
  struct Case {
    ChartType type;
    std::size_t regions;
  };
  const Case cases[] = {{ChartType::Funnel, 2}, {ChartType::Funnel3D, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(chartTypeNumber(c.type));
    Chart& chart = makeFunnel(c.type, {3, 6});
    // The interactive state is refreshed before the paint, since hit regions are recorded while
    // drawing; the assertion keeps a chart that is not interactive from being mistaken for a
    // painter that records nothing.
    chart.refreshPaintState();
    ASSERT_TRUE(chart.isInteractive());
    draw(chart);
    EXPECT_EQ(chart.paintRecords().hitRegions().size(), c.regions);
  }
}

// An index below the first point reads point 0 and one past the end reads the last. At point 2 the
// values 1 and 8 give the top edge a half width of 12.5, so it runs from 88.5 to 113.5, logged as
// 89 and 114.
TEST_F(FunnelPainterTest, TheActivePointIsLimitedToThePoints) {
  struct Case {
    int32_t active;
    const char* topEdge;
  };
  // The first series has 1 at every point, the second 2, 4 and 8: the top section is half as
  // wide as the plot at point 0 and an eighth at point 2.
  const Case cases[] = {
      {-1, "(151,1)(51,1)"}, {0, "(151,1)(51,1)"}, {2, "(114,1)(89,1)"}, {7, "(114,1)(89,1)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.active);
    Chart& chart = makeChart(ChartType::Funnel, {{1, 1, 1}, {2, 4, 8}});
    chart.setActivePoint(c.active, SetOptions::silent());
    recalculate(chart);
    chart.calculator().plotRect = core::Rect(0, 0, 203, 103);
    draw(chart);
    const std::vector<std::string> fills = linesOf(m_target.get(), "fillPolygon");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_NE(fills[1].find(c.topEdge), std::string::npos) << fills[1];
  }
}

}  // namespace
}  // namespace chart
