#pragma once
// The value rows: each value's bars in its colours (lightened under the mouse, faded outside the
// interval selection), the overlaps, the bar texts and outlines, the row line and the row text.
#include "gantt/paint/GanttPaintPass.h"

namespace chart {

/// Clipped to clip (the reveal rectangle); regions are recorded in full all the same.
void paintValueRows(GanttPaintPass& pass, const core::Rect& clip);

/// The colour of an interval or overlap of the given ids: lightened when one of them is hovered,
/// else faded when there is an interval selection and none of them is in it.
uint32_t ganttEmphasisColor(GanttPaintSource& source, uint32_t color,
                            const std::set<uint64_t>& ids);

}  // namespace chart
