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

int64_t RouteSearch::topOfHorizontalBlockers(uint64_t xa, uint64_t xb, int32_t y,
                                             int64_t limit) const {
  const RouteContext& c = *m_context;
  return c.router->topOfHorizontalBlockers(xa, xb, y, c.lineSpacingPx, limit);
}

int64_t RouteSearch::bottomOfVerticalBlockers(uint64_t x, int32_t yb, int64_t limit) const {
  const RouteContext& c = *m_context;
  return c.router->bottomOfVerticalBlockers(x, yb, c.stubLength, c.lineSpacing, limit);
}

bool RouteSearch::resumesRestarts() const { return m_context->router->resumesRestarts(); }

}  // namespace chart
