#pragma once
// The links between intervals along their routed paths: a polyline with rounded bends and an
// arrowhead per piece, in the mean colour of the links that share the route.
#include "gantt/paint/GanttPaintPass.h"

namespace chart {

/// Clipped to clip (the reveal rectangle). Arrowheads are filled even when LinkLines is None.
void paintLinks(GanttPaintPass& pass, const core::Rect& clip);

}  // namespace chart
