/*
 * Adapts the borrowed chart to what the router reads: rows are walked by key, a row's intervals
 * are copied out as raw ticks, and links are returned with their own references.
 */
#include "gantt/router/GanttRouteSource.h"

#include "gantt/GanttLinkTableWalk.h"
#include "gantt/IGanttChart.h"

namespace chart {

uint64_t GanttChartRouteSource::nextRowKey(uint64_t key) { return m_chart->nextValueKey(key); }

std::vector<RouteInterval> GanttChartRouteSource::rowIntervals(uint64_t rowKey) {
  std::vector<RouteInterval> intervals;
  auto [first, last] = m_chart->getIntervalRange(rowKey, true);
  for (auto entry = first; entry != last; ++entry) {
    IGanttChartInterval* interval = entry->second.get();
    // Invalid intervals are passed on as well, so a reader has to check isValid before using the
    // dates.
    intervals.push_back({interval->getId(), rowKey, interval->getBegin().ticks(),
                         interval->getEnd().ticks(), interval->isValid()});
  }
  return intervals;
}

std::vector<com::ComPtr<IGanttChartLink>> GanttChartRouteSource::links() {
  std::vector<com::ComPtr<IGanttChartLink>> links;
  // A chart that does not answer the internal interface, or has no link map, gives an empty list
  // rather than an error.
  com::ComPtr<GanttChartInternal> internal = com::queryInterface<GanttChartInternal>(m_chart);
  if (!internal) return links;
  const GanttLinkMap* map = internal->getLinks();
  if (!map) return links;
  const std::vector<IGanttChartLink*> distinct = distinctLinks(*map);
  links.reserve(distinct.size());
  for (IGanttChartLink* link : distinct) links.emplace_back(link);
  return links;
}

}  // namespace chart
