#include "gantt/router/RightEndStubStrategy.h"

#include <algorithm>
#include <cstdlib>

#include "gantt/router/EndSideSearch.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

/// The levels of one search: the first, the step, and the bound of a level in the gap.
struct LevelRun {
  int64_t first;
  int64_t step;
  bool bounded;
  int64_t low, high;

  bool holds(int64_t y) const { return fitsPixel(y) && (!bounded || (low <= y && y <= high)); }
};

/// One search of a stage: its levels, the ends of the two buses it joins (or scans from), the
/// row of its level line and the bar edge its level is measured against.
struct SearchShape {
  LevelRun levels;
  int32_t bEnd, eEnd;
  uint64_t row;
  int32_t edge;
};

using Placement = RightEndStubStrategy::Placement;

/// The two buses, the shown time span and the two searches of each stage.
struct AwayPair {
  uint64_t xB, xE;
  int32_t bT, bB, eT, eB;
  int32_t c;
  uint64_t C;
  uint64_t shownBegin, shownEnd;
  /// The searches of stages 1, 2 and 4, and those of stage 3 (left of the Begin bus).
  SearchShape first, second, firstBesideBegin, secondBesideBegin;
  /// Whether the first search wins a tie of distances.
  bool firstWinsTie;
  /// Beside each other, a side whose bars lie in one row needs no test of its stub in stage 4.
  bool skipBeginStub = false, skipEndStub = false;

  AwayPair(const RouteContext& context, Placement placement)
      : xB(context.beginBus.left()),
        xE(context.endBus.left()),
        bT(context.beginBus.upper()),
        bB(context.beginBus.lower()),
        eT(context.endBus.upper()),
        eB(context.endBus.lower()),
        c(context.lineSpacingPx),
        C(context.lineSpacing),
        shownBegin(context.shownBegin.ticks()),
        shownEnd(context.shownEnd.ticks()),
        firstWinsTie(placement != Placement::Above) {
    const int64_t top1 = context.beginTopBar.upper();
    const int64_t bot1 = context.beginBottomBar.lower();
    const int64_t top2 = context.endTopBar.upper();
    const int64_t bot2 = context.endBottomBar.lower();
    const int64_t up = -int64_t{c};
    const int64_t down = c;
    auto edge = [](int64_t y) { return static_cast<int32_t>(y); };
    switch (placement) {
      case Placement::Above: {
        // Over the End side, then the gap: from above the Begin side up, or (stage 3) from below
        // the End side down.
        first = {{std::min<int64_t>(top2, eT) - c, up, false, 0, 0},
                 bT,
                 eT,
                 context.endTopRow,
                 edge(top2)};
        second = {{std::min<int64_t>(top1, bT) - c, up, true, bot2 + c, INT32_MAX},
                  bT,
                  eB,
                  context.beginTopRow,
                  edge(top1)};
        firstBesideBegin = first;
        secondBesideBegin = {
            {bot2 + c, down, true, INT32_MIN, top1 - c}, bT, eB, context.endBottomRow, edge(bot2)};
        break;
      }
      case Placement::Below: {
        // The gap, then under the End side.
        second = {{bot2 + c, down, false, 0, 0}, bB, eB, context.endBottomRow, edge(bot2)};
        first = {{bot1 + c, down, true, INT32_MIN, std::min<int64_t>(top2 - c, int64_t{eT} - c)},
                 bB,
                 eT,
                 context.beginBottomRow,
                 edge(bot1)};
        firstBesideBegin = {{std::min<int64_t>(top2, eT) - c, up, true, bot1 + c, INT32_MAX},
                            bB,
                            eT,
                            context.endTopRow,
                            edge(top2)};
        secondBesideBegin = second;
        break;
      }
      case Placement::Beside: {
        // Over both sides, from the higher side's top, then under both.
        int64_t over = 0;
        if (top1 != top2)
          over = top1 < top2 ? std::min<int64_t>(top1, bT) : std::min<int64_t>(top2, eT);
        else
          over = bT > top1 && eT > top2 ? top1 : std::min<int64_t>(bT, eT);
        first = {{over - c, up, false, 0, 0},
                 bT,
                 eT,
                 top1 < top2 ? context.beginTopRow : context.endTopRow,
                 edge(std::min(top1, top2))};
        second = {{std::max(bot1, bot2) + c, down, false, 0, 0},
                  bB,
                  eB,
                  bot1 > bot2 ? context.beginBottomRow : context.endBottomRow,
                  edge(std::max(bot1, bot2))};
        firstBesideBegin = first;
        secondBesideBegin = second;
        skipBeginStub = top1 == context.beginBottomBar.upper();
        skipEndStub = top2 == context.endBottomBar.upper();
        break;
      }
    }
  }

  bool inB(int64_t y) const { return bT <= y && y <= bB; }
  bool inE(int64_t y) const { return eT <= y && y <= eB; }
  /// The scans along a bus from the end a shape joins, inwards.
  int64_t beginScanStep(const SearchShape& shape) const {
    return shape.bEnd == bT ? c : -int64_t{c};
  }
  int64_t endScanStep(const SearchShape& shape) const { return shape.eEnd == eT ? c : -int64_t{c}; }
};

class AwaySearch {
 public:
  AwaySearch(const RouteContext& context, Placement placement)
      : s(context), k(context, placement) {}

  bool route(LinkRecord& record) {
    return s.run(record, [&] {
      using Stage = bool (AwaySearch::*)(const SearchShape&, RouteCandidate&, int64_t&);
      const Stage stages[] = {&AwaySearch::straight, &AwaySearch::besideEnd,
                              &AwaySearch::besideBegin, &AwaySearch::besideBoth};
      for (const Stage stage : stages) {
        const bool besideBegin = stage == &AwaySearch::besideBegin;
        const SearchShape& first = besideBegin ? k.firstBesideBegin : k.first;
        const SearchShape& second = besideBegin ? k.secondBesideBegin : k.second;
        int64_t level2 = 0;
        int64_t level3 = 0;
        const bool found2 = (this->*stage)(first, s.k2, level2);
        const bool found3 = (this->*stage)(second, s.k3, level3);
        if (!found2 && !found3) continue;
        if (!found2 || !found3) return s.choose(found2 ? s.k2 : s.k3);
        if (const RouteCandidate* fewer = fewerCrossings(s)) return s.choose(*fewer);
        const int64_t distance2 = std::llabs(level2 - first.edge);
        const int64_t distance3 = std::llabs(level3 - second.edge);
        const bool firstWins = k.firstWinsTie ? distance2 <= distance3 : distance2 < distance3;
        return s.choose(firstWins ? s.k2 : s.k3);
      }
      return false;
    });
  }

 private:
  // Stage 1: one level line joining both buses stretched to it.
  bool straight(const SearchShape& shape, RouteCandidate& slot, int64_t& level) {
    for (int64_t y = shape.levels.first; shape.levels.holds(y); y += shape.levels.step) {
      if (!s.V(k.xB, pixel(y), shape.bEnd) || !s.V(k.xE, pixel(y), shape.eEnd)) return false;
      if (!s.H(k.xB, k.xE, pixel(y))) continue;
      slot = {{horizontalPiece(k.xB, k.xE, pixel(y), shape.row, 0)},
              {vPiece(k.xB, pixel(y), shape.bEnd, kBeginBus),
               vPiece(k.xE, pixel(y), shape.eEnd, kEndBus)}};
      level = y;
      return true;
    }
    return false;
  }

  // Stage 2: a stub out of the End bus's side to a column right of it.
  bool besideEnd(const SearchShape& shape, RouteCandidate& slot, int64_t& level) {
    const LevelRun& levels = shape.levels;
    // Without a level in the gap no column could ever succeed.
    if (!levels.holds(levels.first)) return false;
    for (int64_t yE = shape.eEnd; k.inE(yE); yE += k.endScanStep(shape))
      for (uint64_t x = k.xE + k.C;; x += k.C) {
        if (!s.H(k.xE, x, pixel(yE))) break;
        for (int64_t y = levels.first; levels.holds(y); y += levels.step) {
          if (!s.V(k.xB, pixel(y), shape.bEnd)) return false;
          if (!s.V(x, pixel(y), pixel(yE))) break;
          if (!s.H(k.xB, x, pixel(y))) continue;
          if (x >= k.shownEnd) return false;
          slot = {{hPiece(k.xE, pixel(yE), x), horizontalPiece(k.xB, x, pixel(y), shape.row, 0)},
                  {vPiece(x, pixel(y), pixel(yE), kEndBus),
                   vPiece(k.xB, pixel(y), shape.bEnd, kBeginBus)}};
          level = y;
          return true;
        }
      }
    return false;
  }

  // Stage 3: a stub out of the Begin bus's side to a column left of it.
  bool besideBegin(const SearchShape& shape, RouteCandidate& slot, int64_t& level) {
    const LevelRun& levels = shape.levels;
    if (!levels.holds(levels.first)) return false;
    for (int64_t yB = shape.bEnd; k.inB(yB); yB += k.beginScanStep(shape))
      for (uint64_t x = k.xB - k.C;; x -= k.C) {
        if (!s.H(x, k.xB, pixel(yB))) break;
        for (int64_t y = levels.first; levels.holds(y); y += levels.step) {
          if (!s.V(k.xE, pixel(y), shape.eEnd)) return false;
          if (!s.V(x, pixel(y), pixel(yB))) break;
          if (!s.H(x, k.xE, pixel(y))) continue;
          if (x <= k.shownBegin) return false;
          slot = {{hPiece(x, pixel(yB), k.xB), horizontalPiece(x, k.xE, pixel(y), shape.row, 0)},
                  {vPiece(x, pixel(y), pixel(yB), kBeginBus),
                   vPiece(k.xE, pixel(y), shape.eEnd, kEndBus)}};
          level = y;
          return true;
        }
      }
    return false;
  }

  // Stage 4: columns beside both buses.
  bool besideBoth(const SearchShape& shape, RouteCandidate& slot, int64_t& level) {
    const LevelRun& levels = shape.levels;
    if (!levels.holds(levels.first)) return false;
    for (int64_t yB = shape.bEnd; k.inB(yB); yB += k.beginScanStep(shape))
      for (uint64_t xL = k.xB - k.C;; xL -= k.C) {
        if (!k.skipBeginStub && !s.H(xL, k.xB, pixel(yB))) break;
        for (int64_t y = levels.first; levels.holds(y); y += levels.step) {
          if (!s.V(xL, pixel(y), pixel(yB))) break;
          for (uint64_t xR = k.xE + k.C;; xR += k.C) {
            if (!s.H(xL, xR, pixel(y))) break;
            for (int64_t yE = shape.eEnd; k.inE(yE); yE += k.endScanStep(shape)) {
              if (!s.V(xR, pixel(y), pixel(yE))) break;
              if (!k.skipEndStub && !s.H(k.xE, xR, pixel(yE))) continue;
              slot = {{hPiece(xL, pixel(yB), k.xB), horizontalPiece(xL, xR, pixel(y), shape.row, 0),
                       hPiece(k.xE, pixel(yE), xR)},
                      {vPiece(xL, pixel(y), pixel(yB), kBeginBus),
                       vPiece(xR, pixel(y), pixel(yE), kEndBus)}};
              level = y;
              return true;
            }
          }
        }
      }
    return false;
  }

  StrategySearch s;
  const AwayPair k;
};

}  // namespace

bool RightEndStubStrategy::applies(const RouteContext& context) const {
  const AwayPair k(context, m_placement);
  if (context.beginBus.x1 && k.xE < k.xB) return false;
  const int64_t sp = context.spacing;
  const bool above = int64_t{k.eB} + sp < int64_t{k.bT} - sp;
  const bool below = int64_t{k.eT} - sp > int64_t{k.bB} + sp;
  switch (m_placement) {
    case Placement::Above:
      return above;
    case Placement::Below:
      return below;
    case Placement::Beside:
      return int64_t{k.eB} + sp >= int64_t{k.bT} - sp || int64_t{k.eT} - sp <= int64_t{k.bB} + sp;
  }
  return false;
}

bool RightEndStubStrategy::route(LinkRecord& record, const RouteContext& context) const {
  return AwaySearch(context, m_placement).route(record);
}

void RightEndStubStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const AwayPair k(context, m_placement);
  // The gap search of an End side above or below, the way over both beside each other.
  const SearchShape& shape = m_placement == Placement::Above ? k.second : k.first;
  const int32_t y = pixel(shape.levels.first);
  record.horizontals.push_back(horizontalPiece(k.xB, k.xE, y, shape.row, 0));
  record.verticals.push_back(vPiece(k.xB, y, shape.bEnd, kBeginBus));
  record.verticals.push_back(vPiece(k.xE, shape.eEnd, y, kEndBus));
}

}  // namespace chart
