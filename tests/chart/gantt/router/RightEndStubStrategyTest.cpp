// Joining a Begin-side bus to an End-side bus that stands at or right of it, wholly above, below
// or beside it: the buses face away from each other, so the routes go beyond the End side's bars,
// through the gap between the sides, or over or under both.
#include <gtest/gtest.h>

#include <vector>

#include "chart/gantt/router/RouterTestSupport.h"

namespace chart::test {
namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

RouteEntry h(uint64_t xa, int32_t y, uint64_t xb, uint64_t row = 0) {
  return horizontalAt(xa, y, xb, row);
}
// The buses handed in by the routing tests leave flags at 0, while the expected verticals carry
// kBeginBus or kEndBus, so those tests also check that the route marks which side each vertical
// belongs to.
RouteEntry v(uint64_t x, int32_t ya, int32_t yb, uint32_t flags = 0) {
  return verticalAt(x, ya, yb, flags);
}

class RightEndStubStrategyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    context = searchContext(engine, clock);
    // Far right of the coordinates used here, which reach about 304, so the shown end restricts a
    // route only where a case lowers it.
    context.shownEnd = core::Date::fromTicks(100000);
  }

  // Leaves the pair described in the shared context, so a caller can route with the returned index
  // straight afterwards.
  int selected(const RouteEntry& u, const RouteEntry& t) {
    describeBusToBus(context, u, t);
    return firstApplying(table, {1, 4}, context);
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  RouteContext context;
  RouteStrategyTable table = buildRouteStrategyTable();
};

// Above, a bottom of 53 leaves 60 - 53 = 7, more than 2 * 3, and selects 3; 54 leaves exactly 6
// and selects 5. Below, 87 - 80 = 7 selects 4 and 86 selects 5. An equal time, x = 100, still
// counts as not on the left.
TEST_F(RightEndStubStrategyTest, AnEndBusNotOnTheLeftBeyondTwiceTheSpacingSelectsTheStrategy) {
  // The Begin-side bus spans 60..80 at 100 and the spacing is 3.
  struct Case {
    uint64_t x;
    int32_t top, bottom;
    int index;  // -1: a strategy for an End-side bus on the left
  };
  const Case cases[] = {{300, 0, 53, 3},  {300, 0, 54, 5}, {300, 87, 120, 4}, {300, 86, 120, 5},
                        {300, 50, 70, 5}, {100, 0, 20, 3}, {50, 0, 20, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "End-side bus at " << c.x << ", " << c.top << ".." << c.bottom);
    const int index = selected(v(100, 60, 80, kBeginBus), v(c.x, c.top, c.bottom, kEndBus));
    // The -1 only marks the case; which of the strategies before 3 applies is left open.
    if (c.index < 0)
      EXPECT_LT(index, 3);
    else
      EXPECT_EQ(index, c.index);
  }
}

TEST_F(RightEndStubStrategyTest, RoutesTheCheapestFreeShape) {
  struct Case {
    const char* name;
    RouteEntry u, t;
    std::vector<RouteEntry> placed;  // verticals of another record
    uint64_t shownEnd;
    RouteEntries horizontals, verticals;
  };
  // Lines stand 4 off a bus end: 60 - 4 = 56 in the gap, 0 - 4 = -4 over both. The placed vertical
  // 40..70 at 200 crosses 56 but not -4, which sends that route over; likewise 20..50 crosses 36
  // but not 84. A vertical along x = 300 moves the End side's column to 304.
  const Case cases[] = {
      {"End side above: the gap wins a tie with the way over it",
       v(100, 60, 80),
       v(300, 0, 20),
       {},
       100000,
       {h(100, 56, 300, 2)},
       {v(100, 56, 60, kBeginBus), v(300, 20, 56, kEndBus)}},
      {"End side above, the gap crosses a route: over it",
       v(100, 60, 80),
       v(300, 0, 20),
       {v(200, 40, 70)},
       100000,
       {h(100, -4, 300, 4)},
       {v(100, -4, 60, kBeginBus), v(300, -4, 0, kEndBus)}},
      {"End side below: the gap wins a tie with the way under it",
       v(100, 0, 20),
       v(300, 60, 80),
       {},
       100000,
       {h(100, 24, 300, 3)},
       {v(100, 20, 24, kBeginBus), v(300, 24, 60, kEndBus)}},
      {"the End bus blocked: a column right of it",
       v(100, 60, 80),
       v(300, 0, 20),
       {v(300, -100, 100)},
       100000,
       {h(300, 20, 304), h(100, 56, 304, 2)},
       {v(304, 20, 56, kEndBus), v(100, 56, 60, kBeginBus)}},
      {"a column at the shown end is not used: columns beside both buses",
       v(100, 60, 80),
       v(300, 0, 20),
       {v(300, -100, 100)},
       304,
       {h(96, 60, 100), h(96, 56, 304, 2), h(300, 20, 304)},
       {v(96, 56, 60, kBeginBus), v(304, 20, 56, kEndBus)}},
      {"beside each other: over both wins a tie with under both",
       v(100, 40, 80),
       v(300, 50, 70),
       {},
       100000,
       {h(100, 36, 300, 2)},
       {v(100, 36, 40, kBeginBus), v(300, 36, 50, kEndBus)}},
      {"beside each other, over crosses a route: under both",
       v(100, 40, 80),
       v(300, 50, 70),
       {v(200, 20, 50)},
       100000,
       {h(100, 84, 300, 3)},
       {v(100, 80, 84, kBeginBus), v(300, 70, 84, kEndBus)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The engine is shared by the cases, so blockers of the previous case must go before the next
    // are placed.
    engine.records().clear();
    for (const RouteEntry& piece : c.placed)
      placeVertical(engine, piece.left(), piece.upper(), piece.lower());
    // Set anew for each case and before the selection, so that selecting and routing see the same
    // limit.
    context.shownEnd = core::Date::fromTicks(c.shownEnd);
    const int index = selected(c.u, c.t);
    // Also guards the cast below, where a negative index would become a huge one.
    ASSERT_GE(index, 3);
    LinkRecord record;
    ASSERT_TRUE(table.at({1, 4})[static_cast<std::size_t>(index)]->route(record, context));
    // The lists compare element by element, so the order in which a strategy lays its pieces is
    // part of the expectation.
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

TEST_F(RightEndStubStrategyTest, ASpentBudgetLeavesOneLineBetweenTheStretchedBuses) {
  struct Case {
    const char* name;
    RouteEntry u, t;
    RouteEntries horizontals, verticals;
  };
  const Case cases[] = {
      {"End side above",
       v(100, 60, 80),
       v(300, 0, 20),
       {h(100, 56, 300, 2)},
       {v(100, 56, 60, kBeginBus), v(300, 20, 56, kEndBus)}},
      {"End side below",
       v(100, 0, 20),
       v(300, 60, 80),
       {h(100, 24, 300, 3)},
       {v(100, 20, 24, kBeginBus), v(300, 24, 60, kEndBus)}},
      {"beside each other: over both from the higher side's top",
       v(100, 40, 80),
       v(300, 50, 70),
       {h(100, 36, 300, 2)},
       {v(100, 36, 40, kBeginBus), v(300, 36, 50, kEndBus)}},
  };
  engine.setStrategies(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    describeBusToBus(context, c.u, c.t);
    // One microsecond past the three seconds counted from the context's start, so the budget is
    // already spent when the dispatch begins.
    clock.value = context.startTime + 3000001;
    LinkRecord record;
    engine.dispatchRoute(record, context, {DispatchKey::BeginBus, DispatchKey::EndBus});
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
  // The statistics add up over the loop, one fallback per case, so this number changes with the
  // number of cases.
  EXPECT_EQ(engine.statistics().budgetFallbacks, 3u);
}

}  // namespace
}  // namespace chart::test
