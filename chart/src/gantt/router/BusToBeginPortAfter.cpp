// The searches of a Begin port at or after the End side's bus: from the bus line or a bus level
// forward to the stub, around the Begin bar, or around the whole End side.
#include <algorithm>

#include "gantt/router/BusToBeginPortSearch.h"
#include "gantt/router/LinkRecord.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

bool isInBus(const BeginPortProblem& k, int32_t e) { return k.busTop <= e && e <= k.busBottom; }

/// A vertical from an inner level outward; over the bus it is written from the outer (upper) end.
RouteEntry outward(bool over, uint64_t x, int32_t inner, int32_t outer, uint32_t flags) {
  return over ? verticalPiece(x, outer, inner, flags) : verticalPiece(x, inner, outer, flags);
}
bool isOutwardFree(const StrategySearch& s, bool over, uint64_t x, int32_t inner, int32_t outer) {
  return over ? s.V(x, outer, inner) : s.V(x, inner, outer);
}

/// The bar above (over) or below the bus: the bus's end nearer the bar and the step along the bus
/// away from it.
struct BarSide {
  bool barAbove;
  int32_t nearEnd(const BeginPortProblem& k) const { return barAbove ? k.busTop : k.busBottom; }
  int32_t inward(const BeginPortProblem& k) const { return barAbove ? k.c : -k.c; }
  /// A vertical between a bus level and the port's level (or a level on the bar's side).
  RouteEntry fromBus(uint64_t x, int32_t e, int32_t y, uint32_t flags) const {
    return barAbove ? verticalPiece(x, y, e, flags) : verticalPiece(x, e, y, flags);
  }
  bool isFromBusFree(const StrategySearch& s, uint64_t x, int32_t e, int32_t y) const {
    return barAbove ? s.V(x, y, e) : s.V(x, e, y);
  }
};

/// A level between the bus's side and the stub: the route leaves the bus at level e to a lane s,
/// turns to the level y, runs back to the stub's end t and turns to the port.
struct LaneLevel {
  uint64_t s0;
  int32_t first, delta;
  int32_t last;
  uint64_t t0;
  uint64_t midRow;
  uint32_t laneFlag, stubFlag;

  bool hasRoom(int32_t y) const { return delta > 0 ? y <= last : y >= last; }
};

bool searchLaneLevel(StrategySearch& s, const BeginPortProblem& k, BarSide side,
                     const LaneLevel& level, RouteCandidate& slot, int32_t& found) {
  // The first level does not depend on the lane: without room there, no lane can succeed.
  if (!level.hasRoom(level.first)) return false;
  for (int32_t e = side.nearEnd(k); isInBus(k, e);) {
    for (uint64_t sx = level.s0;; sx += k.step) {
      if (!s.H(k.busX, sx, e)) break;
      for (int32_t y = level.first;;) {
        if (!level.hasRoom(y) || !side.isFromBusFree(s, sx, e, y)) break;
        for (uint64_t t = level.t0;; t -= k.step) {
          if (!s.H(t, k.px, k.py)) return false;
          if (!s.H(t, sx, y)) break;
          if (!isToPortFree(s, t, y, k.py, !side.barAbove)) continue;
          RouteCandidate pieces{{horizontalPiece(k.busX, sx, e, 0, 0)}, {}};
          if (sx == t) {
            pieces.verticals.push_back(side.fromBus(sx, e, k.py, kBeginBus | kEndBus));
          } else {
            pieces.horizontals.push_back(horizontalPiece(t, sx, y, level.midRow, 0));
            pieces.verticals.push_back(side.fromBus(sx, e, y, level.laneFlag));
            pieces.verticals.push_back(toPort(t, y, k.py, !side.barAbove, level.stubFlag));
          }
          pieces.horizontals.push_back(k.beginStub(t));
          slot = pieces;
          found = y;
          return true;
        }
        if (!moveLevel(y, level.delta)) return false;
      }
    }
    if (!moveLevel(e, side.inward(k))) return false;
  }
  return false;
}

/// The Begin bar above or below the bus.
bool routeBesideBus(StrategySearch& s, const BeginPortProblem& k, bool barAbove) {
  const BarSide side{barAbove};
  const int32_t near = side.nearEnd(k);
  if (s.H(k.busX, k.px, k.py) && side.isFromBusFree(s, k.busX, near, k.py))
    return s.choose({{k.beginStub(k.busX)}, {side.fromBus(k.busX, near, k.py, kEndBus)}});
  // One step from a bus level to the stub's end; a blocked stub gives the step up.
  auto oneStep = [&] {
    for (int32_t e = near; isInBus(k, e);) {
      for (uint64_t sx = k.busX + k.step; !(sx > k.px - k.lead); sx += k.step) {
        if (!s.H(sx, k.px, k.py)) return false;
        if (!s.H(k.busX, sx, e)) break;
        if (side.isFromBusFree(s, sx, e, k.py))
          return s.choose({{k.beginStub(sx), horizontalPiece(k.busX, sx, e, 0, 0)},
                           {side.fromBus(sx, e, k.py, kBeginBus | kEndBus)}});
      }
      if (!moveLevel(e, side.inward(k))) return false;
    }
    return false;
  };
  if (oneStep()) return true;
  const int32_t c = k.c;
  const int32_t overSide = std::min(k.sideTop, k.busTop) - c;
  int32_t y2 = 0;
  int32_t y3 = 0;
  if (barAbove) {
    // Under the Begin bar, then over the End side.
    searchLaneLevel(s, k, side,
                    {k.px - k.lead + k.step, k.bBot + c, c, overSide, k.px - k.lead, k.rowB,
                     kEndBus, kBeginBus},
                    s.k2, y2);
    searchLaneLevel(
        s, k, side,
        {k.busX, overSide, -c, k.bBot + c, k.busX - k.step, k.rowTop, kEndBus, kBeginBus}, s.k3,
        y3);
    return chooseFound(s, levelDistance(y2, k.bBot) <= levelDistance(y3, k.sideTop));
  }
  // Under the End side, then over the Begin bar.
  searchLaneLevel(
      s, k, side,
      {k.busX, k.sideBottom + c, c, k.bTop - c, k.busX - k.step, k.rowBottom, kBeginBus, kEndBus},
      s.k2, y2);
  searchLaneLevel(s, k, side,
                  {k.px - k.lead + k.step, k.bTop - c, -c, k.sideBottom + c, k.px - k.lead, k.rowB,
                   kBeginBus, kEndBus},
                  s.k3, y3);
  return chooseFound(s, levelDistance(y2, k.sideBottom) < levelDistance(y3, k.bTop));
}

/// A level over (or under) the Begin bar within the bus's height, from the bus line to the stub.
bool searchBesideBar(StrategySearch& s, const BeginPortProblem& k, bool over, RouteCandidate& slot,
                     int32_t& found) {
  const int32_t delta = over ? -k.c : k.c;
  for (int32_t y = over ? k.bTop - k.c : k.bBot + k.c; over ? y >= k.busTop : y <= k.busBottom;) {
    for (uint64_t t = k.px - k.lead; !(t < k.busX + k.step); t -= k.step) {
      if (!s.H(t, k.px, k.py)) return false;
      if (!s.H(k.busX, t, y)) break;
      if (isToPortFree(s, t, y, k.py, over)) {
        slot = {{k.beginStub(t), horizontalPiece(k.busX, t, y, k.rowB, 0)},
                {toPort(t, y, k.py, over, kEndBus)}};
        found = y;
        return true;
      }
    }
    if (!moveLevel(y, delta)) return false;
  }
  return false;
}

/// Around the whole End side: from a bus level e right to s, out to the level u beyond the End
/// side, back to t, out to v, right to a, in to the level w beyond the Begin bar, back to b and in
/// to the stub.
bool searchAroundSide(StrategySearch& s, const BeginPortProblem& k, bool over, RouteCandidate& slot,
                      int32_t& found) {
  const int32_t o = over ? -k.c : k.c;
  const uint64_t stubEnd = k.px - k.lead;
  const uint64_t firstStubEnd = k.busX + k.step;
  // The stub's end is tried from the same time every time: too near the bus, it never fits.
  if (stubEnd < firstStubEnd) return false;
  int32_t e = over ? k.busTop : k.busBottom;
  uint64_t a = stubEnd;
  uint64_t b = stubEnd;
  uint64_t sx = 0, t = 0;
  int32_t u = 0, v = 0, w = 0;
  enum Step {
    BusLevel,
    Lane,
    LeaveBus,
    Climb,
    Across,
    Outer,
    Return,
    Beside,
    StubEnd,
    Stub,
    Found
  };
  Step step = BusLevel;
  auto nextBusLevel = [&] {
    if (!moveLevel(e, -o)) return false;
    step = BusLevel;
    return true;
  };
  auto moveOut = [&](int32_t& y, Step next) {
    if (!moveLevel(y, o)) return false;
    step = next;
    return true;
  };
  for (;;) {
    switch (step) {
      case BusLevel:
        if (!isInBus(k, e)) return false;
        sx = k.busX;
        step = Lane;
        break;
      case Lane:
        if (sx >= a || sx >= b) {
          if (!nextBusLevel()) return false;
          break;
        }
        if (!k.isSideInOneRow && !s.H(k.busX, sx, e)) {
          if (!nextBusLevel()) return false;
          break;
        }
        u = over ? std::min(k.sideTop, k.busTop) - k.c : k.sideBottom + k.c;
        step = LeaveBus;
        break;
      case LeaveBus:
        if (!isOutwardFree(s, over, sx, e, u)) {
          sx += k.step;
          step = Lane;
          break;
        }
        t = k.busX;
        step = Climb;
        break;
      case Climb:
        if (!s.H(t, sx, u)) {
          if (!moveOut(u, LeaveBus)) return false;
          break;
        }
        if (__builtin_add_overflow(u, o, &v)) return false;
        step = Across;
        break;
      case Across:
        if (!isOutwardFree(s, over, t, u, v)) {
          t -= k.step;
          step = Climb;
          break;
        }
        a = stubEnd;
        step = Outer;
        break;
      case Outer:
        if (!s.H(t, a, v)) {
          if (!moveOut(v, Across)) return false;
          break;
        }
        w = over ? k.bTop - k.c : k.bBot + k.c;
        step = Return;
        break;
      case Return:
        if (!isOutwardFree(s, over, a, w, v)) {
          a += k.step;
          step = Outer;
          break;
        }
        b = stubEnd;
        step = b < firstStubEnd ? Beside : Stub;
        break;
      case Beside:
        if (!moveOut(w, Return)) return false;
        break;
      case Stub:
        if (!s.H(b, a, w)) {
          step = Beside;
          break;
        }
        if (isOutwardFree(s, over, b, k.py, w)) {
          step = Found;
          break;
        }
        step = StubEnd;
        break;
      case StubEnd:
        b -= k.step;
        step = b < firstStubEnd ? Beside : Stub;
        break;
      case Found: {
        // A single turn on each side lies one line nearer when the level there is free.
        int32_t nearer = 0;
        if (sx == t && a == b && !__builtin_add_overflow(v, -o, &nearer) && s.H(t, a, nearer))
          v = nearer;
        RouteCandidate pieces;
        if (sx != k.busX) pieces.horizontals.push_back(horizontalPiece(k.busX, sx, e, 0, 0));
        if (sx == t) {
          pieces.verticals.push_back(outward(over, sx, e, v, kBeginBus));
        } else {
          pieces.horizontals.push_back(horizontalPiece(t, sx, u, over ? k.rowTop : k.rowB, 0));
          pieces.verticals.push_back(outward(over, sx, e, u, kEndBus));
          pieces.verticals.push_back(outward(over, t, u, v, kBeginBus));
        }
        pieces.horizontals.push_back(horizontalPiece(t, a, v, 0, 0));
        if (a == b) {
          pieces.verticals.push_back(outward(over, a, k.py, v, kEndBus));
        } else {
          pieces.horizontals.push_back(horizontalPiece(b, a, w, k.rowB, 0));
          pieces.verticals.push_back(outward(over, a, w, v, kEndBus));
          pieces.verticals.push_back(outward(over, b, k.py, w, kBeginBus));
        }
        pieces.horizontals.push_back(k.beginStub(b));
        slot = pieces;
        found = v;
        return true;
      }
    }
  }
}

/// The Begin bar level with the bus.
bool routeLevelWithBus(StrategySearch& s, const BeginPortProblem& k, const RouteContext& context) {
  if (k.busTop <= k.py && k.py <= k.busBottom &&
      isHorizontalFreeAtOnce(context, k.busX, k.px, k.py))
    return s.choose({{k.beginStub(k.busX)}, {}});
  int32_t y2 = 0;
  int32_t y3 = 0;
  searchBesideBar(s, k, true, s.k2, y2);
  if (searchBesideBar(s, k, false, s.k3, y3))
    return chooseFound(s, levelDistance(y2, k.bTop) <= levelDistance(y3, k.bBot));
  if (!s.k2.isEmpty()) return s.choose(s.k2);
  searchAroundSide(s, k, true, s.k2, y2);
  searchAroundSide(s, k, false, s.k3, y3);
  return chooseFound(s, levelDistance(y2, k.sideTop) <= levelDistance(y3, k.sideBottom));
}

}  // namespace

bool routeBeginAfterBus(StrategySearch& s, const BeginPortProblem& k, const RouteContext& context,
                        BusToBeginPortStrategy::Height height) {
  using Height = BusToBeginPortStrategy::Height;
  if (height == Height::Overlap) return routeLevelWithBus(s, k, context);
  return routeBesideBus(s, k, height == Height::Above);
}

void fallbackBeginAfterBus(LinkRecord& record, const BeginPortProblem& k,
                           BusToBeginPortStrategy::Height height) {
  using Height = BusToBeginPortStrategy::Height;
  const uint64_t t = k.px - k.lead;
  record.horizontals.push_back(k.beginStub(t));
  if (height == Height::Overlap) {
    const int32_t y = k.bTop - k.c;
    record.horizontals.push_back(horizontalPiece(k.busX, t, y, k.rowB, 0));
    record.verticals.push_back(verticalPiece(t, y, k.py, kEndBus));
    return;
  }
  const BarSide side{height == Height::Above};
  const int32_t near = side.nearEnd(k);
  record.horizontals.push_back(horizontalPiece(k.busX, t, near, 0, 0));
  record.verticals.push_back(side.fromBus(t, near, k.py, kBeginBus | kEndBus));
}

}  // namespace chart
