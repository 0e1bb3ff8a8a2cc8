#include "gantt/router/LeftEndStubStrategy.h"

#include <algorithm>
#include <cstdlib>

#include "gantt/router/EndSideSearch.h"
#include "gantt/router/LinkRecord.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;
constexpr uint32_t kBothBuses = RouteFlags::kBeginBus | RouteFlags::kEndBus;

/// The two buses seen from U towards T, and the levels just outside their sides' bars.
struct CrossPair {
  uint64_t xU, xT;
  int32_t uTop, uBot, tTop, tBot;
  int32_t c;
  uint64_t C;
  bool upper;
  /// The facing ends, and the steps through each span away from the other bus.
  int32_t uNear, tNear;
  int64_t uAway, tAway;
  /// The first level beyond U's side towards T, and beyond T's side towards U, with the rows and
  /// bar edges they pass.
  int64_t uLevel, tLevel;
  uint64_t uRow, tRow;
  int32_t uEdge, tEdge;

  CrossPair(const RouteContext& context, bool tAbove)
      : xU(context.beginBus.left()),
        xT(context.endBus.left()),
        uTop(context.beginBus.upper()),
        uBot(context.beginBus.lower()),
        tTop(context.endBus.upper()),
        tBot(context.endBus.lower()),
        c(context.lineSpacingPx),
        C(context.lineSpacing),
        upper(tAbove),
        uNear(tAbove ? uTop : uBot),
        tNear(tAbove ? tBot : tTop),
        uAway(tAbove ? context.lineSpacingPx : -int64_t{context.lineSpacingPx}),
        tAway(-uAway),
        uLevel(tAbove ? int64_t{std::min(uTop, context.beginTopBar.upper())} - c
                      : int64_t{context.beginBottomBar.lower()} + c),
        tLevel(tAbove ? int64_t{context.endBottomBar.lower()} + c
                      : int64_t{std::min(tTop, context.endTopBar.upper())} - c),
        uRow(tAbove ? context.beginTopRow : context.beginBottomRow),
        tRow(tAbove ? context.endBottomRow : context.endTopRow),
        uEdge(tAbove ? context.beginTopBar.upper() : context.beginBottomBar.lower()),
        tEdge(tAbove ? context.endBottomBar.lower() : context.endTopBar.upper()) {}

  bool inU(int64_t y) const { return uTop <= y && y <= uBot; }
  bool inT(int64_t y) const { return tTop <= y && y <= tBot; }
  /// Whether a level moving towards T (or towards U) has not yet reached bound.
  bool beforeT(int64_t y, int64_t bound) const { return upper ? y > bound : y < bound; }
  bool beforeU(int64_t y, int64_t bound) const { return upper ? y < bound : y > bound; }
};

class CrossSearch {
 public:
  CrossSearch(LinkRecord& record, const RouteContext& context, bool upper)
      : m_record(record), s(context), k(context, upper), m_context(context) {}

  bool route() {
    return s.run(m_record, [&] {
      if (k.xU - k.xT <= 4 * k.C && merge()) return true;
      if (atLevel()) return true;
      if (laneBetween()) return true;
      laneBesideU();
      if (laneBesideT()) return true;
      twoLanesBesideU();
      return twoLanesBesideT();
    });
  }

 private:
  // One vertical through both buses at a time between them. The buses leave the record's
  // verticals while the tests run, so that they do not block their own replacement.
  bool merge() {
    RouteEntries& verticals = m_record.verticals;
    const RouteEntries kept = verticals;
    std::erase_if(verticals, [&](const RouteEntry& piece) {
      return piece == m_context.beginBus || piece == m_context.endBus;
    });
    const int32_t top = std::min(k.tTop, k.uTop);
    const int32_t bottom = std::max(k.tBot, k.uBot);
    try {
      for (uint64_t x = k.xT; x <= k.xU; x += k.C) {
        if (!s.V(x, top, bottom)) continue;
        for (RouteEntry& piece : m_record.horizontals) {
          if (piece.left() == k.xU && k.inU(piece.upper())) piece.x1 = x;
          if (piece.right() == k.xT && k.inT(piece.upper())) piece.x2 = x;
        }
        return s.choose({{}, {vPiece(x, top, bottom, kBothBuses)}});
      }
    } catch (const StrategySearch::BudgetSpent&) {
      verticals = kept;
      throw;
    }
    verticals = kept;
    return false;
  }

  // A horizontal at a level of one bus's span that the other bus is stretched to: U to a level
  // of T's span and T to one of U's, the first tried into K2. With T above, U is tried first.
  bool atLevel() {
    RouteCandidate& uSlot = k.upper ? s.k2 : s.k3;
    RouteCandidate& tSlot = k.upper ? s.k3 : s.k2;
    int64_t uLevel = 0;
    int64_t tLevel = 0;
    auto stretchU = [&] {
      return stretch(k.xU, k.uNear, k.tNear, k.tAway, true, uSlot, kBeginBus, uLevel);
    };
    auto stretchT = [&] {
      return stretch(k.xT, k.tNear, k.uNear, k.uAway, false, tSlot, kEndBus, tLevel);
    };
    if (k.upper)
      stretchU();
    else
      stretchT();
    if (!(k.upper ? stretchT() : stretchU())) return !s.k2.isEmpty() && s.choose(s.k2);
    if (s.k2.isEmpty()) return s.choose(s.k3);
    if (const RouteCandidate* fewer = fewerCrossings(s)) return s.choose(*fewer);
    // The level nearer the end its walk starts from wins; on equal distances U's stretch.
    const bool uWins = std::llabs(uLevel - k.tNear) <= std::llabs(tLevel - k.uNear);
    return s.choose(uWins ? uSlot : tSlot);
  }

  /// The bus at x stretched from its end `from` to the levels of the other bus's span, from
  /// first by step.
  bool stretch(uint64_t x, int32_t from, int32_t first, int64_t step, bool levelsOfT,
               RouteCandidate& slot, uint32_t flag, int64_t& level) {
    for (int64_t y = first; levelsOfT ? k.inT(y) : k.inU(y); y += step) {
      if (!s.V(x, pixel(y), from)) return false;
      if (!s.H(k.xT, k.xU, pixel(y))) continue;
      slot = {{hPiece(k.xT, pixel(y), k.xU)}, {vPiece(x, pixel(y), from, flag)}};
      level = y;
      return true;
    }
    return false;
  }

  // One lane between the buses, from U's side to T's.
  bool laneBetween() {
    for (int64_t yA = k.uNear; k.inU(yA); yA += k.uAway)
      for (uint64_t x = k.xT + k.C; k.xU >= k.C && x <= k.xU - k.C; x += k.C) {
        if (!s.H(x, k.xU, pixel(yA))) break;
        for (int64_t yB = k.tNear; k.inT(yB); yB += k.tAway) {
          if (!s.V(x, pixel(yB), pixel(yA))) break;
          if (s.H(k.xT, x, pixel(yB)))
            return s.choose({{hPiece(x, pixel(yA), k.xU), hPiece(k.xT, pixel(yB), x)},
                             {vPiece(x, pixel(yB), pixel(yA), kBothBuses)}});
        }
      }
    return false;
  }

  // A lane right of U from T's side to a level beyond U's bars, into K2.
  void laneBesideU() {
    s.k2 = {};
    for (int64_t yB = k.tNear; k.inT(yB); yB += k.tAway)
      for (uint64_t x = k.xU + k.C;; x += k.C) {
        if (!s.H(k.xT, x, pixel(yB))) break;
        for (int64_t y = k.uLevel; k.beforeT(y, yB); y += k.tAway) {
          if (!s.V(k.xU, pixel(y), k.uNear)) return;
          if (!s.V(x, pixel(yB), pixel(y))) break;
          if (!s.H(k.xU, x, pixel(y))) continue;
          s.k2 = {{hPiece(k.xT, pixel(yB), x), horizontalPiece(k.xU, x, pixel(y), k.uRow, 0)},
                  {vPiece(x, pixel(yB), pixel(y), kEndBus),
                   vPiece(k.xU, pixel(y), k.uNear, kBeginBus)}};
          m_level2 = y;
          return;
        }
      }
  }

  // A lane left of T from U's side to a level beyond T's bars, into K3 and the choice.
  bool laneBesideT() {
    for (int64_t yA = k.uNear; k.inU(yA); yA += k.uAway)
      for (uint64_t x = k.xT - k.C;; x -= k.C) {
        if (!s.H(x, k.xU, pixel(yA))) break;
        for (int64_t y = k.tLevel; k.beforeU(y, yA); y += k.uAway) {
          if (!s.V(k.xT, k.tNear, pixel(y))) return !s.k2.isEmpty() && s.choose(s.k2);
          if (!s.V(x, pixel(y), pixel(yA))) break;
          if (!s.H(x, k.xT, pixel(y))) continue;
          s.k3 = {{hPiece(x, pixel(yA), k.xU), horizontalPiece(x, k.xT, pixel(y), k.tRow, 0)},
                  {vPiece(x, pixel(y), pixel(yA), kBeginBus),
                   vPiece(k.xT, k.tNear, pixel(y), kEndBus)}};
          m_level3 = y;
          return chooseLanes();
        }
      }
    return !s.k2.isEmpty() && s.choose(s.k2);
  }

  // Two lanes beyond U's side: one from T's side and one into U's span from beyond, into K2.
  void twoLanesBesideU() {
    s.k2 = {};
    for (int64_t yB = k.tNear; k.inT(yB); yB += k.tAway)
      for (uint64_t x1 = k.xU;; x1 += k.C) {
        if (!s.H(k.xT, x1, pixel(yB))) break;
        for (int64_t y = k.uLevel; k.beforeT(y, yB); y += k.tAway) {
          if (!s.V(x1, pixel(yB), pixel(y))) break;
          for (uint64_t x2 = k.xU - k.C;; x2 -= k.C) {
            if (!s.H(x2, x1, pixel(y))) break;
            for (int64_t yC = k.uNear; k.inU(yC); yC += k.uAway) {
              if (!s.V(x2, pixel(y), pixel(yC))) break;
              if (!s.H(x2, k.xU, pixel(yC))) continue;
              s.k2 = {{hPiece(k.xT, pixel(yB), x1), horizontalPiece(x2, x1, pixel(y), k.uRow, 0),
                       hPiece(x2, pixel(yC), k.xU)},
                      {vPiece(x1, pixel(yB), pixel(y), kEndBus),
                       vPiece(x2, pixel(y), pixel(yC), kBeginBus)}};
              m_level2 = y;
              return;
            }
          }
        }
      }
  }

  // Two lanes beyond T's side: one from U's side and one into T's span from beyond, into K3.
  bool twoLanesBesideT() {
    for (int64_t yA = k.uNear; k.inU(yA); yA += k.uAway)
      for (uint64_t x1 = k.xT;; x1 -= k.C) {
        if (!s.H(x1, k.xU, pixel(yA))) break;
        for (int64_t y = k.tLevel; k.beforeU(y, yA); y += k.uAway) {
          if (!s.V(x1, pixel(y), pixel(yA))) break;
          for (uint64_t x2 = k.xT + k.C;; x2 += k.C) {
            if (!s.H(x1, x2, pixel(y))) break;
            for (int64_t yC = k.tNear; k.inT(yC); yC += k.tAway) {
              if (!s.V(x2, pixel(yC), pixel(y))) break;
              if (!s.H(k.xT, x2, pixel(yC))) continue;
              s.k3 = {{hPiece(x1, pixel(yA), k.xU), horizontalPiece(x1, x2, pixel(y), k.tRow, 0),
                       hPiece(k.xT, pixel(yC), x2)},
                      {vPiece(x1, pixel(y), pixel(yA), kBeginBus),
                       vPiece(x2, pixel(yC), pixel(y), kEndBus)}};
              m_level3 = y;
              return chooseLanes();
            }
          }
        }
      }
    return !s.k2.isEmpty() && s.choose(s.k2);
  }

  /// K3 without K2; else fewer crossings, then the level nearer its bars' edge, K2 on a tie.
  bool chooseLanes() {
    if (s.k2.isEmpty()) return s.choose(s.k3);
    if (const RouteCandidate* fewer = fewerCrossings(s)) return s.choose(*fewer);
    const bool secondWins = std::llabs(m_level2 - k.uEdge) <= std::llabs(m_level3 - k.tEdge);
    return s.choose(secondWins ? s.k2 : s.k3);
  }

  LinkRecord& m_record;
  StrategySearch s;
  const CrossPair k;
  const RouteContext& m_context;
  int64_t m_level2 = 0;
  int64_t m_level3 = 0;
};

}  // namespace

bool LeftEndStubStrategy::applies(const RouteContext& context) const {
  const CrossPair k(context, m_upper);
  const int64_t sp = context.spacing;
  if (!(k.xT < k.xU)) return false;
  return m_upper ? k.tBot + sp < k.uTop - sp : k.tTop - sp > k.uBot + sp;
}

bool LeftEndStubStrategy::route(LinkRecord& record, const RouteContext& context) const {
  return CrossSearch(record, context, m_upper).route();
}

void LeftEndStubStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const CrossPair k(context, m_upper);
  if (k.xT != k.xU) record.horizontals.push_back(hPiece(k.xT, k.tNear, k.xU));
  record.verticals.push_back(vPiece(k.xU, k.tNear, k.uNear, kBeginBus));
}

}  // namespace chart
