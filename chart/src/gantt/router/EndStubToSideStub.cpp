#include "gantt/router/EndStubToSideStub.h"

#include <algorithm>

#include "gantt/router/EndSideSearch.h"
#include "gantt/router/RouteContext.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

/// One bus: its time position, its ends and the mark a vertical at it or a lane from it gets.
struct Bus {
  uint64_t x;
  int32_t top, bot;
  uint32_t flag;
};

struct SidePair {
  Bus right, left;
  int32_t c;
  uint64_t C;
  /// The first levels above and below both buses.
  int64_t above, below;

  explicit SidePair(const RouteContext& context)
      : right{context.endBus2.left(), context.endBus2.upper(), context.endBus2.lower(), kEndBus},
        left{context.endBus.left(), context.endBus.upper(), context.endBus.lower(), kBeginBus},
        c(context.lineSpacingPx),
        C(context.lineSpacing),
        above(int64_t{std::min(right.top, left.top)} - context.lineSpacingPx),
        below(int64_t{std::max(right.bot, left.bot)} + context.lineSpacingPx) {}
};

class SideStubSearch {
 public:
  explicit SideStubSearch(const RouteContext& context) : s(context), k(context) {}

  bool route(LinkRecord& record) {
    return s.run(record, [&] {
      const Bus& r = k.right;
      const Bus& l = k.left;
      if (r.x != l.x) {
        // Each bus stretched towards the other's end: the right one up and down, the left one
        // from its own ends (a level of zero length first).
        if (stretch(r.x, int64_t{r.top} - k.c, -k.c, l.top, r.top) ||
            stretch(r.x, int64_t{r.bot} + k.c, k.c, l.bot, r.bot) ||
            stretch(l.x, l.top, -k.c, r.top, l.top) || stretch(l.x, l.bot, k.c, r.bot, l.bot))
          return true;
        aroundEnds(true);
        if (aroundEnds(false)) return true;
      }
      laneAround(r, l, true);
      if (laneAround(r, l, false)) return true;
      laneAround(l, r, true);
      if (laneAround(l, r, false)) return true;
      twoLanes(true);
      return twoLanes(false);
    });
  }

 private:
  int64_t outward(bool over) const { return over ? -k.c : k.c; }
  int64_t firstLevel(bool over) const { return over ? k.above : k.below; }
  static int32_t end(const Bus& bus, bool over) { return over ? bus.top : bus.bot; }

  // A bus at x stretched from its end `from` to levels y from first towards limit.
  bool stretch(uint64_t x, int64_t first, int64_t delta, int32_t limit, int32_t from) {
    for (int64_t y = first; delta < 0 ? y >= limit : y <= limit; y += delta) {
      if (!s.V(x, pixel(y), from)) return false;
      if (s.H(k.left.x, k.right.x, pixel(y)))
        return s.choose(
            {{hPiece(k.left.x, pixel(y), k.right.x)}, {vPiece(x, pixel(y), from, kEndBus)}});
    }
    return false;
  }

  // Over both buses into K2, or under both into K3 and the choice.
  bool aroundEnds(bool over) {
    const Bus& r = k.right;
    const Bus& l = k.left;
    for (int64_t y = firstLevel(over); fitsPixel(y); y += outward(over)) {
      if (!s.V(r.x, pixel(y), end(r, over)) || !s.V(l.x, pixel(y), end(l, over))) break;
      if (!s.H(l.x, r.x, pixel(y))) continue;
      // A named slot: g++ 12 fails on a braced list assigned to a conditional.
      RouteCandidate& slot = over ? s.k2 : s.k3;
      slot = {{hPiece(l.x, pixel(y), r.x)},
              {vPiece(r.x, pixel(y), end(r, over), kEndBus),
               vPiece(l.x, pixel(y), end(l, over), kBeginBus)}};
      break;
    }
    return !over && s.choosePair();
  }

  // A lane right of bus `from`, over (into K2) or under (into K3) bus `to`.
  bool laneAround(const Bus& from, const Bus& to, bool over) {
    RouteCandidate& slot = over ? s.k2 : s.k3;
    for (uint64_t xs = from.x + k.C;; xs += k.C) {
      bool nextLane = false;
      for (int64_t yA = end(from, over); from.top <= yA && yA <= from.bot && !nextLane;
           yA -= outward(over)) {
        if (!s.H(from.x, xs, pixel(yA))) {
          nextLane = true;
          break;
        }
        for (int64_t y = firstLevel(over);; y += outward(over)) {
          if (!fitsPixel(y) || !s.V(to.x, pixel(y), end(to, over))) return !over && s.choosePair();
          if (!s.V(xs, pixel(yA), pixel(y))) break;
          if (!s.H(to.x, xs, pixel(y))) continue;
          // The lane's way to the other bus runs from the other bus when that lies left.
          const RouteEntry across =
              &to == &k.left ? hPiece(to.x, pixel(y), xs) : hPiece(xs, pixel(y), to.x);
          slot = {{hPiece(from.x, pixel(yA), xs), across},
                  {vPiece(xs, pixel(yA), pixel(y), from.flag),
                   vPiece(to.x, pixel(y), end(to, over), to.flag)}};
          return !over && s.choosePair();
        }
      }
    }
  }

  // A lane right of each bus, over both (into K2) or under both (into K3).
  bool twoLanes(bool over) {
    const Bus& r = k.right;
    const Bus& l = k.left;
    RouteCandidate& slot = over ? s.k2 : s.k3;
    for (int64_t yA = end(r, over); r.top <= yA && yA <= r.bot; yA -= outward(over))
      for (uint64_t x1 = r.x + k.C;; x1 += k.C) {
        if (!s.H(r.x, x1, pixel(yA))) break;
        for (int64_t y = firstLevel(over);; y += outward(over)) {
          if (!fitsPixel(y)) return !over && s.choosePair();
          if (!s.V(x1, pixel(yA), pixel(y))) break;
          for (uint64_t x2 = keepApart(l.x + k.C, x1, k.C);; x2 = keepApart(x2 + k.C, x1, k.C)) {
            if (!s.H(x2, x1, pixel(y))) break;
            for (int64_t yC = end(l, over); l.top <= yC && yC <= l.bot; yC -= outward(over)) {
              if (!s.V(x2, pixel(y), pixel(yC))) break;
              if (!s.H(l.x, x2, pixel(yC))) continue;
              slot = {{hPiece(r.x, pixel(yA), x1), hPiece(x2, pixel(y), x1),
                       hPiece(l.x, pixel(yC), x2)},
                      {vPiece(x1, pixel(y), pixel(yA), kEndBus),
                       vPiece(x2, pixel(y), pixel(yC), kBeginBus)}};
              return !over && s.choosePair();
            }
          }
        }
      }
    return !over && s.choosePair();
  }

  StrategySearch s;
  const SidePair k;
};

}  // namespace

bool EndStubToSideStub::applies(const RouteContext& context) const {
  const SidePair k(context);
  const int64_t sp = context.spacing;
  const int64_t rTop = k.right.top, rBot = k.right.bot, lTop = k.left.top, lBot = k.left.bot;
  return !(rBot + sp < lTop - sp || rTop - sp > lBot + sp);
}

bool EndStubToSideStub::route(LinkRecord& record, const RouteContext& context) const {
  return SideStubSearch(context).route(record);
}

void EndStubToSideStub::fallback(LinkRecord& record, const RouteContext& context) const {
  const SidePair k(context);
  const Bus& r = k.right;
  const Bus& l = k.left;
  if (r.x == l.x) {
    std::erase_if(record.verticals, [&](const RouteEntry& piece) {
      return piece == context.endBus2 || piece == context.endBus;
    });
    record.verticals.push_back(
        vPiece(r.x, std::min(r.top, l.top), std::max(r.bot, l.bot), kEndBus));
    return;
  }
  // The first level the buses allow: above the right bus, below it, above the left bus, below
  // it; else over both.
  const int64_t c = k.c;
  int64_t y = k.above;
  RouteEntry stretched = vPiece(r.x, pixel(k.above), r.top, kEndBus);
  bool overBoth = false;
  if (l.top <= r.top - c) {
    y = r.top - c;
    stretched = vPiece(r.x, pixel(y), r.top, kEndBus);
  } else if (r.bot + c <= l.bot) {
    y = r.bot + c;
    stretched = vPiece(r.x, r.bot, pixel(y), kEndBus);
  } else if (r.top <= l.top - c) {
    y = l.top - c;
    stretched = vPiece(l.x, pixel(y), l.top, kEndBus);
  } else if (l.bot + c <= r.bot) {
    y = l.bot + c;
    stretched = vPiece(l.x, l.bot, pixel(y), kEndBus);
  } else {
    overBoth = true;
  }
  record.horizontals.push_back(hPiece(l.x, pixel(y), r.x));
  record.verticals.push_back(stretched);
  if (overBoth) record.verticals.push_back(vPiece(l.x, pixel(y), l.top, kBeginBus));
}

}  // namespace chart
