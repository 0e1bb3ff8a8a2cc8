// The render-model presenter: its area views, their layout and the chart's areas, animation on
// the site's timeline, and the empty answers before the first paint.
#include "interactive/ModelChartPresenter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "common/RasterDifference.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartTypes.h"
#include "engine/ReferenceInterfaces.h"
#include "engine/SeriesInfo.h"
#include "interactive/ChartPresenterSite.h"
#include "paint/ChartAreasLayout.h"
#include "platform/com/ObjectRoot.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/host/ManualElementFactory.h"
#include "render_model/ElementOutline.h"
#include "render_model/LegendAreaView.h"
#include "render_model/PlotAreaView.h"
#include "render_model/SeriesView.h"
#include "render_model/TitleAreaView.h"

namespace chart::test {
namespace {

// The version that SetUp sets for all tests of these fixtures; paintChart replaces it with its own
// argument.
constexpr int32_t kModelVersion = 80324;

/// The host control's side: lends a timeline of a hand-moved clock.
class TimelineSite : public com::ObjectRoot<TimelineSite>, public ChartPresenterSite {
 public:
  static constexpr com::InterfaceEntry<TimelineSite> kInterfaceMap[] = {
      com::entry<TimelineSite, ChartPresenterSite>()};
  com::ComPtr<IUnknown> getGraphicsAttachment() override { return {}; }
  // Hands out a further reference to the same clock on each call. Time stands still until a test
  // moves it, so animations begun by a paint are still pending right after it.
  com::ComPtr<IUnknown> getTimeline() override { return com::ComPtr<IUnknown>(clock.get()); }
  void valueEditNotify(const ChartItemRef&, int32_t phase) override { phases.push_back(phase); }
  std::vector<int32_t> phases;
  void invalidateRect(const core::Rect& rect) override {
    ++repaints;
    lastRect = rect;
  }
  int32_t repaints = 0;
  core::Rect lastRect{1, 1, 1, 1};
  com::ComPtr<host::ElementFactory> clock =
      com::makeObject<host::ManualElementFactory, host::ElementFactory>();
};

class ModelChartPresenterTest : public ChartPaintTest {
 protected:
  // The base fixture is set up first, and the version is set before a test can make a chart, so
  // charts are created under it.
  void SetUp() override {
    ChartPaintTest::SetUp();
    setCompatibilityVersion(kModelVersion);
    m_siteObject = com::makeObject<TimelineSite, ChartPresenterSite>();
  }

  /// A column chart with its title and legend, series x points of own values.
  com::ComPtr<IChart> columnChart(int32_t series, int32_t points, int32_t animation = 0) {
    com::ComPtr<IChart> chart = makeChart(series, points, m_bounds);
    test::ChartBuilder(body(chart)).values(series, points, [](int32_t s, int32_t p) {
      return 10 + s + 3 * p;
    });
    body(chart).setAnimation(animation, SetOptions::silent());
    return chart;
  }

  // Both areas are set to the fixture's bounds. A test that draws at another size has to replace
  // both of them.
  RenderTransform request(grphcs::IGraphics* target) const {
    RenderTransform context;
    context.target = target;
    context.area = m_bounds;
    context.secondArea = m_bounds;
    return context;
  }

  const core::Rect m_bounds{0, 0, 400, 300};
  // Held by the fixture, so the site outlives the presenters that tests create as local variables.
  com::ComPtr<ChartPresenterSite> m_siteObject;
};

TEST_F(ModelChartPresenterTest, UpToTwoThousandSeriesPointPairsAnimate) {
  struct Case {
    const char* name;
    int32_t series;
    int32_t points;
    int32_t animation;
    bool suppressed;
  };
  // 40 x 50 makes 2000 pairs and still animates, 41 x 50 makes 2050 and does not. The last chart
  // is small enough but switches animation off by its setting of 2.
  const Case cases[] = {
      {"40 x 50", 40, 50, 0, false},
      {"41 x 50", 41, 50, 0, true},
      {"DontUse", 2, 3, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = columnChart(c.series, c.points, c.animation);
    ModelChartPresenter presenter;
    presenter.setChart(chart.get());
    presenter.setSite(m_siteObject.get());
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    presenter.paint(request(target.get()));
    EXPECT_EQ(presenter.isAnimationSuppressed(), c.suppressed);
    ASSERT_NE(presenter.titleArea(), nullptr);
    const ShapeElement& title = presenter.titleArea()->content().title();
    // The clock has not been moved since the paint, so an animation that was started still has its
    // animator; a suppressed one has none.
    EXPECT_EQ(title.currentGeometryAnimator() != nullptr, !c.suppressed)
        << "the title animates on the site's clock";
  }
}

// The count adds up over the whole test, and each step changes one thing on top of the earlier
// ones, so every expected number depends on the steps before it.
TEST_F(ModelChartPresenterTest, OnlyNewBoundsOrANewLineScaleArrangeTheAreasAgain) {
  com::ComPtr<IChart> chart = columnChart(2, 3);
  ModelChartPresenter presenter;
  presenter.setChart(chart.get());
  presenter.setSite(m_siteObject.get());
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  RenderTransform context = request(target.get());
  presenter.paint(context);
  // An identical second paint must reuse the first arrangement.
  presenter.paint(context);
  EXPECT_EQ(presenter.arrangementCount(), 1);
  context.fontScale = 2.0;
  presenter.paint(context);
  EXPECT_EQ(presenter.arrangementCount(), 1) << "the second scale alone does not arrange";
  context.lineWidthScale = 2.0;
  presenter.paint(context);
  EXPECT_EQ(presenter.arrangementCount(), 2);
  context.area = core::Rect(0, 0, 300, 200);
  presenter.paint(context);
  EXPECT_EQ(presenter.arrangementCount(), 3);
  // Bounds and scales are the same as in the last paint here, so the additional arrangement comes
  // from the invalidation alone.
  presenter.invalidate();
  presenter.paint(context);
  EXPECT_EQ(presenter.arrangementCount(), 4) << "a rebuild always arranges";
}

// Compares three tellers of the same rectangles: the layout kept by the chart, the presenter's own
// answers and the frames reported through the chart's interface. No site is set, as painting does
// not need one.
TEST_F(ModelChartPresenterTest, TheChartsAreasAreTheViewsRectangles) {
  com::ComPtr<IChart> chart = columnChart(2, 3);
  ModelChartPresenter presenter;
  presenter.setChart(chart.get());
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  presenter.paint(request(target.get()));
  // Read after the paint, which is what fills the layout with the rectangles of the views.
  const ChartAreasLayout& layout = body(chart).areasLayout();
  EXPECT_EQ(layout.bounds(), m_bounds);
  // The outer rectangle is the whole view, while the content rectangle in the next line is the one
  // the presenter gives as the title's area.
  EXPECT_EQ(layout.titleHolder().outerRect, presenter.titleArea()->content().bounds());
  EXPECT_EQ(layout.titleHolder().contentRect, presenter.titleAreaRect());
  EXPECT_EQ(layout.legendHolder().contentRect, presenter.legendAreaRect());
  EXPECT_EQ(layout.plotHolder().contentRect, presenter.plotAreaRect());
  EXPECT_FALSE(presenter.titleAreaRect().isEmpty());
  EXPECT_TRUE(m_bounds.contains(presenter.plotAreaRect()));
  // The presenter tells the chart each area's rectangle, which the views leave alone.
  const std::pair<int32_t, core::Rect> frames[] = {
      {ChartAreaView::kTitle, presenter.titleArea()->content().bounds()},
      {ChartAreaView::kLegend, presenter.legendArea()->content().bounds()},
      {ChartAreaView::kPlot, presenter.plotArea()->content()->bounds()}};
  for (const auto& [kind, expected] : frames) {
    SCOPED_TRACE(kind);
    int32_t l = 0, t = 0, r = 0, b = 0;
    // The four numbers are filled in by the call; they start at zero, so an area that was not
    // reported would show up as an empty frame.
    chart->getAreaFrameRect(kind, l, t, r, b);
    EXPECT_EQ(core::Rect(l, t, r, b), expected);
  }
}

/// The legend's layout takes the metrics that the paint's arrangement measured on the same
/// target: laid out so, and laid out measuring every text again, it draws the same pixels and
/// gives the same regions and hits; and a paint measures each entry's text once.
TEST_F(ModelChartPresenterTest, ALegendLaidOutByItsArrangementsMeasureDrawsAsOneMeasuredAgain) {
  for (const LegendShape& shape : legendShapes()) {
    SCOPED_TRACE(shape.name);
    // One series per text, so that each series supplies one legend entry.
    com::ComPtr<IChart> chart = columnChart(static_cast<int32_t>(shape.texts.size()), 3);
    shapeLegend(*chart, shape);
    ModelChartPresenter presenter;
    presenter.setChart(chart.get());

    struct Drawn {
      com::ComPtr<grphcs::IGraphics> target;
      std::vector<ChartHitRegion> regions;
      std::vector<std::tuple<bool, core::Rect, core::Rect>> items;
      std::vector<std::vector<ChartItemRef>> hits;
    };
    // Paints the same presenter on a new raster target of the same size and collects all that the
    // legend gives out, so two calls differ just by what happened to the legend between them.
    auto draw = [&] {
      Drawn drawn;
      drawn.target = grphcs::CairoGraphics::create(m_bounds.size());
      presenter.paint(request(drawn.target.get()));
      drawn.regions = presenter.legendHitRegions();
      LegendContentView& content = presenter.legendArea()->content();
      for (const auto& item : content.items()) {
        drawn.items.emplace_back(item->isVisible(), item->sampleRect(), item->textRect());
        // Probes the middle of the sample and of the text of each entry. Entries that are not
        // visible are probed too, so their answers must agree as well.
        for (const core::Rect& r : {item->sampleRect(), item->textRect()})
          drawn.hits.push_back(content.itemsAt(
              PointF::fromPoint(core::Point((r.left + r.right) / 2, (r.top + r.bottom) / 2)),
              false));
      }
      return drawn;
    };
    const Drawn fast = draw();
    // The same arrangement, its legend laid out anew: that layout measures for itself.
    presenter.legendArea()->content().invalidate();
    const Drawn general = draw();
    EXPECT_EQ(presenter.arrangementCount(), 1);

    // The largest difference of any pixel must be 0, so not even a shift in the smoothing of an
    // edge is accepted.
    EXPECT_EQ(rasterDifference(fast.target.get(), general.target.get(), m_bounds.size()).largest,
              0);
    ASSERT_EQ(fast.items.size(), shape.texts.size());
    EXPECT_TRUE(fast.items == general.items);
    EXPECT_TRUE(fast.hits == general.hits);
    // Asserted because the loop below uses one index for both vectors.
    ASSERT_EQ(fast.regions.size(), general.regions.size());
    EXPECT_GE(fast.regions.size(), 2u) << "regions of the entries shown";
    for (std::size_t i = 0; i < fast.regions.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(fast.regions[i].kind, general.regions[i].kind);
      EXPECT_EQ(fast.regions[i].coordinates, general.regions[i].coordinates);
      EXPECT_EQ(fast.regions[i].series, general.regions[i].series);
    }

    // A second presenter starts without the measures of the first, so the count is that of one
    // complete first paint. Arrangement and layout both need the text sizes, and one measure per
    // text shows that they share them.
    ModelChartPresenter counted;
    counted.setChart(chart.get());
    com::ComPtr<grphcs::IGraphics> recording = recordingTarget(400, 300);
    counted.paint(request(recording.get()));
    for (const std::string& text : shape.texts)
      EXPECT_EQ(textMeasures(recording.get(), text), 1u) << text;
    EXPECT_EQ(drawnWrapped(recording.get(), shape.texts[1]), shape.wraps);
  }
}

// Asks the queries first with a chart but no paint, then paints a chart type the render model does
// not build. In both situations the answers are empty ones and nothing throws.
TEST_F(ModelChartPresenterTest, BeforeThePaintAndForOtherFamiliesQueriesAnswerEmpty) {
  com::ComPtr<IChart> chart = columnChart(2, 3);
  ModelChartPresenter presenter;
  presenter.setChart(chart.get());
  ChartItemRef item;
  EXPECT_EQ(presenter.plotAreaRect(), core::kEmptyRect);
  EXPECT_EQ(presenter.titleAreaRect(), core::kEmptyRect);
  // Placement 4 is the answer when there are no views to hit.
  EXPECT_EQ(presenter.hitTest(core::Point(10, 10), false, false).placement, 4);
  EXPECT_FALSE(presenter.legendItemAt(core::Point(10, 10), item));
  EXPECT_FALSE(presenter.plotItemAt(core::Point(10, 10), item));
  EXPECT_TRUE(presenter.tooltipTextAt(core::Point(10, 10)).empty());

  // A gauge is no family of the render model: nothing is built and nothing drawn.
  chart->setChartTypeNotify(static_cast<int32_t>(ChartType::Gauge));
  presenter.setChart(chart.get());
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  presenter.paint(request(target.get()));
  EXPECT_EQ(presenter.plotArea(), nullptr);
  EXPECT_TRUE(logOf(target.get()).empty());
}

// A presenter given another chart reads that chart in all its views, while the first chart, which
// outlives it here, still holds other data.
TEST_F(ModelChartPresenterTest, AnotherChartIsWhatTheViewsReadAfterwards) {
  com::ComPtr<IChart> first = columnChart(2, 3);
  com::ComPtr<IChart> second = columnChart(3, 4);
  // The titles are made to differ so that a view still reading the first chart gives itself away
  // by its text.
  second->setTitleTextNotify(englishText(u"Costs"));
  ModelChartPresenter presenter;
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  presenter.setChart(first.get());
  presenter.paint(request(target.get()));
  // There is no call of invalidate between the paints: giving the presenter another chart must be
  // enough to have the views built for it.
  presenter.setChart(second.get());
  presenter.paint(request(target.get()));
  ASSERT_NE(presenter.titleArea(), nullptr);
  ASSERT_NE(presenter.plotArea(), nullptr);
  EXPECT_EQ(presenter.titleArea()->text(), tql::WString(u"Costs"));
  EXPECT_EQ(presenter.plotArea()->chart()->titleText(), tql::WString(u"Costs"));
  EXPECT_EQ(presenter.legendArea()->chart()->titleText(), tql::WString(u"Costs"));
  // Identity is compared, not content, so a view bound to an equal but different chart would fail
  // as well.
  const ChartSource* secondSource = &body(second);
  ASSERT_EQ(presenter.plotArea()->seriesViews().size(), 4u) << "three series and the summary";
  for (const std::shared_ptr<PlotSeries>& view : presenter.plotArea()->seriesViews()) {
    const SeriesView* series = asSeriesView(view.get());
    // Asserted before use, since the conversion can yield null for a view that is no series view.
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->chart(), secondSource) << "the series read the chart shown now";
  }
}

// A rectangle dragged far beyond the plot of many points reaches categories beyond the int32
// range: they are held to the last point instead of wrapping around.
TEST_F(ModelChartPresenterTest, ARectangleFarBeyondThePlotSelectsThePointsUpToTheLast) {
  constexpr int32_t kPoints = 1000;
  com::ComPtr<IChart> chart = columnChart(1, kPoints);
  ModelChartPresenter presenter;
  presenter.setChart(chart.get());
  presenter.setSite(m_siteObject.get());
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  presenter.paint(request(target.get()));
  const core::Rect plot = presenter.plotAreaRect();
  ASSERT_FALSE(plot.isEmpty());
  // The rectangle starts in the middle of the plot, so the first point lies outside it and must
  // remain unselected.
  const int32_t middle = plot.center().x;
  // The right edge itself fits into an int32, but the category does not: 1000 points on a plot of
  // at most 400 pixels give at most 0.4 pixels each, and 2000000000 / 0.4 is 5000000000, above the
  // limit of 2147483647.
  const core::Rect rect(middle, plot.top, 2000000000, plot.bottom);
  EXPECT_TRUE(presenter.replacePointSelection(rect));
  auto& selected = *static_cast<ChartSelectedObjects*>(chart->getSelectedObjects());
  // A category that had wrapped around would be negative or arbitrary, and the last point would
  // then be missing from the selection.
  EXPECT_TRUE(selected.containsPoint(chart->getPointIdAt(kPoints - 1)));
  EXPECT_FALSE(selected.containsPoint(chart->getPointIdAt(0)));
}

// The default label location of the version, Auto, puts a pie's labels beside it, each on the
// side of its slice, inside the plot and clear of one another.
TEST_F(ModelChartPresenterTest, PieLabelsAtTheDefaultLocationStandBesideThePie) {
  const core::Rect bounds(0, 0, 600, 400);
  com::ComPtr<IChart> chart = makeChart(4, 1, bounds);
  chart->setChartTypeNotify(static_cast<int32_t>(ChartType::Pie));
  // The values are 10, 15, 20 and 25, together 70, so the slices take about 14, 21, 29 and 36
  // percent.
  test::ChartBuilder(body(chart)).values(4, 1, [](int32_t s, int32_t) { return 10 + 5 * s; });
  body(chart).setAnimation(2, SetOptions::silent());
  body(chart).setLabelType(4, SetOptions::silent());
  // The test rests on this default. If the version gave another location, it stops here instead of
  // judging labels that were placed by other rules.
  ASSERT_EQ(chart->getLabelLocation(), static_cast<int32_t>(LabelLocation::Auto));
  ModelChartPresenter presenter;
  presenter.setChart(chart.get());
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(bounds.width(), bounds.height());
  RenderTransform context = request(target.get());
  // request fills in the fixture's 400 x 300, so both areas are replaced by the larger bounds of
  // this chart.
  context.area = bounds;
  context.secondArea = bounds;
  presenter.paint(context);

  // Takes the first and third number of the arc, the left edge and the width of its circle's box.
  // The pie's right edge is their sum.
  static const std::regex arc(R"(fillPath [^{]*\{addArcF (-?[0-9.]+) -?[0-9.]+ ([0-9.]+) )");
  // Matches just texts that end in a percent sign, which keeps the title and the legend out. The
  // four numbers are left, top, right and bottom.
  static const std::regex label(R"(^drawText "[^"]*%" rect\((-?\d+),(-?\d+),(-?\d+),(-?\d+)\))");
  double pieLeft = 0, pieRight = 0;
  std::vector<core::Rect> labels;
  for (const std::string& line : logOf(target.get())) {
    std::smatch m;
    // The right edge is 0 until the first slice is found, so later slices, which share the circle,
    // are passed over.
    if (pieRight == 0 && std::regex_search(line, m, arc)) {
      pieLeft = std::stod(m[1]);
      pieRight = pieLeft + std::stod(m[2]);
    } else if (std::regex_search(line, m, label)) {
      labels.emplace_back(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]));
    }
  }
  // Fails when no slice was found, because both edges are then still 0.
  ASSERT_LT(pieLeft, pieRight);
  ASSERT_EQ(labels.size(), 4u);
  const core::Rect plot = presenter.plotAreaRect();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE("label " + std::to_string(i));
    EXPECT_TRUE(plot.contains(labels[i]));
    // The whole label must lie to one side of the circle; overlapping its left or right edge by a
    // pixel is too much.
    EXPECT_TRUE(labels[i].left >= pieRight || labels[i].right <= pieLeft);
    // Going up to i compares each pair of labels once and leaves out a label with itself.
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(labels[i].intersects(labels[j]));
  }
}

/// A painted column chart of 2 series x 3 points and the regions of its columns.
class ModelPresenterItemsTest : public ModelChartPresenterTest {
 protected:
  void paintChart(int32_t version, ChartType type = ChartType::Column) {
    setCompatibilityVersion(version);
    // Animation 2 puts the columns at their final place in the first paint, so the regions can be
    // used at once.
    m_chart = columnChart(2, 3, 2);
    // The type is changed before the presenter gets the chart, so the first paint already builds
    // the right views.
    if (type != ChartType::Column) m_chart->setChartTypeNotify(static_cast<int32_t>(type));
    m_presenter = std::make_unique<ModelChartPresenter>();
    m_presenter->setChart(m_chart.get());
    m_presenter->setSite(m_siteObject.get());
    m_target = recordingTarget(400, 300);
    m_presenter->paint(request(m_target.get()));
  }
  void TearDown() override {
    // The presenter goes first, while the chart it was given still exists, and both go before the
    // base fixture is taken down.
    m_presenter.reset();
    m_chart = nullptr;
    ModelChartPresenterTest::TearDown();
  }
  /// The region of the column of series s at point p; fails the test when there is none.
  ChartHitRegion column(int32_t s, int32_t p) {
    for (const ChartHitRegion& region : m_presenter->plotHitRegions())
      if (region.kind == ChartHitRegion::kQuadrilateral && region.series == s && region.point == p)
        return region;
    ADD_FAILURE() << "no column of series " << s << " at point " << p;
    return ChartHitRegion();
  }
  /// The middle of a quadrilateral's opposite corners 0 and 2.
  static core::Point centreOf(const ChartHitRegion& r) {
    return core::Point(static_cast<int32_t>((r.coordinates[0] + r.coordinates[2]) / 2),
                       static_cast<int32_t>((r.coordinates[4] + r.coordinates[6]) / 2));
  }
  ChartSelectedObjects& selection() {
    return *static_cast<ChartSelectedObjects*>(m_chart->getSelectedObjects());
  }

  com::ComPtr<IChart> m_chart;
  std::unique_ptr<ModelChartPresenter> m_presenter;
  com::ComPtr<grphcs::IGraphics> m_target;
};

TEST_F(ModelPresenterItemsTest, ATwoByTwoRectangleIsAClickAndThreeByTwoAnArea) {
  paintChart(kModelVersion);
  const ChartHitRegion left = column(0, 0);
  const ChartHitRegion right = column(1, 0);
  // The two columns of the first point stand side by side.
  const int32_t edge =
      static_cast<int32_t>(std::lround(std::max(left.coordinates[2], left.coordinates[3])));
  // The cases depend on the columns touching: with a gap between them, a rectangle reaching one
  // pixel past the border would miss the second column.
  ASSERT_NEAR(std::min(right.coordinates[0], right.coordinates[1]), edge, 1.0);
  const int32_t y = centreOf(left).y;
  struct Case {
    const char* name;
    core::Rect rect;
    std::size_t values;
  };
  // The first rectangle has its centre at edge - 1, inside the left column, and counts as a click
  // there. The second is one pixel wider, reaches edge + 1 and so meets the right column as well.
  const Case cases[] = {
      {"2 x 2: the value under the centre", core::Rect(edge - 2, y - 1, edge, y + 1), 1},
      {"3 x 2: every value it meets", core::Rect(edge - 2, y - 1, edge + 1, y + 1), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(m_presenter->replaceSelection(c.rect));
    EXPECT_EQ(selection().values().size(), c.values);
    EXPECT_TRUE(selection().containsValue(m_chart->getSeriesIdAt(0), m_chart->getPointIdAt(0)));
  }
  // A toggle takes the value out and a second one puts it back.
  const core::Rect click(centreOf(left).x - 1, y - 1, centreOf(left).x + 1, y + 1);
  // The cases above left values selected, so the selection is emptied first. From there the first
  // toggle adds the value and the second removes it, which is why it ends empty.
  selection().clear();
  EXPECT_TRUE(m_presenter->toggleSelection(click));
  EXPECT_TRUE(m_presenter->toggleSelection(click));
  EXPECT_TRUE(selection().isEmpty());
}

TEST_F(ModelPresenterItemsTest, AHoverListRepaintsTheWholeControlOnceThroughTheSite) {
  paintChart(kModelVersion);
  auto& site = static_cast<TimelineSite&>(*m_siteObject.get());
  const std::vector<ChartItemRef> hovered = {
      ChartItemRef{ChartItemRef::Value, m_chart->getSeriesIdAt(1), 2}};
  m_presenter->setHighlightedItems(hovered, 0);
  EXPECT_EQ(site.repaints, 1);
  // The empty rectangle stands for the whole control, not for nothing to repaint.
  EXPECT_EQ(site.lastRect, core::kEmptyRect);
  // The same list again must be recognised by its content and cause no repaint, or a pointer
  // resting on an item would keep the host drawing.
  m_presenter->setHighlightedItems(hovered, 0);
  EXPECT_EQ(site.repaints, 1) << "an equal list is no change";
}

TEST_F(ModelPresenterItemsTest, ALockedChartOffersDragTargetsOnlyUpToVersion80317) {
  struct Case {
    int32_t version;
    bool locked;
    bool offered;
  };
  // 80317 and 80318 mark the two sides of the change for a locked chart. The last pair has the
  // same version and differs in the lock alone, so the refusal comes from the lock and not from
  // the version.
  const Case cases[] = {
      {80317, true, true}, {80318, true, false}, {80324, true, false}, {80324, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.version << (c.locked ? " locked" : " open"));
    paintChart(c.version);
    body(m_chart).setValuesEditMode(1);
    body(m_chart).setValuesNotStored(c.locked);
    // A column's value is taken at its top.
    const ChartHitRegion top = column(1, 2);
    // The point is in the middle of the column's width and one pixel below its top edge, so it is
    // on the column and close enough to the value to take it.
    const ValueDragInfo info = m_presenter->valueDragInfoAt(
        core::Point(centreOf(top).x, static_cast<int32_t>(top.coordinates[4]) + 1));
    // A default-made info is the answer for no drag here.
    EXPECT_EQ(info == ValueDragInfo(), !c.offered);
    if (c.offered) {
      // The cell is given by ids, whereas the region was looked up by indices.
      EXPECT_EQ(info.cell, (ChartItemRef{ChartItemRef::Value, m_chart->getSeriesIdAt(1),
                                         m_chart->getPointIdAt(2)}));
    }
  }
}

TEST_F(ModelPresenterItemsTest, ADraggedValueFollowsThePointerAndACancelPutsItBack) {
  paintChart(kModelVersion);
  body(m_chart).setValuesEditMode(1);
  auto& site = static_cast<TimelineSite&>(*m_siteObject.get());
  const ChartHitRegion top = column(1, 2);
  const core::Point grab(centreOf(top).x, static_cast<int32_t>(top.coordinates[4]) + 1);
  const ValueDragInfo drag = m_presenter->valueDragInfoAt(grab);
  ASSERT_NE(drag, ValueDragInfo());
  // Kept before the drag begins, since dragging writes into the chart's own data.
  const core::Value before = m_chart->getValueData(1, 2)->getValue();
  m_presenter->beginValueDrag(drag);
  // Half way down the column of 17: about half of it, to the two decimal places that a scale
  // from 0 to 20 asks for.
  const int32_t bottom = static_cast<int32_t>(top.coordinates[6]);
  // The column of value 17 stands on 0, so the middle between its top and its bottom is 8.5. The
  // tolerance below allows for whole pixels and for the pointer having taken it one pixel under
  // the top.
  EXPECT_TRUE(m_presenter->dragValueTo(drag, core::Point(grab.x, (grab.y + bottom) / 2)));
  const core::Numeric dragged = m_chart->getValueData(1, 2)->getValue().getNumeric();
  EXPECT_NEAR(dragged.toDouble(), 8.5, 0.6);
  // Rounding to two places changes nothing, but rounding to none does: the value has decimals, and
  // at most two of them.
  EXPECT_EQ(dragged, dragged.round(2));
  EXPECT_NE(dragged, dragged.round(0));
  // The true cancels the drag, so the old value has to be back afterwards.
  m_presenter->endValueDrag(drag, true);
  EXPECT_TRUE(m_chart->getValueData(1, 2)->getValue().equals(before));
  // The site hears phase 0 at the beginning and 2 for the cancelled end; the move between them
  // adds no phase.
  EXPECT_EQ(site.phases, (std::vector<int32_t>{0, 2}));

  // A cell the chart no longer has is no drag.
  ValueDragInfo gone = drag;
  // Replaces the point's id by one the chart does not have, while the series stays valid.
  gone.cell.second = 999999;
  EXPECT_FALSE(m_presenter->dragValueTo(gone, grab));
}

TEST_F(ModelPresenterItemsTest, SnapshotsOfAChartThatChangedSinceThePaintAreRefused) {
  paintChart(kModelVersion);
  // The points axis' labels stand for their points beside the columns.
  auto columns = [&] {
    std::size_t count = 0;
    for (const ChartHitRegion& region : m_presenter->plotHitRegions())
      count += region.itemKind == ChartHitRegion::kRoleValue ? 1 : 0;
    return count;
  };
  ASSERT_EQ(columns(), 6u) << "one region per column";
  EXPECT_FALSE(m_presenter->scaleInfos().empty());
  core::Rect area;
  // Starts as true, so the false expected below must have been written by the call.
  bool vertical = true;
  EXPECT_TRUE(m_presenter->scaleArea(area, vertical));
  EXPECT_FALSE(vertical);

  // A point more in the chart: the views no longer stand for it until the next paint.
  test::ChartBuilder(body(m_chart)).values(2, 4, [](int32_t, int32_t) { return 7; });
  EXPECT_TRUE(m_presenter->plotHitRegions().empty());
  EXPECT_TRUE(m_presenter->scaleInfos().empty());
  EXPECT_TRUE(m_presenter->seriesInfos().empty());
  EXPECT_FALSE(m_presenter->scaleArea(area, vertical));
  m_presenter->invalidate();
  m_presenter->paint(request(m_target.get()));
  // Two series of four points are eight columns, so the new paint has taken up the added point.
  EXPECT_EQ(columns(), 8u);
  // Here the chart is unchanged since the paint, and the invalidation alone is enough to withhold
  // the regions.
  m_presenter->invalidate();
  EXPECT_TRUE(m_presenter->legendHitRegions().empty()) << "a rebuild is due";
}

TEST_F(ModelPresenterItemsTest, APreviewOutlinesTheColumnsInTheRectangleAndSelectsNothing) {
  paintChart(kModelVersion);
  const core::Point left = centreOf(column(0, 0));
  const core::Point right = centreOf(column(1, 0));
  std::vector<std::shared_ptr<ShapeElement>> preview;
  // Reaches from the middle of one column to the middle of its neighbour and is two pixels high,
  // so it meets both without covering either of them.
  m_presenter->selectionPreview(core::Rect(left.x, left.y - 1, right.x, left.y + 1), preview);
  ASSERT_EQ(preview.size(), 2u);
  EXPECT_TRUE(selection().isEmpty());
  for (int32_t s = 0; s < 2; ++s) {
    SCOPED_TRACE(s);
    const ShapeElement& outline = *preview[static_cast<std::size_t>(s)];
    // The preview comes in series order, one outline for each column met.
    EXPECT_EQ(outline.itemRef(), (ChartItemRef{ChartItemRef::Value, m_chart->getSeriesIdAt(s), 0}));
    EXPECT_FALSE(outline.isHitTestable()) << "the host only draws it";
  }
  // The outline draws its column's path once more with a black pen of one pixel and no fill, and
  // leaves the column as it was.
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  // A context with nothing but a target is enough, because the host paints these elements on their
  // own, apart from the presenter.
  RenderTransform context;
  context.target = target.get();
  preview[0]->paint(context);
  const std::vector<std::string> drawn = logOf(target.get());
  ASSERT_EQ(drawn.size(), 1u) << ::testing::PrintToString(drawn);
  // The colour is opaque black, alpha first. The log holds a single line, so there is no separate
  // call for a fill.
  EXPECT_EQ(drawn[0].rfind("drawPath pen(#FF000000 w=1) path{", 0), 0u) << drawn[0];
  const auto* shape = dynamic_cast<const ElementOutline*>(preview[0].get());
  ASSERT_NE(shape, nullptr);
  // The top byte of the colour is its alpha. Not being zero means the column is still filled, so
  // outlining it did not alter the style of the element it borrows the path from.
  EXPECT_NE(shape->element()->drawStyle().brush().color >> 24, 0u) << "the column keeps its fill";

  // A rectangle in the empty corner adds nothing; the vector is appended to, not cleared.
  m_presenter->selectionPreview(core::Rect(0, 0, 4, 4), preview);
  EXPECT_EQ(preview.size(), 2u);
}

// The drawn points of a line chart: one per visible value, in series order, at the positions of
// the values' markers.
TEST_F(ModelPresenterItemsTest, ALineChartHandsOutItsDrawnPointsAndAColumnChartNone) {
  paintChart(kModelVersion);
  EXPECT_TRUE(m_presenter->drawnPoints().empty()) << "columns are no connected points";

  // Makes a new chart and a new presenter, so nothing of the column chart is carried over.
  paintChart(kModelVersion, ChartType::Line);
  const std::vector<DrawnPoint> points = m_presenter->drawnPoints();
  ASSERT_EQ(points.size(), 6u);
  for (std::size_t k = 0; k < points.size(); ++k) {
    SCOPED_TRACE(k);
    const DrawnPoint& drawn = points[k];
    // Six points in series order with three per series: k = 4 is series 1, point 1.
    EXPECT_EQ(drawn.series, static_cast<int32_t>(k / 3));
    EXPECT_EQ(drawn.point, static_cast<int32_t>(k % 3));
    ChartItemRef item;
    // Ties the points to the scene: what the presenter finds at a drawn point's position must be
    // that very value. The drawn point names it by indices, the item by ids.
    ASSERT_TRUE(m_presenter->plotItemAt(drawn.position, item));
    EXPECT_EQ(item, (ChartItemRef{ChartItemRef::Value, m_chart->getSeriesIdAt(drawn.series),
                                  m_chart->getPointIdAt(drawn.point)}));
  }
  // Values 10 + s + 3p: the second series above the first, each rising to the right.
  EXPECT_EQ(points[0].position.x, points[3].position.x);
  EXPECT_GT(points[0].position.y, points[3].position.y);
  EXPECT_LT(points[0].position.x, points[1].position.x);
  EXPECT_GT(points[0].position.y, points[1].position.y);

  // A hidden series draws no points.
  test::editSeries(body(m_chart), 0,
                   [&](SeriesData& record) { record.ShowGraphicalDataRepresentationInChart = 2; });
  // The edit went straight into the series' data, so the views are rebuilt before the points are
  // read again.
  m_presenter->invalidate();
  m_presenter->paint(request(m_target.get()));
  for (const DrawnPoint& drawn : m_presenter->drawnPoints()) EXPECT_EQ(drawn.series, 1);
}

TEST_F(ModelPresenterItemsTest, ALineChartAnswersTheSameWhetherItsMarkersAnimateOrNot) {
  // Markers that do not animate are held as one run per series, those that do as an element
  // each: the regions, the items under the markers and the pictures must not tell them apart.
  // The run fills its markers as the ellipses and polygons their paths outline: the drawings
  // name both as a marker fill of their colour, and the pixels are the same.
  auto& site = static_cast<TimelineSite&>(*m_siteObject.get());
  // What is compared between the two ways of drawing. A region is flattened into a tuple, so one
  // comparison covers its kind, coordinates, indices and role.
  struct Drawn {
    std::vector<std::tuple<int32_t, std::array<double, 16>, int32_t, int32_t, int32_t>> regions;
    std::vector<ChartItemRef> items;
    std::vector<std::string> log;
    std::vector<uint32_t> pixels;
  };
  // Matches a marker drawn as a closed path, made either of two runs of lines or of an arc. The
  // colour is captured, the geometry is not.
  const std::regex pathMarker(
      R"(^fillPath (solid\(#\w+\)) path\{(addLinePointsF [^;]*; addLinePointsF [^;]*|addArcF [^;]*); closeFigure\} pen\(null\)$)");
  const std::regex shapeMarker(R"(^fill(Polygon|Ellipse) (solid\(#\w+\)) .* pen\(null\)$)");
  // Turns both spellings of a marker into the same words, such as marker fill solid(#FF112233),
  // and leaves other calls alone. The positions are lost in this, which is why the pixels are
  // compared as well.
  auto named = [&](const std::string& call) {
    std::smatch m;
    if (std::regex_match(call, m, pathMarker)) return "marker fill " + m[1].str();
    if (std::regex_match(call, m, shapeMarker)) return "marker fill " + m[2].str();
    return call;
  };
  auto draw = [&](bool animated) {
    // 3 x 40 is 120 pairs, far below the limit of 2000, so it is the animation setting alone that
    // decides between the two ways.
    com::ComPtr<IChart> chart = columnChart(3, 40, animated ? 0 : 2);
    chart->setChartTypeNotify(static_cast<int32_t>(ChartType::Line));
    ModelChartPresenter presenter;
    presenter.setChart(chart.get());
    presenter.setSite(m_siteObject.get());
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    // The first paint starts the animations. The clock is then run to its end, and what counts is
    // the paint after that, when the markers have arrived at their places.
    presenter.paint(request(target.get()));
    EXPECT_EQ(presenter.isAnimationSuppressed(), !animated);
    if (animated) static_cast<host::ManualElementFactory&>(*site.clock.get()).runToEnd();
    com::ComPtr<grphcs::IGraphics> settled = recordingTarget(400, 300);
    presenter.paint(request(settled.get()));
    Drawn out;
    // What is drawn; paths kept from the first paint are not made again.
    for (const std::string& call : logOf(settled.get()))
      if (call != "createPath") out.log.push_back(named(call));
    // The same settled scene once more on a raster, to get real pixels next to the recorded calls.
    com::ComPtr<grphcs::IGraphics> raster = grphcs::CairoGraphics::create(core::Size(400, 300));
    presenter.paint(request(raster.get()));
    const grphcs::CairoGraphics* pixels = grphcs::CairoGraphics::from(raster.get());
    for (int32_t y = 0; y < 300; ++y)
      for (int32_t x = 0; x < 400; ++x) out.pixels.push_back(pixels->pixel(x, y));
    for (const ChartHitRegion& r : presenter.plotHitRegions())
      out.regions.emplace_back(r.kind, r.coordinates, r.series, r.point, r.itemKind);
    for (const DrawnPoint& point : presenter.drawnPoints()) {
      ChartItemRef item;
      // A point under which nothing is found is left out, so the count of 120 below also shows
      // that every marker could be hit.
      if (presenter.plotItemAt(point.position, item)) out.items.push_back(item);
    }
    return out;
  };
  const Drawn run = draw(false);
  const Drawn elements = draw(true);
  EXPECT_EQ(run.regions.size(), elements.regions.size());
  EXPECT_EQ(run.regions, elements.regions);
  // Without this number, two lists that are both too short in the same way would still pass as
  // equal.
  EXPECT_EQ(run.items.size(), 120u);
  EXPECT_EQ(run.items, elements.items);
  EXPECT_EQ(run.log, elements.log);
  EXPECT_EQ(run.pixels, elements.pixels);
}

TEST_F(ModelPresenterItemsTest, SeriesInfosCarryTheSeriesAttributesWithWhatTheModelDrew) {
  struct Case {
    const char* name;
    ChartType type;
    bool marker;
  };
  const Case cases[] = {{"columns draw no marker", ChartType::Column, false},
                        {"lines draw their cycled marker", ChartType::Line, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    paintChart(kModelVersion, c.type);
    const std::vector<SeriesInfo> infos = m_presenter->seriesInfos();
    // At least two, as the model may add infos of its own; the first two belong to the chart's
    // series.
    ASSERT_GE(infos.size(), 2u);
    for (int32_t s = 0; s < 2; ++s) {
      SCOPED_TRACE(s);
      const SeriesInfo& info = infos[static_cast<std::size_t>(s)];
      SeriesInfo stored;
      // The attributes as the chart itself has them. Id and text must come through unchanged,
      // while marker, stacking and colour are checked as the model drew them.
      m_chart->getSeriesInfo(s, stored);
      EXPECT_EQ(info.Id, stored.Id);
      EXPECT_EQ(info.Text.getString(u"en"), stored.Text.getString(u"en"));
      EXPECT_EQ(info.Marker != 0, c.marker);
      EXPECT_EQ(info.StackType, 1) << "not stacked";
      // The colour must already be resolved to a definite one, so that a host can use it without
      // the chart's palette. The series also have to differ in it, which is checked after the
      // loop.
      EXPECT_TRUE(info.Color.isAbsolute());
    }
    EXPECT_NE(infos[0].Color, infos[1].Color);
  }
}

}  // namespace
}  // namespace chart::test

namespace chart::test {
namespace {

// The regions a host reads for its own hit tests stand where the scene drew: every slice, the
// lines of reference lines and trend lines, the points axis' labels, the drawn points.
TEST_F(ModelPresenterItemsTest, TheRegionsAndDrawnPointsLieWhereTheSceneDrewItsItems) {
  paintChart(kModelVersion, ChartType::Pie);
  const core::Rect pie = m_presenter->plotAreaRect();
  double turn = 0.0;
  int32_t slices = 0;
  for (const ChartHitRegion& region : m_presenter->plotHitRegions()) {
    ASSERT_EQ(region.kind, ChartHitRegion::kSector);
    ++slices;
    // For a sector the first two numbers are the centre, the next two the angles where it starts
    // and ends, in radians, and the two after them the radii across and down.
    const auto& c = region.coordinates;
    EXPECT_TRUE(pie.contains(core::Point(static_cast<int32_t>(c[0]), static_cast<int32_t>(c[1]))));
    EXPECT_GT(c[4], 20.0);
    EXPECT_LE(c[4], pie.width() / 2.0 + 1.0);
    EXPECT_LE(c[2], c[3]);
    turn += c[3] - c[2];
    // The middle of the slice, halfway out, is on it.
    const double mid = (c[2] + c[3]) / 2;
    ChartHitRegion probe = region;
    EXPECT_TRUE(probe.containsPoint(static_cast<int32_t>(c[0] + c[4] / 2 * std::sin(mid)),
                                    static_cast<int32_t>(c[1] - c[5] / 2 * std::cos(mid))));
  }
  EXPECT_GE(slices, 2) << "the two series' slices of the first point";
  // Adding up to a full turn shows that no slice is missing and that none is counted twice.
  EXPECT_NEAR(turn, 2 * 3.141592653589793, 1e-4) << "the slices make the whole pie";

  paintChart(kModelVersion, ChartType::Line);
  com::ComPtr<IReferenceItemCollection> lines =
      com::queryInterface<IReferenceItemCollection>(m_chart->getValuesReferenceLines());
  com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(lines->add());
  // 15 lies between the smallest value, 10, and the largest, 17, so the line falls within the
  // plot.
  line->setValue(core::GenericValue(core::Value(core::Numeric(15))));
  line->setToolTip(test::englishText(u"Target"));
  // Trend lines are reached by the series' id, the same key that the regions must report in
  // seriesKey.
  com::ComPtr<ITrendlines> trends = com::queryInterface<ITrendlines>(
      body(m_chart).getSeriesTrendlines(m_chart->getSeriesIdAt(0)));
  trends->add()->setText(tql::WString(u"Trend"));
  // The lines were added after paintChart had painted, so the views have to be built again to
  // include them.
  m_presenter->invalidate();
  m_presenter->paint(request(m_target.get()));
  // Taken after the new paint, because the plot may have been arranged anew for the added items.
  const core::Rect plot = m_presenter->plotAreaRect();
  auto inPlot = [&](double x, double y) {
    return x >= plot.left && x <= plot.right && y >= plot.top && y <= plot.bottom;
  };
  const std::vector<DrawnPoint> points = m_presenter->drawnPoints();
  ASSERT_EQ(points.size(), 6u);
  // The lowest point on the screen is the one with the largest y, so the search starts at the top
  // of the plot and goes up in number.
  int32_t lowest = plot.top;
  for (const DrawnPoint& drawn : points) {
    EXPECT_TRUE(inPlot(drawn.position.x, drawn.position.y));
    lowest = std::max(lowest, drawn.position.y);
  }
  int32_t references = 0, trendPieces = 0, labels = 0;
  for (const ChartHitRegion& region : m_presenter->plotHitRegions()) {
    const auto& c = region.coordinates;
    switch (region.itemKind) {
      case ChartHitRegion::kRoleReferenceLine:
        ++references;
        EXPECT_EQ(region.kind, ChartHitRegion::kSegment);
        // A segment holds x and y of its start, then x and y of its end. Equal y values make it
        // horizontal, and it must cover more than half of the plot's width.
        EXPECT_EQ(c[1], c[3]) << "a line across the plot at the value";
        EXPECT_TRUE(inPlot(c[0], c[1]) && inPlot(c[2], c[3]));
        EXPECT_GT(c[2] - c[0], plot.width() / 2.0);
        break;
      case ChartHitRegion::kRoleTrendline:
        // A trend line may be made of several segments, so they are counted but their exact number
        // is left open.
        ++trendPieces;
        EXPECT_EQ(region.kind, ChartHitRegion::kSegment);
        EXPECT_EQ(region.seriesKey, m_chart->getSeriesIdAt(0));
        EXPECT_TRUE(inPlot(c[0], c[1]) && inPlot(c[2], c[3]));
        break;
      case ChartHitRegion::kRolePoint:
        ++labels;
        EXPECT_EQ(region.kind, ChartHitRegion::kQuadrilateral);
        // The labels stand outside the plot, so their corners are checked against the whole 400 x
        // 300 target, with x at 0 to 3 and y at 4 to 7.
        for (std::size_t k = 0; k < 4; ++k)
          EXPECT_TRUE(c[k] >= 0 && c[k] <= 400 && c[4 + k] >= 0 && c[4 + k] <= 300);
        EXPECT_GT(c[4], lowest) << "the points axis' label stands below the values";
        break;
      default:
        break;
    }
  }
  // The counts make sure that the checks inside the switch really ran. There are three labels, one
  // for each point of the axis.
  EXPECT_EQ(references, 1);
  EXPECT_GT(trendPieces, 0);
  EXPECT_EQ(labels, 3);
}

}  // namespace
}  // namespace chart::test
