#pragma once
// The searches and fallbacks of the key (2,4) strategies.
#include "gantt/router/BusToBeginPortStrategies.h"
#include "gantt/router/PortRouteSupport.h"

namespace chart {

struct LinkRecord;

/// The Begin port earlier than the bus.
bool routeBeginBeforeBus(StrategySearch& s, const BeginPortProblem& k,
                         BusToBeginPortStrategy::Height height);
void fallbackBeginBeforeBus(LinkRecord& record, const BeginPortProblem& k,
                            BusToBeginPortStrategy::Height height);

/// The Begin port at or after the bus.
bool routeBeginAfterBus(StrategySearch& s, const BeginPortProblem& k, const RouteContext& context,
                        BusToBeginPortStrategy::Height height);
void fallbackBeginAfterBus(LinkRecord& record, const BeginPortProblem& k,
                           BusToBeginPortStrategy::Height height);

}  // namespace chart
