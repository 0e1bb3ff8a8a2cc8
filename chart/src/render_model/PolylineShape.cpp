/*
 * Turns a list of points into an open stroke, its bounds and its hit shapes. The path, the hit
 * segments and the distance test all walk the same consecutive pairs, and fewer than two points
 * yield none of them.
 */
#include "render_model/PolylineShape.h"

#include <cmath>

namespace chart {

namespace {

constexpr float kHitDistance = 5.0f;

PointF pointAt(const PathGeometry& geometry, std::size_t i) {
  return PointF(grphcs::saturatedFloat(geometry[2 * i]),
                grphcs::saturatedFloat(geometry[2 * i + 1]));
}

}  // namespace

bool addPolylineSegments(grphcs::GraphicsPath& path, const PathGeometry& geometry) {
  const std::size_t count = geometry.size() / 2;
  if (count < 2) return false;
  for (std::size_t i = 0; i + 1 < count; ++i)
    path.addLinePointsF(pointAt(geometry, i), pointAt(geometry, i + 1));
  return true;
}

void PolylineShape::buildPath(grphcs::IGraphics* target) {
  grphcs::GraphicsPath* path = newPath(target);
  if (!path || !addPolylineSegments(*path, geometry())) return;
  grphcs::RectF bounds = pathBounds();
  const bool atOrigin =
      std::fabs(bounds.x) < kGeometryEpsilon && std::fabs(bounds.y) < kGeometryEpsilon &&
      std::fabs(bounds.width) < kGeometryEpsilon && std::fabs(bounds.height) < kGeometryEpsilon;
  // A path without extent at the origin keeps its zero bounds instead of becoming a 10 by 10 box
  // there.
  if (!atOrigin) {
    bounds.x -= kHitDistance;
    bounds.y -= kHitDistance;
    // Twice the distance, because the origin has already moved by one: x 10 to 30 becomes 5 to 35.
    bounds.width += 2 * kHitDistance;
    bounds.height += 2 * kHitDistance;
  }
  setBounds(bounds);
}

void PolylineShape::appendHitShapes(std::vector<HitShape>& out) const {
  const PathGeometry& g = geometry();
  const std::size_t count = g.size() / 2;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    HitShape segment;
    setSegment(segment, g[2 * i], g[2 * i + 1], g[2 * i + 2], g[2 * i + 3]);
    out.push_back(segment);
  }
}

float squaredDistanceToSegment(const PointF& p, const PointF& a, const PointF& b) {
  const PointF d = b - a;
  const float t = (p.x - a.x) * d.x + (p.y - a.y) * d.y;
  const float length2 = d.x * d.x + d.y * d.y;
  PointF nearest = a;
  // t is the projection times the length, so it is compared with the squared length. For a (0, 0),
  // b (10, 0) and p (4, 3), t is 40 of 100, nearest is (4, 0) and the result 9. Coinciding ends
  // give a length of 0 and take b here, which keeps the division below from meeting zero.
  if (t >= length2)
    nearest = b;
  else if (t > 0.0f)
    nearest = a + d.scale(t / length2);
  const PointF off = p - nearest;
  return off.x * off.x + off.y * off.y;
}

bool PolylineShape::hitTestShape(const PointF& p) const {
  const PathGeometry& g = geometry();
  const std::size_t count = g.size() / 2;
  if (count < 2) return false;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    if (squaredDistanceToSegment(p, pointAt(g, i), pointAt(g, i + 1)) < kHitDistance * kHitDistance)
      return true;
  }
  return false;
}

}  // namespace chart
