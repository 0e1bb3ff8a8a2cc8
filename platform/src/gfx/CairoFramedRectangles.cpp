// Framed polygons of the Cairo target that are rectangles on whole pixels (the faces of dense
// isometric graphs seen from above), drawn as the framed boxes they are.
#include "platform/grphcs/CairoGraphics.h"

#include "platform/grphcs/DrawOperations.h"

namespace grphcs {

bool CairoGraphics::batchFramedRectangle(const ops::FillPolygon& c) {
  const BrushSpec* solid = c.brush.solid();
  if (!solid || !c.framePen || c.points.size() != 4) return false;
  // Corners in turn along upright sides, each side of some length: the outline of a rectangle,
  // the same pixels whichever corner it starts from and whichever way round it goes.
  const std::vector<core::Point>& p = c.points;
  const bool acrossFirst =
      p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
  const bool downFirst =
      p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
  if (!acrossFirst && !downFirst) return false;
  const core::Rect rect(std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y),
                        std::max(p[0].x, p[2].x), std::max(p[0].y, p[2].y));
  if (rect.left == rect.right || rect.top == rect.bottom) return false;
  return batchFramedBox(rect, solid->color, *c.framePen);
}

}  // namespace grphcs
