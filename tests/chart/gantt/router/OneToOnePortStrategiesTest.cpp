// Joining one Begin port to one End port: bars of one row, or one bar above the other.
#include <vector>

#include "chart/gantt/router/StrategyTableTest.h"

namespace chart::test {
namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kBeginSideStub;
using RouteFlags::kEndBus;
using RouteFlags::kEndSideStub;

// The two numbers differ so that the row in an expected horizontal tells which bar it belongs to
// or runs beside.
constexpr uint64_t kRowB = 7;
constexpr uint64_t kRowE = 9;
constexpr DispatchKey kKey{DispatchKey::BeginPort, DispatchKey::EndPort};


/// The Begin port (px, py) on a bar of 20 px from beginTop, the End port (qx, qy) on one from endTop.
struct Problem {
  uint64_t px;
  int32_t py;
  // Y grows downwards, so a bar covers beginTop to beginTop + 20 and the bar above has the smaller
  // top. Equal tops make a one-row problem.
  int32_t beginTop;
  uint64_t qx;
  int32_t qy;
  int32_t endTop;
};

class OneToOnePortStrategiesTest : public StrategyTableTest {
 protected:
  // Overwrites both ports, bars and rows, so one context serves case after case. The rows differ
  // even when the tops are equal: a one-row problem shows in the bars' position, not in the row
  // numbers, and its expected horizontals all carry kRowB.
  void describe(const Problem& p) {
    context.beginPort = {p.px, p.py};
    context.beginBar = barFrom(p.beginTop);
    context.beginBarRow = kRowB;
    context.endPort = {p.qx, p.qy};
    context.endBar = barFrom(p.endTop);
    context.endBarRow = kRowE;
  }

  // Gives the position of the first applying strategy in the table's list for kKey, or -1 when
  // none applies. The context stays described afterwards, so a caller can go on to route the same
  // problem.
  int selected(const Problem& p) {
    describe(p);
    return firstApplying(table, kKey, context);
  }
};

TEST_F(OneToOnePortStrategiesTest, TheBarsHeightsAndThePortsOrderSelectTheStrategy) {
  struct Case {
    const char* name;
    Problem problem;
    int index;
  };
  // The cases sit on the boundaries. A Begin bar from 0 ends at 20: an End bar from 21 is below it
  // and selects 2, one from 20 only touches it and selects nothing. In one row, equal port times
  // still select 0, and one unit later selects 1.
  const Case cases[] = {
      {"one row, ports at one time", {100, 10, 0, 100, 10, 0}, 0},
      {"one row, Begin port later", {101, 10, 0, 100, 10, 0}, 1},
      {"Begin bar one pixel above the End bar", {100, 10, 0, 200, 31, 21}, 2},
      {"Begin bar below the End bar", {100, 50, 40, 200, 10, 0}, 3},
      {"Begin bar's bottom on the End bar's top", {100, 10, 0, 200, 30, 20}, -1},
      {"Begin bar's top on the End bar's bottom", {100, 50, 40, 200, 30, 20}, -1},
      {"overlapping bars of different tops", {100, 10, 0, 200, 20, 10}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(selected(c.problem), c.index);
  }
}

TEST_F(OneToOnePortStrategiesTest, RoutesTheFoundShape) {
  struct Case {
    const char* name;
    Problem problem;
    RouteEntries placedHorizontals, placedVerticals;
    RouteEntries horizontals, verticals;
  };
  // Stubs are 5 long, to the left of the Begin port and to the right of the End port, and a level
  // lies 4 px off a bar's edge. For a bar from 0 to 20 the levels are -4 and 24; an End bar from
  // 60 adds 56. With the ports at 110 and 100 both stubs end at 105, so the middle horizontal has
  // no length and the two verticals share that x.
  const Case cases[] = {
      {"one row: over and under tie, over wins",
       {100, 10, 0, 200, 10, 0},
       {},
       {},
       {h(95, 10, 100, kRowB, kBeginSideStub), h(95, -4, 205, kRowB),
        h(200, 10, 205, kRowB, kEndSideStub)},
       {v(95, -4, 10, kBeginBus), v(205, -4, 10, kEndBus)}},
      {"one row: the level over the row crosses a route, under wins",
       {100, 10, 0, 200, 10, 0},
       {h(50, -4, 300)},
       {},
       {h(95, 10, 100, kRowB, kBeginSideStub), h(95, 24, 205, kRowB),
        h(200, 10, 205, kRowB, kEndSideStub)},
       {v(95, 10, 24, kBeginBus), v(205, 10, 24, kEndBus)}},
      {"one row, End port first, one level: a single straight piece",
       {200, 10, 0, 100, 10, 0},
       {},
       {},
       {h(100, 10, 200, kRowB, kBeginSideStub | kEndSideStub)},
       {}},
      {"one row, End port first, two levels: an S over the row",
       {200, 12, 0, 100, 10, 0},
       {},
       {},
       {h(195, 12, 200, kRowB, kBeginSideStub), h(105, -4, 195, kRowB),
        h(100, 10, 105, kRowB, kEndSideStub)},
       {v(195, -4, 12, kEndBus), v(105, -4, 10, kBeginBus)}},
      {"Begin bar above, Begin port far later: one vertical between the stubs",
       {200, 10, 0, 100, 70, 60},
       {},
       {},
       {h(105, 10, 200, kRowB, kBeginSideStub), h(100, 70, 105, kRowE, kEndSideStub)},
       {v(105, 10, 70, kBeginBus | kEndBus)}},
      {"Begin bar above, ports two stubs apart: no single vertical; levels tie, next to the Begin bar wins",
       {110, 10, 0, 100, 70, 60},
       {},
       {},
       {h(105, 10, 110, kRowB, kBeginSideStub), h(105, 24, 105, kRowB),
        h(100, 70, 105, kRowE, kEndSideStub)},
       {v(105, 10, 24, kBeginBus), v(105, 24, 70, kEndBus)}},
      {"Begin bar above: the level next to it pushed off its edge, the one next to the End bar wins",
       {100, 10, 0, 200, 70, 60},
       {h(0, 24, 300)},
       {},
       {h(95, 10, 100, kRowB, kBeginSideStub), h(95, 56, 205, kRowE),
        h(200, 70, 205, kRowE, kEndSideStub)},
       {v(95, 10, 56, kBeginBus), v(205, 56, 70, kEndBus)}},
      {"Begin bar below: levels tie, next to the Begin bar wins",
       {100, 70, 60, 200, 10, 0},
       {},
       {},
       {h(95, 70, 100, kRowB, kBeginSideStub), h(95, 56, 205, kRowB),
        h(200, 10, 205, kRowE, kEndSideStub)},
       {v(95, 56, 70, kBeginBus), v(205, 10, 56, kEndBus)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The placed routes go in before the problem is routed, because they decide between levels
    // that would otherwise tie.
    placeRecord(engine, c.placedHorizontals, c.placedVerticals);
    describe(c.problem);
    expectRouted(kKey, c.horizontals, c.verticals);
  }
}

TEST_F(OneToOnePortStrategiesTest, AProblemWithoutARouteReportsNoneAndGetsTheFallback) {
  struct Case {
    const char* name;
    Problem problem;
    RouteEntries horizontals, verticals;
  };
  // In the first case the stubs cover 99 to 104 and 100 to 105, so the fallback's middle
  // horizontal starts at 105 and ends at 99, start after end. In the second the gap runs from 20
  // to 24, and the fallback's level at 24 lies on the End bar's top.
  const Case cases[] = {
      {"one row, End port first, stubs overlapping in time: the S over the row untested",
       {104, 12, 0, 100, 10, 0},
       {h(99, 12, 104, kRowB, kBeginSideStub), h(105, -4, 99, kRowB),
        h(100, 10, 105, kRowB, kEndSideStub)},
       {v(99, -4, 12, kEndBus), v(105, -4, 10, kBeginBus)}},
      {"a gap between the bars narrower than two line spacings",
       {100, 10, 0, 200, 34, 24},
       {h(95, 10, 100, kRowB, kBeginSideStub), h(95, 24, 205, kRowB),
        h(200, 34, 205, kRowE, kEndSideStub)},
       {v(95, 10, 24, kBeginBus), v(205, 24, 34, kEndBus)}},
  };
  engine.setStrategies(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A strategy must apply here, so that the fallback comes from a search that found no route and
    // not from a key without a match. The call also describes the problem that expectDispatched
    // then uses.
    ASSERT_GE(selected(c.problem), 0);
    expectDispatched(kKey, c.horizontals, c.verticals);
  }
  // The engine's counters run on through both cases, hence two fallbacks and not one.
  EXPECT_EQ(engine.statistics().routed, 0u);
  EXPECT_EQ(engine.statistics().searchFallbacks, 2u);
}

TEST_F(OneToOnePortStrategiesTest,
       AGapWhoseLevelsAreAllTakenEndsTheSearchWithoutSpendingTheBudget) {
  // One level fits between the bars, and a route runs along it: an earlier end of the Begin stub
  // only lengthens the blocked horizontal. Each test reads the clock once.
  struct Case {
    const char* name;
    Problem problem;
  };
  // The gap runs from 20 to 28, so the level 4 px below the upper bar and the one 4 px above the
  // lower bar are both 24.
  const Case cases[] = {
      {"Begin bar above", {100, 10, 0, 200, 38, 28}},
      {"Begin bar below", {100, 38, 28, 200, 10, 0}},
  };
  // Placed once for both cases: from 0 to 300 at 24 it covers the whole span between the stubs, 95
  // to 205.
  placeRecord(engine, {h(0, 24, 300)}, {});
  clock.step = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    describe(c.problem);
    const int index = firstApplying(table, kKey, context);
    // Positions 0 and 1 belong to the one-row strategies; a gap between the bars has to select a
    // later one.
    ASSERT_GE(index, 2);
    const uint64_t before = clock.value;
    LinkRecord record;
    EXPECT_FALSE(table.at(kKey)[static_cast<std::size_t>(index)]->route(record, context));
    EXPECT_TRUE(record.horizontals.empty());
    // With a step of 1 the difference counts clock readings, which bounds the number of tests the
    // search made.
    EXPECT_LT(clock.value - before, 10u);
  }
}

TEST_F(OneToOnePortStrategiesTest, TheBudgetEndsTheSearchWithWhatWasFound) {
  // The levels over and under the row take three tests each, and the clock moves one microsecond a
  // test; a route crossing the level over the row makes the one under it the better.
  struct Case {
    const char* name;
    uint64_t elapsed;
    bool routed;
    RouteEntries horizontals;
  };
  const RouteEntry beginStub = h(95, 10, 100, kRowB, kBeginSideStub);
  const RouteEntry endStub = h(200, 10, 205, kRowB, kEndSideStub);
  // The elapsed times count back from 3000000. Six short leaves room for the three tests of each
  // level, three short for the level over the row alone, and one short ends the search before that
  // first level is complete.
  const Case cases[] = {
      {"both levels within the budget: under the row",
       2999994,
       true,
       {beginStub, h(95, 24, 205, kRowB), endStub}},
      {"the budget ends under the row: the level over it stands",
       2999997,
       true,
       {beginStub, h(95, -4, 205, kRowB), endStub}},
      {"the budget ends over the row: nothing", 2999999, false, {}},
  };
  // The vertical at 150 spans -10 to 0, so it crosses the level at -4 but not the one at 24. The
  // level in the result therefore shows how far the search came.
  placeRecord(engine, {}, {v(150, -10, 0)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    describe({100, 10, 0, 200, 10, 0});
    clock.step = 1;
    // Set anew for each case, since the routing before it has moved the clock on.
    clock.value = context.startTime + c.elapsed;
    LinkRecord record;
    EXPECT_EQ(table.at(kKey)[0]->route(record, context), c.routed);
    EXPECT_EQ(record.horizontals, c.horizontals);
  }
}

}  // namespace
}  // namespace chart::test
