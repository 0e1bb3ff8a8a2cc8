#pragma once
// What the strategies of a problem with one Begin port share: the problem's short names, the
// level step that stops at the end of the pixel range, and the choice between two found detours.
#include <cstdint>
#include <cstdlib>

#include "gantt/router/RouteContext.h"
#include "gantt/router/RouteSearch.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

/// One Begin port and what lies on the End side: a bus (keys (2,4)) or one port (key (2,5)).
struct BeginPortProblem {
  uint64_t px;
  int32_t py;
  int32_t bTop, bBot;
  uint64_t rowB;
  /// The stub length, the horizontal step and the vertical step (also the clearance).
  uint64_t lead, step;
  int32_t c;
  /// The End side's bus and the top of its highest bar and the bottom of its lowest one.
  bool hasBus;
  uint64_t busX;
  int32_t busTop, busBottom;
  int32_t sideTop, sideBottom;
  uint64_t rowTop, rowBottom;
  /// Equal tops of the End side's top and bottom bars mean the End side lies in one row.
  bool isSideInOneRow;
  /// The End port and its bar.
  uint64_t qx;
  int32_t qy;
  int32_t eTop, eBot;
  uint64_t rowE;
  /// The gap the selection of a strategy demands, and the plot's and the shown span's bounds.
  int32_t spacing;
  int32_t plotTop, plotBottom;
  uint64_t shownBegin;

  explicit BeginPortProblem(const RouteContext& context)
      : px(context.beginPort.time),
        py(context.beginPort.y),
        bTop(context.beginBar.upper()),
        bBot(context.beginBar.lower()),
        rowB(context.beginBarRow),
        lead(context.stubLength),
        step(context.lineSpacing),
        c(context.lineSpacingPx),
        hasBus(context.endBus.x1.has_value()),
        busX(context.endBus.left()),
        busTop(context.endBus.upper()),
        busBottom(context.endBus.lower()),
        sideTop(context.endTopBar.upper()),
        sideBottom(context.endBottomBar.lower()),
        rowTop(context.endTopRow),
        rowBottom(context.endBottomRow),
        isSideInOneRow(context.endTopBar.upper() == context.endBottomBar.upper()),
        qx(context.endPort.time),
        qy(context.endPort.y),
        eTop(context.endBar.upper()),
        eBot(context.endBar.lower()),
        rowE(context.endBarRow),
        spacing(context.spacing),
        plotTop(context.plotTop),
        plotBottom(context.plotBottom),
        shownBegin(context.shownBegin.ticks()) {}

  /// The stub that ends at the Begin port, from x.
  RouteEntry beginStub(uint64_t x) const {
    return horizontalPiece(x, px, py, rowB, RouteFlags::kBeginSideStub);
  }
};

/// A vertical between a level and a port's level, written from the upper one when the level lies
/// above; the free test of the same piece.
inline RouteEntry toPort(uint64_t x, int32_t level, int32_t portY, bool levelAbove,
                         uint32_t flags) {
  return levelAbove ? verticalPiece(x, level, portY, flags) : verticalPiece(x, portY, level, flags);
}
inline bool isToPortFree(const StrategySearch& s, uint64_t x, int32_t level, int32_t portY,
                         bool levelAbove) {
  return levelAbove ? s.V(x, level, portY) : s.V(x, portY, level);
}

/// Moves a level by delta; false when that would leave the pixel range, which ends a search that
/// has no bound of its own.
inline bool moveLevel(int32_t& y, int32_t delta) { return !__builtin_add_overflow(y, delta, &y); }

/// The distance of two levels.
inline int64_t levelDistance(int32_t a, int32_t b) { return std::llabs(int64_t{a} - int64_t{b}); }

/// A free test made without asking the budget first: the first test of a direct joint.
inline bool isHorizontalFreeAtOnce(const RouteContext& context, uint64_t xa, uint64_t xb,
                                   int32_t y) {
  return RouteSearch(context).isHorizontalFree(xa, xb, y);
}

/// Of the found candidates K2 and K3 (a candidate is stored only when found) the one crossing fewer
/// placed pieces becomes the choice, on equal counts K2 when firstOnTie; false when neither was found.
bool chooseFound(StrategySearch& s, bool firstOnTie);

}  // namespace chart
