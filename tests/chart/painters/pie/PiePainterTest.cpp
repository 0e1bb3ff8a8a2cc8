/*
 * Tests the pie and donut painters by drawing charts onto a recording target and reading the log
 * of drawing operations. The usual path is to build a chart from a table of values, draw its body
 * and compare the logged fills with the chart's calculator or with DonutRings. Two tests call a
 * painter directly because they first set a field of the paint context: one collects hit regions,
 * the other passes the plot clip. Sample charts are compared with golden files, and the clip test
 * also compares rendered pictures.
 */
#include "painters/pie/PiePainter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "Chart.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/SeededSampleRandom.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypes.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartPaintDeadline.h"
#include "paint/PaintRecords.h"
#include "painters/pie/DonutPainter.h"
#include "platform/core/Picture.h"
#include "platform/grphcs/CairoGraphics.h"

namespace chart {
namespace {

// The recording target in bodyLog has this size even when a test places its chart in smaller
// bounds.
const core::Rect kBounds(0, 0, 400, 300);

class PiePainterTest : public test::ChartPaintTest {
 protected:
  /// A chart of type over its own values (series by point), placed in kBounds.
  com::ComPtr<IChart> valuesChart(ChartType type, const std::vector<std::vector<double>>& values,
                                  const core::Rect& bounds = kBounds) {
    // The first row sets the number of points for the whole chart, so every row must be at least
    // as long. Empty rows give a chart with series but no points.
    const int32_t series = static_cast<int32_t>(values.size());
    const int32_t points = series > 0 ? static_cast<int32_t>(values[0].size()) : 0;
    com::ComPtr<IChart> chart = makeChart(series, points, bounds);
    // The table is indexed series first, whereas setValueNotify takes the point before the series.
    for (int32_t s = 0; s < series; ++s)
      for (int32_t p = 0; p < points; ++p)
        chart->setValueNotify(
            p, s, core::Value(values[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)]),
            core::Value(), tql::WString(), false);
    chart->setChartTypeNotify(chartTypeNumber(type));
    return chart;
  }

  /// What the chart body draws.
  std::vector<std::string> bodyLog(const com::ComPtr<IChart>& chart, bool monochrome = false) {
    // A new target for each call means the log holds this one drawing only, so a test can draw the
    // same chart twice and compare the results.
    com::ComPtr<grphcs::IGraphics> target =
        test::recordingTarget(kBounds.width(), kBounds.height());
    body(chart).drawByChartType(target.get(), monochrome);
    return test::logOf(target.get());
  }
};

std::vector<std::string> linesStarting(const std::vector<std::string>& log,
                                       const std::string& operation) {
  std::vector<std::string> lines;
  // The space after the operation keeps a longer operation name with the same beginning from
  // matching, and a match counts only at the start of the line.
  for (const std::string& line : log)
    if (line.rfind(operation + " ", 0) == 0) lines.push_back(line);
  return lines;
}

/// The width of the first arc of each filled path, in drawing order.
std::vector<double> firstArcWidths(const std::vector<std::string>& log) {
  // The arc must follow the opening brace directly, so only the first arc of a path is read and a
  // path that begins with another operation is skipped. The third number is the width of the arc's
  // box, which is the diameter of the ring or pie.
  static const std::regex arc(R"(path\{addArcF \S+ \S+ (\S+) )");
  std::vector<double> widths;
  for (const std::string& line : linesStarting(log, "fillPath")) {
    std::smatch match;
    if (std::regex_search(line, match, arc)) widths.push_back(std::stod(match[1]));
  }
  return widths;
}

TEST_F(PiePainterTest, SampleChartsOfTheCircularTypesAreUnchanged) {
  struct Case {
    ChartType type;
    int32_t labelType;
    bool monochrome;
    const char* file;
  };
  const Case cases[] = {
      {ChartType::Pie, 0, false, "pie.txt"},
      {ChartType::Pie3D, 0, false, "pie3d.txt"},
      {ChartType::Donut, 0, false, "donut.txt"},
      {ChartType::Donut3D, 0, false, "donut3d.txt"},
      {ChartType::Pie, 4, false, "pie_labels.txt"},
      {ChartType::Donut3D, 4, false, "donut3d_labels.txt"},
      {ChartType::Pie3D, 4, true, "pie3d_labels_monochrome.txt"},
  };
  // These charts are given no values: in design mode they draw sample data instead.
  setDesignMode(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Sample data is drawn at random: each chart gets the same numbers.
    const test::SeededSampleRandom random;
    com::ComPtr<IChart> chart = createChart();
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    chart->setLabelTypeNotify(c.labelType);
    chart->setBounds(kBounds);
    const std::vector<std::string> log = bodyLog(chart, c.monochrome);
    // An empty drawing fails here, whatever the golden file holds.
    EXPECT_FALSE(linesStarting(log, "fillPath").empty());
    EXPECT_TRUE(golden::matchesGolden("pie", c.file, golden::joinLines(log)));
  }
}

TEST_F(PiePainterTest, AOneSectorPieIsAWholeEllipse) {
  for (ChartType type : {ChartType::Pie, ChartType::Pie3D}) {
    SCOPED_TRACE(chartTypeNumber(type));
    com::ComPtr<IChart> chart = valuesChart(type, {{5.0}});
    const std::vector<std::string> fills = linesStarting(bodyLog(chart), "fillPath");
    ASSERT_FALSE(fills.empty());
    // A single sector is drawn as a full turn from twelve o'clock. A line to the centre would show
    // as a radius across the ellipse, so the outline must have no addLineF.
    EXPECT_NE(fills[0].find(" 90 360; closeFigure}"), std::string::npos) << fills[0];
    EXPECT_EQ(fills[0].find("addLineF"), std::string::npos) << fills[0];
    if (type == ChartType::Pie3D) {
      // The solid's front wall from nine o'clock through six to three.
      ASSERT_EQ(fills.size(), 2u);
      EXPECT_NE(fills[1].find(" -180 180; addArcF "), std::string::npos) << fills[1];
    } else {
      EXPECT_EQ(fills.size(), 1u);
    }
  }
}

TEST_F(PiePainterTest, InteractivePiesRecordTheirSectorsAndWalls) {
  constexpr double kPi = 3.14159265358979323846;
  struct Case {
    ChartType type;
    std::vector<int32_t> kinds;
  };
  // In drawing order: a quarter, then the rest of the circle, which the solid draws in its reverse
  // pass with its cut face and front wall.
  const int32_t sector = ChartHitRegion::kSector;
  const int32_t face = ChartHitRegion::kQuadrilateral;
  const Case cases[] = {
      {ChartType::Pie, {sector, sector}},
      {ChartType::Pie3D, {face, face, sector, face, ChartHitRegion::kOuterWall, sector}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(chartTypeNumber(c.type));
    // Values 1 and 3 add up to 4, so the first sector ends at a quarter turn, pi / 2, and the
    // second runs on from there to 2 * pi.
    com::ComPtr<IChart> chart = valuesChart(c.type, {{1.0}, {3.0}});
    Chart& engine = body(chart);
    // drawPieChart is called directly below, not through drawByChartType, so the paint state is
    // refreshed by hand before the context and the calculator are read.
    engine.refreshPaintState();
    ASSERT_TRUE(engine.isInteractive());
    com::ComPtr<grphcs::IGraphics> target =
        test::recordingTarget(kBounds.width(), kBounds.height());
    PaintRecords records;
    PaintContext context = engine.paintContext(target.get(), false);
    // The context holds only a pointer, so records has to outlive the drawing.
    context.records = &records;
    const ChartCalculator& calculation = engine.calculator();
    drawPieChart(context, 0.0, 2.0 * calculation.pieRadiusX);
    std::vector<int32_t> kinds;
    std::vector<ChartHitRegion> sectors;
    // Regions are kept in the order drawn.
    for (const ChartHitRegion& region : records.hitRegions()) {
      kinds.push_back(region.kind);
      if (region.kind == sector) sectors.push_back(region);
    }
    EXPECT_EQ(kinds, c.kinds);
    ASSERT_EQ(sectors.size(), 2u);
    // A sector region stores its centre in coordinates 0 and 1, its start and end angle in 2 and
    // 3, and its two radii in 4 and 5. The angles are radians clockwise from twelve o'clock.
    const ChartHitRegion& quarter = sectors[0];
    EXPECT_EQ(quarter.series, 0);
    EXPECT_DOUBLE_EQ(quarter.coordinates[0], calculation.originX);
    EXPECT_DOUBLE_EQ(quarter.coordinates[1], calculation.originY);
    EXPECT_DOUBLE_EQ(quarter.coordinates[2], 0.0);
    EXPECT_NEAR(quarter.coordinates[3], kPi / 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(quarter.coordinates[4], calculation.pieRadiusX);
    EXPECT_DOUBLE_EQ(quarter.coordinates[5], calculation.pieRadiusY);
    const ChartHitRegion& rest = sectors[1];
    EXPECT_EQ(rest.series, 1);
    // The last sector ends at a full turn and is not wrapped back to 0, which would make its end
    // smaller than its start.
    EXPECT_NEAR(rest.coordinates[3], 2.0 * kPi, 1e-12);
  }
}

/// The box (x, y, width, height) of the first arc of each filled path, in drawing order.
std::vector<std::array<double, 4>> firstArcBoxes(const std::vector<std::string>& log) {
  // The box gives the centre as well as the size: x plus half the width is the horizontal centre,
  // which is how the test below sees a sector move.
  static const std::regex arc(R"(path\{addArcF (\S+) (\S+) (\S+) (\S+) )");
  std::vector<std::array<double, 4>> boxes;
  for (const std::string& line : linesStarting(log, "fillPath")) {
    std::smatch match;
    if (std::regex_search(line, match, arc))
      boxes.push_back(
          {std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4])});
  }
  return boxes;
}

TEST_F(PiePainterTest, ExplodedSectorsMoveOutOnlyWhereTheyHaveNeighboursOnTheOuterRing) {
  // Every series exploded.
  constexpr int32_t kEverySeries = 1;
  {
    SCOPED_TRACE("a pie of one sector stays in place");
    com::ComPtr<IChart> chart = valuesChart(ChartType::Pie, {{5.0}});
    chart->setAutoSeriesSeparationNotify(kEverySeries);
    const ChartCalculator& calculation = body(chart).calculator();
    const std::vector<std::array<double, 4>> boxes = firstArcBoxes(bodyLog(chart));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0][0] + boxes[0][2] / 2.0, calculation.originX);
    EXPECT_DOUBLE_EQ(boxes[0][1] + boxes[0][3] / 2.0, calculation.originY);
  }
  {
    SCOPED_TRACE("a pie of two moves both along their middles");
    // Equal values split the circle at twelve and six o'clock, so the middles point to three and
    // nine and the two halves move horizontally only.
    com::ComPtr<IChart> chart = valuesChart(ChartType::Pie, {{1.0}, {1.0}});
    chart->setAutoSeriesSeparationNotify(kEverySeries);
    const ChartCalculator& calculation = body(chart).calculator();
    const std::vector<std::array<double, 4>> boxes = firstArcBoxes(bodyLog(chart));
    ASSERT_EQ(boxes.size(), 2u);
    // The right half moves right, the left half left, by the explode distance.
    EXPECT_DOUBLE_EQ(boxes[0][0] + boxes[0][2] / 2.0,
                     calculation.originX + calculation.pieSeparationX);
    EXPECT_DOUBLE_EQ(boxes[1][0] + boxes[1][2] / 2.0,
                     calculation.originX - calculation.pieSeparationX);
  }
  {
    SCOPED_TRACE("a donut pushes out its outer ring only");
    com::ComPtr<IChart> chart = valuesChart(ChartType::Donut, {{1.0, 1.0}, {1.0, 1.0}});
    chart->setAutoSeriesSeparationNotify(kEverySeries);
    const ChartCalculator& calculation = body(chart).calculator();
    // The hole of 60 and the outlined flag must match what the chart uses without being told,
    // since this test sets neither. A change to those defaults would break the expected diameters
    // here and in the other ring tests.
    const DonutRings geometry(calculation.pieBoxRight - calculation.pieBoxLeft, 2, 60, true, 1.0);
    const std::vector<std::array<double, 4>> boxes = firstArcBoxes(bodyLog(chart));
    ASSERT_EQ(boxes.size(), 4u);
    // An exploded ring grows instead of shifting: its radius gains 0.17 of the pie's radius, so
    // its diameter gains twice that, and its centre stays at the origin.
    const double push = 2.0 * 0.17 * calculation.pieRadiusX;
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      // Rings are drawn from the inside out with two sectors each, so boxes 0 and 1 belong to the
      // inner ring and 2 and 3 to the outer one.
      EXPECT_NEAR(boxes[i][2], i < 2 ? geometry.outerDiameter(0) : geometry.outerDiameter(1) + push,
                  1e-3);
      EXPECT_NEAR(boxes[i][0] + boxes[i][2] / 2.0, calculation.originX, 1e-3);
    }
  }
}

/// A paint deadline that has passed; it lives on the stack and counts without freeing itself.
class ExpiredDeadline final : public ChartPaintDeadline {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != ChartPaintDeadline::iid && iid != IUnknown::iid) return E_NOINTERFACE;
    *out = static_cast<ChartPaintDeadline*>(this);
    // By the COM rule, a successful query hands its caller a reference of its own, to be released
    // by that caller.
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return ++m_count; }
  uint32_t Release() override { return --m_count; }
  bool isExpired() override { return true; }

 private:
  uint32_t m_count = 1;
};

TEST_F(PiePainterTest, AnExpiredPaintDeadlineDrawsNoSectorAndNoLabel) {
  for (ChartType type : {ChartType::Pie, ChartType::Pie3D, ChartType::Donut3D}) {
    SCOPED_TRACE(chartTypeNumber(type));
    com::ComPtr<IChart> chart = valuesChart(type, {{1.0, 2.0}, {2.0, 1.0}, {3.0, 3.0}});
    chart->setLabelTypeNotify(4);
    // Without room for labels, the check for missing text below would pass whether or not the
    // deadline worked. The drawing without a deadline then shows that this chart does produce
    // text.
    ASSERT_TRUE(body(chart).calculator().pieLabelsFit);
    EXPECT_FALSE(linesStarting(bodyLog(chart), "drawText").empty());
    ExpiredDeadline deadline;
    chart->setPaintDeadline(&deadline);
    const std::vector<std::string> log = bodyLog(chart);
    // The deadline is declared after the chart and so is destroyed first. Clearing it here keeps
    // the chart from holding a pointer to a dead stack object.
    chart->setPaintDeadline(nullptr);
    EXPECT_TRUE(linesStarting(log, "fillPath").empty());
    EXPECT_TRUE(linesStarting(log, "drawText").empty());
  }
}

TEST_F(PiePainterTest, OutlinesAreStrokedOnceOverAllSectors) {
  com::ComPtr<IChart> chart = valuesChart(ChartType::Pie, {{1.0}, {2.0}, {3.0}});
  chart->setOutlineNotify(true);
  const std::vector<std::string> log = bodyLog(chart);
  ASSERT_EQ(linesStarting(log, "fillPath").size(), 3u);
  for (const std::string& fill : linesStarting(log, "fillPath"))
    EXPECT_NE(fill.find(" pen(null)"), std::string::npos);
  ASSERT_EQ(linesStarting(log, "drawPath").size(), 3u);
  std::size_t lastFill = 0;
  // Starting at the end of the log lets std::min find the earliest stroke. Strokes must come after
  // the last fill, because the fill of a neighbouring sector would otherwise cover part of an
  // outline already drawn.
  std::size_t firstStroke = log.size();
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind("fillPath ", 0) == 0) lastFill = i;
    if (log[i].rfind("drawPath ", 0) == 0) firstStroke = std::min(firstStroke, i);
  }
  EXPECT_LT(lastFill, firstStroke);
}

TEST_F(PiePainterTest, Donut3DDrawsWallsOutsideInThenFacesInsideOut) {
  com::ComPtr<IChart> chart = valuesChart(ChartType::Donut3D, {{1, 2, 3}, {2, 2, 1}, {3, 1, 2}});
  const std::vector<double> widths = firstArcWidths(bodyLog(chart));
  std::vector<double> rings;
  // Paths in a row with the same width are merged into one entry, so the list shows the order of
  // the rings and not how many paths each one fills.
  for (double width : widths)
    if (rings.empty() || std::abs(rings.back() - width) > 1e-3) rings.push_back(width);
  const ChartCalculator& calculation = body(chart).calculator();
  const DonutRings geometry(calculation.pieBoxRight - calculation.pieBoxLeft, 3, 60, true, 1.0);
  // Walls start with an arc of the ring's inner diameter and go from ring 2 to ring 0; faces start
  // with the outer diameter and go from ring 0 to ring 2.
  const std::vector<double> expected{geometry.innerDiameter(2), geometry.innerDiameter(1),
                                     geometry.innerDiameter(0), geometry.outerDiameter(0),
                                     geometry.outerDiameter(1), geometry.outerDiameter(2)};
  ASSERT_EQ(rings.size(), expected.size());
  for (std::size_t i = 0; i < rings.size(); ++i) EXPECT_NEAR(rings[i], expected[i], 1e-3) << i;
}

// Each ring without outlines costs 2 pixels, so three rings leave 100 - 6 = 94, of which 60
// percent, 56.4, is the hole and 37.6 is shared by the rings. Outlined rings share the full 100: a
// hole of 60 and 40 / 3 each. A hole of 100 leaves nothing to share, so each ring gets the minimum
// of 1.5 and the rings reach beyond the extent, to 104.5.
TEST_F(PiePainterTest, DonutRingsShareWhatTheirGapsLeave) {
  struct Case {
    const char* name;
    int32_t hole;
    bool outlined;
    double innerOfFirst;
    double widthOfRing;
  };
  // Three rings across 100 pixels at scale 1.
  const Case cases[] = {
      {"outlined rings touch", 60, true, 60.0, 40.0 / 3.0},
      {"without outlines 2 pixels apart", 60, false, 56.4, 37.6 / 3.0},
      {"a full hole leaves the thinnest rings", 100, true, 100.0, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DonutRings rings(100.0, 3, c.hole, c.outlined, 1.0);
    EXPECT_NEAR(rings.innerDiameter(0), c.innerOfFirst, 1e-9);
    EXPECT_NEAR(rings.outerDiameter(0) - rings.innerDiameter(0), c.widthOfRing, 1e-9);
    EXPECT_NEAR(rings.innerDiameter(1) - rings.outerDiameter(0), c.outlined ? 0.0 : 2.0, 1e-9);
  }
  // Without outlines the hole, the rings and their gaps fill the extent less 2 pixels.
  const DonutRings apart(100.0, 3, 60, false, 1.0);
  // The sum is 56.4 for the hole, 37.6 for the rings and 4 for the two gaps between them, which
  // makes 98.
  EXPECT_NEAR(apart.outerDiameter(2), 98.0, 1e-9);
  // With no rings to share the extent, a diameter can still be asked for and is 0.
  const DonutRings none(100.0, 0, 60, false, 1.0);
  EXPECT_EQ(none.outerDiameter(0), 0.0);
}

TEST_F(PiePainterTest, ZeroValuesAndEmptyPlotsDrawNothing) {
  struct Case {
    const char* name;
    ChartType type;
    std::vector<std::vector<double>> values;
    core::Rect bounds;
  };
  // The rows cover three ways to have nothing to draw: values that add up to zero, no points at
  // all, and a plot with no usable size. Each must end without a fill, not in a division by zero
  // or a degenerate path.
  const Case cases[] = {
      {"a donut of zeros", ChartType::Donut, {{0, 0}, {0, 0}}, kBounds},
      {"a 3-D donut of zeros", ChartType::Donut3D, {{0, 0}, {0, 0}}, kBounds},
      {"a pie of zeros", ChartType::Pie3D, {{0}, {0}}, kBounds},
      {"a donut without points", ChartType::Donut, {{}, {}}, kBounds},
      {"a pie of no width", ChartType::Pie, {{1}, {2}}, core::Rect(0, 0, 0, 300)},
      {"a donut of no height", ChartType::Donut3D, {{1, 2}, {2, 1}}, core::Rect(0, 0, 400, 0)},
      {"a donut in a sliver", ChartType::Donut3D, {{1, 2}, {2, 1}}, core::Rect(0, 0, 3, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = valuesChart(c.type, c.values, c.bounds);
    const std::vector<std::string> log = bodyLog(chart);
    EXPECT_TRUE(linesStarting(log, "fillPath").empty());
    EXPECT_TRUE(linesStarting(log, "fillPolygon").empty());
  }
}

TEST_F(PiePainterTest, AnInnerRingWhoseValuesAreZeroLeavesAGap) {
  com::ComPtr<IChart> chart = valuesChart(ChartType::Donut, {{1, 0, 2}, {2, 0, 1}});
  const std::vector<double> widths = firstArcWidths(bodyLog(chart));
  const ChartCalculator& calculation = body(chart).calculator();
  const DonutRings geometry(calculation.pieBoxRight - calculation.pieBoxLeft, 3, 60, true, 1.0);
  // Each point is a ring. The middle one adds up to zero and fills nothing, leaving two rings of
  // two sectors. The third fill already belongs to the outermost ring, which keeps its own
  // diameter and does not move in to close the gap.
  ASSERT_EQ(widths.size(), 4u);
  EXPECT_NEAR(widths[0], geometry.outerDiameter(0), 1e-3);
  EXPECT_NEAR(widths[2], geometry.outerDiameter(2), 1e-3);
}

TEST_F(PiePainterTest, DonutRingsLeftOutsideThePlotClipChangeNoPixel) {
  struct Case {
    const char* name;
    ChartType type;
    bool outlined;
    bool leavesOut;
  };
  // 200 rings in an 80 x 60 chart: without outlines the gaps leave a negative hole, so rings of
  // negative diameters lie around the visible ones; outlined, the outer rings of the flat donut
  // overflow the plot, while the squashed 3-D rings all still cross it.
  const Case cases[] = {{"flat, apart", ChartType::Donut, false, true},
                        {"3-D, apart", ChartType::Donut3D, false, true},
                        {"flat, outlined", ChartType::Donut, true, true},
                        {"3-D, outlined", ChartType::Donut3D, true, false}};
  const core::Rect bounds(0, 0, 80, 60);
  // Two series over 200 points make 200 rings. The values added below start at 1 and 2, so no ring
  // adds up to zero and a missing ring can only come from the clip.
  std::vector<std::vector<double>> values(2, std::vector<double>(200));
  for (std::size_t p = 0; p < 200; ++p) {
    values[0][p] = 1.0 + static_cast<double>(p % 7);
    values[1][p] = 2.0 + static_cast<double>(p % 5);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = valuesChart(c.type, values, bounds);
    chart->setOutlineNotify(c.outlined);
    Chart& engine = body(chart);
    // The log is thrown away; the chart is drawn once here so that plotArea() is read after a
    // drawing.
    bodyLog(chart);
    const core::Rect clip = engine.plotArea().outerRect;
    // The same drawing under the plot clip, with the promise of the clip (rings may be left out)
    // and without it (every ring drawn); on a recording target, how many paths each fills.
    auto draw = [&](grphcs::IGraphics* target, bool promised) {
      // The target is clipped in both runs, so whatever the painter leaves out beyond the clip
      // could not have shown anyway. Only context.clip differs between the runs.
      target->setClip(clip);
      PaintContext context = engine.paintContext(target, false);
      if (promised) context.clip = &clip;
      drawDonutChart(context);
    };
    std::vector<std::vector<uint8_t>> pictures;
    std::vector<std::size_t> fills;
    // The run without the promise comes first, so index 0 below is the full drawing and index 1
    // the one that may skip rings.
    for (const bool promised : {false, true}) {
      com::ComPtr<grphcs::IGraphics> cairo = grphcs::CairoGraphics::create(bounds.size());
      draw(cairo.get(), promised);
      core::KyPicture picture;
      // The pictures are compared as encoded PNG data. Both runs use the same size and encoder, so
      // equal bytes mean equal pixels.
      ASSERT_EQ(cairo->getPicture(&picture, core::kPictureFormatPng), S_OK);
      pictures.push_back(picture.data());
      com::ComPtr<grphcs::IGraphics> recording =
          test::recordingTarget(bounds.width(), bounds.height());
      draw(recording.get(), promised);
      fills.push_back(linesStarting(test::logOf(recording.get()), "fillPath").size());
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    // The rings outside the plot are left out; the visible ones are drawn.
    if (c.leavesOut)
      EXPECT_LT(fills[1], fills[0]);
    else
      EXPECT_EQ(fills[1], fills[0]);
    // Leaving out every ring would also satisfy the comparison of counts, so at least one path
    // must remain.
    EXPECT_GT(fills[1], 0u);
  }
}

}  // namespace
}  // namespace chart
