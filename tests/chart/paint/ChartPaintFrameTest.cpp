/*
 * Checks how a chart keeps its painting in six layers between paints and when those layers are
 * built anew. Each test has paintFrame fill the chart's layer table for a recording target, then
 * judges reuse by comparing layer pointers and the logs of the surfaces. The table is changed in
 * place by later calls on the chart, so tests that compare before and after first take a copy of
 * its shared pointers. Layers reach the target only when a test paints them itself, after
 * paintFrame has returned.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "chart/paint/ChartPaintTestSupport.h"
#include "paint/PaintLayers.h"

namespace chart {
namespace {

using test::linesOf;
using test::recordingTarget;

class ChartPaintFrameTest : public test::ChartPaintTest {
 protected:
  // The copy shares ownership, so dropped layers stay alive while it exists. A rebuilt layer
  // therefore cannot reuse an old address, and unequal pointers prove a new object.
  static std::array<std::shared_ptr<PaintLayer>, 6> copyOf(const PaintLayerTable* table) {
    std::array<std::shared_ptr<PaintLayer>, 6> copy;
    for (std::size_t i = 0; i < copy.size(); ++i) copy[i] = (*table)[i];
    return copy;
  }
  // Paints in slot order, since later layers cover earlier ones, and passes over slots that hold
  // nothing.
  static void compose(const PaintLayerTable* table, grphcs::IGraphics* target,
                      const core::Rect& rect) {
    for (const std::shared_ptr<PaintLayer>& layer : *table)
      if (layer) layer->paint(target, &rect);
  }
  // Null for a layer that is not a SurfaceLayer and also for an empty slot, because dynamic_cast
  // of a null pointer gives null.
  static grphcs::IGraphics* surfaceOf(const std::shared_ptr<PaintLayer>& layer) {
    auto* surface = dynamic_cast<SurfaceLayer*>(layer.get());
    return surface ? surface->surface() : nullptr;
  }
};

TEST_F(ChartPaintFrameTest, OffscreenLayersArePaintedOnceAndReplayedUntilAChangeDropsThem) {
  const core::Rect rect(0, 0, 400, 300);
  com::ComPtr<IChart> chart = makeChart(3, 4, rect);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);

  const PaintLayerTable* table = chart->paintFrame(target.get(), &rect, nullptr);
  ASSERT_NE(table, nullptr);
  const auto first = copyOf(table);
  for (const auto& layer : first) EXPECT_TRUE(layer);
  ASSERT_NE(surfaceOf(first[kLayerPlotBackground]), nullptr);
  ASSERT_NE(surfaceOf(first[kLayerBody]), nullptr);
  // Taken before the first compose; an unchanged count after the second paintFrame shows that
  // nothing more was drawn on this surface.
  const std::size_t backgroundCalls = test::logOf(surfaceOf(first[kLayerPlotBackground])).size();
  EXPECT_GT(backgroundCalls, 0u);
  compose(table, target.get(), rect);

  // No change in between: nothing is built or painted again, the same surfaces are replayed.
  table = chart->paintFrame(target.get(), &rect, nullptr);
  EXPECT_EQ(copyOf(table), first);
  EXPECT_EQ(test::logOf(surfaceOf(first[kLayerPlotBackground])).size(), backgroundCalls);
  compose(table, target.get(), rect);
  // The target's log was not cleared in between, so it covers both composes: two surfaces replayed
  // twice give 2 x 2 = 4 lines.
  EXPECT_EQ(linesOf(target.get(), "drawPicture").size(), 4u);

  // A setter that changes the chart drops all six layers; the next paint builds six new ones.
  chart->setTitleTextNotify(test::englishText(u"Revenue"));
  // Reads the table from the earlier paintFrame on purpose: the setter empties its slots without
  // waiting for the next paint.
  for (const auto& layer : *table) EXPECT_FALSE(layer);
  table = chart->paintFrame(target.get(), &rect, nullptr);
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE((*table)[i]);
    EXPECT_NE((*table)[i], first[i]);
  }
}

TEST_F(ChartPaintFrameTest, DroppingLayersEmptiesSlotsAndKeepsSix) {
  const core::Rect rect(0, 0, 300, 200);
  com::ComPtr<IChart> chart = makeChart(2, 3, rect);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(300, 200);
  const PaintLayerTable* table = chart->paintFrame(target.get(), &rect, nullptr);
  const auto built = copyOf(table);

  chart->dropPaintLayer(kLayerBody);
  // The valid slots are 0 to 5, so 6 and -1 lie just outside on either side and must change
  // nothing; the loop below would show any other slot that was emptied.
  chart->dropPaintLayer(6);
  chart->dropPaintLayer(-1);
  for (std::size_t i = 0; i < built.size(); ++i)
    EXPECT_EQ((*table)[i] == nullptr, i == kLayerBody) << i;

  // Only the dropped body is painted again.
  table = chart->paintFrame(target.get(), &rect, nullptr);
  for (std::size_t i = 0; i < built.size(); ++i)
    EXPECT_EQ((*table)[i] == built[i], i != kLayerBody) << i;

  chart->dropPaintLayers();
  EXPECT_EQ(table->size(), 6u);
  for (const auto& layer : *table) EXPECT_FALSE(layer);
}

// The paint rectangle is 300 by 200 with its corner at (10, 20). Drawing on a surface is shifted
// by (-10, -20), so chart point (10, 20) lands on surface point (0, 0), and the layer's offset of
// (10, 20) puts it back when the surface is replayed.
TEST_F(ChartPaintFrameTest, SurfacesOfAPaintRectangleAwayFromTheOriginAreMovedBackByItsCorner) {
  const core::Rect rect(10, 20, 310, 220);
  com::ComPtr<IChart> chart = makeChart(2, 3, rect);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  const PaintLayerTable* table = chart->paintFrame(target.get(), &rect, nullptr);

  for (int32_t slot : {kLayerPlotBackground, kLayerBody}) {
    SCOPED_TRACE(slot);
    auto* layer = dynamic_cast<SurfaceLayer*>((*table)[static_cast<std::size_t>(slot)].get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->offset(), core::Point(10, 20));
    const std::vector<std::string> transforms = linesOf(layer->surface(), "setTransform");
    ASSERT_FALSE(transforms.empty());
    EXPECT_EQ(transforms.front(), "setTransform matrix(1,0,0,1,-10,-20)");
  }
  // The plot background is filled where the layout placed the plot, in chart coordinates.
  const core::Rect plot = body(chart).areasLayout().plotHolder().outerRect;
  // The edges are not reduced by the corner (10, 20): the log keeps the coordinates as passed, and
  // the shift is left to the transform.
  const std::string fill = "fillRectangle solid(#FFFFFFFF) rect(" + std::to_string(plot.left) +
                           "," + std::to_string(plot.top) + "," + std::to_string(plot.right) + "," +
                           std::to_string(plot.bottom) + ") pen(null)";
  const auto fills = linesOf(surfaceOf((*table)[kLayerPlotBackground]), "fillRectangle");
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front(), fill);
}

TEST_F(ChartPaintFrameTest, CallbackLayersKeepTheMonochromeFlagTheyWereBuiltWith) {
  const core::Rect rect(0, 0, 400, 300);
  com::ComPtr<IChart> chart = makeChart(2, 3, rect);
  // The low byte of the colour is red, so 0x000000FF appears in the log as #FFFF0000, which is
  // written alpha first.
  chart->setTitleAreaTextColorNotify(core::Color(0x000000FFu));
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  // Clears the log first, so that only the text of this paint is found, then paints the title and
  // legend layer alone. The 16 characters cut out are exactly one brush, such as solid(#FFFF0000).
  auto titleBrush = [&] {
    grphcs::RecordingGraphics::from(target.get())->clearLog();
    const PaintLayerTable* table = chart->paintFrame(target.get(), &rect, nullptr);
    (*table)[kLayerTitleAndLegend]->paint(target.get(), &rect);
    for (const test::DrawnText& text : test::drawnTexts(target.get()))
      if (text.text == "Sales") return text.rest.substr(text.rest.find("solid("), 16);
    return std::string("no title");
  };

  EXPECT_EQ(titleBrush(), "solid(#FFFF0000)");
  // Setting the flag drops no layers, so the kept title layer goes on painting in red. Only the
  // layer built after dropPaintLayers picks up the new flag and paints in black.
  body(chart).setMonochrome(true);
  EXPECT_EQ(titleBrush(), "solid(#FFFF0000)");
  chart->dropPaintLayers();
  EXPECT_EQ(titleBrush(), "solid(#FF000000)");
}

}  // namespace
}  // namespace chart
