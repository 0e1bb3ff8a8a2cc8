/*
 * Compares the two shapes of a pair and searches for a joint between two Begin-side buses by a
 * lane left of each. searchTwoLanes stores its first free route in K2 or K3, and choosePair copies
 * one of those into K1. The free tests can throw BudgetSpent, so the search belongs inside
 * StrategySearch::run.
 */
#include "gantt/router/StrategySearch.h"

#include "gantt/router/LinkRouterEngine.h"

#include <algorithm>

namespace chart {

bool StrategySearch::choosePair() {
  const RouteContext& context = m_search.context();
  if (k3.isEmpty()) return !k2.isEmpty() && choose(k2);
  if (k2.isEmpty()) return choose(k3);
  const LinkRouterEngine& router = *context.router;
  // A tie goes to K3: with 2 crossings each K3 is taken, while 1 against 2 picks K2.
  const bool firstWins = router.countCrossings(k2.horizontals, k2.verticals) <
                         router.countCrossings(k3.horizontals, k3.verticals);
  return choose(firstWins ? k2 : k3);
}

BusPair::BusPair(const RouteContext& context)
    : x0(context.beginBus.left()),
      x1(context.beginBus2.left()),
      t0(context.beginBus.upper()),
      b0(context.beginBus.lower()),
      t1(context.beginBus2.upper()),
      b1(context.beginBus2.lower()),
      c(context.lineSpacingPx),
      step(context.lineSpacing),
      above(std::min(t0, t1) - context.lineSpacingPx),
      below(std::max(b0, b1) + context.lineSpacingPx) {}

void searchTwoLanes(StrategySearch& s, const BusPair& k, bool over) {
  RouteCandidate& slot = over ? s.k2 : s.k3;
  // Emptied first, so that a failed search leaves no earlier shape to be weighed.
  slot = {};
  const int32_t outward = over ? -k.c : k.c;
  auto in0 = [&](int32_t y) { return k.t0 <= y && y <= k.b0; };
  auto in1 = [&](int32_t y) { return k.t1 <= y && y <= k.b1; };
  bool found = false;
  forHeights(over ? k.t0 : k.b0, -outward, in0, [&](int32_t yA) {
    forLanes(k.x0, k.step, [&](uint64_t xL0) {
      if (!s.H(xL0, k.x0, yA)) return false;
      bool nextLane0 = false;
      forHeights(over ? k.above : k.below, outward, anyHeight(), [&](int32_t yC) {
        // Later heights only lengthen this vertical, so a blocked one calls for the next lane.
        if (!s.V(xL0, yC, yA)) return nextLane0 = true, false;
        bool nextHeight = false;
        forLanes(k.x1, k.step, [&](uint64_t& xL1) {
          // With a step of 10 and xL0 at 100, a lane at 95 moves to 90; xL1 is a reference, so the
          // next one tried is 80.
          if (xL0 - k.step < xL1 && xL1 < xL0 + k.step) xL1 = xL0 - k.step;
          if (!s.H(xL0, xL1, yC)) return nextHeight = true, false;
          bool nextLane1 = true;
          forHeights(over ? k.t1 : k.b1, -outward, in1, [&](int32_t yB) {
            if (!s.V(xL1, yC, yB)) return false;
            if (!s.H(xL1, k.x1, yB)) return true;
            slot = {{hPiece(xL0, yA, k.x0), hPiece(xL0, yC, xL1), hPiece(xL1, yB, k.x1)},
                    {vPiece(xL0, yC, yA, RouteFlags::kBeginBus),
                     vPiece(xL1, yC, yB, RouteFlags::kEndBus)}};
            found = true;
            nextLane1 = false;
            return false;
          });
          return nextLane1 && !found;
        });
        return nextHeight && !found;
      });
      return nextLane0 && !found;
    });
    return !found;
  });
}

}  // namespace chart
