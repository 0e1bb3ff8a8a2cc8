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
inline RouteEntry hPiece(uint64_t xa, int32_t y, uint64_t xb) { return horizontalPiece(xa, xb, y, 0, 0); }
inline RouteEntry vPiece(uint64_t x, int32_t ya, int32_t yb, uint32_t flags) {
  return verticalPiece(x, ya < yb ? ya : yb, ya < yb ? yb : ya, flags);
}

}  // namespace chart
