/*
 * Bar charts of several kinds are drawn into a recording target, and the rectangles, paths and
 * texts in its log are compared with golden files or with pixel positions worked out from the
 * chart's own calculator. Charts come from the shared fixture, either with sample data or with
 * small tables given as text, one inner list for each series. Most geometry checks draw first and
 * then turn expected values into x positions through valueX. Several tests index the logged
 * rectangles directly, so the order in which bars are drawn matters: a change to it breaks them
 * even where the picture stays the same. The compatibility version and design mode are set before
 * the chart they are meant for is made.
 */
#include "painters/series/BarPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/painters/series/BarStockTestSupport.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypes.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/PixelRounding.h"

namespace chart::test {
namespace {

const int32_t kBar = chartTypeNumber(ChartType::Bar);
const int32_t kBar3D = chartTypeNumber(ChartType::Bar3D);
const int32_t kStackedBar = chartTypeNumber(ChartType::StackedBar);
const int32_t kNormalizedBar = chartTypeNumber(ChartType::NormalizedBar);

class BarPainterTest : public BarStockPainterTest {
 protected:
  /// Three series of three points with a missing value, a negative value and a value past the
  /// scale maximum of 10.
  com::ComPtr<IChart> fixture(int32_t type) {
    // The null cell becomes a text without a number, and the 14 of the second series is the value
    // past the maximum that is fixed below.
    com::ComPtr<IChart> chart =
        ownChart(type, {{"4", nullptr, "6"}, {"-3", "5", "14"}, {"2", "3", "1"}});
    fixScaleMaximum(chart, 10);
    return chart;
  }
  /// The x of value v on the chart's value axis.
  static int32_t valueX(const com::ComPtr<IChart>& chart, double v) {
    // The callers draw the chart first, so the position is read from the same scale that the bars
    // were drawn with. The coordinate is an offset from the origin and is rounded before the
    // origin is added.
    const ChartCalculator& calculation = body(chart).calculator();
    return calculation.originX + roundPixel(calculation.valueToCoordinate(nullptr, v));
  }
};

TEST_F(BarPainterTest, GoldenLogsOfTheSampleDataAndOfAFixture) {
  struct Case {
    const char* name;
    ChartType type;
  };
  const Case cases[] = {
      {"bar", ChartType::Bar},
      {"stacked_bar", ChartType::StackedBar},
      {"normalized_bar", ChartType::NormalizedBar},
      {"bar3d", ChartType::Bar3D},
      {"stacked_bar3d", ChartType::StackedBar3D},
      {"normalized_bar3d", ChartType::NormalizedBar3D},
  };
  for (const Case& c : cases)
    for (bool sample : {true, false}) {
      const std::string file = std::string(c.name) + (sample ? "_sample.txt" : "_fixture.txt");
      SCOPED_TRACE(file);
      // sampleChart switches design mode on and leaves it on. Without this reset, the fixture
      // charts would be made in design mode too. The last pass is a fixture, so the black and
      // white charts below start with it off as well.
      setDesignMode(false);
      com::ComPtr<IChart> chart =
          sample ? sampleChart(chartTypeNumber(c.type)) : fixture(chartTypeNumber(c.type));
      const std::vector<std::string> log = bodyLog(chart);
      // Rules out an empty drawing before the golden file is consulted. Both operations count,
      // because a bar's body can be a rectangle or, when cut, a path.
      EXPECT_GT(countOf(log, "fillRectangle") + countOf(log, "fillPath"), 0);
      EXPECT_TRUE(golden::matchesGolden("painters/bar_stock", file, golden::joinLines(log)));
    }
  // Black and white: hatches, black edges and, on this host, unshaded faces.
  for (int32_t type : {kBar3D, kStackedBar}) {
    const std::string file =
        (type == kBar3D ? "bar3d" : "stacked_bar") + std::string("_fixture_monochrome.txt");
    SCOPED_TRACE(file);
    com::ComPtr<IChart> chart = fixture(type);
    EXPECT_TRUE(
        golden::matchesGolden("painters/bar_stock", file, golden::joinLines(bodyLog(chart, true))));
  }
}

TEST_F(BarPainterTest, ABarPastTheScaleMaximumEndsAtTheHighLimit) {
  // Values past the scale are clamped to where the high limit lies, so the bar is not cut.
  com::ComPtr<IChart> chart = fixture(kBar);
  const std::vector<std::string> log = bodyLog(chart);
  // No path means that no body was cut with a wave: the bar of 14 is a plain rectangle that stops
  // at the limit.
  EXPECT_EQ(countOf(log, "fillPath"), 0);
  const ChartCalculator& calculation = body(chart).calculator();
  const int32_t highX = roundPixel(calculation.getHighLimitCoordinate() + calculation.originX);
  int32_t rightmost = 0;
  for (const core::Rect& bar : rectsOf(log, "fillRectangle"))
    rightmost = std::max(rightmost, bar.right);
  // A plain bar's right edge is one less than the x of its end, here the high limit.
  EXPECT_EQ(rightmost, highX - 1);
}

TEST_F(BarPainterTest, ABarMoreThanTwoPixelsPastTheHighLimitIsCutWithAWave) {
  struct Case {
    int32_t type;
    // How far the bar of 6 reaches beyond the moved limit. Two pixels are still tolerated and
    // three are not, so the cases stand on either side of that edge. The bar of 14 is cut in all
    // of them.
    int32_t pixelsPastTheLimit;
    int wavyFills;
  };
  // With the limit moved below 6, the bars of 6 and of 14 pass it. Each cut body is a filled
  // path; a cut 3-D bar has a wave-edged end face as well.
  const Case cases[] = {{kBar, 2, 1}, {kBar, 3, 2}, {kBar3D, 2, 2}, {kBar3D, 3, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + ", " + std::to_string(c.pixelsPastTheLimit) + " pixels");
    com::ComPtr<IChart> chart = fixture(c.type);
    Chart& engine = body(chart);
    ChartCalculator& calculation = engine.calculator();
    // The calculator is held by reference, so the new limit reaches the painter. For the bar of 3
    // pixels past it, a flat chart logs 2 paths, one each for 6 and 14, and a 3-D chart logs 4.
    calculation.highLimitCoordinate =
        calculation.valueToCoordinate(nullptr, 6) - c.pixelsPastTheLimit;
    com::ComPtr<grphcs::IGraphics> target =
        recordingTarget(kPainterBounds.width(), kPainterBounds.height());
    // The painter is called directly with a context over the changed calculator, not through the
    // chart-type dispatcher as in bodyLog.
    drawBars(engine.paintContext(target.get(), false));
    EXPECT_EQ(countOf(logOf(target.get()), "fillPath"), c.wavyFills);
  }
}

TEST_F(BarPainterTest, TopDownOrderPutsTheFirstPointAndSeriesAtTheTop) {
  struct Case {
    int32_t order;
    // The values of the bars from the top of the plot down.
    std::vector<int> fromTop;
  };
  // The first series is 1, 2 and the second 3, 4. Order 1 puts the first point on top with its
  // series downwards, 1 then 3, followed by 2 and 4. Order 2 is the exact reverse.
  const Case cases[] = {{1, {1, 3, 2, 4}}, {2, {4, 2, 3, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    com::ComPtr<IChart> chart = ownChart(kBar, {{"1", "2"}, {"3", "4"}});
    chart->setBarChartPointsOrder(c.order);
    std::vector<core::Rect> bodies = rectsOf(bodyLog(chart), "fillRectangle");
    ASSERT_EQ(bodies.size(), 4u);
    // Bars need not be logged from the top down, so they are sorted by their position before being
    // matched with the expected order.
    std::sort(bodies.begin(), bodies.end(),
              [](const core::Rect& a, const core::Rect& b) { return a.top < b.top; });
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      SCOPED_TRACE(i);
      // All four values differ, so the right edge alone tells which bar lies at this place.
      EXPECT_EQ(bodies[i].right, valueX(chart, c.fromTop[i]) - 1);
    }
  }
}

TEST_F(BarPainterTest, ASeriesShownAsALineTakesNoRoomAmongTheBars) {
  com::ComPtr<IChart> chart = ownChart(kBar, {{"1"}, {"2"}, {"3"}});
  // This is a copy of the series' settings, so the change takes effect only when it is handed back
  // through setSeriesData.
  SeriesData line = test::ownSeries(body(chart), 1);
  line.GraphicalRepresentationType = 1;
  body(chart).setSeriesData(1, line, true);
  const std::vector<core::Rect> bodies = rectsOf(bodyLog(chart), "fillRectangle");
  // Two bars, then the line's square marker over them.
  ASSERT_EQ(bodies.size(), 3u);
  // The second bar starts where the first one ends.
  EXPECT_GE(bodies[0].top - bodies[1].bottom, 0);
  // The bar drawn first is the lower one. Rounding may leave one pixel between the two, but a slot
  // kept for the series in the middle would leave a whole bar's thickness.
  EXPECT_LE(bodies[0].top - bodies[1].bottom, 1);
}

TEST_F(BarPainterTest, NegativeStackedValuesGoLeftOfTheBaseFrom8_3_12) {
  struct Case {
    int32_t version;
    double lowerEnd;
    double upperEnd;
  };
  // Before, the negative value shortens the single running sum: 5 - 3 = 2.
  const Case cases[] = {{80311, 2, 5}, {80312, -3, 0}};
  // With the single sum the second segment covers 2 to 5. With negative values stacked apart it
  // runs from -3 up to the base at 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = ownChart(kStackedBar, {{"5"}, {"-3"}});
    const std::vector<core::Rect> bodies = rectsOf(bodyLog(chart), "fillRectangle");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1].left, valueX(chart, c.lowerEnd));
    // A stacked segment's right edge is the x of its upper end itself, without the one pixel that
    // a plain bar stops short.
    EXPECT_EQ(bodies[1].right, valueX(chart, c.upperEnd));
  }
}

TEST_F(BarPainterTest, ANormalizedCategoryEndsAtExactlyOneHundredPercent) {
  struct Case {
    const char* name;
    std::vector<std::vector<const char*>> values;
    std::vector<double> ends;
  };
  // A total of zero has no shares to divide into. Its three segments are still drawn, and each
  // ends at the base, so the number of rectangles stays the same.
  const Case cases[] = {
      {"thirds", {{"1"}, {"1"}, {"1"}}, {100.0 / 3, 200.0 / 3, 100}},
      {"a total of zero", {{"0"}, {"0"}, {"0"}}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = ownChart(kNormalizedBar, c.values);
    const std::vector<core::Rect> bodies = rectsOf(bodyLog(chart), "fillRectangle");
    ASSERT_EQ(bodies.size(), c.ends.size());
    for (std::size_t i = 0; i < bodies.size(); ++i)
      EXPECT_EQ(bodies[i].right, valueX(chart, c.ends[i])) << i;
  }
}

TEST_F(BarPainterTest, PlainBarLabelsStandByTheirLocation) {
  // LeftOut never reaches the comparison in the loop, since no text is drawn for it. It is checked
  // through the number of texts alone.
  enum Place { Outside, Inside, LeftOut };
  struct Case {
    const char* name;
    int32_t location;
    Place narrow;
    Place wide;
  };
  // Edge outside the end, EdgeInside inside it (a label too wide for its bar would cross the
  // plot's left edge and is left out), EdgeAuto inside only where the text fits.
  const Case cases[] = {{"Edge", 0, Outside, Outside},
                        {"EdgeInside", 2, LeftOut, Inside},
                        {"EdgeAuto", 3, Outside, Inside}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // On a scale fixed to 100, the bar of 1 is far too narrow for its label and the bar of 60 has
    // ample room, so one chart shows both outcomes for a location.
    com::ComPtr<IChart> chart = ownChart(kBar, {{"1", "60"}});
    fixScaleMaximum(chart, 100);
    chart->setLabelTypeNotify(2);
    chart->setLabelLocationNotify(c.location);
    com::ComPtr<grphcs::IGraphics> target =
        recordingTarget(kPainterBounds.width(), kPainterBounds.height());
    body(chart).drawByChartType(target.get(), false);
    const std::vector<core::Rect> bars = rectsOf(logOf(target.get()), "fillRectangle");
    ASSERT_EQ(bars.size(), 2u);
    const std::vector<DrawnText> texts = drawnTexts(target.get());
    EXPECT_EQ(texts.size(), c.narrow == LeftOut ? 1u : 2u);
    for (const DrawnText& text : texts) {
      SCOPED_TRACE(text.text);
      // Texts are told apart by their content, because a label that is left out shifts the places
      // of the others.
      const bool wide = text.text == "60";
      // Top-down order: the first point's bar is the upper one, drawn second.
      const core::Rect& bar = bars[wide ? 0 : 1];
      if ((wide ? c.wide : c.narrow) == Inside) {
        EXPECT_LT(text.box.right, bar.right);
        EXPECT_GT(text.box.left, bar.left);
      } else {
        EXPECT_GT(text.box.left, bar.right);
      }
      // Together with the next check this makes the label straddle the middle of its bar without
      // asking for an exact vertical position.
      EXPECT_LE(text.box.top, (bar.top + bar.bottom) / 2);
      EXPECT_GE(text.box.bottom, (bar.top + bar.bottom) / 2);
    }
  }
}

TEST_F(BarPainterTest, StackedSegmentsOfASeriesAreJoinedAcrossEveryCategoryInEitherOrder) {
  // The two orders walk the categories in opposite directions, and neither may lose the connector
  // at the first or last category.
  for (int32_t order : {1, 2}) {
    SCOPED_TRACE(order);
    com::ComPtr<IChart> chart = ownChart(kStackedBar, {{"1", "2", "3"}, {"4", "5", "6"}});
    chart->setBarChartPointsOrder(order);
    body(chart).setValuesBySeriesConnection(1, SetOptions::silent());
    // Two series, each joined between three categories.
    EXPECT_EQ(countOf(bodyLog(chart), "drawLineXY"), 4);
  }
}

TEST_F(BarPainterTest, AHiddenBaseValueDrawsNoSegmentButKeepsTheCategorysEdges) {
  std::vector<core::Rect> shown;
  std::vector<core::Rect> hidden;
  // The same chart is drawn twice with only the flag changed, so any difference in the rectangles
  // comes from hiding the 0.
  for (bool hide : {false, true}) {
    com::ComPtr<IChart> chart = ownChart(kStackedBar, {{"0"}, {"3"}});
    body(chart).setHideBaseValue(hide, SetOptions::silent());
    (hide ? hidden : shown) = rectsOf(bodyLog(chart), "fillRectangle");
  }
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_EQ(hidden.size(), 1u);
  // The segment of 3 keeps its exact rectangle, its edges along the category included, although it
  // is now the first one drawn.
  EXPECT_EQ(hidden[0], shown[1]);
}

TEST_F(BarPainterTest, ASelectedValuesOutlineLiesOverEveryBodyOfItsCategory) {
  struct Case {
    int32_t type;
    bool bodyFramed;
  };
  const Case cases[] = {{kBar, true}, {kStackedBar, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    com::ComPtr<IChart> chart = ownChart(c.type, {{"1", "2"}, {"3", "4"}});
    // In this order the first point's category is drawn first. The outline of its selected value
    // therefore belongs at index 2, after two bodies and before the other two.
    chart->setBarChartPointsOrder(2);
    // Series 0 at point 0 (records are numbered from 10 and 100).
    com::queryInterface<ChartSelectedObjects>(chart->getSelectedObjects())->addValue(10, 100);
    std::vector<std::string> drawn;
    for (const std::string& line : bodyLog(chart))
      if (line.rfind("fillRectangle ", 0) == 0 || line.rfind("drawPath ", 0) == 0)
        drawn.push_back(line);
    // Four bodies and one outline. The other logged operations were filtered out above, so the
    // indexes below count only these.
    ASSERT_EQ(drawn.size(), 5u);
    for (std::size_t i : {0u, 1u, 3u, 4u}) EXPECT_EQ(drawn[i].rfind("fillRectangle ", 0), 0u) << i;
    EXPECT_EQ(drawn[2].rfind("drawPath ", 0), 0u);
    EXPECT_EQ(drawn[0].find("pen(null)") == std::string::npos, c.bodyFramed);
  }
}

TEST_F(BarPainterTest, BlackAndWhiteFacesAreShadedUpTo8_3_11Only) {
  struct Case {
    int32_t version;
    bool shaded;
  };
  const Case cases[] = {{80311, true}, {80312, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = ownChart(kBar3D, {{"5"}});
    // Shading of the faces belongs to the light setting, so it is switched on for both versions
    // and the version alone decides the outcome.
    chart->setLightNotify(true);
    std::vector<std::string> bodies;
    std::vector<std::string> faces;
    for (const std::string& line : bodyLog(chart, true)) {
      // The operation's name is cut off, so that the lines of bodies and faces both begin with
      // their brush and can be compared as text.
      if (line.rfind("fillRectangle ", 0) == 0) bodies.push_back(line.substr(line.find(' ') + 1));
      if (line.rfind("fillPolygon ", 0) == 0) faces.push_back(line.substr(line.find(' ') + 1));
    }
    ASSERT_EQ(bodies.size(), 1u);
    ASSERT_EQ(faces.size(), 2u);
    // Each fill's brush, the first word after its operation, against the body's.
    const std::string body = bodies[0].substr(0, bodies[0].find(')') + 1);
    EXPECT_EQ(faces[0].rfind(body, 0) != 0, c.shaded) << faces[0];
    EXPECT_EQ(faces[1].rfind(body, 0) != 0, c.shaded) << faces[1];
  }
}

}  // namespace
}  // namespace chart::test
