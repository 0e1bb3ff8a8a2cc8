#pragma once
// Tracing a record's pieces into polylines from its start ports to its arrival ports.
#include <cstddef>
#include <vector>

#include "gantt/router/LinkRecord.h"

namespace chart {

class LinkRouterEngine;

/// For every record of the router and every pair of a start and an arrival anchor, the path through
/// the record's pieces from the start port to the arrival port, kept when it begins and ends with a
/// horizontal (an even number of points), arrival port first.
void tracePolylines(LinkRouterEngine& router);

/// The path from p to q through the pieces, alternating horizontals and verticals and beginning
/// with a horizontal when startWithHorizontal; out receives q first and p last. Depth first in
/// list order, each piece used once per path, without recursion; the search gives up (false) after
/// maxSteps piece trials, so a dense record cannot take exponential time.
bool findPath(RoutePolyline& out, RoutePoint p, RoutePoint q, const RouteEntries& horizontals,
              const RouteEntries& verticals, bool startWithHorizontal, std::size_t maxSteps);

/// findPath from p to each of targets, in one search: element i is the path to targets[i], empty
/// when findPath would give none. The same paths as one findPath per target, with maxSteps
/// counted as each of those would count it.
std::vector<RoutePolyline> findPaths(RoutePoint p, const std::vector<RoutePoint>& targets,
                                     const RouteEntries& horizontals, const RouteEntries& verticals,
                                     bool startWithHorizontal, std::size_t maxSteps);

}  // namespace chart
