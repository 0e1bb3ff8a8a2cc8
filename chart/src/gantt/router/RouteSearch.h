#pragma once
// What every routing strategy's search shares: the budget check, the two free tests with the
// context's margins, the piece constructors and the two piece orders.
#include <cstdint>
#include <vector>

#include "gantt/router/RouteContext.h"
#include "gantt/router/RouteEntry.h"

namespace chart {

/// The free tests and the budget of one strategy call, over the context's router (borrowed).
class RouteSearch {
 public:
  explicit RouteSearch(const RouteContext& context) : m_context(&context) {}

  /// Whether the pass's budget still lasts; every free test of a search is preceded by it.
  bool inBudget() const;
  /// A horizontal between xa and xb at y keeps the line spacing from placed pieces and bars.
  bool isHorizontalFree(uint64_t xa, uint64_t xb, int32_t y) const;
  /// A vertical at x between ya and yb keeps the margins from placed verticals and bar edges.
  bool isVerticalFree(uint64_t x, int32_t ya, int32_t yb) const;
  /// Without reading the clock: the first of the heights y0, y0 - step, ... (count of them) at
  /// which isHorizontalFree(xa, xb, y) holds, as its index, or count when none does.
  int64_t firstFreeHeightUpwards(uint64_t xa, uint64_t xb, int64_t y0, int32_t step,
                                 int64_t count) const;
  /// Without reading the clock: the largest lower end among what blocks some vertical at x that
  /// ends at yb; isVerticalFree(x, ya, yb) with ya at most yb holds exactly when ya is not above it.
  /// Limit when nothing blocks.
  int64_t bottomOfVerticalBlockers(uint64_t x, int32_t yb, int64_t limit) const;
  /// Whether a search may take repeated restarts at once where it can tell their outcome.
  bool resumesRestarts() const;

  const RouteContext& context() const { return *m_context; }

 private:
  const RouteContext* m_context;
};

/// A horizontal piece from (xa, y) to (xb, y) of a row; key1 is always 0.
inline RouteEntry horizontalPiece(uint64_t xa, uint64_t xb, int32_t y, uint64_t rowKey,
                                  uint32_t flags) {
  return RouteEntry(xa, y, xb, y, 0, rowKey, flags);
}

/// A vertical piece from (x, ya) to (x, yb); verticals belong to no row.
inline RouteEntry verticalPiece(uint64_t x, int32_t ya, int32_t yb, uint32_t flags) {
  return RouteEntry(x, ya, x, yb, 0, 0, flags);
}

/// a before b when both its vertical ends lie above b's; nested pieces are left in any order.
inline bool byVerticalSpan(const RouteEntry& a, const RouteEntry& b) {
  return a.upper() < b.upper() && a.lower() < b.lower();
}

/// a before b when its left end lies further left.
inline bool byStartX(const RouteEntry& a, const RouteEntry& b) { return a.left() < b.left(); }

}  // namespace chart
