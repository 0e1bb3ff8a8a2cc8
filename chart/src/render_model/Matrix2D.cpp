/*
 * Finds the upright box around a rectangle's mapped corners, which a turn or shear makes larger
 * than the shape itself.
 */
#include "render_model/Matrix2D.h"

#include <algorithm>

namespace chart {

void Matrix2D::mapRect(grphcs::RectF& rect) const {
  const grphcs::PointF corners[4] = {
      map(grphcs::PointF(rect.x, rect.y)), map(grphcs::PointF(rect.x + rect.width, rect.y)),
      map(grphcs::PointF(rect.x, rect.y + rect.height)),
      map(grphcs::PointF(rect.x + rect.width, rect.y + rect.height))};
  // Starting from a mapped corner, not zero, keeps the origin out of the box.
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const grphcs::PointF& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Mirrored by x' = -x, x 2 with width 3 becomes x -5, width still 3.
  rect = grphcs::RectF{left, top, right - left, bottom - top};
}

}  // namespace chart
