/*
 * Joins two buses, S0 and S1, whose heights overlap or nearly do. The search goes from simple to
 * complex: one bus stretched into the other's extent, both stretched over or under, a lane beside
 * one bus, then a lane beside each. Straight joins return on the first hit, while the next two
 * stages fill K2 (over) and K3 (under) and let choosePair decide. In the callbacks given to
 * forHeights and forLanes, true asks for the next value and false stops, so results travel out
 * through captured variables.
 */
#include "gantt/router/BeginStubToSideStub.h"

#include <algorithm>

#include "gantt/router/RouteContext.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

class SideSearch {
 public:
  explicit SideSearch(const RouteContext& context) : s(context), k(context) {}

  bool route(LinkRecord& record) {
    return s.run(record, [&] {
      // Buses in the same column have no width between them for a horizontal, so these two stages
      // are skipped.
      if (k.x0 != k.x1 && (straightJoins() || overOrUnder())) return true;
      return laneBeside(true) || laneBeside(false) || twoLanes();
    });
  }

 private:
  /// Q1 to Q4: a bus stretched up or down into the side of the other.
  bool straightJoins() {
    struct Join {
      bool fromS0;
      bool upward;
    };
    for (const Join join :
         {Join{true, true}, Join{true, false}, Join{false, true}, Join{false, false}}) {
      const uint64_t x = join.fromS0 ? k.x0 : k.x1;
      const int32_t end = join.upward ? (join.fromS0 ? k.t0 : k.t1) : (join.fromS0 ? k.b0 : k.b1);
      // S0 starts one step beyond its end, S1 at its end; each runs within the other's extent.
      const int32_t first = join.fromS0 ? end + (join.upward ? -k.c : k.c) : end;
      // With t0 at 50, c at 5 and t1 at 30, S0 going up tries 45, 40, 35 and 30.
      const int32_t limit = join.upward ? (join.fromS0 ? k.t1 : k.t0) : (join.fromS0 ? k.b1 : k.b0);
      bool chosen = false;
      forHeights(
          first, join.upward ? -k.c : k.c,
          [&](int32_t y) { return join.upward ? y >= limit : y <= limit; },
          [&](int32_t y) {
            if (!s.V(x, y, end)) return false;
            if (!s.H(k.x0, k.x1, y)) return true;
            chosen = s.choose({{hPiece(k.x0, y, k.x1)}, {vPiece(x, y, end, kBeginBus)}});
            return false;
          });
      if (chosen) return true;
    }
    return false;
  }

  /// Q5 over both buses, Q6 under both.
  bool overOrUnder() {
    forHeights(k.above, -k.c, anyHeight(), [&](int32_t y) {
      if (!s.V(k.x0, y, k.t0) || !s.V(k.x1, y, k.t1)) return false;
      if (!s.H(k.x0, k.x1, y)) return true;
      s.k2 = {{hPiece(k.x0, y, k.x1)},
              {vPiece(k.x0, y, k.t0, kBeginBus), vPiece(k.x1, y, k.t1, kEndBus)}};
      return false;
    });
    forHeights(k.below, k.c, anyHeight(), [&](int32_t y) {
      if (!s.V(k.x0, k.b0, y) || !s.V(k.x1, k.b1, y)) return false;
      if (!s.H(k.x0, k.x1, y)) return true;
      s.k3 = {{hPiece(k.x0, y, k.x1)},
              {vPiece(k.x0, k.b0, y, kBeginBus), vPiece(k.x1, k.b1, y, kEndBus)}};
      return false;
    });
    return s.choosePair();
  }

  /// Q7/Q8 (a lane left of S0) or Q9/Q10 (left of S1): over, then under, to the other bus.
  bool laneBeside(bool nearS0) {
    const uint64_t xn = nearS0 ? k.x0 : k.x1;
    const int32_t tn = nearS0 ? k.t0 : k.t1;
    const int32_t bn = nearS0 ? k.b0 : k.b1;
    const uint64_t xf = nearS0 ? k.x1 : k.x0;
    const int32_t tf = nearS0 ? k.t1 : k.t0;
    const int32_t bf = nearS0 ? k.b1 : k.b0;
    // The piece to the other bus runs from S0's side to S1's side.
    auto across = [&](uint64_t lane, int32_t y) {
      return nearS0 ? hPiece(lane, y, xf) : hPiece(xf, y, lane);
    };
    auto inNear = [&](int32_t y) { return tn <= y && y <= bn; };
    // Cleared because an earlier stage may have left a candidate here that choosePair would still
    // see.
    s.k2 = {};
    bool ended = false;
    forLanes(xn, k.step, [&](uint64_t xL) {
      forHeights(tn, k.c, inNear, [&](int32_t yA) {
        if (!s.H(xL, xn, yA)) return false;
        bool nextHeight = false;
        forHeights(k.above, -k.c, anyHeight(), [&](int32_t yC) {
          // This stretch depends on neither the lane nor yA, so a block here ends the whole search
          // through ended, not just this height.
          if (!s.V(xf, yC, tf)) return ended = true, false;
          // A blocked lane leaves ended unset and asks for the next yA along the near bus.
          if (!s.V(xL, yC, yA)) return nextHeight = true, false;
          if (!s.H(xL, xf, yC)) return true;
          s.k2 = {{hPiece(xL, yA, xn), across(xL, yC)},
                  {vPiece(xL, yC, yA, kBeginBus), vPiece(xf, yC, tf, kEndBus)}};
          ended = true;
          return false;
        });
        return nextHeight && !ended;
      });
      return !ended;
    });
    s.k3 = {};
    ended = false;
    forLanes(xn, k.step, [&](uint64_t xL) {
      // The mirror of the search above: yA climbs from the near bus's lower end and yU goes down
      // from k.below.
      forHeights(bn, -k.c, inNear, [&](int32_t yA) {
        if (!s.H(xL, xn, yA)) return false;
        bool nextHeight = false;
        forHeights(k.below, k.c, anyHeight(), [&](int32_t yU) {
          if (!s.V(xf, bf, yU)) return ended = true, false;
          if (!s.V(xL, yA, yU)) return nextHeight = true, false;
          if (!s.H(xL, xf, yU)) return true;
          s.k3 = {{hPiece(xL, yA, xn), across(xL, yU)},
                  {vPiece(xL, yA, yU, kBeginBus), vPiece(xf, bf, yU, kEndBus)}};
          ended = true;
          return false;
        });
        return nextHeight && !ended;
      });
      return !ended;
    });
    return s.choosePair();
  }

  /// Q11 over both and Q12 under both, through a lane left of each bus.
  bool twoLanes() {
    searchTwoLanes(s, k, true);
    searchTwoLanes(s, k, false);
    return s.choosePair();
  }

  StrategySearch s;
  const BusPair k;
};

}  // namespace

bool BeginStubToSideStub::applies(const RouteContext& context) const {
  const BusPair k(context);
  const int32_t sp = context.spacing;
  // Each side is widened by the spacing, so gaps up to twice it pass: with a spacing of 10 and b0
  // at 40, a t1 of 60 applies and 61 does not.
  return k.b0 + sp >= k.t1 - sp && k.t0 - sp <= k.b1 + sp;
}

bool BeginStubToSideStub::route(LinkRecord& record, const RouteContext& context) const {
  return SideSearch(context).route(record);
}

void BeginStubToSideStub::fallback(LinkRecord& record, const RouteContext& context) const {
  const BusPair k(context);
  if (k.x0 == k.x1) {
    // One vertical covering both buses replaces them, so their own entries go first; otherwise the
    // new piece would lie over them.
    std::erase_if(record.verticals, [&](const RouteEntry& e) {
      return e == context.beginBus || e == context.beginBus2;
    });
    record.verticals.push_back(
        verticalPiece(k.x0, std::min(k.t0, k.t1), std::max(k.b0, k.b1), kBeginBus));
    return;
  }
  auto join = [&](int32_t y, RouteEntry vertical) {
    record.horizontals.push_back(hPiece(k.x0, y, k.x1));
    record.verticals.push_back(vertical);
  };
  // Same order as the straight joins, but with one level for each and no H or V test: t0 at 50, c
  // at 5 and t1 at 45 join at 45.
  if (k.t0 - k.c >= k.t1) return join(k.t0 - k.c, verticalPiece(k.x0, k.t0 - k.c, k.t0, kBeginBus));
  if (k.b0 + k.c <= k.b1) return join(k.b0 + k.c, verticalPiece(k.x0, k.b0, k.b0 + k.c, kBeginBus));
  if (k.t1 - k.c >= k.t0) return join(k.t1 - k.c, verticalPiece(k.x1, k.t1 - k.c, k.t1, kBeginBus));
  if (k.b1 + k.c <= k.b0) return join(k.b1 + k.c, verticalPiece(k.x1, k.b1, k.b1 + k.c, kBeginBus));
  // None of the four fits, as with equal extents, so both buses are stretched to the level
  // k.above.
  join(k.above, verticalPiece(k.x0, k.above, k.t0, kBeginBus));
  record.verticals.push_back(verticalPiece(k.x1, k.above, k.t1, kEndBus));
}

}  // namespace chart
