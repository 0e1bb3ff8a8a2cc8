#pragma once
// The feedback of an interval drag, drawn last: the host paints it, clipped to the dragged bar's
// row.
#include "gantt/paint/GanttPaintPass.h"

namespace chart {

/// Nothing while no interval is dragged.
void paintDragOverlay(GanttPaintPass& pass);

}  // namespace chart
