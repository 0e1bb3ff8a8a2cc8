/*
 * Joins a bus to the port of a bar beside it, trying routes in stages: a level between the bar and
 * a bus end, then a way around either bus end, then a way around through a second lane left of the
 * bus. The first stage takes what it finds at once, while the later ones fill K2 (upper) and K3
 * (lower) and leave the pick to choose. The fallback builds its route from the same measures
 * without any H or V test.
 */
#include "gantt/router/BeginStubToSidePort.h"

#include <cstdlib>

#include "gantt/router/LinkRouterEngine.h"
#include "gantt/router/RouteContext.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;
constexpr uint32_t kBothBuses = RouteFlags::kBeginBus | RouteFlags::kEndBus;

class SidePortSearch {
 public:
  explicit SidePortSearch(const RouteContext& context) : s(context), k(context, false) {}

  bool route(LinkRecord& record) {
    return s.run(record, [this] { return search(); });
  }

 private:
  bool search() {
    if (innerLevel(true) || innerLevel(false)) return true;
    aroundEnd(true);
    aroundEnd(false);
    if (choose()) return true;
    aroundBySecondLane(true);
    // The way under the bus is weighed only against a way over it.
    if (s.k2.isEmpty()) return false;
    aroundBySecondLane(false);
    return choose();
  }

  /// The candidate with fewer crossings, on a tie the one over the bus unless it lies further
  /// from the bus's upper end than the other from its lower end.
  bool choose() {
    if (s.k3.isEmpty()) return !s.k2.isEmpty() && s.choose(s.k2);
    if (s.k2.isEmpty()) return s.choose(s.k3);
    const LinkRouterEngine& router = *s.context().router;
    const int crossings2 = router.countCrossings(s.k2.horizontals, s.k2.verticals);
    const int crossings3 = router.countCrossings(s.k3.horizontals, s.k3.verticals);
    if (crossings2 != crossings3) return s.choose(crossings2 < crossings3 ? s.k2 : s.k3);
    // True when K3 is the nearer: with the bus from 100 to 200, levels 80 and 210 give 20 against
    // 10 and K3 wins; equal distances keep K2.
    const bool secondNearer =
        std::llabs(int64_t{m_level2} - k.sTop) > std::llabs(int64_t{m_level3} - k.sBot);
    return s.choose(secondNearer ? s.k3 : s.k2);
  }

  /// A level between the bar and the bus's upper end (above) or its lower end.
  bool innerLevel(bool above) {
    const int32_t first = above ? k.bTop - k.c : k.bBot + k.c;
    // The first level must still lie on the bus: with the bar's top at 50, c at 5 and the bus's
    // top at 30, levels 45, 40, 35 and 30 are tried; a bus top of 46 leaves none.
    if (above ? first < k.sTop : first > k.sBot) return false;
    for (uint64_t x = k.px - k.lead;; x -= k.step) {
      // Lanes further left would need the same stretch from the port, so a failure here ends the
      // whole search on this side.
      if (!s.H(x, k.px, k.py)) return false;
      for (int32_t y = first; above ? y >= k.sTop : y <= k.sBot; y += above ? -k.c : k.c) {
        if (!s.V(x, y, k.py)) break;
        if (s.H(x, k.sx, y))
          return s.choose({{k.portLead(x), horizontalPiece(x, k.sx, y, k.rowB, 0)},
                           {vPiece(x, y, k.py, kBeginBus)}});
      }
    }
  }

  /// Around the bus's upper end into K2, or its lower end into K3.
  void aroundEnd(bool upper) {
    const int32_t end = upper ? k.sTop : k.sBot;
    const int32_t delta = upper ? -k.c : k.c;
    RouteCandidate& slot = upper ? s.k2 : s.k3;
    int32_t& level = upper ? m_level2 : m_level3;
    for (int32_t y = end + delta;;) {
      // Each further level needs this extension of the bus too, so a blocked one ends the search
      // with the slot left as it was.
      if (!s.V(k.sx, y, end)) return;
      for (uint64_t x = k.px - k.lead;; x -= k.step) {
        if (!s.H(x, k.sx, y)) break;
        if (s.V(x, y, k.py)) {
          slot = {{k.portLead(x), horizontalPiece(x, k.sx, y, 0, 0)},
                  {vPiece(x, y, k.py, kBeginBus), vPiece(k.sx, y, end, kBothBuses)}};
          level = y;
          return;
        }
      }
      // Stepping past the int32_t range ends the search instead of wrapping.
      if (__builtin_add_overflow(y, delta, &y)) return;
    }
  }

  /// Around the bus's upper end (into K2) or lower end (K3) through a lane left of the bus.
  void aroundBySecondLane(bool upper) {
    const int32_t end = upper ? k.sTop : k.sBot;
    const int32_t delta = upper ? -k.c : k.c;
    RouteCandidate& slot = upper ? s.k2 : s.k3;
    int32_t& level = upper ? m_level2 : m_level3;
    for (uint64_t xp = k.px - k.lead;; xp -= k.step) {
      for (int32_t yv = end + delta;;) {
        if (!s.V(xp, yv, k.py)) break;  // the next lane by the port
        bool nextLevel = false;
        for (uint64_t xs = k.sx - k.step; !nextLevel; xs -= k.step) {
          if (!s.H(xp, xs, yv)) {
            nextLevel = true;
            break;
          }
          // The joining height starts at the bus end and moves into the bus, against delta: going
          // over a bus from 100 to 200 with c at 5, it tries 100, 105, 110 and so on to 200.
          for (int32_t yh = end; upper ? yh <= k.sBot : yh >= k.sTop; yh -= delta) {
            if (!s.V(xs, yv, yh)) break;
            if (!s.H(xs, k.sx, yh)) continue;
            slot = {{k.portLead(xp), horizontalPiece(xp, xs, yv, 0, 0),
                     horizontalPiece(xs, k.sx, yh, 0, 0)},
                    {vPiece(xp, yv, k.py, kBeginBus), vPiece(xs, yv, yh, kBothBuses)}};
            level = yv;
            return;
          }
        }
        if (__builtin_add_overflow(yv, delta, &yv)) return;
      }
    }
  }

  StrategySearch s;
  const StubPort k;
  // Levels of K2 and K3, meaningful only once the matching candidate is filled.
  int32_t m_level2 = 0;
  int32_t m_level3 = 0;
};

}  // namespace

bool BeginStubToSidePort::applies(const RouteContext& context) const {
  const StubPort k(context, false);
  return k.bBot >= k.sTop - context.spacing && k.bTop <= k.sBot + context.spacing;
}

bool BeginStubToSidePort::route(LinkRecord& record, const RouteContext& context) const {
  return SidePortSearch(context).route(record);
}

void BeginStubToSidePort::fallback(LinkRecord& record, const RouteContext& context) const {
  const StubPort k(context, false);
  const uint64_t xp = k.px - k.lead;
  record.horizontals.push_back(k.portLead(xp));
  // A level above the bar wins over one below it when both lie on the bus.
  if (k.bTop - k.c >= k.sTop || k.bBot + k.c <= k.sBot) {
    const int32_t y = k.bTop - k.c >= k.sTop ? k.bTop - k.c : k.bBot + k.c;
    record.horizontals.push_back(horizontalPiece(xp, k.sx, y, k.rowB, 0));
    record.verticals.push_back(vPiece(xp, y, k.py, kBeginBus));
    return;
  }
  const int32_t y = k.sTop - k.c;
  record.horizontals.push_back(horizontalPiece(xp, k.sx, y, 0, 0));
  record.verticals.push_back(vPiece(xp, y, k.py, kBeginBus));
  record.verticals.push_back(vPiece(k.sx, y, k.sTop, kBothBuses));
}

}  // namespace chart
