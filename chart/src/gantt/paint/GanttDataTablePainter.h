#pragma once
// The data columns beside the plot: the header row with the column titles and one cell per row
// and column.
#include "gantt/paint/GanttPaintPass.h"

namespace chart {

/// Draws nothing when the layout shows no data columns; cells of points that no longer exist are
/// skipped. Header texts never wrap.
void paintDataTable(GanttPaintPass& pass);

}  // namespace chart
