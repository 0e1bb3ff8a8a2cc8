#pragma once
// The figures of the platform's border kinds, drawn by the area frames of the classic paint and
// by the render model's border elements.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// Draws the border of kind (1 single frame, 2 raised, 3 sunken, 4 underline, 5 double underline,
/// 7 overline, 200 double frame; every other kind draws nothing) and borderWidth inside rect, its edges
/// on the last pixels inside, turned by angle (radians, non-finite as 0) about the centre.
/// borderColor draws the lines, background the gaps of the double figures and, shaded lighter and
/// darker, the relief. A null target draws nothing.
void drawBorderFigure(grphcs::IGraphics* target, int32_t kind, int32_t borderWidth,
                      const core::Rect& rect, uint32_t background, uint32_t borderColor,
                      double angle);

}  // namespace chart
