#include "gantt/router/StrategySearch.h"

#include "gantt/router/LinkRouterEngine.h"

namespace chart {

bool StrategySearch::choosePair() {
  const RouteContext& context = m_search.context();
  if (k3.isEmpty()) return !k2.isEmpty() && choose(k2);
  if (k2.isEmpty()) return choose(k3);
  const LinkRouterEngine& router = *context.router;
  const bool firstWins = router.countCrossings(k2.horizontals, k2.verticals) <
                         router.countCrossings(k3.horizontals, k3.verticals);
  return choose(firstWins ? k2 : k3);
}

}  // namespace chart
