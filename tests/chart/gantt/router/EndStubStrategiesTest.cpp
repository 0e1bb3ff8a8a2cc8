// Joining two End-side buses: which of the three strategies of their key a pair selects, the
// routes they find and the fallbacks they lay.
#include <gtest/gtest.h>

#include <vector>

#include "chart/gantt/router/RouterTestSupport.h"

namespace chart::test {
namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

RouteEntry h(uint64_t xa, int32_t y, uint64_t xb) { return horizontalAt(xa, y, xb); }
RouteEntry v(uint64_t x, int32_t ya, int32_t yb, uint32_t flags = 0) {
  return verticalAt(x, ya, yb, flags);
}

class EndStubStrategiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    // The context is made from the engine, so the engine has to be set up first. The tests below
    // change only its two buses.
    context = searchContext(engine, clock);
  }

  /// The index of the first strategy of the key (4,4) that takes the right bus a and the left bus b.
  int selected(const RouteEntry& a, const RouteEntry& b) {
    // The buses stay in the context after the selection, and a route call that follows works on
    // this pair.
    context.endBus2 = a;
    context.endBus = b;
    return firstApplying(table, {4, 4}, context);
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  RouteContext context;
  RouteStrategyTable table = buildRouteStrategyTable();
};

TEST_F(EndStubStrategiesTest, TheGapBeyondTwiceTheSpacingSelectsTheStrategy) {
  // The right bus spans 0..20 and the spacing is 3: the left one counts as below once its top
  // passes 20 + 3 + 3, as above once its bottom passes 0 - 3 - 3; else the side strategy.
  struct Case {
    int32_t top, bottom;
    int index;
  };
  // Each limit is tried from both sides: 20 + 3 + 3 = 26, so a top of 26 stays with the side
  // strategy and 27 counts as below; 0 - 3 - 3 = -6, so a bottom of -6 stays and -7 counts as
  // above.
  const Case cases[] = {{27, 40, 0}, {26, 40, 2}, {-20, -7, 1}, {-20, -6, 2}, {5, 15, 2}};
  // The limits in the table hold for this spacing only, so any other value ends the test here.
  ASSERT_EQ(context.spacing, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "left bus " << c.top << ".." << c.bottom);
    EXPECT_EQ(selected(v(200, 0, 20, kEndBus), v(100, c.top, c.bottom, kEndBus)), c.index);
  }
}

TEST_F(EndStubStrategiesTest, RoutesTheCheapestFreeShape) {
  struct Case {
    const char* name;
    RouteEntry a, b;
    std::vector<RouteEntry> placed;  // verticals of another record
    RouteEntries horizontals, verticals;
  };
  // Levels and lanes lie one step of 4 off an end. With the stretch at 200 blocked by the vertical
  // at 199, the level in the gap is 20 + 4 = 24, and each bus is stretched to it. A vertical at
  // 150 from 10 to 40 would cross that level, so the route goes to 0 - 4 = -4 instead. In the last
  // case level 20 already lies inside the right bus's 10..60, and the left bus gets a piece of no
  // length, 20..20.
  const Case cases[] = {
      {"left bus below: the right one stretched into its side",
       v(200, 0, 20),
       v(100, 60, 80),
       {},
       {h(100, 60, 200)},
       {v(200, 20, 60, kEndBus)}},
      {"left bus above: the same upwards",
       v(200, 60, 80),
       v(100, 0, 20),
       {},
       {h(100, 20, 200)},
       {v(200, 20, 60, kEndBus)}},
      {"one time position: one vertical between the facing ends",
       v(100, 0, 20),
       v(100, 60, 80),
       {},
       {},
       {v(100, 20, 60, kEndBus)}},
      {"one time position, blocked between: a lane right of both",
       v(100, 0, 20),
       v(100, 60, 80),
       {v(100, 30, 50)},
       {h(100, 20, 104), h(100, 60, 104)},
       {v(104, 20, 60, kEndBus)}},
      {"stretch blocked, equal crossings: through the gap",
       v(200, 0, 20),
       v(100, 60, 80),
       {v(199, 30, 50)},
       {h(100, 24, 200)},
       {v(200, 20, 24, kEndBus), v(100, 24, 60, kEndBus)}},
      {"stretch blocked, the gap crosses a route: over the pair",
       v(200, 0, 20),
       v(100, 60, 80),
       {v(199, 30, 50), v(150, 10, 40)},
       {h(100, -4, 200)},
       {v(200, -4, 0, kEndBus), v(100, -4, 60, kBeginBus)}},
      {"overlapping: the right bus stretched up to a level of the left one",
       v(200, 20, 40),
       v(100, 10, 50),
       {},
       {h(100, 16, 200)},
       {v(200, 16, 20, kEndBus)}},
      {"the right bus reaches past both ends: the left one's own top first",
       v(200, 10, 60),
       v(100, 20, 50),
       {},
       {h(100, 20, 200)},
       {v(100, 20, 20, kEndBus)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The engine serves all the cases, so verticals placed for the one before would still block
    // lanes.
    engine.records().clear();
    for (const RouteEntry& piece : c.placed)
      placeVertical(engine, piece.left(), piece.upper(), piece.lower());
    const int index = selected(c.a, c.b);
    // A negative index would become a huge one in the cast below.
    ASSERT_GE(index, 0);
    LinkRecord record;
    // The strategy is called directly, without the dispatcher, so a failed search shows as false
    // and no fallback hides it.
    ASSERT_TRUE(table.at({4, 4})[static_cast<std::size_t>(index)]->route(record, context));
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

TEST_F(EndStubStrategiesTest, ASpentBudgetLeavesTheFallback) {
  struct Case {
    const char* name;
    RouteEntry a, b;
    RouteEntries horizontals, verticals;
  };
  // It belongs to neither bus, and every fallback must leave it in the record.
  const RouteEntry other = v(50, 0, 10);
  // The first three fallbacks append to the record's verticals. The last one takes both buses out
  // and appends their union, 10..30 and 20..50 giving 10..50, which is why the unrelated vertical
  // comes first there.
  const Case cases[] = {
      {"below",
       v(200, 0, 20, kEndBus),
       v(100, 60, 80, kEndBus),
       {h(100, 60, 200)},
       {v(200, 0, 20, kEndBus), v(100, 60, 80, kEndBus), other, v(200, 20, 60, kEndBus)}},
      {"above",
       v(200, 60, 80, kEndBus),
       v(100, 0, 20, kEndBus),
       {h(100, 20, 200)},
       {v(200, 60, 80, kEndBus), v(100, 0, 20, kEndBus), other, v(200, 20, 60, kEndBus)}},
      {"side by side: one level above the right bus",
       v(200, 20, 40, kEndBus),
       v(100, 10, 50, kEndBus),
       {h(100, 16, 200)},
       {v(200, 20, 40, kEndBus), v(100, 10, 50, kEndBus), other, v(200, 16, 20, kEndBus)}},
      {"one time position, overlapping: the two buses become one",
       v(100, 10, 30, kEndBus),
       v(100, 20, 50, kEndBus),
       {},
       {other, v(100, 10, 50, kEndBus)}},
  };
  engine.setStrategies(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    context.endBus2 = c.a;
    context.endBus = c.b;
    // One microsecond past the budget of 3000000, counted from the context's start.
    clock.value = context.startTime + 3000001;
    LinkRecord record;
    // The buses are in the record beforehand, so that the merge has pieces to replace.
    record.verticals = {c.a, c.b, other};
    // The count runs on from case to case, so only its increase is tested.
    const uint32_t before = engine.statistics().budgetFallbacks;
    engine.dispatchRoute(record, context, {DispatchKey::EndBus, DispatchKey::EndBus});
    EXPECT_EQ(engine.statistics().budgetFallbacks, before + 1);
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

}  // namespace
}  // namespace chart::test
