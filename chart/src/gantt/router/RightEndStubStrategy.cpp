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

/// The two buses seen from the Begin side towards the End side (up when upper).
struct AwayPair {
  uint64_t xB, xE;
  int32_t bT, bB, eT, eB;
  int32_t c;
  uint64_t C;
  uint64_t shownBegin, shownEnd;
  bool upper;
  /// +c or -c: the step from the Begin side towards the End side.
  int64_t d;
  /// The Begin bus's end facing the End side, and the End bus's outer and facing ends.
  int32_t bNear, eOuter, eGap;
  /// The levels beyond the End side and in the gap (next to the Begin side, and next to the End
  /// side), with their rows and the bar edges they are measured against.
  LevelRun outer, gap, gapFromEnd;
  uint64_t outerRow, gapRow, gapFromEndRow;
  int32_t outerEdge, gapEdge, gapFromEndEdge;

  AwayPair(const RouteContext& context, bool endAbove)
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
        upper(endAbove),
        d(endAbove ? -int64_t{context.lineSpacingPx} : int64_t{context.lineSpacingPx}),
        bNear(endAbove ? bT : bB),
        eOuter(endAbove ? eT : eB),
        eGap(endAbove ? eB : eT) {
    const int64_t top1 = context.beginTopBar.upper();
    const int64_t bot1 = context.beginBottomBar.lower();
    const int64_t top2 = context.endTopBar.upper();
    const int64_t bot2 = context.endBottomBar.lower();
    if (endAbove) {
      outer = {std::min<int64_t>(top2, eT) - c, d, false, 0, 0};
      gap = {std::min<int64_t>(top1, bT) - c, d, true, bot2 + c, INT32_MAX};
      gapFromEnd = {bot2 + c, -d, true, INT32_MIN, top1 - c};
      outerRow = context.endTopRow;
      gapRow = context.beginTopRow;
      gapFromEndRow = context.endBottomRow;
      outerEdge = static_cast<int32_t>(top2);
      gapEdge = static_cast<int32_t>(top1);
      gapFromEndEdge = static_cast<int32_t>(bot2);
    } else {
      outer = {bot2 + c, d, false, 0, 0};
      gap = {bot1 + c, d, true, INT32_MIN, std::min<int64_t>(top2 - c, int64_t{eT} - c)};
      gapFromEnd = {std::min<int64_t>(top2, eT) - c, -d, true, bot1 + c, INT32_MAX};
      outerRow = context.endBottomRow;
      gapRow = context.beginBottomRow;
      gapFromEndRow = context.endTopRow;
      outerEdge = static_cast<int32_t>(bot2);
      gapEdge = static_cast<int32_t>(bot1);
      gapFromEndEdge = static_cast<int32_t>(top2);
    }
  }

  bool inB(int64_t y) const { return bT <= y && y <= bB; }
  bool inE(int64_t y) const { return eT <= y && y <= eB; }
};

/// One search of a stage: its levels, the End bus's end it joins (or scans from), its row and
/// the candidate it fills.
struct SearchShape {
  const LevelRun* levels;
  int32_t eEnd;
  uint64_t row;
  int32_t edge;
};

class AwaySearch {
 public:
  AwaySearch(const RouteContext& context, bool upper) : s(context), k(context, upper) {}

  bool route(LinkRecord& record) {
    return s.run(record, [&] {
      const SearchShape outer{&k.outer, k.eOuter, k.outerRow, k.outerEdge};
      const SearchShape gap{&k.gap, k.eGap, k.gapRow, k.gapEdge};
      const SearchShape gapFromEnd{&k.gapFromEnd, k.eGap, k.gapFromEndRow, k.gapFromEndEdge};
      using Stage = bool (AwaySearch::*)(const SearchShape&, RouteCandidate&, int64_t&);
      const Stage stages[] = {&AwaySearch::straight, &AwaySearch::besideEnd, &AwaySearch::besideBegin,
                              &AwaySearch::besideBoth};
      for (const Stage stage : stages) {
        const SearchShape& gapShape = stage == &AwaySearch::besideBegin ? gapFromEnd : gap;
        // The End side above tries the level beyond it first, the End side below the gap.
        const SearchShape& first = k.upper ? outer : gapShape;
        const SearchShape& second = k.upper ? gapShape : outer;
        s.k2 = {};
        s.k3 = {};
        int64_t level2 = 0;
        int64_t level3 = 0;
        const bool found2 = (this->*stage)(first, s.k2, level2);
        const bool found3 = (this->*stage)(second, s.k3, level3);
        if (!found2 && !found3) continue;
        if (!found2 || !found3) return s.choose(found2 ? s.k2 : s.k3);
        if (const RouteCandidate* fewer = fewerCrossings(s)) return s.choose(*fewer);
        // The gap level wins unless the outer one lies strictly nearer its edge.
        const int64_t distance2 = std::llabs(level2 - first.edge);
        const int64_t distance3 = std::llabs(level3 - second.edge);
        const bool outerWins = k.upper ? distance2 < distance3 : distance3 < distance2;
        RouteCandidate& outerSlot = k.upper ? s.k2 : s.k3;
        RouteCandidate& gapSlot = k.upper ? s.k3 : s.k2;
        return s.choose(outerWins ? outerSlot : gapSlot);
      }
      return false;
    });
  }

 private:
  // Stage 1: one level line joining both buses stretched to it.
  bool straight(const SearchShape& shape, RouteCandidate& slot, int64_t& level) {
    for (int64_t y = shape.levels->first; shape.levels->holds(y); y += shape.levels->step) {
      if (!s.V(k.xB, pixel(y), k.bNear) || !s.V(k.xE, pixel(y), shape.eEnd)) return false;
      if (!s.H(k.xB, k.xE, pixel(y))) continue;
      slot = {{horizontalPiece(k.xB, k.xE, pixel(y), shape.row, 0)},
              {vPiece(k.xB, pixel(y), k.bNear, kBeginBus), vPiece(k.xE, pixel(y), shape.eEnd, kEndBus)}};
      level = y;
      return true;
    }
    return false;
  }

  /// The scan along the End bus from the end a shape joins, inwards.
  int64_t endScanStep(const SearchShape& shape) const { return shape.eEnd == k.eT ? k.c : -int64_t{k.c}; }

  // Stage 2: a stub out of the End bus's side to a column right of it.
  bool besideEnd(const SearchShape& shape, RouteCandidate& slot, int64_t& level) {
    const LevelRun& levels = *shape.levels;
    // Without a level in the gap no column could ever succeed.
    if (!levels.holds(levels.first)) return false;
    for (int64_t yE = shape.eEnd; k.inE(yE); yE += endScanStep(shape))
      for (uint64_t x = k.xE + k.C;; x += k.C) {
        if (!s.H(k.xE, x, pixel(yE))) break;
        for (int64_t y = levels.first; levels.holds(y); y += levels.step) {
          if (!s.V(k.xB, pixel(y), k.bNear)) return false;
          if (!s.V(x, pixel(y), pixel(yE))) break;
          if (!s.H(k.xB, x, pixel(y))) continue;
          if (x >= k.shownEnd) return false;
          slot = {{hPiece(k.xE, pixel(yE), x), horizontalPiece(k.xB, x, pixel(y), shape.row, 0)},
                  {vPiece(x, pixel(y), pixel(yE), kEndBus), vPiece(k.xB, pixel(y), k.bNear, kBeginBus)}};
          level = y;
          return true;
        }
      }
    return false;
  }

  // Stage 3: a stub out of the Begin bus's side to a column left of it.
  bool besideBegin(const SearchShape& shape, RouteCandidate& slot, int64_t& level) {
    const LevelRun& levels = *shape.levels;
    if (!levels.holds(levels.first)) return false;
    for (int64_t yB = k.bNear; k.inB(yB); yB -= k.d)
      for (uint64_t x = k.xB - k.C;; x -= k.C) {
        if (!s.H(x, k.xB, pixel(yB))) break;
        for (int64_t y = levels.first; levels.holds(y); y += levels.step) {
          if (!s.V(k.xE, pixel(y), shape.eEnd)) return false;
          if (!s.V(x, pixel(y), pixel(yB))) break;
          if (!s.H(x, k.xE, pixel(y))) continue;
          if (x <= k.shownBegin) return false;
          slot = {{hPiece(x, pixel(yB), k.xB), horizontalPiece(x, k.xE, pixel(y), shape.row, 0)},
                  {vPiece(x, pixel(y), pixel(yB), kBeginBus), vPiece(k.xE, pixel(y), shape.eEnd, kEndBus)}};
          level = y;
          return true;
        }
      }
    return false;
  }

  // Stage 4: columns beside both buses.
  bool besideBoth(const SearchShape& shape, RouteCandidate& slot, int64_t& level) {
    const LevelRun& levels = *shape.levels;
    if (!levels.holds(levels.first)) return false;
    for (int64_t yB = k.bNear; k.inB(yB); yB -= k.d)
      for (uint64_t xL = k.xB - k.C;; xL -= k.C) {
        if (!s.H(xL, k.xB, pixel(yB))) break;
        for (int64_t y = levels.first; levels.holds(y); y += levels.step) {
          if (!s.V(xL, pixel(y), pixel(yB))) break;
          for (uint64_t xR = k.xE + k.C;; xR += k.C) {
            if (!s.H(xL, xR, pixel(y))) break;
            for (int64_t yE = shape.eEnd; k.inE(yE); yE += endScanStep(shape)) {
              if (!s.V(xR, pixel(y), pixel(yE))) break;
              if (!s.H(k.xE, xR, pixel(yE))) continue;
              slot = {{hPiece(xL, pixel(yB), k.xB), horizontalPiece(xL, xR, pixel(y), shape.row, 0), hPiece(k.xE, pixel(yE), xR)},
                      {vPiece(xL, pixel(y), pixel(yB), kBeginBus), vPiece(xR, pixel(y), pixel(yE), kEndBus)}};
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
  const AwayPair k(context, m_upper);
  const bool notLeft = !context.beginBus.x1 || k.xE >= k.xB;
  const int64_t sp = context.spacing;
  return notLeft && (m_upper ? int64_t{k.eB} + sp < int64_t{k.bT} - sp : int64_t{k.eT} - sp > int64_t{k.bB} + sp);
}

bool RightEndStubStrategy::route(LinkRecord& record, const RouteContext& context) const {
  return AwaySearch(context, m_upper).route(record);
}

void RightEndStubStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const AwayPair k(context, m_upper);
  const int32_t y = pixel(k.gap.first);
  record.horizontals.push_back(horizontalPiece(k.xB, k.xE, y, k.gapRow, 0));
  record.verticals.push_back(vPiece(k.xB, y, k.bNear, kBeginBus));
  record.verticals.push_back(vPiece(k.xE, k.eGap, y, kEndBus));
}

}  // namespace chart
