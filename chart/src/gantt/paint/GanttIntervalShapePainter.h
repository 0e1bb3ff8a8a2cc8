#pragma once
// One bar or overlap shape: its outline filled in a colour and shaded by the interval
// representation (Flat 0, ThreeDimensional 1, Rhomb 2, Gradient 3), or hatched with dots.
#include <cstdint>

#include "gantt/paint/GanttPaintPass.h"

namespace chart {

/// A shape without segments draws nothing; shadings need a rectangle of at least 2 px each way,
/// the three-dimensional one twice the corner radius and one.
void paintIntervalShape(GanttPaintPass& pass, const core::Rect& rect, const BarOutline& outline,
                        int32_t representation, uint32_t color);
/// Dotted lines row by row inside the outline, starting on alternate columns; black in
/// monochrome output.
void paintDottedShape(GanttPaintPass& pass, const core::Rect& rect, const BarOutline& outline,
                      uint32_t color);

}  // namespace chart
