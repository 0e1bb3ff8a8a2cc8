#include "gantt/router/OneToOnePortStrategies.h"

#include <optional>
#include <utility>

#include "gantt/router/LinkRecord.h"
#include "gantt/router/PortRouteSupport.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kBeginSideStub;
using RouteFlags::kEndBus;
using RouteFlags::kEndSideStub;

/// A level between the two stubs: where it starts and moves, the last level the gap leaves (none:
/// no bound), whether it lies above each port, and the rows of its middle piece and the End stub.
struct LevelShape {
  int32_t first;
  int32_t delta;
  std::optional<int32_t> last;
  bool aboveBegin, aboveEnd;
  uint64_t midRow, endStubRow;

  bool hasRoom(int32_t y) const { return !last || (delta > 0 ? y <= *last : y >= *last); }

  RouteCandidate pieces(const BeginPortProblem& k, uint64_t t1, uint64_t t2, int32_t y) const {
    return {{k.beginStub(t1), horizontalPiece(t1, t2, y, midRow, 0),
             horizontalPiece(k.qx, t2, k.qy, endStubRow, kEndSideStub)},
            {toPort(t1, y, k.py, aboveBegin, kBeginBus), toPort(t2, y, k.qy, aboveEnd, kEndBus)}};
  }
};

/// The Begin stub's end moves earlier, the level outward and the End stub's end later until the
/// three pieces are free; a level without room moves the Begin stub's end on. Stores the found
/// route into slot and its level into level. Ends without a route once no earlier end can find one.
bool searchLevel(StrategySearch& s, const BeginPortProblem& k, const LevelShape& shape,
                 RouteCandidate& slot, int32_t& level) {
  // The first level does not depend on the stub's end: without room there, no end can succeed.
  if (!shape.hasRoom(shape.first)) return false;
  for (uint64_t t1 = k.px - k.lead;; t1 -= k.step) {
    bool isLevelCut = false;
    for (int32_t y = shape.first; shape.hasRoom(y);) {
      if (!isToPortFree(s, t1, y, k.py, shape.aboveBegin)) {
        isLevelCut = true;
        break;
      }
      for (uint64_t t2 = k.qx + k.lead;; t2 += k.step) {
        if (!s.H(t1, t2, y)) break;
        if (isToPortFree(s, t2, y, k.qy, shape.aboveEnd)) {
          slot = shape.pieces(k, t1, t2, y);
          level = y;
          return true;
        }
      }
      if (!moveLevel(y, shape.delta)) return false;
    }
    // Every level of the room was tried from an end not later than the End stub's: an earlier end
    // only lengthens each level's horizontal, which stays blocked where it was, and the End side's
    // verticals do not change, so no earlier end can succeed.
    if (!isLevelCut && t1 <= k.qx + k.lead) return false;
  }
}

LevelShape overRow(const BeginPortProblem& k) {
  return {k.bTop - k.c, -k.c, std::nullopt, true, true, k.rowB, k.rowB};
}
LevelShape underRow(const BeginPortProblem& k) {
  return {k.bBot + k.c, k.c, std::nullopt, false, false, k.rowB, k.rowB};
}

/// The level next to the Begin bar and the one next to the End bar, in the gap between them.
LevelShape nextToBegin(const BeginPortProblem& k, bool beginBelow) {
  if (beginBelow) return {k.bTop - k.c, -k.c, k.eBot + k.c, true, false, k.rowB, k.rowE};
  return {k.bBot + k.c, k.c, k.eTop - k.c, false, true, k.rowB, k.rowE};
}
LevelShape nextToEnd(const BeginPortProblem& k, bool beginBelow) {
  if (beginBelow) return {k.eBot + k.c, k.c, k.bTop - k.c, true, false, k.rowE, k.rowE};
  return {k.eTop - k.c, -k.c, k.bBot + k.c, false, true, k.rowE, k.rowE};
}

/// The S of the End-first row: up (or down) from the End stub's end, back along the level and into
/// the Begin stub's end, which lies later. The stubs' ends stay between the two ports.
struct RowS {
  bool over;

  int32_t first(const BeginPortProblem& k) const { return over ? k.bTop - k.c : k.bBot + k.c; }

  RouteCandidate pieces(const BeginPortProblem& k, uint64_t t1, uint64_t t2, int32_t y) const {
    return {{k.beginStub(t1), horizontalPiece(t2, t1, y, k.rowB, 0),
             horizontalPiece(k.qx, t2, k.qy, k.rowB, kEndSideStub)},
            {toPort(t1, y, k.py, over, kEndBus), toPort(t2, y, k.qy, over, kBeginBus)}};
  }

  bool search(StrategySearch& s, const BeginPortProblem& k, RouteCandidate& slot,
              int32_t& level) const {
    const uint64_t firstT2 = k.qx + k.lead;
    const uint64_t lastT2 = k.px - k.lead;
    for (uint64_t t1 = k.px - k.lead; !(t1 < firstT2); t1 -= k.step) {
      for (int32_t y = first(k);;) {
        if (!isToPortFree(s, t1, y, k.py, over)) break;
        for (uint64_t t2 = firstT2; !(t2 > lastT2); t2 += k.step) {
          if (!s.H(t2, t1, y)) break;
          if (isToPortFree(s, t2, y, k.qy, over)) {
            slot = pieces(k, t1, t2, y);
            level = y;
            return true;
          }
        }
        if (!moveLevel(y, over ? -k.c : k.c)) return false;
      }
    }
    return false;
  }
};

}  // namespace

bool SameRowBeginFirstStrategy::applies(const RouteContext& context) const {
  const BeginPortProblem k(context);
  return k.bTop == k.eTop && k.px <= k.qx;
}

bool SameRowBeginFirstStrategy::route(LinkRecord& record, const RouteContext& context) const {
  StrategySearch s(context);
  const BeginPortProblem k(context);
  return s.run(record, [&] {
    int32_t over = 0;
    int32_t under = 0;
    if (!searchLevel(s, k, overRow(k), s.k2, over)) return false;
    searchLevel(s, k, underRow(k), s.k3, under);
    return chooseFound(s, levelDistance(over, k.bTop) <= levelDistance(under, k.bBot));
  });
}

void SameRowBeginFirstStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const BeginPortProblem k(context);
  const LevelShape shape = overRow(k);
  const RouteCandidate pieces = shape.pieces(k, k.px - k.lead, k.qx + k.lead, shape.first);
  appendFirstNonEmptyPair(pieces, {}, {}, record.horizontals, record.verticals);
}

bool SameRowEndFirstStrategy::applies(const RouteContext& context) const {
  const BeginPortProblem k(context);
  return k.bTop == k.eTop && k.px > k.qx;
}

bool SameRowEndFirstStrategy::route(LinkRecord& record, const RouteContext& context) const {
  StrategySearch s(context);
  const BeginPortProblem k(context);
  return s.run(record, [&] {
    if (k.py == k.qy && isHorizontalFreeAtOnce(context, k.qx, k.px, k.qy))
      return s.choose(
          {{horizontalPiece(k.qx, k.px, k.qy, k.rowB, kBeginSideStub | kEndSideStub)}, {}});
    int32_t over = 0;
    int32_t under = 0;
    RowS{true}.search(s, k, s.k2, over);
    RowS{false}.search(s, k, s.k3, under);
    return chooseFound(s, levelDistance(over, k.bTop) <= levelDistance(under, k.bBot));
  });
}

void SameRowEndFirstStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const BeginPortProblem k(context);
  const RowS shape{true};
  const RouteCandidate pieces = shape.pieces(k, k.px - k.lead, k.qx + k.lead, shape.first(k));
  appendFirstNonEmptyPair(pieces, {}, {}, record.horizontals, record.verticals);
}

bool BarPairStrategy::applies(const RouteContext& context) const {
  const BeginPortProblem k(context);
  return m_beginBelow ? k.bTop > k.eBot : k.bBot < k.eTop;
}

bool BarPairStrategy::route(LinkRecord& record, const RouteContext& context) const {
  StrategySearch s(context);
  const BeginPortProblem k(context);
  const bool below = m_beginBelow;
  auto direct = [&] {
    if (!(k.px - k.qx > 2 * k.lead)) return false;
    // A stub whose first step is blocked is not tested along its length.
    const bool isEndStubTested = isHorizontalFreeAtOnce(context, k.qx, k.qx + k.step, k.qy);
    const bool isBeginStubTested = isHorizontalFreeAtOnce(context, k.px - k.step, k.px, k.py);
    if (!isEndStubTested && !isBeginStubTested) return false;
    for (uint64_t t = k.qx + k.lead; !(t > k.px - k.lead); t += k.step) {
      if (isEndStubTested && !s.H(k.qx, t, k.qy)) return false;
      if (isBeginStubTested && !s.H(t, k.px, k.py)) return false;
      if (isToPortFree(s, t, k.qy, k.py, below))
        return s.choose({{k.beginStub(t), horizontalPiece(k.qx, t, k.qy, k.rowE, kEndSideStub)},
                         {toPort(t, k.qy, k.py, below, kBeginBus | kEndBus)}});
    }
    return false;
  };
  return s.run(record, [&] {
    if (direct()) return true;
    // Strategy 3 tries the level next to the Begin bar first, strategy 4 the one next to the End bar.
    const LevelShape first = below ? nextToEnd(k, below) : nextToBegin(k, below);
    const LevelShape second = below ? nextToBegin(k, below) : nextToEnd(k, below);
    int32_t y2 = 0;
    int32_t y3 = 0;
    if (!searchLevel(s, k, first, s.k2, y2)) return false;
    searchLevel(s, k, second, s.k3, y3);
    if (below) return chooseFound(s, levelDistance(y2, k.eBot) < levelDistance(y3, k.bTop));
    return chooseFound(s, levelDistance(y2, k.bBot) <= levelDistance(y3, k.eTop));
  });
}

void BarPairStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const BeginPortProblem k(context);
  const LevelShape shape = nextToBegin(k, m_beginBelow);
  const RouteCandidate pieces = shape.pieces(k, k.px - k.lead, k.qx + k.lead, shape.first);
  appendFirstNonEmptyPair(pieces, {}, {}, record.horizontals, record.verticals);
}

}  // namespace chart
