#pragma once
// Pens from the chart's line settings.
#include <cstdint>

#include "platform/grphcs/Pen.h"

namespace chart {

/// Writes colour, width and dash style of pen for a chart line kind (0 None, 1 Solid, 2 Dotted,
/// 3 Dashed, 4 DashDotted, 5 DashDottedDotted) and width scaled by scale: the scaled width is
/// truncated toward zero (saturating) and at least 1; None and unknown kinds give width 0. The
/// pen's other fields stay as they are.
void makeLinePen(int32_t lineKind, int32_t width, uint32_t argb, grphcs::PenSpec& pen,
                 double scale);

}  // namespace chart
