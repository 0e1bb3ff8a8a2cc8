// The room the calculator keeps for labels: the boxes of scale titles, the older layout's margin
// for the last point label, the labels of values reference bands and the point labels that a
// custom model lays out itself.
#include "paint/ChartCalculator.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "chart/engine/CustomModelStub.h"
#include "engine/ChartTypes.h"
#include "engine/IChartLabelArea.h"
#include "engine/IChartScale.h"
#include "engine/ReferenceInterfaces.h"
#include "paint/ChartLabelAreaView.h"
#include "paint/ChartPainters.h"
#include "paint/PaintObjects.h"
#include "platform/core/Font.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

using test::ChartEngineTest;

// Checks how much space the chart calculator reserves for several kinds of labels by laying out
// charts on a recording graphics target and reading back sizes and margins. The fixture builds a
// chart, fixes its outer rectangle and runs one recalculation; each test then changes a title, a
// band, a painter table or a model and calls the measuring step it is about. Expected text sizes
// are measured on the same target with the same fonts, so no pixel size of a font is written into
// the tests. Painter tables and models are locals that are detached from the chart before they go
// out of scope.
class ChartLabelRoomTest : public ChartEngineTest {
 protected:
  // The compatibility version is set before the chart is created. The fixture's list keeps the
  // chart alive, so the returned reference stays valid for the whole test even when further charts
  // are added. Both series hold the values 1, 2, 3 and so on.
  Chart& makeChart(ChartType type, int32_t points) {
    setCompatibilityVersion(80315);
    m_charts.push_back(createChart());
    Chart& chart = body(m_charts.back());
    test::ChartBuilder(chart).values(2, points, [](int32_t, int32_t p) { return p + 1; });
    chart.setChartType(chartTypeNumber(type), SetOptions::silent());
    chart.areasLayout().chartRectHolder().outerRect = core::Rect(0, 0, 600, 400);
    chart.calculator().recalculate(m_target.get());
    return chart;
  }
  // Gives the box of a text on the same target that the calculator measures with, so that both
  // sides of a comparison use the same metrics.
  core::Rect measured(const core::KyLogFont& font, const tql::WString& text) {
    core::Rect box;
    EXPECT_EQ(
        m_target->measureText(text.data(), static_cast<int32_t>(text.size()), 0, 0, font, 1, &box),
        S_OK);
    return box;
  }

  com::ComPtr<grphcs::IGraphics> m_target = grphcs::RecordingGraphics::create(core::Size(600, 400));
  std::vector<com::ComPtr<IChart>> m_charts;
};

TEST_F(ChartLabelRoomTest, AScaleTitleBoxGrowsByItsLabelArea) {
  Chart& chart = makeChart(ChartType::Column, 3);
  IChartScale* values = chart.scale(ChartScaleRole::Values);
  values->setShowTitle(2);
  values->setTitleTextSource(1);
  values->setTitleTextString(tql::WString(u"Sales"));
  // The text alone, then the box the stand-in painter grows around it.
  ChartPainters textOnly = builtInPainters();
  // With no function for the label box the measured size is that of the bare text, which serves as
  // the reference for the grown box.
  textOnly.inflateLabelBox = nullptr;
  chart.setPainters(&textOnly);
  // The size comes back after the title has been turned, so the width here is the height of the
  // text line.
  const core::Size plain = chart.calculator().measureScaleTitle(m_target.get(), values);
  ASSERT_GT(plain.width, 0);

  ChartPainters painters = builtInPainters();
  painters.inflateLabelBox = [](const PaintContext&, ChartLabelAreaView, int32_t markerSize,
                                core::Size& size, core::Point&, core::Point&) {
    // A border of 3 around the text and a marker as wide as the font is high.
    size.width += 6 + markerSize;
    size.height += 6;
  };
  chart.setPainters(&painters);
  const core::Size grown = chart.calculator().measureScaleTitle(m_target.get(), values);
  // The painter table is a local passed by address, while the chart lives on in the fixture, so it
  // is detached before the test ends.
  chart.setPainters(nullptr);
  // The values scale's title stands upright: the box grows before it is turned.
  ASSERT_NE(values->getTitleAngle(), 0.0);
  // The turn swaps the sides. A text of 40 by 12 with a marker of 12 grows to 58 by 18 and turns
  // into 18 by 58, against 12 by 40 without the box. The width therefore gains just the 6 of the
  // border, and the height gains the marker as well.
  EXPECT_EQ(grown.width, plain.width + 6);
  EXPECT_GT(grown.height, plain.height + 6);
}

// The margin step is called directly, so it can be checked although the fixture's version selects
// the newer layout. A line chart needs room to the right for its last point title, a 3-D column
// chart for its depth, and a flat column chart or a line with a single point needs none.
TEST_F(ChartLabelRoomTest, TheOlderLayoutKeepsRoomForTheLastPointLabel) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t points;
    bool showScale;
    /// -1: the width of the last point title and 4 more.
    int32_t expected;
    bool categoryColumns;
  };
  const Case cases[] = {
      {"line with one point", ChartType::Line, 1, true, 0, false},
      {"line without scale", ChartType::Line, 3, false, 4, false},
      {"line: the last title", ChartType::Line, 3, true, -1, false},
      {"column", ChartType::Column, 3, true, 0, true},
      {"column 3-D: the depth", ChartType::Column3D, 3, true, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(c.type, c.points);
    chart.setShowScale(c.showScale, SetOptions::silent());
    ChartCalculator& calculation = chart.calculator();
    calculation.computeLegacyLabelMargin(m_target.get());
    int32_t expected = c.expected;
    if (expected < 0) {
      core::KyLogFont font;
      ASSERT_EQ(
          chart.scaleLabelFont(m_target.get(), chart.scale(ChartScaleRole::Points), 0.0, font),
          S_OK);
      const tql::WString title =
          chart.pointInUse(c.points - 1)->getText(chart.currentLanguage().view());
      // The title of the last point is measured in the font of the points scale, and 4 pixels are
      // added. The check below makes sure that the title has a width at all; otherwise this row
      // could not be told from the one without a scale.
      expected = measured(font, title).width() + 4;
      ASSERT_GT(expected, 4);
    }
    EXPECT_EQ(calculation.lastLabelMargin, expected);
    EXPECT_EQ(calculation.categoryColumns, c.categoryColumns);
    EXPECT_EQ(calculation.columns3D, c.type == ChartType::Column3D);
  }
}

// Values map to the window from the bottom up: with 0 to 100 on 270 pixels, a value v lies at 270
// - 2.7 * v. The band from 0 to 20 covers 216 to 270 and misses the limits 0 to 180, while the one
// from 60 to 100 covers 0 to 108 and reaches into them.
TEST_F(ChartLabelRoomTest, ReferenceBandLabelsCountWhereTheirRangeReachesIntoTheLimits) {
  struct Case {
    const char* name;
    int32_t begin;
    int32_t end;
    const char16_t* label;
    bool counts;
  };
  // Values 0 to 100 on the window 0 to 270, limits 0 to 180.
  const Case cases[] = {
      {"0 to 20 lies at 270 down to 216", 0, 20, u"Low", false},
      {"60 to 100 lies at 108 down to 0", 60, 100, u"High", true},
      {"an empty label never counts", 60, 100, u"", false},
      {"a band above the values", 150, 200, u"Out", false},
      {"a reversed band", 100, 60, u"Back", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a chart of its own, so the bands of earlier rows cannot add to the result.
    Chart& chart = makeChart(ChartType::Gauge, 3);
    com::ComPtr<IReferenceItemCollection> bands =
        com::queryInterface<IReferenceItemCollection>(chart.getValuesReferenceBands());
    ASSERT_TRUE(bands);
    com::ComPtr<IReferenceBand> band = createReferenceBandObject();
    ASSERT_TRUE(band);
    band->setBegin(core::Value(c.begin));
    band->setEnd(core::Value(c.end));
    band->setLabelTextInLanguage(tql::WString(c.label));
    bands->append(com::queryInterface<IReferenceItem>(band.get()).get());
    int32_t expected = 0;
    if (c.counts) {
      core::Font font = band->labelArea()->getFont();
      // A band whose font is left automatic is measured with the default font of its label area,
      // so the expected height has to make the same choice.
      if (font.isAutomatic()) font = band->labelArea()->defaultFont();
      core::KyLogFont logFont;
      ASSERT_EQ(chart.createFont(m_target.get(), false, &font, logFont), S_OK);
      // The height of a single line is what counts, so one letter stands in for the label's own
      // text.
      expected = measured(logFont, tql::WString(u"X")).height();
      ASSERT_GT(expected, 0);
    }
    // The text's own height: the label box around it is the label painter's.
    ChartPainters textOnly = builtInPainters();
    textOnly.inflateLabelBox = nullptr;
    chart.setPainters(&textOnly);
    ChartCalculator& calculation = chart.calculator();
    EXPECT_EQ(
        calculation.measureReferenceBandLabelHeight(m_target.get(), 0, 270, 0.0, 100.0, 0, 180),
        expected);
    EXPECT_EQ(
        calculation.measureReferenceBandLabelHeight(m_target.get(), 270, 0, 0.0, 100.0, 0, 180), 0)
        << "an empty window";
    EXPECT_EQ(
        calculation.measureReferenceBandLabelHeight(m_target.get(), 0, 270, 100.0, 0.0, 0, 180), 0)
        << "an empty value range";
    chart.setPainters(nullptr);
  }
}

/// A model that lays out the point labels itself with three candidate heights.
class PointLabelModel final : public test::CustomModelStub {
 public:
  // Records what the calculator asks and offers the heights 10, 40 and 1000. The heights are
  // written even when the answer is false, so the return value alone decides whether they are
  // used.
  bool layoutPointLabels(bool temporary, double categoryWidth, int32_t* a, int32_t* b,
                         int32_t* c) override {
    askedTemporary.push_back(temporary);
    widths.push_back(categoryWidth);
    *a = 10;
    *b = 40;
    *c = 1000;
    return answers;
  }
  bool answers = true;
  std::vector<bool> askedTemporary;
  std::vector<double> widths;
};

// The same model runs once accepting and once declining, and the calculator must report a custom
// layout in the first case alone.
TEST_F(ChartLabelRoomTest, AModelThatLaysOutThePointLabelsTakesTheirPlaceBelowThePlot) {
  for (bool answers : {true, false}) {
    SCOPED_TRACE(answers);
    Chart& chart = makeChart(ChartType::Column, 4);
    PointLabelModel model;
    model.answers = answers;
    chart.setCustomModel(&model);
    // The fixture has already laid out the chart without a model, so a second pass is needed for
    // the model to be asked.
    chart.calculator().recalculate(m_target.get());
    const ChartCalculator& calculation = chart.calculator();
    EXPECT_EQ(calculation.customLayoutGiven, answers);
    ASSERT_FALSE(model.widths.empty());
    // The first question must be for the real layout, not a temporary one, and must come with a
    // usable category width.
    EXPECT_FALSE(model.askedTemporary.front());
    EXPECT_GT(model.widths.front(), 0.0);
    // 1000 is more than half the plot: the next candidate, 40, is the band.
    if (answers) {
      EXPECT_GE(calculation.bottomMargin, 40);
    }
    // The model is a local of this round of the loop and must be detached before it is destroyed,
    // since the chart outlives it.
    chart.setCustomModel(nullptr);
  }
}

}  // namespace
}  // namespace chart
