// The scale label generators and the vertical and horizontal scale elements over a real chart,
// measured and drawn on the recording target.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "../engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "paint/ChartCalculator.h"
#include "painters/scales/HorizontalAxisElement.h"
#include "painters/scales/IsometricAxisElement.h"
#include "painters/scales/ScaleLabelGenerator.h"
#include "painters/scales/VerticalAxisElement.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

using test::ChartEngineTest;

// Builds real charts of one series, recalculates them on a recording target and checks their scale
// labels in two stages: first what the label generator and the axis elements work out (step, rows,
// multiplier, margins, angle), then what drawLabels records. The drawing tests keep the order the
// elements need: init with chart, calculator and scale, then measure, then the axis line placed in
// the calculator's result, then drawLabels. Many expected sizes are built from the measured line
// height and label width rather than from fixed pixels. Charts of one test share one target, so
// earlier operations can still stand in its log.
class ScaleElementTest : public ChartEngineTest {
 protected:
  // The vector owns the chart and holds pointers, so the returned reference stays good when later
  // calls make the vector grow, until the fixture ends.
  Chart& makeChart(ChartType type, int32_t points) {
    // Set before createChart, so the chart is under this version from its creation on.
    setCompatibilityVersion(80315);
    m_charts.push_back(createChart());
    Chart& chart = body(m_charts.back());
    test::ChartBuilder(chart).data(1, points);
    chart.setChartType(chartTypeNumber(type), SetOptions::silent());
    for (int32_t p = 0; p < points; ++p)
      test::editSeries(chart, 0, [&](SeriesData& record) {
        // Point p holds p + 1, so four points hold 1, 2, 3 and 4: no value is zero and no two are
        // equal.
        record.Values[static_cast<std::size_t>(p)].setValue(core::Value(p + 1));
      });
    // The fixture sets no bounds, so the layout's rectangle is placed by hand, in the size of
    // m_target, before recalculate works out the scales.
    chart.areasLayout().chartRectHolder().outerRect = core::Rect(0, 0, 600, 400);
    chart.calculator().recalculate(m_target.get());
    return chart;
  }
  // Gives the stored points one common text in the chart's current language, so the width of label
  // 0 holds for the others too. Call it before an element's init, which already generates and
  // measures the labels.
  void setPointTexts(Chart& chart, const std::u16string& text) {
    const tql::WString language = chart.currentLanguage();
    for (int32_t p = 0; p < chart.getStoredPointCount(); ++p)
      test::editPoint(chart, p, [&](PointData& record) {
        record.Text = core::LocalWString(language.view(), text.c_str());
      });
  }
  static IChartScale* pointsScale(Chart& chart) { return chart.scale(ChartScaleRole::Points); }
  /// Places the axis line of one of chart's scales, as the layout would.
  static void setAxisLine(Chart& chart, IChartScale* scale, const core::Point& start,
                          const core::Point& end) {
    // The result keeps its lines by role, so the role is looked up from the scale. A failed ASSERT
    // leaves this helper alone: the calling test runs on, marked as failed, with no line placed.
    const std::optional<ChartScaleRole> role = scaleRoleOf(chart, scale);
    ASSERT_TRUE(role.has_value());
    chart.calculator().result().setScaleLine(*role, start, end);
  }
  // Returns a copy of the whole log since the target was made or last cleared, including what
  // recalculate, measure and the test's own calls left there.
  std::vector<std::string> log() const {
    return grphcs::RecordingGraphics::from(m_target.get())->log();
  }

  // Serves for measuring and for drawing, so labels are drawn with the same text sizes they were
  // laid out with.
  com::ComPtr<grphcs::IGraphics> m_target = grphcs::RecordingGraphics::create(core::Size(600, 400));
  std::vector<com::ComPtr<IChart>> m_charts;
};

// Eleven categories span ten gaps, so a step of n leaves 10 / n + 1 labels: 6 at step 2 and 11 at
// step 1.
TEST_F(ScaleElementTest, AutomaticStepThinsCategoriesOfACrowdedAxis) {
  Chart& chart = makeChart(ChartType::Column, 11);
  // A first run on a long axis is there to learn the target's line height, from which the axis
  // lengths of the cases are built.
  ScaleLabelGenerator probe;
  probe.generate(chart, chart.calculator(), pointsScale(chart), m_target.get(), false, 1000);
  const int32_t h = probe.lineHeight();
  ASSERT_GT(h, 0);
  struct Case {
    const char* name;
    int32_t axisLength;
    int32_t expectedStep;
  };
  // With line height 16 these are 40 and 100 pixels: h * 10 / 80 = 2, and 200 > 160 gives 1.
  const Case cases[] = {{"a crowded axis", (10 * h) / 4, 2},
                        {"room for every label", (100 * h) / 16, 1},
                        {"no axis", 0, 1}};
  // The length 0 is the edge case: with no axis to share out, the step stays 1 and all eleven
  // labels are generated.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScaleLabelGenerator generator;
    generator.generate(chart, chart.calculator(), pointsScale(chart), m_target.get(), false,
                       c.axisLength);
    EXPECT_EQ(generator.labelStep(), c.expectedStep);
    // Asserted rather than expected, because the loop below takes its range from this count.
    ASSERT_EQ(generator.labelCount(), 10 / c.expectedStep + 1);
    for (int32_t k = 0; k < generator.labelCount(); ++k) {
      ASSERT_NE(generator.labelRegion(k), nullptr);
      // A region names the category, not the position among the labels shown: at step 2 the labels
      // 0, 1, 2 carry the items 0, 2, 4.
      EXPECT_EQ(generator.labelRegion(k)->itemIndex, k * c.expectedStep);
      EXPECT_EQ(generator.labelRegion(k)->itemKind, kTextRegionPoint);
    }
  }
}

// A given step picks the categories itself, starting at the first: step 3 on ten points gives 0,
// 3, 6 and 9. On the stock chart even the step 1 moves on by four points, so 20 points give five
// labels.
TEST_F(ScaleElementTest, GivenStepsAndStockCategories) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t points;
    // Held as text and parsed by Numeric::fromString, so 0.4 does not pass through a double on its
    // way to the scale.
    const char* step;
    std::vector<int32_t> expectedItems;
  };
  const Case cases[] = {
      {"ScaleStep 3 on 10 points", ChartType::Column, 10, "3", {0, 3, 6, 9}},
      {"ScaleStep 0.4 counts as automatic", ChartType::Column, 4, "0.4", {0, 1, 2, 3}},
      {"a stock chart labels every fourth record", ChartType::Stock, 20, "1", {0, 4, 8, 12, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(c.type, c.points);
    pointsScale(chart)->setScaleStep(core::Numeric::fromString(std::string_view(c.step)));
    ScaleLabelGenerator generator;
    // 5000 pixels leave room for every label, so none is missing through crowding and the
    // automatic step of the 0.4 case comes out as 1.
    generator.generate(chart, chart.calculator(), pointsScale(chart), m_target.get(), false, 5000);
    std::vector<int32_t> items;
    for (int32_t k = 0; k < generator.labelCount(); ++k)
      items.push_back(generator.labelRegion(k)->itemIndex);
    // Comparing the whole list checks the number of labels, their items and their order at once.
    EXPECT_EQ(items, c.expectedItems);
  }
}

TEST_F(ScaleElementTest, NoLabelsWhenTheLocationIsNone) {
  Chart& chart = makeChart(ChartType::Column, 5);
  // Location 1 turns the labels off. Five short categories would fit on the 400 pixels used below,
  // so the empty result comes from the location and not from a lack of room.
  pointsScale(chart)->setScaleLabelLocation(1);
  ScaleLabelGenerator generator;
  generator.generate(chart, chart.calculator(), pointsScale(chart), m_target.get(), false, 400);
  EXPECT_EQ(generator.labelCount(), 0);
  // A generator without labels still answers the other questions: no text and a width of 0.
  EXPECT_FALSE(generator.hasText());
  EXPECT_EQ(generator.maxLabelWidth(), 0);
}

// When labels collide, measure can put them in several rows or show fewer of them. Here two rows
// are allowed and enough, so no label may be dropped.
TEST_F(ScaleElementTest, CollidingLabelsThatFitInTwoRowsTakeTwoRows) {
  Chart& chart = makeChart(ChartType::Column, 6);
  setPointTexts(chart, u"Quarter");
  IChartScale* scale = pointsScale(chart);
  // The given step 1 keeps all six labels at generation, which leaves the collision for measure to
  // solve.
  scale->setScaleStep(core::Numeric(1));
  scale->setMaxLabelRows(2);
  HorizontalAxisElement element;
  element.init(chart, chart.calculator(), scale, m_target.get());
  const ScaleLabelGenerator& labels = *element.generator();
  // The labels exist right after init, so their size can be read here and used to choose the
  // length that measure gets.
  const int32_t w = labels.labelRect(0).width();
  const int32_t h = labels.lineHeight();
  ASSERT_GT(w, 0);
  // Six cells whose neighbours are (w + h) * 3 / 4 apart: too close in one row, apart in two.
  const int32_t length = 6 * ((3 * (w + h)) / 4);
  // With w = 60 and h = 16, neighbours stand 3 * 76 / 4 = 57 pixels apart, less than a label's
  // width, while labels of the same row stand 114 apart.
  const core::Rect margins =
      element.measure(core::Rect(0, 0, 600, 400), length, 0.0, m_target.get(), 0.0);
  EXPECT_EQ(element.labelRows(), 2);
  // A multiplier of 1 means that every generated label is shown; 2 would mean every second one.
  EXPECT_EQ(element.labelMultiplier(), 1);
  // Two rows take 2 * h, and the margin holds one line height more.
  EXPECT_EQ(margins.bottom, 3 * h);

  // drawLabels gets no line as an argument and takes it from the calculator's result, so it has to
  // be placed first, with the length that was measured.
  setAxisLine(chart, scale, core::Point(10, 300), core::Point(10 + length, 300));
  std::vector<TextQuadRecord> regions;
  // The numbers after the flag are the distance between labels, here one sixth of the axis, and
  // the offset of the first label from the start of the line. The vector collects one region for
  // each drawn label, in drawing order.
  element.drawLabels(*m_target.get(), core::Rect(10, 20, 10 + length, 300), false, length / 6.0, 0,
                     &regions);
  ASSERT_EQ(regions.size(), 6u);
  // Row 0 holds labels 0, 2, 4 and is drawn first; row 1, one line lower, holds 1, 3, 5.
  EXPECT_EQ(regions[0].itemIndex, 0);
  EXPECT_EQ(regions[3].itemIndex, 1);
  EXPECT_EQ(regions[3].cornerY[0], regions[0].cornerY[0] + h);
}

// Follows the target's text mode through one drawing: the test sets a mode, drawLabels switches to
// 4 for the slanted text, then puts the former mode back.
TEST_F(ScaleElementTest, TurnedLabelsDrawInTextModeFourAndRestoreTheMode) {
  Chart& chart = makeChart(ChartType::Column, 4);
  IChartScale* scale = pointsScale(chart);
  // With orientation 3 the element takes its angle in degrees from setLabelAngle, so the two are
  // set together.
  scale->setLabelOrientation(3);
  scale->setLabelAngle(core::Numeric(45));
  HorizontalAxisElement element;
  element.init(chart, chart.calculator(), scale, m_target.get());
  element.measure(core::Rect(0, 0, 600, 400), 400, 0.0, m_target.get(), 0.0);
  EXPECT_EQ(element.labelAngle(), 45.0);
  setAxisLine(chart, scale, core::Point(10, 300), core::Point(410, 300));
  // Any mode but 4 serves here, since a missing restore would then show in the last check.
  ASSERT_EQ(m_target->setTextRenderingMode(1), S_OK);
  element.drawLabels(*m_target.get(), core::Rect(10, 20, 410, 300), false, 100.0, 50, nullptr);
  std::vector<std::string> modes;
  for (const std::string& line : log())
    if (line.rfind("setTextRenderingMode", 0) == 0) modes.push_back(line);
  // The log was not cleared, so the three calls are the test's own, the switch to 4 and the
  // restore. The count also shows that recalculate and measure left the mode alone.
  ASSERT_EQ(modes.size(), 3u);
  EXPECT_NE(modes[1].find(" 4"), std::string::npos) << modes[1];
  EXPECT_EQ(modes[2], modes[0]) << "the mode read before is set again";
  EXPECT_EQ(m_target->getTextRenderingMode(), 1);
}

// Slanted labels need exactly two mode calls, there and back. Text at a right angle or lying flat
// needs none, and the horizontal and vertical elements share this rule.
TEST_F(ScaleElementTest, OnlyTurnedLabelsOfEitherElementChangeTheTextMode) {
  struct Case {
    const char* name;
    bool isVertical;
    int32_t angle;
    bool changesMode;
  };
  const Case cases[] = {{"values labels at 45 degrees", true, 45, true},
                        {"values labels upright", true, 90, false},
                        {"point labels flat", false, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(ChartType::Column, 4);
    IChartScale* scale =
        chart.scale(c.isVertical ? ChartScaleRole::Values : ChartScaleRole::Points);
    scale->setLabelOrientation(3);
    scale->setLabelAngle(core::Numeric(c.angle));
    HorizontalAxisElement horizontal;
    VerticalAxisElement vertical;
    // The two elements are sibling classes, so the conditional needs one side cast to the base for
    // a common type. The result is a reference to the chosen object, not a copy.
    ScaleElementBase& element =
        c.isVertical ? static_cast<ScaleElementBase&>(vertical) : horizontal;
    element.init(chart, chart.calculator(), scale, m_target.get());
    element.measure(core::Rect(0, 0, 600, 400), 300, 0.0, m_target.get(), 0.0);
    ASSERT_EQ(element.labelAngle(), c.angle);
    // The values line runs upwards, from 350 to 50, and the points line to the right, from 40 to
    // 340. Both are the 300 pixels that measure was given.
    setAxisLine(chart, scale, core::Point(40, 350),
                c.isVertical ? core::Point(40, 50) : core::Point(340, 350));
    ASSERT_EQ(m_target->setTextRenderingMode(2), S_OK);
    // Cleared after the test's own mode call, so the counts below are those of drawLabels alone: 2
    // or 0, where the test above counts 3.
    grphcs::RecordingGraphics::from(m_target.get())->clearLog();
    element.drawLabels(*m_target.get(), core::Rect(40, 50, 340, 350), false, 60.0, 0, nullptr);
    std::vector<std::string> modes;
    for (const std::string& line : log())
      if (line.rfind("setTextRenderingMode", 0) == 0) modes.push_back(line);
    EXPECT_EQ(modes.size(), c.changesMode ? 2u : 0u);
    if (c.changesMode) {
      EXPECT_NE(modes[0].find(" 4"), std::string::npos) << modes[0];
    }
    EXPECT_EQ(m_target->getTextRenderingMode(), 2) << "the mode before is kept or set again";
  }
}

// Categories can be stepped over in whole numbers alone, so 2.6 becomes 3 on the points scale,
// while a step between values may stay 2.6.
TEST_F(ScaleElementTest, EffectiveStepByScaleKind) {
  Chart& chart = makeChart(ChartType::Column, 8);
  struct Case {
    const char* name;
    ChartScaleRole role;
    double step;
    double expected;
  };
  const Case cases[] = {{"a points step rounds", ChartScaleRole::Points, 2.6, 3.0},
                        {"a values step keeps its fraction", ChartScaleRole::Values, 2.6, 2.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IChartScale* scale = chart.scale(c.role);
    scale->setScaleStep(core::Numeric(c.step));
    // The same element class takes both scales, so the difference in the result comes from the
    // scale's role. The step is known after init, without measure.
    VerticalAxisElement element;
    element.init(chart, chart.calculator(), scale, m_target.get());
    EXPECT_DOUBLE_EQ(element.effectiveStep(), c.expected);
  }
}

// Coarsening widens the automatic step of a values scale so that fewer labels remain. It is
// refused when too few steps are left or when the step was given.
TEST_F(ScaleElementTest, ValuesScalesCoarsenAlongTheStepSequence) {
  Chart& chart = makeChart(ChartType::Column, 8);
  IChartScale* values = chart.scale(ChartScaleRole::Values);
  // A reference to the chart's own calculator: coarsen writes the new step there, and the checks
  // read it back from the same object.
  ChartCalculator& calculation = chart.calculator();
  ScaleLabelGenerator generator;
  generator.generate(chart, calculation, values, m_target.get(), false, 300);
  // Four labels mean at least three steps. With two, coarsen would refuse and the part below would
  // have nothing to show.
  ASSERT_GE(generator.labelCount(), 4);
  EXPECT_TRUE(generator.canCoarsen());
  const core::Numeric before = calculation.scaleStep;
  ASSERT_TRUE(generator.coarsen(1, m_target.get()));
  EXPECT_GT(calculation.scaleStep, before);
  // The labels are generated again for the new step. A scale of n steps has n + 1 labels, as both
  // ends are labelled.
  EXPECT_EQ(generator.labelCount(), calculation.scaleStepCount + 1);

  // Forced by hand to reach the lower limit. A refused call returns false and must leave the step
  // in the calculator as it was.
  calculation.scaleStepCount = 2;
  const core::Numeric kept = calculation.scaleStep;
  EXPECT_FALSE(generator.coarsen(1, m_target.get())) << "two steps are too few";
  EXPECT_EQ(calculation.scaleStep, kept);

  // The step is given after the labels were generated, and no generate call follows, so canCoarsen
  // has to look at the scale as it is now.
  values->setScaleStep(core::Numeric(1));
  EXPECT_FALSE(generator.canCoarsen()) << "a given step stays";
}

// These functions are static and work on plain rectangles and angles, so the test needs neither
// the fixture nor a chart.
TEST(ScaleElementGeometry, RotatedCornersAndTrimming) {
  double corners[8];
  ScaleElementBase::rotatedCorners(core::Rect(10, 20, 50, 30), 0.0, corners);
  // The four x come first and then the four y, going round from the top left: (10,20), (50,20),
  // (50,30), (10,30).
  const double expected[8] = {10, 50, 50, 10, 20, 20, 30, 30};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(corners[i], expected[i]);

  // The rectangle is passed by reference and trimmed in place. The return value tells whether
  // anything was cut, and a label that fits is left as it was.
  core::Rect inside(10, 10, 50, 20);
  EXPECT_FALSE(ScaleElementBase::trimRotatedLabel(inside, 0.0f, core::Rect(0, 0, 100, 100)));
  EXPECT_EQ(inside, core::Rect(10, 10, 50, 20));
  core::Rect across(80, 10, 130, 20);  // reaches 30 past the right edge
  EXPECT_TRUE(ScaleElementBase::trimRotatedLabel(across, 0.0f, core::Rect(0, 0, 100, 100)));
  EXPECT_EQ(across.right, 100);

  // Full turns are taken off and negative angles brought up: 360 becomes 0, and -30 + 360 = 330.
  EXPECT_EQ(ScaleElementBase::normalizeAngle(360.0), 0.0);
  EXPECT_EQ(ScaleElementBase::normalizeAngle(-30.0), 330.0);
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

// Along an oblique edge the shown labels are thinned by the longest run of labels that lie within
// reach of the run's first one. A run of three leaves every third label.
TEST_F(ScaleElementTest, TheObliqueEdgeThinsOutTheLongestRunOfOverlappingLabels) {
  Chart& chart = makeChart(ChartType::CeilGraph, 5);
  IChartScale* scale = pointsScale(chart);
  scale->setScaleStep(core::Numeric(1));
  IsometricAxisElement element;
  element.init(chart, chart.calculator(), scale, m_target.get());
  const ScaleLabelGenerator& labels = *element.generator();
  ASSERT_EQ(labels.labelCount(), 5);
  // A line height of 16 and a width of 10 give a reach of 8 + 10 = 18 and s = 36 / 5 = 7:
  // distances of 7 and 14 are within reach, 21 is not.
  const int32_t reach = labels.lineHeight() / 2 + labels.labelRect(0).width();
  // Labels s apart along a level edge: each of the next two lies within reach of the label that
  // starts the run, the third does not and starts a new run of two.
  const int32_t s = (2 * reach) / 5;
  // s is rounded down by the integer division, so both limits of the run are checked before the
  // result is relied on.
  ASSERT_LT(2 * s, reach);
  ASSERT_GE(3 * s, reach);
  // Five labels span four gaps, hence 4 * s. The last argument is the angle of the edge, 0 for a
  // level one, and no target is needed because init has already measured the labels.
  element.measure(core::Rect(0, 0, 600, 400), 4 * s, 0.0, nullptr, 0.0);
  EXPECT_EQ(element.labelMultiplier(), 3);
}

TEST_F(ScaleElementTest, ObliqueLabelsStartAtTheEdgesSecondEndAndCellTypesHalfACellIn) {
  struct Case {
    ChartType type;
    bool cells;
  };
  // The edge's angle goes to measure in radians, unlike the label angles of the scales, which are
  // in degrees.
  const double diagonal = 3.141592653589793 / 4;
  core::Point firstLabel[2];
  int i = 0;
  // The order matters: firstLabel[0] is the label of the type without cells and firstLabel[1] that
  // of the type with cells, and the checks after the loop subtract one from the other.
  for (const Case& c : {Case{ChartType::CeilGraph, false}, Case{ChartType::BarGraph, true}}) {
    SCOPED_TRACE(chartTypeNumber(c.type));
    Chart& chart = makeChart(c.type, 4);
    IChartScale* scale = pointsScale(chart);
    IsometricAxisElement element;
    element.init(chart, chart.calculator(), scale, m_target.get());
    element.measure(core::Rect(0, 0, 600, 400), 280, 0.125, nullptr, diagonal);
    // The edge runs from the back (300, 100) to the front (100, 300): labels start at the front.
    setAxisLine(chart, scale, core::Point(300, 100), core::Point(100, 300));
    std::vector<TextQuadRecord> regions;
    // Labels stand 70 pixels apart along the edge, and 20 is the offset that the cell type adds
    // before its first label.
    element.drawLabels(*m_target.get(), core::Rect(0, 0, 600, 400), false, 70.0, 20, &regions);
    ASSERT_EQ(regions.size(), 4u);
    EXPECT_GT(regions[0].cornerY[0], regions[3].cornerY[0])
        << "the first label is nearest the front";
    EXPECT_LT(regions[0].cornerX[0], regions[3].cornerX[0]);
    // Corners are cut to whole pixels, which is why the comparison after the loop allows a
    // difference of 1.
    firstLabel[i++] = core::Point(static_cast<int32_t>(regions[0].cornerX[0]),
                                  static_cast<int32_t>(regions[0].cornerY[0]));
  }
  // Half a cell (20 px) in along the 45-degree edge.
  EXPECT_NEAR(firstLabel[1].x - firstLabel[0].x, 14, 1);
  // 20 * cos 45 degrees is about 14.1. y goes down by that much because the labels climb the
  // screen from the front end to the back.
  EXPECT_NEAR(firstLabel[1].y - firstLabel[0].y, -14, 1);
}


// Oblique labels overhang the end they lean to by how far they reach back past it: a long label
// some way along the axis still decides that margin over the short labels standing at the end.
TEST_F(ScaleElementTest, TheObliqueLabelReachingFurthestPastTheEndDecidesItsMargin) {
  struct Case {
    int32_t angle;
    int32_t longLabel;
    bool leansToStart;
  };
  // At 45 degrees the labels lean to the start, where label 6 stands six cells away. At 135 they
  // lean to the other end, where label 12 of 0 to 19 stands seven cells away.
  for (const Case& c : {Case{45, 6, true}, Case{135, 12, false}}) {
    SCOPED_TRACE(c.angle);
    Chart& chart = makeChart(ChartType::Column, 20);
    setPointTexts(chart, u"Q");
    const tql::WString language = chart.currentLanguage();
    test::editPoint(chart, c.longLabel, [&](PointData& record) {
      record.Text = core::LocalWString(language.view(),
                                       u"A label far longer than all of the others on this axis");
    });
    IChartScale* scale = pointsScale(chart);
    scale->setLabelOrientation(3);
    scale->setLabelAngle(core::Numeric(c.angle));
    HorizontalAxisElement element;
    element.init(chart, chart.calculator(), scale, m_target.get());
    const core::Rect margins =
        element.measure(core::Rect(0, 0, 600, 400), 400, 0.0, m_target.get(), 0.0);
    // Thinning shows labels 0, m, 2 * m and so on. A multiplier that does not divide the long
    // label's index would hide it, and the margin would then say nothing about it.
    ASSERT_EQ(c.longLabel % element.labelMultiplier(), 0) << "the long label is shown";
    const ScaleLabelGenerator& labels = *element.generator();
    // Twenty cells of 20 pixels; the long label stands this far from the end the labels lean to.
    const int32_t distance = 20 * (c.leansToStart ? c.longLabel : 19 - c.longLabel);
    // The width times cos 45 degrees is how far the text runs along the axis. A label 300 wide
    // covers 212 pixels, so from 120 pixels in it overhangs the start by 92.
    const double reach =
        labels.labelRect(c.longLabel).width() * std::cos(3.141592653589793 / 4) - distance;
    // Makes sure the overhang is well beyond what the one-letter labels need, so a margin that
    // passes must come from the long label.
    ASSERT_GT(reach, 3 * labels.lineHeight());
    EXPECT_GE(c.leansToStart ? margins.left : margins.right, reach);
    // Nothing leans past the other end, so the margin there stays below one line.
    EXPECT_LT(c.leansToStart ? margins.right : margins.left, labels.lineHeight());
  }
}

// A point of a drawn text's box (along the text, across it from its top) where the drawing
// targets put it: they turn the box about its centre by the font's escapement.
std::pair<double, double> turnedInItsBox(const grphcs::ops::DrawText& text, double along,
                                         double across) {
  // lfEscapement counts tenths of a degree, so 1800 of them make half a turn, or pi.
  const double a = text.font.lfEscapement * 3.141592653589793 / 1800.0;
  const core::Rect& box = text.box;
  const double length = double(box.right) - box.left;
  const double height = double(box.bottom) - box.top;
  // The offsets are taken from the centre of the box. With y growing downwards, an escapement of
  // 900 turns the text to read upwards: in a box from (0,0) to (40,10) the start of the middle
  // line, (0,5), lands at (20,25).
  const double du = along - length / 2, dv = across - height / 2;
  return {box.left + length / 2 + du * std::cos(a) + dv * std::sin(a),
          box.top + height / 2 - du * std::sin(a) + dv * std::cos(a)};
}

// Turned category labels hang from their ticks on their side of the line (below it, or above it
// when the labels are inside): each recorded box, turned about its centre by the font's escapement
// as the drawing targets turn it, lies on that side, and the middle of its end at the line (the
// right end of right-aligned text) sits at the tick.
TEST_F(ScaleElementTest, TurnedCategoryLabelsHangFromTheirTicks) {
  struct Case {
    int32_t angle;
    bool inside;
  };
  const Case cases[] = {{90, false},  {270, false}, {45, false}, {135, false},
                        {315, false}, {90, true},   {270, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << (c.inside ? " inside" : " outside"));
    Chart& chart = makeChart(ChartType::Column, 4);
    setPointTexts(chart, u"Quarter");
    IChartScale* scale = pointsScale(chart);
    scale->setLabelOrientation(3);
    scale->setLabelAngle(core::Numeric(c.angle));
    if (c.inside) scale->setScaleLabelLocation(2);
    HorizontalAxisElement element;
    element.init(chart, chart.calculator(), scale, m_target.get());
    element.measure(core::Rect(0, 0, 600, 400), 400, 0.0, m_target.get(), 0.0);
    ASSERT_EQ(element.labelAngle(), c.angle);
    ASSERT_EQ(element.labelMultiplier(), 1);
    // The line leaves room on the side under test within the plot from 20 to 390: 230 pixels above
    // it for inside labels, 240 below it for outside ones.
    const int32_t axisY = c.inside ? 250 : 150;
    setAxisLine(chart, scale, core::Point(10, axisY), core::Point(410, axisY));
    grphcs::RecordingGraphics::from(m_target.get())->clearLog();
    // This refers to the live list, which drawLabels makes longer, so the loop below works with an
    // index from the size noted before and keeps no iterator.
    const auto& operations =
        grphcs::RecordingGraphics::from(m_target.get())->recording().operations();
    const std::size_t before = operations.size();
    element.drawLabels(*m_target.get(), core::Rect(10, 20, 410, 390), false, 100.0, 50, nullptr);
    const int32_t h = element.generator()->lineHeight();
    int32_t label = 0;
    for (std::size_t k = before; k < operations.size(); ++k) {
      const auto* text = std::get_if<grphcs::ops::DrawText>(&operations[k]);
      if (!text) continue;
      SCOPED_TRACE(label);
      const core::Rect& box = text->box;
      const double length = double(box.right) - box.left;
      const double height = double(box.bottom) - box.top;
      const auto turned = [&](double along, double across) {
        return turnedInItsBox(*text, along, across);
      };
      // Distances from the line towards the labels' side.
      const auto depth = [&](double y) { return c.inside ? axisY - y : y - axisY; };
      double nearest = 1e9;
      for (const auto& corner :
           {turned(0, 0), turned(length, 0), turned(0, height), turned(length, height)})
        nearest = std::min(nearest, depth(corner.second));
      EXPECT_GE(nearest, 0.0) << "on the labels' side of the line";
      // Right-aligned text, anchor mode 2, is held at its far end, other text at its start, both
      // halfway up the line of text.
      const auto end = turned(text->options.anchorMode == 2 ? length : 0.0, height / 2);
      // The line starts at 10, the first label is offset by 50, and each further one by 100, so
      // label 2 belongs at 260.
      const double tick = 10 + 50 + 100.0 * label;
      EXPECT_NEAR(end.first, tick, 1.5) << "at its tick";
      EXPECT_GE(depth(end.second), 0.0);
      EXPECT_LE(depth(end.second), h) << "hanging from the line";
      ++label;
    }
    // Without this count, a drawing with no text at all would pass, as the loop would check
    // nothing.
    EXPECT_EQ(label, 4);
  }
}

// Turned values labels stand beside their ticks on their side of the line (left of it, or right
// of it when inside): the text's line lies on that side, and the point of the text that the
// labels are laid out to put at the tick (the end at the line; the middle of upright text) sits
// level with the tick, within two lines of the line.
TEST_F(ScaleElementTest, TurnedValuesLabelsStandBesideTheirTicks) {
  struct Case {
    int32_t angle;
    bool inside;
  };
  const Case cases[] = {{90, false}, {270, false}, {45, false}, {135, false}, {315, false},
                        {30, false}, {90, true},   {270, true}, {45, true},   {135, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << (c.inside ? " inside" : " outside"));
    Chart& chart = makeChart(ChartType::Column, 4);
    IChartScale* scale = chart.scale(ChartScaleRole::Values);
    scale->setLabelOrientation(3);
    scale->setLabelAngle(core::Numeric(c.angle));
    if (c.inside) scale->setScaleLabelLocation(2);
    VerticalAxisElement element;
    element.init(chart, chart.calculator(), scale, m_target.get());
    element.measure(core::Rect(0, 0, 600, 400), 300, 0.0, m_target.get(), 0.0);
    ASSERT_EQ(element.labelAngle(), c.angle);
    // 200 leaves room for labels on either side of the line, so one position serves the inside and
    // the outside cases.
    const int32_t axisX = 200;
    setAxisLine(chart, scale, core::Point(axisX, 350), core::Point(axisX, 50));
    const auto& operations =
        grphcs::RecordingGraphics::from(m_target.get())->recording().operations();
    const std::size_t before = operations.size();
    element.drawLabels(*m_target.get(), core::Rect(0, 0, 600, 400), false, 60.0, 0, nullptr);
    const int32_t h = element.generator()->lineHeight();
    // At 90 and 270 degrees the text runs along the axis and is centred on its tick. At the
    // slanted angles it is held by one end.
    const bool upright = c.angle == 90 || c.angle == 270;
    // Distances from the line towards the labels' side.
    const auto depth = [&](double x) { return c.inside ? x - axisX : axisX - x; };
    int32_t label = 0;
    // The values scale may have more labels than four, so the first four are checked and the loop
    // stops there.
    for (std::size_t k = before; k < operations.size() && label < 4; ++k) {
      const auto* text = std::get_if<grphcs::ops::DrawText>(&operations[k]);
      if (!text) continue;
      SCOPED_TRACE(label);
      const double length = double(text->box.right) - text->box.left;
      const auto turned = [&](double along, double across) {
        return turnedInItsBox(*text, along, across);
      };
      double nearest = 1e9;
      // The corners are those of the line of text, h high, and not those of the recorded box.
      for (const auto& corner : {turned(0, 0), turned(length, 0), turned(0, h), turned(length, h)})
        nearest = std::min(nearest, depth(corner.first));
      EXPECT_GE(nearest, 0.0) << "on the labels' side of the line";
      // Upright text is left-aligned in a box one line longer than the label.
      const double along = upright                         ? (length - h) / 2
                           : text->options.anchorMode == 2 ? length
                                                           : 0.0;
      const auto held = turned(along, h / 2.0);
      // Ticks climb from the lower end of the line at 350, 60 pixels a step, so label 2 belongs at
      // y = 230.
      EXPECT_NEAR(held.second, 350 - 60.0 * label, 1.5) << "level with its tick";
      EXPECT_GE(depth(held.first), 0.0);
      EXPECT_LE(depth(held.first), 2 * h) << "beside the line";
      ++label;
    }
    EXPECT_EQ(label, 4);
  }
}

}  // namespace
}  // namespace chart
