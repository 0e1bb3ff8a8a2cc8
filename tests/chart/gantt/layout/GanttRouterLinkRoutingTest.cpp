// The link routing step of the layout pass over a router that records what it was handed.
#include "gantt/layout/GanttRouterLinkRouting.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "chart/gantt/layout/FakeGanttArrangeChart.h"
#include "chart/gantt/router/RouterTestSupport.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "gantt/GanttChart.h"
#include "gantt/layout/GanttLayoutEngine.h"
#include "gantt/router/GanttLinkRouter.h"
#include "gantt/router/IGanttLinkRouter.h"
#include "platform/com/ObjectRoot.h"

namespace chart::test {
namespace {

/// Appends one record with one polyline per computeRoutes and keeps the settings it was given.
class RecordingRouter : public com::ObjectRoot<RecordingRouter>, public IGanttLinkRouter {
 public:
  static constexpr com::InterfaceEntry<RecordingRouter> kInterfaceMap[] = {
      com::entry<RecordingRouter, IGanttLinkRouter>()};

  void computeRoutes(std::vector<LinkRecord>* out) override {
    LinkRecord record;
    record.polylines = {{{begin.ticks(), 40}, {end.ticks(), 40}}};
    out->push_back(record);
  }
  void setChart(IGanttChart* c) override { chart = c; }
  void setPlotRect(const core::Rect* rect) override { plot = *rect; }
  void setTimeScale(double pixelsPerUnit) override { scale = pixelsPerUnit; }
  void setRowPitch(int32_t pitch) override { rowPitch = pitch; }
  void setBarHeight(int32_t height) override { barHeight = height; }
  void setRowGap(int32_t gap) override { rowGap = gap; }
  void setStubLength(int32_t pixels) override { stub = pixels; }
  void setLineSpacing(int32_t pixels) override { spacing = pixels; }
  void setBuildPolylines(bool build) override { polylines = build; }
  void setShownInterval(const core::Date* b, const core::Date* e) override {
    begin = *b;
    end = *e;
  }
  void setPortMargin(int32_t pixels) override { portMargin = pixels; }
  void setChartKeptUntilNextPass(bool kept) override { chartKept = kept; }
  void setAnotherPassFollows(bool follows) override { anotherPass = follows; }
  void setRecordsComeBack(bool back) override { recordsBack = back; }
  void takeBackRecords(std::vector<LinkRecord>* records) override {
    handedBack += records->size();
    records->clear();
  }

  IGanttChart* chart = nullptr;
  core::Rect plot;
  double scale = 0.0;
  int32_t rowPitch = 0, barHeight = 0, rowGap = 0, stub = 0, spacing = 0, portMargin = 0;
  bool polylines = false;
  std::optional<bool> chartKept;
  std::optional<bool> anotherPass;
  std::optional<bool> recordsBack;
  std::size_t handedBack = 0;
  core::Date begin, end;
};

class GanttRouterLinkRoutingTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_gantt = GanttChart::create();
    ASSERT_TRUE(m_gantt);
    ASSERT_EQ(createGanttLayoutEngineInstance(nullptr, GanttLayoutResults::iid,
                                              reinterpret_cast<void**>(m_results.put())),
              S_OK);
    engine().setContext(nullptr, m_gantt.get(), nullptr, 1);
    auto source = std::make_unique<FakeGanttArrangeChart>();
    source->positions = {{1, 1}, {1, 2}, {1, 3}};
    m_source = source.get();
    engine().setSource(std::move(source));
    GanttLayoutFields& f = engine().fields();
    f.bodyRect = core::Rect(100, 50, 500, 400);
    f.pixelsPerSecond = 0.5;
    f.rowHeight = 30;
    f.barHeight = 20;
    f.gridLineWidth = 1;
    f.linkLineWidth = 2;
    f.linkLineAfter = 1;
    f.linkClearance = 5;
    f.linkLaneGap = 3;
    f.rowHeightFinal = true;
  }
  void TearDown() override {
    m_lastRouter = nullptr;
    m_results = nullptr;
    m_gantt = nullptr;
    ValueTypeTest::TearDown();
  }
  GanttLayoutEngine& engine() { return *static_cast<GanttLayoutEngine*>(m_results.get()); }
  GanttRouterLinkRouting routing() {
    return GanttRouterLinkRouting([this] {
      ++m_made;
      com::ComPtr<IGanttLinkRouter> router = com::makeObject<RecordingRouter, IGanttLinkRouter>();
      m_router = static_cast<RecordingRouter*>(router.get());
      m_lastRouter = router;
      return router;
    });
  }

  com::ComPtr<IGanttChart> m_gantt;
  com::ComPtr<GanttLayoutResults> m_results;
  FakeGanttArrangeChart* m_source = nullptr;
  // The last router made, kept alive here after the step has released it.
  com::ComPtr<IGanttLinkRouter> m_lastRouter;
  RecordingRouter* m_router = nullptr;
  int m_made = 0;
};

TEST_F(GanttRouterLinkRoutingTest, TheRouterGetsTheChartAndTheMeasuredGeometry) {
  m_gantt->addLink(1, 2, false, 2);
  GanttRouterLinkRouting step = routing();
  step.route(engine());
  ASSERT_EQ(m_made, 1);
  EXPECT_EQ(m_router->chart, m_gantt.get());
  // The router's rows end at the bottom of the last row, not of the body.
  EXPECT_EQ(m_router->plot, core::Rect(100, 50, 500, 140));
  EXPECT_EQ(m_router->scale, 0.5);
  EXPECT_EQ(m_router->rowPitch, 30);
  EXPECT_EQ(m_router->barHeight, 20);
  EXPECT_EQ(m_router->rowGap, 1);
  EXPECT_EQ(m_router->stub, 6);
  EXPECT_EQ(m_router->spacing, 4);
  EXPECT_TRUE(m_router->polylines);
  EXPECT_EQ(m_router->portMargin, 2);
  // A final run is the last over this chart as it is, and the last of its router.
  EXPECT_EQ(m_router->chartKept, false);
  EXPECT_EQ(m_router->anotherPass, false);
  EXPECT_EQ(m_router->recordsBack, false);
  core::Date begin, end;
  m_gantt->getDisplayedInterval(begin, end);
  EXPECT_EQ(m_router->begin, begin);
  EXPECT_EQ(m_router->end, end);
  EXPECT_EQ(step.records().size(), 1u);
  ASSERT_EQ(step.drawableRoutes(std::nullopt).size(), 1u);
  EXPECT_EQ(step.drawableRoutes(std::nullopt)[0].polylines[0][1].time, end.ticks());
  // Rows in view take the routes that meet them: the route at y 40 meets the rows from 30 to 40
  // (40 excluded) scrolled by 1 to 10.
  const struct {
    int32_t scrollOffset;
    size_t routes;
  } views[] = {{0, 0u}, {1, 1u}, {10, 1u}, {11, 0u}};
  for (const auto& view : views) {
    SCOPED_TRACE(view.scrollOffset);
    EXPECT_EQ(step.drawableRoutes(LinkRowWindow{30, 40, view.scrollOffset}).size(), view.routes);
  }

  // A second run keeps only its own routes; the router of the first is gone and gets none back.
  step.route(engine());
  EXPECT_EQ(step.records().size(), 1u);
  EXPECT_EQ(m_router->handedBack, 0u);

  // A provisional run tells its router that the final run routes the same chart after it.
  engine().fields().rowHeightFinal = false;
  step.route(engine());
  EXPECT_EQ(m_router->chartKept, true);
  EXPECT_EQ(m_router->anotherPass, true);
  EXPECT_EQ(m_router->recordsBack, true);
  // The final run hands the provisional records back to the router it keeps.
  engine().fields().rowHeightFinal = true;
  RecordingRouter* provisional = m_router;
  step.route(engine());
  EXPECT_EQ(m_router, provisional);
  EXPECT_EQ(m_router->handedBack, 1u);
  EXPECT_EQ(step.records().size(), 1u);
}

TEST_F(GanttRouterLinkRoutingTest, NothingToRouteMakesNoRouter) {
  struct Case {
    const char* name;
    bool withLink;
    core::Rect body;
    int32_t rowHeight;
    int32_t barHeight;
  };
  const Case cases[] = {
      {"no links", false, {100, 50, 500, 400}, 30, 20},
      {"no body width", true, {100, 50, 100, 400}, 30, 20},
      {"no body height", true, {100, 50, 500, 50}, 30, 20},
      {"no rows", true, {100, 50, 500, 400}, 0, 20},
      {"no bars", true, {100, 50, 500, 400}, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.withLink && m_gantt->getLinkCount(1) == 0) m_gantt->addLink(1, 2, false, 2);
    if (!c.withLink) m_gantt->removeLinksOf(1);
    GanttLayoutFields& f = engine().fields();
    f.bodyRect = c.body;
    f.rowHeight = c.rowHeight;
    f.barHeight = c.barHeight;
    m_made = 0;
    GanttRouterLinkRouting step = routing();
    step.route(engine());
    EXPECT_EQ(m_made, 0);
    EXPECT_TRUE(step.records().empty());
  }
}

TEST_F(GanttRouterLinkRoutingTest,
       TheFinalRunTakesTheProvisionalRoutesOrRoutesWithABudgetOfItsOwn) {
  m_gantt->addLink(1, 2, false, 2);
  FakeClock clock;
  GanttLinkRouter* router = nullptr;
  int made = 0;
  GanttRouterLinkRouting step([&] {
    ++made;
    com::ComPtr<IGanttLinkRouter> created =
        com::makeObject<GanttLinkRouter, IGanttLinkRouter>(clock);
    router = static_cast<GanttLinkRouter*>(created.get());
    m_lastRouter = created;
    return created;
  });
  GanttLayoutFields& f = engine().fields();
  struct Case {
    const char* name;
    int32_t finalRowHeight;
    bool routesAgain;
  };
  const Case cases[] = {{"the row height stays: the provisional routes serve", 30, false},
                        {"the row height changes: the final run routes anew", 34, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    made = 0;
    f.rowHeight = 30;
    f.rowHeightFinal = false;
    step.route(engine());
    EXPECT_EQ(router->engine().statistics().routed, 1u);
    EXPECT_TRUE(step.drawableRoutes(std::nullopt)[0].polylines.empty());
    // The provisional run used up three seconds and more.
    clock.value += 3000001;
    const uint64_t reads = clock.reads;
    f.rowHeight = c.finalRowHeight;
    f.rowHeightFinal = true;
    step.route(engine());
    // One router serves both runs of a layout.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(clock.reads > reads, c.routesAgain);
    const RoutingStatistics& final = router->engine().statistics();
    EXPECT_EQ(final.routed, 1u);
    EXPECT_EQ(final.budgetFallbacks, 0u);
    ASSERT_EQ(step.drawableRoutes(std::nullopt).size(), 1u);
    EXPECT_FALSE(step.drawableRoutes(std::nullopt)[0].polylines.empty());
  }
  // The next layout's runs have a router of their own.
  f.rowHeightFinal = true;
  step.route(engine());
  EXPECT_EQ(made, 2);
}

TEST_F(GanttRouterLinkRoutingTest, TheProcessMakesTheRealRouter) {
  m_gantt->addLink(1, 2, false, 2);
  GanttRouterLinkRouting step;
  step.route(engine());
  // The router made through the process hands back one record for the one link, with the link.
  ASSERT_EQ(step.records().size(), 1u);
  ASSERT_EQ(step.drawableRoutes(std::nullopt).size(), 1u);
  EXPECT_EQ(step.drawableRoutes(std::nullopt)[0].links.size(), 1u);
}

}  // namespace
}  // namespace chart::test
