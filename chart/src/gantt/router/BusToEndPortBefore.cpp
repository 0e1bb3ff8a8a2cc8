// The searches of an End port before the Begin side's bus: straight into the bus, a side step to a
// bus level, a hook around the End bar or the Begin side's outer bar, or a detour around everything.
#include "gantt/router/BusToEndPortSearch.h"
#include "gantt/router/PortRouteSupport.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

/// The stub to a lane x before the bus, a vertical to the level y and along it into the bus; a
/// blocked stub moves the level on or gives the step up.
struct SideStep {
  int32_t first, delta, last;
  bool isGivenUpByStub;
  uint64_t midRow;
  uint32_t flags;

  bool holds(int32_t y) const { return delta > 0 ? y <= last : y >= last; }
};

bool searchSideStep(StrategySearch& s, const EndPortProblem& k, const SideStep& step,
                    RouteCandidate& slot, int32_t& level) {
  for (int32_t y = step.first; step.holds(y);) {
    for (uint64_t x = k.px + k.a; !(x > k.X - k.b); x += k.b) {
      if (!s.H(k.px, x, k.py)) {
        if (step.isGivenUpByStub) return false;
        break;
      }
      if (!s.H(x, k.X, y)) break;
      if (s.V(x, k.py, y)) {
        slot = {{k.stub(x), horizontalPiece(x, k.X, y, step.midRow, 0)},
                {vPiece(x, k.py, y, step.flags)}};
        level = y;
        return true;
      }
    }
    if (!moveLevel(y, step.delta)) return false;
  }
  return false;
}

/// From a bus level yA back to a lane xo, to the middle level yB, forward to the stub's end x2 and
/// to the port; a blocked stub gives the hook up.
struct Hook {
  bool fromBottom;
  uint64_t laneStart;
  int32_t midFirst, midDelta, midLast;
  uint64_t stubStart;
  uint64_t midRow;

  bool holds(int32_t y) const { return midDelta > 0 ? y <= midLast : y >= midLast; }
};

bool searchHook(StrategySearch& s, const EndPortProblem& k, const Hook& hook, RouteCandidate& slot,
                int32_t& level) {
  // The middle level starts at the same place for every lane: without room there, none fits.
  if (!hook.holds(hook.midFirst)) return false;
  const int32_t busDelta = hook.fromBottom ? -k.m : k.m;
  for (int32_t yA = hook.fromBottom ? k.Bb : k.Bt; k.isOnBus(yA);) {
    for (uint64_t xo = hook.laneStart;; xo -= k.b) {
      if (!s.H(xo, k.X, yA)) break;
      for (int32_t yB = hook.midFirst; hook.holds(yB);) {
        if (!s.V(xo, yB, yA)) break;
        for (uint64_t x2 = hook.stubStart;; x2 += k.b) {
          if (!s.H(k.px, x2, k.py)) return false;
          if (!s.H(xo, x2, yB)) break;
          if (!s.V(x2, k.py, yB)) continue;
          RouteCandidate pieces{{horizontalPiece(xo, k.X, yA, 0, 0)}, {}};
          if (xo == x2) {
            pieces.verticals.push_back(vPiece(xo, k.py, yA, kBeginBus | kEndBus));
          } else {
            pieces.horizontals.push_back(horizontalPiece(xo, x2, yB, hook.midRow, 0));
            pieces.verticals.push_back(vPiece(xo, yB, yA, kBeginBus));
            pieces.verticals.push_back(vPiece(x2, k.py, yB, kEndBus));
          }
          pieces.horizontals.push_back(k.stub(x2));
          slot = pieces;
          level = yB;
          return true;
        }
        if (!moveLevel(yB, hook.midDelta)) return false;
      }
    }
    if (!moveLevel(yA, busDelta)) return false;
  }
  return false;
}

/// Around everything over (or under) the bus and both bars: from a bus level L back to xS, out to
/// the level y1 beyond the Begin side, forward past the bus to xR, out to y2, back to xP, in to the
/// level yE just outside the End bar and forward to the stub's end xQ. The lanes xP and xQ keep
/// their last values between their searches, which the bound of the lane xS compares with.
bool searchDetour(StrategySearch& s, const EndPortProblem& k, bool over, RouteCandidate& slot,
                  int32_t& level) {
  const int32_t o = over ? -k.m : k.m;
  const uint64_t start = k.px + k.a;
  uint64_t xP = start;
  uint64_t xQ = start;
  const bool testsBusLevel = k.Tt != k.Ut;
  for (int32_t L = over ? k.Bt : k.Bb; k.isOnBus(L);) {
    for (uint64_t xS = k.X; xS > xP && xS > xQ; xS -= k.b) {
      if (testsBusLevel && !s.H(xS, k.X, L)) break;
      for (int32_t y1 = over ? k.overBegin() : k.Ub + k.m;;) {
        if (!s.V(xS, y1, L)) break;
        for (uint64_t xR = k.X;; xR += k.b) {
          if (!s.H(xS, xR, y1)) break;
          int32_t y2 = y1;
          if (!moveLevel(y2, o)) return false;
          for (;;) {
            if (!s.V(xR, y2, y1)) break;
            for (xP = start;; xP -= k.b) {
              if (!s.H(xP, xR, y2)) break;
              for (int32_t yE = over ? k.Et - k.m : k.Eb + k.m;;) {
                if (!s.V(xP, y2, yE)) break;
                for (xQ = start; xQ < k.X; xQ += k.b) {
                  if (!s.H(xP, xQ, yE)) break;
                  if (!s.V(xQ, yE, k.py)) continue;
                  // Single turns on both sides: the outer level comes one line nearer when free.
                  int32_t nearer = y2;
                  if (xS == xR && xP == xQ && moveLevel(nearer, -o) && s.H(xP, xR, nearer))
                    y2 = nearer;
                  RouteCandidate pieces;
                  if (xS != k.X) pieces.horizontals.push_back(horizontalPiece(xS, k.X, L, 0, 0));
                  if (xS != xR)
                    pieces.horizontals.push_back(
                        horizontalPiece(xS, xR, y1, over ? k.rowTop : k.rowBottom, 0));
                  pieces.horizontals.push_back(horizontalPiece(xP, xR, y2, 0, 0));
                  if (xP != xQ)
                    pieces.horizontals.push_back(horizontalPiece(xP, xQ, yE, k.rowE, 0));
                  pieces.horizontals.push_back(k.stub(xQ));
                  if (xS == xR) {
                    pieces.verticals.push_back(verticalPiece(xS, y2, L, kEndBus));
                  } else {
                    pieces.verticals.push_back(vPiece(xS, y1, L, kBeginBus));
                    pieces.verticals.push_back(vPiece(xR, y2, y1, kEndBus));
                  }
                  if (xP == xQ) {
                    pieces.verticals.push_back(vPiece(xQ, y2, k.py, kBeginBus));
                  } else {
                    pieces.verticals.push_back(vPiece(xP, y2, yE, kBeginBus));
                    pieces.verticals.push_back(vPiece(xQ, yE, k.py, kEndBus));
                  }
                  slot = pieces;
                  level = y2;
                  return true;
                }
                if (!moveLevel(yE, o)) return false;
              }
            }
            if (!moveLevel(y2, o)) return false;
          }
        }
        if (!moveLevel(y1, o)) return false;
      }
    }
    if (!moveLevel(L, -o)) return false;
  }
  return false;
}

}  // namespace

bool routeBeforeStacked(StrategySearch& s, const EndPortProblem& k, bool barBelow) {
  const int32_t near = barBelow ? k.Bb : k.Bt;
  if (s.H(k.px, k.X, k.py) && s.V(k.X, k.py, near))
    return s.choose({{k.stub(k.X)}, {vPiece(k.X, k.py, near, kBeginBus)}});
  const SideStep step = barBelow ? SideStep{k.Bb, -k.m, k.Bt, true, 0, kBeginBus | kEndBus}
                                 : SideStep{k.Bt, k.m, k.Bb, false, 0, kBeginBus | kEndBus};
  RouteCandidate direct;
  int32_t y = 0;
  if (searchSideStep(s, k, step, direct, y)) return s.choose(direct);
  int32_t y2 = 0;
  int32_t y3 = 0;
  if (barBelow) {
    // Under the Begin side's bottom bar, then over the End bar.
    searchHook(s, k, {true, k.X, k.Ub + k.m, k.m, k.Et - k.m, k.X + k.b, k.rowBottom}, s.k2, y2);
    searchHook(s, k, {true, k.px + k.a - k.b, k.Et - k.m, -k.m, k.Ub + k.m, k.px + k.a, k.rowE},
               s.k3, y3);
    return chooseFound(s, levelDistance(y2, k.Ub) <= levelDistance(y3, k.Et));
  }
  // Under the End bar, then over the Begin side's top bar.
  searchHook(s, k, {false, k.px - k.b + k.a, k.Eb + k.m, k.m, k.overBegin(), k.px + k.a, k.rowE},
             s.k2, y2);
  searchHook(s, k, {false, k.X, k.overBegin(), -k.m, k.Eb + k.m, k.X + k.b, k.rowTop}, s.k3, y3);
  return chooseFound(s, levelDistance(y2, k.Eb) < levelDistance(y3, k.Tt));
}

bool routeBeforeBeside(StrategySearch& s, const EndPortProblem& k, const RouteContext& context) {
  if (k.isOnBus(k.py) && isHorizontalFreeAtOnce(context, k.px, k.X, k.py))
    return s.choose({{k.stub(k.X)}, {}});
  int32_t y2 = 0;
  int32_t y3 = 0;
  searchSideStep(s, k, {k.Et - k.m, -k.m, k.Bt, true, k.rowE, kBeginBus}, s.k2, y2);
  searchSideStep(s, k, {k.Eb + k.m, k.m, k.Bb, true, k.rowE, kBeginBus}, s.k3, y3);
  if (!s.k2.isEmpty() || !s.k3.isEmpty())
    return chooseFound(s, levelDistance(y2, k.Et) <= levelDistance(y3, k.Eb));
  searchDetour(s, k, true, s.k2, y2);
  searchDetour(s, k, false, s.k3, y3);
  return chooseFound(s, levelDistance(y2, k.Tt) <= levelDistance(y3, k.Ub));
}

}  // namespace chart
