#include "paint/ContainerPairRecord.h"
#include "painters/isometric/IsometricPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/paint/ChartWithValuesFixture.h"
#include "chart/paint/OddValueScales.h"
#include "common/RasterDifference.h"
#include "engine/ChartProperties.h"
#include "engine/CompatibilityVersions.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "platform/core/Value.h"
#include "platform/grphcs/CairoGraphics.h"

namespace chart {
namespace {

using test::linesOf;
using test::logOf;
using test::recordingTarget;

/// One row of solids at the origin (100, 200): the category axis runs at cos 0.8, sin 0.6 into
/// the picture, slots 10 wide and 5 apart, the row 20 wide, 10 pixels per value unit from a base
/// at 0, limits at 0 and 100 pixels (values 0 and 10).
class IsometricPainterTest : public test::ChartWithValuesFixture {
 protected:
  /// settings, if given, sets the chart up before it is calculated.
  Chart& makeGraph(ChartType type, const std::vector<std::vector<double>>& values,
                   const std::function<void(Chart&)>& settings = {}) {
    Chart& chart = makeChart(type, values);
    if (settings) settings(chart);
    recalculate(chart);
    ChartCalculator& c = chart.calculator();
    c.originX = 100;
    c.originY = 200;
    c.isoDepthCos = 0.8;
    c.isoDepthSin = 0.6;
    c.categoryStep = 10;
    c.categoryGroupGap = 5;
    c.categoryGap = 0;
    c.columnWidth = 20;
    c.isoSeriesGap = 0;
    c.isoSeriesGroupGap = 0;
    c.scaleMin = core::Numeric(0);
    c.scaleStep = core::Numeric(1);
    c.scaleDegenerate = false;
    c.stepLength = 10;
    c.baseCoordinate = 0;
    c.lowLimitCoordinate = 0;
    c.highLimitCoordinate = 100;
    return chart;
  }
  void draw(Chart& chart) {
    m_target = recordingTarget(400, 300);
    drawIsometric(chart.paintContext(m_target.get(), false));
  }
  std::vector<std::string> fills() const {
    std::vector<std::string> out = linesOf(m_target.get(), "fillPolygon");
    for (const std::string& line : linesOf(m_target.get(), "fillRectangle")) out.push_back(line);
    for (const std::string& line : linesOf(m_target.get(), "fillPath")) out.push_back(line);
    return out;
  }
  bool logHas(const std::string& text) const {
    for (const std::string& line : logOf(m_target.get()))
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  com::ComPtr<grphcs::IGraphics> m_target;
};

TEST(ApexSectionPointsTest, CutsBothEdgesAtOneParameter) {
  struct Case {
    PointD m, mFar, apex;
    double y;
    core::Point near, far;
  };
  const Case cases[] = {
      // Halfway up a pyramid of height 40 over a base centred at y 100.
      {{0, 100}, {20, 100}, {10, 60}, 80, {5, 80}, {15, 80}},
      // At the apex both points meet there; at the base they are the midpoints themselves.
      {{0, 100}, {20, 100}, {10, 60}, 60, {10, 60}, {10, 60}},
      {{0.5, 100}, {20, 100}, {10, 60}, 100, {1, 100}, {20, 100}},
      // A flat pyramid (apex at the base's height) has no slope: t is 0, no division by zero.
      {{0, 100}, {20, 100}, {10, 100}, 80, {0, 100}, {20, 100}},
  };
  for (const Case& c : cases) {
    core::Point near;
    core::Point far;
    apexSectionPoints(c.m, c.mFar, c.apex, c.y, near, far);
    EXPECT_EQ(near, c.near) << c.y;
    EXPECT_EQ(far, c.far) << c.y;
  }
}

TEST_F(IsometricPainterTest, ABoxRisesFromItsFootprintToItsValue) {
  Chart& chart = makeGraph(ChartType::BarGraph, {{5}});
  draw(chart);
  // Slot start x 100, slot end 100 - 0.8 x 10 = 92, far side 20 further; y 200 and 206; height 50.
  const std::vector<std::string> f = fills();
  ASSERT_EQ(f.size(), 6u);
  EXPECT_TRUE(logHas("(100,150)")) << "the value end of the slot-start corner";
  EXPECT_TRUE(logHas("(112,156)")) << "the value end of the far slot-end corner";
  EXPECT_FALSE(logHas("addWaveSegment"));
}

TEST_F(IsometricPainterTest, EndsBeyondALimitAreTornOnTheLimitAndSolidsWhollyBeyondAreLeftOut) {
  struct Case {
    const char* name;
    double value;
    size_t fills;
    bool torn;
  };
  const Case cases[] = {
      {"within", 8, 6, false},
      // 1 pixel over the high limit at 100: drawn plain.
      {"just over", 10.1, 6, false},
      // Far over: the upper end is cut at y 100, the top face a filled path of waves.
      {"far over", 30, 6, true},
      {"below the low limit", -5, 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeGraph(ChartType::BarGraph, {{c.value}});
    draw(chart);
    EXPECT_EQ(fills().size(), c.fills);
    EXPECT_EQ(!linesOf(m_target.get(), "fillPath").empty(), c.torn);
    if (c.value > 10.5) {
      EXPECT_TRUE(logHas("(100,100)"));
    }
  }
  Chart& above = makeGraph(ChartType::BarGraph, {{5}});
  // The box lies wholly above a high limit at 20 pixels: not drawn.
  above.calculator().highLimitCoordinate = -20;
  draw(above);
  EXPECT_TRUE(logOf(m_target.get()).empty());
}

TEST_F(IsometricPainterTest, AValueAtTheBaseIsAFlatBoxOrNothingWhenTheBaseIsHidden) {
  for (const bool hide : {false, true}) {
    SCOPED_TRACE(hide);
    Chart& chart = makeGraph(ChartType::BarGraph, {{0}}, [&](Chart& graph) {
      graph.setHideBaseValue(hide, SetOptions::silent());
    });
    chart.calculator().baseValueNumber = 0;
    chart.refreshPaintState();
    draw(chart);
    EXPECT_EQ(fills().empty(), hide);
    EXPECT_EQ(chart.paintRecords().hitRegions().size(), hide ? 0u : 3u);
  }
}

TEST_F(IsometricPainterTest, OnlyLightShadesTheSideAndEndFaces) {
  for (const bool light : {false, true}) {
    SCOPED_TRACE(light);
    Chart& chart = makeGraph(ChartType::BarGraph, {{5}}, [&](Chart& graph) {
      graph.setLight(light, SetOptions::silent());
      graph.setOutline(false, SetOptions::silent());
    });
    draw(chart);
    std::set<std::string> brushes;
    for (const std::string& line : fills()) brushes.insert(line.substr(line.find("solid("), 17));
    EXPECT_EQ(brushes.size(), light ? 3u : 1u);
  }
}

TEST_F(IsometricPainterTest, SouthEastMirrorsTheRowsAndTheCategoryAxis) {
  Chart& chart = makeGraph(ChartType::BarGraph, {{5}},
                           [&](Chart& graph) { graph.setOrientation(1, SetOptions::silent()); });
  draw(chart);
  // Slot end at 100 + 8, far side 20 to the left of the slot start.
  EXPECT_TRUE(logHas("(108,156)"));
  EXPECT_TRUE(logHas("(80,150)"));
}

TEST_F(IsometricPainterTest, AMissingValueLeavesItsSlotEmptyAndTheOthersInPlace) {
  Chart& chart = makeGraph(ChartType::BarGraph, {{5, 5}}, [&](Chart& graph) {
    graph.setNonnumericValueUse(2, SetOptions::silent());
    graph.getValueData(0, 0)->setValue(core::Value());
  });
  draw(chart);
  EXPECT_EQ(fills().size(), 6u);
  // Point 1 starts 15 along the axis: x 100 - 12 = 88, y 209.
  EXPECT_TRUE(logHas("(88,209)"));
}

TEST_F(IsometricPainterTest, PyramidsStandOnTheirFootprintOrHangFromItAndAreCutAtTheLimits) {
  struct Case {
    const char* name;
    double value;
    double rowWidth;
  };
  const Case cases[] = {
      {"rising", 5, 20},
      {"hanging", -5, 20},
      {"cut at the apex", 30, 20},
      {"row of no width, cut", 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeGraph(ChartType::PyramidGraph, {{c.value}});
    chart.calculator().columnWidth = c.rowWidth;
    draw(chart);
    const std::vector<std::string> polygons = linesOf(m_target.get(), "fillPolygon");
    // The base and four sides, and the cut's section.
    EXPECT_EQ(polygons.size(), c.value > 10 ? 6u : 5u);
  }
}

// Thousands of boxes in slots thinner than a pixel stand on the same footprint by the hundred, and
// band segments share their floor: on a target of pixels alone, the upright faces are filled only
// on the rows where one more fill still changes a pixel, and a floor is stroked again only where
// something else reached it. The picture must be the one of every shape drawn whole, pixel for
// pixel, and every value keeps its hit shapes.
TEST_F(IsometricPainterTest, ShapesLeftOutWhereTheyChangeNoPixelLeaveThePictureAsDrawnWhole) {
  struct Case {
    ChartType type;
    bool light;
    bool outline;
    double value;
    int32_t spline = 0;
    /// Drawn over an opaque background, as a chart is: translucent faces give opaque pixels.
    bool opaque = false;
  };
  // Box faces and band tops filled only where they change pixels, band floors stroked only
  // where something else reached them.
  const Case cases[] = {{ChartType::BarGraph, false, true, 1.0},
                        {ChartType::BarGraph, true, false, 1.0},
                        {ChartType::BarGraph, true, true, -1.0},
                        {ChartType::PyramidGraph, false, true, 1.0},
                        {ChartType::CeilGraph, true, false, 1.0},
                        {ChartType::CeilGraph, false, true, -1.0},
                        {ChartType::CeilGraph, true, false, 1.0, 1},
                        {ChartType::CeilGraph, true, true, 1.0, 0, true},
                        {ChartType::CeilGraph, false, true, 1.0, 0, true},
                        {ChartType::CeilGraph, true, false, -1.0, 0, true},
                        {ChartType::TapeGraph, true, true, 1.0, 0, true},
                        {ChartType::Waterfall, false, true, 1.0}};
  constexpr int32_t kCount = 2000;
  const core::Size size(400, 300);
  for (const int32_t version : {kVersion8_3_15, kVersion8_3_24})
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "version " << version << ", type " << static_cast<int32_t>(c.type)
                   << ", light " << c.light << ", outline " << c.outline << ", spline " << c.spline
                   << ", opaque " << c.opaque);
      // Values up and down by a few pixels from one to the next, the last ones beyond the limit.
      std::vector<double> values;
      for (int32_t p = 0; p < kCount; ++p)
        values.push_back(c.value * (4.0 + 3.0 * std::sin(p * 0.004) +
                                    0.4 * ((p * 7919) % 11) / 10.0 + (p > 1900 ? 8.0 : 0.0)));
      Chart& chart = makeGraph(c.type, {values}, [&](Chart& graph) {
        graph.setLight(c.light, SetOptions::silent());
        graph.setOutline(c.outline, SetOptions::silent());
        graph.setSplineMode(c.spline, SetOptions::silent());
      });
      setCompatibilityVersion(version);
      chart.calculator().categoryStep = 0.04;
      chart.calculator().categoryGroupGap = 0.01;
      chart.calculator().columnWidth = 60;
      chart.calculator().lowLimitCoordinate = -100;
      const auto background = [&](grphcs::IGraphics* target) {
        const grphcs::BrushSpec white(0xFFFFFFFFu);
        if (c.opaque)
          target->fillRectangle(&white, core::Rect(0, 0, size.width, size.height), nullptr);
      };
      com::ComPtr<grphcs::IGraphics> shortWay =
          grphcs::CairoGraphics::create(size, grphcs::CairoGraphics::Options{false, false});
      background(shortWay.get());
      const std::size_t before = chart.paintRecords().hitRegions().size();
      drawIsometric(chart.paintContext(shortWay.get(), false));
      const std::size_t hits = chart.paintRecords().hitRegions().size() - before;
      // A target that keeps its recording draws every solid.
      com::ComPtr<grphcs::IGraphics> full = grphcs::CairoGraphics::create(size);
      background(full.get());
      drawIsometric(chart.paintContext(full.get(), false));
      EXPECT_EQ(chart.paintRecords().hitRegions().size() - before - hits, hits);
      const test::RasterDifference difference =
          test::rasterDifference(full.get(), shortWay.get(), size);
      EXPECT_EQ(difference.largest, 0);
      EXPECT_EQ(difference.differing, 0);
    }
}

// A Waterfall of thousands of points to each pixel column, its values up and down by a pixel
// or two from one to the next and by a dozen over a few points, on both routes (their front
// faces differ in colour), outlined and not: the Cairo target strokes the front outline with
// each column's run cut to its ends and extremes, and every pixel must be as the outline
// stroked whole leaves it.
TEST_F(IsometricPainterTest, ADenseFrontOutlineWithItsColumnRunsCutLeavesThePictureAsDrawnWhole) {
  constexpr int32_t kCount = 12000;
  const core::Size size(400, 300);
  for (const int32_t version : {kVersion8_3_15, kVersion8_3_24})
    for (const bool outline : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "version " << version << ", outline " << outline);
      std::vector<double> values;
      for (int32_t p = 0; p < kCount; ++p)
        values.push_back(5.0 + 3.0 * std::sin(p * 0.0003) + 0.15 * ((p * 7919) % 13) +
                         (p % 97 < 3 ? 1.2 : 0.0));
      Chart& chart = makeGraph(ChartType::Waterfall, {values}, [&](Chart& graph) {
        graph.setOutline(outline, SetOptions::silent());
      });
      setCompatibilityVersion(version);
      chart.calculator().categoryStep = 0.006;
      chart.calculator().categoryGroupGap = 0.002;
      com::ComPtr<grphcs::IGraphics> cut = grphcs::CairoGraphics::create(size);
      drawIsometric(chart.paintContext(cut.get(), false));
      com::ComPtr<grphcs::IGraphics> whole =
          grphcs::CairoGraphics::create(size, grphcs::CairoGraphics::Options{true, false, false});
      drawIsometric(chart.paintContext(whole.get(), false));
      const test::RasterDifference difference =
          test::rasterDifference(whole.get(), cut.get(), size);
      EXPECT_EQ(difference.largest, 0);
      EXPECT_EQ(difference.differing, 0);
    }
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

TEST_F(IsometricPainterTest, SkippedValuesBreakTheBandsIntoRunsWithTheCapsOfTheirType) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t connection;
    int32_t points;
    std::vector<int32_t> skipped;
    size_t polygons;
    size_t paths;
  };
  // Points 1, 2, ... CeilGraph: a top and a floor per segment, the closing wall, and an end cap
  // after each run; TapeGraph: a top per segment, caps only when the tape is carried to the base;
  // Waterfall: the front profile alone.
  const Case cases[] = {
      {"ceil", ChartType::CeilGraph, 1, 5, {}, 4 * 2 + 1, 1},
      {"ceil with a gap", ChartType::CeilGraph, 1, 5, {2}, 2 * 2 + 2 + 1, 1},
      {"tape", ChartType::TapeGraph, 1, 5, {}, 4, 0},
      {"tape with a gap", ChartType::TapeGraph, 1, 5, {2}, 2, 0},
      {"tape to the base", ChartType::TapeGraph, 3, 5, {2}, 2 + 1 + 2, 0},
      // Three runs of two: a start cap where each run after a gap begins, an end cap after
      // each run.
      {"tape to the base, two gaps", ChartType::TapeGraph, 3, 8, {2, 5}, 3 + 2 + 3, 0},
      {"tape over the gap", ChartType::TapeGraph, 2, 5, {2}, 3, 0},
      {"waterfall", ChartType::Waterfall, 1, 5, {2}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> values;
    for (int32_t i = 0; i < c.points; ++i) values.push_back(i + 1);
    Chart& chart = makeGraph(c.type, {values}, [&](Chart& graph) {
      graph.setPointsConnectionAcrossSkippedValues(c.connection, SetOptions::silent());
      graph.setNonnumericValueUse(2, SetOptions::silent());
      for (const int32_t point : c.skipped) graph.getValueData(0, point)->setValue(core::Value());
    });
    draw(chart);
    EXPECT_EQ(linesOf(m_target.get(), "fillPolygon").size(), c.polygons);
    EXPECT_EQ(linesOf(m_target.get(), "fillPath").size(), c.paths);
  }
}

TEST_F(IsometricPainterTest, ATapeRunsAtItsValuesHeightAlongTheCategoryAxis) {
  Chart& chart = makeGraph(ChartType::TapeGraph, {{5, 5}});
  draw(chart);
  // Point 0 at u 0, point 1 at u 10: x 100 - 8 = 92, y 200 + 6 - 50 = 156; the far edge 20 to the left.
  EXPECT_TRUE(logHas("(120,150)"));
  EXPECT_TRUE(logHas("(100,150)"));
  EXPECT_TRUE(logHas("(112,156)"));
  EXPECT_TRUE(logHas("(92,156)"));
}

TEST_F(IsometricPainterTest, AValueBeyondTheScaleIsAStepReachedAndLeftThroughJoints) {
  // A scale up to 10: the middle value (300 pixels) is drawn 2 % of the range beyond it, at 102,
  // as a step from 300 down to 102 at u 10. The slope from the first point (u 0, 50) to the
  // step's foot meets the first point's height at u 8; the slope from the step's foot to the
  // last point (u 20, 50) leaves 102 at u 17.92. The near edge runs at x 120 - 0.8 u,
  // y 200 + 0.6 u - c.
  Chart& chart = makeGraph(ChartType::CeilGraph, {{5, 30, 5}});
  chart.calculator().scaleMax = core::Numeric(10);
  draw(chart);
  const std::vector<std::string> front = linesOf(m_target.get(), "fillPath");
  ASSERT_EQ(front.size(), 1u);
  EXPECT_NE(front[0].find("(120,150) (114,155); addLinePoints (114,155) (112,104); "
                          "addLinePoints (112,104) (106,109); addLinePoints (106,109) (104,162)"),
            std::string::npos)
      << front[0];
}

TEST_F(IsometricPainterTest, EveryProfilePointLiesOnTheRowTheDecimalMappingGivesIt) {
  // Scales of odd spans, huge and tiny; values whose row falls on a half pixel and a few units in
  // the last place beside it, negative ones and the base.
  constexpr int32_t kPoints = 48;
  for (const test::OddValueScale& scale : test::kOddValueScales) {
    SCOPED_TRACE(scale.min);
    const core::Numeric low = scale.low();
    const double perUnit = scale.perUnit();
    std::vector<double> values;
    for (int32_t i = 0; i < kPoints; ++i) {
      // Point i's row before rounding is i * 6 + 200 - coordinate (category step 10, sine 0.6):
      // this coordinate puts it on the half pixel 130.5 - 3 * i.
      const double coordinate = 69.5 + 9.0 * i;
      double value = low.toDouble() + coordinate / perUnit;
      for (int32_t ulps = 0; ulps < (i % 4) * 2; ++ulps)
        value = std::nextafter(value, i % 3 == 0 ? -INFINITY : INFINITY);
      values.push_back(value);
    }
    values[5] = low.toDouble();
    values[6] = low.toDouble() + 2.5 / perUnit;
    if (low <= core::Numeric(0)) values[7] = 0.0;
    Chart& chart = makeGraph(ChartType::Waterfall, {values});
    ChartCalculator& c = chart.calculator();
    scale.apply(c, 100);
    chart.refreshPaintState();
    draw(chart);
    const std::vector<DrawnPoint>& drawn = chart.paintRecords().drawnPoints();
    ASSERT_EQ(drawn.size(), values.size());
    int32_t onHalves = 0;
    for (const DrawnPoint& point : drawn) {
      const double coordinate =
          c.recordValueToCoordinate(1.0, nullptr, values[static_cast<std::size_t>(point.point)]);
      const double row =
          (c.categoryGap + point.point * c.categoryStep) * c.isoDepthSin + c.originY - coordinate;
      if (std::fabs(row - std::floor(row) - 0.5) < 1e-6) ++onHalves;
      ASSERT_EQ(point.position.y, roundPixel(row)) << point.point;
    }
    EXPECT_GT(onHalves, kPoints / 2);
  }
}

TEST(ContainerPairRecordTest, CutsSegmentsAtAnIndicatorsCrossingAndOrdersAlongTheViewAngle) {
  const SegmentRecord segments[] = {
      {0, 0, 10, 10, true},
      {0, 10, 10, 0, false},
      // Crosses series 0 at u 1.25, which cuts neither: ordinary series never cut one another.
      {0, 1, 10, 3, true},
  };
  ContainerPairRecord order(0.0, 0.0);
  order.setSegments(segments, 3);
  order.orderSegments();
  // The indicator is cut at u 5 (series 0) and 7.5 (series 2), each ordinary series once. At
  // angle 0 the pieces come by their u middles, the rightmost first, ties in the cut order.
  struct Piece {
    int32_t series;
    double u0, u1;
    bool notIndicator;
  };
  const Piece expected[] = {{1, 7.5, 10, false}, {2, 7.5, 10, true}, {0, 5, 10, true},
                            {1, 5, 7.5, false},  {2, 0, 7.5, true},  {0, 0, 5, true},
                            {1, 0, 5, false}};
  const std::vector<SegmentPiece>& pieces = order.pieces();
  ASSERT_EQ(pieces.size(), std::size(expected));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pieces[i].series, expected[i].series);
    EXPECT_DOUBLE_EQ(pieces[i].u0, expected[i].u0);
    EXPECT_DOUBLE_EQ(pieces[i].u1, expected[i].u1);
    EXPECT_EQ(pieces[i].notIndicator, expected[i].notIndicator);
  }
  // A cut piece ends on its segment's line.
  EXPECT_DOUBLE_EQ(pieces[3].y0, 5.0);
  EXPECT_DOUBLE_EQ(pieces[3].y1, 2.5);

  // Looking straight down the height (angle pi/2) the higher piece comes first.
  const SegmentRecord two[] = {{0, 1, 10, 1, true}, {0, 4, 10, 4, true}};
  ContainerPairRecord upright(std::acos(-1.0) / 2.0, 0.0);
  upright.setSegments(two, 2);
  upright.orderSegments();
  ASSERT_EQ(upright.pieces().size(), 2u);
  EXPECT_EQ(upright.pieces()[0].series, 1);

  ContainerPairRecord empty(0.5, 0.0);
  empty.setSegments(nullptr, 3);
  empty.orderSegments();
  EXPECT_TRUE(empty.pieces().empty());
}


}  // namespace
}  // namespace chart
