#include "gantt/router/BeginStubToSideEndStub.h"

#include <algorithm>
#include <cstdlib>

#include "gantt/router/EndSideSearch.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

/// The two buses, the extents of the two sides' bars and their rows.
struct FacingPair {
  uint64_t xB, xE;
  int32_t bT, bB, eT, eB;
  int32_t top1, bot1, top2, bot2;
  /// Whether each side's topmost and bottommost bars share their top (one row).
  bool firstInOneRow, secondInOneRow;
  uint64_t r2, r3, r4, r5;
  int32_t c;
  uint64_t C;

  explicit FacingPair(const RouteContext& context)
      : xB(context.beginBus.left()),
        xE(context.endBus.left()),
        bT(context.beginBus.upper()),
        bB(context.beginBus.lower()),
        eT(context.endBus.upper()),
        eB(context.endBus.lower()),
        top1(context.beginTopBar.upper()),
        bot1(context.beginBottomBar.lower()),
        top2(context.endTopBar.upper()),
        bot2(context.endBottomBar.lower()),
        firstInOneRow(context.beginTopBar.upper() == context.beginBottomBar.upper()),
        secondInOneRow(context.endTopBar.upper() == context.endBottomBar.upper()),
        r2(context.beginTopRow),
        r3(context.beginBottomRow),
        r4(context.endTopRow),
        r5(context.endBottomRow),
        c(context.lineSpacingPx),
        C(context.lineSpacing) {}

  /// The level over both sides and the row of its line.
  struct Over {
    int32_t level;
    uint64_t row;
  };
  Over over() const {
    if (top1 != top2)
      return top1 < top2 ? Over{std::min(top1, bT), r2} : Over{std::min(top2, eT), r4};
    if (bT > top1 && eT > top2) return {top1, r2};
    return bT <= eT ? Over{bT, r2} : Over{eT, r4};
  }
};

/// One group route, over both sides (up) or under them: the levels and columns of a found route.
struct GroupRoute {
  int64_t yE = 0, side1 = 0, main = 0, side2 = 0, yB = 0;
  uint64_t x1 = 0, x2 = 0, x3 = 0, x4 = 0;
};

class FacingSearch {
 public:
  explicit FacingSearch(const RouteContext& context) : s(context), k(context) {}

  bool route(LinkRecord& record) {
    return s.run(record, [&] {
      if (straightLines()) return true;
      GroupRoute over;
      GroupRoute under;
      const bool overFound = group(true, over);
      if (overFound) s.k2 = pieces(true, over);
      const bool underFound = group(false, under);
      if (underFound) s.k3 = pieces(false, under);
      if (!overFound || !underFound) return s.choosePair();
      if (const RouteCandidate* fewer = fewerCrossings(s)) return s.choose(*fewer);
      const bool overWins = std::llabs(over.main - std::min(k.top1, k.top2)) <=
                            std::llabs(under.main - std::max(k.bot1, k.bot2));
      return s.choose(overWins ? s.k2 : s.k3);
    });
  }

 private:
  // One horizontal between the buses with one of them stretched: the Begin bus up, the End bus
  // down, the End bus up, the Begin bus down, each only where it leaves the other's end behind.
  bool straightLines() {
    return (k.eT < k.bT && stretch(k.xB, k.bT, int64_t{k.bT} - k.c, -k.c, k.eT, kBeginBus)) ||
           (k.eB < k.bB && stretch(k.xE, k.eB, int64_t{k.eB} + k.c, k.c, k.bB, kEndBus)) ||
           (k.bT < k.eT && stretch(k.xE, k.eT, int64_t{k.eT} - k.c, -k.c, k.bT, kEndBus)) ||
           (k.bB < k.eB && stretch(k.xB, k.bB, int64_t{k.bB} + k.c, k.c, k.eB, kBeginBus));
  }

  bool stretch(uint64_t x, int32_t from, int64_t first, int64_t delta, int32_t limit,
               uint32_t flag) {
    for (int64_t y = first; delta < 0 ? y >= limit : y <= limit; y += delta) {
      if (!s.V(x, pixel(y), from)) return false;
      if (s.H(k.xE, k.xB, pixel(y)))
        return s.choose({{hPiece(k.xE, pixel(y), k.xB)}, {vPiece(x, pixel(y), from, flag)}});
    }
    return false;
  }

  // The nine nested searches of a group route. Leaving a loop on a failed test hands over to the
  // loop around it; the main level and the second side level keep their latest values throughout.
  bool group(bool up, GroupRoute& r) {
    const int64_t d = up ? -int64_t{k.c} : int64_t{k.c};
    auto extreme = [up](int64_t a, int64_t b) { return up ? std::min(a, b) : std::max(a, b); };
    auto beyond = [up](int64_t main, int64_t side) { return up ? main < side : main > side; };
    const int64_t side1Start = up ? int64_t{std::min(k.top2, k.eT)} - k.c : int64_t{k.bot2} + k.c;
    const int64_t side2Start = up ? int64_t{std::min(k.top1, k.bT)} - k.c : int64_t{k.bot1} + k.c;
    int64_t side2 = side2Start;
    int64_t main = extreme(side1Start, side2Start) + d;
    const int32_t eFrom = up ? k.eT : k.eB;
    const int32_t bFrom = up ? k.bT : k.bB;
    for (int64_t yE = eFrom; k.eT <= yE && yE <= k.eB; yE -= d)
      for (uint64_t x1 = k.xE; x1 < k.xB; x1 += k.C) {
        if (!k.secondInOneRow && !s.H(k.xE, x1, pixel(yE))) break;
        for (int64_t side1 = side1Start; beyond(main, side1); side1 += d) {
          if (!s.V(x1, pixel(side1), pixel(yE))) break;
          for (uint64_t x2 = k.xE;; x2 -= k.C) {
            if (!s.H(x2, x1, pixel(side1))) break;
            for (main = extreme(side2, side1) + d; fitsPixel(main); main += d) {
              if (!s.V(x2, pixel(main), pixel(side1))) break;
              for (uint64_t x3 = k.xB;; x3 += k.C) {
                if (!s.H(x2, x3, pixel(main))) break;
                for (side2 = side2Start; beyond(main, side2); side2 += d) {
                  if (!s.V(x3, pixel(main), pixel(side2))) break;
                  for (uint64_t x4 = k.xB; x4 > x1 && x4 > x2; x4 -= k.C) {
                    if (!s.H(x4, x3, pixel(side2))) break;
                    for (int64_t yB = bFrom; k.bT <= yB && yB <= k.bB; yB -= d) {
                      if (!s.V(x4, pixel(side2), pixel(yB))) break;
                      if (k.firstInOneRow || s.H(x4, k.xB, pixel(yB))) {
                        r = {yE, side1, main, side2, yB, x1, x2, x3, x4};
                        // A single column on each side may come one step nearer the bars.
                        if (x1 == x2 && x3 == x4 && s.H(x2, x3, pixel(main - d))) r.main -= d;
                        return true;
                      }
                    }
                  }
                }
              }
            }
          }
        }
      }
    return false;
  }

  RouteCandidate pieces(bool up, const GroupRoute& r) const {
    RouteCandidate out;
    RouteEntries& hs = out.horizontals;
    RouteEntries& vs = out.verticals;
    const int32_t yE = pixel(r.yE), side1 = pixel(r.side1), main = pixel(r.main),
                  side2 = pixel(r.side2), yB = pixel(r.yB);
    if (r.x1 != k.xE) hs.push_back(hPiece(k.xE, yE, r.x1));
    if (r.x1 != r.x2) {
      hs.push_back(horizontalPiece(r.x2, r.x1, side1, up ? k.r4 : k.r5, 0));
      vs.push_back(vPiece(r.x1, side1, yE, 0));
    }
    // On these routes the column beside the End bus carries the Begin mark and the one beside the
    // Begin bus the End mark.
    vs.push_back(vPiece(r.x2, main, r.x1 == r.x2 ? yE : side1, kBeginBus));
    hs.push_back(hPiece(r.x2, main, r.x3));
    if (r.x3 == r.x4) {
      vs.push_back(vPiece(r.x3, main, yB, kEndBus));
    } else {
      hs.push_back(horizontalPiece(r.x4, r.x3, side2, up ? k.r2 : k.r3, 0));
      vs.push_back(vPiece(r.x3, main, side2, kEndBus));
      vs.push_back(vPiece(r.x4, side2, yB, 0));
    }
    if (r.x4 != k.xB) hs.push_back(hPiece(r.x4, yB, k.xB));
    return out;
  }

  StrategySearch s;
  const FacingPair k;
};

}  // namespace

bool BeginStubToSideEndStub::applies(const RouteContext& context) const {
  if (!context.beginBus.x1) return false;
  const FacingPair k(context);
  const int64_t sp = context.spacing;
  return k.xE < k.xB && (k.eB + sp >= k.bT - sp || k.eT - sp <= k.bB + sp);
}

bool BeginStubToSideEndStub::route(LinkRecord& record, const RouteContext& context) const {
  return FacingSearch(context).route(record);
}

void BeginStubToSideEndStub::fallback(LinkRecord& record, const RouteContext& context) const {
  const FacingPair k(context);
  const FacingPair::Over over = k.over();
  const int32_t y = pixel(int64_t{over.level} - k.c);
  record.horizontals.push_back(horizontalPiece(k.xB, k.xE, y, over.row, 0));
  record.verticals.push_back(vPiece(k.xB, y, k.bT, kEndBus));
  record.verticals.push_back(vPiece(k.xE, y, k.eT, kBeginBus));
}

}  // namespace chart
