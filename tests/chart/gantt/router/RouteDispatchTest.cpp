// The strategy table, the dispatch of a problem by its key, the budget and the collision tests.
#include <gtest/gtest.h>

#include "chart/gantt/router/RouterTestSupport.h"
#include "gantt/router/GanttLinkRouter.h"

namespace chart::test {
namespace {

// Checks which strategy LinkRouterEngine picks for a routing problem and what it lays when a
// search is skipped or fails. SetUp joins the engine to a fake source and a fake clock and
// installs a table whose strategies append to calls. A test then reads from calls which keys were
// reached and from the engine's statistics how the dispatches ended. Some tests dispatch a single
// record by hand with the context from SetUp, others add rows and links and let computeRoutes run
// a whole pass.
class RouteDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    // The lambda captures this and reads searchFinds at each call, so a test can change the
    // outcome without installing the table again.
    engine.setStrategies(
        recordingTable(calls, [this](LinkRecord&, const RouteContext&) { return searchFinds; }));
    context = engine.makeContext(clock.value);
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  std::vector<StrategyCall> calls;
  RouteContext context;
  LinkRecord record;
  bool searchFinds = true;
};

TEST_F(RouteDispatchTest, TheTableHoldsThirtySixStrategiesUnderTenKeys) {
  const RouteStrategyTable table = buildRouteStrategyTable();
  EXPECT_EQ(strategyCount(table), 36u);
  EXPECT_EQ(table.size(), 10u);
  EXPECT_EQ(table.at({1, 4}).size(), 6u);
  EXPECT_EQ(table.at({2, 5}).size(), 4u);
  // Two slots of one key must hold different strategies; the counts above would not notice one
  // entered twice.
  EXPECT_NE(table.at({1, 1})[0], table.at({1, 1})[1]);
}

TEST_F(RouteDispatchTest, AKeyMissingInItsOrderReachesTheMirroredShape) {
  struct Case {
    DispatchKey asked;
    DispatchKey reached;  // {-1, -1}: nothing routed
  };
  // {5, 2} is not in the table, so the swapped {2, 5} is used; {1, 2} is found as asked; {0, 3} is
  // missing both ways round.
  const Case cases[] = {{{5, 2}, {2, 5}}, {{4, 1}, {1, 4}}, {{4, 2}, {2, 4}},
                        {{5, 1}, {1, 5}}, {{1, 2}, {1, 2}}, {{0, 3}, {-1, -1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asked.begin << "," << c.asked.end);
    calls.clear();
    engine.dispatchRoute(record, context, c.asked);
    if (c.reached.begin < 0) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].key, c.reached);
  }
  // The record is not reset between cases, so none of the six dispatches laid a piece: the
  // recording strategies succeed without laying any, and a key without a strategy gets no fallback
  // either.
  EXPECT_TRUE(record.horizontals.empty());
  EXPECT_EQ(engine.statistics().routed, 5u);
  EXPECT_EQ(engine.statistics().unrouted, 1u);
}

TEST_F(RouteDispatchTest, TheBudgetEndsThreeSecondsAfterTheStart) {
  struct Case {
    const char* name;
    uint64_t elapsed;
    bool searchFinds;
    bool routeCalled;
    bool fallbackLaid;
  };
  const Case cases[] = {
      {"at the last microsecond the search runs", 3000000, true, true, false},
      {"a microsecond later only the fallback", 3000001, true, false, true},
      {"a search that finds nothing gets the fallback", 0, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    record = {};
    searchFinds = c.searchFinds;
    clock.value = context.startTime + c.elapsed;
    EXPECT_EQ(engine.withinBudget(context.startTime), c.elapsed <= 3000000);
    // Reading the clock moves it on by its step, so the time is set again and the dispatch is
    // judged at exactly this moment.
    clock.value = context.startTime + c.elapsed;
    engine.dispatchRoute(record, context, {2, 5});
    // Each call is recorded once: route, then fallback if any.
    const std::size_t expectedCalls = (c.routeCalled ? 1u : 0u) + (c.fallbackLaid ? 1u : 0u);
    EXPECT_EQ(calls.size(), expectedCalls);
    EXPECT_EQ(record.horizontals.size(), c.fallbackLaid ? 1u : 0u);
  }
}

TEST_F(RouteDispatchTest, WithoutASearchStepOnlyTheFallbackIsLaid) {
  struct Case {
    const char* name;
    int32_t lineSpacingPx;
    double timeScale;
  };
  // A step of zero pixels, or one that is zero as a time distance, would never move a search on.
  const Case cases[] = {
      {"zero pixels", 0, 1.0}, {"negative pixels", -4, 1.0}, {"no time distance", 4, 1e9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.settings().lineSpacingPx = c.lineSpacingPx;
    engine.settings().timeScale = c.timeScale;
    RouteContext stepless = engine.makeContext(clock.value);
    calls.clear();
    record = {};
    engine.dispatchRoute(record, stepless, {2, 5});
    ASSERT_EQ(calls.size(), 1u);  // the fallback only
    // searchFinds is true, so a search would have succeeded without laying a piece. The one
    // horizontal therefore shows that the single call was the fallback.
    EXPECT_EQ(record.horizontals.size(), 1u);
  }
  EXPECT_EQ(engine.statistics().steplessFallbacks, 3u);
}

TEST_F(RouteDispatchTest, EverySlotOfTheTableHoldsAWrittenStrategy) {
  for (const RouteStrategySlots& slots : routeStrategySlots())
    for (int index = 0; index < slots.count; ++index)
      EXPECT_TRUE(makeRouteStrategy(slots.key, index))
          << slots.key.begin << "," << slots.key.end << " #" << index;
}

TEST_F(RouteDispatchTest, ASearchThatSpendsTheBudgetLeavesTheFallbackToTheRecordsAfterIt) {
  source.addRow({{1, 0, 100}});
  source.addRow({{2, 200, 300}});
  source.addRow({{3, 400, 500}});
  source.addLink(1, 2, 2);
  source.addLink(2, 3, 2);
  // The first record's search never succeeds and runs while the budget lets it; every reading of
  // the clock moves it on by 10 ms. The pass's three seconds are shared by all its records.
  clock.step = 10000;
  int searches = 0;
  engine.setStrategies(recordingTable(calls, [&](LinkRecord&, const RouteContext& c) {
    ++searches;
    // Ends only because reading the clock advances it: at 10000 per reading, 3000000 are used up
    // after about 300 readings. With a step of zero this would loop forever.
    while (c.router->withinBudget(c.startTime)) {
    }
    return false;
  }));
  std::vector<LinkRecord> out;
  engine.computeRoutes(out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(engine.statistics().searchFallbacks, 1u);
  EXPECT_EQ(engine.statistics().routed, 0u);
  EXPECT_EQ(engine.statistics().budgetFallbacks, 1u);
}

TEST_F(RouteDispatchTest, EachPassReadsTheClockOnceAtItsStartAndOncePerDispatch) {
  source.addRow({{1, 0, 100}});
  source.addRow({{2, 200, 300}});
  source.addRow({{3, 400, 500}});
  source.addLink(1, 2, 2);
  source.addLink(2, 3, 2);
  std::vector<LinkRecord> out;
  clock.reads = 0;
  engine.computeRoutes(out);
  EXPECT_EQ(engine.statistics().dispatches, 2u);
  EXPECT_EQ(clock.reads, 1u + engine.statistics().dispatches);
  EXPECT_EQ(calls[0].context.startTime, 1000u);

  // A later pass that routes, such as the final run of a layout whose row height changed after
  // its provisional one, starts its own three seconds whatever the pass before it spent.
  clock.value += 3000001;
  calls.clear();
  engine.settings().rowPitch = 32;
  engine.computeRoutes(out);
  // Measured from the first pass's start at 1000, the clock would stand 3000001 on, one past the
  // limit, and both records would get the fallback.
  EXPECT_EQ(engine.statistics().budgetFallbacks, 0u);
  // Both passes route two links, so 2 rather than 4 shows that computeRoutes starts its statistics
  // afresh.
  EXPECT_EQ(engine.statistics().routed, 2u);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].context.startTime, 3001001u);
}

TEST_F(RouteDispatchTest, TheTableIsBuiltOnceAndKept) {
  source.addRow({{1, 0, 100}, {2, 200, 300}});
  source.addLink(1, 2, 2);
  // Takes out the recording table, so the engine has to build the real one during the first pass.
  engine.setStrategies({});
  std::vector<LinkRecord> out;
  engine.computeRoutes(out);
  const LinkRouteStrategyRef first = engine.strategies().at({2, 5})[0];
  engine.computeRoutes(out);
  EXPECT_EQ(engine.strategies().at({2, 5})[0], first);
  EXPECT_EQ(strategyCount(engine.strategies()), 36u);
}

// Puts one record and some bars straight into the engine, so the collision queries can be asked
// without running a pass.
class RouteCollisionTest : public RouteDispatchTest {
 protected:
  void SetUp() override {
    RouteDispatchTest::SetUp();
    engine.records().push_back({});
  }
  LinkRecord& placed() { return engine.records()[0]; }
  void addBar(uint64_t id, uint64_t begin, uint64_t end, int32_t top, int32_t bottom) {
    BarRecord bar;
    bar.id = id;
    bar.begin = begin;
    bar.end = end;
    bar.top = top;
    bar.bottom = bottom;
    engine.bars().emplace(id, bar);
  }
};

TEST_F(RouteCollisionTest, CrossingsAreProperAndCountedWithMultiplicity) {
  struct Case {
    const char* name;
    RouteEntry placedVertical;
    int crossings;
  };
  // The candidate runs from 10 to 20 at y 50. A vertical at 15 from 40 to 60 meets it strictly
  // inside both pieces and counts; one that starts at y 50 or stands at x 20 only touches an end.
  const Case cases[] = {
      {"through", RouteEntry(15, 40, 15, 60), 1},
      {"touching at its end", RouteEntry(15, 50, 15, 60), 0},
      {"at the candidate's end", RouteEntry(20, 40, 20, 60), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    placed().verticals = {c.placedVertical};
    EXPECT_EQ(engine.countCrossings({RouteEntry(10, 50, 20, 50)}, {}), c.crossings);
  }
  placed().verticals = {RouteEntry(15, 40, 15, 60)};
  EXPECT_EQ(engine.countCrossings({RouteEntry(10, 50, 20, 50), RouteEntry(12, 45, 18, 45)}, {}), 2);
  placed().horizontals = {RouteEntry(10, 50, 20, 50)};
  // The vertical placed at 15 is still there and coincides with the first candidate, but verticals
  // are not counted against verticals. The candidate at x 10 merely meets the horizontal's end.
  EXPECT_EQ(engine.countCrossings({}, {RouteEntry(15, 40, 15, 60), RouteEntry(10, 40, 10, 60)}), 1);
}

TEST_F(RouteCollisionTest, HorizontalsKeepTheirMarginFromPiecesAndBars) {
  placed().horizontals = {RouteEntry(0, 100, 50, 100)};
  addBar(1, 200, 300, 40, 60);
  struct Case {
    uint64_t x1, x2;
    int32_t y, margin;
    bool clear;
  };
  // With margin 5, y 96 is 4 away from the piece at 100 and is refused, while 95 is exactly 5 away
  // and passes. With margin 0 the bar's own edges at 40 and 60 pass and 41 does not. A span given
  // backwards, 250 to 210, is judged like any other.
  const Case cases[] = {
      {10, 40, 96, 5, false},  {10, 40, 104, 5, false}, {10, 40, 95, 5, true},
      {10, 40, 105, 5, true},  {50, 90, 100, 5, true},  // meets the placed piece end to end
      {250, 210, 40, 0, true}, {250, 210, 60, 0, true}, {250, 210, 41, 0, false},
      {300, 350, 50, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.x1 << ".." << c.x2 << " at " << c.y << " margin " << c.margin);
    EXPECT_EQ(engine.isHorizontalClear(c.x1, c.x2, c.y, c.margin), c.clear);
  }
}

TEST_F(RouteCollisionTest, VerticalsKeepOutOfTheZonesAtABarsEdges) {
  addBar(1, 100, 200, 40, 60);
  placed().verticals = {RouteEntry(500, 0, 500, 10)};
  struct Case {
    const char* name;
    uint64_t x;
    int32_t y1, y2;
    bool clear;
  };
  // leftMargin 4, rightMargin 3.
  const Case cases[] = {
      {"at left - L", 96, 30, 70, true},           {"at left", 100, 30, 70, true},
      {"at left - L + 1", 97, 30, 70, false},      {"in the middle", 150, 30, 70, true},
      {"at right - 1", 199, 30, 70, false},        {"at right + 1", 201, 30, 70, true},
      {"beside the bar's band", 97, 60, 70, true}, {"near a placed vertical", 502, 5, 20, false},
      {"a margin away from it", 503, 5, 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // At the bar's left edge the zone lies outside: 97 is refused, 96 and 100 pass. At the right
    // edge it lies inside: 199 is refused, 201 passes. From the vertical placed at 500 the
    // distance must reach 3, so 502 is refused and 503 passes.
    EXPECT_EQ(engine.isVerticalClear(c.x, c.y1, c.y2, 0, 4, 3), c.clear);
  }
}

}  // namespace
}  // namespace chart::test
