/*
 * Turns a slice's geometry into a drawable ring-sector path, hit-region sectors, and point and
 * rectangle tests. Drawing goes through paint and buildPath; hit regions start in hitShape, which
 * converts the angles to a clockwise start and sweep, and appendHitShapes splits what runs past
 * the end of the turn. The free functions test a geometry alone, while hitTestShape also demands a
 * built path and a point within the bounds. All of them read the same fields, so a change to the
 * meaning of an angle or of the vertical scale must be carried through each.
 */
#include "render_model/SliceShape.h"

#include "paint/HitGeometry.h"
#include "paint/PixelRounding.h"
#include "render_model/BoxShapeEx.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace chart {

namespace {

/// A sweep of at least this many radians closes the ring.
constexpr float kFullTurn = 6.2831855f;

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
/// Angles of float slices within this of a turn's end lie on it.
constexpr double kTurnTolerance = 1e-5;

double degrees(double radians) { return radians * 180.0 / kPi; }

// The initialiser is positional, so its order must match the declaration of RingSector.
RingSector ringSector(const SliceGeometry& g) {
  return RingSector{g.startAngle, g.sweep,       g.yScale,     g.centerX,
                    g.centerY,    g.innerRadius, g.outerRadius};
}

// Twice the signed area of the triangle o, a, b: zero when b lies on the line through o and a,
// with opposite signs on its two sides. For o (0,0), a (2,0), b (0,3) it is 6.
float cross(const grphcs::PointF& o, const grphcs::PointF& a, const grphcs::PointF& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// Two segments cross when their bounding boxes overlap (touching counts) and each one's ends lie
/// on both sides of the other's line (or on it).
bool segmentsCross(const grphcs::PointF& a1, const grphcs::PointF& a2, const grphcs::PointF& b1,
                   const grphcs::PointF& b2) {
  // Without this box test, collinear segments lying apart would count as crossing, since all their
  // cross products are zero.
  if (std::max(a1.x, a2.x) < std::min(b1.x, b2.x) || std::max(b1.x, b2.x) < std::min(a1.x, a2.x) ||
      std::max(a1.y, a2.y) < std::min(b1.y, b2.y) || std::max(b1.y, b2.y) < std::min(a1.y, a2.y))
    return false;
  // A product is negative for ends on opposite sides and zero for an end on the line; the epsilon
  // lets touching count.
  return cross(a1, a2, b1) * cross(a1, a2, b2) < kGeometryEpsilon &&
         cross(b1, b2, a1) * cross(b1, b2, a2) < kGeometryEpsilon;
}

// The order is shared with fromFields; changing only one of them would mix up angles and radii
// during an animation.
std::array<float, 7> fields(const SliceGeometry& g) {
  return {g.startAngle, g.sweep, g.yScale, g.centerX, g.centerY, g.innerRadius, g.outerRadius};
}

SliceGeometry fromFields(const std::array<float, 7>& f) {
  return {f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
}

}  // namespace

bool GeometryTraits<SliceGeometry>::same(const SliceGeometry& a, const SliceGeometry& b) {
  return geometry_detail::nearlyEqual(fields(a), fields(b));
}

// The end angle follows from start and sweep: halfway from start 0, sweep 1 to start 1, sweep 2,
// the slice runs from 0.5 to 2.
void GeometryTraits<SliceGeometry>::interpolate(const SliceGeometry& from, const SliceGeometry& to,
                                                double t, SliceGeometry& out) {
  std::array<float, 7> result{};
  geometry_detail::lerpArray(fields(from), fields(to), t, result);
  out = fromFields(result);
}

bool SliceShape::hitShape(HitShape& out) const {
  const SliceGeometry& g = geometry();
  // The negated comparisons also refuse NaN. A negative sweep passes, because the two ends are
  // sorted below.
  if (!(std::fabs(g.sweep) > kGeometryEpsilon) || !(g.outerRadius > kGeometryEpsilon)) return false;
  // The slice's angles are those of its ellipse, as its own point test takes them (the path
  // turns them into the directions the target's arcs take). Counter-clockwise from +x: the
  // greater is the start of the clockwise sector.
  const double low = std::min(g.startAngle, g.endAngle()),
               high = std::max(g.startAngle, g.endAngle());
  const double sweep = std::min(high - low, kTwoPi);
  // Hit sectors start at twelve o'clock. A slice from pi/2 to pi gives pi/2 - pi = -pi/2, and
  // since fmod keeps that sign, a turn is added: the start is 3 pi/2.
  double start = std::fmod(kPi / 2 - high, kTwoPi);
  if (start < 0.0) start += kTwoPi;
  // A start that the float angles leave a hair short of the full turn is the turn's start.
  if (start > kTwoPi - kTurnTolerance || sweep >= kTwoPi - kTurnTolerance) start = 0.0;
  out.kind = HitShape::RingSector;
  out.sector = HitShape::Sector{roundPixel(g.centerX),
                                roundPixel(g.centerY),
                                start,
                                sweep,
                                roundPixel(g.outerRadius),
                                roundPixel(g.outerRadius * g.yScale),
                                roundPixel(g.innerRadius),
                                roundPixel(g.innerRadius * g.yScale)};
  return true;
}

void SliceShape::appendHitShapes(std::vector<HitShape>& out) const {
  HitShape shape;
  if (!hitShape(shape)) return;
  HitShape::Sector& sector = shape.sector;
  // Start 3 pi/2 with sweep pi passes the end by pi/2, which yields one sector from 3 pi/2 and one
  // from 0, each sweeping pi/2. An overshoot within the tolerance is not split, so rounding noise
  // makes no sliver.
  const double past = sector.start + sector.sweep - kTwoPi;
  if (past > kTurnTolerance && sector.sweep < kTwoPi) {
    HitShape rest = shape;
    rest.sector.start = 0.0;
    rest.sector.sweep = past;
    sector.sweep -= past;
    out.push_back(shape);
    out.push_back(rest);
    return;
  }
  out.push_back(shape);
}

void SliceShape::buildPath(grphcs::IGraphics* target) {
  grphcs::GraphicsPath* path = newPath(target);
  if (!path) return;
  const SliceGeometry& g = geometry();
  const float k = g.yScale, r = g.innerRadius, R = g.outerRadius;
  // The empty geometry adds no figure. The scale is compared with 1, its default, and the other
  // fields with 0.
  if (std::fabs(g.startAngle) < kGeometryEpsilon && std::fabs(g.sweep) < kGeometryEpsilon &&
      std::fabs(g.centerX) < kGeometryEpsilon && std::fabs(g.centerY) < kGeometryEpsilon &&
      std::fabs(k - 1.0f) < kGeometryEpsilon && std::fabs(r) < kGeometryEpsilon &&
      std::fabs(R) < kGeometryEpsilon)
    return;
  float a = 0.0f, b = 0.0f;
  toEllipseParametricAngles(a, b, g.startAngle, g.endAngle(), k);
  const double d = static_cast<double>(a) - b;
  // The outer arc runs from b to a and the inner one from a back to b, so the edges joining them
  // are the slice's two sides.
  path->addArcF(g.centerX - R, g.centerY - k * R, 2 * R, 2 * k * R, degrees(b), degrees(d));
  // A full ring: the hole becomes a figure of its own, so that filling leaves it empty.
  if (std::fabs(d) >= kFullTurn) {
    path->closeFigure();
    path->startFigure();
  }
  path->addArcF(g.centerX - r, g.centerY - k * r, 2 * r, 2 * k * r, degrees(a), -degrees(d));
  path->closeFigure();
  setBounds(pathBounds());
}

void SliceShape::paint(const RenderTransform& context) {
  const SliceGeometry& g = geometry();
  paintWithBounds(context, sectorBounds(ringSector(g)),
                  std::fabs(g.innerRadius - g.outerRadius) < kGeometryEpsilon ||
                      std::fabs(g.sweep) < kGeometryEpsilon);
}

bool isPointInSlice(const SliceGeometry& g, const PointF& point) {
  const float dx = point.x - g.centerX;
  // Undoing the vertical squash allows a plain circle test: at yScale 0.5 a point 40 above the
  // centre counts as 80 away.
  const float dy = (point.y - g.centerY) / g.yScale;
  const float distance = std::hypot(dx, dy);
  if (!(g.innerRadius <= distance && distance < g.outerRadius)) return false;
  // With y pointing down atan2 grows clockwise, hence the minus: straight above the centre it
  // gives -pi/2, which becomes pi/2.
  return isAngleInRange(-std::atan2(dy, dx), g.startAngle, g.endAngle());
}

bool SliceShape::hitTestShape(const PointF& point) const {
  if (!hasBuiltPath() || !isStrictlyInsideBounds(point)) return false;
  return isPointInSlice(geometry(), point);
}

bool sliceIntersectsRect(const SliceGeometry& g, const grphcs::RectF& rect) {
  const grphcs::PointF centre(g.centerX, g.centerY);
  const float left = rect.x, top = rect.y, right = rect.x + rect.width,
              bottom = rect.y + rect.height;
  const std::array<grphcs::PointF, 4> corners{grphcs::PointF(left, top), grphcs::PointF(right, top),
                                              grphcs::PointF(right, bottom),
                                              grphcs::PointF(left, bottom)};
  for (std::size_t e = 0; e < 4; ++e) {
    const grphcs::PointF& p1 = corners[e];
    const grphcs::PointF& p2 = corners[(e + 1) % 4];
    if (segmentIntersectsArc(centre, g.yScale, p1, p2, g.outerRadius, g.startAngle, g.sweep) ||
        segmentIntersectsArc(centre, g.yScale, p1, p2, g.innerRadius, g.startAngle, g.sweep))
      return true;
  }
  auto at = [&](float radius, float angle) {
    return grphcs::PointF(g.centerX + radius * std::cos(angle),
                          g.centerY - g.yScale * radius * std::sin(angle));
  };
  // Outer and inner end alternate, first for the start angle, then for the end angle; the loop
  // over the sides below relies on this order.
  const std::array<grphcs::PointF, 4> ends{
      at(g.outerRadius, g.startAngle), at(g.innerRadius, g.startAngle),
      at(g.outerRadius, g.endAngle()), at(g.innerRadius, g.endAngle())};
  // Catches a slice lying wholly inside the rectangle, where no edge meets an arc.
  for (const grphcs::PointF& p : ends)
    if (left < p.x && p.x < right && top < p.y && p.y < bottom) return true;
  // Catches a rectangle lying wholly inside the slice.
  for (const grphcs::PointF& p : corners)
    if (isPointInSlice(g, PointF(p.x, p.y))) return true;
  // Catches a rectangle that only a straight side passes through, between the two arcs and with no
  // corner in the slice.
  for (std::size_t side = 0; side < 2; ++side) {
    const grphcs::PointF& inner = ends[2 * side + 1];
    const grphcs::PointF& outer = ends[2 * side];
    for (std::size_t e = 0; e < 4; ++e)
      if (segmentsCross(inner, outer, corners[e], corners[(e + 1) % 4])) return true;
  }
  return false;
}

bool SliceShape::shapeIntersects(const grphcs::RectF& rect) const {
  return sliceIntersectsRect(geometry(), rect);
}

bool SliceShape::geometryIntersects(const SliceGeometry& g, const grphcs::RectF& rect) const {
  return sliceIntersectsRect(g, rect);
}

}  // namespace chart
