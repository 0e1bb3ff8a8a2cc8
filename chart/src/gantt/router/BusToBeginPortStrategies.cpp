/*
 * Sorts the Begin port by time and height against the End side's bus, then hands the problem,
 * rebuilt from the context on each call, to the matching search or fixed route.
 */
#include "gantt/router/BusToBeginPortStrategies.h"

#include "gantt/router/BusToBeginPortSearch.h"

namespace chart {

bool BusToBeginPortStrategy::applies(const RouteContext& context) const {
  const BeginPortProblem k(context);
  // Without a bus the port counts as After, so exactly one Time value passes.
  const bool isBefore = k.hasBus && k.px < k.busX;
  if (isBefore != (m_time == Time::Before)) return false;
  // The gap must exceed the spacing: with busTop 100 and spacing 10, bBot 89 is above, 90 is not.
  const bool above = k.bBot < k.busTop - k.spacing;
  const bool below = k.bTop > k.busBottom + k.spacing;
  switch (m_height) {
    case Height::Above:
      return above;
    case Height::Below:
      return below;
    case Height::Overlap:
      return !above || !below;
  }
  return false;
}

bool BusToBeginPortStrategy::route(LinkRecord& record, const RouteContext& context) const {
  StrategySearch s(context);
  const BeginPortProblem k(context);
  return s.run(record, [&] {
    if (m_time == Time::Before) return routeBeginBeforeBus(s, k, m_height);
    return routeBeginAfterBus(s, k, context, m_height);
  });
}

// Places its pieces without testing whether their lines are free.
void BusToBeginPortStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const BeginPortProblem k(context);
  if (m_time == Time::Before)
    fallbackBeginBeforeBus(record, k, m_height);
  else
    fallbackBeginAfterBus(record, k, m_height);
}

}  // namespace chart
