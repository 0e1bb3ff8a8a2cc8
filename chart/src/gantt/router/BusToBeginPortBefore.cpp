// The searches of a Begin port earlier than the End side's bus: a level beside the Begin bar or
// around the End side into the bus line, else a level reached from the bus's right.
#include <algorithm>
#include <optional>

#include "gantt/router/BusToBeginPortSearch.h"
#include "gantt/router/LinkRecord.h"
#include "gantt/router/LinkRouterEngine.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

/// A level that the stub's end reaches by one vertical and that runs to the bus line, which is
/// extended to it. last bounds the room between bar and bus (none: no bound); resetsLane moves
/// the stub's end back to its start with each new level; the bounds checks reject a found level
/// at or beyond the plot's edge.
struct BusLevel {
  int32_t first;
  int32_t delta;
  std::optional<int32_t> last;
  bool resetsLane;
  bool aboveBus, abovePort;
  uint64_t midRow;
  bool checksTop, checksBottom;

  bool hasRoom(int32_t y) const { return !last || (delta > 0 ? y <= *last : y >= *last); }

  RouteEntry busPiece(const BeginPortProblem& k, int32_t y) const {
    return aboveBus ? verticalPiece(k.busX, y, k.busTop, kEndBus)
                    : verticalPiece(k.busX, k.busBottom, y, kEndBus);
  }
  bool isBusFree(const StrategySearch& s, const BeginPortProblem& k, int32_t y) const {
    return aboveBus ? s.V(k.busX, y, k.busTop) : s.V(k.busX, k.busBottom, y);
  }
  RouteCandidate pieces(const BeginPortProblem& k, uint64_t t, int32_t y) const {
    return {{k.beginStub(t), horizontalPiece(t, k.busX, y, midRow, 0)},
            {toPort(t, y, k.py, abovePort, kBeginBus), busPiece(k, y)}};
  }
  bool isInBounds(const BeginPortProblem& k, uint64_t t, int32_t y) const {
    if (checksTop && y <= k.plotTop) return false;
    if (checksBottom && y >= k.plotBottom) return false;
    return t > k.shownBegin;
  }
};

/// A level beside the Begin bar: the level moves on a blocked horizontal, the stub's end earlier
/// on a blocked vertical.
bool searchBeside(StrategySearch& s, const BeginPortProblem& k, const BusLevel& level,
                  RouteCandidate& slot, int32_t& found) {
  uint64_t t = k.px - k.lead;
  for (int32_t y = level.first;;) {
    if (!level.hasRoom(y)) return false;
    for (;;) {
      if (!level.isBusFree(s, k, y)) return false;
      if (!s.H(t, k.busX, y)) break;
      if (isToPortFree(s, t, y, k.py, level.abovePort)) {
        if (!level.isInBounds(k, t, y)) return false;
        slot = level.pieces(k, t, y);
        found = y;
        return true;
      }
      t -= k.step;
    }
    if (!moveLevel(y, level.delta)) return false;
    if (level.resetsLane) t = k.px - k.lead;
  }
}

/// A level over or under the whole End side: a blocked vertical at the stub's end moves it earlier
/// and starts the levels again; a blocked horizontal moves the level on.
bool searchAround(StrategySearch& s, const BeginPortProblem& k, const BusLevel& level,
                  RouteCandidate& slot, int32_t& found) {
  for (uint64_t t = k.px - k.lead;; t -= k.step) {
    for (int32_t y = level.first;;) {
      if (!level.isBusFree(s, k, y)) return false;
      if (!isToPortFree(s, t, y, k.py, level.abovePort)) break;
      if (s.H(t, k.busX, y)) {
        if (!level.isInBounds(k, t, y)) return false;
        slot = level.pieces(k, t, y);
        found = y;
        return true;
      }
      if (!moveLevel(y, level.delta)) return false;
    }
  }
}

/// A level reached from a bus level on the bus's right: the route leaves the bus at level e to a
/// lane s right of it, climbs or drops at s to the level y and runs back along it to the stub's end.
struct SideLevel {
  int32_t eFirst, eDelta;
  /// Whether the horizontal leaving the bus is tested (not when the End side's bars share a top).
  bool testsLeave;
  int32_t first, delta;
  std::optional<int32_t> last;
  bool aboveBus, abovePort;
  uint64_t midRow;

  bool hasRoom(int32_t y) const { return !last || (delta > 0 ? y <= *last : y >= *last); }
};

bool searchFromSide(StrategySearch& s, const BeginPortProblem& k, const SideLevel& level,
                    RouteCandidate& slot, int32_t& found) {
  // The first level does not depend on the lane: without room there, no lane can succeed.
  if (!level.hasRoom(level.first)) return false;
  // Past the last bar and piece every lane searches alike, so a lane there that finds nothing ends
  // the search: the lanes after it, all of them, would find nothing either (only the budget would
  // end them). The bound is taken once the lanes have passed the bars.
  const LinkRouterEngine& router = *s.context().router;
  std::optional<uint64_t> bound;
  for (int32_t e = level.eFirst; k.busTop <= e && e <= k.busBottom;) {
    for (uint64_t sx = k.busX + k.step;; sx += k.step) {
      if (level.testsLeave && !s.H(k.busX, sx, e)) break;
      for (int32_t y = level.first;;) {
        if (!level.hasRoom(y) || !(level.aboveBus ? s.V(sx, y, e) : s.V(sx, e, y))) break;
        for (uint64_t t = k.px - k.lead;; t -= k.step) {
          if (!s.H(t, sx, y)) break;
          if (isToPortFree(s, t, y, k.py, level.abovePort)) {
            const RouteEntry climb = level.aboveBus ? verticalPiece(sx, y, e, kEndBus)
                                                    : verticalPiece(sx, e, y, kEndBus);
            slot = {{horizontalPiece(k.busX, sx, e, 0, 0),
                     horizontalPiece(t, sx, y, level.midRow, 0), k.beginStub(t)},
                    {climb, toPort(t, y, k.py, level.abovePort, kBeginBus)}};
            found = y;
            return true;
          }
        }
        if (!moveLevel(y, level.delta)) return false;
      }
      if (!bound && sx >= router.barsRight()) bound = router.laneBound(k.step);
      if (bound && sx >= *bound) return false;
    }
    if (!moveLevel(e, level.eDelta)) return false;
  }
  return false;
}

/// The two levels beside the bar (or around the End side) and the two reached from the bus's side,
/// in search order, with the tie rules of each pair.
struct BeforeBusShapes {
  BusLevel a, b;
  bool around;
  SideLevel c1, c2;
  int32_t edgeA, edgeB;
  bool aWinsEqual;
};

using Height = BusToBeginPortStrategy::Height;

BeforeBusShapes shapesOf(const BeginPortProblem& k, Height height) {
  const int32_t c = k.c;
  const int32_t overSide = std::min(k.sideTop, k.busTop) - c;
  switch (height) {
    case Height::Above:
      return {{k.bTop - c, -c, std::nullopt, true, true, true, k.rowB, true, false},
              {k.bBot + c, c, overSide, false, true, false, k.rowB, false, false},
              false,
              {k.busTop, c, true, k.bTop - c, -c, std::nullopt, true, true, k.rowB},
              {k.busTop, c, true, k.bBot + c, c, overSide, true, false, k.rowB},
              k.bTop,
              k.bBot,
              false};
    case Height::Below:
      return {{k.bTop - c, -c, k.sideBottom + c, true, false, true, k.rowB, false, false},
              {k.bBot + c, c, std::nullopt, true, false, false, k.rowB, false, true},
              false,
              {k.busBottom, -c, true, k.bTop - c, -c, k.sideBottom + c, false, true, k.rowB},
              {k.busBottom, -c, true, k.bBot + c, c, std::nullopt, false, false, k.rowB},
              k.bTop,
              k.bBot,
              true};
    case Height::Overlap:
      break;
  }
  return {{overSide, -c, std::nullopt, true, true, true, k.rowTop, true, false},
          {k.sideBottom + c, c, std::nullopt, true, false, false, k.rowBottom, false, true},
          true,
          {k.busTop, c, !k.isSideInOneRow, overSide, -c, std::nullopt, true, true, k.rowTop},
          {k.busBottom, -c, !k.isSideInOneRow, k.sideBottom + c, c, std::nullopt, false, false,
           k.rowBottom},
          k.sideTop,
          k.sideBottom,
          true};
}

}  // namespace

bool routeBeginBeforeBus(StrategySearch& s, const BeginPortProblem& k, Height height) {
  const BeforeBusShapes shapes = shapesOf(k, height);
  auto wins = [&](int32_t y2, int32_t y3) {
    const int64_t d2 = levelDistance(y2, shapes.edgeA);
    const int64_t d3 = levelDistance(y3, shapes.edgeB);
    return shapes.aWinsEqual ? d2 <= d3 : d2 < d3;
  };
  int32_t y2 = 0;
  int32_t y3 = 0;
  auto search = shapes.around ? searchAround : searchBeside;
  search(s, k, shapes.a, s.k2, y2);
  if (search(s, k, shapes.b, s.k3, y3)) return chooseFound(s, wins(y2, y3));
  if (!s.k2.isEmpty()) return s.choose(s.k2);
  searchFromSide(s, k, shapes.c1, s.k2, y2);
  searchFromSide(s, k, shapes.c2, s.k3, y3);
  return chooseFound(s, wins(y2, y3));
}

void fallbackBeginBeforeBus(LinkRecord& record, const BeginPortProblem& k, Height height) {
  const BeforeBusShapes shapes = shapesOf(k, height);
  // The level between bar and bus: B of the bar above, A of the bar below, A over the End side.
  const BusLevel& level = height == Height::Above ? shapes.b : shapes.a;
  const RouteCandidate pieces = level.pieces(k, k.px - k.lead, level.first);
  appendFirstNonEmptyPair(pieces, {}, {}, record.horizontals, record.verticals);
}

}  // namespace chart
