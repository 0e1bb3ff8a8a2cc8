// The render-model presenter: its area views, their layout and the chart's areas, animation on
// the site's timeline, and the empty answers before the first paint.
#include "interactive/ModelChartPresenter.h"

#include <gtest/gtest.h>

#include "chart/paint/ChartPaintTestSupport.h"
#include "interactive/ChartPresenterSite.h"
#include "paint/ChartAreasLayout.h"
#include "platform/com/ObjectRoot.h"
#include "platform/host/ManualElementFactory.h"
#include "render_model/LegendAreaView.h"
#include "render_model/PlotAreaView.h"
#include "render_model/TitleAreaView.h"

namespace chart::test {
namespace {

constexpr int32_t kModelVersion = 80324;

/// The host control's side: lends a timeline of a hand-moved clock.
class TimelineSite : public com::ObjectRoot<TimelineSite>, public ChartPresenterSite {
 public:
  static constexpr com::InterfaceEntry<TimelineSite> kInterfaceMap[] = {com::entry<TimelineSite, ChartPresenterSite>()};
  com::ComPtr<IUnknown> getGraphicsAttachment() override { return {}; }
  com::ComPtr<IUnknown> getTimeline() override { return com::ComPtr<IUnknown>(clock.get()); }
  void valueEditNotify(const ChartItemRef&, int32_t) override {}
  void invalidateRect(const core::Rect&) override {}
  com::ComPtr<host::ElementFactory> clock = com::makeObject<host::ManualElementFactory, host::ElementFactory>();
};

class ModelChartPresenterTest : public ChartPaintTest {
 protected:
  void SetUp() override {
    ChartPaintTest::SetUp();
    setCompatibilityVersion(kModelVersion);
    m_siteObject = com::makeObject<TimelineSite, ChartPresenterSite>();
  }

  /// A column chart with its title and legend, series x points of own values.
  com::ComPtr<IChart> columnChart(int32_t series, int32_t points, int32_t animation = 0) {
    com::ComPtr<IChart> chart = makeChart(series, points, m_bounds);
    ChartTestAccess::fillOwnValues(body(chart), series, points, [](int32_t s, int32_t p) { return 10 + s + 3 * p; });
    ChartTestAccess::properties(body(chart)).Animation = animation;
    return chart;
  }

  RenderTransform request(grphcs::IGraphics* target) const {
    RenderTransform context;
    context.target = target;
    context.area = m_bounds;
    context.secondArea = m_bounds;
    return context;
  }

  const core::Rect m_bounds{0, 0, 400, 300};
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
    EXPECT_EQ(title.currentGeometryAnimator() != nullptr, !c.suppressed) << "the title animates on the site's clock";
  }
}

TEST_F(ModelChartPresenterTest, OnlyNewBoundsOrANewLineScaleArrangeTheAreasAgain) {
  com::ComPtr<IChart> chart = columnChart(2, 3);
  ModelChartPresenter presenter;
  presenter.setChart(chart.get());
  presenter.setSite(m_siteObject.get());
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  RenderTransform context = request(target.get());
  presenter.paint(context);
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
  presenter.invalidate();
  presenter.paint(context);
  EXPECT_EQ(presenter.arrangementCount(), 4) << "a rebuild always arranges";
}

TEST_F(ModelChartPresenterTest, TheChartsAreasAreTheViewsRectangles) {
  com::ComPtr<IChart> chart = columnChart(2, 3);
  ModelChartPresenter presenter;
  presenter.setChart(chart.get());
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  presenter.paint(request(target.get()));
  const ChartAreasLayout& layout = body(chart).areasLayout();
  EXPECT_EQ(layout.bounds(), m_bounds);
  EXPECT_EQ(layout.titleHolder().outerRect, presenter.titleArea()->content().bounds());
  EXPECT_EQ(layout.titleHolder().contentRect, presenter.titleAreaRect());
  EXPECT_EQ(layout.legendHolder().contentRect, presenter.legendAreaRect());
  EXPECT_EQ(layout.plotHolder().contentRect, presenter.plotAreaRect());
  EXPECT_FALSE(presenter.titleAreaRect().isEmpty());
  EXPECT_TRUE(m_bounds.contains(presenter.plotAreaRect()));
}

TEST_F(ModelChartPresenterTest, BeforeThePaintAndForOtherFamiliesQueriesAnswerEmpty) {
  com::ComPtr<IChart> chart = columnChart(2, 3);
  ModelChartPresenter presenter;
  presenter.setChart(chart.get());
  ChartItemRef item;
  EXPECT_EQ(presenter.plotAreaRect(), core::kEmptyRect);
  EXPECT_EQ(presenter.titleAreaRect(), core::kEmptyRect);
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

}  // namespace
}  // namespace chart::test
