/*
 * Draws borders and plot areas onto a recording target and compares what it logged, with linesOf
 * picking out the calls of one operation. Two tests hand a border and a rectangle straight to
 * drawAreaBorder; the others configure a chart first and go through paintPlotArea. Each paint gets
 * a target of its own, so the counts and texts belong to that paint alone. Nothing is compared as
 * pixels: the tests depend on the wording, the order and the number of the logged calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "chart/paint/ChartPaintTestSupport.h"
#include "platform/core/Border.h"

namespace chart {
namespace {

using test::linesOf;
using test::recordingTarget;

/// NonnumericValueUse Skip: cells without a number are not drawn.
constexpr int32_t kSkipEmptyValues = 2;

class PlotAreaPainterTest : public test::ChartPaintTest {};

// Sets the kind and the width only; the other fields keep the defaults of KyBorderDescription.
core::KyBorderDescription border(int32_t kind, int32_t width) {
  core::KyBorderDescription description;
  description.style = kind;
  description.width = width;
  return description;
}

// Kinds that draw frames are counted by their rectangles, the rest by their lines. For the double
// kinds the height of the rectangle decides how many fit, so the rows come in pairs on both sides
// of a limit: the frame gains its middle outline between 12 and 13 and its inner one between 18
// and 19. An unknown kind draws nothing.
TEST_F(PlotAreaPainterTest, AreaBordersDrawTheLinesTheirKindAndRoomAllow) {
  struct Case {
    const char* name;
    int32_t kind;
    int32_t width;
    int32_t height;
    std::size_t outlines;
    std::size_t lines;
  };
  const Case cases[] = {
      {"single", 1, 1, 50, 1, 0},
      {"double frame, 12 high: outer only", 200, 3, 12, 1, 0},
      {"double frame, 13 high: outer and middle", 200, 3, 13, 2, 0},
      {"double frame, 18 high: outer and middle", 200, 3, 18, 2, 0},
      {"double frame, 19 high: all three", 200, 3, 19, 3, 0},
      {"raised", 2, 2, 40, 0, 4},
      {"sunken", 3, 2, 40, 0, 4},
      {"underline", 4, 1, 40, 0, 1},
      {"overline", 7, 1, 40, 0, 1},
      {"double underline, 3 high: bottom only", 5, 2, 3, 0, 1},
      {"double underline, 4 high: two lines", 5, 2, 4, 0, 2},
      {"double underline, 6 high: three lines", 5, 2, 6, 0, 3},
      {"unknown kind", 99, 2, 40, 0, 0},
  };
  com::ComPtr<IChart> chart = makeChart(1, 1, core::Rect(0, 0, 200, 100));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(200, 100);
    // The area is 100 wide in every case, so the height alone limits the room.
    body(chart).drawAreaBorder(target.get(), border(c.kind, c.width),
                               core::Rect(10, 10, 110, 10 + c.height), 0xFF808080u, 0xFF000000u,
                               0.0);
    EXPECT_EQ(linesOf(target.get(), "drawRectangle").size(), c.outlines);
    EXPECT_EQ(linesOf(target.get(), "drawLine").size(), c.lines);
  }
}

TEST_F(PlotAreaPainterTest, RaisedEdgesAreLitAtTheTopLeftOnTheLastPixelsInside) {
  com::ComPtr<IChart> chart = makeChart(1, 1, core::Rect(0, 0, 200, 100));
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(200, 100);
  body(chart).drawAreaBorder(target.get(), border(2, 1), core::Rect(0, 0, 10, 20), 0xFF808080u,
                             0xFF000000u, 0.0);
  // The right and bottom of the rectangle lie outside it: for (0,0,10,20) the last pixels are x =
  // 9 and y = 19. The shades lie 76 on either side of the 0x80 passed in: 128 + 76 = 0xCC and 128
  // - 76 = 0x34. The order counts too: one round from the bottom left over the lit left and top
  // edges, then the dark right and bottom ones.
  const std::vector<std::string> expected = {
      "drawLine pen(#FFCCCCCC w=1) (0,19) (0,0)",
      "drawLine pen(#FFCCCCCC w=1) (0,0) (9,0)",
      "drawLine pen(#FF343434 w=1) (9,0) (9,19)",
      "drawLine pen(#FF343434 w=1) (9,19) (0,19)",
  };
  EXPECT_EQ(linesOf(target.get(), "drawLine"), expected);
}

TEST_F(PlotAreaPainterTest, MonochromePlotAreaIsWhiteAndFramedInBlack) {
  com::ComPtr<IChart> chart = makeChart(2, 2, core::Rect(0, 0, 300, 200));
  // Its cells are empty and skipped: no column stands in the plot area.
  chart->setNonnumericValueUse(kSkipEmptyValues);
  // Both colours differ from white and black, so the expected output can only come from the
  // monochrome flag passed to paintPlotArea.
  chart->setPlotAreaBackColorNotify(core::Color(0x00336699u));
  chart->setPlotAreaBorderColorNotify(core::Color(0x000000FFu));
  chart->setPlotAreaBorderNotify(core::KyBorder(1, 1));
  Chart& engine = body(chart);
  const core::Rect plot = engine.areasLayout().plotHolder().outerRect;
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(300, 200);

  engine.paintPlotArea(target.get(), true);

  const std::vector<std::string> fills = linesOf(target.get(), "fillRectangle");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0], "fillRectangle solid(#FFFFFFFF) rect(" + std::to_string(plot.left) + "," +
                          std::to_string(plot.top) + "," + std::to_string(plot.right) + "," +
                          std::to_string(plot.bottom) + ") pen(null)");
  const std::vector<std::string> frames = linesOf(target.get(), "drawRectangle");
  ASSERT_EQ(frames.size(), 1u);
  // Only the start of the entry is compared: rfind with position 0 matches nowhere but at the
  // front, which leaves the frame's coordinates open.
  EXPECT_EQ(frames[0].rfind("drawRectangle pen(#FF000000 w=1)", 0), 0u) << frames[0];
}

TEST_F(PlotAreaPainterTest, TransparentPlotAreaIsFramedButNotFilled) {
  com::ComPtr<IChart> chart = makeChart(2, 2, core::Rect(0, 0, 300, 200));
  chart->setNonnumericValueUse(kSkipEmptyValues);
  chart->setPlotAreaTransparentNotify(true);
  chart->setPlotAreaBorderNotify(core::KyBorder(1, 1));
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(300, 200);
  body(chart).paintPlotArea(target.get(), false);
  EXPECT_TRUE(linesOf(target.get(), "fillRectangle").empty());
  EXPECT_EQ(linesOf(target.get(), "drawRectangle").size(), 1u);
}

// A stock chart needs four points before anything is painted, while a column chart is stopped by a
// missing series or by missing points. The whole log is examined, so an unpainted case may not
// leave a single call behind.
TEST_F(PlotAreaPainterTest, ChartsWithoutDataPaintNoPlotArea) {
  struct Case {
    const char* name;
    int32_t type;
    int32_t series;
    int32_t points;
    bool painted;
  };
  const Case cases[] = {
      {"column without series", 4, 0, 3, false},
      {"column without points", 4, 2, 0, false},
      {"stock with 3 points", 14, 2, 3, false},
      {"stock with 4 points", 14, 2, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(c.series, c.points, core::Rect(0, 0, 300, 200));
    chart->setChartTypeNotify(c.type);
    test::ChartBuilder(body(chart)).data(c.series, c.points);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(300, 200);
    body(chart).paintPlotArea(target.get(), false);
    EXPECT_EQ(!test::logOf(target.get()).empty(), c.painted);
  }
}

}  // namespace
}  // namespace chart
