#pragma once
// The Gantt plot: the passes in their fixed order over the results of the last layout.
#include "gantt/paint/GanttPaintPass.h"

namespace chart {

/// Backgrounds, time scale, title cell, value rows, caption column, data table, links and area
/// separators. The rows and the links are uncovered from left to right while the entrance
/// animation runs.
void paintGanttPlot(GanttPaintPass& pass);

/// The legend separator and, unless monochrome, background intervals, the parts of the plot
/// outside the whole interval and the row backgrounds with their selection and current cells.
void paintPlotBackgrounds(GanttPaintPass& pass);
/// In the layout's order, so a later interval covers an earlier one.
void paintBackgroundIntervals(GanttPaintPass& pass);
void paintValueRowBackgrounds(GanttPaintPass& pass);
/// The corner cell where the time-scale band meets the caption column, with the plot's title.
void paintPlotTitleCell(GanttPaintPass& pass);

}  // namespace chart
