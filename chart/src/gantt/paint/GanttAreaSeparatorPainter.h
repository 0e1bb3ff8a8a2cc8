#pragma once
// The last pass of a Gantt plot paint: the strips between the plot and the areas beside it.
#include "gantt/paint/GanttPaintPass.h"

namespace chart {

/// Clears each separator strip of the layout with the scale-background role (white in monochrome
/// output), then draws its line with the chart's ScaleLines pen (black in monochrome output, the
/// scale-lines role when ScaleColor is automatic). ScaleLines of kind None clears the strips only.
void paintAreaSeparators(GanttPaintPass& pass);

}  // namespace chart
