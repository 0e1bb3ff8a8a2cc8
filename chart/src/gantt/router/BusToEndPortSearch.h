#pragma once
// The searches of the key (1,5) strategies over the problem's short names.
#include <algorithm>
#include <cstdint>

#include "gantt/router/RouteContext.h"
#include "gantt/router/RouteSearch.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

/// A Begin-side bus at time X from Bt down to Bb, the Begin side's highest bar top Tt and lowest
/// bar (top Ut, bottom Ub), and the End port P on its bar (Et..Eb).
struct EndPortProblem {
  uint64_t px;
  int32_t py;
  bool hasBus;
  uint64_t X;
  int32_t Bt, Bb;
  int32_t Et, Eb;
  uint64_t rowE;
  int32_t Tt, Ut, Ub;
  uint64_t rowTop, rowBottom;
  /// The vertical step (also the clearance), the stub length and the horizontal step.
  int32_t m;
  uint64_t a, b;
  int32_t spacing;
  int32_t plotTop, plotBottom;
  uint64_t shownEnd;

  explicit EndPortProblem(const RouteContext& context)
      : px(context.endPort.time),
        py(context.endPort.y),
        hasBus(context.beginBus.x1.has_value()),
        X(context.beginBus.left()),
        Bt(context.beginBus.upper()),
        Bb(context.beginBus.lower()),
        Et(context.endBar.upper()),
        Eb(context.endBar.lower()),
        rowE(context.endBarRow),
        Tt(context.beginTopBar.upper()),
        Ut(context.beginBottomBar.upper()),
        Ub(context.beginBottomBar.lower()),
        rowTop(context.beginTopRow),
        rowBottom(context.beginBottomRow),
        m(context.lineSpacingPx),
        a(context.stubLength),
        b(context.lineSpacing),
        spacing(context.spacing),
        plotTop(context.plotTop),
        plotBottom(context.plotBottom),
        shownEnd(context.shownEnd.ticks()) {}

  /// The stub that leaves the port, to x.
  RouteEntry stub(uint64_t x) const {
    return horizontalPiece(px, x, py, rowE, RouteFlags::kEndSideStub);
  }
  bool isOnBus(int32_t y) const { return Bt <= y && y <= Bb; }
  /// Just above the Begin side's top bar and the bus.
  int32_t overBegin() const { return std::min(Tt, Bt) - m; }
};

/// The searches of the port before the bus (bar above or below it, or beside it) and after it.
bool routeBeforeStacked(StrategySearch& s, const EndPortProblem& k, bool barBelow);
bool routeBeforeBeside(StrategySearch& s, const EndPortProblem& k, const RouteContext& context);
bool routeAfterStacked(StrategySearch& s, const EndPortProblem& k, bool barBelow);
bool routeAfterBeside(StrategySearch& s, const EndPortProblem& k);

}  // namespace chart
