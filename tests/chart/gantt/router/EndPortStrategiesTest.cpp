// Joining an End-side bus to one End port: which of the three strategies of their key a bar
// selects, the routes they find and the fallbacks they lay.
#include <gtest/gtest.h>

#include <vector>

#include "chart/gantt/router/RouterTestSupport.h"

namespace chart::test {
namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;
using RouteFlags::kEndSideStub;

constexpr uint64_t kRow = 7;
constexpr uint32_t kBothBuses = kBeginBus | kEndBus;

RouteEntry h(uint64_t xa, int32_t y, uint64_t xb, uint64_t row = 0, uint32_t flags = 0) {
  return horizontalAt(xa, y, xb, row, flags);
}
RouteEntry v(uint64_t x, int32_t ya, int32_t yb, uint32_t flags = 0) {
  return verticalAt(x, ya, yb, flags);
}
RouteEntry lead(uint64_t px, int32_t y, uint64_t x) { return h(px, y, x, kRow, kEndSideStub); }

/// The bus v(300, 40..80) and the port (px, py) of a bar spanning barTop..barBottom.
struct Problem {
  uint64_t px;
  int32_t py;
  int32_t barTop, barBottom;
};

class EndPortStrategiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    context = searchContext(engine, clock);
  }

  void describe(const Problem& p) {
    context.endBus = v(300, 40, 80, kEndBus);
    context.endPort = {p.px, p.py};
    context.endBar = {};
    context.endBar.top = p.barTop;
    context.endBar.bottom = p.barBottom;
    context.endBarRow = kRow;
  }

  int selected(const Problem& p) {
    describe(p);
    return firstApplying(table, {4, 5}, context);
  }

  /// A horizontal of another record, which the free tests keep clear of.
  void placeHorizontal(const RouteEntry& piece) {
    LinkRecord other;
    other.horizontals.push_back(piece);
    engine.records().push_back(other);
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  RouteContext context;
  RouteStrategyTable table = buildRouteStrategyTable();
};

TEST_F(EndPortStrategiesTest, TheBarBeyondTheSpacingSelectsTheStrategy) {
  // The bus spans 40..80 and the spacing is 3: a bar counts as above while its bottom lies more
  // than 3 above 40, as below while its top lies more than 3 below 80. The side strategy takes a
  // bar within the line spacing of the bus; with a spacing wider than the line spacing a bar can
  // fall between the two and no strategy takes it.
  struct Case {
    int32_t barTop;
    int32_t lineSpacing;
    int index;
  };
  const Case cases[] = {{16, 4, 0}, {17, 4, 2},  {84, 4, 1}, {83, 4, 2},
                        {50, 4, 2}, {17, 2, -1}, {16, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "bar " << c.barTop << ".." << c.barTop + 20 << ", spacing " << c.lineSpacing);
    context.lineSpacingPx = c.lineSpacing;
    EXPECT_EQ(selected({200, c.barTop + 10, c.barTop, c.barTop + 20}), c.index);
  }
}

TEST_F(EndPortStrategiesTest, RoutesTheCheapestFreeShape) {
  struct Case {
    const char* name;
    Problem problem;
    std::vector<RouteEntry> placedHorizontals;
    RouteEntries horizontals, verticals;
  };
  const Case cases[] = {
      {"bar above, port left of the bus: straight into the stretched bus",
       {200, 20, 10, 30},
       {},
       {lead(200, 20, 300)},
       {v(300, 20, 40, kEndBus)}},
      {"bar below: the same downwards",
       {200, 100, 90, 110},
       {},
       {lead(200, 100, 300)},
       {v(300, 80, 100, kEndBus)}},
      {"port right of the bus: into the bus's side",
       {400, 20, 10, 30},
       {},
       {h(300, 40, 405), lead(400, 20, 405)},
       {v(405, 20, 40, kEndBus)}},
      {"bar above, straight way blocked: the detour between bar and bus wins a tie",
       {200, 20, 10, 30},
       {h(250, 20, 260)},
       {lead(200, 20, 205), h(205, 34, 300, kRow)},
       {v(205, 20, 34, kEndBus), v(300, 34, 40, kEndBus)}},
      {"bar below, straight way blocked: the same",
       {200, 100, 90, 110},
       {h(250, 100, 260)},
       {lead(200, 100, 205), h(205, 86, 300, kRow)},
       {v(205, 86, 100, kEndBus), v(300, 80, 86, kEndBus)}},
      {"bar beside the bus: a level between the bar and the bus's upper end",
       {200, 60, 50, 70},
       {},
       {lead(200, 60, 205), h(300, 46, 205, kRow)},
       {v(205, 46, 60, kEndBus)}},
      {"bar over the whole bus: around the upper end wins a tie",
       {200, 60, 30, 90},
       {},
       {lead(200, 60, 205), h(205, 36, 300)},
       {v(205, 36, 60, kBeginBus), v(300, 36, 40, kBothBuses)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.records().clear();
    for (const RouteEntry& piece : c.placedHorizontals) placeHorizontal(piece);
    const int index = selected(c.problem);
    ASSERT_GE(index, 0);
    LinkRecord record;
    ASSERT_TRUE(table.at({4, 5})[static_cast<std::size_t>(index)]->route(record, context));
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

TEST_F(EndPortStrategiesTest, ASpentBudgetLeavesTheFallback) {
  struct Case {
    const char* name;
    Problem problem;
    RouteEntries horizontals, verticals;
  };
  const Case cases[] = {
      {"bar above: a vertical a step right of the bus to its upper end",
       {200, 20, 10, 30},
       {lead(200, 20, 304), h(300, 40, 304)},
       {v(304, 20, 40, kEndBus)}},
      {"bar below: to its lower end",
       {200, 100, 90, 110},
       {lead(200, 100, 304), h(300, 80, 304)},
       {v(304, 80, 100, kEndBus)}},
      {"bar beside: a level just above the bar",
       {200, 60, 50, 70},
       {lead(200, 60, 205), h(205, 46, 300, kRow)},
       {v(205, 46, 60, kEndBus)}},
      {"bar over the whole bus: over its upper end",
       {200, 60, 30, 90},
       {lead(200, 60, 205), h(205, 36, 300)},
       {v(205, 36, 60, kBeginBus), v(300, 36, 40, kBothBuses)}},
  };
  engine.setStrategies(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    describe(c.problem);
    clock.value = context.startTime + 3000001;
    LinkRecord record;
    const uint32_t before = engine.statistics().budgetFallbacks;
    engine.dispatchRoute(record, context, {DispatchKey::EndBus, DispatchKey::EndPort});
    EXPECT_EQ(engine.statistics().budgetFallbacks, before + 1);
    EXPECT_EQ(record.horizontals, c.horizontals);
    EXPECT_EQ(record.verticals, c.verticals);
  }
}

}  // namespace
}  // namespace chart::test
