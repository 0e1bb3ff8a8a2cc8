#include "gantt/router/StackedEndStubStrategy.h"

#include <algorithm>

#include "gantt/router/EndSideSearch.h"
#include "gantt/router/RouteContext.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

/// The two buses seen from A towards B.
struct EndStack {
  uint64_t ax, bx;
  int32_t aTop, aBot, bTop, bBot;
  int32_t c;
  uint64_t C;
  /// +1 when B lies below A.
  int32_t towards;
  /// The facing ends, and the first level over the pair.
  int32_t eA, eB;
  int64_t over;

  EndStack(const RouteContext& context, bool lower)
      : ax(context.endBus2.left()),
        bx(context.endBus.left()),
        aTop(context.endBus2.upper()),
        aBot(context.endBus2.lower()),
        bTop(context.endBus.upper()),
        bBot(context.endBus.lower()),
        c(context.lineSpacingPx),
        C(context.lineSpacing),
        towards(lower ? 1 : -1),
        eA(lower ? aBot : aTop),
        eB(lower ? bTop : bBot),
        over(int64_t{std::min(aTop, bTop)} - context.lineSpacingPx) {}

  bool inA(int64_t y) const { return aTop <= y && y <= aBot; }
  bool inB(int64_t y) const { return bTop <= y && y <= bBot; }
  bool inGap(int64_t y) const {
    return int64_t{std::min(eA, eB)} + c <= y && y <= int64_t{std::max(eA, eB)} - c;
  }
  /// The first gap level next to A.
  int64_t gapStart() const { return int64_t{eA} + int64_t{towards} * c; }
  /// The step away from B through A's span, and away from A through B's span.
  int64_t awayFromB() const { return -int64_t{towards} * c; }
  int64_t awayFromA() const { return int64_t{towards} * c; }
};

constexpr auto fits = fitsPixel;
constexpr auto px = pixel;

class EndStackSearch {
 public:
  EndStackSearch(const RouteContext& context, bool lower) : s(context), k(context, lower) {}

  bool route(LinkRecord& record) {
    return s.run(record, [&] {
      if (k.ax == k.bx) {
        if (s.V(k.ax, k.eA, k.eB)) return s.choose({{}, {vPiece(k.ax, k.eA, k.eB, kEndBus)}});
      } else {
        if (stretchA()) return true;
        overPair();
        if (throughGap()) return true;
      }
      if (laneIntoB()) return true;
      overByLaneRightOfA();
      if (gapByLaneRightOfA()) return true;
      overByLaneRightOfB();
      if (gapByLaneRightOfB()) return true;
      overByTwoLanes();
      return gapByTwoLanes();
    });
  }

 private:
  /// The shape over the pair found before, when the gap shape was not.
  bool overWins() { return !s.k2.isEmpty() && s.choose(s.k2); }
  uint64_t apart(uint64_t x3, uint64_t x2) const { return keepApart(x3, x2, k.C); }

  // A stretched into B's span.
  bool stretchA() {
    for (int64_t y = k.eB; k.inB(y); y += k.awayFromA()) {
      if (!s.V(k.ax, k.eA, px(y))) return false;
      if (s.H(k.bx, k.ax, px(y)))
        return s.choose({{hPiece(k.bx, px(y), k.ax)}, {vPiece(k.ax, k.eA, px(y), kEndBus)}});
    }
    return false;
  }

  // Over the pair into K2.
  void overPair() {
    for (int64_t y = k.over; fits(y); y -= k.c) {
      if (!s.V(k.ax, px(y), k.aTop) || !s.V(k.bx, px(y), k.bTop)) return;
      if (!s.H(k.bx, k.ax, px(y))) continue;
      s.k2 = {{hPiece(k.bx, px(y), k.ax)},
              {vPiece(k.ax, px(y), k.aTop, kEndBus), vPiece(k.bx, px(y), k.bTop, kBeginBus)}};
      return;
    }
  }

  // Through the gap into K3, weighed against K2.
  bool throughGap() {
    for (int64_t y = k.gapStart(); k.inGap(y); y += k.awayFromA()) {
      if (!s.V(k.ax, k.eA, px(y)) || !s.V(k.bx, px(y), k.eB)) break;
      if (!s.H(k.bx, k.ax, px(y))) continue;
      s.k3 = {{hPiece(k.bx, px(y), k.ax)},
              {vPiece(k.ax, k.eA, px(y), kEndBus), vPiece(k.bx, px(y), k.eB, kEndBus)}};
      return s.choosePair();
    }
    return overWins();
  }

  // A vertical right of A down (or up) into B's span.
  bool laneIntoB() {
    for (int64_t yA = k.eA; k.inA(yA); yA += k.awayFromB())
      for (uint64_t x = k.ax + k.C;; x += k.C) {
        if (!s.H(k.ax, x, px(yA))) break;
        for (int64_t y3 = k.eB; k.inB(y3); y3 += k.awayFromA()) {
          if (!s.V(x, px(yA), px(y3))) break;
          if (s.H(k.bx, x, px(y3)))
            return s.choose({{hPiece(k.ax, px(yA), x), hPiece(k.bx, px(y3), x)},
                             {vPiece(x, px(yA), px(y3), kEndBus)}});
        }
      }
    return false;
  }

  // Over the pair by a vertical right of A, into K2.
  void overByLaneRightOfA() {
    for (int64_t yA = k.aTop; yA <= k.aBot; yA += k.c)
      for (uint64_t x = k.ax + k.C;; x += k.C) {
        if (!s.H(k.ax, x, px(yA))) break;
        for (int64_t yB = k.over;; yB -= k.c) {
          if (!fits(yB) || !s.V(k.bx, px(yB), k.bTop)) return;
          if (!s.V(x, px(yB), px(yA))) break;
          if (!s.H(k.bx, x, px(yB))) continue;
          s.k2 = {{hPiece(k.ax, px(yA), x), hPiece(k.bx, px(yB), x)},
                  {vPiece(x, px(yB), px(yA), kEndBus), vPiece(k.bx, px(yB), k.bTop, kBeginBus)}};
          return;
        }
      }
  }

  // Through the gap by a vertical right of A, into K3. Without a level in the gap no lane could
  // ever succeed, so the lanes are not walked.
  bool gapByLaneRightOfA() {
    if (!k.inGap(k.gapStart())) return overWins();
    for (int64_t yA = k.eA; k.inA(yA); yA += k.awayFromB())
      for (uint64_t x = k.ax + k.C;; x += k.C) {
        if (!s.H(k.ax, x, px(yA))) break;
        for (int64_t yB = k.gapStart(); k.inGap(yB); yB += k.awayFromA()) {
          if (!s.V(k.bx, px(yB), k.eB)) return overWins();
          if (!s.V(x, px(yA), px(yB))) break;
          if (!s.H(k.bx, x, px(yB))) continue;
          s.k3 = {{hPiece(k.ax, px(yA), x), hPiece(k.bx, px(yB), x)},
                  {vPiece(x, px(yA), px(yB), kEndBus), vPiece(k.bx, px(yB), k.eB, kEndBus)}};
          return s.choosePair();
        }
      }
    return overWins();
  }

  // Over the pair by a vertical right of B, into K2.
  void overByLaneRightOfB() {
    s.k2 = {};
    for (int64_t y3 = k.bTop; y3 <= k.bBot; y3 += k.c)
      for (uint64_t x = k.bx + k.C;; x += k.C) {
        if (!s.H(k.bx, x, px(y3))) break;
        for (int64_t yB = k.over;; yB -= k.c) {
          if (!fits(yB) || !s.V(k.ax, px(yB), k.aTop)) return;
          if (!s.V(x, px(yB), px(y3))) break;
          if (!s.H(x, k.ax, px(yB))) continue;
          s.k2 = {{hPiece(k.bx, px(y3), x), hPiece(x, px(yB), k.ax)},
                  {vPiece(x, px(yB), px(y3), kBeginBus), vPiece(k.ax, px(yB), k.aTop, kEndBus)}};
          return;
        }
      }
  }

  // Through the gap by a vertical right of B, into K3.
  bool gapByLaneRightOfB() {
    if (!k.inGap(k.gapStart())) return overWins();
    for (int64_t y3 = k.eB; k.inB(y3); y3 += k.awayFromA())
      for (uint64_t x = k.bx + k.C;; x += k.C) {
        if (!s.H(k.bx, x, px(y3))) break;
        for (int64_t yB = k.gapStart(); k.inGap(yB); yB += k.awayFromA()) {
          if (!s.V(k.ax, k.eA, px(yB))) return overWins();
          if (!s.V(x, px(yB), px(y3))) break;
          if (!s.H(x, k.ax, px(yB))) continue;
          s.k3 = {{hPiece(k.bx, px(y3), x), hPiece(x, px(yB), k.ax)},
                  {vPiece(x, px(yB), px(y3), kEndBus), vPiece(k.ax, k.eA, px(yB), kEndBus)}};
          return s.choosePair();
        }
      }
    return overWins();
  }

  // Over the pair by a vertical right of each bus, into K2.
  void overByTwoLanes() {
    s.k2 = {};
    for (int64_t yA = k.aTop; yA <= k.aBot; yA += k.c)
      for (uint64_t x2 = k.ax + k.C;; x2 += k.C) {
        if (!s.H(k.ax, x2, px(yA))) break;
        for (int64_t yB = k.over;; yB -= k.c) {
          if (!fits(yB)) return;
          if (!s.V(x2, px(yB), px(yA))) break;
          for (uint64_t x3 = apart(k.bx + k.C, x2);; x3 = apart(x3 + k.C, x2)) {
            if (!s.H(x3, x2, px(yB))) break;
            for (int64_t y3 = k.bTop; y3 <= k.bBot; y3 += k.c) {
              if (!s.V(x3, px(yB), px(y3))) break;
              if (!s.H(k.bx, x3, px(y3))) continue;
              s.k2 = {{hPiece(k.ax, px(yA), x2), hPiece(x3, px(yB), x2), hPiece(k.bx, px(y3), x3)},
                      {vPiece(x2, px(yB), px(yA), kEndBus), vPiece(x3, px(yB), px(y3), kBeginBus)}};
              return;
            }
          }
        }
      }
  }

  // Through the gap by a vertical right of each bus, into K3.
  bool gapByTwoLanes() {
    if (!k.inGap(k.gapStart())) return overWins();
    for (int64_t yA = k.eA; k.inA(yA); yA += k.awayFromB())
      for (uint64_t x2 = k.ax + k.C;; x2 += k.C) {
        if (!s.H(k.ax, x2, px(yA))) break;
        for (int64_t yB = k.gapStart(); k.inGap(yB); yB += k.awayFromA()) {
          if (!s.V(x2, px(yA), px(yB))) break;
          for (uint64_t x3 = k.bx + k.C;; x3 += k.C) {
            if (!s.H(x3, x2, px(yB))) break;
            for (int64_t y3 = k.eB; k.inB(y3); y3 += k.awayFromA()) {
              if (!s.V(x3, px(yB), px(y3))) break;
              if (!s.H(k.bx, x3, px(y3))) continue;
              s.k3 = {{hPiece(k.ax, px(yA), x2), hPiece(x3, px(yB), x2), hPiece(k.bx, px(y3), x3)},
                      {vPiece(x2, px(yA), px(yB), kEndBus), vPiece(x3, px(yB), px(y3), kEndBus)}};
              return s.choosePair();
            }
          }
        }
      }
    return overWins();
  }

  StrategySearch s;
  const EndStack k;
};

}  // namespace

bool StackedEndStubStrategy::applies(const RouteContext& context) const {
  const EndStack k(context, m_lower);
  const int64_t sp = context.spacing;
  return m_lower ? k.aBot + sp < k.bTop - sp : k.aTop - sp > k.bBot + sp;
}

bool StackedEndStubStrategy::route(LinkRecord& record, const RouteContext& context) const {
  return EndStackSearch(context, m_lower).route(record);
}

void StackedEndStubStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const EndStack k(context, m_lower);
  if (k.ax != k.bx) record.horizontals.push_back(hPiece(k.bx, k.eB, k.ax));
  record.verticals.push_back(vPiece(k.ax, k.eA, k.eB, kEndBus));
}

}  // namespace chart
