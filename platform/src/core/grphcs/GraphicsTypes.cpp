#include "platform/grphcs/GraphicsTypes.h"

#include <cmath>

namespace grphcs {

namespace {
double determinant(const Matrix& m) { return double(m.m11) * m.m22 - double(m.m12) * m.m21; }
}  // namespace

Matrix Matrix::prepended(const Matrix& first) const {
  // p -> first -> this.
  Matrix r;
  r.m11 = first.m11 * m11 + first.m12 * m21;
  r.m12 = first.m11 * m12 + first.m12 * m22;
  r.m21 = first.m21 * m11 + first.m22 * m21;
  r.m22 = first.m21 * m12 + first.m22 * m22;
  r.dx = first.dx * m11 + first.dy * m21 + dx;
  r.dy = first.dx * m12 + first.dy * m22 + dy;
  return r;
}

bool Matrix::isInvertible() const {
  for (float v : {m11, m12, m21, m22, dx, dy})
    if (!std::isfinite(v)) return false;
  double det = determinant(*this);
  double scale = std::fabs(double(m11)) + std::fabs(double(m12)) + std::fabs(double(m21)) + std::fabs(double(m22));
  // Relative to the size of the entries, so that small but regular scales stay invertible.
  return std::isfinite(det) && scale > 0 && std::fabs(det) > 1e-12 * scale * scale;
}

Matrix Matrix::inverted() const {
  if (!isInvertible()) core::throwPlatformError(u"The transformation cannot be inverted");
  double det = determinant(*this);
  Matrix r;
  r.m11 = static_cast<float>(m22 / det);
  r.m12 = static_cast<float>(-m12 / det);
  r.m21 = static_cast<float>(-m21 / det);
  r.m22 = static_cast<float>(m11 / det);
  r.dx = static_cast<float>((double(m21) * dy - double(m22) * dx) / det);
  r.dy = static_cast<float>((double(m12) * dx - double(m11) * dy) / det);
  return r;
}

PointF Matrix::map(const PointF& p) const {
  return PointF(static_cast<float>(double(m11) * p.x + double(m21) * p.y + dx),
                static_cast<float>(double(m12) * p.x + double(m22) * p.y + dy));
}

}  // namespace grphcs
