/*
 * Joins a bus on the Begin side to one End port, with one class serving six shapes told apart by
 * time and height. The strategy's `applies` tests the shape, `route` hands the work to the
 * matching search, and `fallback` draws a fixed path. Each call builds its own EndPortProblem from
 * the context, so the strategy itself keeps nothing between calls.
 */
#include "gantt/router/BusToEndPortStrategies.h"

#include "gantt/router/BusToEndPortSearch.h"
#include "gantt/router/LinkRecord.h"

namespace chart {

using RouteFlags::kBeginBus;
using RouteFlags::kEndBus;

bool BusToEndPortStrategy::applies(const RouteContext& context) const {
  const EndPortProblem k(context);
  if (m_time == Time::Before ? !(k.hasBus && k.px < k.X) : !(k.px > k.X)) return false;
  // Both comparisons are strict: with Bt 100 and spacing 10, a bar whose lower edge is 89 counts
  // as above, one at 90 does not.
  const bool above = k.Eb < k.Bt - k.spacing;
  const bool below = k.Et > k.Bb + k.spacing;
  switch (m_height) {
    case Height::Above:
      return above;
    case Height::Below:
      return below;
    case Height::Beside:
      return !above || !below;
  }
  return false;
}

bool BusToEndPortStrategy::route(LinkRecord& record, const RouteContext& context) const {
  StrategySearch s(context);
  const EndPortProblem k(context);
  return s.run(record, [&] {
    if (m_time == Time::Before) {
      if (m_height == Height::Beside) return routeBeforeBeside(s, k, context);
      // Above and Below share one search; the last argument is true for Below and tells it which
      // end of the bus is near.
      return routeBeforeStacked(s, k, m_height == Height::Below);
    }
    if (m_height == Height::Beside) return routeAfterBeside(s, k);
    return routeAfterStacked(s, k, m_height == Height::Below);
  });
}

// Nothing here is tested for being free, and the pieces are appended to whatever the record
// already holds.
void BusToEndPortStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const EndPortProblem k(context);
  const uint64_t xa = k.px + k.a;
  record.horizontals.push_back(k.stub(xa));
  if (m_time == Time::Before) {
    switch (m_height) {
      case Height::Above:
        record.horizontals.push_back(horizontalPiece(xa, k.X, k.Bt, 0, 0));
        record.verticals.push_back(verticalPiece(xa, k.py, k.Bt, kBeginBus | kEndBus));
        return;
      case Height::Below:
        record.horizontals.push_back(horizontalPiece(xa, k.X, k.Bb, 0, 0));
        record.verticals.push_back(verticalPiece(xa, k.Bb, k.py, kBeginBus | kEndBus));
        return;
      case Height::Beside:
        // The same level at which routeBeforeBeside starts its upward side step: one vertical step
        // above the End bar.
        record.horizontals.push_back(horizontalPiece(xa, k.X, k.Et - k.m, k.rowE, 0));
        record.verticals.push_back(verticalPiece(xa, k.Et - k.m, k.py, kBeginBus));
        return;
    }
  }
  // Each Before case has returned, so the port now lies after the bus and xa is later than X: the
  // level runs back over the bar's side of the stub.
  if (m_height == Height::Below) {
    const int32_t yG = k.Ub + k.m;
    record.horizontals.push_back(horizontalPiece(k.X, xa, yG, k.rowBottom, 0));
    record.verticals.push_back(verticalPiece(xa, yG, k.py, kEndBus));
    record.verticals.push_back(verticalPiece(k.X, k.Bb, yG, kBeginBus));
    return;
  }
  // Above and Beside share this way over the top. With Tt 90, Bt 100 and m 5 the level is 85, and
  // the bus is lengthened from 100 up to 85.
  const int32_t yF = k.overBegin();
  record.horizontals.push_back(horizontalPiece(k.X, xa, yF, k.rowTop, 0));
  record.verticals.push_back(verticalPiece(xa, k.py, yF, kEndBus));
  record.verticals.push_back(verticalPiece(k.X, yF, k.Bt, kBeginBus));
}

}  // namespace chart
