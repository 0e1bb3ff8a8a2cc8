// The legend measuring that resizing the legend in area editing asks for: the widest item text,
// the line height and the tallest item wrapped to a width; and the legend of a picture, painted
// with the widths that the placement of its areas measured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "common/RasterDifference.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintRecords.h"
#include "painters/ChartLegendPainter.h"
#include "painters/LegendPainter.h"
#include "platform/core/Font.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {
namespace {

using test::linesOf;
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

/// The legend paint of a picture takes the widest text from the placement of the picture's areas
/// on the same target: drawn so and drawn with every text measured again, it gives the same
/// pixels and records the same regions; and it measures no entry's text itself.
TEST_F(LegendMeasureTest, APicturesLegendPaintsWithThePlacementsWidthsAsWithItsOwn) {
  for (const test::LegendShape& shape : test::legendShapes()) {
    SCOPED_TRACE(shape.name);
    com::ComPtr<IChart> chart = makeChart(static_cast<int32_t>(shape.texts.size()), 3, kBounds);
    test::shapeLegend(*chart, shape);
    Chart& engine = body(chart);
    // placed false: the general form, which measures every text again.
    auto paintLegend = [&](grphcs::IGraphics* target, bool placed, PaintRecords& records) {
      engine.placeLayout(engine.areasLayout(), kBounds, target);
      ASSERT_TRUE(engine.currentCalculator().result().placedLegend().has_value());
      if (!placed) engine.currentCalculator().result().setPlacedLegend(std::nullopt);
      engine.setLegendLayoutPending(true);
      PaintContext context = engine.paintContext(target, false);
      context.records = &records;
      LegendPainter(context).paint();
      engine.currentCalculator().result().setPlacedLegend(std::nullopt);
    };
    com::ComPtr<grphcs::IGraphics> fast = grphcs::CairoGraphics::create(kBounds.size());
    com::ComPtr<grphcs::IGraphics> general = grphcs::CairoGraphics::create(kBounds.size());
    PaintRecords fastRecords, generalRecords;
    paintLegend(fast.get(), true, fastRecords);
    paintLegend(general.get(), false, generalRecords);
    EXPECT_EQ(test::rasterDifference(fast.get(), general.get(), kBounds.size()).largest, 0);
    const std::vector<LegendRegion>& got = fastRecords.legendRegions();
    const std::vector<LegendRegion>& want = generalRecords.legendRegions();
    EXPECT_GE(got.size(), 3u) << "regions of the entries drawn";
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].x, want[i].x);
      EXPECT_EQ(got[i].y, want[i].y);
      EXPECT_EQ(got[i].first, want[i].first);
      EXPECT_EQ(got[i].textClipped, want[i].textClipped);
    }

    // On a recording target: the placement measures each text once, the paint none of them.
    com::ComPtr<grphcs::IGraphics> recording = recordingTarget(kBounds.width(), kBounds.height());
    engine.placeLayout(engine.areasLayout(), kBounds, recording.get());
    LegendPainter(engine.paintContext(recording.get(), false)).paint();
    engine.currentCalculator().result().setPlacedLegend(std::nullopt);
    for (const std::string& text : shape.texts)
      EXPECT_EQ(test::textMeasures(recording.get(), text), 1u) << text;
    EXPECT_EQ(test::drawnWrapped(recording.get(), shape.texts[1]), shape.wraps);
  }
}

/// A kept measure stands for the font and the entries it was taken of: another font, or another
/// number of entries, is measured anew.
TEST_F(LegendMeasureTest, AMeasureOfAnotherFontOrOtherEntriesIsNotTaken) {
  com::ComPtr<IChart> chart = chartOf({u"East", u"Northern region sales", u"West coast"});
  Chart& engine = body(chart);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
  core::KyLogFont font;
  ASSERT_EQ(engine.createLegendFont(target.get(), font), S_OK);
  const int32_t widest = widthOf(engine, target.get(), u"Northern region sales");
  core::KyLogFont otherFont = font;
  otherFont.lfHeight -= 4;
  struct Case {
    const char* name;
    PlacedLegendMeasure placed;
    int32_t widestText;
    std::size_t measured;
  };
  const Case cases[] = {
      {"the same font and entries", {font, 3, 7}, 7, 0},
      {"another font", {otherFont, 3, 7}, widest, 3},
      {"another number of entries", {font, 4, 7}, widest, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grphcs::RecordingGraphics::from(target.get())->clearLog();
    ChartLegendPainter painter(engine.paintContext(target.get(), false));
    painter.layout(target.get(), font, c.placed);
    EXPECT_EQ(painter.entries().size(), 3u);
    EXPECT_EQ(painter.widestText(), c.widestText);
    EXPECT_EQ(linesOf(target.get(), "measureText").size(), c.measured);
  }
}

}  // namespace
}  // namespace chart
