// The scales and grids of the axis chart types on current hosts: which paint layer gets what, the
// grid lines of each scale, and the recorded scales of the sample charts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/SeededSampleRandom.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintRecords.h"
#include "painters/scales/ScaleGridPainter.h"
#include "painters/scales/ScalePainter.h"
#include "platform/core/Numeric.h"
#include "platform/core/Value.h"

namespace chart {
namespace {

using test::linesOf;
using test::logOf;
using test::recordingTarget;

// Paints the scales and grid lines of laid-out charts on recording targets of 600 x 400 and reads
// the recorded operations back as text. The fixture makes the chart, over sample data or its own
// values, and paints the two shares of the scales on separate targets, so a test can tell which
// layer a line went to. Many expected positions and counts are read from the chart's calculator,
// which ties the painting to the layout. Tests that change a scale's step or location afterwards
// recalculate before they paint.
constexpr int32_t kGridShow = 0;
constexpr int32_t kGridDontShow = 1;
// Auto leaves the choice to the scale: on a column chart it draws the lines of the values but not
// those of the points.
constexpr int32_t kGridAuto = 2;

class ScalePainterTest : public test::ChartPaintTest {
 protected:
  /// A chart of type, 600 x 400, laid out: over its sample data as the designer shows a chart
  /// without data, or over own data of series x points values when given.
  com::ComPtr<IChart> makeTypedChart(ChartType type, int32_t series = 0, int32_t points = 0) {
    // Set on every call, before the chart is made, so the mode of an earlier chart in the same
    // test does not carry over.
    setDesignMode(series == 0);
    com::ComPtr<IChart> chart = createChart();
    if (series > 0)
      test::ChartBuilder(body(chart)).values(series, points, [](int32_t s, int32_t p) {
        // Series 0 holds 1, 2, 3 and so on, series 1 holds 2, 3, 4. Every value is above zero, so
        // no column reaches below the base value.
        return p + s + 1;
      });
    chart->setChartTypeNotify(chartTypeNumber(type));
    chart->setTitleTextNotify(test::englishText(u"Sales"));
    chart->setShowTitleNotify(true);
    chart->setShowLegendNotify(true);
    // Once the bounds are set the calculator holds a finished layout, and tests read scale lines
    // and step counts from it without calling recalculate.
    chart->setBounds(core::Rect(0, 0, 600, 400));
    return chart;
  }
  static void recalculate(Chart& engine) {
    // A target of its own that is dropped afterwards, so measuring leaves nothing in the logs that
    // tests count.
    com::ComPtr<grphcs::IGraphics> measuring = recordingTarget(600, 400);
    engine.calculator().recalculate(measuring.get());
  }
  /// What the plot background's and the scales layer's shares of the scales draw.
  struct Layers {
    std::vector<std::string> background;
    std::vector<std::string> scales;
  };
  static Layers paintLayers(Chart& engine) {
    com::ComPtr<grphcs::IGraphics> background = recordingTarget(600, 400);
    // The second argument of paintContext switches to monochrome painting, which is off here.
    ScalePainter(engine.paintContext(background.get(), false)).drawScales();
    com::ComPtr<grphcs::IGraphics> scales = recordingTarget(600, 400);
    // This share is more than labels: for types such as Column the two scale lines come out here
    // as well.
    ScalePainter(engine.paintContext(scales.get(), false)).drawPointScaleLabels();
    return {logOf(background.get()), logOf(scales.get())};
  }
  template <class Draw>
  static com::ComPtr<grphcs::IGraphics> drawGrid(Chart& engine, Draw draw) {
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
    // The painter is a temporary that lives for this one call, so draw must not keep it. The
    // target is returned for its log.
    draw(ScaleGridPainter(engine.paintContext(target.get(), false)));
    return target;
  }
  // Writes a scale's line the way the log ends a drawLine entry, for example "(40,350) (40,50)".
  // The spacing has to match the log exactly, since it is compared as text.
  static std::string segmentText(Chart& engine, ChartScaleRole role) {
    core::Point a;
    core::Point b;
    engine.calculator().result().scaleLine(role, a, b);
    return "(" + std::to_string(a.x) + "," + std::to_string(a.y) + ") (" + std::to_string(b.x) +
           "," + std::to_string(b.y) + ")";
  }
  // Compares the end of the entry, where the two points stand, so the pen that the line is drawn
  // with does not matter.
  static bool hasLineEndingWith(const std::vector<std::string>& log, const std::string& ending) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
      // The length is checked before the subtraction, which is unsigned and would wrap round for
      // an entry shorter than the ending.
      return line.rfind("drawLine ", 0) == 0 && line.size() >= ending.size() &&
             line.compare(line.size() - ending.size(), ending.size(), ending) == 0;
    });
  }
};

TEST_F(ScalePainterTest, ScalesOfTheSampleChartsAreUnchanged) {
  struct Case {
    const char* file;
    ChartType type;
  };
  const Case cases[] = {{"column_scales.txt", ChartType::Column},
                        {"line_scales.txt", ChartType::Line}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The sample values come from the module's generator, seeded afresh for every chart.
    com::ComPtr<IChart> chart = [&] {
      // The generator lives until the lambda returns, so it covers the making and layout of the
      // chart but not the painting after it.
      const test::SeededSampleRandom random;
      return makeTypedChart(c.type);
    }();
    const Layers layers = paintLayers(body(chart));
    // The headings keep the layers apart in one file, so a line that moves from one layer to the
    // other changes the text.
    std::string text = "# plot background\n";
    for (const std::string& line : layers.background) text += line + "\n";
    text += "# scales layer\n";
    for (const std::string& line : layers.scales) text += line + "\n";
    // Checked apart from the golden file, because a regenerated file would take in an empty layer
    // without complaint.
    EXPECT_FALSE(layers.background.empty());
    EXPECT_FALSE(layers.scales.empty());
    EXPECT_TRUE(golden::matchesGolden("chart", c.file, text));
  }
}

TEST_F(ScalePainterTest, AnInteractivePaintRecordsTheScaleTextsItDraws) {
  com::ComPtr<IChart> chart = makeTypedChart(ChartType::Column, 2, 4);
  Chart& engine = body(chart);
  recalculate(engine);
  engine.refreshPaintState();
  ASSERT_TRUE(engine.isInteractive());
  // Cleared so that the regions counted below come from this one paint and not from an earlier
  // one.
  engine.paintRecords().clear();
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
  ScalePainter(engine.paintContext(target.get(), false)).drawScaleAxesAndLabels();
  const std::vector<TextQuadRecord>& texts = engine.paintRecords().textRegions();
  // At least the four category labels.
  ASSERT_GE(texts.size(), 4u);
  for (const TextQuadRecord& text : texts)
    for (int32_t i = 0; i < 4; ++i) {
      // All four corners of each text must lie within the chart's 600 x 400.
      EXPECT_GE(text.cornerX[i], 0.0);
      EXPECT_LE(text.cornerX[i], 600.0);
      EXPECT_GE(text.cornerY[i], 0.0);
      EXPECT_LE(text.cornerY[i], 400.0);
    }
  // A paint without records keeps nothing.
  engine.paintRecords().clear();
  // A copy of the context, so taking away its records affects this paint and not the chart. The
  // painter then has to draw without recording.
  PaintContext silent = engine.paintContext(target.get(), false);
  silent.records = nullptr;
  ScalePainter(silent).drawScaleAxesAndLabels();
  EXPECT_TRUE(engine.paintRecords().textRegions().empty());
}

TEST_F(ScalePainterTest, OnlyTheLineTypesDrawTheirScaleLinesUnderTheSeries) {
  struct Case {
    ChartType type;
    bool isUnder;
  };
  const Case cases[] = {{ChartType::Line, true},    {ChartType::StackedLine, true},
                        {ChartType::Column, false}, {ChartType::Area, false},
                        {ChartType::Bar, false},    {ChartType::Column3D, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(chartTypeNumber(c.type));
    com::ComPtr<IChart> chart = makeTypedChart(c.type);
    Chart& engine = body(chart);
    const Layers layers = paintLayers(engine);
    for (ChartScaleRole role : {ChartScaleRole::Values, ChartScaleRole::Points}) {
      SCOPED_TRACE(static_cast<int32_t>(role));
      const std::string line = segmentText(engine, role);
      // Both layers are checked against the one flag, so a line that is missing, drawn in the
      // wrong layer or drawn in both fails.
      EXPECT_EQ(hasLineEndingWith(layers.background, line), c.isUnder);
      EXPECT_EQ(hasLineEndingWith(layers.scales, line), !c.isUnder);
    }
  }
}

TEST_F(ScalePainterTest, ThreeDColumnsGetTheirScaleWallsInTheBackground) {
  com::ComPtr<IChart> chart = makeTypedChart(ChartType::Column3D);
  Chart& engine = body(chart);
  const int32_t d = engine.calculator().tenPixelsScaledWhenEnabled();
  // With a depth of 0 the wall would collapse into the scale line, and the text searched for would
  // name the same point twice.
  ASSERT_GT(d, 0);
  core::Point a;
  core::Point b;
  engine.calculator().result().scaleLine(ChartScaleRole::Values, a, b);
  // The first two of the wall's four points are the start of the values line and that point moved
  // right and up by the depth: from (40,350) with d = 10 they are (40,350)(50,340).
  const std::string wall = "points[4](" + std::to_string(a.x) + "," + std::to_string(a.y) + ")(" +
                           std::to_string(a.x + d) + "," + std::to_string(a.y - d) + ")";
  const Layers layers = paintLayers(engine);
  EXPECT_TRUE(
      std::any_of(layers.background.begin(), layers.background.end(),
                  [&](const std::string& line) { return line.find(wall) != std::string::npos; }));
}

TEST_F(ScalePainterTest, ThreeDGraphsRepeatTheirFloorLinesAtTheBaseValue) {
  struct Case {
    const char* name;
    int32_t lowest;
    bool isPointsLineOnTheFloor;
    std::size_t expectedLines;
  };
  // The series scale's line stands on the scale minimum, the points scale's where the layout
  // crossed the values: a scale line that does not stand on the base value is drawn there again.
  const Case cases[] = {
      {"values from 1: the base value is the floor", 1, true, 0},
      {"values from -3: both lines again at the base value", -3, true, 2},
      {"values from -3, points line at the base value: the series line again", -3, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);
    // From -3, series 0 holds -3, -1, 1, 3 and series 1 holds -2, 0, 2, 4, so the base value lies
    // inside the scale. From 1, no value is below it.
    test::ChartBuilder(engine).values(2, 4,
                                      [&](int32_t s, int32_t p) { return c.lowest + s + 2 * p; });
    chart->setChartTypeNotify(chartTypeNumber(ChartType::BarGraph));
    chart->setBounds(core::Rect(0, 0, 600, 400));
    ChartCalculator& calculation = engine.calculator();
    // Puts the points line either on the scale's minimum, the floor, or on a default Numeric,
    // which stands for the base value here.
    calculation.pointsAxisValue = c.isPointsLineOnTheFloor ? calculation.scaleMin : core::Numeric();
    // Has to follow the change above, so that the lines the painter reads from the result match
    // the new axis value.
    calculation.publishScaleAxisLines();
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
    ScalePainter(engine.paintContext(target.get(), false)).drawBaseValueScaleLines();
    EXPECT_EQ(linesOf(target.get(), "drawLine").size(), c.expectedLines);
  }
}

TEST_F(ScalePainterTest, OlderHostsGetTheOlderScalesAndNothingWithoutTheScale) {
  struct Case {
    const char* name;
    int32_t version;
    bool showScale;
    bool drawn;
  };
  const Case cases[] = {{"a host before 8.3.11 gets the older scale painting", 80310, true, true},
                        {"ShowScale off", test::kClassicVersion, false, false},
                        {"ShowScale off on an older host", 80310, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes first, so the chart is made, laid out and painted under the same version.
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = makeTypedChart(ChartType::Column);
    chart->setShowScaleNotify(c.showScale);
    const Layers layers = paintLayers(body(chart));
    // Both layers must agree with the flag: when the scale is off, neither may hold any operation
    // at all.
    EXPECT_EQ(layers.background.empty(), !c.drawn);
    EXPECT_EQ(layers.scales.empty(), !c.drawn);
    // The older scales leave the calculation's scale elements alone: there are none.
    if (c.drawn) {
      EXPECT_EQ(body(chart).calculator().isometricElements[0], nullptr);
    }
  }
}

TEST_F(ScalePainterTest, GridLinesFollowTheShowModeOfTheirScale) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t valuesMode;
    int32_t pointsMode;
    bool hasValueLines;
    bool hasPointLines;
  };
  // The last case shows that the chart type can overrule the mode: NormalizedArea gets no value
  // lines even with Show.
  const Case cases[] = {
      {"values Auto draws, points Auto does not", ChartType::Column, kGridAuto, kGridAuto, true,
       false},
      {"both Show", ChartType::Column, kGridShow, kGridShow, true, true},
      {"values DontShow", ChartType::Column, kGridDontShow, kGridShow, false, true},
      {"NormalizedArea has no value grid", ChartType::NormalizedArea, kGridShow, kGridShow, false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeTypedChart(c.type, 2, 5);
    Chart& engine = body(chart);
    engine.scale(ChartScaleRole::Values)->setGridLinesShowMode(c.valuesMode);
    engine.scale(ChartScaleRole::Points)->setGridLinesShowMode(c.pointsMode);
    // Each grid is drawn on its own target, so a line found there belongs to that grid.
    auto values = drawGrid(engine, [](const ScaleGridPainter& grid) { grid.drawValueGridLines(); });
    auto points = drawGrid(engine, [](const ScaleGridPainter& grid) { grid.drawPointGridLines(); });
    EXPECT_EQ(!linesOf(values.get(), "drawLine").empty(), c.hasValueLines);
    EXPECT_EQ(!linesOf(points.get(), "drawLine").empty(), c.hasPointLines);
  }
}

TEST_F(ScalePainterTest, MonochromeGridLinesAreBlack) {
  com::ComPtr<IChart> chart = makeTypedChart(ChartType::Column, 2, 5);
  Chart& engine = body(chart);
  engine.scale(ChartScaleRole::Points)->setGridLinesShowMode(kGridShow);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
  // The true asks for monochrome painting, and both grids then share one target because the same
  // rule holds for both.
  const ScaleGridPainter grid(engine.paintContext(target.get(), true));
  grid.drawValueGridLines();
  grid.drawPointGridLines();
  const std::vector<std::string> lines = linesOf(target.get(), "drawLine");
  // An empty list would let the loop below pass without checking a pen.
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines)
    EXPECT_EQ(line.rfind("drawLine pen(#FF000000 ", 0), 0u) << line;
}

// A grid line that would fall on an axis is left out, because the scale draws its own line there.
// With 6 steps there are 7 levels, one of them on the axis, so 6 lines remain.
TEST_F(ScalePainterTest, GridLinesOnTheAxesAreLeftToTheScaleLines) {
  com::ComPtr<IChart> chart = makeTypedChart(ChartType::Column, 2, 5);
  Chart& engine = body(chart);
  engine.scale(ChartScaleRole::Points)->setGridLinesShowMode(kGridShow);
  const ChartCalculator& calculation = engine.calculator();
  ASSERT_GT(calculation.scaleStepCount, 0);
  struct Case {
    const char* name;
    int32_t pointsLocation;
    // Filled from the first layout, before the loop recalculates, so the cases also need the
    // number of steps to stay the same at both locations.
    int32_t expectedValueLines;
  };
  // The points axis stands on the value 0 at the bottom: Auto skips the line within two pixels
  // of it, Edge the first line; one line per step remains.
  const Case cases[] = {{"Auto", 0, calculation.scaleStepCount},
                        {"Edge", 2, calculation.scaleStepCount}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.scale(ChartScaleRole::Points)->setScaleLocation(c.pointsLocation);
    // The new location reaches the grid through the layout, so it has to be worked out again
    // before drawing.
    recalculate(engine);
    auto values = drawGrid(engine, [](const ScaleGridPainter& grid) { grid.drawValueGridLines(); });
    EXPECT_EQ(static_cast<int32_t>(linesOf(values.get(), "drawLine").size()), c.expectedValueLines);
  }
  // Five columns have six category edges; the first is the values scale's line.
  auto points = drawGrid(engine, [](const ScaleGridPainter& grid) { grid.drawPointGridLines(); });
  EXPECT_EQ(linesOf(points.get(), "drawLine").size(), 5u);
}

TEST_F(ScalePainterTest, ThreeDColumnCategoriesGetSideSegmentsBetweenTheEnds) {
  com::ComPtr<IChart> chart = makeTypedChart(ChartType::Column3D, 2, 4);
  Chart& engine = body(chart);
  engine.scale(ChartScaleRole::Points)->setGridLinesShowMode(kGridShow);
  auto target = drawGrid(engine, [](const ScaleGridPainter& grid) { grid.drawPointGridLines(); });
  // Lines on the side are told apart by their caps. The two end edges get no such segment, so 5
  // edges leave 3.
  int32_t sideSegments = 0;
  for (const std::string& line : linesOf(target.get(), "drawLine"))
    if (line.find("caps=1/1") != std::string::npos) ++sideSegments;
  // Categories 1 to 3 of the edges 0 to 4.
  EXPECT_EQ(sideSegments, 3);
}

TEST_F(ScalePainterTest, BarGridLinesCountTheirCategoriesInThePointsOrder) {
  struct Case {
    const char* name;
    int32_t order;
    // In the order of drawing. From the top, the count starts at edge 5 and steps down by two, so
    // it passes edge 0 by. From the bottom, it starts at 0, which is left out, and goes on with 2
    // and 4.
    std::vector<int32_t> categories;
  };
  // Six category edges of five bars, every second one; the edge on the values scale's line (0)
  // is left to that line.
  const Case cases[] = {{"from the top", 1, {5, 3, 1}}, {"from the bottom", 2, {2, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeTypedChart(ChartType::Bar, 2, 5);
    Chart& engine = body(chart);
    chart->setBarChartPointsOrder(c.order);
    IChartScale* points = engine.scale(ChartScaleRole::Points);
    points->setGridLinesShowMode(kGridShow);
    points->setScaleStep(core::Numeric(2));
    // Order and step both change the layout, so this comes before the origin and the category
    // sizes are read below.
    recalculate(engine);
    const ChartCalculator& calculation = engine.calculator();
    // One category takes its group of bars and the gap to the next group.
    const double step = calculation.categoryStep + calculation.categoryGroupGap;
    std::vector<std::string> expected;
    for (int32_t j : c.categories) {
      // Edges are counted upwards from the origin, so y gets smaller: with the origin at 350 and a
      // step of 50, edge 2 lies at 250 and is looked for as ",250)".
      const int32_t y = static_cast<int32_t>(std::lround(calculation.originY - j * step));
      expected.push_back("," + std::to_string(y) + ")");
    }
    auto target = drawGrid(engine, [](const ScaleGridPainter& grid) { grid.drawPointGridLines(); });
    const std::vector<std::string> lines = linesOf(target.get(), "drawLine");
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
  }
}

TEST_F(ScalePainterTest, RadarGridsDrawChordsOrCircles) {
  struct Case {
    const char* name;
    int32_t points;
    int32_t scaleType;
    bool isChords;
  };
  const Case cases[] = {{"polygon scale: one chord per point and ring", 5, 1, true},
                        {"round scale: one circle per ring", 5, 0, false},
                        {"two points: no radar", 2, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeTypedChart(ChartType::RadarLine, 1, c.points);
    Chart& engine = body(chart);
    engine.setRadarChartScaleType(c.scaleType, SetOptions::silent());
    // Without radar angles there is no radar and no ring is expected, which is the case with two
    // points.
    const int32_t rings = engine.calculator().radarAngles ? engine.calculator().scaleStepCount : 0;
    auto target = drawGrid(engine, [](const ScaleGridPainter& grid) { grid.drawValueGridLines(); });
    const std::size_t chords = linesOf(target.get(), "drawLine").size();
    const std::size_t circles = linesOf(target.get(), "drawEllipseRect").size();
    // Four rings over five points make 20 chords. A round scale makes 4 ellipses and no chord, so
    // each form also rules out the other.
    EXPECT_EQ(chords, c.isChords ? static_cast<std::size_t>(rings * c.points) : 0u);
    EXPECT_EQ(circles, c.isChords ? 0u : static_cast<std::size_t>(rings));
    // With no rings on a real radar the counts above would compare 0 with 0 and prove nothing.
    if (c.points >= 3) {
      EXPECT_GT(rings, 0);
    }
  }
}

TEST_F(ScalePainterTest, AGridStepBelowOneCountsAsOne) {
  com::ComPtr<IChart> chart = makeTypedChart(ChartType::Column, 1, 8);
  Chart& engine = body(chart);
  IChartScale* points = engine.scale(ChartScaleRole::Points);
  // gridStep works out a number and draws nothing, so the context needs no target. The painter is
  // made once and still has to see the step of each later recalculation.
  const ScaleGridPainter grid(engine.paintContext(nullptr, false));
  struct Case {
    const char* step;
    int32_t expected;
  };
  // Steps are rounded first and then raised to at least 1: 2.6 gives 3, while 0.4 rounds to 0 and
  // counts as 1, like 0 and -3.
  const Case cases[] = {{"0", 1}, {"-3", 1}, {"0.4", 1}, {"2.6", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    points->setScaleStep(core::Numeric::fromString(std::string_view(c.step)));
    recalculate(engine);
    EXPECT_EQ(grid.gridStep(ChartScaleRole::Points, points), c.expected)
        << "from the points element";
    // With the points element gone, gridStep has to fall back on the scale's own ScaleStep, and
    // both ways must give the same number. The next round recalculates before it asks for the
    // element again.
    engine.calculator().isometricElements[0].reset();
    EXPECT_EQ(grid.gridStep(ChartScaleRole::Points, points), c.expected) << "from the ScaleStep";
  }
}

}  // namespace
}  // namespace chart
