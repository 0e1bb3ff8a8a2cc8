/*
 * Paints titles and legends into recording targets and compares the logged texts, boxes, brushes
 * and options with the area layout and the chart's settings. Tests of the drawing overwrite the
 * title or legend holder of the area layout and call paintLegend or paintTitle. Tests of the
 * content build a ChartLegendPainter from a paint context, run its layout with the legend font and
 * read its entries. That layout has to come first, since the entries, line height and widest text
 * are read from its outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "annotations/ChartTrendlinesObject.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "paint/ChartServiceTables.h"
#include "paint/PaintLayers.h"
#include "paint/ScatterDataModel.h"
#include "painters/ChartLegendPainter.h"
#include "painters/LegendPainter.h"
#include "platform/core/Font.h"

namespace chart {
namespace {

using test::DrawnText;
using test::drawnTexts;
using test::recordingTarget;

class TitleLegendPainterTest : public test::ChartPaintTest {};

int32_t roundHalfAway(double value) {
  return static_cast<int32_t>(value < 0 ? value - 0.5 : value + 0.5);
}

TEST_F(TitleLegendPainterTest, TitleAndLegendAreDrawnWhereTheAreaLayoutPlacedThem) {
  const core::Rect rect(0, 0, 500, 360);
  com::ComPtr<IChart> chart = makeChart(3, 4, rect);
  Chart& engine = body(chart);
  ChartAreasLayout& layout = engine.areasLayout();
  ASSERT_FALSE(layout.titleHolder().contentRect.isEmpty());
  ASSERT_FALSE(layout.legendHolder().contentRect.isEmpty());
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(500, 360);

  // paintFrame returns the table of layers, and the title and legend appear once their layer is
  // painted from it. The exact count of texts below also shows that paintFrame itself wrote no
  // text to this target.
  const PaintLayerTable* table = chart->paintFrame(target.get(), &rect, nullptr);
  (*table)[kLayerTitleAndLegend]->paint(target.get(), &rect);

  const std::vector<DrawnText> texts = drawnTexts(target.get());
  // Three series names and one title.
  ASSERT_EQ(texts.size(), 4u);
  // The legend is drawn before the title.
  EXPECT_EQ(texts.back().text, "Sales");
  EXPECT_EQ(texts.back().box, layout.titleHolder().contentRect);
  const core::Rect legend = layout.legendHolder().contentRect;
  // Stops one short of the end because the last text is the title. The remaining ones must carry
  // the series names in series order and lie within the legend's rectangle.
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    SCOPED_TRACE(texts[i].text);
    EXPECT_EQ(texts[i].text,
              test::utf8(engine.getRenderSeries(static_cast<int32_t>(i))->getText(u"en")));
    EXPECT_GE(texts[i].box.left, legend.left);
    EXPECT_LE(texts[i].box.right, legend.right);
    EXPECT_GE(texts[i].box.top, legend.top);
    EXPECT_LE(texts[i].box.bottom, legend.bottom);
  }
}

// The columns share the full width and the rows the full height. Say cw is 60, lh 16 and s 2: the
// area is 210 wide, so three columns fit and start 70 apart at 20, 90 and 160. Two rows in a
// height of 48 start 24 apart, at 300 and 324, since 24 exceeds the minimum of lh + s = 18. Item 3
// opens the second row.
TEST_F(TitleLegendPainterTest, FiveItemsInAnAreaOfThreeColumnsTakeTwoRows) {
  com::ComPtr<IChart> chart = makeChart(5, 2, core::Rect(0, 0, 600, 400));
  Chart& engine = body(chart);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
  core::KyLogFont font;
  ASSERT_EQ(engine.createLegendFont(target.get(), font), S_OK);
  ChartLegendPainter painter(engine.paintContext(target.get(), false));
  // Run only to measure: the line height and the widest text are needed to size an area that holds
  // a known number of columns.
  painter.layout(target.get(), font);
  ASSERT_EQ(painter.entries().size(), 5u);
  const int32_t s = engine.twoPixelsScaled();
  const int32_t lh = painter.lineHeight();
  // The room one item needs: the widest text, a sample as wide as the line is high, and two gaps.
  const int32_t cw = painter.widestText() + lh + 2 * s;
  // Room for three columns but not four.
  AreaPlacementHolder& legend = engine.areasLayout().legendHolder();
  legend.outerRect = legend.contentRect = core::Rect(20, 300, 20 + 3 * cw + cw / 2, 300 + 3 * lh);
  // Drops whatever the measuring logged, so that the texts read below come from paintLegend alone.
  grphcs::RecordingGraphics::from(target.get())->clearLog();

  engine.paintLegend(target.get(), false);

  const std::vector<DrawnText> texts = drawnTexts(target.get());
  ASSERT_EQ(texts.size(), 5u);
  const double columnStep = (3 * cw + cw / 2) / 3.0;
  const double rowStep = std::max<double>(lh + s, 3 * lh / 2.0);
  for (int32_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const int32_t column = i % 3;
    const int32_t row = i / 3;
    const int32_t x = 20 + roundHalfAway(column * columnStep);
    // Within its column an item has a gap, the square sample and another gap before its text.
    EXPECT_EQ(texts[static_cast<std::size_t>(i)].box.left, x + s + lh + s);
    EXPECT_EQ(texts[static_cast<std::size_t>(i)].box.top, 300 + roundHalfAway(row * rowStep));
  }
}

TEST_F(TitleLegendPainterTest, ALegendNarrowerThanOneSampleDrawsNoItem) {
  com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 600, 400));
  Chart& engine = body(chart);
  AreaPlacementHolder& legend = engine.areasLayout().legendHolder();
  // Only 14 - 10 = 4 pixels wide, but 190 high, so it is the width that leaves no room for an
  // item.
  legend.outerRect = legend.contentRect = core::Rect(10, 10, 14, 200);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
  engine.paintLegend(target.get(), false);
  EXPECT_TRUE(drawnTexts(target.get()).empty());
}

// The anchor and the wrapping change together, and only when the text fits neither in width nor in
// height. A box 10 wide and 60 high still wraps with anchor 1, because the broken lines have room
// below each other; at a height of 12 the anchor becomes 0 and wrapping is turned off.
TEST_F(TitleLegendPainterTest, TitleOptionsTellWhetherTheTextFits) {
  struct Case {
    const char* name;
    core::Rect title;
    int32_t anchor;
    bool wraps;
  };
  const Case cases[] = {
      {"fits", core::Rect(0, 0, 400, 60), 1, true},
      {"too wide, high enough", core::Rect(0, 0, 10, 60), 1, true},
      {"too wide and too low", core::Rect(0, 0, 10, 12), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(2, 2, core::Rect(0, 0, 600, 400));
    Chart& engine = body(chart);
    AreaPlacementHolder& title = engine.areasLayout().titleHolder();
    title.outerRect = title.contentRect = c.title;
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
    engine.paintTitle(target.get(), false);
    const std::vector<DrawnText> texts = drawnTexts(target.get());
    ASSERT_EQ(texts.size(), 1u);
    // Just the first and the third option vary between the cases; the others must stay the same
    // whether or not the text fits.
    const std::string options =
        "opts(" + std::to_string(c.anchor) + ",1," + (c.wraps ? "1" : "0") + ",1,0,1,4)";
    EXPECT_NE(texts[0].rest.find(options), std::string::npos) << texts[0].rest;
  }
}

// Order 0 leaves the direction to the chart type: the stacked column (5) lists its series from
// last to first, the plain column (4) from first to last. Order 1 lists them directly even for the
// stacked type. The entry keeps the index of its series, so a reversed legend reads 2, 1, 0.
TEST_F(TitleLegendPainterTest, LegendEntriesFollowTheLegendOrderAndTheSampleRules) {
  struct Case {
    const char* name;
    int32_t chartType;
    int32_t seriesOrder;
    std::vector<int32_t> indexes;
    bool lineSample;
    int32_t marker;
  };
  const Case cases[] = {
      {"stacked column reversed", 5, 0, {2, 1, 0}, false, 1},
      {"stacked column direct", 5, 1, {0, 1, 2}, false, 1},
      {"column", 4, 0, {0, 1, 2}, false, 1},
      {"line with line samples", 0, 0, {0, 1, 2}, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 600, 400));
    chart->setChartTypeNotify(c.chartType);
    chart->setSeriesOrderInLegend(c.seriesOrder);
    Chart& engine = body(chart);
    // A tiny target is enough, because the layout only measures and nothing drawn is examined.
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(10, 10);
    core::KyLogFont font;
    ASSERT_EQ(engine.createLegendFont(target.get(), font), S_OK);
    ChartLegendPainter painter(engine.paintContext(target.get(), false));
    painter.layout(target.get(), font);
    std::vector<int32_t> indexes;
    for (const LegendEntry& entry : painter.entries()) {
      indexes.push_back(entry.index);
      EXPECT_EQ(entry.lineSample, c.lineSample);
      // A marker of -1 in the table means that the kind is not checked, as for entries sampled by
      // a line.
      if (c.marker >= 0) {
        EXPECT_EQ(entry.markerKind, c.marker);
      }
    }
    EXPECT_EQ(indexes, c.indexes);
    // One flag for the whole legend, which must match the samples of the single entries.
    EXPECT_EQ(painter.hasLineSample(), c.lineSample);
    EXPECT_GT(painter.lineHeight(), 0);
    EXPECT_GT(painter.widestText(), 0);
  }
}

TEST_F(TitleLegendPainterTest, ScatterAndBubbleLegendsListTheLegendSeriesOfTheDataModel) {
  struct Case {
    const char* name;
    int32_t chartType;
    bool gradient;
    /// The marker of a bubble legend; -1: the scatter's automatic markers, cycled by series.
    int32_t bubbleMarker;
  };
  const Case cases[] = {
      {"scatter: automatic markers cycle by series", 43, false, -1},
      {"bubble: circles", 44, false, 2},
      {"bubble with gradient: shaded balls", 44, true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 600, 400));
    Chart& engine = body(chart);
    engine.setGradient(c.gradient, SetOptions::silent());
    chart->setChartTypeNotify(c.chartType);
    const ScatterDataModel* model = engine.scatterDataModel();
    ASSERT_NE(model, nullptr);
    // The expected list is read from the data model, and the comparison at the end covers its
    // order as well as its content.
    std::vector<int32_t> expected;
    for (int32_t j = 0; j < model->getLegendSeriesCount(); ++j)
      expected.push_back(model->getLegendSeriesIndex(j));
    ASSERT_FALSE(expected.empty());
    // Three series: the first one supplies the points axis and is not listed.
    EXPECT_EQ(std::count(expected.begin(), expected.end(), 0), 0);

    com::ComPtr<grphcs::IGraphics> target = recordingTarget(10, 10);
    core::KyLogFont font;
    ASSERT_EQ(engine.createLegendFont(target.get(), font), S_OK);
    ChartLegendPainter painter(engine.paintContext(target.get(), false));
    painter.layout(target.get(), font);
    std::vector<int32_t> indexes;
    for (const LegendEntry& entry : painter.entries()) {
      indexes.push_back(entry.index);
      // The automatic marker goes by the series index, not by the row in the legend. Series 0 is
      // not listed, so an entry for series 1 takes the marker code of 1 even when it is the top
      // row.
      EXPECT_EQ(entry.markerKind,
                c.bubbleMarker >= 0 ? c.bubbleMarker : ChartServiceTables::cycleCode(entry.index));
      tql::WString text;
      model->getSeriesText(text, entry.index);
      EXPECT_EQ(test::utf8(entry.text), test::utf8(text));
      // Stops the test before the colour of a series that is not displayed would be looked up.
      ASSERT_NE(engine.displayedSeries(entry.index), nullptr);
      EXPECT_EQ(entry.color, engine.calculator().result().seriesDrawColor(entry.index));
    }
    EXPECT_EQ(indexes, expected);
  }
}

// The value 2 hides series 1 from the legend. The others keep their own indexes, 0 and 2, and are
// not renumbered, so an entry can still be traced back to its series.
TEST_F(TitleLegendPainterTest, SeriesHiddenFromTheLegendHaveNoEntry) {
  com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 600, 400));
  chart->setSeriesShowGraphicalDataRepresentationInChartLegend(1, 2);
  Chart& engine = body(chart);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(10, 10);
  core::KyLogFont font;
  ASSERT_EQ(engine.createLegendFont(target.get(), font), S_OK);
  ChartLegendPainter painter(engine.paintContext(target.get(), false));
  painter.layout(target.get(), font);
  std::vector<int32_t> indexes;
  for (const LegendEntry& entry : painter.entries()) indexes.push_back(entry.index);
  EXPECT_EQ(indexes, (std::vector<int32_t>{0, 2}));
}

// Type 5 reverses the series to 1, 0, but the trend lines come after them in the order of their
// collection. Their index is the position in that collection, so hiding the middle one of three
// leaves 0 and 2.
TEST_F(TitleLegendPainterTest, TrendLinesShownInTheLegendFollowTheSeriesEvenWhenTheseAreReversed) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 600, 400));
  chart->setChartTypeNotify(5);
  Chart& engine = body(chart);
  const int64_t seriesId = engine.getSeriesIdAt(1);
  com::ComPtr<ITrendlines> collection = makeTrendlinesObject();
  collection->setSeries(chart.get(), seriesId);
  collection->add()->setShowInLegend(true);
  collection->add()->setShowInLegend(false);
  collection->add()->setShowInLegend(true);
  // The map is keyed by series id, not by series index, and its entry holds a reference to the
  // collection.
  engine.getTrendlineMap()[seriesId] = com::ComPtr<IUnknown>(collection.get());

  com::ComPtr<grphcs::IGraphics> target = recordingTarget(10, 10);
  core::KyLogFont font;
  ASSERT_EQ(engine.createLegendFont(target.get(), font), S_OK);
  ChartLegendPainter painter(engine.paintContext(target.get(), false));
  painter.layout(target.get(), font);

  struct Expected {
    int32_t kind;
    int32_t index;
  };
  const Expected expected[] = {{LegendEntry::kSeries, 1},
                               {LegendEntry::kSeries, 0},
                               {LegendEntry::kTrendline, 0},
                               {LegendEntry::kTrendline, 2}};
  ASSERT_EQ(painter.entries().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const LegendEntry& entry = painter.entries()[i];
    EXPECT_EQ(entry.kind, expected[i].kind);
    EXPECT_EQ(entry.index, expected[i].index);
    if (entry.kind == LegendEntry::kTrendline) {
      // The entry keeps the owner's id in 32 bits, hence the cast of the 64-bit series id.
      EXPECT_EQ(entry.ownerKey, static_cast<int32_t>(seriesId));
      EXPECT_TRUE(entry.lineSample);
    }
  }
  // The map holds the collection, and the collection was given the chart. Emptying the map
  // releases that entry before both go out of scope.
  engine.getTrendlineMap().clear();
}

TEST_F(TitleLegendPainterTest, MonochromeLegendIsWhiteWithBlackFrameTextsAndHatchedSamples) {
  com::ComPtr<IChart> chart = makeChart(2, 2, core::Rect(0, 0, 600, 400));
  chart->setLegendAreaTransparentNotify(false);
  // A visible background colour is set so that the white fill expected below proves that the
  // monochrome pass overrides it.
  chart->setLegendAreaBackColorNotify(core::Color(0x00336699u));
  Chart& engine = body(chart);
  AreaPlacementHolder& legend = engine.areasLayout().legendHolder();
  legend.outerRect = legend.contentRect = core::Rect(0, 0, 300, 100);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);

  engine.paintLegend(target.get(), true);

  const std::vector<std::string> fills = test::linesOf(target.get(), "fillRectangle");
  ASSERT_FALSE(fills.empty());
  // The background has to be the first fill, over the full legend area, or it would cover the
  // samples.
  EXPECT_EQ(fills.front(), "fillRectangle solid(#FFFFFFFF) rect(0,0,300,100) pen(null)");
  for (const DrawnText& text : drawnTexts(target.get()))
    EXPECT_NE(text.rest.find("solid(#FF000000)"), std::string::npos) << text.rest;
  bool hatched = false;
  for (const std::string& line : test::logOf(target.get()))
    hatched = hatched || line.find("hatch(") != std::string::npos;
  EXPECT_TRUE(hatched);
}

// One legend is painted with a context stripped of the brushes of the pass, the other through the
// engine. Equal logs mean that the painter picks the same hatches in the same order either way.
TEST_F(TitleLegendPainterTest, ALegendPaintedWithoutThePassBrushesHatchesAsAFreshPassWould) {
  com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 600, 400));
  Chart& engine = body(chart);
  AreaPlacementHolder& legend = engine.areasLayout().legendHolder();
  legend.outerRect = legend.contentRect = core::Rect(0, 0, 300, 100);

  com::ComPtr<grphcs::IGraphics> own = recordingTarget(600, 400);
  PaintContext context = engine.paintContext(own.get(), true);
  context.monochromeBrushes = nullptr;
  LegendPainter(context).paint();

  // Resets the paint state between the two runs, so that the second one starts as a fresh pass.
  engine.refreshPaintState();
  com::ComPtr<grphcs::IGraphics> shared = recordingTarget(600, 400);
  engine.paintLegend(shared.get(), true);

  const std::vector<std::string>& log = test::logOf(own.get());
  // Guards the comparison below: two logs without any hatch would be equal too and prove nothing.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("hatch(") != std::string::npos;
  }));
  EXPECT_EQ(log, test::logOf(shared.get()));
}

}  // namespace
}  // namespace chart
