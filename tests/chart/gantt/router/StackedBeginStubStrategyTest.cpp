// Joining two Begin-side buses that lie one above the other, and which strategy of their key
// each pair of buses selects.
#include <gtest/gtest.h>

#include <vector>

#include "chart/gantt/router/RouterTestSupport.h"

namespace chart::test {
namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

// Checks how two Begin-side verticals, one above the other, are joined by the strategies that the
// real table holds under key (1,1). The buses go into the context as beginBus and beginBus2, and
// firstApplying names the slot that takes them. The routing test then calls that slot directly on
// an empty record, while the budget test goes through engine.dispatchRoute; both compare the exact
// pieces laid. One context serves all cases of a test, so every case has to store both of its
// buses first.
RouteEntry h(uint64_t xa, int32_t y, uint64_t xb) { return horizontalAt(xa, y, xb); }
RouteEntry v(uint64_t x, int32_t ya, int32_t yb, uint32_t flags = 0) {
  return verticalAt(x, ya, yb, flags);
}

class StackedBeginStubStrategyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    context = searchContext(engine, clock);
  }

  /// The index of the first strategy of the key (1,1) that takes the two buses.
  int selected(const RouteEntry& s0, const RouteEntry& s1) {
    // The buses stay in the context after the call, and the routing test hands this same context
    // to route.
    context.beginBus = s0;
    context.beginBus2 = s1;
    return firstApplying(table, {1, 1}, context);
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  RouteContext context;
  RouteStrategyTable table = buildRouteStrategyTable();
};

TEST_F(StackedBeginStubStrategyTest, TheGapBeyondTwiceTheSpacingSelectsTheStrategy) {
  // S0 spans 0..20 and the spacing is 3 (bars of 20 pixels): S1 counts as below once its top
  // passes 20 + 3 + 3, as above once its bottom passes 0 - 3 - 3; else the side strategy.
  struct Case {
    int32_t t1, b1;
    int index;
  };
  // Both limits are strict: a top of 27 passes 26 and gives slot 0, 26 does not; a bottom of -7
  // passes -6 and gives slot 1, -6 does not.
  const Case cases[] = {{27, 40, 0}, {26, 40, 2}, {-20, -7, 1}, {-20, -6, 2}, {5, 15, 2}};
  ASSERT_EQ(context.spacing, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "S1 " << c.t1 << ".." << c.b1);
    EXPECT_EQ(selected(v(100, 0, 20, kBeginBus), v(200, c.t1, c.b1, kBeginBus)), c.index);
  }
}

struct RouteCase {
  const char* name;
  RouteEntry s0, s1;
  std::vector<RouteEntry> placed;  // verticals of another record
  RouteEntries horizontals, verticals;
};

// The offsets are one line spacing of 4: the lane is at 100 - 4 = 96, the level in the gap at 20 +
// 4 = 24, the one over the top at 0 - 4 = -4. A blocker at 101 is nearer than that to the vertical
// at 100, so it bars it without touching it.
const RouteCase kRouteCases[] = {
    {"S1 below: straight into its side",
     v(100, 0, 20),
     v(200, 60, 80),
     {},
     {h(100, 60, 200)},
     {v(100, 20, 60, kBeginBus)}},
    {"S1 above: straight into its side",
     v(100, 60, 80),
     v(200, 0, 20),
     {},
     {h(100, 20, 200)},
     {v(100, 20, 60, kBeginBus)}},
    {"one time position: one vertical between the facing ends",
     v(100, 0, 20),
     v(100, 60, 80),
     {},
     {},
     {v(100, 20, 60, kBeginBus)}},
    {"one time position, blocked between: a lane left of both",
     v(100, 0, 20),
     v(100, 60, 80),
     {v(100, 30, 50)},
     {h(96, 20, 100), h(96, 60, 100)},
     {v(96, 20, 60, kBeginBus)}},
    {"side blocked, equal crossings: through the gap",
     v(100, 0, 20),
     v(200, 60, 80),
     {v(101, 30, 50)},
     {h(100, 24, 200)},
     {v(100, 20, 24, kBeginBus), v(200, 24, 60, kBeginBus)}},
    {"side blocked, the gap crosses a route: over the top",
     v(100, 0, 20),
     v(200, 60, 80),
     {v(101, 30, 50), v(150, 10, 40)},
     {h(100, -4, 200)},
     {v(100, -4, 0, kBeginBus), v(200, -4, 60, kEndBus)}},
};

TEST_F(StackedBeginStubStrategyTest, RoutesTheCheapestFreeShape) {
  for (const RouteCase& c : kRouteCases) {
    SCOPED_TRACE(c.name);
    // Pieces placed for one case would otherwise block the next.
    engine.records().clear();
    for (const RouteEntry& piece : c.placed)
      placeVertical(engine, piece.left(), piece.upper(), piece.lower());
    const int index = selected(c.s0, c.s1);
    ASSERT_GE(index, 0);
    ASSERT_LE(index, 1);
    LinkRecord record;
    ASSERT_TRUE(table.at({1, 1})[static_cast<std::size_t>(index)]->route(record, context));
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

TEST_F(StackedBeginStubStrategyTest, ASpentBudgetLeavesTheLShapedFallback) {
  struct Case {
    const char* name;
    RouteEntry s0, s1;
    RouteEntries horizontals, verticals;
  };
  const Case cases[] = {
      {"below", v(100, 0, 20), v(200, 60, 80), {h(100, 60, 200)}, {v(100, 20, 60, kBeginBus)}},
      {"above", v(100, 60, 80), v(200, 0, 20), {h(100, 20, 200)}, {v(100, 20, 60, kBeginBus)}},
      {"one time position", v(100, 0, 20), v(100, 60, 80), {}, {v(100, 20, 60, kBeginBus)}},
  };
  // dispatchRoute gets only a key, so the engine must hold the strategies itself.
  engine.setStrategies(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    context.beginBus = c.s0;
    context.beginBus2 = c.s1;
    // Set from startTime instead of being advanced, so that each case starts equally late; the
    // clock's step is 0 and its readings stay there.
    clock.value = context.startTime + 3000001;
    LinkRecord record;
    // The counter runs on over the cases, hence the comparison with its value just before.
    const uint32_t before = engine.statistics().budgetFallbacks;
    engine.dispatchRoute(record, context, {DispatchKey::BeginBus, DispatchKey::BeginBus});
    EXPECT_EQ(engine.statistics().budgetFallbacks, before + 1);
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

}  // namespace
}  // namespace chart::test
