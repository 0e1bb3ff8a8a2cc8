// Plain boxes of the Cairo target, and polygons that are rectangles on whole pixels (the faces
// of dense isometric graphs seen from above and from the front), drawn as the boxes they are.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "platform/grphcs/DrawOperations.h"

#include <algorithm>
#include <cmath>

namespace grphcs {

bool CairoGraphics::batchSolidBox(double x0, double y0, double x1, double y1, uint32_t color) {
  // Opaque boxes on whole pixels under a clip of whole pixels cover each pixel wholly or not at
  // all: their colour is written into the image, a run of them at once. Translucent ones blend
  // the colour over each pixel alike.
  const bool wholePixels =
      x0 == std::floor(x0) && y0 == std::floor(y0) && x1 == std::floor(x1) && y1 == std::floor(y1);
  core::Rect clip;
  if (!wholePixels || !pixelClip(clip)) return false;
  // Both within the image by now, so the conversions are exact.
  const core::Rect box(static_cast<int32_t>(std::max<double>(x0, clip.left)),
                       static_cast<int32_t>(std::max<double>(y0, clip.top)),
                       static_cast<int32_t>(std::min<double>(x1, clip.right)),
                       static_cast<int32_t>(std::min<double>(y1, clip.bottom)));
  if ((color >> 24) != 0xFF) return batchTranslucentBox(box, color);
  if (box.left < box.right && box.top < box.bottom) batchPlainBox(box, color);
  return true;
}

bool CairoGraphics::batchFramedRectangle(const ops::FillPolygon& c) {
  const BrushSpec* solid = c.brush.solid();
  if (!solid || c.points.size() != 4) return false;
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
  if (rect.left == rect.right || rect.top == rect.bottom) return batchEdgeOnOutline(c);
  if (c.framePen) return batchFramedBox(rect, solid->color, *c.framePen);
  // Unframed: the points are device pixels only untransformed.
  if (!m_detail->state.transform().isIdentity() || (solid->color >> 24) == 0 ||
      cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER || cairo_get_group_target(m_cr) != m_surface)
    return false;
  return batchSolidBox(rect.left, rect.top, rect.right, rect.bottom, solid->color);
}

}  // namespace grphcs
