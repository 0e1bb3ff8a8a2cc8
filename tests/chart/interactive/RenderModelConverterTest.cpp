// The conversion of a chart into the plot-area view of the render model: series views kept by
// title, their data and stack groups, their presentation, the scales, the summary series and the
// separation of pie sectors.
#include "interactive/RenderModelConverter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Chart.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/render_model/RenderModelTestSupport.h"
#include "engine/ChartProperties.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartTypes.h"
#include "engine/IChartAxis.h"
#include "engine/IChartScale.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "interactive/AreaViewHolder.h"
#include "interactive/ChartAreaViewSource.h"
#include "interactive/ChartRenderModelSource.h"
#include "platform/tql/Utf.h"
#include "render_model/CircularScaleElement.h"
#include "render_model/Column3DPointView.h"
#include "render_model/Pie3DPointView.h"
#include "render_model/PiePointView.h"
#include "render_model/PlotAreaHost.h"
#include "render_model/PlotAreaView.h"
#include "render_model/PlotContentView.h"
#include "render_model/PointScale.h"
#include "render_model/PointViewBase.h"
#include "render_model/ScaleElement.h"
#include "render_model/SceneOrder.h"
#include "render_model/SeriesPathShape.h"
#include "render_model/SeriesView.h"
#include "render_model/ShapeElement.h"
#include "render_model/TrendLineView.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

/// A column chart of own data shown through a plot-area view that the fixture keeps as a
/// presenter would; convert() runs one conversion.
class RenderModelConverterTest : public test::ChartPaintTest, public AreaViewHolder {
 protected:
  // Gives each test three series of four points to start from; a test that needs another shape
  // calls makeData again, which replaces the chart and the plot.
  void SetUp() override {
    test::ChartPaintTest::SetUp();
    makeData(3, 4);
  }
  // Releases in the reverse order of building: the host was made on the plot view and the plot
  // reads from the chart's source, so the chart goes last.
  void TearDown() override {
    m_host.reset();
    m_plot.reset();
    m_chart = nullptr;
    test::ChartPaintTest::TearDown();
  }

  // The converter gets the fixture as its AreaViewHolder and finds the plot view here. The fixture
  // owns the view, so it lives on between conversions as the matching tests require.
  PlotAreaView* plotAreaView() const override { return m_plot.get(); }

  /// A fresh chart of series x points with the series titled "S0", "S1", ... and cell (s, p)
  /// holding (p + 1) * 10 + s.
  void makeData(int32_t series, int32_t points) {
    // The host and the plot must go before the source is built again: emplace destroys the old
    // source in place, and the old plot still points to it.
    m_host.reset();
    m_plot.reset();
    m_chart = makeChart(series, points, core::Rect(0, 0, 600, 400));
    // Cell (2, 3) holds (3 + 1) * 10 + 2 = 42: the tens tell the point and the units the series,
    // so a wrong cell shows in the failure message.
    test::ChartBuilder(engine()).values(series, points,
                                        [](int32_t s, int32_t p) { return (p + 1) * 10 + s; });
    for (int32_t s = 0; s < series; ++s)
      test::editSeries(engine(), s, [&](SeriesData& record) {
        // The titles matter beyond display, because a later conversion finds a series' existing
        // view by its title.
        record.Text = test::englishText(title(s).c_str());
      });
    m_source.emplace(*m_chart);
    // The new plot has no series views, so the next convert() is a first conversion.
    m_plot = std::make_unique<PlotAreaView>(&*m_source, &m_context);
    m_host = std::make_unique<PlotAreaHost>(*m_plot, &engine());
  }
  static std::u16string title(int32_t s) {
    // Adds the number to the character '0', so title(2) is "S2". This yields a digit for series 0
    // to 9.
    return u"S" + std::u16string(1, static_cast<char16_t>(u'0' + s));
  }

  Chart& engine() { return body(m_chart); }
  SeriesData ownSeries(int32_t s) { return test::ownSeries(engine(), s); }
  PointData ownPoint(int32_t p) { return test::ownPoint(engine(), p); }
  // Writes a cell of the chart itself; the plot shows the change after the next convert(). The
  // point must exist in the series, as the index is not checked.
  void setCell(int32_t s, int32_t p, const core::Value& value) {
    test::editSeries(engine(), s, [&](SeriesData& record) {
      record.Values[static_cast<std::size_t>(p)].setValue(value);
    });
  }
  void setType(ChartType type) { m_chart->setChartTypeNotify(static_cast<int32_t>(type)); }

  void convert() {
    // The source and the converter are built anew for each call, so what lasts from one conversion
    // to the next lives in the chart and in m_plot. The one source object serves as both
    // constructor arguments.
    ChartRenderModelSource chart(*m_chart, engine());
    RenderModelConverter(chart, chart).convertChartToRenderModel(*m_plot, *this);
  }

  // Views in the plot's order: the series first and the summary series at the end, so the count is
  // one more than the number of series.
  std::vector<SeriesView*> views() const { return convertedSeriesViews(*m_plot); }
  // Looks the view up by the series' current id and dereferences it unchecked. After an id has
  // changed, convert() must run before this is called again.
  SeriesView& viewOf(int32_t s) { return *asSeriesView(m_plot->findSeriesView(ownSeries(s).Id)); }
  // Column 1 of a view holds the values and column 0 the positions, which count from 1. An element
  // without a value is a gap.
  static ValueColumn valuesOf(SeriesView& view) { return view.columnAt(1).toColumn(); }
  static ValueColumn positionsOf(SeriesView& view) { return view.columnAt(0).toColumn(); }
  // Null when the plot has no scale under the key, which tests use to show that the additional
  // value scale is absent.
  ScaleView* scale(const ScaleKey& key) const { return m_plot->findScaleView(key); }

  // The order of the fields is the order of building: members are destroyed from the last to the
  // first, so the host and the plot go before the context and the source they were given.
  com::ComPtr<IChart> m_chart;
  std::optional<ChartAreaViewSource> m_source;
  ViewContext m_context;
  std::unique_ptr<PlotAreaView> m_plot;
  std::unique_ptr<PlotAreaHost> m_host;
};

std::string utf8(const tql::WString& text) { return tql::toUtf8(text.view()); }

// Matching goes by title, so a view object, with whatever it holds, outlives a change of its
// series' id.
TEST_F(RenderModelConverterTest, SeriesRecreatedWithTheSameTitlesKeepTheirViews) {
  convert();
  // These pointers serve to compare identity with the views after the second conversion.
  const std::vector<SeriesView*> before = views();
  ASSERT_EQ(before.size(), 4u) << "three series and the summary";
  // The series come back with new ids (as after a data reload) but the same titles.
  for (int32_t s = 0; s < 3; ++s)
    test::editSeries(engine(), s, [&](SeriesData& record) { record.Id = 50 + s; });
  convert();
  const std::vector<SeriesView*> after = views();
  ASSERT_EQ(after.size(), 4u);
  for (int32_t s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    // The object stays the same while its key, below, moves on to the new id: series 0 is now
    // found under 50.
    EXPECT_EQ(after[static_cast<std::size_t>(s)], before[static_cast<std::size_t>(s)])
        << "the same view object";
    EXPECT_EQ(after[static_cast<std::size_t>(s)]->key(), 50 + s);
    EXPECT_EQ(after[static_cast<std::size_t>(s)]->seriesIndex(), s);
    EXPECT_EQ(utf8(after[static_cast<std::size_t>(s)]->title()), tql::toUtf8(title(s)));
  }
}

TEST_F(RenderModelConverterTest, EqualTitlesMatchInOrderAndViewsOfGoneTitlesAreRemoved) {
  // Replaces the fixture's three series, so the plot starts without views and the titles set below
  // are the first it sees.
  makeData(2, 2);
  test::editSeries(engine(), 0, [&](SeriesData& record) { record.Text = test::englishText(u"X"); });
  test::editSeries(engine(), 1,
                   [&](SeriesData& record) { record.Text = test::englishText(u"Gone"); });
  convert();
  // Held across the second conversion; it stays valid because the view titled "X" is kept.
  SeriesView* x = &viewOf(0);
  // Now three series titled "X" with new ids: the first takes the old view of "X", the others get
  // views of their own, and the view of "Gone" is removed.
  test::ChartBuilder(engine()).values(3, 2, [](int32_t s, int32_t p) { return p + s; });
  // The chart has grown from two series to three, and the new ids 70 to 72 rule out a match by id.
  for (int32_t s = 0; s < 3; ++s) {
    test::editSeries(engine(), s,
                     [&](SeriesData& record) { record.Text = test::englishText(u"X"); });
    test::editSeries(engine(), s, [&](SeriesData& record) { record.Id = 70 + s; });
  }
  convert();
  const std::vector<SeriesView*> after = views();
  ASSERT_EQ(after.size(), 4u);
  // Among equal titles the first series in order gets the existing view.
  EXPECT_EQ(after[0], x);
  EXPECT_EQ(after[0]->key(), 70);
  EXPECT_EQ(after[1]->key(), 71);
  EXPECT_EQ(after[2]->key(), 72);
  for (SeriesView* view : after) EXPECT_NE(utf8(view->title()), "Gone");
}

// A plot without series views gives every series a view at once; one with views matches them by
// title first. Both leave the views in series order, keyed by the series' ids.
TEST_F(RenderModelConverterTest, FirstAndLaterConversionsLeaveTheViewsInSeriesOrder) {
  // Each case runs three conversions on one plot: without views, with views under unchanged ids,
  // and with views whose series have new ids.
  struct Case {
    const char* name;
    std::vector<std::u16string> titles;
  };
  // Repeated and empty titles are the hard cases: with X, Y, X, X a match by title has several
  // candidates and must still end in series order.
  const Case cases[] = {
      {"distinct", {u"A", u"B", u"C"}},
      {"equal titles", {u"X", u"Y", u"X", u"X"}},
      {"untitled", {u"", u"", u"Z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto count = static_cast<int32_t>(c.titles.size());
    // A fresh plot per case, so that the step "first" really meets a plot without series views.
    makeData(count, 2);
    for (int32_t s = 0; s < count; ++s) {
      test::editSeries(engine(), s, [&](SeriesData& record) {
        record.Text = test::englishText(c.titles[static_cast<std::size_t>(s)].c_str());
      });
    }
    for (const char* step : {"first", "matched", "matched after new ids"}) {
      SCOPED_TRACE(step);
      // The titles stay as they are, so the views are matched, and their keys must then follow the
      // ids 90, 91 and so on.
      if (std::string(step) == "matched after new ids") {
        for (int32_t s = 0; s < count; ++s) {
          test::editSeries(engine(), s, [&](SeriesData& record) { record.Id = 90 + s; });
        }
      }
      convert();
      const std::vector<SeriesView*> all = views();
      ASSERT_EQ(all.size(), c.titles.size() + 1) << "the series and the summary";
      for (int32_t s = 0; s < count; ++s) {
        // The position in the list and the key are checked together: views that were kept but left
        // in the wrong place would fail here.
        EXPECT_EQ(all[static_cast<std::size_t>(s)]->key(), ownSeries(s).Id) << "series " << s;
      }
      EXPECT_EQ(all.back()->seriesIndex(), kSummarySeriesIndex);
    }
  }
}

// The plot holds a summary view even when nothing is folded into it; it is then hidden in both the
// chart and the legend.
TEST_F(RenderModelConverterTest, TheSummaryViewIsLastAndHidden) {
  convert();
  const std::vector<SeriesView*> all = views();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all.back()->seriesIndex(), kSummarySeriesIndex);
  EXPECT_FALSE(all.back()->isShown());
  EXPECT_FALSE(all.back()->isShownInLegend());
  for (int32_t s = 0; s < 3; ++s) {
    EXPECT_EQ(all[static_cast<std::size_t>(s)]->seriesIndex(), s);
    EXPECT_TRUE(all[static_cast<std::size_t>(s)]->isShown());
    EXPECT_TRUE(all[static_cast<std::size_t>(s)]->isShownInLegend());
  }
}

// The mode decides how the 40 percent is used: 0 ignores it, 1 applies it evenly, and 2 and 3
// grade it by the series' position.
TEST_F(RenderModelConverterTest, AreaSeriesGrowMoreOpaqueTowardsTheFirst) {
  struct Case {
    int32_t mode;
    std::vector<uint32_t> alphas;
  };
  // 40 percent is alpha 153; auto over three series: 153 + ((3 - i) * 255 - 255) * 102 / 3 / 255.
  const Case cases[] = {
      {2, {221, 187, 153}}, {3, {221, 187, 153}}, {1, {153, 153, 153}}, {0, {255, 255, 255}}};
  setType(ChartType::Area);
  engine().setSemitransparencyPercent(40, SetOptions::silent());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    m_chart->setSemitransparencyModeNotify(c.mode);
    convert();
    // For series 0 the graded sum is 153 + (765 - 255) * 102 / 3 / 255 = 153 + 68 = 221; series 1
    // gets 153 + 34 = 187 and the last one the plain 153.
    for (int32_t s = 0; s < 3; ++s) {
      const DrawStyle& style = viewOf(s).seriesStyle();
      // The top byte of the colour is its alpha, so the shift leaves the opacity alone.
      EXPECT_EQ(style.brush().color >> 24, c.alphas[static_cast<std::size_t>(s)]) << "series " << s;
      EXPECT_EQ(viewOf(s).defaultPointStyle().brush().color >> 24, 255u) << "markers stay opaque";
    }
  }
}

// Guards against an id being narrowed on its way into a view's key or a category item.
TEST_F(RenderModelConverterTest, IdentifiersAtAndAbove65536StayWhole) {
  makeData(2, 2);
  // Cut to 16 bits, 65536 would become 0; cut to 32 bits, the second id would become 7.
  const int64_t seriesIds[] = {65536, (int64_t{1} << 33) + 7};
  // Likewise 70000 would become 4464 in 16 bits, and the second id would become 3 in 32 bits.
  const int64_t pointIds[] = {70000, (int64_t{1} << 40) + 3};
  for (int32_t s = 0; s < 2; ++s)
    test::editSeries(engine(), s, [&](SeriesData& record) { record.Id = seriesIds[s]; });
  for (int32_t p = 0; p < 2; ++p)
    test::editPoint(engine(), p, [&](PointData& record) { record.Id = pointIds[p]; });
  convert();
  for (int32_t s = 0; s < 2; ++s) {
    // The lookup uses the full id, so a shortened key gives null here rather than a wrong view.
    SeriesView* view = asSeriesView(m_plot->findSeriesView(seriesIds[s]));
    ASSERT_NE(view, nullptr) << "series " << s;
    EXPECT_EQ(view->key(), seriesIds[s]);
    EXPECT_EQ(view->seriesIndex(), s);
  }
  const auto* points = dynamic_cast<const PointScale*>(scale(kPointsScaleKey));
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->categoryItems().size(), 2u);
  for (int32_t p = 0; p < 2; ++p) {
    EXPECT_EQ(points->categoryItems()[static_cast<std::size_t>(p)].kind, ChartItemRef::Point);
    // A category item carries the id of its point, not the point's index.
    EXPECT_EQ(points->categoryItems()[static_cast<std::size_t>(p)].first, pointIds[p]);
  }
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

// Two settings meet here: what a cell without a number counts as, and whether values equal to the
// base are left out.
TEST_F(RenderModelConverterTest, CellsWithoutANumberAndBaseValuesBecomeGaps) {
  struct Case {
    const char* name;
    bool hideBase;
    int32_t nonnumericUse;
    ValueColumn expected;
  };
  // Cells: 0, a text, 5.
  const Case cases[] = {
      {"shown", false, 0, {0.0, 0.0, 5.0}},
      {"hide base", true, 0, {std::nullopt, std::nullopt, 5.0}},
      {"skip", false, 2, {0.0, std::nullopt, 5.0}},
      {"skip and hide base", true, 2, {std::nullopt, std::nullopt, 5.0}},
  };
  // The cells are written once, and the cases below change just the two settings before they
  // convert again.
  makeData(1, 3);
  setCell(0, 0, core::Value(core::Numeric(0)));
  setCell(0, 1, core::Value(tql::WString(u"n/a")));
  setCell(0, 2, core::Value(core::Numeric(5)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_chart->setHideBaseValueNotify(c.hideBase);
    m_chart->setNonnumericValueUse(c.nonnumericUse);
    convert();
    // With use 0 the text counts as 0. That is the base value, so hiding the base removes it
    // together with the real 0; with use 2 the text is a gap even when the base is shown.
    EXPECT_EQ(valuesOf(viewOf(0)), c.expected);
    // A gap keeps its place: the positions stay 1, 2, 3, so the 5 remains at the third category.
    EXPECT_EQ(positionsOf(viewOf(0)), (ValueColumn{1.0, 2.0, 3.0}));
  }
}

// Rounding a number to a double and comparing it with the base are separate steps, and the
// comparison must come first, on the exact number.
TEST_F(RenderModelConverterTest, ValuesAreTheDoublesOfTheCellsExactNumbers) {
  // Numbers with more digits than a double holds, beyond its range, and next to the base: the
  // view takes each number's own double (the infinite one included), and a hidden base is the
  // exact number only.
  const char* const numbers[] = {
      "0.30000000000000000001", "1e400", "-1e400", "3", "3.0000000000000000001",
      "123456789.123456789123"};
  // The point count comes from the table, so a number can be added without touching the rest.
  const std::size_t count = std::size(numbers);
  makeData(1, static_cast<int32_t>(count));
  for (std::size_t k = 0; k < count; ++k)
    setCell(0, static_cast<int32_t>(k),
            core::Value(core::Numeric::fromString(std::string_view(numbers[k]))));
  com::ComPtr<IChartAxis> axis = com::queryInterface<IChartAxis>(m_chart->getValuesAxis());
  ASSERT_TRUE(axis);
  // A base of 3 lets two cells share the double 3.0, of which just the one that is exactly 3
  // equals the base.
  axis->setBaseValue(core::Numeric(3));
  for (const bool hideBase : {false, true}) {
    SCOPED_TRACE(hideBase ? "hide base" : "shown");
    m_chart->setHideBaseValueNotify(hideBase);
    convert();
    ValueColumn expected;
    for (const char* number : numbers) {
      const core::Numeric exact = core::Numeric::fromString(std::string_view(number));
      // With the base hidden, "3" becomes a gap while "3.0000000000000000001" stays and is
      // expected as the double 3.0. A comparison of doubles would have hidden both.
      if (hideBase && core::Numeric::compare(exact, core::Numeric(3)) == 0)
        expected.emplace_back();
      else
        expected.emplace_back(exact.toDouble());
    }
    EXPECT_EQ(valuesOf(viewOf(0)), expected);
  }
}

// For a pie the views hold a single element per series, taken from the active point.
TEST_F(RenderModelConverterTest, APieShowsTheValuesOfItsActivePointOnly) {
  makeData(2, 5);
  setType(ChartType::Pie);
  m_chart->setActivePointNotify(3);
  convert();
  for (int32_t s = 0; s < 2; ++s) {
    // Point 3 holds (3 + 1) * 10 + s, so the series show 40 and 41.
    EXPECT_EQ(valuesOf(viewOf(s)), (ValueColumn{40.0 + s})) << "series " << s;
    // The one value stands at position 1, whichever point it came from.
    EXPECT_EQ(positionsOf(viewOf(s)), (ValueColumn{1.0}));
  }
  const auto* points = dynamic_cast<const PointScale*>(scale(kPointsScaleKey));
  ASSERT_NE(points, nullptr);
  // The point scale shrinks along with the views to the one category of the active point.
  ASSERT_EQ(points->categoryItems().size(), 1u);
  EXPECT_EQ(points->categoryItems()[0].first, ownPoint(3).Id);
  // Beyond the last point the first one stands in.
  m_chart->setActivePointNotify(9);
  convert();
  // Index 9 lies past the five points, so series 0 shows its cell at point 0: (0 + 1) * 10 + 0 =
  // 10.
  EXPECT_EQ(valuesOf(viewOf(0)), (ValueColumn{10.0}));
}

// A series' stack type and group name lead to a mode and a stack name in its view. Modes 1, 2 and
// 3 are unstacked, stacked and normalized; type 0 takes the mode from the chart type, as the cases
// show.
TEST_F(RenderModelConverterTest, StackGroupsAreSharedNamedOrGeneratedPerSeries) {
  struct Case {
    const char* name;
    ChartType type;
    std::vector<int32_t> stackTypes;
    std::vector<std::u16string> groups;
    std::vector<int32_t> modes;
    std::vector<std::u16string> names;
  };
  // Read each case by column: element s of the four lists belongs to series s, the first two being
  // input and the last two the expected result.
  const Case cases[] = {
      // The shared automatic group takes the first generated name; unstacked series look for
      // free names from their own id on (ids 10, 11, 12).
      {"unstacked",
       ChartType::Column,
       {0, 0, 0},
       {u"", u"", u""},
       {1, 1, 1},
       {u".kyAutoStacka", u".kyAutoStackb", u".kyAutoStackc"}},
      // A name in use moves a generated one on, past the names generated before it too.
      {"unstacked past a group in use",
       ChartType::Column,
       {1, 1, 1},
       {u"", u"", u".kyAutoStackb"},
       {1, 1, 1},
       {u".kyAutoStacka", u".kyAutoStackc", u".kyAutoStackd"}},
      {"named groups",
       ChartType::StackedColumn,
       {0, 0, 0},
       {u"A", u"", u"A"},
       {2, 2, 2},
       {u"A", u".kyAutoStack0", u"A"}},
      {"explicit and unknown stack types",
       ChartType::Column,
       {1, 7, 2},
       {u"", u"", u"B"},
       {1, 1, 2},
       {u".kyAutoStacka", u".kyAutoStackb", u"B"}},
      {"normalized type",
       ChartType::NormalizedColumn,
       {0, 0, 0},
       {u"", u"", u""},
       {3, 3, 3},
       {u".kyAutoStack0", u".kyAutoStack0", u".kyAutoStack0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The chart and plot are shared by the cases, so the chart type, stack type and group name are
    // set anew each time; anything left out would come from the case before.
    setType(c.type);
    for (int32_t s = 0; s < 3; ++s) {
      test::editSeries(engine(), s, [&](SeriesData& record) {
        record.StackType = c.stackTypes[static_cast<std::size_t>(s)];
      });
      test::editSeries(engine(), s, [&](SeriesData& record) {
        record.StackGroup = tql::WString(c.groups[static_cast<std::size_t>(s)]);
      });
    }
    convert();
    for (int32_t s = 0; s < 3; ++s) {
      // A stack type of 7 falls back to 1 in a column chart, so an unknown number leaves the
      // series unstacked.
      EXPECT_EQ(viewOf(s).stackMode(), c.modes[static_cast<std::size_t>(s)]) << "series " << s;
      // In the second case series 1 would take the name ending in b, but series 2 has it as its
      // group, so it moves on to c; series 2, unstacked, then finds c taken and ends at d.
      EXPECT_EQ(utf8(viewOf(s).stackName()), tql::toUtf8(c.names[static_cast<std::size_t>(s)]))
          << "series " << s;
    }
  }
}

// A group named by the user may look just like a generated name; the automatic group has to step
// aside, or the two series would be stacked together.
TEST_F(RenderModelConverterTest, AGeneratedNameNeverEqualsAGroupInUse) {
  makeData(2, 2);
  test::editSeries(engine(), 0, [&](SeriesData& record) { record.StackType = 2; });
  test::editSeries(engine(), 0,
                   [&](SeriesData& record) { record.StackGroup = tql::WString(u".kyAutoStack0"); });
  // Series 1 is stacked without a group name, so it needs the shared automatic group, whose first
  // name is already in use.
  test::editSeries(engine(), 1, [&](SeriesData& record) { record.StackType = 2; });
  convert();
  EXPECT_EQ(utf8(viewOf(0).stackName()), ".kyAutoStack0");
  EXPECT_EQ(utf8(viewOf(1).stackName()), ".kyAutoStack1")
      << "the group of series 0 holds the first name";
}

// The two series share the main value scale, and one scale cannot show shares and plain sums at
// once, so the normalized series decides for both.
TEST_F(RenderModelConverterTest, OneVisibleNormalizedSeriesNormalizesItsWholeValueScale) {
  makeData(2, 2);
  test::editSeries(engine(), 0, [&](SeriesData& record) { record.StackType = 3; });
  test::editSeries(engine(), 1, [&](SeriesData& record) { record.StackType = 2; });
  convert();
  EXPECT_EQ(viewOf(1).stackMode(), SeriesView::Normalized);
  // The value 2 hides the series in the chart while its stack type stays 3.
  test::editSeries(engine(), 0,
                   [&](SeriesData& record) { record.ShowGraphicalDataRepresentationInChart = 2; });
  convert();
  // The stacked mode comes back on the same view, so the earlier normalized mode was worked out
  // anew and not kept.
  EXPECT_EQ(viewOf(1).stackMode(), SeriesView::Stacked)
      << "a hidden normalized series changes nothing";
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

// Orientation, direction and side of both scales follow from the chart type and, for bars, from
// the order of the points.
TEST_F(RenderModelConverterTest, LineAndBarChartsTurnTheirScalesTheOtherWayRound) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t pointsOrder;
    int32_t pointKind;
    bool pointReversed;
    int32_t valueKind;
    bool valueReversed;
    int32_t pointSide;
    int32_t valueSide;
  };
  // For bars the points order 1 leaves the vertical point scale unreversed and 2 reverses it; the
  // value scale stays horizontal and unreversed in both.
  const Case cases[] = {
      {"line", ChartType::Line, 0, ScaleView::kHorizontal, false, ScaleView::kVertical, true,
       ScaleElement::kBottom, ScaleElement::kLeft},
      {"bar", ChartType::Bar, 1, ScaleView::kVertical, false, ScaleView::kHorizontal, false,
       ScaleElement::kLeft, ScaleElement::kBottom},
      {"bar bottom to top", ChartType::Bar, 2, ScaleView::kVertical, true, ScaleView::kHorizontal,
       false, ScaleElement::kLeft, ScaleElement::kBottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setType(c.type);
    m_chart->setBarChartPointsOrder(c.pointsOrder);
    convert();
    ScaleView* points = scale(kPointsScaleKey);
    ScaleView* values = scale(kValuesScaleKey);
    // Stops the test before the scales are dereferenced when one is missing.
    ASSERT_TRUE(points && values);
    EXPECT_EQ(points->scaleType(), 1);
    EXPECT_EQ(values->scaleType(), 0);
    EXPECT_EQ(points->scaleKind(), c.pointKind);
    EXPECT_EQ(points->reversed(), c.pointReversed);
    EXPECT_EQ(values->scaleKind(), c.valueKind);
    EXPECT_EQ(values->reversed(), c.valueReversed);
    EXPECT_TRUE(values->auxFlag());
    EXPECT_FALSE(points->auxFlag());
    // The unchecked cast relies on line and bar charts having straight scales; the circular charts
    // further down use other element types.
    EXPECT_EQ(static_cast<ScaleElement&>(*points->drawElement()).side(), c.pointSide);
    EXPECT_EQ(static_cast<ScaleElement&>(*values->drawElement()).side(), c.valueSide);
    EXPECT_EQ(scale(kAdditionalValuesScaleKey), nullptr);
    for (int32_t s = 0; s < 3; ++s) {
      // The views point to the very scale objects that the plot finds by key.
      EXPECT_EQ(viewOf(s).valueScale(), values);
      EXPECT_EQ(viewOf(s).pointScale(), points);
    }
  }
}

// Placement is decided for the whole point scale: one shown column series among lines is enough to
// give the categories slots.
TEST_F(RenderModelConverterTest, OneVisibleColumnSeriesPlacesThePointsInSlots) {
  setType(ChartType::Line);
  convert();
  EXPECT_EQ(scale(kPointsScaleKey)->pointPlacement(), 0) << "lines stand on the categories";
  // Representation 4 turns this one series into columns while the chart type stays a line chart.
  test::editSeries(engine(), 1,
                   [&](SeriesData& record) { record.GraphicalRepresentationType = 4; });
  convert();
  EXPECT_EQ(viewOf(1).seriesKind(), SeriesView::Column);
  EXPECT_EQ(scale(kPointsScaleKey)->pointPlacement(), ScaleView::kSlotPlacement);
  // The series remains a column series and is just hidden, so visibility alone takes the slots
  // away again.
  test::editSeries(engine(), 1,
                   [&](SeriesData& record) { record.ShowGraphicalDataRepresentationInChart = 2; });
  convert();
  EXPECT_EQ(scale(kPointsScaleKey)->pointPlacement(), 0) << "a hidden column series takes no slot";
}

TEST_F(RenderModelConverterTest, TheGapBetweenCategoriesFollowsTheSpaceMode) {
  // 9 is no space mode: the setter refuses it, and the gap of mode 2 stays.
  const std::pair<int32_t, double> cases[] = {{0, 0.0}, {1, 1.0 / 3.0}, {2, 0.5}, {9, 0.5}};
  for (const auto& [mode, gap] : cases) {
    m_chart->setSpaceModeNotify(mode);
    convert();
    // The comparison is exact, so mode 1 must give the same double as 1.0 / 3.0 and not a rounded
    // 0.33.
    EXPECT_EQ(static_cast<PointScale*>(scale(kPointsScaleKey))->gapFraction(), gap)
        << "mode " << mode;
  }
}

// The begin angle is kept and the end is moved when the two lie more than one turn apart.
TEST_F(RenderModelConverterTest, PieAnglesSpanAtMostOneTurn) {
  struct Case {
    std::optional<int32_t> begin;
    std::optional<int32_t> end;
    double expectedBegin;
    double expectedEnd;
  };
  // The chart keeps each angle within a turn either way; their span is cut to one turn.
  const Case cases[] = {
      {std::nullopt, std::nullopt, 0, 360}, {90, -300, 90, -270}, {-100, 300, -100, 260}};
  setType(ChartType::Pie);
  constexpr double kPi = 3.141592653589793;
  for (const Case& c : cases) {
    // From 90 to -300 the span is -390, which is cut to -360, so the end becomes 90 - 360 = -270.
    // From -100 to 300 it is 400, cut to 360, which puts the end at 260. Unset angles give a full
    // turn from 0.
    SCOPED_TRACE(c.expectedEnd);
    m_chart->setBeginAngleOp(c.begin);
    m_chart->setEndAngleOp(c.end);
    convert();
    // The radial point scale and the angular value scale must carry the same arc, so both are
    // checked against one reference.
    for (const ScaleKey& key : {kPointsScaleKey, kValuesScaleKey}) {
      auto* circular = dynamic_cast<CircularScaleElement*>(scale(key)->drawElement().get());
      ASSERT_NE(circular, nullptr);
      // The arc keeps a quarter turn less the angle given.
      const ArcScaleGeometry reference = [&] {
        ArcScaleGeometry arc;
        arc.setStartAngle(static_cast<float>(c.expectedBegin * kPi / 180.0));
        arc.setEndAngle(static_cast<float>(c.expectedEnd * kPi / 180.0));
        return arc;
      }();
      EXPECT_EQ(circular->arc().startAngle(), reference.startAngle());
      EXPECT_EQ(circular->arc().endAngle(), reference.endAngle());
    }
  }
  // In a pie the points scale runs along the radius and the value scale around the circle.
  EXPECT_EQ(scale(kPointsScaleKey)->scaleKind(), ScaleView::kRadial);
  EXPECT_EQ(scale(kValuesScaleKey)->scaleKind(), ScaleView::kAngular);
}

// The inner radius is set in percent and arrives as a fraction of the radius: 40 becomes 0.4.
TEST_F(RenderModelConverterTest, ADonutLeavesItsHoleFree) {
  setType(ChartType::Donut);
  m_chart->setDonutChartInnerRadius(40);
  convert();
  auto* radial = dynamic_cast<RadialScaleElement*>(scale(kPointsScaleKey)->drawElement().get());
  ASSERT_NE(radial, nullptr);
  EXPECT_DOUBLE_EQ(radial->holeFraction(), 0.4);
}

// The scale comes into being in two ways, and they differ in where its range comes from: its own
// series, or a link to the main value scale.
TEST_F(RenderModelConverterTest, TheAdditionalValueScaleExistsForItsSeriesOrWhenShown) {
  convert();
  EXPECT_EQ(scale(kAdditionalValuesScaleKey), nullptr);
  // Axis 2 moves series 2 to the additional scale; the other series stay on the main one.
  test::editSeries(engine(), 2, [&](SeriesData& record) { record.UsedValueAxis = 2; });
  convert();
  ScaleView* additional = scale(kAdditionalValuesScaleKey);
  ASSERT_NE(additional, nullptr);
  EXPECT_EQ(viewOf(2).valueScale(), additional);
  EXPECT_EQ(viewOf(1).valueScale(), scale(kValuesScaleKey));
  EXPECT_EQ(static_cast<ScaleElement&>(*additional->drawElement()).side(), ScaleElement::kRight);
  // With a series of its own the scale has values to take a range from, so it is linked to no
  // other scale.
  EXPECT_FALSE(additional->linkedKey().isSet());

  // Shown without series of its own, it borrows the value scale's range.
  test::editSeries(engine(), 2, [&](SeriesData& record) { record.UsedValueAxis = 1; });
  com::ComPtr<IChartScale> settings =
      com::queryInterface<IChartScale>(m_chart->getAdditionalValuesScale());
  ASSERT_TRUE(settings);
  settings->setShowInChart(1);
  convert();
  additional = scale(kAdditionalValuesScaleKey);
  ASSERT_NE(additional, nullptr);
  EXPECT_TRUE(additional->seriesPairs().empty());
  // Without series pairs there are no values to measure, hence the link to the main value scale.
  EXPECT_EQ(additional->linkedKey(), kValuesScaleKey);
}

// The converter reports, for each category now, the index it had at the conversion before, matched
// by text with each old category used once.
TEST_F(RenderModelConverterTest, CategoriesMapOntoThePointsOfTheLastConversionByText) {
  makeData(1, 3);
  const std::u16string first[] = {u"a", u"b", u"a"};
  for (int32_t p = 0; p < 3; ++p)
    test::editPoint(engine(), p,
                    [&](PointData& record) { record.Text = test::englishText(first[p].c_str()); });
  convert();
  struct Case {
    const char* name;
    std::vector<std::u16string> texts;
    std::vector<int32_t> expected;
  };
  // The old categories are a, b, a. Now "b" was at 1, the first "a" takes the old index 0 and the
  // second "a" the old index 2. If no text matches, the list is empty rather than filled with
  // markers.
  const Case cases[] = {
      {"moved and repeated", {u"b", u"a", u"a"}, {1, 0, 2}},
      {"all new", {u"x", u"y", u"z"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Start each case from the first categories again.
    for (int32_t p = 0; p < 3; ++p)
      test::editPoint(engine(), p, [&](PointData& record) {
        record.Text = test::englishText(first[p].c_str());
      });
    // This conversion stores the first categories in the plot, so the one below has something to
    // map onto.
    convert();
    for (int32_t p = 0; p < 3; ++p)
      test::editPoint(engine(), p, [&](PointData& record) {
        record.Text = test::englishText(c.texts[static_cast<std::size_t>(p)].c_str());
      });
    // Built here instead of through convert(), because the mapping is read from the converter
    // after it has run.
    ChartRenderModelSource chart(*m_chart, engine());
    RenderModelConverter converter(chart, chart);
    converter.convertChartToRenderModel(*m_plot, *this);
    EXPECT_EQ(converter.previousCategoryIndex(), c.expected);
  }
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

/// Series s of the fold tests holds the values given for it at its points.
class SummaryFoldTest : public RenderModelConverterTest {
 protected:
  // The chart gets two points per series. A shorter list leaves its remaining cells undefined, so
  // {10} means 10 and an empty cell, not 10 and 0.
  void fill(const std::vector<std::vector<double>>& values) {
    // Makes a new chart, so settings such as the type or the series limit have to be made after
    // fill().
    makeData(static_cast<int32_t>(values.size()), 2);
    for (std::size_t s = 0; s < values.size(); ++s)
      for (std::size_t p = 0; p < 2; ++p)
        setCell(static_cast<int32_t>(s), static_cast<int32_t>(p),
                p < values[s].size() ? core::Value(core::Numeric(values[s][p])) : core::Value());
  }
  // One flag per view in plot order. The last flag belongs to the summary, so six series give
  // seven flags.
  std::vector<bool> shown() {
    std::vector<bool> out;
    for (SeriesView* view : views()) out.push_back(view->isShown());
    return out;
  }
  // Valid after a conversion, as the plot has no views before. The reference is to a view the plot
  // owns, not to the temporary list.
  SeriesView& summary() { return *views().back(); }
};

// The summary takes up one of the allowed places: a limit of 4 leaves three series and the
// summary, so three of the six are folded.
TEST_F(SummaryFoldTest, ALimitKeepsTheGreatestSeriesAndFoldsTheRest) {
  fill({{6, 1}, {1, 2}, {5, 0}, {3, 0}, {4, 0}, {2, 0}});
  // Selects the limit by count; the percent tests below pass 2 here instead.
  m_chart->setMaxSeriesNotify(1);
  m_chart->setMaxSeriesCountNotify(4);
  convert();
  // The three smallest maxima (2, 3 and 2 at series 1, 3 and 5) are folded.
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false, true, false, true}));
  // The folded series are added point by point: 1 + 3 + 2 = 6 at the first point and 2 + 0 + 0 = 2
  // at the second.
  EXPECT_EQ(valuesOf(summary()), (ValueColumn{6.0, 2.0}));
  EXPECT_TRUE(summary().isShownInLegend());
  EXPECT_FALSE(viewOf(1).isShownInLegend());
  // Bound as a reference to the chart's own record, so the check at the end of the test sees what
  // the next conversion did to it.
  const SeriesData& record = engine().summaryInUse();
  // The sums are stored in the chart's record as well as in the view.
  EXPECT_EQ(record.Values[0].getValue(), core::Value(core::Numeric(6)));
  EXPECT_EQ(record.Values[1].getValue(), core::Value(core::Numeric(2)));

  m_chart->setMaxSeriesCountNotify(0);
  convert();
  EXPECT_FALSE(summary().isShown()) << "a limit of 0 folds nothing";
  EXPECT_TRUE(record.Values[0].getValue().isUndefined()) << "and the summary record is emptied";
}

// A series is measured by its greatest value. The greatest of the chart is 100, so with 30 percent
// the series that reach just 10 and 20 are folded.
TEST_F(SummaryFoldTest, APercentFoldsTheSeriesBelowItsShareOfTheGreatest) {
  fill({{10}, {20, 5}, {100, 50}});
  m_chart->setMaxSeriesNotify(2);
  m_chart->setMaxSeriesPercentNotify(30);
  convert();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true}));
  // The sums are 10 + 20 = 30 and, as the empty cell of series 0 adds nothing, 5.
  EXPECT_EQ(valuesOf(summary()), (ValueColumn{30.0, 5.0}));
}

// Both small series lie below 30 percent of 100. The flag on series 0 exempts it from folding; the
// one on series 1 concerns the legend alone, so that series is folded but keeps its entry.
TEST_F(SummaryFoldTest, SeriesShownExplicitlyAreNeverFoldedAndKeepTheirLegendWhenAsked) {
  fill({{1}, {2}, {100}});
  test::editSeries(engine(), 0,
                   [&](SeriesData& record) { record.ShowGraphicalDataRepresentationInChart = 1; });
  test::editSeries(engine(), 1, [&](SeriesData& record) {
    record.ShowGraphicalDataRepresentationInChartLegend = 1;
  });
  m_chart->setMaxSeriesNotify(2);
  m_chart->setMaxSeriesPercentNotify(30);
  convert();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, true}));
  EXPECT_TRUE(viewOf(1).isShownInLegend());
}

TEST_F(SummaryFoldTest, WithoutALimitTheSummaryRecordHoldsNothing) {
  fill({{1, 2}, {3, 4}});
  // Puts a value into the summary record by hand, so that the empty cells below are the work of
  // the conversion and not how the record began.
  m_chart->getValueData(kSummarySeriesIndex, 0)->setValue(core::Value(core::Numeric(9)));
  convert();
  EXPECT_FALSE(summary().isShown());
  for (const ChartValueData& cell : test::ownSeries(engine(), Chart::kSummarySeries).Values)
    EXPECT_TRUE(cell.getValue().isUndefined());
}

/// Whether the page at address holds memory of its own: present and mapped by this process alone
/// (a page only read maps the system's shared zero page).
bool pageOwnsMemory(const void* address) {
  // The page size is asked from the system, as the index into the page map depends on it.
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const int file = ::open("/proc/self/pagemap", O_RDONLY);
  EXPECT_GE(file, 0);
  uint64_t entry = 0;
  // The page map has one 8-byte entry per virtual page. Dividing first drops the offset within the
  // page: with pages of 4096 bytes, address 0x5000 is page 5 and its entry starts at byte 40.
  const auto offset = static_cast<off_t>(reinterpret_cast<std::uintptr_t>(address) / page * 8);
  // Should the read fail, entry keeps its 0 and the function answers false, besides the failed
  // expectation.
  EXPECT_EQ(::pread(file, &entry, sizeof entry, offset), static_cast<ssize_t>(sizeof entry));
  ::close(file);
  // Bit 63 of an entry tells that the page is in memory, and bit 56 that it is mapped exclusively.
  constexpr uint64_t kPresent = uint64_t{1} << 63;
  constexpr uint64_t kExclusive = uint64_t{1} << 56;
  // Both bits are needed: a page that was just read is present too, but as the shared zero page it
  // is not exclusive.
  return (entry & kPresent) != 0 && (entry & kExclusive) != 0;
}

// A summary record long enough for mapped cells: once it holds nothing, its pages of empty cells
// go back to the system and stay so at the next conversion; a cell that keeps a tool tip keeps
// it, and its page.
TEST_F(SummaryFoldTest, ASummaryThatHoldsNothingGivesItsPagesBack) {
  constexpr int32_t kPoints = 40000;
  makeData(1, kPoints);
  // Writing a value to each cell touches all the pages of the record, so there is memory to give
  // back.
  for (int32_t p = 0; p < kPoints; ++p)
    m_chart->getValueData(kSummarySeriesIndex, p)->setValue(core::Value(core::Numeric(p % 7)));
  // The tipped point lies far from the points 10000 and 39000 checked below, so the page it keeps
  // is not one of those expected to go.
  constexpr int32_t kTipped = 20000;
  m_chart->getValueData(kSummarySeriesIndex, kTipped)->setToolTipText(u"kept");
  auto owns = [&](int32_t point) {
    return pageOwnsMemory(m_chart->getValueData(kSummarySeriesIndex, point));
  };
  // Checks the starting state: if the page were not owned before, its absence after the conversion
  // would prove nothing.
  ASSERT_TRUE(owns(kPoints / 4));
  // The first round gives the pages back; the second shows that clearing an already empty summary
  // does not write to them and so bring them in again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    convert();
    // The pages are checked before the cells are read below, and a read alone would not make a
    // page owned.
    EXPECT_FALSE(owns(kPoints / 4));
    EXPECT_FALSE(owns(kPoints - 1000));
    EXPECT_TRUE(owns(kTipped));
    const SeriesData summaryRecord = test::ownSeries(engine(), Chart::kSummarySeries);
    ASSERT_EQ(summaryRecord.Values.size(), static_cast<std::size_t>(kPoints));
    // The assertion stops at the first cell that still holds a value instead of reporting up to
    // 40000 failures.
    for (const ChartValueData& cell : summaryRecord.Values)
      ASSERT_TRUE(cell.getValue().isUndefined());
    EXPECT_EQ(utf8(m_chart->getValueData(kSummarySeriesIndex, kTipped)->getToolTipText()), "kept");
  }
}

/// Pie and donut charts of three series over two points.
class PieSeparationTest : public SummaryFoldTest {
 protected:
  // Needs a converted pie or donut chart of at least three series: the cast is unchecked and the
  // loop has a fixed length.
  std::vector<bool> separated() {
    std::vector<bool> out;
    for (int32_t s = 0; s < 3; ++s)
      out.push_back(static_cast<PiePointView*>(viewOf(s).pointView())->isExploded());
    return out;
  }
};

// Separation 1 moves out all sectors, 2 the greatest and 3 the smallest. The values are compared
// at one point, the last for a donut and the active one for a pie.
TEST_F(PieSeparationTest, TheGreatestOrSmallestSectorAtThePointStandsOut) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t separation;
    std::vector<std::vector<double>> values;
    std::vector<bool> expected;
  };
  // At the last point the usual values are 1, 7 and 3, so the greatest is series 1 and the
  // smallest series 0. At the first point, with 9, 1 and 5, it would be the other way round, so a
  // look at the wrong point fails.
  const Case cases[] = {
      {"maximum at the last point",
       ChartType::Donut,
       2,
       {{9, 1}, {1, 7}, {5, 3}},
       {false, true, false}},
      {"minimum at the last point",
       ChartType::Donut,
       3,
       {{9, 1}, {1, 7}, {5, 3}},
       {true, false, false}},
      {"no positive maximum",
       ChartType::Donut,
       2,
       {{9, 0}, {1, -7}, {5, -3}},
       {false, false, false}},
      {"smallest of equal values is the first",
       ChartType::Donut,
       3,
       {{0, -2}, {0, -2}, {0, 4}},
       {true, false, false}},
      {"all", ChartType::Donut, 1, {{9, 1}, {1, 7}, {5, 3}}, {true, true, true}},
      // A pie shows its active point (1 here) alone, which its views hold at their first element.
      {"pie maximum at the active point",
       ChartType::Pie,
       2,
       {{9, 1}, {1, 7}, {5, 3}},
       {false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes first because it replaces the chart, and with it the type, active point and separation
    // of the case before.
    fill(c.values);
    setType(c.type);
    m_chart->setActivePointNotify(1);
    m_chart->setAutoSeriesSeparationNotify(c.separation);
    convert();
    // With 0, -7 and -3 the greatest value is 0, which is not positive, so no sector is moved;
    // with -2, -2 and 4 the first of the two equal ones is taken.
    EXPECT_EQ(separated(), c.expected);
  }
}

TEST_F(PieSeparationTest, ASinglePieKeepsItsOwnSeparateFlag) {
  fill({{9, 1}});
  setType(ChartType::Donut);
  test::editSeries(engine(), 0, [&](SeriesData& record) { record.Separate = true; });
  m_chart->setAutoSeriesSeparationNotify(3);
  convert();
  EXPECT_TRUE(static_cast<PiePointView*>(viewOf(0).pointView())->isExploded());
}

// Two priority flags decide a point's colour: the point's own flag lets its colour replace the
// default, and the series' flag overrules that.
TEST_F(RenderModelConverterTest, ColumnsTakeTheOutlineAndThePointsTheirOwnColours) {
  test::editPoint(engine(), 1, [&](PointData& record) { record.setColorPriority(true); });
  // The red component is in the low byte here, while the brush colour checked below has alpha on
  // top and red next: 0x0000FF becomes 0xFFFF0000.
  test::editPoint(engine(), 1, [&](PointData& record) { record.setColor(core::Color(0x0000FFu)); });
  m_chart->setOutlineNotify(false);
  convert();
  // The reference stays good for the second conversion, since the unchanged title keeps the view.
  SeriesView& view = viewOf(0);
  EXPECT_EQ(view.seriesKind(), SeriesView::Column);
  EXPECT_EQ(view.seriesStyle().pen().width, 0.0f) << "no outline";
  EXPECT_EQ(view.seriesStyle(), view.defaultPointStyle());
  EXPECT_EQ(view.pointStyle(1).brush().color, 0xFFFF0000u) << "the point's red";
  // Point 0 has no priority flag, so it shows the default style.
  EXPECT_EQ(view.pointStyle(0), view.defaultPointStyle());

  m_chart->setOutlineNotify(true);
  // The point's flag and colour stay set, so the last check shows which of the two flags is
  // stronger.
  test::editSeries(engine(), 0, [&](SeriesData& record) { record.ColorPriority = true; });
  convert();
  EXPECT_EQ(view.seriesStyle().pen().color, 0xFF000000u);
  // Turning the outline on gives an opaque black pen of width 1, where the pen had width 0 before.
  EXPECT_EQ(view.seriesStyle().pen().width, 1.0f);
  EXPECT_EQ(view.pointStyle(1), view.defaultPointStyle()) << "the series' own colour wins";
}

// Hiding a series takes it out of the legend too, unless its legend flag asks for the entry.
TEST_F(RenderModelConverterTest, LinesCycleTheirAutomaticMarkersAndHiddenSeriesLeaveTheLegend) {
  setType(ChartType::Line);
  test::editSeries(engine(), 2,
                   [&](SeriesData& record) { record.ShowGraphicalDataRepresentationInChart = 2; });
  test::editSeries(engine(), 1,
                   [&](SeriesData& record) { record.ShowGraphicalDataRepresentationInChart = 2; });
  // Series 1 and 2 are both hidden and differ in this flag, so it alone explains their different
  // legend results.
  test::editSeries(engine(), 1, [&](SeriesData& record) {
    record.ShowGraphicalDataRepresentationInChartLegend = 1;
  });
  convert();
  // The markers go by series index, and the hidden series take their turn as well: series 1 and 2
  // still get markers 1 and 2.
  const int32_t markers[] = {3, 1, 2};
  for (int32_t s = 0; s < 3; ++s) {
    EXPECT_EQ(viewOf(s).seriesKind(), SeriesView::Line);
    EXPECT_EQ(viewOf(s).markerKind(), markers[s]) << "series " << s;
    EXPECT_EQ(viewOf(s).seriesStyle().brush().color >> 24, 0u) << "a line fills nothing";
  }
  EXPECT_TRUE(viewOf(0).isShown());
  EXPECT_FALSE(viewOf(1).isShown());
  EXPECT_TRUE(viewOf(1).isShownInLegend());
  EXPECT_FALSE(viewOf(2).isShown());
  EXPECT_FALSE(viewOf(2).isShownInLegend());
}

// For a representation the converter has no routine for, the view's style is left as the last
// conversion made it, but whether the series is shown is still brought up to date.
TEST_F(RenderModelConverterTest, ARepresentationWithoutRoutineKeepsTheLookButTakesVisibility) {
  setType(ChartType::Line);
  convert();
  // A copy, not a reference: a reference would follow the view, and the comparison below would
  // compare the style with itself.
  const DrawStyle before = viewOf(0).seriesStyle();
  test::editSeries(engine(), 0,
                   [&](SeriesData& record) { record.GraphicalRepresentationType = 6; });
  // The new colour would show in the style if the look were converted again, so equal styles prove
  // that it was not.
  test::editSeries(engine(), 0, [&](SeriesData& record) { record.Color = core::Color(0x00FF00u); });
  test::editSeries(engine(), 0,
                   [&](SeriesData& record) { record.ShowGraphicalDataRepresentationInChart = 2; });
  convert();
  EXPECT_EQ(viewOf(0).seriesStyle(), before);
  EXPECT_FALSE(viewOf(0).isShown());
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

TEST_F(RenderModelConverterTest, ATrendCurveTakesItsSeriesSmoothingAlongThePointAxisOnly) {
  // Line presentations smooth along the point axis only: the factor across it is 0, whichever
  // way the point axis runs. Columns keep their (zero) factors.
  struct Case {
    const char* name;
    ChartType type;
    int32_t representation;  // of series 0
    double smoothingX;
    double smoothingY;
  };
  // Representation 0 follows the chart type. In the bar chart series 0 is made a line by hand, and
  // as the points run downwards there, its factor lands in Y.
  const Case cases[] = {
      {"line", ChartType::Line, 0, 0.7, 0.0},
      {"a line series of a bar chart", ChartType::Bar, 1, 0.0, 0.7},
      {"column", ChartType::Column, 0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeData(3, 4);
    setType(c.type);
    // A strain of 30 percent gives a smoothing factor of 1 - 30 / 100 = 0.7.
    m_chart->setSplineStrainNotify(30);
    test::editSeries(engine(), 0, [&](SeriesData& record) {
      record.GraphicalRepresentationType = c.representation;
    });
    // Trend lines are reached through the series' id, so the series must be in the chart; makeData
    // gave this one a fresh id just above.
    com::ComPtr<ITrendlines> lines =
        com::queryInterface<ITrendlines>(engine().getSeriesTrendlines(ownSeries(0).Id));
    ASSERT_TRUE(lines);
    ASSERT_NE(lines->add(), nullptr);
    convert();
    // Converting does not lay out the curve. The plot is updated, its content gets bounds, and
    // collecting the elements then computes the geometry read below.
    m_plot->update();
    auto* content = dynamic_cast<PlotContentView*>(m_plot->content());
    ASSERT_NE(content, nullptr);
    test::RecordingContext paint(core::Size(600, 400));
    content->setBounds(core::Rect(0, 0, 600, 400));
    std::vector<ShapeElement*> elements;
    content->collectElements(paint.context, elements);
    const auto& trends = viewOf(0).pointView()->trendLines();
    // Must hold before front() is used; it also shows that the one added trend line arrived in the
    // view.
    ASSERT_EQ(trends.size(), 1u);
    // Makes sure the layout has run, as the curve settings read next mean nothing for a curve
    // without points.
    ASSERT_FALSE(trends.front()->curve().geometry().line.empty()) << "the curve was laid out";
    const SeriesCurve& curve = trends.front()->curve().lineCurve();
    EXPECT_EQ(curve.kind, SeriesCurve::Smooth);
    EXPECT_EQ(curve.method, 3);
    // Checked apart from Y, so a factor put on the wrong axis fails even though its size is right.
    EXPECT_DOUBLE_EQ(curve.smoothingX, c.smoothingX);
    EXPECT_DOUBLE_EQ(curve.smoothingY, c.smoothingY);
  }
}

// Takes a chart through conversion, update, layout and painting, and then checks the bars by their
// order and growth rather than by exact pixels.
TEST_F(RenderModelConverterTest, AConvertedColumnChartStandsItsBarsSideBySideByValue) {
  convert();
  m_plot->update();
  auto* content = dynamic_cast<PlotContentView*>(m_plot->content());
  ASSERT_NE(content, nullptr);
  test::RecordingContext paint(core::Size(600, 400));
  // The bounds have to be set before the elements are collected, as the bars get their rectangles
  // from the space given here.
  content->setBounds(core::Rect(0, 0, 600, 400));
  std::vector<ShapeElement*> elements;
  content->collectElements(paint.context, elements);
  // Elements are painted in the order of the list, so they are sorted by depth first.
  sortByZValue(elements);
  paintElements(paint.context, elements);
  const core::Rect plot = content->plotRect();
  for (int32_t s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    const auto& bars = viewOf(s).pointView()->elements();
    ASSERT_EQ(bars.size(), 4u);
    for (int32_t p = 0; p < 4; ++p) {
      // An element may be null, so this is checked before its bounds are read.
      ASSERT_TRUE(bars[static_cast<std::size_t>(p)]);
      const grphcs::RectF& bar = bars[static_cast<std::size_t>(p)]->bounds();
      EXPECT_GE(bar.x, static_cast<float>(plot.left));
      EXPECT_LE(bar.x + bar.width, static_cast<float>(plot.right));
      // (p + 1) * 10 + s grows with the point: each bar is taller than the one before.
      if (p > 0) {
        // Series 0 holds 10, 20, 30 and 40, so its heights must rise strictly from point to point.
        EXPECT_GT(bar.height, bars[static_cast<std::size_t>(p - 1)]->bounds().height);
      }
      // Series of one category stand side by side, left to right.
      if (s > 0) {
        // Compares with the bar of the series before at the same point; comparing the left edges
        // shows the order without depending on the gap between the bars.
        EXPECT_GT(bar.x,
                  viewOf(s - 1).pointView()->elements()[static_cast<std::size_t>(p)]->bounds().x);
      }
    }
  }
  EXPECT_FALSE(paint.takeLog().empty());
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

// The connection lines belong to stacked columns: their colour and line come from the chart, but
// whether a series has them depends on its own stacking.
TEST_F(RenderModelConverterTest, StackedColumnsConnectTheirValuesWithTheChartsLines) {
  setType(ChartType::StackedColumn);
  m_chart->setValuesBySeriesConnectionNotify(1);
  m_chart->setValuesBySeriesConnectionColorNotify(core::Color(0x00FF00u));
  // The first number selects the dash pattern and the second the width, as the pen checks below
  // show.
  m_chart->setValuesBySeriesConnectionLinesNotify(core::KyLine(3, 2));
  convert();
  SeriesView& view = viewOf(0);
  EXPECT_EQ(view.seriesConnection(), 1);
  const DrawStyle& connection = view.seriesConnectionStyle();
  // The chart's colour has no alpha; the pen gets it fully opaque.
  EXPECT_EQ(connection.pen().color, 0xFF00FF00u);
  EXPECT_EQ(connection.pen().width, 2.0f);
  EXPECT_EQ(connection.pen().dashStyle, grphcs::kDashDash);
  EXPECT_EQ(connection.brush().color >> 24, 0u) << "the connection fills nothing";

  // Unstacked columns have no connection, whatever the chart says.
  test::editSeries(engine(), 0, [&](SeriesData& record) { record.StackType = 1; });
  convert();
  EXPECT_EQ(view.seriesConnection(), 0);
  // The style goes back to the default one, so no trace of the earlier green pen stays in the kept
  // view.
  EXPECT_EQ(view.seriesConnectionStyle(), DrawStyle());
}

// One depth has to reach the point view and both scale elements alike, since bars or sectors and
// the scales behind them are drawn to the same depth.
TEST_F(RenderModelConverterTest, ThreeDimensionalSeriesGiveTheirPointViewsAndScalesTheChartsDepth) {
  struct Case {
    const char* name;
    ChartType type;
    std::optional<int32_t> depth;
    bool is3D;
    float expected;
  };
  // Without a set depth, columns get 10 and pies 50. A set depth is taken as it is, except for
  // flat columns, which ignore the 25 and have depth 0.
  const Case cases[] = {
      {"flat columns", ChartType::Column, 25, false, 0.0f},
      {"3-D columns", ChartType::Column3D, std::nullopt, true, 10.0f},
      {"3-D bars of a set depth", ChartType::Bar3D, 25, true, 25.0f},
      {"3-D pie", ChartType::Pie3D, std::nullopt, true, 50.0f},
      {"3-D donut of a set depth", ChartType::Donut3D, 30, true, 30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeData(2, 3);
    setType(c.type);
    // An empty value leaves the depth to the default of the chart type.
    m_chart->setChart3DDepthOp(c.depth);
    convert();
    PointViewBase* points = viewOf(0).pointView();
    ScaleDrawElement* pointElement = scale(kPointsScaleKey)->drawElement().get();
    ScaleDrawElement* valueElement = scale(kValuesScaleKey)->drawElement().get();
    EXPECT_EQ(scale(kPointsScaleKey)->is3D(), c.is3D);
    EXPECT_EQ(scale(kValuesScaleKey)->is3D(), c.is3D);
    // Pies and donuts have radial and angular scale elements with a depth of their own, so they
    // are checked here and skip the straight scales below.
    if (c.type == ChartType::Pie3D || c.type == ChartType::Donut3D) {
      ASSERT_NE(dynamic_cast<Pie3DPointView*>(points), nullptr);
      // The cast is sure because the assertion before it has already tested the type; the same
      // pairing is used for the other elements.
      EXPECT_EQ(static_cast<Pie3DPointView*>(points)->depth(), c.expected);
      ASSERT_NE(dynamic_cast<RadialScaleElement3D*>(pointElement), nullptr);
      EXPECT_EQ(static_cast<RadialScaleElement3D*>(pointElement)->depth(), c.expected);
      ASSERT_NE(dynamic_cast<AngularScaleElement3D*>(valueElement), nullptr);
      EXPECT_EQ(static_cast<AngularScaleElement3D*>(valueElement)->depth(), c.expected);
      continue;
    }
    // Flat columns have no depth on their point view to compare, so for them the scales alone are
    // checked.
    if (c.is3D) {
      ASSERT_NE(dynamic_cast<Column3DPointView*>(points), nullptr);
      EXPECT_EQ(static_cast<Column3DPointView*>(points)->depth(), c.expected);
    }
    // Runs for the flat chart too, where the expected 0 shows that the set depth of 25 did not
    // reach the scales.
    for (ScaleDrawElement* element : {pointElement, valueElement}) {
      auto* straight = dynamic_cast<ScaleElement*>(element);
      ASSERT_NE(straight, nullptr);
      EXPECT_EQ(straight->depth().first, c.expected) << "no depth without a visible 3-D series";
    }
  }
}

}  // namespace
}  // namespace chart
