#pragma once
// The caption column beside the plot: each point row's background, expand mark, picture, text
// and grid lines.
#include "gantt/paint/GanttPaintPass.h"

namespace chart {

/// Draws nothing when the layout shows no caption column; rows of points that no longer exist
/// are skipped. A point's picture is scaled into the row's picture box.
void paintPointsArea(GanttPaintPass& pass);
/// A circle with a minus, and a vertical stroke when collapsed; nothing in a rectangle too small
/// for the mark.
void paintExpandMark(GanttPaintPass& pass, const core::Rect& rect, bool expanded);

}  // namespace chart
