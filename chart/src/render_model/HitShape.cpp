/*
 * Fills a caller's hit shape in place; the fields of the other kinds keep what they held.
 */
#include "render_model/HitShape.h"

#include <cmath>

namespace chart {

void setRotatedRect(HitShape& out, float left, float top, float right, float bottom, float angle) {
  out.kind = HitShape::Quadrilateral;
  const float xs[4] = {left, right, right, left};
  const float ys[4] = {top, top, bottom, bottom};
  const float cx = (left + right) * 0.5f, cy = (top + bottom) * 0.5f;
  const float c = std::cos(angle), s = std::sin(angle);
  for (int32_t i = 0; i < 4; ++i) {
    // Angle 0 copies the corners, which spares them the rounding of the trip through the centre.
    if (angle == 0.0f) {
      out.xs[i] = xs[i];
      out.ys[i] = ys[i];
    } else {
      out.xs[i] = cx + c * (xs[i] - cx) - s * (ys[i] - cy);
      out.ys[i] = cy + s * (xs[i] - cx) + c * (ys[i] - cy);
    }
  }
}

void setSegment(HitShape& out, double x1, double y1, double x2, double y2) {
  out.kind = HitShape::Segment;
  out.xs = {x1, x2, 0.0, 0.0};
  out.ys = {y1, y2, 0.0, 0.0};
}

}  // namespace chart
