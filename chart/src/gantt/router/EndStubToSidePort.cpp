#include "gantt/router/EndStubToSidePort.h"

#include <cstdlib>

#include "gantt/router/EndSideSearch.h"
#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;
constexpr uint32_t kBothBuses = RouteFlags::kBeginBus | RouteFlags::kEndBus;

class SidePortSearch {
 public:
  explicit SidePortSearch(const RouteContext& context) : s(context), k(context, true) {}

  bool route(LinkRecord& record) {
    return s.run(record, [&] {
      if (innerLevel(true) || innerLevel(false)) return true;
      aroundEnd(true);
      if (aroundEnd(false)) return true;
      if (!s.k2.isEmpty()) return s.choose(s.k2);
      // The way under the bus is searched only once a way over it was found.
      return bySecondVertical(true) && bySecondVertical(false);
    });
  }

 private:
  int64_t outward(bool upper) const { return upper ? -k.c : k.c; }
  int32_t busEnd(bool upper) const { return upper ? k.sTop : k.sBot; }
  /// The level to the bus, written from the bus above the bar and towards it below.
  RouteEntry toBus(uint64_t x, int32_t y, bool upper, uint64_t row) const {
    return upper ? horizontalPiece(k.sx, x, y, row, 0) : horizontalPiece(x, k.sx, y, row, 0);
  }

  // A level between the bar and the bus's upper (or lower) end, joined from the port's lead.
  bool innerLevel(bool upper) {
    const int64_t first = upper ? int64_t{k.bTop} - k.c : int64_t{k.bBot} + k.c;
    auto onBus = [&](int64_t y) { return upper ? y >= k.sTop : y <= k.sBot; };
    if (!onBus(first)) return false;
    for (uint64_t x = k.px + k.lead;; x += k.C) {
      if (!s.H(k.px, x, k.py)) return false;
      for (int64_t y = first; onBus(y); y += outward(upper)) {
        if (!s.V(x, pixel(y), k.py)) break;
        if (s.H(k.sx, x, pixel(y)))
          return s.choose({{k.portLead(x), toBus(x, pixel(y), upper, k.rowB)},
                           {vPiece(x, pixel(y), k.py, kEndBus)}});
      }
    }
  }

  // Around the bus's upper end into K2, or its lower end into K3 and the choice.
  bool aroundEnd(bool upper) {
    RouteCandidate& slot = upper ? s.k2 : s.k3;
    for (int64_t y = int64_t{busEnd(upper)} + outward(upper); fitsPixel(y); y += outward(upper)) {
      if (!s.V(k.sx, pixel(y), busEnd(upper))) return false;
      for (uint64_t x = k.px + k.lead;; x += k.C) {
        if (!s.H(x, k.sx, pixel(y))) break;
        if (!s.V(x, pixel(y), k.py)) continue;
        slot = {{k.portLead(x), horizontalPiece(x, k.sx, pixel(y), 0, 0)},
                {vPiece(x, pixel(y), k.py, kBeginBus),
                 vPiece(k.sx, pixel(y), busEnd(upper), kBothBuses)}};
        m_level[upper ? 0 : 1] = y;
        return !upper && choose();
      }
    }
    return false;
  }

  // Over (into K2) or under (into K3) the bus by a vertical out of the port's lead and a second
  // one right of the bus.
  bool bySecondVertical(bool upper) {
    RouteCandidate& slot = upper ? s.k2 : s.k3;
    for (uint64_t xp = k.px + k.lead;; xp += k.C)
      for (int64_t yv = int64_t{busEnd(upper)} + outward(upper);; yv += outward(upper)) {
        if (!fitsPixel(yv)) return false;
        if (!s.V(xp, pixel(yv), k.py)) break;
        for (uint64_t xs = k.sx + k.C;; xs += k.C) {
          if (!s.H(xp, xs, pixel(yv))) break;
          for (int64_t yh = busEnd(upper); k.onBus(yh); yh -= outward(upper)) {
            if (!s.V(xs, pixel(yv), pixel(yh))) break;
            if (!s.H(k.sx, xs, pixel(yh))) continue;
            slot = {{k.portLead(xp), hPiece(xp, pixel(yv), xs), hPiece(k.sx, pixel(yh), xs)},
                    {vPiece(xp, pixel(yv), k.py, kBeginBus),
                     vPiece(xs, pixel(yv), pixel(yh), kBothBuses)}};
            m_level[upper ? 0 : 1] = yv;
            return upper || choose();
          }
        }
      }
  }

  /// K3 without K2; else fewer crossings, then K2 unless its level lies further from the bus's
  /// upper end than K3's from its lower end.
  bool choose() {
    if (s.k2.isEmpty()) return s.choose(s.k3);
    if (const RouteCandidate* fewer = fewerCrossings(s)) return s.choose(*fewer);
    const bool thirdNearer = std::llabs(m_level[0] - k.sTop) > std::llabs(m_level[1] - k.sBot);
    return s.choose(thirdNearer ? s.k3 : s.k2);
  }

  StrategySearch s;
  const BusPort k;
  int64_t m_level[2] = {0, 0};
};

}  // namespace

bool EndStubToSidePort::applies(const RouteContext& context) const {
  const BusPort k(context, true);
  return int64_t{k.bBot} >= int64_t{k.sTop} - k.c && int64_t{k.bTop} <= int64_t{k.sBot} + k.c;
}

bool EndStubToSidePort::route(LinkRecord& record, const RouteContext& context) const {
  return SidePortSearch(context).route(record);
}

void EndStubToSidePort::fallback(LinkRecord& record, const RouteContext& context) const {
  const BusPort k(context, true);
  const uint64_t xp = k.px + k.lead;
  const int64_t c = k.c;
  record.horizontals.push_back(k.portLead(xp));
  if (k.bTop - c >= k.sTop || k.bBot + c <= k.sBot) {
    const int32_t y = pixel(k.bTop - c >= k.sTop ? k.bTop - c : k.bBot + c);
    record.horizontals.push_back(horizontalPiece(xp, k.sx, y, k.rowB, 0));
    record.verticals.push_back(vPiece(xp, y, k.py, kEndBus));
    return;
  }
  const int32_t y = pixel(int64_t{k.sTop} - c);
  record.horizontals.push_back(horizontalPiece(xp, k.sx, y, 0, 0));
  record.verticals.push_back(vPiece(xp, y, k.py, kBeginBus));
  record.verticals.push_back(vPiece(k.sx, y, k.sTop, kBothBuses));
}

}  // namespace chart
