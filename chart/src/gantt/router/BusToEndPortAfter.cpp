// The searches of an End port after the Begin side's bus: the route runs from the stub's end back
// past the End bar to the bus, lengthening the bus to a level or entering it from an earlier time.
#include <optional>

#include "gantt/router/BusToEndPortSearch.h"
#include "gantt/router/LinkRouterEngine.h"
#include "gantt/router/PortRouteSupport.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

/// A level from the stub's end back to the bus's time, the bus lengthened to it from its end
/// busEnd. last bounds the level (none: no bound); the plot checks reject a found level at or
/// beyond the plot's edge, and every found lane at or after the shown span's end.
struct BusLine {
  int32_t first, delta;
  std::optional<int32_t> last;
  int32_t busEnd;
  uint64_t midRow;
  bool checksTop, checksBottom;

  bool holds(int32_t y) const { return !last || (delta > 0 ? y <= *last : y >= *last); }
  bool counts(const EndPortProblem& k, uint64_t x, int32_t y) const {
    if (checksTop && y <= k.plotTop) return false;
    if (checksBottom && y >= k.plotBottom) return false;
    return x < k.shownEnd;
  }
  RouteCandidate pieces(const EndPortProblem& k, uint64_t x, int32_t y) const {
    return {{k.stub(x), horizontalPiece(k.X, x, y, midRow, 0)},
            {vPiece(x, y, k.py, kEndBus), vPiece(k.X, y, busEnd, kBeginBus)}};
  }
};

/// The level outermost, the stub's end inside it.
bool searchBusLine(StrategySearch& s, const EndPortProblem& k, const BusLine& line,
                   RouteCandidate& slot, int32_t& level) {
  for (int32_t y = line.first; line.holds(y);) {
    for (uint64_t x = k.px + k.a;; x += k.b) {
      if (!s.V(k.X, y, line.busEnd)) return false;
      if (!s.H(k.X, x, y)) break;
      if (!s.V(x, y, k.py)) continue;
      if (!line.counts(k, x, y)) return false;
      slot = line.pieces(k, x, y);
      level = y;
      return true;
    }
    if (!moveLevel(y, line.delta)) return false;
  }
  return false;
}

/// The stub's end outermost, the level inside it: beyond all the bars beside the bus.
bool searchBusLineByLane(StrategySearch& s, const EndPortProblem& k, const BusLine& line,
                         RouteCandidate& slot, int32_t& level) {
  for (uint64_t x = k.px + k.a;; x += k.b) {
    for (int32_t y = line.first;;) {
      if (!s.V(k.X, y, line.busEnd)) return false;
      if (!s.V(x, y, k.py)) break;
      if (s.H(k.X, x, y)) {
        if (!line.counts(k, x, y)) return false;
        slot = line.pieces(k, x, y);
        level = y;
        return true;
      }
      if (!moveLevel(y, line.delta)) return false;
    }
  }
}

/// Into the bus at a bus level L from a lane xs before it, which reaches the level y that runs to
/// the stub's end x2. testsBusLevel false leaves the horizontal at the bus level untested.
struct FromEarlier {
  bool fromBottom;
  bool testsBusLevel;
  int32_t first, delta;
  std::optional<int32_t> last;
  uint64_t midRow;

  bool holds(int32_t y) const { return !last || (delta > 0 ? y <= *last : y >= *last); }
};

bool searchFromEarlier(StrategySearch& s, const EndPortProblem& k, const FromEarlier& entry,
                       RouteCandidate& slot, int32_t& level) {
  // The level starts at the same place for every lane: without room there, none fits.
  if (!entry.holds(entry.first)) return false;
  for (int32_t L = entry.fromBottom ? k.Bb : k.Bt; k.isOnBus(L);) {
    for (uint64_t xs = k.X - k.b;; xs -= k.b) {
      if (entry.testsBusLevel && !s.H(xs, k.X, L)) break;
      for (int32_t y = entry.first; entry.holds(y);) {
        if (!s.V(xs, y, L)) break;
        for (uint64_t x2 = k.px + k.a;; x2 += k.b) {
          if (!s.H(xs, x2, y)) break;
          if (!s.V(x2, y, k.py)) continue;
          slot = {{horizontalPiece(xs, k.X, L, 0, 0), horizontalPiece(xs, x2, y, entry.midRow, 0),
                   k.stub(x2)},
                  {vPiece(xs, y, L, kBeginBus), vPiece(x2, y, k.py, kEndBus)}};
          level = y;
          return true;
        }
        if (!moveLevel(y, entry.delta)) return false;
      }
    }
    if (!moveLevel(L, entry.fromBottom ? -k.m : k.m)) return false;
  }
  return false;
}

}  // namespace

bool routeAfterStacked(StrategySearch& s, const EndPortProblem& k, bool barBelow) {
  const int32_t m = k.m;
  int32_t y2 = 0;
  int32_t y3 = 0;
  if (!barBelow) {
    // Over the End bar, then between the bars; the one between wins a tie.
    searchBusLine(s, k, {k.Et - m, -m, std::nullopt, k.Bt, k.rowE, true, false}, s.k2, y2);
    searchBusLine(s, k, {k.overBegin(), -m, k.Eb + m, k.Bt, k.rowTop, false, false}, s.k3, y3);
    if (!s.k2.isEmpty() || !s.k3.isEmpty())
      return chooseFound(s, levelDistance(y2, k.Et) < levelDistance(y3, k.Tt));
    searchFromEarlier(s, k, {false, true, k.Et - m, -m, std::nullopt, k.rowE}, s.k2, y2);
    searchFromEarlier(s, k, {false, true, k.overBegin(), -m, k.Eb + m, k.rowTop}, s.k3, y3);
    return chooseFound(s, levelDistance(y2, k.Et) < levelDistance(y3, k.Tt));
  }
  // Between the bars, then under the End bar; the one between wins a tie.
  searchBusLine(s, k, {k.Ub + m, m, k.Et - m, k.Bb, k.rowBottom, false, false}, s.k2, y2);
  searchBusLine(s, k, {k.Eb + m, m, std::nullopt, k.Bb, k.rowE, false, true}, s.k3, y3);
  if (!s.k2.isEmpty() || !s.k3.isEmpty())
    return chooseFound(s, levelDistance(y2, k.Ub) <= levelDistance(y3, k.Eb));
  searchFromEarlier(s, k, {true, true, k.Ub + m, m, k.Et - m, k.rowBottom}, s.k2, y2);
  searchFromEarlier(s, k, {true, true, k.Eb + m, m, std::nullopt, k.rowE}, s.k3, y3);
  return chooseFound(s, levelDistance(y2, k.Ub) <= levelDistance(y3, k.Eb));
}

bool routeAfterBeside(StrategySearch& s, const EndPortProblem& k) {
  const int32_t m = k.m;
  int32_t y2 = 0;
  int32_t y3 = 0;
  searchBusLineByLane(s, k, {k.overBegin(), -m, std::nullopt, k.Bt, k.rowTop, true, false}, s.k2,
                      y2);
  searchBusLineByLane(s, k, {k.Ub + m, m, std::nullopt, k.Bb, k.rowBottom, false, true}, s.k3, y3);
  if (!s.k2.isEmpty() || !s.k3.isEmpty())
    return chooseFound(s, levelDistance(y2, k.Tt) <= levelDistance(y3, k.Ub));
  const bool testsBusLevel = k.Tt != k.Ut;
  searchFromEarlier(s, k, {false, testsBusLevel, k.overBegin(), -m, std::nullopt, k.rowTop}, s.k2,
                    y2);
  searchFromEarlier(s, k, {true, testsBusLevel, k.Ub + m, m, std::nullopt, k.rowBottom}, s.k3, y3);
  if (s.k2.isEmpty() || s.k3.isEmpty()) return chooseFound(s, true);
  // Of two detours the nearer one wins before crossings are counted.
  if (levelDistance(y2, k.Tt) <= levelDistance(y3, k.Ub)) return s.choose(s.k2);
  const LinkRouterEngine& router = *s.context().router;
  const bool fewer = router.countCrossings(s.k2.horizontals, s.k2.verticals) <
                     router.countCrossings(s.k3.horizontals, s.k3.verticals);
  return s.choose(fewer ? s.k2 : s.k3);
}

}  // namespace chart
