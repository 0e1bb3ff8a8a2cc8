// Joining a Begin-side bus to one Begin port whose bar lies wholly above or below it.
#include <gtest/gtest.h>

#include <vector>

#include "chart/gantt/router/RouterTestSupport.h"

namespace chart::test {
namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kBeginSideStub;
using RouteFlags::kEndBus;

// Checks how a Begin-side bus at time 100 is joined to one port of a bar 20 high, under key (1,2)
// of the real strategy table. Slot 0 takes a bar above the bus, slot 1 one below it and slot 2 one
// beside it. A Problem goes through describe into the shared context, which the strategy then
// reads, so describe must run before each routing call. The tests compare the pieces of a direct
// route or fallback call, and those that dispatchRoute leaves once the time budget is spent.
constexpr uint64_t kRow = 7;

RouteEntry h(uint64_t xa, int32_t y, uint64_t xb, uint64_t row = 0, uint32_t flags = 0) {
  return horizontalAt(xa, y, xb, row, flags);
}
RouteEntry v(uint64_t x, int32_t ya, int32_t yb, uint32_t flags = 0) {
  return verticalAt(x, ya, yb, flags);
}
// The lead into the port carries the bar's row and the stub flag; the other expected horizontals
// carry the row at most.
RouteEntry lead(uint64_t x, int32_t y, uint64_t px) { return h(x, y, px, kRow, kBeginSideStub); }

/// The bus v(100, sTop..sBot) and the port (px, py) of a bar spanning barTop..barTop + 20.
struct Problem {
  int32_t sTop, sBot;
  uint64_t px;
  // In the cases below this is barTop + 10, the middle of the bar.
  int32_t py;
  int32_t barTop;
};

class StackedStubToPortStrategyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    context = searchContext(engine, clock);
  }

  void describe(const Problem& p) {
    context.beginBus = v(100, p.sTop, p.sBot, kBeginBus);
    context.beginPort = {p.px, p.py};
    // Cleared first, so that the fields not set here have their defaults in every case.
    context.beginBar = {};
    context.beginBar.top = p.barTop;
    context.beginBar.bottom = p.barTop + 20;
    context.beginBarRow = kRow;
  }

  int selected(const Problem& p) {
    describe(p);
    return firstApplying(table, {1, 2}, context);
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  RouteContext context;
  RouteStrategyTable table = buildRouteStrategyTable();
};

TEST_F(StackedStubToPortStrategyTest, TheBarBeyondTheSpacingSelectsTheStrategy) {
  // The bus spans 40..80 and the spacing is 3: a bar counts as above while its bottom lies more
  // than 3 above 40, as below while its top lies more than 3 below 80; else the side strategy.
  struct Case {
    int32_t barTop;
    int index;
  };
  // A bar from 16 ends at 36, 4 above the bus, and counts as above; one from 17 leaves exactly 3
  // and does not. Likewise 84 lies 4 below 80 and 83 only 3, while 50..70 overlaps the bus.
  const Case cases[] = {{16, 0}, {17, 2}, {84, 1}, {83, 2}, {50, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bar " << c.barTop << ".." << c.barTop + 20);
    EXPECT_EQ(selected({40, 80, 200, c.barTop + 10, c.barTop}), c.index);
  }
}

TEST_F(StackedStubToPortStrategyTest, RoutesTheCheapestFreeShape) {
  struct Case {
    const char* name;
    Problem problem;
    RouteEntries placedHorizontals;
    RouteEntries placedVerticals;
    RouteEntries horizontals, verticals;
  };
  // The levels and lanes follow from the sizes in the context: the stub of 5 puts the turn before
  // the port at 200 - 5 = 195, and the line spacing of 4 puts the detour between bar and bus at 20
  // + 4 = 24, the one over the bar at 0 - 4 = -4 and the lane left of the bus at 100 - 4 = 96. A
  // port at 103 is only 3 from the bus, too near for a lead of 5.
  const Case cases[] = {
      {"bar above, port well right of the bus: straight",
       {40, 80, 200, 10, 0},
       {},
       {},
       {lead(100, 10, 200)},
       {v(100, 10, 40, kBeginBus)}},
      {"bar below, port well right of the bus: straight",
       {0, 40, 200, 70, 60},
       {},
       {},
       {lead(100, 70, 200)},
       {v(100, 40, 70, kBeginBus)}},
      {"port within a lead of the bus: from a lane left of the bus",
       {40, 80, 103, 10, 0},
       {},
       {},
       {h(96, 40, 100), lead(96, 10, 103)},
       {v(96, 10, 40, kBeginBus)}},
      {"the port's height blocked: detours tie, the one between bar and bus wins",
       {40, 80, 200, 10, 0},
       {h(150, 10, 250)},
       {},
       {lead(195, 10, 200), h(195, 24, 100, kRow)},
       {v(195, 10, 24), v(100, 24, 40, kBeginBus | kEndBus)}},
      {"the detour between crosses a route: the one over the bar wins",
       {40, 80, 200, 10, 0},
       {h(150, 10, 250)},
       {v(150, 22, 30)},
       {lead(195, 10, 200), h(100, -4, 195, kRow)},
       {v(195, -4, 10), v(100, -4, 40, kBeginBus | kEndBus)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.records().clear();
    LinkRecord placed;
    placed.horizontals = c.placedHorizontals;
    placed.verticals = c.placedVerticals;
    // The record being routed is not among the engine's records, so the search meets just these
    // placed pieces.
    engine.records().push_back(placed);
    const int index = selected(c.problem);
    ASSERT_GE(index, 0);
    ASSERT_LE(index, 1);
    LinkRecord record;
    ASSERT_TRUE(table.at({1, 2})[static_cast<std::size_t>(index)]->route(record, context));
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

TEST_F(StackedStubToPortStrategyTest, ASpentBudgetLeavesALaneLeftOfTheBus) {
  struct Case {
    const char* name;
    Problem problem;
    RouteEntries horizontals, verticals;
  };
  // The first problem is the one that the search above joins by a straight lead from 100; the lead
  // from 96 shows that the fallback laid these pieces.
  const Case cases[] = {
      {"bar above",
       {40, 80, 200, 10, 0},
       {lead(96, 10, 200), h(96, 40, 100)},
       {v(96, 10, 40, kBeginBus)}},
      {"bar below",
       {0, 40, 200, 70, 60},
       {lead(96, 70, 200), h(96, 40, 100)},
       {v(96, 40, 70, kBeginBus)}},
  };
  engine.setStrategies(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    describe(c.problem);
    clock.value = context.startTime + 3000001;
    LinkRecord record;
    engine.dispatchRoute(record, context, {DispatchKey::BeginBus, DispatchKey::BeginPort});
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
  // One engine served both cases, so its counter has gone up once for each.
  EXPECT_EQ(engine.statistics().budgetFallbacks, 2u);
}

TEST_F(StackedStubToPortStrategyTest, ABarBesideTheBusIsJoinedBetweenOrAroundIt) {
  struct Case {
    const char* name;
    Problem problem;
    bool useFallback;
    RouteEntries horizontals, verticals;
  };
  // Beside the bus the level is one spacing above the bar, 30 - 4 = 26, if the bus reaches it. For
  // the bar 20..40 neither 16 nor 44 lies on the bus 26..42, so the route goes round the bus's
  // upper end at 26 - 4 = 22 and comes down to it at 100.
  const Case cases[] = {
      {"a level between the bar's top and the bus's upper end",
       {0, 80, 200, 40, 30},
       false,
       {lead(195, 40, 200), h(195, 26, 100, kRow)},
       {v(195, 26, 40, kBeginBus)}},
      {"the bar covers the bus: around its ends, the upper one on a tie",
       {26, 42, 200, 30, 20},
       false,
       {lead(195, 30, 200), h(195, 22, 100)},
       {v(195, 22, 30, kBeginBus), v(100, 22, 26, kBeginBus | kEndBus)}},
      {"fallback at the level above the bar",
       {0, 80, 200, 40, 30},
       true,
       {lead(195, 40, 200), h(195, 26, 100, kRow)},
       {v(195, 26, 40, kBeginBus)}},
      {"fallback around the upper end of a covered bus",
       {26, 42, 200, 30, 20},
       true,
       {lead(195, 30, 200), h(195, 22, 100)},
       {v(195, 22, 30, kBeginBus), v(100, 22, 26, kBeginBus | kEndBus)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(selected(c.problem), 2);
    // Called directly instead of through the engine, so that the fallback can be tested without a
    // spent budget.
    const LinkRouteStrategy& strategy = *table.at({1, 2})[2];
    LinkRecord record;
    if (c.useFallback)
      strategy.fallback(record, context);
    else
      ASSERT_TRUE(strategy.route(record, context));
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

}  // namespace
}  // namespace chart::test
