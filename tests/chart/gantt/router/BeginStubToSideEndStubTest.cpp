// Joining a Begin-side bus to an End-side bus left of it when their heights overlap: by one
// horizontal, or over or under both sides' bars.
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
RouteEntry v(uint64_t x, int32_t ya, int32_t yb, uint32_t flags = 0) {
  return verticalAt(x, ya, yb, flags);
}

// Each test gets its own engine, context and table, so placed records and statistics counts start
// fresh and don't carry over from another test.
class BeginStubToSideEndStubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    context = searchContext(engine, clock);
  }

  void describe(const RouteEntry& u, const RouteEntry& t) { describeBusToBus(context, u, t); }

  int selected(const RouteEntry& u, const RouteEntry& t) {
    describe(u, t);
    // The result is an index into the {1, 4} list; the tests then run entry 2 of that same list
    // directly.
    return firstApplying(table, {1, 4}, context);
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  RouteContext context;
  RouteStrategyTable table = buildRouteStrategyTable();
};

TEST_F(BeginStubToSideEndStubTest, AnEndBusOnTheLeftWithinTwiceTheSpacingSelectsTheStrategy) {
  // The Begin-side bus spans 40..80 at 300; the spacing is 3.
  struct Case {
    uint64_t x;
    int32_t top, bottom;
    int index;  // -1: a strategy after this one
  };
  // A gap of 6, twice the spacing, still counts as overlap. A bottom at 34 is 6 above 40 and gives
  // 2, while 33 is 7 above and gives 0. Below, 86 gives 2 and 87 gives 1. An End bus at 300 is
  // level in time, not left, so it falls past index 2 just as one at 400 does.
  const Case cases[] = {{100, 0, 33, 0},  {100, 0, 34, 2},   {100, 87, 120, 1}, {100, 86, 120, 2},
                        {100, 50, 60, 2}, {300, 50, 60, -1}, {400, 50, 60, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "End-side bus at " << c.x << ", " << c.top << ".." << c.bottom);
    const int index = selected(v(300, 40, 80, kBeginBus), v(c.x, c.top, c.bottom, kEndBus));
    // Some later strategy must apply: a result of -1 would fail here too.
    if (c.index < 0)
      EXPECT_GT(index, 2);
    else
      EXPECT_EQ(index, c.index);
  }
  // A Begin-side bus without a time position is never to the right of anything.
  RouteEntry noTime = v(300, 40, 80, kBeginBus);
  noTime.x1.reset();
  context.beginBus = noTime;
  EXPECT_FALSE(table.at({1, 4})[2]->applies(context));
}

TEST_F(BeginStubToSideEndStubTest, RoutesTheCheapestFreeShape) {
  struct Case {
    const char* name;
    RouteEntry u, t;
    std::vector<RouteEntry> placedHorizontals;
    RouteEntries horizontals, verticals;
  };
  // Lines run 4 beyond a bus's end. In the first case 40 - 4 = 36 already lies within the End
  // bus's 20..60, so just the Begin bus is lengthened. With equal extents 36 lies outside both, so
  // each bus gets a piece. In the last case the placed line at 36 pushes the way over further up,
  // and 80 + 4 = 84 wins.
  const Case cases[] = {
      {"End bus reaching higher: a line just above the Begin bus",
       v(300, 40, 80),
       v(100, 20, 60),
       {},
       {h(100, 36, 300)},
       {v(300, 36, 40, kBeginBus)}},
      {"End bus reaching lower: a line just above the End bus",
       v(300, 20, 60),
       v(100, 40, 80),
       {},
       {h(100, 36, 300)},
       {v(100, 36, 40, kEndBus)}},
      {"equal extents: over both sides wins a tie with under them",
       v(300, 40, 80),
       v(100, 40, 80),
       {},
       {h(100, 36, 300)},
       {v(100, 36, 40, kBeginBus), v(300, 36, 40, kEndBus)}},
      {"a line above both pushes the way over higher: under is nearer",
       v(300, 40, 80),
       v(100, 40, 80),
       {h(150, 36, 250)},
       {h(100, 84, 300)},
       {v(100, 80, 84, kBeginBus), v(300, 80, 84, kEndBus)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pieces placed for the previous case would otherwise still block this one.
    engine.records().clear();
    for (const RouteEntry& piece : c.placedHorizontals) {
      LinkRecord other;
      other.horizontals.push_back(piece);
      engine.records().push_back(other);
    }
    // This also fills the context that route() reads below, so it has to come first.
    ASSERT_EQ(selected(c.u, c.t), 2);
    LinkRecord record;
    ASSERT_TRUE(table.at({1, 4})[2]->route(record, context));
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

TEST_F(BeginStubToSideEndStubTest, ASpentBudgetLeavesALineOverTheHigherSide) {
  struct Case {
    const char* name;
    RouteEntry u, t;
    RouteEntries horizontals, verticals;
  };
  // The level is the higher top less 4, and both buses are drawn up to it: with tops 20 and 40 it
  // is 16, giving pieces 16..20 and 16..40. The line carries row 2 when the Begin bus's top sets
  // the level, also on equal tops, and row 4 when the End bus's does.
  const Case cases[] = {
      {"Begin side higher",
       v(300, 20, 60),
       v(100, 40, 80),
       {h(300, 16, 100, 2)},
       {v(300, 16, 20, kEndBus), v(100, 16, 40, kBeginBus)}},
      {"End side higher",
       v(300, 40, 80),
       v(100, 20, 60),
       {h(300, 16, 100, 4)},
       {v(300, 16, 40, kEndBus), v(100, 16, 20, kBeginBus)}},
      {"equal tops: the Begin bus's",
       v(300, 40, 80),
       v(100, 40, 80),
       {h(300, 36, 100, 2)},
       {v(300, 36, 40, kEndBus), v(100, 36, 40, kBeginBus)}},
  };
  engine.setStrategies(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    describe(c.u, c.t);
    // Set from startTime for each case, so the budget is already spent when the dispatch starts.
    clock.value = context.startTime + 3000001;
    LinkRecord record;
    engine.dispatchRoute(record, context, {DispatchKey::BeginBus, DispatchKey::EndBus});
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
  // One per case; the count adds up over the whole loop.
  EXPECT_EQ(engine.statistics().budgetFallbacks, 3u);
}

}  // namespace
}  // namespace chart::test
