#include "painters/radar/RadarPainter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <regex>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/paint/ChartWithValuesFixture.h"
#include "common/RasterDifference.h"
#include "engine/ChartProperties.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PointMarker.h"
#include "paint/ValueColors.h"
#include "platform/core/Value.h"
#include "platform/grphcs/CairoGraphics.h"

namespace chart {
namespace {

using test::linesOf;
using test::logOf;
using test::recordingTarget;

/// Radars centred at (200, 150) of radius 100 whose value scale puts the value v at v x 10
/// pixels from the centre.
class RadarPainterTest : public test::ChartWithValuesFixture {
 protected:
  Chart& makeRadar(ChartType type, const std::vector<std::vector<double>>& values,
                   double pixelsPerUnit = 10.0) {
    Chart& chart = makeChart(type, values);
    layOut(chart, pixelsPerUnit);
    return chart;
  }
  /// Recalculates, then fixes the radar's geometry.
  void layOut(Chart& chart, double pixelsPerUnit = 10.0) {
    recalculate(chart);
    ChartCalculator& c = chart.calculator();
    c.radarAngles = true;
    c.originX = 200;
    c.originY = 150;
    c.radarRadius = 100;
    c.radarAngleStep = 2 * M_PI / chart.pointCountInUse();
    c.scaleMin = core::Numeric(0);
    c.scaleStep = core::Numeric(1);
    c.scaleDegenerate = false;
    c.stepLength = pixelsPerUnit;
  }
  void clearValue(Chart& chart, int32_t series, int32_t point) {
    test::editSeries(chart, series, [&](SeriesData& record) {
      record.Values[static_cast<std::size_t>(point)].setValue(core::Value());
    });
  }
  std::vector<std::string> pathSegments(const std::string& operation) {
    static const std::regex segment(R"(addLinePoints \(-?\d+,-?\d+\) \(-?\d+,-?\d+\))");
    std::vector<std::string> segments;
    for (const std::string& line : linesOf(m_target.get(), operation))
      for (auto it = std::sregex_iterator(line.begin(), line.end(), segment);
           it != std::sregex_iterator(); ++it)
        segments.push_back(it->str());
    return segments;
  }
  void draw(Chart& chart) {
    m_target = recordingTarget(400, 300);
    drawRadar(chart.paintContext(m_target.get(), false));
  }
  com::ComPtr<grphcs::IGraphics> m_target;
};

TEST_F(RadarPainterTest, ThreePointsGiveVerticesAtZeroOneHundredTwentyAndTwoHundredFortyDegrees) {
  Chart& chart = makeRadar(ChartType::RadarLine, {{10, 10, 10}});
  draw(chart);
  // Clockwise from straight up: (200, 50), then 120 and 240 degrees on, 100 pixels out.
  const std::vector<std::string> expected = {"addLinePoints (200,50) (287,200)",
                                             "addLinePoints (287,200) (113,200)",
                                             "addLinePoints (113,200) (200,50)"};
  EXPECT_EQ(pathSegments("drawPath"), expected);
}

TEST_F(RadarPainterTest, SkippedValuesBreakOrBridgeTheLineByTheChartsRule) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t rule;
    std::vector<std::string> segments;
  };
  // Four points, point 1 without a value: spokes up, right, down and left at 5 units.
  const Case cases[] = {
      {"lines break on both sides",
       ChartType::RadarLine,
       1,
       {"addLinePoints (200,200) (150,150)", "addLinePoints (150,150) (200,100)"}},
      {"the neighbours are joined",
       ChartType::RadarLine,
       2,
       {"addLinePoints (200,100) (200,200)", "addLinePoints (200,200) (150,150)",
        "addLinePoints (150,150) (200,100)"}},
      {"areas are wedges from the centre",
       ChartType::RadarArea,
       0,
       // The walk wraps onto the repeated first vertex before it returns to the centre.
       {"addLinePoints (200,150) (200,200)", "addLinePoints (200,200) (150,150)",
        "addLinePoints (150,150) (200,100)", "addLinePoints (200,100) (200,100)",
        "addLinePoints (200,100) (200,150)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeRadar(c.type, {{5, 5, 5, 5}});
    clearValue(chart, 0, 1);
    chart.setNonnumericValueUse(2, SetOptions::silent());
    chart.setPointsConnectionAcrossSkippedValues(c.rule, SetOptions::silent());
    layOut(chart);
    draw(chart);
    EXPECT_EQ(pathSegments(c.type == ChartType::RadarLine ? "drawPath" : "fillPath"), c.segments);
  }
}

TEST_F(RadarPainterTest, NormalizedAreasStackPercentagesOfThePointsSum) {
  // Values 1 and 3 at every point: the inner series reaches 25 percent, the outer 100.
  Chart& chart = makeRadar(ChartType::RadarNormalizedArea, {{1, 1, 1}, {3, 3, 3}}, 1.0);
  draw(chart);
  const std::vector<std::string> fills = linesOf(m_target.get(), "fillPolygon");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_NE(fills[0].find("points[4](200,125)"), std::string::npos) << fills[0];
  EXPECT_NE(fills[1].find("points[8](200,50)"), std::string::npos) << fills[1];
}

TEST_F(RadarPainterTest, NegativeStackedValuesStackFromZeroOnTheirOwnStack) {
  Chart& chart = makeRadar(ChartType::RadarStackedLine, {{4, 4, 4}, {-2, -2, -2}, {3, 3, 3}}, 10.0);
  chart.calculator().scaleMin = core::Numeric(-5);
  draw(chart);
  // Zero lies at 50 pixels: the first series at 90, the negative one at 30, the third stacks
  // on the first at 120.
  const std::vector<std::string> segments = pathSegments("drawPath");
  ASSERT_EQ(segments.size(), 9u);
  EXPECT_EQ(segments[0].substr(0, 24), "addLinePoints (200,60) (");
  EXPECT_EQ(segments[3].substr(0, 25), "addLinePoints (200,120) (");
  EXPECT_EQ(segments[6].substr(0, 24), "addLinePoints (200,30) (");
}

TEST_F(RadarPainterTest, MonochromeAreasAreHatchedAndOutlinedAndLinesAreBlack) {
  struct Case {
    ChartType type;
    const char* operation;
    const char* expected;
  };
  const Case cases[] = {{ChartType::RadarArea, "fillPath", "hatch("},
                        {ChartType::RadarStackedArea, "fillPolygon", "hatch("},
                        {ChartType::RadarLine, "drawPath", "pen(#FF000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    Chart& chart = makeRadar(c.type, {{10, 10, 10}});
    chart.setOutline(false, SetOptions::silent());
    m_target = recordingTarget(400, 300);
    drawRadar(chart.paintContext(m_target.get(), true));
    const std::vector<std::string> drawn = linesOf(m_target.get(), c.operation);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NE(drawn[0].find(c.expected), std::string::npos) << drawn[0];
    EXPECT_EQ(drawn[0].find("pen(null)"), std::string::npos) << drawn[0];
  }
}

TEST_F(RadarPainterTest, InteractiveRadarsRecordTheirDrawnPoints) {
  Chart& chart = makeRadar(ChartType::RadarArea, {{10, 10, 10}});
  chart.refreshPaintState();
  draw(chart);
  const std::vector<DrawnPoint>& points = chart.paintRecords().drawnPoints();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0], (DrawnPoint{core::Point(200, 50), 0, 0}));
  EXPECT_EQ(points[2], (DrawnPoint{core::Point(113, 200), 0, 2}));
  EXPECT_FALSE(chart.paintRecords().hitRegions().empty());
}

TEST_F(RadarPainterTest, VerticesMappedInDoublesLieOnThePixelsOfTheExactMapping) {
  // Values a hundredth apart, so that many land on or near a half pixel along a spoke.
  constexpr int32_t kCount = 720;
  std::vector<double> values(kCount);
  for (int32_t i = 0; i < kCount; ++i) values[static_cast<std::size_t>(i)] = 0.05 + 0.0125 * i;
  Chart& chart = makeRadar(ChartType::RadarLine, {values});
  chart.refreshPaintState();
  draw(chart);
  const std::vector<DrawnPoint>& points = chart.paintRecords().drawnPoints();
  ASSERT_EQ(points.size(), static_cast<std::size_t>(kCount));
  const ChartCalculator& c = chart.calculator();
  for (int32_t i = 0; i < kCount; ++i) {
    const double r = c.recordValueToCoordinate(1.0, nullptr, values[static_cast<std::size_t>(i)]);
    const double theta = i * c.radarAngleStep;
    ASSERT_EQ(
        points[static_cast<std::size_t>(i)].position,
        core::Point(200 + roundPixel(std::sin(theta) * r), 150 - roundPixel(std::cos(theta) * r)))
        << "point " << i;
  }
}

/// Each drawn vertex of a stacked radar of four points in 400 x 300 must be the one the decimal mapping of its
/// plotted value (plotted(point, value)) gives, stacked in the order drawn, which is the order
/// stacked: from the position of 0 on signed stacks, negative values on their own.
template <typename Plotted>
void expectStackedVertices(ChartCalculator& c, const std::vector<DrawnPoint>& points,
                           const std::vector<std::vector<double>>& values, bool signedStacks,
                           Plotted plotted) {
  constexpr std::size_t count = 4;
  const double base = c.valueToCoordinate(nullptr, 0.0);
  std::vector<double> positive(count, signedStacks ? base : 0.0), negative(count, base);
  for (const DrawnPoint& p : points) {
    const std::size_t k = static_cast<std::size_t>(p.point);
    const double value = values[static_cast<std::size_t>(p.series)][k];
    double r = c.recordValueToCoordinate(1.0, nullptr, plotted(p, value));
    double* stack = &positive[k];
    if (signedStacks) {
      r -= base;
      if (value < 0) stack = &negative[k];
    }
    r += *stack;
    *stack = r;
    const double theta = p.point * c.radarAngleStep;
    ASSERT_EQ(p.position, core::Point(200 + roundPixel(std::sin(theta) * r),
                                      150 - roundPixel(std::cos(theta) * r)))
        << "series " << p.series << ", point " << p.point;
  }
}

TEST_F(RadarPainterTest, StackedVerticesMappedInDoublesLieOnThePixelsOfTheExactMapping) {
  // Radars of four points, on the spokes, where a vertex lies a whole stack from the centre along
  // x or y, of three stacked series. At each point one series takes a value whose stack the
  // decimal mapping puts on a half pixel exactly where doubles put it just short of one: on a
  // scale from -5, values just above it, stacked from the centre; on a scale from -0.3, values
  // stacked from the position of 0. The others take 0 in every other radar, else values in
  // twentieths. Each vertex must be the one the decimal mapping gives, stacked as the painter
  // stacks (from the position of 0 on signed stacks, from the centre before them).
  struct Scale {
    int32_t minimumTenths;
    std::vector<double> halfPixelValues;
  };
  const Scale scales[] = {{-50, {-4.45, -4.15, -4.05, -3.95, -3.55, -3.45}},
                          {-3, {-2.05, -1.15, 0.35, 2.05, 2.15, 2.55, 2.65, 4.35}}};
  constexpr int32_t kCharts = 8;
  constexpr int32_t kPoints = 4;
  for (const Scale& scale : scales)
    for (const ChartType type : {ChartType::RadarStackedLine, ChartType::RadarStackedArea})
      for (const int32_t version : {kVersion8_3_11, kVersion8_3_15, kVersion8_3_24})
        for (int32_t j = 0; j < kCharts; ++j) {
          SCOPED_TRACE(::testing::Message()
                       << "scale from " << scale.minimumTenths << " tenths, type "
                       << static_cast<int32_t>(type) << ", version " << version << ", chart " << j);
          const std::vector<double>& special = scale.halfPixelValues;
          std::vector<std::vector<double>> values(3, std::vector<double>(kPoints));
          for (int32_t s = 0; s < 3; ++s)
            for (int32_t i = 0; i < kPoints; ++i)
              values[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] =
                  s == (i + j) % 3
                      ? special[static_cast<std::size_t>(j * kPoints + i) % special.size()]
                  : j % 2 == 0 ? 0.0
                               : 0.05 * ((i + s + j) % 9);
          const bool signedStacks = version >= kVersion8_3_12;
          Chart& chart = makeRadar(type, values);
          setCompatibilityVersion(version);
          layOut(chart);
          ChartCalculator& c = chart.calculator();
          c.scaleMin = core::Numeric(scale.minimumTenths) / core::Numeric(10);
          chart.refreshPaintState();
          draw(chart);
          const std::vector<DrawnPoint>& points = chart.paintRecords().drawnPoints();
          ASSERT_EQ(points.size(), static_cast<std::size_t>(3 * kPoints));
          expectStackedVertices(c, points, values, signedStacks,
                                [](const DrawnPoint&, double value) { return value; });
        }
}

TEST_F(RadarPainterTest, NormalizedVerticesMappedInDoublesLieOnThePixelsOfTheExactMapping) {
  // Radars of four points, on the spokes, of three series whose values at each point add up to
  // 100: one of them a percentage whose offset the decimal mapping puts on a half pixel exactly
  // where doubles put it just short of one (a scale from -0.3, stacked from the position of 0),
  // the others 30 and the rest. Each vertex must be the one the decimal mapping of its percentage
  // gives, stacked as the painter stacks (from the position of 0 on signed stacks).
  const double halfPixelPercents[] = {0.35, 2.05, 2.15, 2.55, 2.65, 4.35};
  constexpr int32_t kCharts = 6;
  constexpr int32_t kPoints = 4;
  for (const int32_t version : {kVersion8_3_11, kVersion8_3_15, kVersion8_3_24})
    for (int32_t j = 0; j < kCharts; ++j) {
      SCOPED_TRACE(::testing::Message() << "version " << version << ", chart " << j);
      std::vector<std::vector<double>> values(3, std::vector<double>(kPoints));
      for (int32_t i = 0; i < kPoints; ++i) {
        const double percent = halfPixelPercents[(j * kPoints + i) % 6];
        const auto at = [&](int32_t s) -> double& {
          return values[static_cast<std::size_t>((i + j + s) % 3)][static_cast<std::size_t>(i)];
        };
        at(0) = percent;
        at(1) = 100.0 - percent - 30.0;
        at(2) = 30.0;
      }
      const bool signedStacks = version >= kVersion8_3_12;
      Chart& chart = makeRadar(ChartType::RadarNormalizedArea, values);
      setCompatibilityVersion(version);
      layOut(chart);
      ChartCalculator& c = chart.calculator();
      c.scaleMin = core::Numeric(-3) / core::Numeric(10);
      chart.refreshPaintState();
      draw(chart);
      const std::vector<DrawnPoint>& points = chart.paintRecords().drawnPoints();
      ASSERT_EQ(points.size(), static_cast<std::size_t>(3 * kPoints));
      std::vector<double> sums(kPoints, 0.0);
      for (int32_t s = 0; s < 3; ++s)
        for (std::size_t k = 0; k < sums.size(); ++k)
          sums[k] += values[static_cast<std::size_t>(s)][k];
      expectStackedVertices(c, points, values, signedStacks,
                            [&sums](const DrawnPoint& p, double value) {
                              const double sum = sums[static_cast<std::size_t>(p.point)];
                              return sum != 0.0 ? std::fabs(value) * 100.0 / sum : 0.0;
                            });
    }
}

/// A ring some 12 pixels wide at 60 pixels out, thousands of values round it, with a run of
/// values out by the rim and, for a line, a run of absent values.
std::vector<double> denseRing(int32_t count) {
  std::vector<double> values(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const double noise = std::fmod(std::sin(i * 12.9898) * 43758.5453, 1.0);
    values[static_cast<std::size_t>(i)] = i / 100 == 7 ? 9.7 : 6.0 + 0.6 * noise;
  }
  return values;
}

/// A marker's hit region with its coordinates taken from the marker's centre.
std::array<double, 16> fromCentre(const ChartHitRegion& region, const core::Point& at) {
  std::array<double, 16> out = region.coordinates;
  // Four x then four y for a quadrilateral, the centre's x and y for a sector.
  const std::size_t xs = region.kind == ChartHitRegion::kQuadrilateral ? 4 : 1;
  for (std::size_t i = 0; i < 2 * xs; ++i) out[i] -= i < xs ? at.x : at.y;
  return out;
}

com::ComPtr<grphcs::IGraphics> whiteRaster() {
  com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(core::Size(400, 300));
  const grphcs::BrushSpec white(0xFFFFFFFFu);
  target->fillRectangle(&white, core::Rect(0, 0, 400, 300), nullptr);
  return target;
}

// The painter leaves out markers that others of the series cover wholly; the picture must be the
// one of every marker drawn over the line, pixel for pixel, and every value keeps its hit shape.
TEST_F(RadarPainterTest, MarkersLeftOutUnderOthersOfADenseSeriesChangeNoPixel) {
  struct Case {
    ChartType type;
    int32_t marker;
    int32_t width;
  };
  const Case cases[] = {{ChartType::RadarLine, 1, 1},
                        {ChartType::RadarLine, 2, 2},
                        {ChartType::RadarLine, 3, 1},
                        {ChartType::RadarStackedLine, 2, 1}};
  constexpr int32_t kCount = 3000;
  for (const int32_t version : {kVersion8_3_15, kVersion8_3_24})
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "version " << version << ", type " << static_cast<int32_t>(c.type)
                   << ", marker " << c.marker << ", width " << c.width);
      Chart& chart = makeRadar(c.type, {denseRing(kCount)});
      setCompatibilityVersion(version);
      test::editSeries(chart, 0, [&](SeriesData& record) {
        record.Marker = c.marker;
        record.Line.setWidth(c.width);
      });
      if (c.type == ChartType::RadarLine) {
        for (int32_t i = 1500; i < 1650; ++i) clearValue(chart, 0, i);
        chart.setNonnumericValueUse(2, SetOptions::silent());
      }
      layOut(chart);
      chart.refreshPaintState();
      com::ComPtr<grphcs::IGraphics> thinned = whiteRaster();
      drawRadar(chart.paintContext(thinned.get(), false));
      const std::vector<DrawnPoint> points = chart.paintRecords().drawnPoints();
      const std::deque<ChartHitRegion> hits = chart.paintRecords().hitRegions();
      draw(chart);
      const std::size_t drawnShapes = logOf(m_target.get()).size();

      // The full form: the series without markers, then every marker within the series' clip.
      com::ComPtr<grphcs::IGraphics> full = whiteRaster();
      const uint32_t color =
          ValueColors(chart.paintContext(full.get(), false)).highlightedSeriesColor(0);
      test::editSeries(chart, 0, [&](SeriesData& record) { record.Marker = kMarkerNone; });
      drawRadar(chart.paintContext(full.get(), false));
      {
        GraphicsClipGuard clip;
        clip.resetToCircle(200, 150, 102, full.get());
        const grphcs::BrushSpec brush(color);
        for (const DrawnPoint& p : points)
          draw_marker(c.marker, &brush, *full, p.position.x, p.position.y, c.width, nullptr, 0.0);
      }
      EXPECT_LT(drawnShapes, points.size()) << "markers lie under others";
      // Each value's marker keeps its hit shape at its own centre, in the order drawn.
      std::vector<const ChartHitRegion*> markerHits;
      for (const ChartHitRegion& region : hits)
        if (region.kind != ChartHitRegion::kSegment) markerHits.push_back(&region);
      ASSERT_EQ(markerHits.size(), points.size());
      for (std::size_t k = 0; k < points.size(); ++k) {
        ASSERT_EQ(markerHits[k]->point, points[k].point);
        ASSERT_EQ(fromCentre(*markerHits[k], points[k].position),
                  fromCentre(*markerHits[0], points[0].position));
      }
      const test::RasterDifference difference =
          test::rasterDifference(full.get(), thinned.get(), core::Size(400, 300));
      EXPECT_EQ(difference.largest, 0);
      EXPECT_EQ(difference.differing, 0);
    }
}

TEST_F(RadarPainterTest, NothingIsDrawnWithoutALaidOutRadar) {
  Chart& chart = makeRadar(ChartType::RadarLine, {{10, 10, 10}});
  chart.calculator().radarAngles = false;
  draw(chart);
  EXPECT_TRUE(logOf(m_target.get()).empty());
}

}  // namespace
}  // namespace chart
