/*
 * Settles a contest between two stored detours: a lone one is taken uncounted, so the router
 * counts crossings only when both slots hold pieces.
 */
#include "gantt/router/PortRouteSupport.h"

#include "gantt/router/LinkRouterEngine.h"

namespace chart {

bool chooseFound(StrategySearch& s, bool firstOnTie) {
  if (s.k2.isEmpty() && s.k3.isEmpty()) return false;
  if (s.k3.isEmpty()) return s.choose(s.k2);
  if (s.k2.isEmpty()) return s.choose(s.k3);
  const LinkRouterEngine& router = *s.context().router;
  const int crossings2 = router.countCrossings(s.k2.horizontals, s.k2.verticals);
  const int crossings3 = router.countCrossings(s.k3.horizontals, s.k3.verticals);
  // With 2 crossings against 3, firstOnTie has no say.
  if (crossings2 != crossings3) return s.choose(crossings2 < crossings3 ? s.k2 : s.k3);
  return s.choose(firstOnTie ? s.k2 : s.k3);
}

}  // namespace chart
