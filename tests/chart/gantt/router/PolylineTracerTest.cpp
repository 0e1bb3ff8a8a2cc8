// The polylines traced through a record's pieces: the indexed search against a literal one, and
// records of many links whose routes are the fallbacks laid after the budget ran out.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "chart/gantt/router/RouterTestSupport.h"
#include "gantt/router/LinkRouterEngine.h"
#include "gantt/router/PolylineTracer.h"

namespace chart::test {
namespace {

/// The literal search: the pieces tried in list order, every piece equal to the one taken left
/// out of the list handed down, recursion for each piece; throws Bound after maxSteps trials.
struct Bound {};
bool findPathLiterally(RoutePolyline& out, RoutePoint p, RoutePoint q,
                       const RouteEntries& horizontals, const RouteEntries& verticals,
                       bool useHorizontals, std::size_t& stepsLeft) {
  const RouteEntries& list = useHorizontals ? horizontals : verticals;
  for (const RouteEntry& e : list) {
    if (e.minCorner() != p && e.maxCorner() != p) continue;
    if (stepsLeft-- == 0) throw Bound{};
    if (e.minCorner() == q || e.maxCorner() == q) {
      out.push_back(q);
      out.push_back(p);
      return true;
    }
    const RoutePoint r = e.minCorner() == p ? e.maxCorner() : e.minCorner();
    RouteEntries rest;
    for (const RouteEntry& other : list)
      if (!(other == e)) rest.push_back(other);
    const bool found = useHorizontals
                           ? findPathLiterally(out, r, q, rest, verticals, false, stepsLeft)
                           : findPathLiterally(out, r, q, horizontals, rest, true, stepsLeft);
    if (found) {
      out.push_back(p);
      return true;
    }
  }
  return false;
}

/// The split lists in full: each vertical once per horizontal, after that horizontal's halves of it.
void splitLiterally(const LinkRecord& record, RouteEntries& horizontals, RouteEntries& verticals) {
  for (const RouteEntry& h : record.horizontals) {
    const int32_t y = h.upper();
    for (const RouteEntry& v : record.verticals) {
      if ((y == v.upper() || y == v.lower()) && h.left() < v.left() && v.left() < h.right()) {
        horizontals.push_back(RouteEntry(h.left(), y, v.left(), y, h.key1, h.rowKey, h.flags));
        horizontals.push_back(RouteEntry(v.left(), y, h.right(), y, h.key1, h.rowKey, h.flags));
      }
      if ((v.left() == h.left() || v.left() == h.right()) && v.upper() < y && y < v.lower()) {
        verticals.push_back(
            RouteEntry(v.left(), v.upper(), v.left(), y, v.key1, v.rowKey, v.flags));
        verticals.push_back(
            RouteEntry(v.left(), y, v.left(), v.lower(), v.key1, v.rowKey, v.flags));
      }
      verticals.push_back(v);
    }
    horizontals.push_back(h);
  }
}

/// The polylines of every record traced literally; false when a search reached the bound.
bool traceLiterally(const LinkRouterEngine& engine,
                    std::vector<std::vector<RoutePolyline>>& polylines) {
  for (const LinkRecord& record : engine.records()) {
    RouteEntries horizontals;
    RouteEntries verticals;
    splitLiterally(record, horizontals, verticals);
    std::vector<RoutePolyline>& traced = polylines.emplace_back();
    for (const LinkAnchor& from : record.fromAnchors)
      for (const LinkAnchor& to : record.toAnchors) {
        RoutePolyline points;
        std::size_t stepsLeft = 1000000;
        try {
          findPathLiterally(points, engine.startPort(from), engine.arrivalPort(to), horizontals,
                            verticals, true, stepsLeft);
        } catch (const Bound&) {
          return false;
        }
        if (!points.empty() && points.size() % 2 == 0) traced.push_back(points);
      }
  }
  return true;
}

/// Pieces on a small grid, so that they meet, cross, repeat and form cycles.
RouteEntries randomPieces(std::mt19937& random, bool horizontal, int count) {
  RouteEntries pieces;
  for (int i = 0; i < count; ++i) {
    const uint64_t a = random() % 5;
    const uint64_t b = random() % 5;
    const int32_t at = static_cast<int32_t>(random() % 5);
    const uint32_t flags = random() % 4 == 0 ? 1 : 0;
    pieces.push_back(horizontal ? RouteEntry(a, at, b, at, 0, 0, flags)
                                : RouteEntry(at, static_cast<int32_t>(a), at,
                                             static_cast<int32_t>(b), 0, 0, flags));
  }
  return pieces;
}

TEST(PolylineTracerTest, TheIndexedSearchFindsTheLiteralSearchsPaths) {
  std::mt19937 random(48);
  int compared = 0;
  int found = 0;
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    const RouteEntries horizontals = randomPieces(random, true, 5 + round % 12);
    const RouteEntries verticals = randomPieces(random, false, 5 + round % 10);
    const RoutePoint p{random() % 5, static_cast<int32_t>(random() % 5)};
    std::vector<RoutePoint> targets;
    for (uint64_t x = 0; x < 5; ++x)
      for (int32_t y = 0; y < 5; ++y) targets.push_back({x, y});
    const bool startWithHorizontal = round % 3 != 0;
    const std::vector<RoutePolyline> paths =
        findPaths(p, targets, horizontals, verticals, startWithHorizontal, SIZE_MAX);
    for (std::size_t t = 0; t < targets.size(); ++t) {
      RoutePolyline expected;
      std::size_t stepsLeft = 200000;
      try {
        findPathLiterally(expected, p, targets[t], horizontals, verticals, startWithHorizontal,
                          stepsLeft);
      } catch (const Bound&) {
        continue;
      }
      EXPECT_EQ(paths[t], expected) << "to (" << targets[t].time << ", " << targets[t].y << ")";
      RoutePolyline single;
      EXPECT_EQ(
          findPath(single, p, targets[t], horizontals, verticals, startWithHorizontal, SIZE_MAX),
          !expected.empty());
      EXPECT_EQ(single, expected);
      ++compared;
      if (!expected.empty()) ++found;
    }
  }
  // The rounds are varied enough to test both outcomes many times.
  EXPECT_GT(compared, 9000);
  EXPECT_GT(found, 500);
}

/// An engine over rows of a source, timed by a clock of the test.
struct RoutedRows {
  RoutedRows() { setUpEngine(engine, source, clock); }
  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
};

/// One bar in the first row and one per link below it, each link from the first bar's End edge to
/// a lower bar's Begin edge (fanIn: from each lower bar's End edge to the first bar's Begin edge).
void fillFan(RoutedRows& rows, int links, bool fanIn) {
  FakeRouteSource& source = rows.source;
  constexpr uint64_t kUnit = 100000;  // ten pixels
  source.addRow({{1, 10 * kUnit, 30 * kUnit}});
  for (int i = 0; i < links; ++i) {
    const uint64_t id = static_cast<uint64_t>(i) + 2;
    const uint64_t begin = fanIn ? (i % 7) * kUnit : (40 + i % 7) * kUnit;
    source.addRow({{id, begin, begin + 5 * kUnit}});
    if (fanIn)
      source.addLink(id, 1, 2);
    else
      source.addLink(1, id, 2);
  }
  rows.engine.settings().plotRect = core::Rect(0, 0, 2000, 30 * (links + 1));
}

TEST(PolylineTracerTest, ManyLinksOfOneIntervalTraceAfterTheBudgetRanOut) {
  struct Case {
    const char* name;
    bool fanIn;
    int links;
  };
  const Case cases[] = {{"from one interval", false, 2000}, {"into one interval", true, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoutedRows rows;
    LinkRouterEngine& engine = rows.engine;
    fillFan(rows, c.links, c.fanIn);
    // Every reading after the pass's first lies past its three seconds: only fallbacks are laid.
    rows.clock.step = 3000001;
    std::vector<LinkRecord> out;
    engine.computeRoutes(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(engine.statistics().budgetFallbacks, engine.statistics().dispatches);
    // Each link's line runs from its arrival port to its start port.
    const LinkRecord& record = out[0];
    ASSERT_EQ(record.polylines.size(), static_cast<std::size_t>(c.links));
    std::size_t index = 0;
    for (const LinkAnchor& from : record.fromAnchors)
      for (const LinkAnchor& to : record.toAnchors) {
        const RoutePolyline& line = record.polylines[index++];
        EXPECT_EQ(line.front(), engine.arrivalPort(to));
        EXPECT_EQ(line.back(), engine.startPort(from));
      }
  }
}

TEST(PolylineTracerTest, RoutedAndFallbackRecordsTraceAsTheLiteralSearchTracesThem) {
  struct Case {
    const char* name;
    bool fanIn;
    int links;
    uint64_t clockStep;
  };
  const Case cases[] = {{"a fan out, routed", false, 12, 0},
                        {"a fan out, after the budget", false, 25, 3000001},
                        {"a fan in, routed", true, 12, 0},
                        {"a fan in, after the budget", true, 25, 3000001},
                        {"dense rows, routed", false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoutedRows rows;
    LinkRouterEngine& engine = rows.engine;
    FakeRouteSource& source = rows.source;
    if (c.links > 0) {
      fillFan(rows, c.links, c.fanIn);
    } else {
      for (uint64_t row = 0; row < 12; ++row)
        source.addRow({{row * 3 + 1, (row % 3) * 200000, (row % 3) * 200000 + 150000},
                       {row * 3 + 2, 600000 + (row % 2) * 100000, 900000},
                       {row * 3 + 3, 1200000, 1500000 + (row % 4) * 50000}});
      for (uint64_t i = 0; i < 30; ++i)
        source.addLink(i % 33 + 1, (i * 7 + 4) % 36 + 1, static_cast<int32_t>(i % 4));
    }
    rows.clock.step = c.clockStep;
    engine.settings().buildPolylines = false;
    std::vector<LinkRecord> out;
    engine.computeRoutes(out);
    ASSERT_FALSE(engine.records().empty());
    std::vector<std::vector<RoutePolyline>> expected;
    ASSERT_TRUE(traceLiterally(engine, expected));
    tracePolylines(engine);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(engine.records()[i].polylines, expected[i]) << "record " << i;
      lines += expected[i].size();
    }
    EXPECT_GT(lines, 0u);
  }
}

}  // namespace
}  // namespace chart::test
