// The legend measuring that resizing the legend in area editing asks for: the widest item text,
// the line height and the tallest item wrapped to a width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "painters/LegendPainter.h"
#include "platform/core/Font.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {
namespace {

using test::recordingTarget;

constexpr int32_t kStock = 14;

class LegendMeasureTest : public test::ChartPaintTest {
 protected:
  /// A column chart of one series per text, named by it.
  com::ComPtr<IChart> chartOf(const std::vector<std::u16string>& texts) {
    com::ComPtr<IChart> chart = makeChart(static_cast<int32_t>(texts.size()), 3, kBounds);
    for (std::size_t s = 0; s < texts.size(); ++s)
      chart->setSeriesTextAt(static_cast<int32_t>(s), test::englishText(texts[s].c_str()));
    return chart;
  }
  /// What the target measures for text in the chart's legend font: its width, or its height
  /// wrapped to wrapWidth.
  int32_t widthOf(Chart& engine, grphcs::IGraphics* target, const std::u16string& text) {
    core::KyLogFont font;
    EXPECT_EQ(engine.createLegendFont(target, font), S_OK);
    core::Rect box;
    EXPECT_EQ(target->measureText(text.c_str(), -1, 0, 0, font, 1, &box), S_OK);
    return box.right - box.left;
  }
  int32_t fontHeightOf(Chart& engine, grphcs::IGraphics* target) {
    core::KyLogFont font;
    EXPECT_EQ(engine.createLegendFont(target, font), S_OK);
    int32_t height = 0;
    EXPECT_EQ(target->getFontHeight(font, &height), S_OK);
    return height;
  }

  static constexpr core::Rect kBounds{0, 0, 600, 400};
};

TEST_F(LegendMeasureTest, TheWidestTextAndTheTallestWrappedText) {
  com::ComPtr<IChart> chart = chartOf({u"East", u"Northern region sales", u"West coast"});
  Chart& engine = body(chart);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
  const LegendPainter painter(engine.paintContext(target.get(), false));

  int32_t maxTextWidth = -1, lineHeight = -1;
  ASSERT_TRUE(painter.measureItems(maxTextWidth, lineHeight));
  const int32_t longest = widthOf(engine, target.get(), u"Northern region sales");
  EXPECT_EQ(maxTextWidth, longest);
  EXPECT_EQ(lineHeight, fontHeightOf(engine, target.get()));
  ASSERT_GT(lineHeight, 0);

  // Wide enough, every text takes one line; at half the longest, the longest wraps.
  int32_t oneLine = -1;
  painter.measureItemHeight(longest, oneLine);
  EXPECT_GT(oneLine, 0);
  EXPECT_LT(oneLine, 2 * lineHeight);
  int32_t wrapped = -1;
  painter.measureItemHeight(longest / 2, wrapped);
  EXPECT_GE(wrapped, 2 * oneLine);
}

TEST_F(LegendMeasureTest, StockChartsMeasureTheActiveSeriesOnly) {
  com::ComPtr<IChart> chart = chartOf({u"Northern region sales", u"Tin"});
  Chart& engine = body(chart);
  chart->setChartTypeNotify(kStock);
  chart->setActiveSeriesNotify(1);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
  const LegendPainter painter(engine.paintContext(target.get(), false));
  int32_t maxTextWidth = -1, lineHeight = -1;
  ASSERT_TRUE(painter.measureItems(maxTextWidth, lineHeight));
  EXPECT_EQ(maxTextWidth, widthOf(engine, target.get(), u"Tin"));
}

TEST_F(LegendMeasureTest, NothingToMeasureLeavesTheOutputs) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
  const LegendPainter painter(engine.paintContext(target.get(), false));
  int32_t maxTextWidth = -1, lineHeight = -1, maxHeight = -1;
  EXPECT_FALSE(painter.measureItems(maxTextWidth, lineHeight));
  painter.measureItemHeight(100, maxHeight);
  EXPECT_EQ(maxTextWidth, -1);
  EXPECT_EQ(lineHeight, -1);
  EXPECT_EQ(maxHeight, -1);
  const host::LegendResizeMeasure measure = painter.measureForWidth(200, 2);
  EXPECT_FALSE(measure.measured);
  EXPECT_EQ(measure.maxTextWidth, 0);
  EXPECT_EQ(measure.maxItemHeight, 0);
}

TEST_F(LegendMeasureTest, AResizedLegendWrapsItsTextsToTheWidthLessBordersSampleAndGap) {
  com::ComPtr<IChart> chart = chartOf({u"East", u"Northern region sales"});
  Chart& engine = body(chart);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
  const LegendPainter painter(engine.paintContext(target.get(), false));
  int32_t longest = 0, lineHeight = 0;
  ASSERT_TRUE(painter.measureItems(longest, lineHeight));
  constexpr int32_t kBorders = 6;
  // The legend width at which the longest text just fits on one line.
  const int32_t fits = longest + kBorders + lineHeight + 4;
  int32_t oneLine = 0;
  painter.measureItemHeight(longest, oneLine);

  const host::LegendResizeMeasure wide = painter.measureForWidth(fits, kBorders);
  EXPECT_TRUE(wide.measured);
  EXPECT_EQ(wide.maxTextWidth, longest);
  EXPECT_EQ(wide.lineHeight, lineHeight);
  EXPECT_EQ(wide.maxItemHeight, oneLine);
  const host::LegendResizeMeasure narrow = painter.measureForWidth(fits - 1, kBorders);
  EXPECT_TRUE(narrow.measured);
  EXPECT_GT(narrow.maxItemHeight, oneLine);
}

}  // namespace
}  // namespace chart
