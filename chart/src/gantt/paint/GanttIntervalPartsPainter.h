#pragma once
// What a value row draws over its bars: the overlaps in the row's second colour, the bar texts
// and the outlines of selected intervals (or of every interval when the chart's Outline is on).
#include <cstdint>

#include "gantt/paint/GanttPaintPass.h"

namespace chart {

/// Overlaps are dotted when the series hatches them, else filled and shaded like a bar.
void paintValueIntervals(GanttPaintPass& pass, int32_t representation, bool hatches,
                         uint32_t secondColor, const RowLayout& row);
/// An interval without its own text colour gets one of its bar's hue that stands out on it.
void paintIntervalTexts(GanttPaintPass& pass, uint32_t barColor, const RowLayout& row);
void paintIntervalOutlines(GanttPaintPass& pass, uint32_t barColor, const RowLayout& row);

}  // namespace chart
