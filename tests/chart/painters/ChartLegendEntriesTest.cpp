// What the legend entries show of the chart's selection and automatic styles, and the samples
// that tooltips ask for.
#include <gtest/gtest.h>

#include <vector>

#include "annotations/ChartTrendlinesObject.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "paint/ValueColors.h"
#include "painters/ChartLegendPainter.h"
#include "platform/core/Font.h"

namespace chart {
namespace {

using test::recordingTarget;

// Kinds 1 to 3 are shapes that an entry can show; 4 and 5 are settings from which the legend works
// out one of these shapes.
constexpr int32_t kSquare = 1;
constexpr int32_t kCircle = 2;
constexpr int32_t kRhombus = 3;
constexpr int32_t kAuto = 4;
constexpr int32_t kAlternation = 5;

class ChartLegendEntriesTest : public test::ChartPaintTest {
 protected:
  // Lays out a legend on a small recording target and hands back its entries by value, since the
  // painter ends with this function. Entries taken earlier therefore stay as they were when the
  // chart changes later.
  std::vector<LegendEntry> entriesOf(Chart& engine) {
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(10, 10);
    core::KyLogFont font;
    // Fills in the font that layout needs, so it has to come first.
    EXPECT_EQ(engine.createLegendFont(target.get(), font), S_OK);
    ChartLegendPainter painter(engine.paintContext(target.get(), false));
    painter.layout(target.get(), font);
    return painter.entries();
  }
  /// A collection of trend lines of series, shown in the legend with the given markers.
  com::ComPtr<ITrendlines> addTrendlines(IChart& chart, int32_t series,
                                         const std::vector<int32_t>& markers) {
    // The trend line map is keyed by series id, not by index.
    const int64_t id = chart.getSeriesIdAt(series);
    com::ComPtr<ITrendlines> collection = makeTrendlinesObject();
    collection->setSeries(&chart, id);
    for (int32_t marker : markers) {
      ITrendline* line = collection->add();
      line->setShowInLegend(true);
      line->setMarker(marker);
    }
    // The map takes its own reference, so the collection stays with the chart even if the caller
    // drops the result. Tests that call this clear the map before they end.
    chart.getTrendlineMap()[id] = com::ComPtr<IUnknown>(collection.get());
    return collection;
  }
};

TEST_F(ChartLegendEntriesTest, AutomaticMarkersFollowTheDisplayPositions) {
  for (int32_t marker : {kAuto, kAlternation}) {
    SCOPED_TRACE(marker);
    com::ComPtr<IChart> chart = makeChart(4, 3, core::Rect(0, 0, 600, 400));
    chart->setChartTypeNotify(chartTypeNumber(ChartType::Line));
    for (int32_t s = 0; s < 4; ++s) chart->setSeriesMarker(s, marker);
    std::vector<int32_t> markers;
    for (const LegendEntry& entry : entriesOf(body(chart))) markers.push_back(entry.markerKind);
    // The shapes repeat every three positions, beginning with the rhombus: 0 rhombus, 1 square, 2
    // circle. The fourth series shows the wrap, as position 3 is a rhombus again. Both settings
    // give the same row.
    EXPECT_EQ(markers, (std::vector<int32_t>{kRhombus, kSquare, kCircle, kRhombus}));
  }
}

TEST_F(ChartLegendEntriesTest, BarChartsListTheirSeriesInThePointsOrder) {
  struct Case {
    const char* name;
    int32_t pointsOrder;
    std::vector<int32_t> indexes;
  };
  // Points from the top down stand in the order of the series; from the bottom up reversed.
  const Case cases[] = {{"Auto: from the top on current hosts", 0, {0, 1, 2}},
                        {"TopToBottom", 1, {0, 1, 2}},
                        {"BottomToTop", 2, {2, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 600, 400));
    chart->setChartTypeNotify(chartTypeNumber(ChartType::Bar));
    chart->setBarChartPointsOrder(c.pointsOrder);
    std::vector<int32_t> indexes;
    // The index names the series, so its sequence shows the order of the entries: with order 2 the
    // last series comes first.
    for (const LegendEntry& entry : entriesOf(body(chart))) indexes.push_back(entry.index);
    EXPECT_EQ(indexes, c.indexes);
  }
}

TEST_F(ChartLegendEntriesTest, TheSelectionMarksItsSeriesAndDimsTheOthers) {
  com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 600, 400));
  Chart& engine = body(chart);
  // Taken before anything is selected, as the reference for the undimmed colours.
  const std::vector<LegendEntry> plain = entriesOf(engine);
  ASSERT_EQ(plain.size(), 3u);
  ChartSelectedObjects* selection = engine.selection();
  ASSERT_NE(selection, nullptr);
  selection->addSeries(engine.getSeriesIdAt(1));
  const std::vector<LegendEntry> selected = entriesOf(engine);
  ASSERT_EQ(selected.size(), 3u);
  // Built after the selection is made, so that it dims the same series as the legend does.
  const ValueColors colors(engine.paintContext(nullptr, false));
  for (int32_t s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    EXPECT_FALSE(plain[s].selected);
    EXPECT_EQ(selected[s].selected, s == 1);
    EXPECT_EQ(selected[s].color, colors.highlightedSeriesColor(s));
    if (s == 1) {
      // Comparing with the plain entries as well proves that dimming took place; agreement with
      // ValueColors alone would also hold if neither dimmed.
      EXPECT_EQ(selected[s].color, plain[s].color);
    } else {
      EXPECT_NE(selected[s].color, plain[s].color);
    }
  }
}

TEST_F(ChartLegendEntriesTest, AutomaticTrendLineMarkersComeFromTheirSeriesAndPositions) {
  com::ComPtr<IChart> chart = makeChart(3, 3, core::Rect(0, 0, 600, 400));
  chart->setChartTypeNotify(chartTypeNumber(ChartType::Line));
  // Series 2 draws the automatic marker of its index; the trend lines' own positions 0, 1, 2
  // cycle like series.
  addTrendlines(*chart, 2, {kAuto, kAlternation, kAlternation, kAlternation});
  std::vector<int32_t> markers;
  // The series have entries of their own in the same list, which are passed over here.
  for (const LegendEntry& entry : entriesOf(body(chart)))
    if (entry.kind == LegendEntry::kTrendline) markers.push_back(entry.markerKind);
  // The first line takes the marker of series 2, a circle. The others go by their own positions,
  // with the first line counted: 1 is a square, 2 a circle, 3 a rhombus.
  EXPECT_EQ(markers, (std::vector<int32_t>{kCircle, kSquare, kCircle, kRhombus}));
  // Drops the chart's reference to the collection while the chart it was given is still alive.
  body(chart).getTrendlineMap().clear();
}

TEST_F(ChartLegendEntriesTest, TooltipSamplesOfSeriesAndTrendLines) {
  com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 600, 400));
  Chart& engine = body(chart);
  chart->setSeriesGraphicalRepresentationType(2, 1);
  // With series 0 selected, the legend would dim series 1; the sample asked for below must keep
  // the full colour.
  engine.selection()->addSeries(engine.getSeriesIdAt(0));
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(10, 10);
  // No layout is run on this painter: samples must be available without one.
  const ChartLegendPainter painter(engine.paintContext(target.get(), false));

  LegendEntry sample;
  ASSERT_TRUE(painter.getSeriesSampleStyle(1, sample));
  EXPECT_EQ(sample.markerKind, kSquare);
  EXPECT_FALSE(sample.lineSample);
  EXPECT_EQ(sample.color, engine.calculator().result().seriesDrawColor(1))
      << "a tooltip sample is not dimmed";
  ASSERT_TRUE(painter.getSeriesSampleStyle(2, sample));
  EXPECT_EQ(sample.line, engine.renderSeries(2)->Line) << "a series drawn as a line shows its line";
  // A separate entry with a known text, since sample already holds earlier results. A request for
  // a series that does not exist must return false and leave that text alone.
  LegendEntry untouched;
  untouched.text = tql::WString(u"kept");
  EXPECT_FALSE(painter.getSeriesSampleStyle(7, untouched));
  EXPECT_EQ(test::utf8(untouched.text), "kept");

  // Added after the painter was made, so the painter has to look up trend lines when a sample is
  // asked for.
  com::ComPtr<ITrendlines> lines = addTrendlines(*chart, 1, {kAuto, kAlternation});
  // Samples of trend lines are found by the id of their series and their position in its
  // collection.
  const int32_t key = static_cast<int32_t>(engine.getSeriesIdAt(1));
  ASSERT_TRUE(painter.getItemSampleStyle(key, 0, sample));
  EXPECT_EQ(sample.kind, LegendEntry::kTrendline);
  EXPECT_EQ(sample.markerKind, kSquare) << "the automatic marker of series 1";
  EXPECT_TRUE(sample.lineSample);
  EXPECT_EQ(test::utf8(sample.text), test::utf8(lines->item(0)->legendText()));
  ASSERT_TRUE(painter.getItemSampleStyle(key, 1, sample));
  // Unlike the legend entries, where the second line's alternating marker becomes a square, the
  // sample keeps the setting 5. Code that draws the sample must be ready for a kind that is not a
  // shape.
  EXPECT_EQ(sample.markerKind, kAlternation) << "an alternating marker is handed on";
  // Two ways to miss: position 2 lies past the two lines, and no collection is stored under key +
  // 1.
  EXPECT_FALSE(painter.getItemSampleStyle(key, 2, sample));
  EXPECT_FALSE(painter.getItemSampleStyle(key + 1, 0, sample));
  engine.getTrendlineMap().clear();
}

}  // namespace
}  // namespace chart
