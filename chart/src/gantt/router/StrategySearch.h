#pragma once
// The candidate bookkeeping of the searching strategies: three candidates, the budget exit and the
// choice between the two shapes of a pair.
#include <cstdint>

#include "gantt/router/LinkRecord.h"
#include "gantt/router/RouteSearch.h"

namespace chart {

/// One route call's candidates K1 (the choice), K2 and K3 (the shapes of a pair), over the free
/// tests of RouteSearch. A free test made after the budget has run out throws BudgetSpent, which
/// run() catches: the call then commits what it has, so nothing escapes a strategy.
class StrategySearch {
 public:
  struct BudgetSpent {};

  explicit StrategySearch(const RouteContext& context) : m_search(context) {}

  /// Runs search (which returns whether it chose a route) and commits the first non-empty candidate;
  /// true when something was committed.
  template <class Search>
  bool run(LinkRecord& record, Search search) {
    try {
      search();
    } catch (const BudgetSpent&) {
      // What was found before the budget ran out still counts.
    }
    appendFirstNonEmptyPair(k1, k2, k3, record.horizontals, record.verticals);
    return !(k1.isEmpty() && k2.isEmpty() && k3.isEmpty());
  }

  bool H(uint64_t xa, uint64_t xb, int32_t y) const {
    check();
    return m_search.isHorizontalFree(xa, xb, y);
  }
  bool V(uint64_t x, int32_t ya, int32_t yb) const {
    check();
    return m_search.isVerticalFree(x, ya, yb);
  }

  /// The candidate becomes the choice.
  bool choose(const RouteCandidate& candidate) {
    k1 = candidate;
    return true;
  }
  /// The pair's choice: the second shape unless only the first was found or the first crosses
  /// strictly fewer placed pieces.
  bool choosePair();

  const RouteContext& context() const { return m_search.context(); }

  RouteCandidate k1;
  RouteCandidate k2;
  RouteCandidate k3;

 private:
  void check() const {
    if (!m_search.inBudget()) throw BudgetSpent{};
  }

  RouteSearch m_search;
};

/// A horizontal of no row and a vertical written from its upper to its lower end.
inline RouteEntry hPiece(uint64_t xa, int32_t y, uint64_t xb) {
  return horizontalPiece(xa, xb, y, 0, 0);
}
inline RouteEntry vPiece(uint64_t x, int32_t ya, int32_t yb, uint32_t flags) {
  return verticalPiece(x, ya < yb ? ya : yb, ya < yb ? yb : ya, flags);
}

/// Calls visit for each height from first while inside keeps holding, moving by delta; stops
/// early when visit returns false.
template <class Inside, class Visit>
void forHeights(int32_t first, int32_t delta, Inside inside, Visit visit) {
  for (int32_t y = first; inside(y);) {
    if (!visit(y)) return;
    // A search without a bound of its own stops at the end of the pixel range.
    if (__builtin_add_overflow(y, delta, &y)) return;
  }
}

/// A key (1,2) problem: the bus beginBus, the port beginPort and its bar beginBar; near is the bus end nearer the bar, inward the step along the
/// bus away from it.
struct StubPort {
  uint64_t sx;
  int32_t sTop, sBot;
  uint64_t px;
  int32_t py;
  int32_t bTop, bBot;
  uint64_t rowB;
  int32_t c;
  uint64_t lead, step;
  bool below;
  int32_t near, inward;

  StubPort(const RouteContext& context, bool barBelow)
      : sx(context.beginBus.left()),
        sTop(context.beginBus.upper()),
        sBot(context.beginBus.lower()),
        px(context.beginPort.time),
        py(context.beginPort.y),
        bTop(context.beginBar.upper()),
        bBot(context.beginBar.lower()),
        rowB(context.beginBarRow),
        c(context.lineSpacingPx),
        lead(context.stubLength),
        step(context.lineSpacing),
        below(barBelow),
        near(barBelow ? sBot : sTop),
        inward(barBelow ? -context.lineSpacingPx : context.lineSpacingPx) {}

  bool onStub(int32_t y) const { return sTop <= y && y <= sBot; }
  RouteEntry portLead(uint64_t x) const {
    return horizontalPiece(x, px, py, rowB, RouteFlags::kBeginSideStub);
  }
};

/// The bound of a height search that has none of its own.
inline auto anyHeight() {
  return [](int32_t) { return true; };
}

/// A lane search without a bound of its own, leftward from one step left of from; visit returns
/// false to stop and may move the lane, the next one following from there.
template <class Visit>
void forLanes(uint64_t from, uint64_t step, Visit visit) {
  for (uint64_t x = from - step;; x -= step)
    if (!visit(x)) return;
}


/// Two Begin-side buses of one key (1,1) problem: S0 = beginBus (further left), S1 = beginBus2.
struct BusPair {
  uint64_t x0, x1;
  int32_t t0, b0, t1, b1;
  int32_t c;
  uint64_t step;
  /// The first heights above both buses and below both.
  int32_t above, below;

  explicit BusPair(const RouteContext& context);
};

/// Two lanes, one left of each bus, joined over both buses (into K2) or under both (into K3);
/// the second lane keeps at least a step from the first.
void searchTwoLanes(StrategySearch& s, const BusPair& k, bool over);

}  // namespace chart
