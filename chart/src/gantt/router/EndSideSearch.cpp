/*
 * Picks between a search's two candidate routes by the router's crossing counts.
 */
#include "gantt/router/EndSideSearch.h"

#include "gantt/router/LinkRouterEngine.h"

namespace chart {

const RouteCandidate* fewerCrossings(const StrategySearch& s) {
  const LinkRouterEngine& router = *s.context().router;
  const int crossings2 = router.countCrossings(s.k2.horizontals, s.k2.verticals);
  const int crossings3 = router.countCrossings(s.k3.horizontals, s.k3.verticals);
  // On a tie, SidePortSearch goes on to compare level distances.
  if (crossings2 == crossings3) return nullptr;
  // The result points into s, so it must not outlive it.
  return crossings2 < crossings3 ? &s.k2 : &s.k3;
}

}  // namespace chart
