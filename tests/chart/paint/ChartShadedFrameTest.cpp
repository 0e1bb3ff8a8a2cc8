// Relief frames a host draws with the chart's shades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartPaintTestSupport.h"

namespace chart::test {
namespace {

class ChartShadedFrameTest : public ChartEngineTest {};

TEST_F(ChartShadedFrameTest, LightTopLeftAndDarkBottomRightPerRectangle) {
  com::ComPtr<IChart> chart = createChart();
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(100, 100);
  // 30 % of 255 is 76: 0x80 + 76 = 0xCC, 0x80 - 76 = 0x34; alpha stays.
  const core::Rect rects[] = {core::Rect(10, 20, 30, 40), core::Rect(50, 50, 50, 60),
                              core::Rect(60, 70, 50, 60)};
  chart->drawShadedFrame(target.get(), rects, 3, 0x80808080u, 30);
  const std::vector<std::string> expected = {
      "drawLineXY pen(#80CCCCCC w=1) 10 39 10 20",
      "drawLineXY pen(#80CCCCCC w=1) 10 20 29 20",
      "drawLineXY pen(#80343434 w=1) 29 20 29 39",
      "drawLineXY pen(#80343434 w=1) 29 39 10 39",
      // An empty rectangle draws nothing; a reversed one is drawn normalised.
      "drawLineXY pen(#80CCCCCC w=1) 50 69 50 60",
      "drawLineXY pen(#80CCCCCC w=1) 50 60 59 60",
      "drawLineXY pen(#80343434 w=1) 59 60 59 69",
      "drawLineXY pen(#80343434 w=1) 59 69 50 69",
  };
  EXPECT_EQ(linesOf(target.get(), "drawLineXY"), expected);

  // No target, no rectangles or no count: nothing and no error.
  chart->drawShadedFrame(nullptr, rects, 3, 0u, 30);
  chart->drawShadedFrame(target.get(), nullptr, 3, 0u, 30);
  chart->drawShadedFrame(target.get(), rects, -1, 0u, 30);
  EXPECT_EQ(linesOf(target.get(), "drawLineXY").size(), expected.size());
}

}  // namespace
}  // namespace chart::test
