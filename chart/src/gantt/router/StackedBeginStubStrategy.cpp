/*
 * Connects two buses that lie one above the other by trying route shapes from the simplest to the
 * one with most bends. Stack reduces the below and above cases to facing ends and a sign, so each
 * phase is written once for both directions. StackedSearch runs the phases in order and stops at
 * the first that chooses; phases with two variants put them in s.k2 and s.k3 and let choosePair
 * decide. The strategy object keeps only the direction, and each route call builds its own search.
 */
#include "gantt/router/StackedBeginStubStrategy.h"

#include <algorithm>

#include "gantt/router/RouteContext.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

/// The two buses seen from S0 towards S1.
struct Stack : BusPair {
  /// The facing ends, and +1 when S1 lies below.
  int32_t e0, e1, towards;

  // With S0 at 10-50 and S1 at 100-140 (lower), e0 is 50, e1 is 100 and towards is 1. With the
  // spans swapped (upper), e0 is 100, e1 is 50 and towards is -1.
  Stack(const RouteContext& context, bool lower)
      : BusPair(context), e0(lower ? b0 : t0), e1(lower ? t1 : b1), towards(lower ? 1 : -1) {}

  // Keeps c away from both facing ends: for ends 100 and 120 and c 5, heights 105 to 115 pass,
  // whichever bus is on top.
  bool inGap(int32_t y) const {
    return towards > 0 ? (e0 + c <= y && y <= e1 - c) : (e1 + c <= y && y <= e0 - c);
  }
  bool inSpan0(int32_t y) const { return t0 <= y && y <= b0; }
  bool inSpan1(int32_t y) const { return t1 <= y && y <= b1; }
};

/// The search of one call, phase by phase; each phase returns true when the call has chosen.
class StackedSearch {
 public:
  StackedSearch(const RouteContext& context, bool lower) : s(context), k(context, lower) {}

  bool route(LinkRecord& record) {
    return s.run(record, [&] {
      // With both buses at the same x, only a straight vertical is tried before the lanes; the
      // side join and the first over-or-gap shapes would need a horizontal of no length.
      if (k.x0 == k.x1) {
        if (s.V(k.x0, k.e0, k.e1)) return s.choose({{}, {vPiece(k.x0, k.e0, k.e1, kBeginBus)}});
      } else if (sideJoin() || overOrGap()) {
        return true;
      }
      return laneIntoSide() || laneBesideS1() || laneBesideS0() || twoLanes();
    });
  }

 private:
  auto span0() const {
    return [this](int32_t y) { return k.inSpan0(y); };
  }
  auto span1() const {
    return [this](int32_t y) { return k.inSpan1(y); };
  }
  auto gap() const {
    return [this](int32_t y) { return k.inGap(y); };
  }
  /// Through S1's span from its facing end away from S0, and S0's the same way from S1.
  int32_t away1() const { return k.towards * k.c; }
  // With S1 below and c 5, away1 is 5 and walks down S1 from its top, while away0 is -5 and walks
  // up S0 from its bottom.
  int32_t away0() const { return -k.towards * k.c; }

  // B: straight across into the side of S1.
  bool sideJoin() {
    bool chosen = false;
    forHeights(k.e1, away1(), span1(), [&](int32_t y) {
      // In these callbacks false ends the walk and true asks for the next height. A blocked
      // vertical ends it, since further heights only lengthen that vertical; a blocked horizontal
      // may be free at the next height.
      if (!s.V(k.x0, k.e0, y)) return false;
      if (!s.H(k.x0, k.x1, y)) return true;
      chosen = s.choose({{hPiece(k.x0, y, k.x1)}, {vPiece(k.x0, k.e0, y, kBeginBus)}});
      return false;
    });
    return chosen;
  }

  // C over the top, D through the gap.
  bool overOrGap() {
    forHeights(k.above, -k.c, anyHeight(), [&](int32_t y) {
      if (!s.V(k.x0, y, k.t0) || !s.V(k.x1, y, k.t1)) return false;
      if (!s.H(k.x0, k.x1, y)) return true;
      s.k2 = {{hPiece(k.x0, y, k.x1)},
              {vPiece(k.x0, y, k.t0, kBeginBus), vPiece(k.x1, y, k.t1, kEndBus)}};
      return false;
    });
    // Starts one c beyond S0's facing end and moves towards S1. The over-the-top result does not
    // stop this walk, so both variants are known before choosePair.
    forHeights(k.e0 + k.towards * k.c, k.towards * k.c, gap(), [&](int32_t y) {
      if (!s.V(k.x0, k.e0, y) || !s.V(k.x1, y, k.e1)) return false;
      if (!s.H(k.x0, k.x1, y)) return true;
      // Both legs carry kBeginBus here, whereas over the top the leg at S1 carries kEndBus. The
      // later phases mark their over-the-top and gap routes the same way.
      s.k3 = {{hPiece(k.x0, y, k.x1)},
              {vPiece(k.x0, k.e0, y, kBeginBus), vPiece(k.x1, y, k.e1, kBeginBus)}};
      return false;
    });
    return s.choosePair();
  }

  // E: a lane left of S0 into the side of S1.
  bool laneIntoSide() {
    bool chosen = false;
    forHeights(k.e0, away0(), span0(), [&](int32_t yA) {
      forLanes(k.x0, k.step, [&](uint64_t xL) {
        // A lane further out needs a longer horizontal at the same height, so a block here ends
        // the lanes for this yA and moves on to the next one.
        if (!s.H(xL, k.x0, yA)) return false;
        // Stays true when the lane's vertical is blocked or no height of S1 can be reached, which
        // sends the search to the next lane.
        bool nextLane = true;
        forHeights(k.e1, away1(), span1(), [&](int32_t yB) {
          if (!s.V(xL, yA, yB)) return false;
          if (!s.H(xL, k.x1, yB)) return true;
          chosen = s.choose(
              {{hPiece(xL, yA, k.x0), hPiece(xL, yB, k.x1)}, {vPiece(xL, yA, yB, kBeginBus)}});
          nextLane = false;
          return false;
        });
        return nextLane;
      });
      return !chosen;
    });
    return chosen;
  }

  // F over the top and G through the gap, to a lane left of S1.
  bool laneBesideS1() {
    bool firstEnded = false;
    // Over the top, the walk begins at S1's upper end in both directions; the gap variant below
    // begins at the facing end instead.
    forHeights(k.t1, k.c, span1(), [&](int32_t yB) {
      forLanes(k.x1, k.step, [&](uint64_t xR) {
        if (!s.H(xR, k.x1, yB)) return false;
        bool nextLane = false;
        forHeights(k.above, -k.c, anyHeight(), [&](int32_t yC) {
          // The vertical at S0 depends on neither the lane nor yB, so once it is blocked no other
          // lane or height can help, and firstEnded stops all three loops. The slot then stays
          // unfilled and the gap variant still gets its turn.
          if (!s.V(k.x0, yC, k.t0)) return firstEnded = true, false;
          if (!s.V(xR, yC, yB)) return nextLane = true, false;
          if (!s.H(k.x0, xR, yC)) return true;
          s.k2 = {{hPiece(xR, yB, k.x1), hPiece(k.x0, yC, xR)},
                  {vPiece(xR, yC, yB, kEndBus), vPiece(k.x0, yC, k.t0, kBeginBus)}};
          firstEnded = true;
          return false;
        });
        return nextLane && !firstEnded;
      });
      return !firstEnded;
    });
    bool secondEnded = false;
    forHeights(k.e1, away1(), span1(), [&](int32_t yB) {
      forLanes(k.x1, k.step, [&](uint64_t xR) {
        if (!s.H(xR, k.x1, yB)) return false;
        bool nextLane = true;
        forHeights(k.e0 + k.towards * k.c, k.towards * k.c, gap(), [&](int32_t yM) {
          // The same reasoning as over the top: S0's own leg is shared by the lanes, so its
          // failure ends the whole gap variant, while a blocked lane leg only moves to the next
          // lane.
          if (!s.V(k.x0, k.e0, yM)) return secondEnded = true, nextLane = false, false;
          if (!s.V(xR, yM, yB)) return false;
          if (!s.H(k.x0, xR, yM)) return true;
          s.k3 = {{hPiece(xR, yB, k.x1), hPiece(k.x0, yM, xR)},
                  {vPiece(xR, yM, yB, kBeginBus), vPiece(k.x0, k.e0, yM, kBeginBus)}};
          secondEnded = true;
          nextLane = false;
          return false;
        });
        return nextLane;
      });
      return !secondEnded;
    });
    return s.choosePair();
  }

  // H over the top and I through the gap, from a lane left of S0 into S1.
  bool laneBesideS0() {
    // Emptied first, so that a variant not found in this phase leaves no older route for
    // choosePair.
    s.k2 = {};
    bool firstEnded = false;
    forHeights(k.t0, k.c, span0(), [&](int32_t yA) {
      forLanes(k.x0, k.step, [&](uint64_t xL) {
        if (!s.H(xL, k.x0, yA)) return false;
        bool nextLane = false;
        forHeights(k.above, -k.c, anyHeight(), [&](int32_t yC) {
          // Mirrors the previous phase: the leg shared by the lanes is now the one at S1.
          if (!s.V(k.x1, yC, k.t1)) return firstEnded = true, false;
          if (!s.V(xL, yC, yA)) return nextLane = true, false;
          if (!s.H(xL, k.x1, yC)) return true;
          s.k2 = {{hPiece(xL, yA, k.x0), hPiece(xL, yC, k.x1)},
                  {vPiece(xL, yC, yA, kBeginBus), vPiece(k.x1, yC, k.t1, kEndBus)}};
          firstEnded = true;
          return false;
        });
        return nextLane && !firstEnded;
      });
      return !firstEnded;
    });
    s.k3 = {};
    bool secondEnded = false;
    forHeights(k.e0, away0(), span0(), [&](int32_t yA) {
      forLanes(k.x0, k.step, [&](uint64_t xL) {
        if (!s.H(xL, k.x0, yA)) return false;
        bool nextLane = true;
        forHeights(k.e0 + k.towards * k.c, k.towards * k.c, gap(), [&](int32_t yM) {
          if (!s.V(k.x1, yM, k.e1)) return secondEnded = true, nextLane = false, false;
          if (!s.V(xL, yA, yM)) return false;
          if (!s.H(xL, k.x1, yM)) return true;
          s.k3 = {{hPiece(xL, yA, k.x0), hPiece(xL, yM, k.x1)},
                  {vPiece(xL, yA, yM, kBeginBus), vPiece(k.x1, yM, k.e1, kBeginBus)}};
          secondEnded = true;
          nextLane = false;
          return false;
        });
        return nextLane;
      });
      return !secondEnded;
    });
    return s.choosePair();
  }

  // J over the top and K through the gap, through a lane beside each bus.
  bool twoLanes() {
    searchTwoLanes(s, k, true);
    s.k3 = {};
    bool found = false;
    forHeights(k.e0, away0(), span0(), [&](int32_t yA) {
      forLanes(k.x0, k.step, [&](uint64_t xL0) {
        if (!s.H(xL0, k.x0, yA)) return false;
        bool nextLane0 = true;
        forHeights(k.e0 + k.towards * k.c, k.towards * k.c, gap(), [&](int32_t yM) {
          if (!s.V(xL0, yA, yM)) return false;
          bool nextHeight = false;
          forLanes(k.x1, k.step, [&](uint64_t xL1) {
            // The stretch between the two lanes only grows as xL1 moves out, so a block here asks
            // for another gap height, not another lane.
            if (!s.H(xL0, xL1, yM)) return nextHeight = true, false;
            bool nextLane1 = true;
            forHeights(k.e1, away1(), span1(), [&](int32_t yB) {
              if (!s.V(xL1, yM, yB)) return false;
              if (!s.H(xL1, k.x1, yB)) return true;
              s.k3 = {{hPiece(xL0, yA, k.x0), hPiece(xL0, yM, xL1), hPiece(xL1, yB, k.x1)},
                      {vPiece(xL0, yA, yM, kBeginBus), vPiece(xL1, yM, yB, kBeginBus)}};
              found = true;
              nextLane1 = false;
              return false;
            });
            return nextLane1 && !found;
          });
          // found unwinds the nested loops level by level; without it an outer loop would go on
          // and overwrite the route in s.k3.
          return nextHeight && !found;
        });
        if (found) nextLane0 = false;
        return nextLane0;
      });
      return !found;
    });
    return s.choosePair();
  }

  StrategySearch s;
  const Stack k;
};

}  // namespace

bool StackedBeginStubStrategy::applies(const RouteContext& context) const {
  const Stack k(context, m_lower);
  const int32_t sp = context.spacing;
  // Strict on both sides: with spacing 5 and S0 ending at 100, S1 applies from 111 on, since at
  // 110 both sides are 105.
  return m_lower ? k.b0 + sp < k.t1 - sp : k.t0 - sp > k.b1 + sp;
}

bool StackedBeginStubStrategy::route(LinkRecord& record, const RouteContext& context) const {
  return StackedSearch(context, m_lower).route(record);
}

void StackedBeginStubStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const Stack k(context, m_lower);
  // Uses S1's facing end without any free test, so a route is written whatever is in the way. When
  // the buses share an x, the vertical alone joins them and no horizontal is added.
  const int32_t y = m_lower ? k.t1 : k.b1;
  if (k.x0 != k.x1) record.horizontals.push_back(hPiece(k.x0, y, k.x1));
  record.verticals.push_back(m_lower ? verticalPiece(k.x0, k.b0, k.t1, kBeginBus)
                                     : verticalPiece(k.x0, k.b1, k.t0, kBeginBus));
}

}  // namespace chart
