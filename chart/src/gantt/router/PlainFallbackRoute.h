#pragma once
// The route a problem gets while the strategy of its slot has not been written.
#include "gantt/router/LinkRecord.h"
#include "gantt/router/RouteContext.h"

namespace chart {

/// Appends a fixed route, without search or clearance test, that joins a Begin side (a bus, or a
/// port with a lead to its left) to an End side (a bus, or a port with a lead to its right) over a
/// level one line spacing above both sides' bars. Only keys from a Begin side (codes 1, 2) to an
/// End side (codes 4, 5) have one; for any other key nothing is appended and false returned.
bool layPlainFallback(LinkRecord& record, const RouteContext& context, DispatchKey key);

}  // namespace chart
