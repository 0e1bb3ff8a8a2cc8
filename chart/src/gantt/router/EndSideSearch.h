#pragma once
// What the End-side strategies' searches share: heights searched as 64-bit values, so that a
// step never overflows, the spacing of a second lane and the shape of a key (4,5) problem.
#include <cstdint>

#include "gantt/router/RouteContext.h"
#include "gantt/router/RouteEntry.h"
#include "gantt/router/RouteSearch.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

/// Whether a searched height is still a pixel position; a search without a bound of its own ends
/// at the end of the range.
inline bool fitsPixel(int64_t y) { return INT32_MIN <= y && y <= INT32_MAX; }
inline int32_t pixel(int64_t y) { return static_cast<int32_t>(y); }

/// Of the two shapes of a pair (K2, K3), the one that crosses fewer placed pieces; null when they
/// cross as many.
const RouteCandidate* fewerCrossings(const StrategySearch& s);

/// A second lane closer than a step to the first moves to one step beyond it.
inline uint64_t keepApart(uint64_t lane, uint64_t first, uint64_t step) {
  return timeDistance(lane, first) < step ? first + step : lane;
}

/// A key (4,5) problem: the bus endBus, the port endPort and its bar endBar.
struct BusPort {
  uint64_t sx;
  int32_t sTop, sBot;
  uint64_t px;
  int32_t py;
  int32_t bTop, bBot;
  uint64_t rowB;
  int32_t c;
  uint64_t lead, C;
  bool upper;
  /// The bus's end nearer the bar, and the step along the bus away from the bar.
  int32_t near;
  int64_t away;

  BusPort(const RouteContext& context, bool barAbove)
      : sx(context.endBus.left()),
        sTop(context.endBus.upper()),
        sBot(context.endBus.lower()),
        px(context.endPort.time),
        py(context.endPort.y),
        bTop(context.endBar.upper()),
        bBot(context.endBar.lower()),
        rowB(context.endBarRow),
        c(context.lineSpacingPx),
        lead(context.stubLength),
        C(context.lineSpacing),
        upper(barAbove),
        near(barAbove ? sTop : sBot),
        away(barAbove ? context.lineSpacingPx : -int64_t{context.lineSpacingPx}) {}

  bool onBus(int64_t y) const { return sTop <= y && y <= sBot; }
  RouteEntry portLead(uint64_t x) const {
    return horizontalPiece(px, x, py, rowB, RouteFlags::kEndSideStub);
  }
};

}  // namespace chart
