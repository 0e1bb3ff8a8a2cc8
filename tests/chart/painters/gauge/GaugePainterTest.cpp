/*
 * Checks how a gauge's needles, sectors, scale and labels are drawn on a dial of known geometry:
 * centre (200, 150), scale radius 80, the value 0 at 180 degrees and 100 at 0. The fixture applies
 * a test's settings, calculates the chart and then lays the dial out, after which the tests call
 * single painter functions with a paint context on a recording target. Expected coordinates follow
 * from the dial by plain trigonometry. Tests of hit regions must also refresh the paint state
 * before they draw.
 */
#include "painters/gauge/GaugePainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/paint/ChartWithValuesFixture.h"
#include "chart/painters/gauge/GaugeTestLayout.h"
#include "engine/ChartProperties.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "painters/gauge/GaugeGeometry.h"
#include "painters/gauge/GaugeScalePainter.h"

namespace chart {
namespace {

using test::linesOf;
using test::logOf;
using test::recordingTarget;

/// The arcs of the paths that the log fills, in order.
std::vector<std::string> filledArcs(grphcs::IGraphics* target) {
  // A match runs up to the next ';' or '}', so a path with several arcs yields one string for
  // each, without the path's other steps.
  static const std::regex arc("addArc[^;}]*");
  std::vector<std::string> arcs;
  for (const std::string& line : linesOf(target, "fillPath"))
    for (auto it = std::sregex_iterator(line.begin(), line.end(), arc);
         it != std::sregex_iterator(); ++it)
      arcs.push_back(it->str());
  return arcs;
}

/// Gauges of one value per series on the test dial from 0 to 180 degrees.
class GaugePainterTest : public test::ChartWithValuesFixture {
 protected:
  /// settings, if given, sets the chart up before it is calculated and laid out.
  Chart& makeGauge(const std::vector<double>& values,
                   const std::function<void(Chart&)>& settings = {}) {
    std::vector<std::vector<double>> cells;
    for (double v : values) cells.push_back({v});
    Chart& chart = makeChart(ChartType::Gauge, cells);
    // Settings go in before the calculation so that it takes them into account; the test layout
    // comes last so that its geometry is what the painters read.
    if (settings) settings(chart);
    recalculate(chart);
    test::layOutTestGauge(chart.calculator(), 180);
    return chart;
  }
};

// A value is limited to 2 percent of the scale beyond either end, so a needle that is off the
// scale stays visible just past it. Both 110 and any larger value would point at 102.
TEST_F(GaugePainterTest, NeedlesPointAlongTheScaleAndStopTwoPercentBeyondIt) {
  // Without a bush a needle is a line from the centre to the scale radius.
  struct Case {
    double value;
    const char* ends;
  };
  // A value v points at 180 - 1.8 v degrees, so 50 points straight up to (200, 150 - 80). For 102
  // the angle is -3.6 degrees: x = 200 + 79.8 and y = 150 + 5.02, logged as 280 and 155. The limit
  // of -2 mirrors this on the left.
  const Case cases[] = {
      {0.0, ") 200 150 120 150"},
      {50.0, ") 200 150 200 70"},
      {100.0, ") 200 150 280 150"},
      // The angle of 102: -0.02 pi.
      {110.0, ") 200 150 280 155"},
      {-10.0, ") 200 150 120 155"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Chart& chart = makeGauge(
        {c.value}, [&](Chart& gauge) { gauge.setGaugeBushThickness(0, SetOptions::silent()); });
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    drawGaugeValues(chart.paintContext(target.get(), false));
    const std::vector<std::string> lines = linesOf(target.get(), "drawLineXY");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with(c.ends)) << lines[0];
  }
}

// The two styles exclude each other: the needle at 50 is filled and gets no outline, the one at
// 110 is outlined and gets no fill. That is why one call of each kind is expected from two values.
TEST_F(GaugePainterTest, ANeedleBeyondTheScaleIsAnOutlineOfDoubleWidthInDashStyleSix) {
  Chart& chart = makeGauge({50.0, 110.0});
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  drawGaugeValues(chart.paintContext(target.get(), false));
  // The bush of 4 percent gives the triangles a base of 2 x 4 pixels.
  const std::vector<std::string> filled = linesOf(target.get(), "fillPolygon");
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_NE(filled[0].find("points[3](196,150)(204,150)(200,70) 1"), std::string::npos)
      << filled[0];
  const std::vector<std::string> outlined = linesOf(target.get(), "drawPolygon");
  ASSERT_EQ(outlined.size(), 1u);
  EXPECT_NE(outlined[0].find("w=2 dash=6"), std::string::npos) << outlined[0];
  EXPECT_NE(outlined[0].find("(280,155)"), std::string::npos) << outlined[0];
}

// The sort puts the longest sweep on the outermost radius, whatever the order of the series: 80,
// 50, 30 here. Each arc's box follows from its radius, for 72: 200 - 72 = 128, 150 - 72 = 78 and a
// side of 144. The sweep is 1.8 degrees per unit, so 80 gives -144.
TEST_F(GaugePainterTest, SectorsAreSortedLargestFirstAndNarrowedOneBandEach) {
  Chart& chart = makeGauge({30.0, 80.0, 50.0}, [&](Chart& gauge) {
    gauge.setGaugeChartValueRepresentation(1, SetOptions::silent());
    gauge.setGaugeBushThickness(0, SetOptions::silent());
  });
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  drawGaugeValues(chart.paintContext(target.get(), false));
  // r = 80, gap = 8, band = 24: radii 72, 48 and 24, each arc from the base value (0, at 180
  // degrees) to its value.
  const std::vector<std::string> expected = {"addArc 128 78 144 144 180 -144",
                                             "addArc 152 102 96 96 180 -90",
                                             "addArc 176 126 48 48 180 -54"};
  EXPECT_EQ(filledArcs(target.get()), expected);
}

// The recorded shape follows what was drawn. A sector that crosses the top is stored as two,
// because its angles are counted clockwise from the top and would otherwise wrap from 2 pi to 0.
TEST_F(GaugePainterTest, InteractiveIndicatorsLeaveTheirShapes) {
  struct Case {
    const char* name;
    int32_t representation;
    int32_t bush;
    std::vector<int32_t> kinds;
  };
  const Case cases[] = {
      {"needle with a bush: the triangle", 0, 4, {ChartHitRegion::kQuadrilateral}},
      {"needle without a bush: the line", 0, 0, {ChartHitRegion::kSegment}},
      // From the base value at the left (compass -90 degrees) to 80 (54 degrees): split at the top.
      {"sector across the top: two sectors",
       1,
       0,
       {ChartHitRegion::kSector, ChartHitRegion::kSector}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeGauge({80.0}, [&](Chart& gauge) {
      gauge.setGaugeChartValueRepresentation(c.representation, SetOptions::silent());
      gauge.setGaugeBushThickness(c.bush, SetOptions::silent());
    });
    // Regions are recorded only for an interactive chart, so this has to come before the paint.
    chart.refreshPaintState();
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    drawGaugeValues(chart.paintContext(target.get(), false));
    std::vector<int32_t> kinds;
    for (const ChartHitRegion& region : chart.paintRecords().hitRegions())
      kinds.push_back(region.kind);
    EXPECT_EQ(kinds, c.kinds);
  }
  // The same sector once more, now for its angles and with the bush left at its default, which
  // adds no region of its own.
  Chart& chart = makeGauge({80.0}, [&](Chart& gauge) {
    gauge.setGaugeChartValueRepresentation(1, SetOptions::silent());
  });
  chart.refreshPaintState();
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  drawGaugeValues(chart.paintContext(target.get(), false));
  const std::deque<ChartHitRegion>& regions = chart.paintRecords().hitRegions();
  // Coordinates 2 and 3 hold the start and end angle. The value 80 lies at 36 degrees, which is 90
  // - 36 = 54 degrees clockwise from the top, or 0.3 pi.
  ASSERT_EQ(regions.size(), 2u);
  // Regions are kept in the order drawn: the part before the top first.
  EXPECT_NEAR(regions[0].coordinates[2], 1.5 * M_PI, 1e-9);
  EXPECT_NEAR(regions[0].coordinates[3], 2 * M_PI, 1e-9);
  EXPECT_NEAR(regions[1].coordinates[2], 0.0, 1e-9);
  EXPECT_NEAR(regions[1].coordinates[3], 0.3 * M_PI, 1e-9);
}

// The radius of 72 alone proves little, since the outermost sector would have it with two bands as
// well. The comparison of the whole list matters: a band for the value 0 would add a second arc.
TEST_F(GaugePainterTest, AHiddenBaseValueGetsNoIndicatorAndNoBand) {
  Chart& chart = makeGauge({0.0, 80.0}, [&](Chart& gauge) {
    gauge.setGaugeChartValueRepresentation(1, SetOptions::silent());
    gauge.setGaugeBushThickness(0, SetOptions::silent());
    gauge.setHideBaseValue(true, SetOptions::silent());
  });
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  drawGaugeValues(chart.paintContext(target.get(), false));
  // One value left: the band spans the whole ring less the gap.
  EXPECT_EQ(filledArcs(target.get()), std::vector<std::string>{"addArc 128 78 144 144 180 -144"});
}

// On the scale the label lies outside its anchor, inside the scale it lies towards the centre. At
// the top and at the sides it is centred on the anchor; at the upper left its bottom right corner
// sits there: 200 - 84 * 0.707 = 141 and 150 - 59.4 = 91.
TEST_F(GaugePainterTest, ScaleLabelsStandOutwardOnTheScaleAndInwardInsideIt) {
  Chart& chart = makeGauge({50.0});
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  const GaugeGeometry g = GaugeGeometry::of(chart.paintContext(target.get(), false));
  core::KyLogFont font;
  ASSERT_EQ(chart.createFont(target.get(), false, nullptr, font), S_OK);
  const tql::WString text = u"100";
  core::Rect cell;
  // The width is measured rather than written down, so the boxes hold for whatever font the chart
  // creates. Centred boxes add w to the left edge instead of w / 2 to the middle, which keeps an
  // odd width whole: 21 gives 190 to 211.
  target->measureTextCell(text.data(), 3, 0, 0, font, 1, &cell);
  const int32_t w = cell.width();
  struct Case {
    const char* name;
    int32_t location;
    double angle;
    core::Rect box;
  };
  // Anchors at radius 84 (on the scale) and 76 (inside); the label height is 16.
  const Case cases[] = {
      {"on the scale, right end", 0, 0.0, core::Rect(284, 142, 284 + w, 158)},
      {"on the scale, left end", 0, M_PI, core::Rect(116 - w, 142, 116, 158)},
      {"on the scale, top", 0, M_PI / 2, core::Rect(200 - w / 2, 50, 200 - w / 2 + w, 66)},
      {"inside, right end", 1, 0.0, core::Rect(276 - w, 142, 276, 158)},
      {"inside, top", 1, M_PI / 2, core::Rect(200 - w / 2, 74, 200 - w / 2 + w, 90)},
      {"on the scale, upper left", 0, 3 * M_PI / 4, core::Rect(141 - w, 75, 141, 91)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(placeGaugeScaleLabel(*target, g, c.location, font, text, c.angle), c.box);
  }
}

// On a full circle division 4 falls on division 0 and is left out, which makes 4 ticks. An open
// scale has 5 ticks and 2 edges, 7 lines together. The two arcs are drawn in both cases.
TEST_F(GaugePainterTest, AFullCircleHasNoRadialEdgesAndNoRepeatedLastDivision) {
  struct Case {
    int32_t end;
    std::size_t lines;
  };
  // Ticks of divisions 0 to 4, plus the two radial edges of an open scale.
  const Case cases[] = {{180, 7}, {360, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    Chart& chart = makeGauge({50.0});
    chart.setEndGaugeAngle(c.end, SetOptions::silent());
    // makeGauge has laid the dial out for 180 degrees, so it is laid out again to match the new
    // end angle.
    test::layOutTestGauge(chart.calculator(), c.end);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    drawGaugeScale(chart.paintContext(target.get(), false));
    EXPECT_EQ(linesOf(target.get(), "drawLine").size(), c.lines);
    EXPECT_EQ(linesOf(target.get(), "drawArc").size(), 2u);
  }
}

TEST_F(GaugePainterTest, NothingIsDrawnWithoutALaidOutGauge) {
  Chart& chart = makeGauge({50.0});
  // Only this flag is cleared and the rest of the layout stays, so the empty log shows that
  // drawGauge goes by the flag before it draws anything.
  chart.calculator().gaugeAngles = false;
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  drawGauge(chart.paintContext(target.get(), false));
  EXPECT_TRUE(logOf(target.get()).empty());
}

}  // namespace
}  // namespace chart
