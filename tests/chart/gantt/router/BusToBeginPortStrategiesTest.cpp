// Joining an End-side bus to one Begin port, the port earlier than the bus or at or after it.
#include <vector>

#include "chart/gantt/router/StrategyTableTest.h"

namespace chart::test {
namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kBeginSideStub;
using RouteFlags::kEndBus;

constexpr uint64_t kRowB = 7;
constexpr uint64_t kRowTop = 11;
constexpr uint64_t kRowBottom = 12;
constexpr DispatchKey kKey{DispatchKey::BeginPort, DispatchKey::EndBus};

RouteEntry stub(uint64_t x, int32_t y, uint64_t px) { return h(x, y, px, kRowB, kBeginSideStub); }

/// The bus v(busX, 40..80) over End-side bars 40..60 and 60..80 (or 40..60 twice); the Begin port
/// (px, py) on a bar of 20 px from beginTop. Without a bus, busX is ignored.
struct Problem {
  uint64_t busX;
  uint64_t px;
  int32_t py;
  int32_t beginTop;
  bool hasBus = true;
  /// Both End-side bars from 40, in one row.
  bool isEndSideInOneRow = false;
};

class BusToBeginPortStrategiesTest : public StrategyTableTest {
 protected:
  void describe(const Problem& p) {
    context.endBus = p.hasBus ? v(p.busX, 40, 80, kEndBus) : RouteEntry{};
    context.endTopBar = barFrom(40);
    context.endBottomBar = barFrom(p.isEndSideInOneRow ? 40 : 60);
    context.endTopRow = kRowTop;
    context.endBottomRow = kRowBottom;
    context.beginPort = {p.px, p.py};
    context.beginBar = barFrom(p.beginTop);
    context.beginBarRow = kRowB;
  }

  int selected(const Problem& p) {
    describe(p);
    return firstApplying(table, kKey, context);
  }
};

TEST_F(BusToBeginPortStrategiesTest, ThePortsTimeAndTheBarsHeightSelectTheStrategy) {
  // The bus spans 40..80 and the spacing is 3: a bar counts as above while its bottom lies more
  // than 3 above 40, as below while its top lies more than 3 below 80.
  struct Case {
    const char* name;
    Problem problem;
    int index;
  };
  const Case cases[] = {
      {"earlier, bottom at 36", {200, 100, 26, 16}, 0},
      {"earlier, bottom at 37", {200, 100, 27, 17}, 2},
      {"earlier, top at 84", {200, 100, 94, 84}, 1},
      {"earlier, top at 83", {200, 100, 93, 83}, 2},
      {"at the bus's time, bottom at 36", {200, 200, 26, 16}, 3},
      {"later, top at 84", {200, 300, 94, 84}, 4},
      {"later, level with the bus", {200, 300, 60, 50}, 5},
      {"no bus: levels 0, a bar at 40 lies below", {0, 100, 50, 40, false}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(selected(c.problem), c.index);
  }
}

TEST_F(BusToBeginPortStrategiesTest, RoutesTheFoundShape) {
  struct Case {
    const char* name;
    Problem problem;
    RouteEntries placedHorizontals, placedVerticals;
    RouteEntries horizontals, verticals;
  };
  const Case cases[] = {
      {"earlier, bar above: the level over it reaches the plot's top, the one under it",
       {200, 100, 10, 0},
       {},
       {},
       {stub(95, 10, 100), h(95, 24, 200, kRowB)},
       {v(95, 10, 24, kBeginBus), v(200, 24, 40, kEndBus)}},
      {"earlier, bar above: levels tie, the one between bar and bus wins",
       {200, 100, 20, 10},
       {},
       {},
       {stub(95, 20, 100), h(95, 34, 200, kRowB)},
       {v(95, 20, 34, kBeginBus), v(200, 34, 40, kEndBus)}},
      {"earlier, bar below: levels tie, the one between bar and bus wins",
       {200, 100, 110, 100},
       {},
       {},
       {stub(95, 110, 100), h(95, 96, 200, kRowB)},
       {v(95, 96, 110, kBeginBus), v(200, 80, 96, kEndBus)}},
      {"earlier, bar level with the bus: over the End side",
       {200, 100, 60, 50},
       {},
       {},
       {stub(95, 60, 100), h(95, 36, 200, kRowTop)},
       {v(95, 36, 60, kBeginBus), v(200, 36, 40, kEndBus)}},
      {"earlier, bar above, the bus line blocked: from the bus's side, under the bar on a tie",
       {200, 100, 20, 10},
       {},
       {v(200, 0, 38)},
       {h(200, 40, 204), h(95, 34, 204, kRowB), stub(95, 20, 100)},
       {v(204, 34, 40, kEndBus), v(95, 20, 34, kBeginBus)}},
      {"earlier, level with a one-row End side, the bus line blocked: from the bus's top, its leaving piece untested",
       {200, 100, 60, 50, true, true},
       {h(201, 40, 203)},
       {v(200, 30, 38), v(200, 62, 90)},
       {h(200, 40, 204), h(95, 36, 204, kRowTop), stub(95, 60, 100)},
       {v(204, 36, 40, kEndBus), v(95, 36, 60, kBeginBus)}},
      {"later, bar above: the bus extended to the port's level",
       {100, 200, 20, 10},
       {},
       {},
       {stub(100, 20, 200)},
       {v(100, 20, 40, kEndBus)}},
      {"later, bar above, the bus line blocked: one step from the bus's top",
       {100, 200, 20, 10},
       {},
       {v(100, 0, 38)},
       {stub(104, 20, 200), h(100, 40, 104)},
       {v(104, 20, 40, kBeginBus | kEndBus)}},
      {"later, bar below: the bus extended to the port's level",
       {100, 200, 110, 100},
       {},
       {},
       {stub(100, 110, 200)},
       {v(100, 80, 110, kEndBus)}},
      {"later, level with the bus: one straight piece",
       {100, 200, 60, 50},
       {},
       {},
       {stub(100, 60, 200)},
       {}},
      {"later, the port above the bus's top: a level under the bar",
       {100, 200, 36, 30},
       {},
       {},
       {stub(195, 36, 200), h(100, 54, 195, kRowB)},
       {v(195, 36, 54, kEndBus)}},
      {"later, the stub blocked: around the End side, its single turns straightened",
       {100, 200, 36, 30},
       {h(196, 36, 199)},
       {},
       {h(100, 36, 195), stub(195, 36, 200)},
       {v(100, 36, 40, kBeginBus), v(195, 36, 36, kEndBus)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    placeRecord(engine, c.placedHorizontals, c.placedVerticals);
    describe(c.problem);
    expectRouted(kKey, c.horizontals, c.verticals);
  }
}

TEST_F(BusToBeginPortStrategiesTest, ASearchFromTheBusSideThatCannotSucceedEndsPastTheLastPiece) {
  // The bus line is blocked, so the levels beside the bar fail; the level under the bar (34, the
  // only one with room) is blocked at every time by a horizontal from 50 to 1000. Every lane right
  // of the bus fails there alike: past 1000 no lane can find more, and the search ends instead of
  // taking the rest of the budget. The level over the bar was found before: it is laid.
  placeRecord(engine, {h(50, 34, 1000)}, {v(200, 0, 38)});
  describe({200, 100, 20, 10});
  clock.step = 1;
  expectRouted(kKey, {h(200, 40, 204), h(95, 6, 204, kRowB), stub(95, 20, 100)},
               {v(204, 6, 40, kEndBus), v(95, 6, 20, kBeginBus)});
  EXPECT_LT(clock.reads, 5000u);
}

TEST_F(BusToBeginPortStrategiesTest, WithoutARouteOrBudgetTheFallbackIsLaid) {
  struct Case {
    const char* name;
    Problem problem;
    bool budgetSpent;
    RouteEntries horizontals, verticals;
  };
  const Case cases[] = {
      {"earlier, bar above: the level between bar and bus",
       {200, 100, 10, 0},
       true,
       {stub(95, 10, 100), h(95, 24, 200, kRowB)},
       {v(95, 10, 24, kBeginBus), v(200, 24, 40, kEndBus)}},
      {"earlier, level with the bus: over the End side",
       {200, 100, 60, 50},
       true,
       {stub(95, 60, 100), h(95, 36, 200, kRowTop)},
       {v(95, 36, 60, kBeginBus), v(200, 36, 40, kEndBus)}},
      {"later, bar below: from the bus's bottom",
       {100, 200, 110, 100},
       true,
       {stub(195, 110, 200), h(100, 80, 195)},
       {v(195, 80, 110, kBeginBus | kEndBus)}},
      {"later, level with the bus: over the Begin bar",
       {100, 200, 60, 50},
       true,
       {stub(195, 60, 200), h(100, 46, 195, kRowB)},
       {v(195, 46, 60, kEndBus)}},
      {"later, the port above the bus and its stub's end within a step of the bus: nothing fits",
       {100, 106, 36, 30},
       false,
       {stub(101, 36, 106), h(100, 26, 101, kRowB)},
       {v(101, 26, 36, kEndBus)}},
  };
  engine.setStrategies(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GE(selected(c.problem), 0);
    clock.value = context.startTime + (c.budgetSpent ? 3000001 : 0);
    expectDispatched(kKey, c.horizontals, c.verticals);
  }
  EXPECT_EQ(engine.statistics().routed, 0u);
  EXPECT_EQ(engine.statistics().budgetFallbacks, 4u);
  EXPECT_EQ(engine.statistics().searchFallbacks, 1u);
}

}  // namespace
}  // namespace chart::test
