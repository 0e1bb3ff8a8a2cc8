#pragma once
// Pens from the platform's line settings, as the render model and the line painters make them.
#include "platform/core/Line.h"
#include "platform/grphcs/Pen.h"

namespace chart {

/// The join and caps of line-style pens: round join, square ends, round dashes. The rest of the
/// pen stays.
void resetDrawParams(grphcs::PenSpec& pen);

/// Sets the pen's width to 0, then answers false for a line of kind 0 (the rest of the pen
/// stays). Otherwise the width becomes the line's own (unscaled) width, the dash style that of
/// the chart's line kind (as makeLinePen maps it), the join and caps those of resetDrawParams;
/// colour, alignment and dash pattern are left for the caller.
bool penFromLineStyle(const core::KyLine& line, grphcs::PenSpec& pen);

}  // namespace chart
