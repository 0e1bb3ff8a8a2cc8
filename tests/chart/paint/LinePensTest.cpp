/*
 * Checks the pens that chart lines turn into, and the small expand button, by the values and calls
 * they leave behind. makeLinePen and penFromLineStyle both start from a line's kind and width, but
 * only the first scales the width and raises it to at least 1. makeSeriesConnectionPen takes line
 * and colour from the chart-wide settings or from a series, and the last test asks a chart for
 * such a pen after its setters have run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/SeriesData.h"
#include "paint/ExpandButton.h"
#include "paint/LinePen.h"
#include "paint/LineStylePen.h"
#include "paint/SeriesConnectionPen.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

TEST(LinePensTest, LinePensScaleTheWidthTruncatedAndAtLeastOne) {
  struct Case {
    const char* name;
    int32_t lineKind;
    int32_t width;
    double scale;
    float penWidth;
    uint32_t dashStyle;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The width is multiplied by the scale, cut to a whole number and then raised to 1: 3 * 1.5 =
  // 4.5 gives 4, and 1 * 0.5 = 0.5 gives 0 and so 1. A NaN scale also ends at 1. Kinds outside 1
  // to 5 get width 0 and a solid dash, with the colour still written.
  const Case cases[] = {
      {"width 1 at half scale", 1, 1, 0.5, 1.0f, grphcs::kDashSolid},
      {"width 3 at scale 1.5", 3, 3, 1.5, 4.0f, grphcs::kDashDash},
      {"dotted", 2, 2, 1.0, 2.0f, grphcs::kDashDot},
      {"dash-dotted", 4, 2, 1.0, 2.0f, grphcs::kDashDashDot},
      {"dash-dot-dotted", 5, 2, 1.0, 2.0f, grphcs::kDashDashDotDot},
      {"None", 0, 3, 1.0, 0.0f, grphcs::kDashSolid},
      {"kind 6", 6, 3, 1.0, 0.0f, grphcs::kDashSolid},
      {"kind -1", -1, 3, 1.0, 0.0f, grphcs::kDashSolid},
      {"a scale that is not a number", 1, 3, nan, 1.0f, grphcs::kDashSolid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grphcs::PenSpec pen;
    pen.lineJoin = grphcs::kJoinBevel;
    makeLinePen(c.lineKind, c.width, 0x80112233u, pen, c.scale);
    EXPECT_EQ(pen.width, c.penWidth);
    EXPECT_EQ(pen.dashStyle, c.dashStyle);
    EXPECT_EQ(pen.color, 0x80112233u);
    EXPECT_EQ(pen.lineJoin, grphcs::kJoinBevel) << "the other fields stay";
  }
}

TEST(LinePensTest, PensFromLineStylesTakeTheLinesWidthAndTheLineStyleCaps) {
  grphcs::PenSpec pen;
  pen.color = 0xFF00FF00u;
  ASSERT_TRUE(penFromLineStyle(core::KyLine(3, 3), pen));
  EXPECT_EQ(pen.width, 3.0f);
  EXPECT_EQ(pen.dashStyle, grphcs::kDashDash);
  EXPECT_EQ(pen.color, 0xFF00FF00u);
  EXPECT_EQ(pen.lineJoin, grphcs::kJoinRound);
  EXPECT_EQ(pen.startCap, grphcs::kCapSquare);
  EXPECT_EQ(pen.endCap, grphcs::kCapSquare);
  EXPECT_EQ(pen.dashCap, grphcs::kCapRound);

  ASSERT_TRUE(penFromLineStyle(core::KyLine(1, 0), pen));
  EXPECT_EQ(pen.width, 0.0f) << "a line of width 0 is not raised to 1";

  grphcs::PenSpec none;
  // The dotted dash is set beforehand so that an overwrite would show. For kind 0 the call returns
  // false and the width is 0 afterwards, while dash and join are left alone.
  none.dashStyle = grphcs::kDashDot;
  EXPECT_FALSE(penFromLineStyle(core::KyLine(0, 4), none));
  EXPECT_EQ(none.width, 0.0f);
  EXPECT_EQ(none.dashStyle, grphcs::kDashDot);
  EXPECT_EQ(none.lineJoin, grphcs::kJoinMiter);
}

TEST(LinePensTest, SetAlphaReplacesOnlyTheTopByte) {
  grphcs::PenSpec pen;
  pen.color = 0xFF123456u;
  pen.setAlpha(0x80);
  EXPECT_EQ(pen.color, 0x80123456u);
  pen.color = 0;
  pen.setAlpha(0x80);
  EXPECT_EQ(pen.color, 0x80000000u);
}

TEST(LinePensTest, ExpandButtonsDrawTheFrameTheMinusAndWhenCollapsedThePlus) {
  struct Case {
    const char* name;
    int32_t size;
    bool expanded;
    std::vector<std::string> log;
  };
  const std::string pen = "pen(#FF000000 w=1)";
  // Size 9 at (10,20) puts the far corner at 10 + 9 - 1 = 18 and 20 + 9 - 1 = 28, and the middle
  // at (14,24). The strokes start 2 pixels inside the frame and end at 17 and 27, one short of its
  // far edge.
  const Case cases[] = {
      {"size 0", 0, false, {}},
      {"expanded",
       9,
       true,
       {"drawPolygon " + pen + " points[4](10,20)(18,20)(18,28)(10,28)",
        "drawLineXY " + pen + " 12 24 17 24"}},
      {"collapsed",
       9,
       false,
       {"drawPolygon " + pen + " points[4](10,20)(18,20)(18,28)(10,28)",
        "drawLineXY " + pen + " 12 24 17 24", "drawLineXY " + pen + " 14 22 14 27"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(40, 40));
    drawExpandButton(target.get(), 10, 20, c.size, c.expanded);
    EXPECT_EQ(grphcs::RecordingGraphics::from(target.get())->log(), c.log);
  }
  drawExpandButton(nullptr, 0, 0, 9, false);
}

class SeriesConnectionPenTest : public test::ChartEngineTest {};

TEST_F(SeriesConnectionPenTest, TheChartsLineAndColourOrElseTheSeriesOwn) {
  SeriesData series;
  series.Line = core::KyLine(2, 2);
  series.Color = core::Color(0x0000FFu);
  SeriesConnectionSettings chartWide;
  chartWide.mode = 1;
  chartWide.line = core::KyLine(3, 1);
  chartWide.color = core::Color(0x00FF00u);
  chartWide.scaleFactor = 2.0;
  // A copy that keeps mode 1 and scale 2.0. Kind 0 and a default colour mean that the series
  // supplies its own.
  SeriesConnectionSettings fromSeries = chartWide;
  fromSeries.line = core::KyLine(0, 1);
  fromSeries.color = core::Color();
  SeriesConnectionSettings off = chartWide;
  off.mode = 0;
  struct Case {
    const char* name;
    const SeriesConnectionSettings* settings;
    const SeriesData* series;
    int32_t previous;
    bool black;
    bool made;
    float width;
    uint32_t dash;
    uint32_t color;
  };
  // Widths are scaled: the chart's 1 * 2.0 = 2, the series' 2 * 2.0 = 4. Colours change byte order
  // on the way, so 0x0000FF becomes opaque red, 0xFFFF0000. Rows with made false expect the values
  // put into the pen below, since a refused call must leave the pen as it was. Black replaces only
  // the colour; a line that has to come from a missing series still fails.
  const Case cases[] = {
      {"the chart's line and colour", &chartWide, &series, 0, false, true, 2.0f, grphcs::kDashDash,
       0xFF00FF00u},
      {"black", &chartWide, nullptr, 0, true, true, 2.0f, grphcs::kDashDash, 0xFF000000u},
      {"the series' line and colour", &fromSeries, &series, 1, false, true, 4.0f, grphcs::kDashDot,
       0xFFFF0000u},
      {"the first series", &chartWide, &series, -1, false, false, 7.0f, 9, 0x12345678u},
      {"no connection", &off, &series, 0, false, false, 7.0f, 9, 0x12345678u},
      {"no series record for its line", &fromSeries, nullptr, 0, true, false, 7.0f, 9, 0x12345678u},
      {"no series record for its colour", &chartWide, nullptr, 0, false, true, 2.0f,
       grphcs::kDashDash, 0xFF00FF00u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grphcs::PenSpec pen;
    pen.width = 7.0f;
    pen.dashStyle = 9;
    pen.color = 0x12345678u;
    EXPECT_EQ(makeSeriesConnectionPen(*c.settings, c.series, c.previous, c.black, pen), c.made);
    EXPECT_EQ(pen.width, c.width);
    EXPECT_EQ(pen.dashStyle, c.dash);
    EXPECT_EQ(pen.color, c.color);
  }
  // The line comes from the chart here, but the colour needs a series, so a null series fails as
  // well.
  SeriesConnectionSettings automaticColour = chartWide;
  automaticColour.color = core::Color();
  grphcs::PenSpec pen;
  EXPECT_FALSE(makeSeriesConnectionPen(automaticColour, nullptr, 0, false, pen))
      << "no series for the colour";
}

TEST_F(SeriesConnectionPenTest, TheChartAnswersFromItsOwnSettings) {
  com::ComPtr<IChart> chart = createChart();
  Chart& c = body(chart);
  test::ChartBuilder(c).data(2, 1);
  grphcs::PenSpec pen;
  EXPECT_FALSE(c.getValuesBySeriesConnectionPen(1, 0, 0, false, pen))
      << "connections are off by default";
  c.setValuesBySeriesConnectionNotify(1);
  c.setValuesBySeriesConnectionLinesNotify(core::KyLine(3, 2));
  // A previous index of -1 means that there is nothing to connect to, as for the first series.
  EXPECT_FALSE(c.getValuesBySeriesConnectionPen(0, -1, 0, false, pen));
  ASSERT_TRUE(c.getValuesBySeriesConnectionPen(1, 0, 0, true, pen));
  EXPECT_EQ(pen.width, 2.0f);
  EXPECT_EQ(pen.dashStyle, grphcs::kDashDash);
  EXPECT_EQ(pen.color, 0xFF000000u);
}

}  // namespace
}  // namespace chart
