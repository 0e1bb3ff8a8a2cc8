// Joining two Begin-side buses that stand beside each other.
#include <gtest/gtest.h>

#include "chart/gantt/router/RouterTestSupport.h"

namespace chart::test {
namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

RouteEntry h(uint64_t xa, int32_t y, uint64_t xb) { return horizontalAt(xa, y, xb); }
RouteEntry v(uint64_t x, int32_t ya, int32_t yb, uint32_t flags = 0) {
  return verticalAt(x, ya, yb, flags);
}

class BeginStubToSideStubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    context = searchContext(engine, clock);
  }

  // Puts both buses into the shared context and hands out entry 2 of the {1, 1} list without going
  // through selection. The next call overwrites the buses, so a strategy must be run before
  // another pair is described. The reference stays valid as long as the fixture's table.
  const LinkRouteStrategy& sideStrategy(const RouteEntry& s0, const RouteEntry& s1) {
    context.beginBus = s0;
    context.beginBus2 = s1;
    return *table.at({1, 1})[2];
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  RouteContext context;
  RouteStrategyTable table = buildRouteStrategyTable();
};

// For the fallback, verticals lists just the added pieces when the buses differ in time, and the
// whole expected list when they share one.
struct SideCase {
  const char* name;
  RouteEntry s0, s1;
  RouteEntries horizontals, verticals;
};

TEST_F(BeginStubToSideStubTest, RoutesTheFirstFreeShape) {
  // S0 is lengthened by 4 if that lands in S1's side: 20 + 4 = 24 lies within 10..30, and 10 - 4 =
  // 6 within 0..20. With equal extents neither -4 nor 24 would meet S1. At one shared time the way
  // leaves S0's bottom at 20, runs down a lane at 100 - 4 = 96 to 30 + 4 = 34 and comes back up
  // into S1.
  const SideCase cases[] = {
      {"S0 stretched down into S1's side",
       v(100, 0, 20),
       v(200, 10, 30),
       {h(100, 24, 200)},
       {v(100, 20, 24, kBeginBus)}},
      {"S0 stretched up into S1's side",
       v(100, 10, 30),
       v(200, 0, 20),
       {h(100, 6, 200)},
       {v(100, 6, 10, kBeginBus)}},
      {"equal extents: straight across from S1's top, a vertical of length 0",
       v(100, 0, 20),
       v(200, 0, 20),
       {h(100, 0, 200)},
       {v(200, 0, 0, kBeginBus)}},
      {"one time position: a lane, under both on equal crossings",
       v(100, 0, 20),
       v(100, 10, 30),
       {h(96, 20, 100), h(96, 34, 100)},
       {v(96, 20, 34, kBeginBus), v(100, 30, 34, kEndBus)}},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LinkRouteStrategy& strategy = sideStrategy(c.s0, c.s1);
    ASSERT_TRUE(strategy.applies(context));
    LinkRecord record;
    ASSERT_TRUE(strategy.route(record, context));
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

TEST_F(BeginStubToSideStubTest, TheFallbackTakesTheFirstJoinThatKeepsTheSpacing) {
  // In the last case a step of 4 past any end misses the other bus: -4 and 24 lie outside 2..18,
  // -2 and 22 outside 0..20. So both are drawn up to -4, S0 from 0 and S1 from 2.
  const SideCase cases[] = {
      {"one time position: the two buses become one",
       v(100, 0, 20, kBeginBus),
       v(100, 10, 30, kBeginBus),
       {},
       {v(50, 0, 5), v(100, 0, 30, kBeginBus)}},
      {"up from S0", v(100, 10, 30), v(200, 0, 20), {h(100, 6, 200)}, {v(100, 6, 10, kBeginBus)}},
      {"down from S0",
       v(100, 0, 20),
       v(200, 10, 30),
       {h(100, 24, 200)},
       {v(100, 20, 24, kBeginBus)}},
      {"S1 within S0 and less than a spacing from its ends: over both",
       v(100, 0, 20),
       v(200, 2, 18),
       {h(100, -4, 200)},
       {v(100, -4, 0, kBeginBus), v(200, -4, 2, kEndBus)}},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.name);
    LinkRecord record;
    // The fallback works on a record that already holds both buses. The vertical at 50 belongs to
    // neither and must survive, even when the two buses are replaced by one.
    record.verticals = {c.s0, v(50, 0, 5), c.s1};
    sideStrategy(c.s0, c.s1).fallback(record, context);
    RouteEntries verticals = c.verticals;
    // Buses at different times stay in the record, with the joining pieces after them.
    if (c.s0.left() != c.s1.left()) verticals.insert(verticals.begin(), {c.s0, v(50, 0, 5), c.s1});
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, verticals);
  }
}

}  // namespace
}  // namespace chart::test
