/*
 * Shapes the body parts under a pie slice: how they blend between geometries, sort by depth, draw
 * and test points. Walls and cut faces convert their angles through rimAngle, for drawing and for
 * hit tests alike, so both agree on where the body meets the top. Sorting goes from each shape's
 * zValue, which picks a distance and an angle, to the shared depthOrder. Hit tests compute from
 * the current geometry, because the path is not kept.
 */
#include "render_model/Pie3DSliceParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "paint/HitGeometry.h"
#include "render_model/BoxShapeEx.h"
#include "render_model/PolylineShape.h"

namespace chart {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTurn = 6.2831855f;

// The order here must match the member order of the struct: interpolate rebuilds the struct from
// these positions.
std::array<float, 7> fields(const PieWallGeometry& g) {
  return {g.centerX, g.centerY, g.radius, g.radiusY, g.height, g.startAngle, g.endAngle};
}
std::array<float, 7> fields(const PieCutFaceGeometry& g) {
  return {g.centerX, g.centerY, g.innerRadius, g.outerRadius, g.yScale, g.height, g.angle};
}

double degrees(double radians) { return radians * 180.0 / 3.141592653589793; }

/// The angle of the target's arc at which the slice's top surface meets the rim at angle: the
/// walls and cut faces take it too, so that the body meets the top.
float rimAngle(float angle, float ratio) {
  float converted = angle, unused = angle;
  // The helper converts a start and an end angle together; one angle is needed here, so it is
  // passed as both.
  toEllipseParametricAngles(converted, unused, angle, angle, ratio);
  return converted;
}

/// The y of the ellipse's arc at x, on the half the angle lies in.
float arcY(const PieWallGeometry& g, float x, bool upper) {
  const float u = (x - g.centerX) / g.radius;
  // The clamp keeps the root real when rounding puts x just past the rim. With centre (100, 100),
  // radius 50, radiusY 35 and x 130, u is 0.6 and dy 28, so y is 72 above or 128 below. The radius
  // must not be 0.
  const float dy = g.radiusY * std::sqrt(std::max(0.0f, 1.0f - u * u));
  return upper ? g.centerY - dy : g.centerY + dy;
}

}  // namespace

bool isInUpperHalf(float angle) {
  // Angle 7 loses one turn and becomes 0.717, where the product is negative: upper half. Angle 4
  // becomes -2.283, where it is positive: lower half. At 0 and pi the product is 0, so both ends
  // count as upper.
  const float x = angle - std::ceil((angle - kPi) / kTurn) * kTurn;
  return x * (x - kPi) < kGeometryEpsilon;
}

bool GeometryTraits<PieWallGeometry>::same(const PieWallGeometry& a, const PieWallGeometry& b) {
  return geometry_detail::nearlyEqual(fields(a), fields(b));
}

void GeometryTraits<PieWallGeometry>::interpolate(const PieWallGeometry& from,
                                                  const PieWallGeometry& to, double t,
                                                  PieWallGeometry& out) {
  std::array<float, 7> r{};
  geometry_detail::lerpArray(fields(from), fields(to), t, r);
  out = PieWallGeometry{r[0], r[1], r[2], r[3], r[4], r[5], r[6]};
}

bool GeometryTraits<PieCutFaceGeometry>::same(const PieCutFaceGeometry& a,
                                              const PieCutFaceGeometry& b) {
  return geometry_detail::nearlyEqual(fields(a), fields(b));
}

void GeometryTraits<PieCutFaceGeometry>::interpolate(const PieCutFaceGeometry& from,
                                                     const PieCutFaceGeometry& to, double t,
                                                     PieCutFaceGeometry& out) {
  std::array<float, 7> r{};
  geometry_detail::lerpArray(fields(from), fields(to), t, r);
  out = PieCutFaceGeometry{r[0], r[1], r[2], r[3], r[4], r[5], r[6]};
}

template <class G>
float PieBodyShape<G>::depthOrder(float distance, float angle) const {
  // The qualified call reads the stored value. A virtual call would reach the override that called
  // this method and never end.
  const float z = ShapeElement::zValue();
  const double extent = m_depthBottom - m_depthTop;
  // Without a range there is nothing to scale the distance by: the stored value orders the part.
  if (!(extent > kGeometryEpsilon) || !std::isfinite(extent)) return z;
  const float k = static_cast<float>(1000.0 / extent);
  const float d = isInUpperHalf(angle) ? -1.0f : 1.0f;
  // With z 10000, an extent of 400 and a distance of 100, k is 2.5: a part in front lands at 9750
  // and one behind at 9250, each less its sine. The sine, at most 1 either way, separates parts at
  // equal distance, putting the one lower on screen in front.
  const float order = z - 500.0f + d * distance * k - std::sin(angle);
  return std::isfinite(order) ? order : z;
}

// The template's member body lives in this file, so each geometry type used with it needs an
// instantiation here, matching the extern declaration in the header.
template class PieBodyShape<PieWallGeometry>;
template class PieBodyShape<PieCutFaceGeometry>;

float PieWallShape::zValue() const {
  const PieWallGeometry& g = geometry();
  // Written as negated comparisons so that a NaN radius also takes the stored value.
  if (!(g.radius > kGeometryEpsilon) || !(g.radiusY > kGeometryEpsilon))
    return ShapeElement::zValue();
  // The middle angle can stand for the whole piece because the view trims each piece to one half
  // of the disc.
  return depthOrder(g.radius, (g.startAngle + g.endAngle) / 2.0f);
}

void PieWallShape::buildPath(grphcs::IGraphics* target) {
  const PieWallGeometry& g = geometry();
  // Cleared first, so that an early return leaves no bounds from an earlier geometry.
  setBounds(grphcs::RectF());
  // Without a path nothing is drawn, not even an empty figure.
  if (!(std::fabs(g.endAngle - g.startAngle) >= kGeometryEpsilon) || !(g.radius > kGeometryEpsilon))
    return;
  grphcs::GraphicsPath* path = newPath(target);
  if (!path) return;
  const float ratio = g.radiusY / g.radius;
  const float from = rimAngle(g.startAngle, ratio), to = rimAngle(g.endAngle, ratio);
  const float x = g.centerX - g.radius, y = g.centerY - g.radiusY;
  const float w = 2.0f * g.radius, h = 2.0f * g.radiusY;
  path->addArcF(x, y, w, h, degrees(from), degrees(to - from));
  // The lowered arc runs backwards, from to back to from, so the outline goes round the band and
  // closing it adds the missing upright edge instead of a diagonal.
  path->addArcF(x, y + g.height, w, h, degrees(to), degrees(from - to));
  path->closeFigure();
  setBounds(pathBounds());
}

bool PieWallShape::hitTestShape(const PointF& point) const {
  const PieWallGeometry& g = geometry();
  if (!(g.radius > 0.0f) || !(g.radiusY > 0.0f)) return false;
  const float ratio = g.radiusY / g.radius;
  const float x1 = g.centerX + g.radius * std::cos(rimAngle(g.startAngle, ratio));
  const float x2 = g.centerX + g.radius * std::cos(rimAngle(g.endAngle, ratio));
  // Within one half of the disc x moves one way along the arc, so the two ends bound it and each x
  // between them meets the arc once.
  if (!(point.x >= std::min(x1, x2) && point.x <= std::max(x1, x2))) return false;
  const float top = arcY(g, point.x, isInUpperHalf((g.startAngle + g.endAngle) / 2.0f));
  return point.y > top && point.y < top + g.height;
}

std::array<float, 8> PieCutFaceShape::corners() const {
  const PieCutFaceGeometry& g = geometry();
  const float rim = rimAngle(g.angle, g.yScale);
  // Sine is subtracted because y grows downwards. With centre (100, 100), radii 0 and 50, height
  // 20 and rim 0, the corners are (150, 100), (150, 120), (100, 120) and (100, 100). This order
  // goes round the face, which drawing and hit testing both rely on.
  const float c = std::cos(rim), s = std::sin(rim);
  const float outerX = g.centerX + c * g.outerRadius,
              outerY = g.centerY - s * g.outerRadius * g.yScale;
  const float innerX = g.centerX + c * g.innerRadius,
              innerY = g.centerY - s * g.innerRadius * g.yScale;
  return {outerX, outerY, outerX, outerY + g.height, innerX, innerY + g.height, innerX, innerY};
}

float PieCutFaceShape::zValue() const {
  const PieCutFaceGeometry& g = geometry();
  if (!(g.outerRadius >= kGeometryEpsilon)) return ShapeElement::zValue();
  // The mean radius places the face between the slice's inner and outer rims in depth.
  return depthOrder((g.innerRadius + g.outerRadius) / 2.0f, g.angle);
}

void PieCutFaceShape::buildPath(grphcs::IGraphics* target) {
  setBounds(grphcs::RectF());
  if (!(geometry().outerRadius >= kGeometryEpsilon)) return;
  grphcs::GraphicsPath* path = newPath(target);
  if (!path) return;
  const std::array<float, 8> c = corners();
  if (!addPolylineSegments(*path, PathGeometry(c.begin(), c.end()))) return;
  path->closeFigure();
  setBounds(pathBounds());
}

bool PieCutFaceShape::hitTestShape(const PointF& point) const {
  const std::array<float, 8> c = corners();
  // The first corner is repeated to close the polygon. Its direction reverses between the right
  // and left side of the disc, so the test accepts a winding number of either sign.
  const grphcs::PointF quad[5] = {
      {c[0], c[1]}, {c[2], c[3]}, {c[4], c[5]}, {c[6], c[7]}, {c[0], c[1]}};
  return polygonWindingNumber(point, quad, 5) != 0;
}

}  // namespace chart
