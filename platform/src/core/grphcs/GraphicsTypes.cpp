/*
 * Combines, inverts and applies affine transformations of the plane, with points as row vectors.
 * isInvertible and inverted share inverseOf, so a matrix reported as invertible is one that
 * inverted does not refuse. Inversion and mapping compute in doubles and narrow to float at the
 * end.
 */
#include "platform/grphcs/GraphicsTypes.h"

#include <cmath>
#include <limits>

namespace grphcs {

namespace {
double determinant(const Matrix& m) { return double(m.m11) * m.m22 - double(m.m12) * m.m21; }
}  // namespace

// With this scaling by 2 and first moving by (3, 0), dx becomes 3 * 2 = 6, so x = 1 maps to 1 * 2
// + 6 = 8, the same as (1 + 3) * 2.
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

namespace {

// The inverse in doubles; false when there is none that floats can hold.
bool inverseOf(const Matrix& m, double out[6]) {
  for (float v : {m.m11, m.m12, m.m21, m.m22, m.dx, m.dy})
    if (!std::isfinite(v)) return false;
  double det = determinant(m);
  // A uniform scale of 0.001 has det 1e-6 against a limit of about 4e-18 and passes; rows (1, 2)
  // and (2, 4) have det 0 and fail.
  double scale = std::fabs(double(m.m11)) + std::fabs(double(m.m12)) + std::fabs(double(m.m21)) +
                 std::fabs(double(m.m22));
  // Relative to the size of the entries, so that small but regular scales stay invertible.
  if (!std::isfinite(det) || !(scale > 0) || !(std::fabs(det) > 1e-12 * scale * scale))
    return false;
  out[0] = m.m22 / det;
  out[1] = -m.m12 / det;
  out[2] = -m.m21 / det;
  out[3] = m.m11 / det;
  // The offset is the negated original offset taken through the inverted linear part, undoing the
  // move.
  out[4] = (double(m.m21) * m.dy - double(m.m22) * m.dx) / det;
  out[5] = (double(m.m12) * m.dx - double(m.m11) * m.dy) / det;
  for (int i = 0; i < 6; ++i)
    if (!(std::fabs(out[i]) <= std::numeric_limits<float>::max())) return false;
  return true;
}

}  // namespace

bool Matrix::isInvertible() const {
  double inverse[6];
  return inverseOf(*this, inverse);
}

Matrix Matrix::inverted() const {
  double v[6];
  if (!inverseOf(*this, v)) core::throwPlatformError(u"The transformation cannot be inverted");
  return Matrix{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                static_cast<float>(v[3]), static_cast<float>(v[4]), static_cast<float>(v[5])};
}

PointF Matrix::map(const PointF& p) const {
  return PointF(saturatedFloat(double(m11) * p.x + double(m21) * p.y + dx),
                saturatedFloat(double(m12) * p.x + double(m22) * p.y + dy));
}

}  // namespace grphcs
