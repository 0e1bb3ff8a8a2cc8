#include "gantt/router/RouteSearch.h"

#include "gantt/router/LinkRouterEngine.h"

namespace chart {

bool RouteSearch::inBudget() const { return m_context->router->withinBudget(m_context->startTime); }

bool RouteSearch::isHorizontalFree(uint64_t xa, uint64_t xb, int32_t y) const {
  const RouteContext& c = *m_context;
  return c.router->isHorizontalClear(xa, xb, y, c.lineSpacingPx, c.stubLength, c.lineSpacing);
}

bool RouteSearch::isVerticalFree(uint64_t x, int32_t ya, int32_t yb) const {
  const RouteContext& c = *m_context;
  return c.router->isVerticalClear(x, ya, yb, c.lineSpacingPx, c.stubLength, c.lineSpacing);
}

}  // namespace chart
