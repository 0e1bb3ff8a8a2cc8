// The area and column types drawn by the chart's own body painter: golden logs over the sample
// data and over a small fixture, and the cases where their geometry has a rule of its own.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/SeededSampleRandom.h"
#include "common/GoldenFile.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartPaintDeadline.h"
#include "painters/series/AreaPainters.h"
#include "platform/core/Value.h"

namespace chart {
namespace {

constexpr int32_t kWidth = 600;
constexpr int32_t kHeight = 400;
constexpr int32_t kValueLabels = 2;
constexpr int32_t kSkipNonNumbers = 2;

/// The fillRectangle rectangles of a log, in drawing order.
std::vector<core::Rect> filledRectangles(grphcs::IGraphics* target) {
  return test::rectsOf(test::logOf(target), "fillRectangle");
}

// Sample charts and fixture charts are both drawn through drawBody. Only sampleChart needs the
// random generator, so it is made there and not for every test.
class AreaColumnPaintersTest : public test::ChartPaintTest {
 protected:
  // The generator goes before the base fixture is torn down, the reverse of the order in which the
  // two came up.
  void TearDown() override {
    m_random.reset();
    test::ChartPaintTest::TearDown();
  }

  /// A designer's chart of type without data of its own: it shows the sample data, drawn from a
  /// seeded generator.
  com::ComPtr<IChart> sampleChart(ChartType type) {
    // Each call destroys the former generator and starts again from the same seed, so two sample
    // charts of one type show the same data. The golden test relies on this, as it builds one
    // chart for its check and another for its log.
    m_random.emplace(1);
    // Design mode has to be on for a chart without data to show the sample data. It is not
    // switched off here, so charts made later in the same test are made with it still on, the
    // golden test's fixture charts among them.
    setDesignMode(true);
    com::ComPtr<IChart> chart = createChart();
    chart->setChartTypeNotify(chartTypeNumber(type));
    chart->setBounds(core::Rect(0, 0, kWidth, kHeight));
    return chart;
  }

  /// Three series of four points with a skipped value (series 0, point 1), a negative value
  /// (series 1, point 0) and a value past the fixed scale maximum of 10 (series 2, point 2);
  /// value labels on.
  com::ComPtr<IChart> fixtureChart(ChartType type) {
    com::ComPtr<IChart> chart = makeChart(3, 4, core::Rect(0, 0, kWidth, kHeight));
    chart->setChartTypeNotify(chartTypeNumber(type));
    // Indexed by series first, then point. The 0 at series 0, point 1 only fills the place: the
    // loop below puts a text there, so it never reaches the chart as a number.
    const double values[3][4] = {{4, 0, 6, 3}, {-3, 5, 2, 4}, {2, 3, 14, 1}};
    for (int32_t s = 0; s < 3; ++s)
      for (int32_t p = 0; p < 4; ++p) {
        const core::Value value =
            s == 0 && p == 1 ? core::Value(u"n/a") : core::Value(values[s][p]);
        // The point comes before the series in this call, the other way round from the array's
        // indexes. Swapped arguments would still compile, since both are integers.
        chart->setValueNotify(p, s, value, core::Value(), tql::WString(), false);
      }
    chart->setNonnumericValueUse(kSkipNonNumbers);
    // The 14 of series 2 at point 2 lies past this maximum, so the logs also cover a value that
    // the scale cannot hold.
    chart->setMaxValueNotify(core::Numeric(10));
    chart->setMaxValueDetectionMethod(1);
    chart->setLabelTypeNotify(kValueLabels);
    return chart;
  }

  /// The body of the chart drawn through the chart-type dispatcher.
  com::ComPtr<grphcs::IGraphics> drawBody(const com::ComPtr<IChart>& chart,
                                          bool monochrome = false) {
    // A new target for each call means that a log holds the operations of one drawing only, and
    // tests may draw the same chart twice and compare the counts.
    com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(kWidth, kHeight);
    body(chart).drawByChartType(target.get(), monochrome);
    return target;
  }

  std::optional<test::SeededSampleRandom> m_random;
};

TEST_F(AreaColumnPaintersTest, GoldenLogsOverTheSampleDataAndTheFixture) {
  // The name labels the trace and forms the golden file names: "area" gives area_sample.txt and
  // area_fixture.txt. Renaming a case therefore needs its files renamed too.
  struct Case {
    const char* name;
    ChartType type;
  };
  const Case cases[] = {
      {"area", ChartType::Area},
      {"stacked_area", ChartType::StackedArea},
      {"normalized_area", ChartType::NormalizedArea},
      {"column", ChartType::Column},
      {"stacked_column", ChartType::StackedColumn},
      {"normalized_column", ChartType::NormalizedColumn},
      {"column3d", ChartType::Column3D},
      {"stacked_column3d", ChartType::StackedColumn3D},
      {"normalized_column3d", ChartType::NormalizedColumn3D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Checked before any log is compared, so a type that the body does not draw fails here and not
    // as a difference in a golden file. A failed ASSERT leaves the whole test, so later types are
    // then not run.
    ASSERT_TRUE(body(sampleChart(c.type)).drawsSeriesOf(chartTypeNumber(c.type)));
    const std::string sample = golden::joinLines(test::logOf(drawBody(sampleChart(c.type)).get()));
    EXPECT_TRUE(
        golden::matchesGolden("painters/area_column", std::string(c.name) + "_sample.txt", sample));
    const std::string fixture =
        golden::joinLines(test::logOf(drawBody(fixtureChart(c.type)).get()));
    EXPECT_TRUE(golden::matchesGolden("painters/area_column", std::string(c.name) + "_fixture.txt",
                                      fixture));
  }
}

TEST_F(AreaColumnPaintersTest, BlackAndWhiteBodiesAreHatchedAndOutlined) {
  const std::pair<const char*, ChartType> cases[] = {
      {"area", ChartType::Area}, {"stacked_column3d", ChartType::StackedColumn3D}};
  for (const auto& [name, type] : cases) {
    SCOPED_TRACE(name);
    // The second argument asks for black and white. Hatches and outlines have no assertion of
    // their own: the golden file alone holds them.
    const std::string log =
        golden::joinLines(test::logOf(drawBody(fixtureChart(type), true).get()));
    EXPECT_TRUE(golden::matchesGolden("painters/area_column",
                                      std::string(name) + "_fixture_monochrome.txt", log));
  }
}

TEST_F(AreaColumnPaintersTest, WithoutGapsNeighbouringCategoriesShareTheirBorderPixel) {
  com::ComPtr<IChart> chart = makeChart(2, 2, core::Rect(0, 0, kWidth, kHeight));
  // No chart type is set in this test, so it depends on makeChart giving a type that draws one
  // rectangle for each value.
  chart->setSpaceModeNotify(0);
  for (int32_t s = 0; s < 2; ++s)
    for (int32_t p = 0; p < 2; ++p)
      chart->setValueNotify(p, s, core::Value(3.0 + s + p), core::Value(), tql::WString(), false);
  // Rectangles come category by category: 0 and 1 are the two series at point 0, 2 and 3 those at
  // point 1. The two comparisons below depend on that order.
  const std::vector<core::Rect> columns = filledRectangles(drawBody(chart).get());
  ASSERT_EQ(columns.size(), 4u);
  // A rectangle's right lies one past its last pixel. A column with right 60 covers pixels up to
  // 59, and its neighbour starts at 59, so the two overlap by one pixel and no gap shows.
  EXPECT_EQ(columns[1].left, columns[0].right - 1) << "within a category";
  EXPECT_EQ(columns[2].left, columns[1].right - 1) << "across categories";
}

TEST_F(AreaColumnPaintersTest, SelectionOutlinesAreStrokedAfterTheirCategory) {
  // Two series of two points; the value of series 0 at point 0 is selected.
  struct Case {
    const char* name;
    ChartType type;
    // Whether the fill of the first body carries a pen of its own, apart from the selection
    // outline that is stroked later.
    bool bodyFramed;
    std::size_t outlines;
  };
  const Case cases[] = {
      {"column: framed body, outline on top", ChartType::Column, true, 1},
      {"stacked: unframed body, outline on top", ChartType::StackedColumn, false, 1},
      {"normalized 3-D: body and side face outlined", ChartType::NormalizedColumn3D, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(2, 2, core::Rect(0, 0, kWidth, kHeight));
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    for (int32_t s = 0; s < 2; ++s)
      for (int32_t p = 0; p < 2; ++p)
        chart->setValueNotify(p, s, core::Value(3.0 + s + p), core::Value(), tql::WString(), false);
    com::ComPtr<ChartSelectedObjects> selection =
        com::queryInterface<ChartSelectedObjects>(chart->getSelectedObjects());
    ASSERT_TRUE(selection);
    // The value is named by its record numbers, not by indexes: the records are numbered from 10
    // and from 100, so this pair is the first series at the first point.
    selection->addValue(10, 100);
    com::ComPtr<grphcs::IGraphics> target = drawBody(chart);
    // A line's index in the log is its place in the drawing order, so comparing indexes tells what
    // lies on top of what.
    const std::vector<std::string>& log = test::logOf(target.get());
    std::vector<std::size_t> bodies;
    std::vector<std::size_t> outlines;
    for (std::size_t i = 0; i < log.size(); ++i) {
      // The blank after the operation's name makes the prefix match that name only, not a longer
      // one that begins alike.
      if (log[i].rfind("fillRectangle ", 0) == 0) bodies.push_back(i);
      if (log[i].rfind("drawPath ", 0) == 0) outlines.push_back(i);
    }
    // Four bodies must be there before the indexes below mean anything: bodies[1] is the last of
    // the first category and bodies[2] the first of the second.
    ASSERT_EQ(bodies.size(), 4u);
    ASSERT_EQ(outlines.size(), c.outlines);
    // After both bodies of the first category, before the second category.
    EXPECT_GT(outlines.front(), bodies[1]);
    EXPECT_LT(outlines.back(), bodies[2]);
    // A fill without a frame is logged with pen(null), so a missing "pen(null)" means that the
    // body was framed.
    EXPECT_EQ(log[bodies[0]].find("pen(null)") == std::string::npos, c.bodyFramed)
        << log[bodies[0]];
  }
}

TEST_F(AreaColumnPaintersTest, AnExpiredDeadlineStopsTheBodyAndDropsItsLabels) {
  struct Case {
    const char* name;
    ChartType type;
    // The log operation that draws this type's bodies. It differs by type: paths for the plain
    // area, polygons for the stacked one, rectangles for columns.
    const char* body;
  };
  const Case cases[] = {{"column", ChartType::Column, "fillRectangle"},
                        {"normalized column", ChartType::NormalizedColumn, "fillRectangle"},
                        {"area", ChartType::Area, "fillPath"},
                        {"stacked area", ChartType::StackedArea, "fillPolygon"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = fixtureChart(c.type);
    // The undisturbed drawing gives the number to compare with. It has to be above one, so that a
    // drawing cut short can still have drawn something and yet count fewer.
    const std::size_t all = test::linesOf(drawBody(chart).get(), c.body).size();
    ASSERT_GT(all, 1u);
    test::CountdownDeadline deadline(1);
    chart->setPaintDeadline(&deadline);
    com::ComPtr<grphcs::IGraphics> target = drawBody(chart);
    // The chart holds a plain pointer to a local object that is destroyed before the chart is, so
    // the pointer is taken back as soon as the drawing is done.
    chart->setPaintDeadline(nullptr);
    EXPECT_LT(test::linesOf(target.get(), c.body).size(), all);
    // The fixture has value labels switched on, so an empty list shows that they were dropped and
    // not that there were none to draw.
    EXPECT_TRUE(test::drawnTexts(target.get()).empty());
  }
}

TEST_F(AreaColumnPaintersTest, InteractiveColumnsLeaveAQuadrilateralPerBodyAndFace) {
  struct Case {
    const char* name;
    ChartType type;
    // One region for the body and one for each visible face. Four values therefore leave 4 regions
    // when flat and 12 in 3-D.
    std::size_t regionsPerValue;
  };
  const Case cases[] = {{"flat", ChartType::Column, 1},
                        {"3-D: body, top and side", ChartType::Column3D, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(2, 2, core::Rect(0, 0, kWidth, kHeight));
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    for (int32_t s = 0; s < 2; ++s)
      for (int32_t p = 0; p < 2; ++p)
        chart->setValueNotify(p, s, core::Value(3.0 + s + p), core::Value(), tql::WString(), false);
    Chart& engine = body(chart);
    // The paint state is brought up to date first, since the check below asks whether the chart
    // counts as interactive, and the regions are expected only then.
    engine.refreshPaintState();
    ASSERT_TRUE(engine.isInteractive());
    com::ComPtr<grphcs::IGraphics> target = drawBody(chart);
    const std::vector<core::Rect> bodies = filledRectangles(target.get());
    ASSERT_EQ(bodies.size(), 4u);
    const auto& regions = engine.paintRecords().hitRegions();
    ASSERT_EQ(regions.size(), 4 * c.regionsPerValue);
    // Regions follow the drawing: the last value drawn (series 1 at point 1) comes last, its
    // body before its faces.
    const ChartHitRegion& last = regions[regions.size() - c.regionsPerValue];
    EXPECT_EQ(last.kind, ChartHitRegion::kQuadrilateral);
    EXPECT_EQ(last.series, 1);
    EXPECT_EQ(last.point, 1);
    const core::Rect& rect = bodies.back();
    // A region keeps its four x values first and its four y values after them. Read in pairs, the
    // corners run top left, bottom left, bottom right, top right.
    const std::array<double, 8> corners = {
        double(rect.left), double(rect.left),   double(rect.right),  double(rect.right),
        double(rect.top),  double(rect.bottom), double(rect.bottom), double(rect.top)};
    for (std::size_t i = 0; i < corners.size(); ++i)
      EXPECT_EQ(last.coordinates[i], corners[i]) << i;
  }
}

TEST_F(AreaColumnPaintersTest, StackedAreaRunsTakeInTheZeroNeighbours) {
  using Runs = std::vector<std::pair<int32_t, int32_t>>;
  // A run is a pair of first point and one past the last. In 0, 5, 0, 5 the run {0, 3} covers
  // points 0 to 2 and {2, 4} points 2 and 3, so the zero at point 2 belongs to both. In 5, 5, 0,
  // 0, 5 each stretch takes only the zero next to it, and the runs meet at 3 without sharing a
  // point.
  struct Case {
    const char* name;
    std::vector<double> values;
    Runs runs;
  };
  const Case cases[] = {
      {"two stretches sharing a zero", {0, 5, 0, 5}, {{0, 3}, {2, 4}}},
      {"a zero stretch between", {5, 5, 0, 0, 5}, {{0, 3}, {3, 5}}},
      {"all zero", {0, 0, 0, 0}, {}},
      {"no zero", {1, 2, 3, 4}, {{0, 4}}},
      {"three points are one run even when zero", {0, 0, 0}, {{0, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t points = static_cast<int32_t>(c.values.size());
    com::ComPtr<IChart> chart = makeChart(1, points, core::Rect(0, 0, kWidth, kHeight));
    chart->setChartTypeNotify(chartTypeNumber(ChartType::StackedArea));
    for (int32_t p = 0; p < points; ++p)
      chart->setValueNotify(p, 0, core::Value(c.values[static_cast<std::size_t>(p)]), core::Value(),
                            tql::WString(), false);
    // Finding the runs draws nothing, so the paint context is made without a target.
    EXPECT_EQ(findNonZeroRuns(body(chart).paintContext(nullptr, false), 0), c.runs);
  }
}

TEST_F(AreaColumnPaintersTest, NormalizedColumnsEndExactlyAtTheFullHeight) {
  // Three equal thirds: the shares before the last do not add up to 100 in binary, the last
  // segment ends at the 100 % line all the same.
  com::ComPtr<IChart> chart = makeChart(3, 1, core::Rect(0, 0, kWidth, kHeight));
  chart->setChartTypeNotify(chartTypeNumber(ChartType::NormalizedColumn));
  for (int32_t s = 0; s < 3; ++s)
    chart->setValueNotify(0, s, core::Value(7.0), core::Value(), tql::WString(), false);
  com::ComPtr<grphcs::IGraphics> target = drawBody(chart);
  const std::vector<core::Rect> segments = filledRectangles(target.get());
  ASSERT_EQ(segments.size(), 3u);
  const ChartCalculator& calculation = body(chart).calculator();
  // Screen y grows downwards, so a height is taken off the origin. Adding 0.5 before the cast
  // rounds to the nearest pixel: with an origin of 350, a coordinate of 299.6 becomes 300 and the
  // line lies at 50.
  const int32_t full = calculation.originY -
                       static_cast<int32_t>(calculation.valueToCoordinate(nullptr, 100.0) + 0.5);
  EXPECT_EQ(segments[2].top, full);
  // The lowest segment also covers the pixel row of the axis, which puts its exclusive bottom one
  // past the origin.
  EXPECT_EQ(segments[0].bottom, calculation.originY + 1);
  // Each segment overlaps the one below it by a pixel row, so rounding cannot open a gap between
  // two shares.
  for (std::size_t i = 1; i < segments.size(); ++i)
    EXPECT_EQ(segments[i].bottom, segments[i - 1].top + 1) << i;
}

TEST_F(AreaColumnPaintersTest, AValueAtTheBaseIsAOnePixelColumnLabelledAbove) {
  com::ComPtr<IChart> chart = makeChart(1, 2, core::Rect(0, 0, kWidth, kHeight));
  chart->setValueNotify(0, 0, core::Value(0.0), core::Value(), tql::WString(), false);
  chart->setValueNotify(1, 0, core::Value(8.0), core::Value(), tql::WString(), false);
  chart->setLabelTypeNotify(kValueLabels);
  com::ComPtr<grphcs::IGraphics> target = drawBody(chart);
  const std::vector<core::Rect> columns = filledRectangles(target.get());
  ASSERT_EQ(columns.size(), 2u);
  const core::Rect& flat = columns[0];
  // A height of zero would leave nothing to see, so the column keeps one pixel row.
  EXPECT_EQ(flat.bottom, flat.top + 1);
  std::vector<test::DrawnText> texts = test::drawnTexts(target.get());
  ASSERT_FALSE(texts.empty());
  // The order in which the labels are drawn is left open: the zero's label may be the first or the
  // last of the two.
  const test::DrawnText& zero = texts.front().text == "0" ? texts.front() : texts.back();
  ASSERT_EQ(zero.text, "0");
  EXPECT_LE(zero.box.bottom, flat.top) << "an upward label stands above its column";
}

TEST_F(AreaColumnPaintersTest, StackedSegmentsByBaseValueConnectionAndHostVersion) {
  // Two series of three points: series 0 is 4, 0, 3; series 1 is -2, 5, 2.
  struct Case {
    const char* name;
    int32_t version;
    bool hideBase;
    bool connect;
    // Two series of three points give 6 segments. Hiding base values drops the 0 of series 0 at
    // point 1 and leaves 5.
    std::size_t segments;
    // Connectors link drawn segments only. With the 0 hidden, series 0 has segments at points 0
    // and 2 and needs one line, series 1 has three segments and needs two, which makes 3.
    std::size_t connectors;
    bool negativeBelowBase;
  };
  const Case cases[] = {
      {"plain", test::kClassicVersion, false, false, 6, 0, true},
      {"a value at the base is hidden", test::kClassicVersion, true, false, 5, 0, true},
      {"connectors join the drawn segments of each series", test::kClassicVersion, true, true, 5, 3,
       true},
      {"older hosts stack a negative value on the common sum", kVersion8_3_11, false, false, 6, 0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The version is set before the chart is made, so that the chart is built and drawn under the
    // same rules.
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, kWidth, kHeight));
    chart->setChartTypeNotify(chartTypeNumber(ChartType::StackedColumn));
    const double values[2][3] = {{4, 0, 3}, {-2, 5, 2}};
    for (int32_t s = 0; s < 2; ++s)
      for (int32_t p = 0; p < 3; ++p)
        chart->setValueNotify(p, s, core::Value(values[s][p]), core::Value(), tql::WString(),
                              false);
    chart->setHideBaseValueNotify(c.hideBase);
    chart->setValuesBySeriesConnectionNotify(c.connect ? 1 : 0);
    com::ComPtr<grphcs::IGraphics> target = drawBody(chart);
    const std::vector<core::Rect> segments = filledRectangles(target.get());
    EXPECT_EQ(segments.size(), c.segments);
    EXPECT_EQ(test::linesOf(target.get(), "drawLineXY").size(), c.connectors);
    // The negative value of series 1 at point 0 is the second segment drawn.
    ASSERT_GE(segments.size(), 2u);
    // The pixel row of the base line, rounded the same way as the columns' edges so that the two
    // can be compared exactly.
    const int32_t base = body(chart).calculator().originY -
                         static_cast<int32_t>(body(chart).calculator().getBaseCoordinate() + 0.5);
    // A value stacked below the base hangs from it, so its top is the base row. On the common sum,
    // 4 and -2 give a segment between 4 and 2, whose top lies above the base.
    EXPECT_EQ(segments[1].top == base, c.negativeBelowBase) << segments[1].top << " " << base;
  }
}

}  // namespace
}  // namespace chart
