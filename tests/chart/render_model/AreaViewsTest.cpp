/*
 * Checks the view side of a chart's legend, title and plot areas against a real chart from the
 * engine fixture. Settings go in through the chart's notify setters and come out through the
 * views, which are built on one shared source and one shared view context. Stub series log their
 * updates and supply legend lines, so the tests can see the order in which the plot and the legend
 * visit them. The arrangement tests update the legend and title first, then lay out all three
 * areas in a 600 by 400 chart and compare rectangles. The last test needs no chart and covers the
 * rounding of fractions to pixel edges.
 */
#include "render_model/PlotAreaView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RenderModelTestSupport.h"
#include "engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/IChart.h"
#include "interactive/ChartAreaViewSource.h"
#include "render_model/AreaViewArrangement.h"
#include "render_model/ChartView.h"
#include "render_model/CompositeView.h"
#include "render_model/LegendAreaView.h"
#include "render_model/PointScale.h"
#include "render_model/TitleAreaView.h"
#include "render_model/ValueScale.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

/// A series view that logs its updates and gives one legend line for itself and one per trend
/// line.
class LoggingSeries final : public PlotSeries {
 public:
  // Keeps a reference to the log, so the log must outlive the series. The tests declare it before
  // the plot that owns the views.
  LoggingSeries(int64_t key, std::vector<std::string>& log, int32_t trendLines = 0)
      : m_key(key), m_log(log), m_trendLines(trendLines) {}
  int64_t seriesKey() const override { return m_key; }
  // Changes the key without telling the plot. A plot that holds this view needs
  // seriesKeysChanged() before it is asked for keys again.
  void setKey(int64_t key) { m_key = key; }
  bool isShown() const override { return true; }
  ValueColumnView columnAt(int32_t) const override { return ValueColumnView(); }
  ValueColumn* valueColumnAt(int32_t) override { return nullptr; }
  int32_t valueDimension() const override { return 1; }
  ValueColumn& startValues() override { return m_starts; }
  std::optional<core::Numeric> rawValue(int32_t) const override { return std::nullopt; }
  int32_t stackMode() const override { return kNotStacked; }
  const tql::WString& stackName() const override { return m_name; }
  int32_t seriesKind() const override { return 0; }
  ScaleView* valueScale() const override { return nullptr; }
  ScaleView* pointScale() const override { return nullptr; }
  void detachScale(ScaleView*) override {}
  void invalidatePointView() override {}
  void update() override { m_log.push_back("series " + std::to_string(m_key)); }
  // Appends the series' own line first and its trend lines after it; the legend tests rely on this
  // order. Every block starts as a copy of the prefilled one, so style set by the legend carries
  // over.
  void appendLegendEntries(const AreaStyleBlock& prefilled,
                           std::vector<AreaStyleBlock>& out) override {
    AreaStyleBlock own = prefilled;
    own.item.setSeries(m_key);
    // Only the last decimal digit of the key is shown: key 3 gives "Series 3" and key 12 would
    // give "Series 2".
    own.text =
        tql::WString(u"Series ") + tql::WString(std::u16string(1, char16_t(u'0' + m_key % 10)));
    out.push_back(own);
    for (int32_t i = 0; i < m_trendLines; ++i) {
      AreaStyleBlock trend = prefilled;
      // The item holds the series key first and the trend line's index second, so the lines of one
      // series differ only in the second value.
      trend.item = ChartItemRef{ChartItemRef::SeriesItem, m_key, i};
      out.push_back(trend);
    }
  }

 private:
  int64_t m_key;
  std::vector<std::string>& m_log;
  int32_t m_trendLines;
  ValueColumn m_starts;
  tql::WString m_name;
};

/// The legend's entries as (item kind, first key) pairs, in their order.
std::vector<std::pair<int32_t, int64_t>> entryKeys(const LegendAreaView& legend) {
  std::vector<std::pair<int32_t, int64_t>> out;
  // The second value of the item is left out, so two trend lines of one series would give equal
  // pairs. The tests here use at most one per series.
  for (const auto& block : legend.legendEntries())
    out.emplace_back(block->item.kind, block->item.first);
  return out;
}

// Gives each test a fresh chart, a source that reads it and a view context. The views in the tests
// hold pointers to the source and the context, both of which live as long as the fixture object.
class AreaViewsTest : public test::ChartEngineTest {
 protected:
  void SetUp() override {
    ChartEngineTest::SetUp();
    m_chart = createChart();
    // The source is built from a chart reference, which exists only from here on; hence the
    // optional, which the tests dereference as &*m_source.
    m_source.emplace(*m_chart);
    m_presenter.setStyleSource(com::ComPtr<IUnknown>(m_chart->getStyle()), 96);
  }
  void TearDown() override {
    // Views local to a test body are already gone here. The chart is let go before the base
    // fixture takes down what its own SetUp made.
    m_chart = nullptr;
    ChartEngineTest::TearDown();
  }

  com::ComPtr<IChart> m_chart;
  std::optional<ChartAreaViewSource> m_source;
  ViewContext m_presenter;
};

// The chart takes colours with red in the low byte, the view answers them with alpha on top and
// red next: 0x00336699 becomes 0xFF996633. Transparency turns that alpha to 0 and keeps the other
// three bytes, while the border stays opaque. Clearing the flag brings the full alpha back.
TEST_F(AreaViewsTest, ATransparentAreaClearsTheBackgroundsAlphaOnly) {
  LegendAreaView legend(&*m_source, &m_presenter);
  m_chart->setLegendAreaBackColorNotify(core::Color(0x00336699u));
  m_chart->setLegendAreaBorderColorNotify(core::Color(0x00112233u));
  m_chart->setLegendAreaTransparentNotify(true);
  EXPECT_EQ(legend.backgroundColor(), 0x00996633u);
  EXPECT_EQ(legend.borderColor(), 0xFF332211u);
  m_chart->setLegendAreaTransparentNotify(false);
  EXPECT_EQ(legend.backgroundColor(), 0xFF996633u);
}

// Either condition is enough to hide the title. At first the placement is a visible one and the
// text is missing; at the end the text "Sales" is still set and placement 8 alone hides it.
TEST_F(AreaViewsTest, ATitleWithoutTextOrPlacedNoneIsHidden) {
  TitleAreaView title(&*m_source, &m_presenter);
  m_chart->setTitleAreaPlacementNotify(3);
  m_chart->setTitleTextNotify(core::LocalWString());
  EXPECT_TRUE(title.isHidden());
  m_chart->setTitleTextNotify(core::LocalWString(u"en", u"Sales"));
  EXPECT_FALSE(title.isHidden());
  m_chart->setTitleAreaPlacementNotify(8);
  EXPECT_TRUE(title.isHidden());
  EXPECT_EQ(title.content().background().zValue(), 18000.0f);
}

// The four numbers set are insets from the left, top, right and bottom edges. The width is
// therefore 1 - 0.1 - 0.3 = 0.6 and the height 1 - 0.2 - 0.4 = 0.4, while left and top pass
// through unchanged.
TEST_F(AreaViewsTest, PlacementFractionsAreTheInsetsAsEdgesAndExtents) {
  PlotAreaView plot(&*m_source, &m_presenter);
  m_chart->setAreaCoordinates(ChartAreaView::kPlot, core::Numeric::fromString("0.1"),
                              core::Numeric::fromString("0.2"), core::Numeric::fromString("0.3"),
                              core::Numeric::fromString("0.4"));
  const AreaPlacement placement = plot.placementFractions();
  EXPECT_FLOAT_EQ(placement.left, 0.1f);
  EXPECT_FLOAT_EQ(placement.top, 0.2f);
  EXPECT_FLOAT_EQ(placement.width, 0.6f);
  EXPECT_FLOAT_EQ(placement.height, 0.4f);
}

// A key has at most one scale view. Asking again with the same type returns the same object, and
// asking with the other type puts a new one in its place, so the count stays at 1.
TEST_F(AreaViewsTest, AScaleViewOfAnotherTypeIsReplacedAndAnUnknownTypeMakesNone) {
  PlotAreaView plot(&*m_source, &m_presenter);
  // Holding the shared pointer keeps the first view alive after its replacement, so the new view
  // cannot turn up at the same address.
  std::shared_ptr<ScaleView> values = plot.scaleView(kValuesScaleKey, 0);
  ASSERT_NE(dynamic_cast<ValueScale*>(values.get()), nullptr);
  EXPECT_EQ(plot.scaleView(kValuesScaleKey, 0), values);
  std::shared_ptr<ScaleView> points = plot.scaleView(kValuesScaleKey, 1);
  ASSERT_NE(dynamic_cast<PointScale*>(points.get()), nullptr);
  EXPECT_EQ(plot.scaleViews().size(), 1u);
  EXPECT_EQ(plot.scaleView(kValuesScaleKey, 1), points);
  // Type 2 has no view class: the answer is null, and no empty slot is left behind for the key.
  EXPECT_EQ(plot.scaleView(kAdditionalValuesScaleKey, 2), nullptr);
  EXPECT_EQ(plot.scaleViews().size(), 1u);
  EXPECT_EQ(plot.findScaleView(kValuesScaleKey), points.get());
  EXPECT_NE(points->chartScale(), nullptr) << "the chart's scale settings of the key";
  plot.removeScaleView(kValuesScaleKey);
  EXPECT_TRUE(plot.scaleViews().empty());
}

// The plot calls its content factory when the kind of content changes, not on every update.
// Column, Pie, Column makes three contents; the fourth update finds the kind unchanged and makes
// none.
TEST_F(AreaViewsTest, TheContentFollowsTheChartTypesKind) {
  PlotAreaView plot(&*m_source, &m_presenter);
  std::vector<int32_t> made;
  plot.setContentFactory([&made](PlotAreaView& owner, int32_t type) {
    made.push_back(type);
    return std::make_shared<CompositeView>(&owner, owner.presenter());
  });
  m_chart->setChartTypeNotify(static_cast<int32_t>(ChartType::Column));
  plot.update();
  m_chart->setChartTypeNotify(static_cast<int32_t>(ChartType::Pie));
  plot.update();
  EXPECT_EQ(plot.contentType(), PlotAreaView::kPieContent);
  m_chart->setChartTypeNotify(static_cast<int32_t>(ChartType::Column));
  plot.update();
  plot.update();
  EXPECT_EQ(made.back(), PlotAreaView::kPlotContent);
  EXPECT_EQ(made.size(), 3u) << "made once per change of kind";
}

// seriesView() makes the view on first request and returns the same one afterwards, while
// findSeriesView() merely looks. The update visits the series in the order in which they were
// made, and a scale view present in the plot adds nothing to the log.
TEST_F(AreaViewsTest, APlotUpdateUpdatesItsSeriesViewsInOrder) {
  std::vector<std::string> log;
  PlotAreaView plot(&*m_source, &m_presenter);
  plot.setSeriesViewFactory(
      [&log](PlotAreaView&, int64_t key) { return std::make_shared<LoggingSeries>(key, log); });
  ASSERT_NE(plot.seriesView(7), nullptr);
  EXPECT_EQ(plot.seriesView(7), plot.seriesView(7));
  plot.seriesView(9);
  plot.scaleView(kPointsScaleKey, 1);
  plot.update();
  EXPECT_EQ(log, (std::vector<std::string>{"series 7", "series 9"}));
  plot.removeSeriesView(7);
  EXPECT_EQ(plot.findSeriesView(7), nullptr);
  EXPECT_NE(plot.findSeriesView(9), nullptr);
  PlotAreaView bare(&*m_source, &m_presenter);
  EXPECT_EQ(bare.seriesView(1), nullptr) << "no factory: no series view";
}

// Compares findSeriesView() with a plain walk through the list after each kind of change: making,
// removing, rekeying and sorting. Where two views share a key, the right answer is the one that
// comes first in the list.
TEST_F(AreaViewsTest, TheKeyIndexAnswersAsASearchOfTheListDoes) {
  std::vector<std::string> log;
  PlotAreaView plot(&*m_source, &m_presenter);
  plot.setSeriesViewFactory(
      [&log](PlotAreaView&, int64_t key) { return std::make_shared<LoggingSeries>(key, log); });
  auto searched = [&plot](int64_t key) -> PlotSeries* {
    for (const auto& series : plot.seriesViews())
      if (series->seriesKey() == key) return series.get();
    return nullptr;
  };
  auto expectSameAnswers = [&](const char* step) {
    SCOPED_TRACE(step);
    // The range reaches past the keys in use at both ends, so absent keys are checked for null
    // too. It also covers 205, the new key given further down.
    for (int64_t key = -2; key < 210; ++key)
      ASSERT_EQ(plot.findSeriesView(key), searched(key)) << "key " << key;
    const std::size_t count = plot.seriesViews().size();
    // Walks a copy of the list, because seriesView() appends a view when it finds none, which
    // would invalidate the iteration. The count taken before shows whether that happened.
    for (const auto& series : std::vector<std::shared_ptr<PlotSeries>>(plot.seriesViews()))
      ASSERT_EQ(plot.seriesView(series->seriesKey()).get(), searched(series->seriesKey()));
    EXPECT_EQ(plot.seriesViews().size(), count) << "a known key makes no second view";
  };
  // 7 and 200 share no factor, so key * 7 % 200 yields each of 0 to 199 once, but out of order: 0,
  // 7, 14 and so on, with 3 following 196. Position in the list and key thus differ.
  for (int64_t key = 0; key < 200; ++key) plot.seriesView(key * 7 % 200);
  expectSameAnswers("made");
  // The repeated 3 finds nothing the second time and 999 was never there, so this takes away 3, 50
  // and 7. With 8 removed next, 200 - 4 = 196 views are left.
  plot.removeSeriesViews({3, 3, 50, 999, 7});
  plot.removeSeriesView(8);
  EXPECT_EQ(plot.seriesViews().size(), 196u);
  expectSameAnswers("removed");
  auto at = [&plot](std::size_t i) {
    // The cast holds because this plot's factory makes nothing but LoggingSeries.
    return static_cast<LoggingSeries*>(plot.seriesViews()[i].get());
  };
  // Two views swap their keys, one takes a new key and two share one.
  const int64_t first = at(0)->seriesKey();
  at(0)->setKey(at(1)->seriesKey());
  at(1)->setKey(first);
  at(2)->setKey(205);
  const int64_t shared = at(3)->seriesKey();
  at(4)->setKey(shared);
  // The keys were changed behind the plot's back; this call must come before the next lookup, or
  // the index would still answer for the old keys.
  plot.seriesKeysChanged();
  expectSameAnswers("keys changed");
  // Sorting in descending order moves the views without changing a key. The two that share a key
  // stay neighbours, and the lookup has to name whichever now stands first.
  plot.sortSeriesViews(
      [](const PlotSeries& a, const PlotSeries& b) { return a.seriesKey() > b.seriesKey(); });
  expectSameAnswers("sorted");
  // Naming a key once removes one view, not all that carry it. The second removal below then
  // leaves the key without a view, and the lookup must answer null as the walk does.
  plot.removeSeriesViews({shared});
  ASSERT_NE(plot.findSeriesView(shared), nullptr) << "the second view of the key is left";
  expectSameAnswers("a shared key removed once");
  plot.removeSeriesViews({shared});
  expectSameAnswers("a shared key removed twice");
}

// Sorting by a key asked once a view gives the order of sorting by comparing the keys: ties
// keep their order, and the last place taken by one key (as the summary series takes it).
TEST_F(AreaViewsTest, SortingByKeyOrdersAsSortingByComparisonDoes) {
  // Maps keys to few values so that ties occur: 9, 4 and 14 all give 4. Key -1 gives the largest
  // int64 and so sorts behind everything else.
  auto keyOf = [](const PlotSeries& series) -> int64_t {
    const int64_t key = series.seriesKey();
    return key == -1 ? INT64_MAX : key % 5;
  };
  struct Case {
    const char* name;
    std::vector<int64_t> keys;
  };
  // In "ties" the sort values are 4, 4, 4, 3, 3, the maximum, 3, 0, 0, so the expected order is 0,
  // 5, 3, 8, 13, 9, 4, 14, -1. An unstable sort could swap 9 and 4.
  const Case cases[] = {
      {"none", {}},
      {"sorted", {0, 1, 2, 3, 4}},
      {"summary first", {-1, 0, 1, 2, 3, 4, 5, 6}},
      {"ties", {9, 4, 14, 3, 8, -1, 13, 0, 5}},
      {"reversed", {24, 18, 12, 6, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    PlotAreaView compared(&*m_source, &m_presenter);
    PlotAreaView keyed(&*m_source, &m_presenter);
    for (PlotAreaView* plot : {&compared, &keyed}) {
      plot->setSeriesViewFactory(
          [&log](PlotAreaView&, int64_t key) { return std::make_shared<LoggingSeries>(key, log); });
      for (const int64_t key : c.keys) plot->seriesView(key);
    }
    compared.sortSeriesViews(
        [&keyOf](const PlotSeries& a, const PlotSeries& b) { return keyOf(a) < keyOf(b); });
    keyed.sortSeriesViewsByKey(keyOf);
    auto order = [](const PlotAreaView& plot) {
      std::vector<int64_t> out;
      for (const auto& series : plot.seriesViews()) out.push_back(series->seriesKey());
      return out;
    };
    EXPECT_EQ(order(keyed), order(compared));
    for (const int64_t key : c.keys) {
      // Sorting by key must also leave the lookup by series key in step with the new order.
      EXPECT_EQ(keyed.findSeriesView(key)->seriesKey(), key);
    }
  }
}

// Lets one legend go through shown, hidden and shown again. With key % 2 trend lines, series 1 and
// 3 have one and series 2 has none, which makes five entries.
TEST_F(AreaViewsTest, AHiddenLegendHoldsNoEntriesAndListsThemAgainWhenShown) {
  std::vector<std::string> log;
  PlotAreaView plot(&*m_source, &m_presenter);
  plot.setSeriesViewFactory([&log](PlotAreaView&, int64_t key) {
    return std::make_shared<LoggingSeries>(key, log, int32_t(key % 2));
  });
  for (int64_t key = 1; key <= 3; ++key) plot.seriesView(key);
  LegendAreaView legend(&*m_source, &m_presenter);
  legend.setPlotArea(&plot);
  const auto keys = [&legend] { return entryKeys(legend); };
  const std::vector<std::pair<int32_t, int64_t>> listed{{0, 1}, {3, 1}, {0, 2}, {0, 3}, {3, 3}};
  // Entries kept from the first listing outlive the updates that let the legend's go.
  std::vector<std::shared_ptr<const AreaStyleBlock>> kept;
  for (const bool shown : {true, false, true}) {
    SCOPED_TRACE(shown);
    m_chart->setShowLegendNotify(shown);
    legend.update();
    // Filled in the first, shown pass only; from then on the list is not empty and stays as it
    // was.
    if (kept.empty()) kept = legend.legendEntries();
    // The items are built from the entries just updated, so a hidden legend ends up with no items
    // as well.
    legend.content().rebuildItems(legend.legendEntries());
    const std::vector<std::pair<int32_t, int64_t>> none;
    EXPECT_EQ(keys(), shown ? listed : none);
    EXPECT_EQ(legend.isEmpty(), !shown);
    EXPECT_EQ(legend.content().items().size(), shown ? listed.size() : 0u);
  }
  ASSERT_EQ(kept.size(), listed.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::make_pair(int32_t(kept[i]->item.kind), kept[i]->item.first), listed[i]);
    // Reading the style through a kept entry shows that the block still holds its text colour
    // after the legend has dropped and relisted its entries.
    EXPECT_EQ(kept[i]->textStyle().brush().color, legend.textColor());
  }
}

// Reversing applies to the series, not to the finished list: series 3 comes first but is still
// followed by its own trend line. Turning the flat list round would put {3, 3} before {0, 3}.
TEST_F(AreaViewsTest, TheLegendListsSeriesEachFollowedByItsTrendLines) {
  std::vector<std::string> log;
  PlotAreaView plot(&*m_source, &m_presenter);
  plot.setSeriesViewFactory([&log](PlotAreaView&, int64_t key) {
    return std::make_shared<LoggingSeries>(key, log, int32_t(key % 2));
  });
  plot.seriesView(1);
  plot.seriesView(2);
  plot.seriesView(3);
  LegendAreaView legend(&*m_source, &m_presenter);
  legend.setPlotArea(&plot);
  const auto keys = [&legend] { return entryKeys(legend); };
  legend.update();
  EXPECT_EQ(keys(),
            (std::vector<std::pair<int32_t, int64_t>>{{0, 1}, {3, 1}, {0, 2}, {0, 3}, {3, 3}}));
  legend.setReverseOrder(true);
  legend.update();
  EXPECT_EQ(keys(),
            (std::vector<std::pair<int32_t, int64_t>>{{0, 3}, {3, 3}, {0, 2}, {0, 1}, {3, 1}}));
  EXPECT_EQ(legend.legendEntries()[0]->textStyle().brush().color, legend.textColor());
  EXPECT_EQ(legend.content().background().zValue(), 17000.0f);
  // Each item shares its entry's block with the area: one block an entry.
  legend.content().rebuildItems(legend.legendEntries());
  const auto& items = legend.content().items();
  ASSERT_EQ(items.size(), legend.legendEntries().size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    // Compares addresses, not contents: an equal copy of the block would fail here.
    EXPECT_EQ(&items[i]->entry(), legend.legendEntries()[i].get());
  }
}

TEST_F(AreaViewsTest, ThePlotsLabelAreaDefaultsToBlackOnWhite) {
  PlotAreaView plot(&*m_source, &m_presenter);
  IChartLabelArea* area = plot.labelArea();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->defaultBackColor().colorRef(), 0xFFFFFFu);
  EXPECT_EQ(area->defaultTextColor().colorRef(), 0u);
  // resolveLocation() changes its argument in place. Locations 4 and 10 both become 3, while 1 is
  // kept.
  for (const auto& [given, resolved] : {std::pair{4, 3}, std::pair{10, 3}, std::pair{1, 1}}) {
    int32_t location = given;
    area->resolveLocation(location);
    EXPECT_EQ(location, resolved);
  }
}

/// The three area views of a chart with three series and the title "Sales".
class AreaArrangementTest : public AreaViewsTest {
 protected:
  // Runs after the base SetUp, since the views need the source. The legend gets the plot because
  // it lists the plot's series.
  void SetUp() override {
    AreaViewsTest::SetUp();
    m_plot = std::make_unique<PlotAreaView>(&*m_source, &m_presenter);
    m_legend = std::make_unique<LegendAreaView>(&*m_source, &m_presenter);
    m_title = std::make_unique<TitleAreaView>(&*m_source, &m_presenter);
    m_plot->setSeriesViewFactory(
        [this](PlotAreaView&, int64_t key) { return std::make_shared<LoggingSeries>(key, m_log); });
    m_plot->setContentFactory([](PlotAreaView& owner, int32_t) {
      return std::make_shared<CompositeView>(&owner, owner.presenter());
    });
    for (int64_t key : {1, 2, 3}) m_plot->seriesView(key);
    m_legend->setPlotArea(m_plot.get());
    m_chart->setTitleTextNotify(core::LocalWString(u"en", u"Sales"));
  }
  // The views go while the chart still exists, and the legend before the plot it points to.
  void TearDown() override {
    m_title.reset();
    m_legend.reset();
    m_plot.reset();
    AreaViewsTest::TearDown();
  }
  // Brings the legend's entries and the title up to date before they are measured, so settings
  // changed by the test take effect. The rectangles read by the accessors below are those of the
  // last call.
  void arrange() {
    m_legend->update();
    m_title->update();
    m_arranged = arrangeAreaViews(m_paint.context, kChart, *m_plot, *m_legend, *m_title);
  }
  const core::Rect& titleRect() { return m_title->content().bounds(); }
  const core::Rect& legendRect() { return m_legend->content().bounds(); }
  const core::Rect& plotRect() { return m_plot->content()->bounds(); }

  static constexpr core::Rect kChart{0, 0, 600, 400};
  std::vector<std::string> m_log;
  std::unique_ptr<PlotAreaView> m_plot;
  std::unique_ptr<LegendAreaView> m_legend;
  std::unique_ptr<TitleAreaView> m_title;
  ArrangedAreas m_arranged;
  test::RecordingContext m_paint{core::Size(600, 400)};
};

// With default placements the title sits at the top of a column at the right edge, with the legend
// in the same column. The column is at most 600 / 4 = 150 wide, and the plot takes everything to
// its left at full height.
TEST_F(AreaArrangementTest, AutomaticLegendAndTitleShareTheRightColumn) {
  arrange();
  ASSERT_FALSE(titleRect().isEmpty());
  ASSERT_FALSE(legendRect().isEmpty());
  EXPECT_EQ(titleRect().right, 600);
  EXPECT_EQ(legendRect().right, 600);
  EXPECT_EQ(titleRect().left, legendRect().left) << "one column of one width";
  EXPECT_EQ(titleRect().top, 0);
  EXPECT_LE(titleRect().width(), 150) << "at most a quarter of the chart's width";
  EXPECT_EQ(plotRect(), core::Rect(0, 0, legendRect().left, 400));
  EXPECT_EQ(m_arranged.title, titleRect());
  EXPECT_EQ(m_arranged.legend, legendRect()) << "the caller is answered the rectangles";
  EXPECT_EQ(m_arranged.plot, plotRect());
}

TEST_F(AreaArrangementTest, ATopLegendUnderATopTitleGetsAQuarterOfAQuarter) {
  m_chart->setLegendAreaPlacementNotify(3);
  m_chart->setTitleAreaPlacementNotify(3);
  arrange();
  EXPECT_EQ(titleRect().top, 0);
  EXPECT_EQ(legendRect().top, titleRect().bottom);
  // A quarter is taken twice. If the title were 40 high, 360 would remain, the limit would be 90,
  // and the legend could be at most int(22.5 + 0.5) = 23 high.
  const int32_t limit = static_cast<int32_t>((400 - titleRect().height()) * 0.25);
  EXPECT_LE(legendRect().height(), static_cast<int32_t>(0.25 * limit + 0.5));
  EXPECT_EQ(plotRect(), core::Rect(0, legendRect().bottom, 600, 400));
}

// The legend takes its strip at the left first, and the title is then placed in the rest. The plot
// starts where both end: at the legend's right edge and the title's bottom.
TEST_F(AreaArrangementTest, ALeftLegendIsPlacedBeforeARightTopTitle) {
  m_chart->setLegendAreaPlacementNotify(1);
  m_chart->setTitleAreaPlacementNotify(4);
  arrange();
  EXPECT_EQ(legendRect().left, 0);
  EXPECT_EQ(titleRect().right, 600) << "at the right end of what the legend leaves";
  EXPECT_GT(titleRect().width(), 0);
  EXPECT_EQ(plotRect(), core::Rect(legendRect().right, titleRect().bottom, 600, 400));
}

// Starts with no title text and legend placement 6, which leaves the whole chart to the plot. The
// coordinates then put the legend at 600 x 0.5 = 300 and 400 x 0.25 = 100; zero insets take it to
// the right and bottom edges.
TEST_F(AreaArrangementTest, HiddenAreasLeaveThePlotTheChartAndCoordinatesTakeTheirFractions) {
  m_chart->setTitleTextNotify(core::LocalWString());
  m_chart->setLegendAreaPlacementNotify(6);
  arrange();
  EXPECT_EQ(plotRect(), kChart);
  EXPECT_TRUE(titleRect().isEmpty());
  m_chart->setLegendAreaPlacementNotify(5);
  m_chart->setAreaCoordinates(ChartAreaView::kLegend, core::Numeric::fromString("0.5"),
                              core::Numeric::fromString("0.25"), core::Numeric(0),
                              core::Numeric(0));
  arrange();
  EXPECT_EQ(legendRect(), core::Rect(300, 100, 600, 400));
  EXPECT_EQ(plotRect(), kChart) << "an area placed by coordinates takes no room";
}

TEST(AreaRectFromFractionsTest, EdgesRoundHalfAwayFromZeroAndNormalise) {
  const core::Rect r(10, 20, 111, 71);
  EXPECT_EQ(rectFromFractions(r, 0.5f, 0.0f, 0.5f, 1.0f), core::Rect(61, 20, 111, 71));
  EXPECT_EQ(rectFromFractions(r, 0.5f, 0.5f, -0.5f, -0.5f), core::Rect(10, 20, 61, 46));
  EXPECT_EQ(rectFromFractions(core::Rect(0, 0, 0, 0), 0.3f, 0.3f, 0.3f, 0.3f), core::Rect());
}

}  // namespace
}  // namespace chart
