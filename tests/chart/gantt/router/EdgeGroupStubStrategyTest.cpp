// Gathering a record's anchors on one edge kind on one stub: the Begin side and its mirror image.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "chart/gantt/router/RouterTestSupport.h"

namespace chart::test {
namespace {

constexpr uint64_t kMirror = 450;

EdgeGroupMember member(uint64_t row, uint64_t x, int32_t y, int32_t top, bool blocked,
                       bool isStart = true) {
  EdgeGroupMember m;
  m.rowKey = row;
  m.port = {x, y};
  m.upperY = top;
  m.lowerY = top + 20;
  m.blocked = blocked ? 1 : 0;
  m.isStart = isStart ? 1 : 0;
  return m;
}

RouteEntry h(uint64_t xa, uint64_t xb, int32_t y, uint64_t row, uint32_t flags = 0) {
  return RouteEntry(xa, y, xb, y, 0, row, flags);
}
RouteEntry v(uint64_t x, int32_t ya, int32_t yb, uint32_t flags = 0) {
  return RouteEntry(x, ya, x, yb, 0, 0, flags);
}

uint32_t mirrorFlags(uint32_t flags) {
  uint32_t out = flags & ~(RouteFlags::kBeginBus | RouteFlags::kBeginSideStub);
  if (flags & RouteFlags::kBeginBus) out |= RouteFlags::kEndBus;
  if (flags & RouteFlags::kBeginSideStub) out |= RouteFlags::kEndSideStub;
  return out;
}

/// The piece seen in a mirror at x = kMirror / 2; a horizontal keeps its inner end first.
RouteEntry mirrored(const RouteEntry& e) {
  RouteEntry m = e;
  m.flags = mirrorFlags(e.flags);
  if (e.y1 == e.y2 && e.x1 != e.x2) {
    m.x1 = kMirror - *e.x2;
    m.x2 = kMirror - *e.x1;
  } else {
    m.x1 = m.x2 = kMirror - *e.x1;
  }
  return m;
}

/// The verticals in the order of their x, then their ends; the strategy's order of lanes follows
/// the time axis, which the mirror reverses.
RouteEntries sortedByPlace(RouteEntries pieces) {
  std::sort(pieces.begin(), pieces.end(), [](const RouteEntry& a, const RouteEntry& b) {
    return std::tuple(a.left(), a.upper(), a.lower()) < std::tuple(b.left(), b.upper(), b.lower());
  });
  return pieces;
}

/// The table's strategy of the Begin-edge group or of the End-edge group.
LinkRouteStrategyRef groupStrategy(bool endEdge) {
  return endEdge ? makeRouteStrategy({DispatchKey::EndGroup, DispatchKey::EndGroup}, 0)
                 : makeRouteStrategy({DispatchKey::BeginGroup, DispatchKey::BeginGroup}, 0);
}

class EdgeGroupStubStrategyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    context = searchContext(engine, clock);
  }

  /// A placed vertical of another record, from y -20 to 20.
  void placeVertical(uint64_t x) { test::placeVertical(engine, x, -20, 20); }

  /// The Begin-side group as given, or its mirror image on the End side.
  void setGroup(std::vector<EdgeGroupMember> begin, bool endEdge) {
    if (endEdge)
      for (EdgeGroupMember& m : begin) m.port.time = kMirror - m.port.time;
    (endEdge ? context.endGroup : context.beginGroup) = std::move(begin);
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  RouteContext context;
};

struct GroupCase {
  const char* name;
  std::vector<EdgeGroupMember> ports;
  std::optional<uint64_t> placedVertical;
  bool useFallback;
  RouteEntries horizontals;
  RouteEntries verticals;
};

/// Expected on the Begin side; the End side must give the mirror image.
const GroupCase kGroupCases[] = {
    {"two rows of one free port each: leads stretched to the stub",
     {member(1, 100, 10, 0, false), member(2, 200, 40, 30, false, false)},
     std::nullopt,
     false,
     {h(95, 100, 10, 1), h(95, 200, 40, 2, RouteFlags::kBeginSideStub)},
     {v(95, 10, 40, RouteFlags::kBeginBus)}},
    {"the fallback of the same group is the same route",
     {member(1, 100, 10, 0, false), member(2, 200, 40, 30, false, false)},
     std::nullopt,
     true,
     {h(95, 100, 10, 1), h(95, 200, 40, 2, RouteFlags::kBeginSideStub)},
     {v(95, 10, 40, RouteFlags::kBeginBus)}},
    {"one row of two ports: a collector above the row, the outer lane is the stub",
     {member(1, 100, 10, 0, true), member(1, 300, 10, 0, true)},
     std::nullopt,
     false,
     {h(95, 100, 10, 1), h(295, 300, 10, 1), h(95, 295, -4, 1)},
     {v(95, -4, 10, RouteFlags::kBeginBus), v(295, -4, 10)}},
    {"a vertical three steps of spacing from the lane leaves it in place",
     {member(1, 100, 10, 0, true), member(1, 300, 10, 0, true)},
     99,
     false,
     {h(95, 100, 10, 1), h(295, 300, 10, 1), h(95, 295, -4, 1)},
     {v(95, -4, 10, RouteFlags::kBeginBus), v(295, -4, 10)}},
    {"a vertical one pixel nearer moves the lane a step outward",
     {member(1, 100, 10, 0, true), member(1, 300, 10, 0, true)},
     98,
     false,
     {h(91, 100, 10, 1), h(295, 300, 10, 1), h(91, 295, -4, 1)},
     {v(91, -4, 10, RouteFlags::kBeginBus), v(295, -4, 10)}},
    {"fallback: a blocked row climbs to its level, a free row runs to the stub",
     {member(1, 100, 10, 0, true), member(1, 300, 10, 0, true), member(2, 200, 40, 30, false)},
     std::nullopt,
     true,
     {h(95, 100, 10, 1), h(295, 300, 10, 1), h(95, 200, 40, 2), h(95, 295, -4, 1)},
     {v(295, -4, 10), v(95, -4, 40, RouteFlags::kBeginBus)}},
};

TEST_F(EdgeGroupStubStrategyTest, GathersTheGroupOnOneStubOnBothSides) {
  for (const GroupCase& c : kGroupCases) {
    for (bool endEdge : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (endEdge ? " (End side)" : " (Begin side)"));
      engine.records().clear();
      if (c.placedVertical)
        placeVertical(endEdge ? kMirror - *c.placedVertical : *c.placedVertical);
      setGroup(c.ports, endEdge);
      const LinkRouteStrategyRef strategy = groupStrategy(endEdge);
      LinkRecord record;
      if (c.useFallback)
        strategy->fallback(record, context);
      else
        ASSERT_TRUE(strategy->route(record, context));
      RouteEntries horizontals = c.horizontals;
      RouteEntries verticals = c.verticals;
      if (endEdge) {
        for (RouteEntry& e : horizontals) e = mirrored(e);
        for (RouteEntry& e : verticals) e = mirrored(e);
      }
      EXPECT_EQ(record.horizontals, horizontals);
      EXPECT_EQ(sortedByPlace(record.verticals), sortedByPlace(verticals));
    }
  }
}

TEST_F(EdgeGroupStubStrategyTest, TheBudgetDecidesBetweenSearchAndFallback) {
  struct Case {
    const char* name;
    uint64_t elapsed;
    bool routed;
  };
  const Case cases[] = {{"at the budget's last microsecond", 3000000, true},
                        {"a microsecond later", 3000001, false}};
  setGroup({member(1, 100, 10, 0, true), member(1, 300, 10, 0, true)}, false);
  const LinkRouteStrategyRef strategy = groupStrategy(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clock.value = context.startTime + c.elapsed;
    LinkRecord record;
    EXPECT_EQ(strategy->route(record, context), c.routed);
    EXPECT_EQ(record.verticals.empty(), !c.routed) << "a search cut short appends nothing";
  }
}

TEST_F(EdgeGroupStubStrategyTest,
       AnUnreachableLaneEndsWithTheBudgetAndTheDispatcherLaysTheFallback) {
  // Every reading of the clock moves it on, so the outward search that never finds a free lane
  // (a vertical on every step) ends with the budget.
  for (uint64_t step = 0; step < 50; ++step) placeVertical(95 - 4 * step);
  clock.step = 100000;
  engine.setStrategies(buildRouteStrategyTable());
  setGroup({member(1, 100, 10, 0, true), member(1, 300, 10, 0, true)}, false);
  LinkRecord record;
  engine.dispatchRoute(record, context, {DispatchKey::BeginGroup, DispatchKey::BeginGroup});
  EXPECT_EQ(engine.statistics().budgetFallbacks + engine.statistics().searchFallbacks, 1u);
  EXPECT_EQ(record.verticals.back(), v(95, -4, 10, RouteFlags::kBeginBus));
}

}  // namespace
}  // namespace chart::test
