#include "gantt/router/StackedEndPortStrategy.h"

#include <cstdlib>

#include "gantt/router/EndSideSearch.h"
#include "gantt/router/RouteContext.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

using RouteFlags::kEndBus;
using RouteFlags::kEndSideStub;

/// The levels of one detour: the first, the step and the bound (none for a far detour).
struct Levels {
  int64_t first;
  int64_t delta;
  bool bounded;
  int64_t limit;

  bool holds(int64_t y) const {
    if (!fitsPixel(y)) return false;
    return !bounded || (delta < 0 ? y >= limit : y <= limit);
  }
};

class BusPortSearch {
 public:
  BusPortSearch(const RouteContext& context, bool upper) : s(context), k(context, upper) {}

  bool route(LinkRecord& record) {
    return s.run(record, [&] {
      if (direct() || fromSide()) return true;
      // The far detour goes around the bar, the near one between the bar and the bus; the bar
      // above tries the far one first, the bar below the near one.
      const Levels overBar{int64_t{k.bTop} - k.c, -k.c, false, 0};
      const Levels underBar{int64_t{k.bBot} + k.c, k.c, false, 0};
      const Levels between = k.upper
                                 ? Levels{int64_t{k.bBot} + k.c, k.c, true, int64_t{k.sTop} - k.c}
                                 : Levels{int64_t{k.bTop} - k.c, -k.c, true, int64_t{k.sBot} + k.c};
      const Levels& first = k.upper ? overBar : between;
      const Levels& second = k.upper ? between : underBar;
      endDetour(first, s.k2);
      if (endDetour(second, s.k3)) return choose();
      if (!s.k2.isEmpty()) return s.choose(s.k2);
      sideDetour(first, s.k2);
      if (sideDetour(second, s.k3)) return choose();
      return !s.k2.isEmpty() && s.choose(s.k2);
    });
  }

 private:
  // Straight from the port into the bus stretched to the port's height.
  bool direct() {
    if (!(k.px + k.lead < k.sx)) return false;
    if (!s.H(k.px, k.sx, k.py) || !s.V(k.sx, k.py, k.near)) return false;
    return s.choose({{k.portLead(k.sx)}, {vPiece(k.sx, k.py, k.near, kEndBus)}});
  }

  // A vertical right of the bus from the port's lead into the bus's side.
  bool fromSide() {
    for (int64_t y = k.near; k.onBus(y); y += k.away)
      for (uint64_t x = k.px + k.lead;; x += k.C) {
        if (x < k.sx + k.C) x = k.sx + k.C;
        if (!s.H(k.px, x, k.py)) return false;
        if (!s.H(k.sx, x, pixel(y))) break;
        if (s.V(x, k.py, pixel(y)))
          return s.choose(
              {{hPiece(k.sx, pixel(y), x), k.portLead(x)}, {vPiece(x, k.py, pixel(y), kEndBus)}});
      }
    return false;
  }

  // From the port's lead around the bar or between bar and bus to the bus stretched to the level.
  bool endDetour(const Levels& levels, RouteCandidate& slot) {
    for (int64_t y = levels.first; levels.holds(y); y += levels.delta) {
      if (!s.V(k.sx, pixel(y), k.near)) return false;
      for (uint64_t x = k.px + k.lead;; x += k.C) {
        if (!s.H(x, k.sx, pixel(y))) break;
        if (!s.V(x, pixel(y), k.py)) continue;
        slot = {{k.portLead(x), horizontalPiece(x, k.sx, pixel(y), k.rowB, 0)},
                {vPiece(x, pixel(y), k.py, kEndBus), vPiece(k.sx, pixel(y), k.near, kEndBus)}};
        m_level[&slot == &s.k2 ? 0 : 1] = y;
        return true;
      }
    }
    return false;
  }

  // A lane right of the bus from its side to a level around the bar or between bar and bus, and
  // a vertical down (or up) to the port's lead. Only around a bar above does that vertical keep
  // the bus mark.
  bool sideDetour(const Levels& levels, RouteCandidate& slot) {
    // A near detour without a level between bar and bus could never be found, whatever the lane.
    if (levels.bounded && !levels.holds(levels.first)) return false;
    const uint32_t portMark = k.upper && !levels.bounded ? kEndBus : 0;
    for (int64_t yE = k.near; k.onBus(yE); yE += k.away)
      for (uint64_t xE = k.sx + k.C;; xE += k.C) {
        if (!s.H(k.sx, xE, pixel(yE))) break;
        for (int64_t yv = levels.first; levels.holds(yv); yv += levels.delta) {
          if (!s.V(xE, pixel(yv), pixel(yE))) break;
          for (uint64_t xv = k.px + k.lead;; xv += k.C) {
            if (!s.H(xv, xE, pixel(yv))) break;
            if (!s.V(xv, pixel(yv), k.py)) continue;
            // The bar above writes the level from the port's vertical to the lane, the bar below
            // from the lane to the port's vertical.
            const RouteEntry level = k.upper ? horizontalPiece(xv, xE, pixel(yv), k.rowB, 0)
                                             : horizontalPiece(xE, xv, pixel(yv), k.rowB, 0);
            slot = {
                {hPiece(k.sx, pixel(yE), xE), level, k.portLead(xv)},
                {vPiece(xE, pixel(yE), pixel(yv), kEndBus), vPiece(xv, pixel(yv), k.py, portMark)}};
            m_level[&slot == &s.k2 ? 0 : 1] = yv;
            return true;
          }
        }
      }
    return false;
  }

  /// Fewer crossings win; then the level nearer the bar's edge it passes (K2's measured to the
  /// bar's top, K3's to its bottom); then the detour between bar and bus.
  bool choose() {
    if (s.k2.isEmpty()) return s.choose(s.k3);
    if (const RouteCandidate* fewer = fewerCrossings(s)) return s.choose(*fewer);
    const int64_t distance2 = std::llabs(m_level[0] - k.bTop);
    const int64_t distance3 = std::llabs(m_level[1] - k.bBot);
    if (distance2 != distance3) return s.choose(distance2 < distance3 ? s.k2 : s.k3);
    return s.choose(k.upper ? s.k3 : s.k2);
  }

  StrategySearch s;
  const BusPort k;
  /// The levels of K2 and K3.
  int64_t m_level[2] = {0, 0};
};

}  // namespace

bool StackedEndPortStrategy::applies(const RouteContext& context) const {
  const BusPort k(context, m_upper);
  const int64_t sp = context.spacing;
  return m_upper ? k.bBot < k.sTop - sp : k.bTop > k.sBot + sp;
}

bool StackedEndPortStrategy::route(LinkRecord& record, const RouteContext& context) const {
  return BusPortSearch(context, m_upper).route(record);
}

void StackedEndPortStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const BusPort k(context, m_upper);
  uint64_t x = k.px + k.lead;
  if (x <= k.sx + k.C) x = k.sx + k.C;
  record.horizontals.push_back(k.portLead(x));
  record.horizontals.push_back(hPiece(k.sx, k.near, x));
  record.verticals.push_back(vPiece(x, k.py, k.near, kEndBus));
}

}  // namespace chart
