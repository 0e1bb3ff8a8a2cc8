#pragma once
// The links of a Gantt chart's link table, each once.
#include <vector>

#include "gantt/GanttDataInterfaces.h"

namespace chart {

/// The links of table, which files each link under both its intervals, each once, in the order a
/// walk of the table first meets them; null entries are skipped. The entries are told apart in
/// sorted lists rather than a set of a node a link: a large chart's table is walked once, mostly
/// outside the cache.
std::vector<IGanttChartLink*> distinctLinks(const GanttLinkMap& table);

}  // namespace chart
