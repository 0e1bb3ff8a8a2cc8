/*
 * Reads the clock on the first request only and repeats that value afterwards.
 */
#include "gantt/router/RoutingBudget.h"

namespace chart {

uint64_t RoutingBudget::startTime() {
  if (!m_start) m_start = m_clock->now();
  return *m_start;
}

}  // namespace chart
