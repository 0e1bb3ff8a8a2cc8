// What the legend records and brackets beyond its drawing: its regions once after each layout,
// its markup groups, the tree legend of a series title provider with its expand buttons, and
// the part that a custom model keeps at its bottom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/CustomModelStub.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/paint/PainterSpies.h"
#include "chart/paint/SeriesItemStore.h"
#include "paint/PaintLayers.h"

namespace chart {
namespace {

using test::ItemStore;
using test::recordingTarget;

class LegendRegionsTest : public test::ChartPaintTest {
 protected:
  static void compose(const PaintLayerTable* table, grphcs::IGraphics* target,
                      const core::Rect& rect) {
    for (const std::shared_ptr<PaintLayer>& layer : *table)
      if (layer) layer->paint(target, &rect);
  }
};

TEST_F(LegendRegionsTest, RegionsAreRecordedOnTheFirstLegendPaintAfterALayout) {
  const core::Rect rect(0, 0, 500, 360);
  com::ComPtr<IChart> chart = makeChart(3, 4, rect);
  Chart& engine = body(chart);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(500, 360);
  compose(chart->paintFrame(target.get(), &rect, nullptr), target.get(), rect);
  const std::vector<LegendRegion> first = engine.paintRecords().legendRegions();
  ASSERT_EQ(first.size(), 3u);
  const core::Rect legend = engine.areasLayout().legendHolder().contentRect;
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(first[i].first, static_cast<int32_t>(i));
    EXPECT_EQ(first[i].kind, 0);
    EXPECT_GE(first[i].x[2], first[i].x[0]);
    EXPECT_LE(first[i].x[2], legend.right);
    EXPECT_GE(first[i].y[0], legend.top);
  }
  // The next composition records nothing new.
  compose(chart->paintFrame(target.get(), &rect, nullptr), target.get(), rect);
  EXPECT_EQ(engine.paintRecords().legendRegions().size(), 3u);
  // A change recalculates, which clears the records; the next paint records them again.
  chart->setTitleTextNotify(test::englishText(u"Revenue"));
  EXPECT_TRUE(engine.paintRecords().legendRegions().empty());
  compose(chart->paintFrame(target.get(), &rect, nullptr), target.get(), rect);
  EXPECT_EQ(engine.paintRecords().legendRegions().size(), 3u);

  // Drawing into a foreign target records no legend regions.
  chart->setTitleTextNotify(test::englishText(u"Sales"));
  chart->drawToSize(target.get(), rect, false, 100);
  EXPECT_TRUE(engine.paintRecords().legendRegions().empty());
}

TEST_F(LegendRegionsTest, EveryLegendItemIsInsideItsMarkupGroup) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 500, 360));
  test::RecordingTagger tagger;
  chart->setMarkupTagger(&tagger);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(500, 360);
  body(chart).paintLegend(target.get(), false);
  chart->setMarkupTagger(nullptr);
  EXPECT_EQ(tagger.calls,
            (std::vector<std::string>{"beginLegendItem 0 0 -2", "endLegendItem 0 0 -2",
                                      "beginLegendItem 0 1 -2", "endLegendItem 0 1 -2"}));
}

TEST_F(LegendRegionsTest, ASeriesTitleProviderGivesATreeLegend) {
  struct Case {
    const char* name;
    bool nested;
    bool expanded;
    std::size_t buttons;
    std::size_t samples;
  };
  const Case cases[] = {
      // An expanded group shows no sample of its own.
      {"expanded tree", true, true, 1, 2},
      {"collapsed tree", true, false, 1, 3},
      {"flat list", false, false, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemStore store;
    store.nested = c.nested;
    store.expanded = c.expanded;
    com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 500, 360));
    Chart& engine = body(chart);
    chart->setSeriesTitleProvider(&store);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(500, 360);
    engine.paintLegend(target.get(), false);
    const std::vector<test::DrawnText> texts = test::drawnTexts(target.get());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Group");
    EXPECT_EQ(texts[2].text, "Child B");
    // Children stand indented beside their group.
    EXPECT_GT(texts[1].box.left, texts[0].box.left);
    EXPECT_LT(texts[0].box.top, texts[1].box.top);
    EXPECT_EQ(test::linesOf(target.get(), "drawPolygon").size(), c.buttons);
    // Every sample is a framed fill (the legend area itself is transparent).
    std::size_t samples = 0;
    for (const std::string& fill : test::linesOf(target.get(), "fillRectangle"))
      samples += fill.find("pen(null)") == std::string::npos;
    EXPECT_EQ(samples, c.samples);
    const std::size_t bars = c.buttons == 0 ? 0 : (c.expanded ? 1 : 2);
    EXPECT_EQ(test::linesOf(target.get(), "drawLineXY").size(), bars);
    chart->setSeriesTitleProvider(nullptr);
  }
}

TEST_F(LegendRegionsTest, TheTreeLegendRecordsItsExpandButtons) {
  ItemStore store;
  const core::Rect rect(0, 0, 500, 360);
  com::ComPtr<IChart> chart = makeChart(3, 2, rect);
  Chart& engine = body(chart);
  chart->setSeriesTitleProvider(&store);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(500, 360);
  compose(chart->paintFrame(target.get(), &rect, nullptr), target.get(), rect);
  ASSERT_EQ(engine.paintRecords().expandButtons().size(), 1u);
  const ExpandButtonRegion& button = engine.paintRecords().expandButtons()[0];
  EXPECT_EQ(button.item, 0);
  EXPECT_DOUBLE_EQ(button.right - button.left, 9.0);  // round(9 x scale 1)
  // Sample and text of the two children (the expanded group has no sample).
  EXPECT_EQ(engine.paintRecords().legendRegions().size(), 5u);
  chart->setSeriesTitleProvider(nullptr);
}

/// A custom model that keeps 20 pixels at the bottom of the legend and records the paint.
class LegendExtraModel final : public test::CustomModelStub {
 public:
  bool collectsHitRegionsNow() override { return true; }
  void legendExtraHeight(bool, int32_t* height) override { *height = 20; }
  void paintLegendExtra(bool, grphcs::IGraphics*, int32_t left, int32_t top, int32_t right,
                        int32_t bottom, bool, bool) override {
    painted = core::Rect(left, top, right, bottom);
    ++paints;
  }
  core::Rect painted;
  int paints = 0;
};

TEST_F(LegendRegionsTest, ACustomModelPaintsTheExtraPartBelowTheItems) {
  LegendExtraModel model;
  com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 500, 360));
  Chart& engine = body(chart);
  chart->setCustomModel(&model);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(500, 360);
  engine.paintLegend(target.get(), false);
  const core::Rect items = engine.areasLayout().legendHolder().contentRect;
  ASSERT_EQ(model.paints, 1);
  EXPECT_EQ(model.painted.bottom, items.bottom);
  EXPECT_EQ(model.painted.top, items.bottom - 20);
  for (const test::DrawnText& text : test::drawnTexts(target.get()))
    EXPECT_LE(text.box.bottom, items.bottom - 20);
  chart->setCustomModel(nullptr);
}

}  // namespace
}  // namespace chart
