/*
 * Checks the painters of the surface chart types by what they log on a recording target and by the
 * hit regions they leave in PaintRecords. The fixture builds small charts, some with a missing
 * value, and the tests count lines, fills and regions for the different connection modes. Golden
 * files hold the complete logs of the sample data. The last test leaves drawing aside and compares
 * the vertices of SurfaceCoordinateCache with those of the decimal mapping, pixel by pixel.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "chart/paint/PainterSpies.h"
#include "chart/painters/series/BarStockTestSupport.h"
#include "engine/ChartTypes.h"
#include "module/ColorShading.h"
#include "paint/AnimationTransform.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "painters/surface/SurfacePaintSupport.h"
#include "painters/surface/SurfacePainter.h"
#include "painters/surface/WireframeSurfacePainter.h"

namespace chart::test {
namespace {

const int32_t kWireframe = chartTypeNumber(ChartType::WireframeSurface);
const int32_t kHoneycomb = chartTypeNumber(ChartType::Honeycomb);
const int32_t kSurface = chartTypeNumber(ChartType::Surface);
const int32_t kConvex = chartTypeNumber(ChartType::ConvexSurface);
const int32_t kConcave = chartTypeNumber(ChartType::ConcaveSurface);
const int32_t kShaded = chartTypeNumber(ChartType::ShadedSurface);
constexpr int32_t kSkip = 2;

class SurfacePaintersTest : public BarStockPainterTest {
 protected:
  /// Three rows of three points whose middle value is missing.
  com::ComPtr<IChart> holeFixture(int32_t type, int32_t connection) {
    // The gap is the middle vertex of the net, the one that touches four connections, so each
    // connection mode shows up clearly in the counts.
    com::ComPtr<IChart> chart =
        ownChart(type, {{"1", "2", "3"}, {"2", nullptr, "4"}, {"3", "4", "5"}});
    chart->setNonnumericValueUse(kSkip);
    chart->setPointsConnectionAcrossSkippedValues(connection);
    return chart;
  }
  /// The body log of painter over chart, and the hit regions it recorded.
  static std::vector<std::string> paintWithRecords(const com::ComPtr<IChart>& chart,
                                                   void (*painter)(const PaintContext&),
                                                   size_t& regions) {
    // Calls one painter function directly instead of drawing the whole body, because the records
    // have to be put into the context first. The paint state is refreshed before the context is
    // taken from the engine.
    Chart& engine = body(chart);
    PaintRecords records;
    com::ComPtr<grphcs::IGraphics> target =
        recordingTarget(kPainterBounds.width(), kPainterBounds.height());
    engine.refreshPaintState();
    PaintContext context = engine.paintContext(target.get(), false);
    // The context holds just a pointer, so records must live until the painter has returned and
    // the regions are counted.
    context.records = &records;
    painter(context);
    regions = records.hitRegions().size();
    return logOf(target.get());
  }
};

/// The lines of log drawn with drawLineXY, and how many of them are vertical.
void countLines(const std::vector<std::string>& log, int& lines, int& vertical) {
  // Captures the last four integers of a line as x1, y1, x2 and y2. A line ending in 10 20 10 80
  // has equal first and third captures and counts as vertical. The pattern is static so that it is
  // compiled once.
  static const std::regex pattern(R"(^drawLineXY .* (-?\d+) (-?\d+) (-?\d+) (-?\d+)$)");
  lines = vertical = 0;
  for (const std::string& line : log) {
    std::smatch match;
    // Other calls are skipped by their prefix before the costlier regex runs. A drawLineXY entry
    // counts as a line even when its tail does not match the pattern.
    if (line.rfind("drawLineXY ", 0) != 0) continue;
    ++lines;
    if (std::regex_search(line, match, pattern) && match[1] == match[3]) ++vertical;
  }
}

TEST_F(SurfacePaintersTest, GoldenLogsOfTheSampleData) {
  struct Case {
    ChartType type;
    const char* file;
  };
  const Case cases[] = {
      {ChartType::WireframeSurface, "wireframe_surface_sample.txt"},
      {ChartType::Honeycomb, "honeycomb_sample.txt"},
      {ChartType::Surface, "surface_sample.txt"},
      {ChartType::ConvexSurface, "convex_surface_sample.txt"},
      {ChartType::ConcaveSurface, "concave_surface_sample.txt"},
      {ChartType::ShadedSurface, "shaded_surface_sample.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<std::string> log = bodyLog(sampleChart(chartTypeNumber(c.type)));
    // An empty log is reported on its own, apart from a difference to the golden file.
    EXPECT_FALSE(log.empty());
    EXPECT_TRUE(golden::matchesGolden("painters/surface", c.file, golden::joinLines(log)));
  }
}

TEST_F(SurfacePaintersTest, AMissingValueIsAHoleBridgedOrDroppedToTheBaseByTheConnectionMode) {
  // Expected counts per connection mode. Three rows and three columns of 2 lines each make the 12
  // of a full net, and the middle vertex takes 4 of them, which leaves 8. Mode 3 adds 4 vertical
  // lines to those 8, so it reaches 12 as mode 2 does, and dropLines tells the two apart.
  struct Case {
    const char* name;
    int32_t connection;
    int lines;
    int dropLines;
  };
  // A full net of 3 x 3 vertices has 12 lines; the hole takes the 4 that touch it.
  const Case cases[] = {
      {"auto", 0, 8, 0},
      {"none", 1, 8, 0},
      {"connect unskipped", 2, 12, 0},
      {"with base value", 3, 12, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int lines = 0, vertical = 0;
    countLines(bodyLog(holeFixture(kWireframe, c.connection)), lines, vertical);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(vertical, c.dropLines);
  }
}

TEST_F(SurfacePaintersTest,
       HoneycombDrawsAWallWithAHitRegionPerConnectionAndIgnoresTheBaseValueMode) {
  // The number of fills and the number of hit regions are both expected to equal regions.
  // Honeycomb has one wall for each of the 8 or 12 connections, and mode 3 gives the same 8 as
  // mode 1. The wireframe type goes through the same painter function and must give no fill and no
  // region.
  struct Case {
    int32_t type;
    int32_t connection;
    size_t regions;
  };
  const Case cases[] = {
      {kHoneycomb, 1, 8}, {kHoneycomb, 3, 8}, {kHoneycomb, 2, 12}, {kWireframe, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.connection);
    size_t regions = 0;
    const std::vector<std::string> log =
        paintWithRecords(holeFixture(c.type, c.connection), paintWireframeSurface, regions);
    EXPECT_EQ(countOf(log, "fillPolygon"), static_cast<int>(c.regions));
    EXPECT_EQ(regions, c.regions);
  }
}

TEST_F(SurfacePaintersTest, FilledSurfacesFillCompleteCellsAndTheTrianglesOfCellsMissingACorner) {
  // Two rows of three points make two cells side by side. The missing value is the middle point of
  // the second row, a corner that both cells share, so neither is complete. The two complete cells
  // have 4 corners each, hence 8 regions. Mode 3 raises the fills of Surface from 0 to 6 and those
  // of the shaded and convex types from 2 to 4.
  struct Case {
    const char* name;
    int32_t type;
    bool complete;
    int32_t connection;
    int fills;
    size_t regions;
  };
  // Two cells; in the incomplete fixture each lacks one corner. A complete cell gives each of its
  // corners one hit region; base walls stand under the edges whose corners are present.
  const Case cases[] = {
      {"surface complete", kSurface, true, 1, 4, 8},
      {"shaded complete", kShaded, true, 1, 2, 8},
      {"convex complete", kConvex, true, 1, 4, 8},
      {"concave complete", kConcave, true, 1, 4, 8},
      {"surface incomplete", kSurface, false, 1, 0, 0},
      {"shaded incomplete", kShaded, false, 1, 2, 2},
      {"convex incomplete", kConvex, false, 1, 2, 4},
      {"concave incomplete", kConcave, false, 1, 2, 4},
      {"surface walls", kSurface, false, 3, 6, 6},
      {"shaded walls", kShaded, false, 3, 4, 2},
      {"convex walls", kConvex, false, 3, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = c.complete
                                    ? ownChart(c.type, {{"1", "2", "3"}, {"2", "5", "4"}})
                                    : ownChart(c.type, {{"1", "2", "3"}, {"2", nullptr, "4"}});
    chart->setNonnumericValueUse(kSkip);
    chart->setPointsConnectionAcrossSkippedValues(c.connection);
    size_t regions = 0;
    const std::vector<std::string> log = paintWithRecords(chart, paintSurface, regions);
    EXPECT_EQ(countOf(log, "fillPolygon"), c.fills);
    EXPECT_EQ(regions, c.regions);
  }
}

// The corners are 1, 2, 2 and 6. The diagonal from 1 to 6 passes the middle of the cell at height
// 3.5, the one between the two 2s at height 2. The split therefore decides the shape of the two
// triangles, and the logged polygons have to differ.
TEST_F(SurfacePaintersTest, ConvexAndConcaveSplitACellAlongDifferentDiagonals) {
  // Keeps the fill calls alone, in drawing order, so that other log entries cannot make the two
  // types differ.
  auto fills = [this](int32_t type) {
    std::vector<std::string> polygons;
    for (const std::string& line : bodyLog(ownChart(type, {{"1", "2"}, {"2", "6"}})))
      if (line.rfind("fillPolygon ", 0) == 0) polygons.push_back(line);
    return polygons;
  };
  const std::vector<std::string> convex = fills(kConvex);
  const std::vector<std::string> concave = fills(kConcave);
  ASSERT_EQ(convex.size(), 2u);
  ASSERT_EQ(concave.size(), 2u);
  EXPECT_NE(convex, concave);
}

TEST_F(SurfacePaintersTest, AFlatFaceIsDarkenedOnlyWhileLightIsOn) {
  struct Case {
    bool light;
    int32_t percent;
  };
  // A level face has slope angle 0: a quarter turn from the middle, 45 x pi / 4 = 35 percent.
  const Case cases[] = {{false, 0}, {true, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.light);
    // Four equal corners make one level face, which the shaded type draws as a single polygon.
    com::ComPtr<IChart> chart = ownChart(kShaded, {{"5", "5"}, {"5", "5"}});
    chart->setLightNotify(c.light);
    com::ComPtr<grphcs::IGraphics> target =
        recordingTarget(kPainterBounds.width(), kPainterBounds.height());
    body(chart).refreshPaintState();
    // The expected colour starts from the surface colour of the same chart and is darkened by the
    // same helper, so the test pins the percentage and not a fixed colour.
    uint32_t expected = surfaceColorOf(body(chart).paintContext(target.get(), false));
    shadeColorDarker(expected, c.percent);
    char fill[32];
    // The text has to match the brush notation of the log: eight upper case hex digits. With its
    // terminator it takes 17 of the 32 bytes.
    std::snprintf(fill, sizeof fill, "solid(#%08X)", expected);
    const std::vector<std::string> log = bodyLog(chart);
    ASSERT_EQ(countOf(log, "fillPolygon"), 1);
    for (const std::string& line : log)
      if (line.rfind("fillPolygon ", 0) == 0) {
        EXPECT_NE(line.find(fill), std::string::npos) << line;
      }
  }
}

// Compares the cached mapping of a value with the decimal one after both are placed on whole
// pixels. Half pixels are the critical spots, since the smallest difference there moves the vertex
// by one row.
TEST_F(SurfacePaintersTest, EveryVertexLiesWhereTheDecimalMappingPutsIt) {
  com::ComPtr<IChart> chart = ownChart(kWireframe, {{"-3", "0.1", "7.25", "12"}});
  Chart& engine = body(chart);
  engine.refreshPaintState();
  // No target is needed, because the test computes positions and draws nothing.
  const PaintContext context = engine.paintContext(nullptr, false);
  const ChartCalculator& calculation = *context.calculation;
  const SurfaceProjection projection = SurfaceProjection::of(context);
  // With a sine of 0 the row of a vertex would not depend on the distance, and the sweep over the
  // distances would prove nothing.
  ASSERT_NE(projection.sine, 0.0);
  // Pixels per unit of value, the slope of the mapping that is inverted below to find the critical
  // values.
  const double perUnit = calculation.stepLength / calculation.scaleStep.toDouble();
  const double low = calculation.scaleMin.toDouble();
  const AnimationTransform still;
  const double distances[] = {0.0, 0.3, 17.77, 123.456, 480.125};
  // Values whose vertex row lies on a half pixel at one of the distances, and their neighbours;
  // each value is asked at every distance from one cache, which keeps what it mapped first.
  std::vector<double> values = {-1e300, 1e300, 0.0};
  // Solves originY + sine * at - (value - low) * perUnit * factor = k + 0.5 for value, with k from
  // -30 to 59. Five distances, 90 rows, two factors and three nudges give 2700 values besides the
  // three fixed ones. The nudges put neighbours just below and just above each solution.
  for (const double at : distances)
    for (int32_t k = -30; k < 60; ++k)
      for (const double factor : {1.0, 0.5})
        for (const double nudge : {-1e-13, 0.0, 1e-13})
          values.push_back(
              low + (projection.originY + projection.sine * at - (k + 0.5)) / (perUnit * factor) +
              nudge);
  for (const double factor : {1.0, 0.5})
    for (const double value : values) {
      // A single default cell is enough, as the value comes from the callback passed to vertex and
      // not from the grid.
      const SurfaceGrid grid(1, std::vector<SurfaceGridCell>(1));
      // The cache is new for each value and factor, since it would otherwise answer with the
      // coordinate it kept for an earlier one. It is shared by the distances on purpose.
      SurfaceCoordinateCache cache(context, grid);
      // The reference coordinate does not depend on the distance, so it is worked out once and
      // projected at each of them.
      const double exact = calculation.recordValueToCoordinate(factor, nullptr, value);
      for (const double d : distances) {
        const core::Point mapped =
            cache.vertex(projection, 0, 0, 10.0, d, factor, still, [&] { return value; });
        const core::Point expected = projection.vertex(10.0, d, exact, still);
        // ASSERT stops the test at the first mismatch, which keeps the thousands of comparisons
        // from flooding the output.
        ASSERT_EQ(mapped.y, expected.y) << value << " at " << d << " factor " << factor;
        ASSERT_EQ(mapped.x, expected.x);
      }
    }
}

}  // namespace
}  // namespace chart::test
