// Joining a Begin-side bus to one End port, the port before the bus or after it.
#include <vector>

#include "chart/gantt/router/StrategyTableTest.h"

namespace chart::test {
namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;
using RouteFlags::kEndSideStub;

constexpr uint64_t kRowE = 9;
constexpr uint64_t kRowTop = 11;
constexpr uint64_t kRowBottom = 12;
constexpr DispatchKey kKey{DispatchKey::BeginBus, DispatchKey::EndPort};

// The piece leaving the End port at px. Its far end x is a turn, or the bus itself when the port's
// level reaches it directly.
RouteEntry stub(uint64_t px, int32_t y, uint64_t x) { return h(px, y, x, kRowE, kEndSideStub); }

/// The bus v(busX, 40..80) over Begin-side bars 40..60 and 60..80; the End port (px, py) on a bar
/// of 20 px from endTop. Without a bus, busX is ignored.
struct Problem {
  uint64_t busX;
  uint64_t px;
  int32_t py;
  int32_t endTop;
  bool hasBus = true;
  // Far beyond the times used in the cases, so it limits the route just where a case sets it
  // lower.
  uint64_t shownEnd = 100000;
};

class BusToEndPortStrategiesTest : public StrategyTableTest {
 protected:
  // Sets every input a case varies, bus and shown span included, so nothing of the previous case
  // remains in the context.
  void describe(const Problem& p) {
    // An empty entry stands for no bus; the strategies then see time 0 and levels 0.
    context.beginBus = p.hasBus ? v(p.busX, 40, 80, kBeginBus) : RouteEntry{};
    context.beginTopBar = barFrom(40);
    context.beginBottomBar = barFrom(60);
    context.beginTopRow = kRowTop;
    context.beginBottomRow = kRowBottom;
    context.endPort = {p.px, p.py};
    context.endBar = barFrom(p.endTop);
    context.endBarRow = kRowE;
    context.shownEnd = core::Date::fromTicks(p.shownEnd);
  }

  int selected(const Problem& p) {
    describe(p);
    return firstApplying(table, kKey, context);
  }
};

TEST_F(BusToEndPortStrategiesTest, ThePortsTimeAndTheBarsHeightSelectTheStrategy) {
  // The bus spans 40..80 and the spacing is 3.
  struct Case {
    const char* name;
    Problem problem;
    int index;
  };
  // The indices pair up: 0 to 2 for a port before the bus, 3 to 5 for one after it, each in the
  // order above, below, beside. A bottom at 36 is 4 away from 40, more than the spacing, so the
  // bar is above; at 37 the gap is exactly 3 and it counts as beside. Likewise a top at 84 is
  // below and 83 is beside. A port at the bus's own time matches no strategy, hence -1.
  const Case cases[] = {
      {"before, bottom at 36", {200, 100, 26, 16}, 0},
      {"before, bottom at 37", {200, 100, 27, 17}, 2},
      {"before, top at 84", {200, 100, 94, 84}, 1},
      {"before, top at 83", {200, 100, 93, 83}, 2},
      {"after, bottom at 36", {200, 300, 26, 16}, 3},
      {"after, top at 84", {200, 300, 94, 84}, 4},
      {"after, beside the bus", {200, 300, 60, 50}, 5},
      {"at the bus's time", {200, 200, 26, 16}, -1},
      {"no bus: levels 0, a bar at 40 lies below, the port after time 0",
       {0, 100, 50, 40, false},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(selected(c.problem), c.index);
  }
}

TEST_F(BusToEndPortStrategiesTest, RoutesTheFoundShape) {
  struct Case {
    const char* name;
    Problem problem;
    RouteEntries placedHorizontals, placedVerticals;
    RouteEntries horizontals, verticals;
  };
  // The stub turns 5 after the port, at 105 or 205; lanes beside the bus lie 4 from it, at 96 or
  // 204, and levels lie 4 from a bar or bus end. A port at 196 has no room before a bus at 200,
  // since 196 + 5 = 201, so the route hooks over to 204. With the port at 36 and its bar at
  // 30..50, the side step goes down to 50 + 4 = 54, which meets the bus's 40..80 directly. A shown
  // span ending at 205 coincides with the stub's end and moves the entry into the bus to 96.
  const Case cases[] = {
      {"before, bar above: the bus lengthened to the port's level",
       {200, 100, 10, 0},
       {},
       {},
       {stub(100, 10, 200)},
       {v(200, 10, 40, kBeginBus)}},
      {"before, bar above, the bus line blocked: a side step into the bus's top",
       {200, 100, 10, 0},
       {},
       {v(200, 0, 30)},
       {stub(100, 10, 105), h(105, 40, 200)},
       {v(105, 10, 40, kBeginBus | kEndBus)}},
      {"before, bar above, no room for a side step: the hook over the Begin side crosses less",
       {200, 196, 10, 0},
       {},
       {v(200, 0, 30)},
       {h(200, 40, 200), h(200, 36, 204, kRowTop), stub(196, 10, 204)},
       {v(200, 36, 40, kBeginBus), v(204, 10, 36, kEndBus)}},
      {"before, bar below: the bus lengthened to the port's level",
       {200, 100, 110, 100},
       {},
       {},
       {stub(100, 110, 200)},
       {v(200, 80, 110, kBeginBus)}},
      {"before, beside, the port's level on the bus: one piece",
       {200, 100, 60, 50},
       {},
       {},
       {stub(100, 60, 200)},
       {}},
      {"before, beside, the port above the bus: a side step below the bar",
       {200, 100, 36, 30},
       {},
       {},
       {stub(100, 36, 105), h(105, 54, 200, kRowE)},
       {v(105, 36, 54, kBeginBus)}},
      {"before, beside, the stub blocked: over everything, its single turns straightened",
       {200, 100, 60, 50},
       {h(102, 60, 103)},
       {},
       {h(105, 36, 200), stub(100, 60, 105)},
       {v(200, 36, 40, kEndBus), v(105, 36, 60, kBeginBus)}},
      {"after, bar above: over it reaches the plot's top, between the bars",
       {100, 200, 10, 0},
       {},
       {},
       {stub(200, 10, 205), h(100, 36, 205, kRowTop)},
       {v(205, 10, 36, kEndBus), v(100, 36, 40, kBeginBus)}},
      {"after, bar above: over it and between the bars tie, between wins",
       {100, 200, 20, 10},
       {},
       {},
       {stub(200, 20, 205), h(100, 36, 205, kRowTop)},
       {v(205, 20, 36, kEndBus), v(100, 36, 40, kBeginBus)}},
      {"after, bar above, the bus line blocked: into the bus from an earlier time",
       {100, 200, 10, 0},
       {},
       {v(100, 0, 38)},
       {h(96, 40, 100), h(96, -4, 205, kRowE), stub(200, 10, 205)},
       {v(96, -4, 40, kBeginBus), v(205, -4, 10, kEndBus)}},
      {"after, bar below: between the bars wins the tie",
       {100, 200, 110, 100},
       {},
       {},
       {stub(200, 110, 205), h(100, 84, 205, kRowBottom)},
       {v(205, 84, 110, kEndBus), v(100, 80, 84, kBeginBus)}},
      {"after, bar below, the stub's end at the shown span's end: into the bus from an earlier time",
       {100, 200, 110, 100, true, 205},
       {},
       {},
       {h(96, 80, 100), h(96, 84, 205, kRowBottom), stub(200, 110, 205)},
       {v(96, 80, 84, kBeginBus), v(205, 84, 110, kEndBus)}},
      {"after, beside: over everything wins the tie",
       {100, 200, 60, 50},
       {},
       {},
       {stub(200, 60, 205), h(100, 36, 205, kRowTop)},
       {v(205, 36, 60, kEndBus), v(100, 36, 40, kBeginBus)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The obstacles must be in the engine before the search, which routes around them.
    placeRecord(engine, c.placedHorizontals, c.placedVerticals);
    describe(c.problem);
    expectRouted(kKey, c.horizontals, c.verticals);
  }
}

TEST_F(BusToEndPortStrategiesTest, ASpentBudgetLaysTheFixedRoute) {
  struct Case {
    const char* name;
    Problem problem;
    RouteEntries horizontals, verticals;
  };
  // No search is made, so each level follows from the bars and the bus alone. Beside and before,
  // 50 - 4 = 46 falls within 40..80, and the line runs straight into the bus without lengthening
  // it. After the bus, the level is 80 + 4 = 84 below or 40 - 4 = 36 above, and a second vertical
  // joins it to the bus. At the bus's own time no strategy applies, so there is no fallback to lay
  // either.
  const Case cases[] = {
      {"before, bar above: to the bus's top",
       {200, 100, 10, 0},
       {stub(100, 10, 105), h(105, 40, 200)},
       {v(105, 10, 40, kBeginBus | kEndBus)}},
      {"before, beside: just above the bar",
       {200, 100, 60, 50},
       {stub(100, 60, 105), h(105, 46, 200, kRowE)},
       {v(105, 46, 60, kBeginBus)}},
      {"after, bar below: under the Begin side",
       {100, 200, 110, 100},
       {stub(200, 110, 205), h(100, 84, 205, kRowBottom)},
       {v(205, 84, 110, kEndBus), v(100, 80, 84, kBeginBus)}},
      {"after, beside: over the Begin side",
       {100, 200, 60, 50},
       {stub(200, 60, 205), h(100, 36, 205, kRowTop)},
       {v(205, 60, 36, kEndBus), v(100, 36, 40, kBeginBus)}},
      {"the port at the bus's time: nothing", {200, 200, 10, 0}, {}, {}},
  };
  engine.setStrategies(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    describe(c.problem);
    // Past the budget before the dispatch begins; counted from startTime, so the cases don't add
    // up.
    clock.value = context.startTime + 3000001;
    expectDispatched(kKey, c.horizontals, c.verticals);
  }
  // The first four cases have a strategy whose fallback is laid.
  EXPECT_EQ(engine.statistics().budgetFallbacks, 4u);
  // The last case, with no strategy to ask, is counted here and not as a budget fallback, even
  // though its clock is past the budget too.
  EXPECT_EQ(engine.statistics().unrouted, 1u);
}

}  // namespace
}  // namespace chart::test
