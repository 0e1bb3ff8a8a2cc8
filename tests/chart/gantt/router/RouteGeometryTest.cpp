// The extents of pieces and bars, the merge of collinear pieces and the path search.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gantt/router/BarRecord.h"
#include "gantt/router/LinkRecord.h"
#include "gantt/router/PieceMerging.h"
#include "gantt/router/PolylineTracer.h"
#include "gantt/router/RouteEntry.h"

namespace chart::test {
namespace {

// Tests the router's geometry helpers directly on values, without an engine, a source or a clock.
// Pieces come from the two small builders here, and the tests share no state. Results of merging
// and path search are compared as whole lists, so the order of the pieces or points is part of
// what is checked.
RouteEntry horizontal(uint64_t x1, uint64_t x2, int32_t y, uint32_t flags = 0, uint64_t key1 = 0) {
  return RouteEntry(x1, y, x2, y, key1, 0, flags);
}

RouteEntry vertical(uint64_t x, int32_t y1, int32_t y2) { return RouteEntry(x, y1, x, y2); }

TEST(RouteGeometryTest, ExtentsReadAbsentCoordinatesByTheirRules) {
  struct Case {
    const char* name;
    std::optional<uint64_t> x1, x2;
    std::optional<int32_t> y1, y2;
    uint64_t left, right;
    int32_t upper, lower;
  };
  // With both values present, the smaller is left or upper, whichever field holds it. With one
  // missing nothing is swapped: left and upper read the first field, right and lower the second,
  // and an absent one reads 0, so x1 20 alone gives left 20 and right 0. UINT64_MAX has to compare
  // as unsigned; as a signed value it would be -1.
  const Case cases[] = {
      {"all present, reversed", 20, 10, 7, -3, 10, 20, -3, 7},
      {"x2 absent", 20, std::nullopt, 7, std::nullopt, 20, 0, 7, 0},
      {"x1 absent", std::nullopt, 20, std::nullopt, 7, 0, 20, 0, 7},
      {"none", std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, 0, 0, 0},
      {"beyond the signed range", UINT64_MAX, 1, 0, 0, 1, UINT64_MAX, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RouteEntry piece;
    piece.x1 = c.x1;
    piece.x2 = c.x2;
    piece.y1 = c.y1;
    piece.y2 = c.y2;
    EXPECT_EQ(piece.left(), c.left);
    EXPECT_EQ(piece.right(), c.right);
    EXPECT_EQ(piece.upper(), c.upper);
    EXPECT_EQ(piece.lower(), c.lower);
    BarRecord bar;
    bar.begin = c.x1;
    bar.end = c.x2;
    bar.top = c.y1;
    bar.bottom = c.y2;
    EXPECT_EQ(bar.left(), c.left);
    EXPECT_EQ(bar.right(), c.right);
    EXPECT_EQ(bar.upper(), c.upper);
    EXPECT_EQ(bar.lower(), c.lower);
  }
}

TEST(RouteGeometryTest, PortCountTellsOneSharedPortFromTwo) {
  const RoutePoint a{10, 5};
  // Differs from a in y alone, so comparing the times would not be enough.
  const RoutePoint b{10, 6};
  EXPECT_EQ(BarRecord::portCount(std::nullopt, std::nullopt), 0);
  EXPECT_EQ(BarRecord::portCount(a, std::nullopt), 1);
  EXPECT_EQ(BarRecord::portCount(a, a), 1);
  EXPECT_EQ(BarRecord::portCount(a, b), 2);
}

TEST(RouteGeometryTest, FirstNonEmptyCandidateIsAppended) {
  RouteCandidate empty;
  RouteCandidate second{{horizontal(0, 1, 2)}, {}};
  RouteCandidate third{{horizontal(5, 6, 7)}, {vertical(1, 2, 3)}};
  RouteEntries horizontals{horizontal(9, 9, 9)};
  RouteEntries verticals;
  appendFirstNonEmptyPair(empty, second, third, horizontals, verticals);
  EXPECT_EQ(horizontals, (RouteEntries{horizontal(9, 9, 9), horizontal(0, 1, 2)}));
  // Both lists come from the one chosen candidate, and horizontals alone are enough to be chosen,
  // so the third candidate's vertical must not appear.
  EXPECT_TRUE(verticals.empty());
  appendFirstNonEmptyPair(empty, empty, empty, horizontals, verticals);
  EXPECT_EQ(horizontals.size(), 2u);
}

TEST(RouteGeometryTest, MergeJoinsTouchingAndOverlappingNeighboursOnce) {
  struct Case {
    const char* name;
    RouteEntries in;
    RouteEntries out;
  };
  // Pieces are sorted first, then neighbours on one line are joined. In the second case 0 to 10
  // and 5 to 15 become 0 to 15; the piece from 12 overlaps that but stays apart. Flags 0x1 and
  // 0x100 combine to 0x101, and key 0 counts as unset.
  const Case cases[] = {
      {"touching", {horizontal(10, 20, 5), horizontal(0, 10, 5)}, {horizontal(0, 20, 5)}},
      {"a merged piece is not compared again",
       {horizontal(0, 10, 5), horizontal(5, 15, 5), horizontal(12, 20, 5)},
       {horizontal(0, 15, 5), horizontal(12, 20, 5)}},
      {"other lines stay apart, ordered by y then left",
       {horizontal(5, 9, 8), horizontal(0, 3, 2), horizontal(0, 4, 8)},
       {horizontal(0, 3, 2), horizontal(0, 4, 8), horizontal(5, 9, 8)}},
      {"flags are joined, an unset key taken",
       {horizontal(0, 10, 1, 0x1, 0), horizontal(10, 12, 1, 0x100, 7)},
       {horizontal(0, 12, 1, 0x101, 7)}},
      {"an own key stays",
       {horizontal(0, 10, 1, 0, 3), horizontal(5, 12, 1, 0, 7)},
       {horizontal(0, 12, 1, 0, 3)}},
      {"no pieces", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkRecord record;
    record.horizontals = c.in;
    mergePieces(record);
    EXPECT_EQ(record.horizontals, c.out);
  }
  LinkRecord record;
  // Verticals are ordered by x, then by upper end. At x 3 the gap between 5 and 6 keeps the pieces
  // apart; at x 7 they share y 20 and are joined.
  record.verticals = {vertical(7, 20, 30), vertical(3, 0, 5), vertical(7, 0, 20),
                      vertical(3, 6, 9)};
  mergePieces(record);
  EXPECT_EQ(record.verticals,
            (RouteEntries{vertical(3, 0, 5), vertical(3, 6, 9), vertical(7, 0, 30)}));
}

TEST(RouteGeometryTest, PathsAlternateFromAHorizontalAndListTheArrivalFirst) {
  const RoutePoint p{0, 10};
  const RoutePoint q{30, 40};
  struct Case {
    const char* name;
    RouteEntries horizontals;
    RouteEntries verticals;
    RoutePolyline expected;  // empty: no path
  };
  // In the dead-end case the piece to x 5 leads down to y 90, where nothing continues; the search
  // has to back out and drop those points before it goes by x 10.
  const Case cases[] = {
      {"one horizontal", {horizontal(0, 30, 10)}, {}, {{30, 10}, p}},
      {"horizontal, vertical, horizontal",
       {horizontal(0, 10, 10), horizontal(10, 30, 40)},
       {vertical(10, 10, 40)},
       {q, {10, 40}, {10, 10}, p}},
      {"a dead end first, then the way through",
       {horizontal(0, 5, 10), horizontal(0, 10, 10), horizontal(10, 30, 40)},
       {vertical(5, 10, 90), vertical(10, 10, 40)},
       {q, {10, 40}, {10, 10}, p}},
      {"no chain of pieces", {horizontal(0, 10, 10)}, {vertical(20, 10, 40)}, {}},
      {"no horizontals", {}, {vertical(0, 10, 40)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoutePolyline out;
    // Compared as a std::string because comparing two char pointers would compare addresses. The
    // single horizontal stays at y 10 and cannot reach q, so this case has its own target.
    const RoutePoint target = c.name == std::string("one horizontal") ? RoutePoint{30, 10} : q;
    const bool found = findPath(out, p, target, c.horizontals, c.verticals, true, 1000);
    EXPECT_EQ(found, !c.expected.empty());
    EXPECT_EQ(out, c.expected);
  }
}

TEST(RouteGeometryTest, PathSearchOnADenseRecordStopsAtItsBound) {
  // A ladder with no way to the target: every order of its rungs would be tried without a bound.
  RouteEntries horizontals;
  RouteEntries verticals;
  // Gives 80 horizontals and 40 verticals that meet at shared ends. No piece goes past x 40 or y
  // 10, so the target at 999 cannot be reached.
  for (uint64_t x = 0; x < 40; ++x) {
    horizontals.push_back(horizontal(x, x + 1, 0));
    horizontals.push_back(horizontal(x, x + 1, 10));
    verticals.push_back(vertical(x, 0, 10));
  }
  RoutePolyline out;
  // Giving up at the bound looks to the caller just like finding no path: false and an empty
  // polyline.
  EXPECT_FALSE(findPath(out, {0, 0}, {999, 999}, horizontals, verticals, true, 5000));
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace chart::test
