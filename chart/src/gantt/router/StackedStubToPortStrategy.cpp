#include "gantt/router/StackedStubToPortStrategy.h"

#include <cstdlib>
#include <optional>

#include "gantt/router/LinkRouterEngine.h"
#include "gantt/router/RouteContext.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kBeginSideStub;
using RouteFlags::kEndBus;

/// A detour around the bar: its first level, its direction, and for the one between bar and bus
/// the last level it may use.
struct Detour {
  int32_t first;
  int32_t delta;
  std::optional<int32_t> last;

  bool holds(int32_t y) const { return !last || (delta < 0 ? y >= *last : y <= *last); }
};

class StubPortSearch {
 public:
  StubPortSearch(const RouteContext& context, bool barBelow) : s(context), k(context, barBelow) {}

  bool route(LinkRecord& record) {
    return s.run(record, [&] {
      if (direct() || fromSide()) return true;
      // K2 holds the detour over the upper bar or the one between the bus and the lower bar.
      if (pair([&] { endDetour(!k.below); }, [&] { endDetour(k.below); })) return true;
      return pair([&] { sideDetour(!k.below); }, [&] { sideDetour(k.below); });
    });
  }

 private:
  /// The detour over the bar (upper) or under it (lower), else the one between bar and bus.
  Detour detour(bool far) const {
    if (k.below) {
      if (far) return {k.bBot + k.c, k.c, std::nullopt};
      return {k.bTop - k.c, -k.c, k.sBot + k.c};
    }
    if (far) return {k.bTop - k.c, -k.c, std::nullopt};
    return {k.bBot + k.c, k.c, k.sTop - k.c};
  }

  /// Runs the first shape into K2 and the second into K3 (in the bar's order) and chooses.
  template <class First, class Second>
  bool pair(First first, Second second) {
    s.k2 = {};
    s.k3 = {};
    first();
    second();
    if (s.k3.isEmpty()) return !s.k2.isEmpty() && s.choose(s.k2);
    if (s.k2.isEmpty()) return s.choose(s.k3);
    const LinkRouterEngine& router = *s.context().router;
    const int crossings2 = router.countCrossings(s.k2.horizontals, s.k2.verticals);
    const int crossings3 = router.countCrossings(s.k3.horizontals, s.k3.verticals);
    if (crossings2 != crossings3) return s.choose(crossings2 < crossings3 ? s.k2 : s.k3);
    const int64_t distance2 = std::llabs(int64_t{m_level2} - k.bTop);
    const int64_t distance3 = std::llabs(int64_t{m_level3} - k.bBot);
    // The far detour wins only when strictly nearer its edge.
    if (k.below) return s.choose(distance3 < distance2 ? s.k3 : s.k2);
    return s.choose(distance2 < distance3 ? s.k2 : s.k3);
  }

  bool direct() {
    if (!(k.px - k.lead > k.sx)) return false;
    if (!s.H(k.sx, k.px, k.py) || !s.V(k.sx, k.py, k.near)) return false;
    return s.choose({{k.portLead(k.sx)}, {vPiece(k.sx, k.py, k.near, kBeginBus)}});
  }

  bool fromSide() {
    bool chosen = false;
    bool ended = false;
    forHeights(
        k.near, k.inward, [&](int32_t y) { return k.onStub(y); },
        [&](int32_t y) {
          uint64_t x = k.px - k.lead;
          for (;;) {
            if (x > k.sx - k.step) x = k.sx - k.step;
            if (!s.H(x, k.px, k.py)) return ended = true, false;
            if (!s.H(x, k.sx, y)) return true;
            if (s.V(x, k.py, y)) {
              chosen = s.choose({{horizontalPiece(x, k.sx, y, 0, 0), k.portLead(x)},
                                 {vPiece(x, k.py, y, kBeginBus)}});
              return false;
            }
            x -= k.step;
          }
        });
    return chosen;
  }

  /// From the bus's near end around (far) or before (near) the bar.
  void endDetour(bool far) {
    const Detour d = detour(far);
    RouteCandidate& slot = far != k.below ? s.k2 : s.k3;
    int32_t& level = far != k.below ? m_level2 : m_level3;
    if (!d.holds(d.first)) return;
    const uint32_t portFlags = k.below ? kBeginBus : 0;
    const uint32_t stubFlags = k.below ? kBeginBus : kBeginBus | kEndBus;
    for (int32_t y = d.first;;) {
      if (!s.V(k.sx, y, k.near)) return;
      bool nextLevel = false;
      for (uint64_t x = k.px - k.lead;; x -= k.step) {
        if (!s.H(x, k.sx, y)) {
          nextLevel = true;
          break;
        }
        if (s.V(x, y, k.py)) {
          // Over the upper bar the piece runs from the bus out to the lane.
          const RouteEntry across = far && !k.below ? horizontalPiece(k.sx, x, y, k.rowB, 0)
                                                    : horizontalPiece(x, k.sx, y, k.rowB, 0);
          slot = {{k.portLead(x), across},
                  {vPiece(x, y, k.py, portFlags), vPiece(k.sx, y, k.near, stubFlags)}};
          level = y;
          return;
        }
      }
      if (!nextLevel || __builtin_add_overflow(y, d.delta, &y) || !d.holds(y)) return;
    }
  }

  /// From a lane left of the bus around (far) or before (near) the bar.
  void sideDetour(bool far) {
    const Detour d = detour(far);
    RouteCandidate& slot = far != k.below ? s.k2 : s.k3;
    int32_t& level = far != k.below ? m_level2 : m_level3;
    const uint32_t portFlags = far && !k.below ? 0 : kBeginBus;
    const uint64_t laneStart = far && !k.below ? k.sx - k.step : k.px - k.lead;
    bool done = false;
    forHeights(
        k.near, k.inward, [&](int32_t y) { return k.onStub(y); },
        [&](int32_t yE) {
          for (uint64_t xE = k.sx - k.step;; xE -= k.step) {
            if (!s.H(xE, k.sx, yE)) return true;  // the next height along the bus
            if (!d.holds(d.first)) continue;
            bool nextLaneE = false;
            for (int32_t yv = d.first; !nextLaneE && !done;) {
              if (!s.V(xE, yv, yE)) {
                nextLaneE = true;
                break;
              }
              bool nextLevel = false;
              for (uint64_t xv = laneStart;; xv -= k.step) {
                if (!s.H(xE, xv, yv)) {
                  nextLevel = true;
                  break;
                }
                if (s.V(xv, yv, k.py)) {
                  slot = {{horizontalPiece(xE, k.sx, yE, 0, 0),
                           horizontalPiece(xE, xv, yv, k.rowB, 0), k.portLead(xv)},
                          {vPiece(xE, yv, yE, kBeginBus), vPiece(xv, yv, k.py, portFlags)}};
                  level = yv;
                  done = true;
                  break;
                }
              }
              if (done) break;
              if (nextLevel && (__builtin_add_overflow(yv, d.delta, &yv) || !d.holds(yv)))
                nextLaneE = true;
            }
            if (done) return false;
          }
        });
  }

  StrategySearch s;
  const StubPort k;
  int32_t m_level2 = 0;
  int32_t m_level3 = 0;
};

}  // namespace

bool StackedStubToPortStrategy::applies(const RouteContext& context) const {
  const StubPort k(context, m_barBelow);
  return m_barBelow ? k.bTop > k.sBot + context.spacing : k.bBot < k.sTop - context.spacing;
}

bool StackedStubToPortStrategy::route(LinkRecord& record, const RouteContext& context) const {
  return StubPortSearch(context, m_barBelow).route(record);
}

void StackedStubToPortStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const StubPort k(context, m_barBelow);
  uint64_t x = k.px - k.lead;
  if (x >= k.sx - k.step) x = k.sx - k.step;
  record.horizontals.push_back(k.portLead(x));
  record.horizontals.push_back(horizontalPiece(x, k.sx, k.near, 0, 0));
  record.verticals.push_back(vPiece(x, k.py, k.near, kBeginBus));
}

}  // namespace chart
