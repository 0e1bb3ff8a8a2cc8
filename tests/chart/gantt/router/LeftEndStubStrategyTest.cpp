// Joining a Begin-side bus to an End-side bus that stands left of it, wholly above or below it.
#include <gtest/gtest.h>

#include <vector>

#include "chart/gantt/router/RouterTestSupport.h"

namespace chart::test {
namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;
constexpr uint32_t kBothBuses = kBeginBus | kEndBus;

RouteEntry h(uint64_t xa, int32_t y, uint64_t xb) { return horizontalAt(xa, y, xb); }
RouteEntry v(uint64_t x, int32_t ya, int32_t yb, uint32_t flags = 0) {
  return verticalAt(x, ya, yb, flags);
}

class LeftEndStubStrategyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    context = searchContext(engine, clock);
  }

  void describe(const RouteEntry& u, const RouteEntry& t) { describeBusToBus(context, u, t); }

  int selected(const RouteEntry& u, const RouteEntry& t) {
    describe(u, t);
    return firstApplying(table, {1, 4}, context);
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  RouteContext context;
  RouteStrategyTable table = buildRouteStrategyTable();
};

TEST_F(LeftEndStubStrategyTest, AnEndBusOnTheLeftBeyondTwiceTheSpacingSelectsTheStrategy) {
  // The Begin-side bus spans 40..80 at 300 and the spacing is 3: an End-side bus left of it counts
  // as above once its bottom passes 40 - 3 - 3, as below once its top passes 80 + 3 + 3; one at
  // or right of the Begin-side bus is for a later strategy.
  struct Case {
    uint64_t x;
    int32_t top, bottom;
    int index;  // -1: a strategy after these two
  };
  const Case cases[] = {{100, 0, 33, 0},    {100, 0, 34, -1}, {100, 87, 120, 1},
                        {100, 86, 120, -1}, {300, 0, 20, -1}, {400, 0, 20, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "End-side bus at " << c.x << ", " << c.top << ".." << c.bottom);
    const int index = selected(v(300, 40, 80, kBeginBus), v(c.x, c.top, c.bottom, kEndBus));
    if (c.index < 0)
      EXPECT_GT(index, 1);
    else
      EXPECT_EQ(index, c.index);
  }
}

TEST_F(LeftEndStubStrategyTest, RoutesTheCheapestFreeShape) {
  struct Case {
    const char* name;
    RouteEntry u, t;
    std::vector<RouteEntry> placed;  // verticals of another record
    RouteEntries horizontals, verticals;
  };
  const Case cases[] = {
      {"End bus above: the Begin bus stretched to its lower end wins a tie",
       v(300, 40, 80),
       v(100, 0, 20),
       {},
       {h(100, 20, 300)},
       {v(300, 20, 40, kBeginBus)}},
      {"End bus below: the Begin bus stretched to its upper end wins a tie",
       v(300, 0, 20),
       v(100, 40, 80),
       {},
       {h(100, 40, 300)},
       {v(300, 20, 40, kBeginBus)}},
      {"the Begin bus blocked: the End bus stretched into its span",
       v(300, 40, 80),
       v(100, 0, 20),
       {v(300, 25, 35)},
       {h(100, 40, 300)},
       {v(100, 20, 40, kEndBus)}},
      {"both blocked: one lane between them",
       v(300, 40, 80),
       v(100, 0, 20),
       {v(300, 25, 35), v(100, 25, 35)},
       {h(104, 40, 300), h(100, 20, 104)},
       {v(104, 20, 40, kBothBuses)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.records().clear();
    for (const RouteEntry& piece : c.placed)
      placeVertical(engine, piece.left(), piece.upper(), piece.lower());
    const int index = selected(c.u, c.t);
    ASSERT_GE(index, 0);
    ASSERT_LE(index, 1);
    LinkRecord record;
    ASSERT_TRUE(table.at({1, 4})[static_cast<std::size_t>(index)]->route(record, context));
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

TEST_F(LeftEndStubStrategyTest, CloseBusesMergeIntoOneVerticalAndTheirLeadsFollowIt) {
  // 10 time units apart, within four steps. A placed vertical keeps the merge off the End bus's
  // own position, so it lands one step right of it.
  const RouteEntry u = v(300, 40, 80, kBeginBus);
  const RouteEntry t = v(290, 0, 20, kEndBus);
  const RouteEntry otherBus = v(500, 0, 10, kBeginBus);
  placeVertical(engine, 290, 30, 35);
  ASSERT_EQ(selected(u, t), 0);
  LinkRecord record;
  record.horizontals = {h(300, 50, 320), h(280, 10, 290), h(300, 90, 320)};
  record.verticals = {t, u, otherBus};
  ASSERT_TRUE(table.at({1, 4})[0]->route(record, context));
  // The lead inside the Begin bus's span and the one inside the End bus's span move; the one
  // outside keeps its end. A tagged vertical that is not merged stays.
  EXPECT_EQ(record.horizontals, (RouteEntries{h(294, 50, 320), h(280, 10, 294), h(300, 90, 320)}));
  EXPECT_EQ(record.verticals, (RouteEntries{otherBus, v(294, 0, 80, kBothBuses)}));
}

TEST_F(LeftEndStubStrategyTest,
       ABudgetSpentDuringTheMergeLeavesTheRecordAsItWasAndTheFallbackFollows) {
  const RouteEntry u = v(300, 40, 80, kBeginBus);
  const RouteEntry t = v(290, 0, 20, kEndBus);
  const RouteEntry otherBus = v(500, 0, 10, kBeginBus);
  describe(u, t);
  engine.setStrategies(table);
  LinkRecord record;
  record.horizontals = {h(300, 50, 320)};
  record.verticals = {t, u, otherBus};
  // The dispatcher's reading is the last one within the budget; the merge's first test is past it.
  clock.value = context.startTime + 3000000;
  clock.step = 1;
  engine.dispatchRoute(record, context, {DispatchKey::BeginBus, DispatchKey::EndBus});
  EXPECT_EQ(engine.statistics().searchFallbacks, 1u);
  EXPECT_EQ(record.horizontals, (RouteEntries{h(300, 50, 320), h(290, 20, 300)}));
  EXPECT_EQ(record.verticals, (RouteEntries{t, u, otherBus, v(300, 20, 40, kBeginBus)}));
}

TEST_F(LeftEndStubStrategyTest, ASpentBudgetLeavesTheFallback) {
  struct Case {
    const char* name;
    RouteEntry u, t;
    RouteEntries horizontals, verticals;
  };
  const Case cases[] = {
      {"End bus above",
       v(300, 40, 80),
       v(100, 0, 20),
       {h(100, 20, 300)},
       {v(300, 20, 40, kBeginBus)}},
      {"End bus below",
       v(300, 0, 20),
       v(100, 40, 80),
       {h(100, 40, 300)},
       {v(300, 20, 40, kBeginBus)}},
  };
  engine.setStrategies(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    describe(c.u, c.t);
    clock.value = context.startTime + 3000001;
    LinkRecord record;
    engine.dispatchRoute(record, context, {DispatchKey::EndBus, DispatchKey::BeginBus});
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
  EXPECT_EQ(engine.statistics().budgetFallbacks, 2u);
}

}  // namespace
}  // namespace chart::test
