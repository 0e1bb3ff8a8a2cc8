#pragma once
// The six-float affine map of the render model.
#include "platform/grphcs/GraphicsTypes.h"

namespace chart {

/// The drawing target's matrix (x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy) with the
/// operations the render model adds.
struct Matrix2D : grphcs::Matrix {
  constexpr Matrix2D() = default;
  constexpr Matrix2D(const grphcs::Matrix& m) : grphcs::Matrix(m) {}
  constexpr Matrix2D(float a, float b, float c, float d, float x, float y)
      : grphcs::Matrix{a, b, c, d, x, y} {}

  void identity() { *this = Matrix2D(); }
  /// Replaces rect by the bounding box of its four mapped corners.
  void mapRect(grphcs::RectF& rect) const;
};

}  // namespace chart
