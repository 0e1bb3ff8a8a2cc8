#pragma once
// The routing strategies of every dispatch key, in trial order.
#include <cstddef>
#include <map>
#include <vector>

#include "gantt/router/LinkRouteStrategy.h"
#include "gantt/router/RouteContext.h"

namespace chart {

using RouteStrategyTable = std::map<DispatchKey, std::vector<LinkRouteStrategyRef>>;

/// One row of the table: a key and the number of its strategies.
struct RouteStrategySlots {
  DispatchKey key;
  int count;
};

/// The rows in fill order: (0,0) 1, (1,1) 3, (1,2) 3, (3,3) 1, (4,4) 3, (4,5) 3, (1,4) 6, (1,5) 6,
/// (2,4) 6, (2,5) 4; 36 strategies in all.
const std::vector<RouteStrategySlots>& routeStrategySlots();

/// The strategy of one slot (index in trial order), or null while it has not been written.
LinkRouteStrategyRef makeRouteStrategy(DispatchKey key, int index);

/// The table with its strategy in every slot.
RouteStrategyTable buildRouteStrategyTable();

/// The number of strategies in the table.
std::size_t strategyCount(const RouteStrategyTable& table);

}  // namespace chart
