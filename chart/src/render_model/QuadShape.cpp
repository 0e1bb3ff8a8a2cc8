/*
 * Draws a marker as a square, circle or diamond around a centre, over an optional translucent
 * halo. paint builds the path when none is cached, then fills the halo and draws the marker; a
 * marker flagged as skipped gets its bounds alone. Both routes take the bounds from boundsOf, so
 * hitTestShape can answer for either, and a change of kind or geometry makes a skipped marker
 * place them again. hitShape works from the geometry and needs no path.
 */
#include "render_model/QuadShape.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "paint/Argb.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"

namespace chart {

namespace {

constexpr float kSqrtTwo = 1.4142135f;
constexpr float kEighthTurn = 0.7853982f;
constexpr double kFullTurn = 6.283185307179586;
constexpr double kSmallestSize = 0.5;
constexpr double kHaloOpacity = 0.4;
constexpr int32_t kMinimumHitRadius = 5;

void addCircle(grphcs::GraphicsPath& path, float x, float y, float r) {
  path.addArcF(x - r, y - r, 2 * r, 2 * r, 0.0, 360.0);
  path.closeFigure();
}

}  // namespace

void QuadShape::setMarkerKind(int32_t kind) {
  if (kind == m_markerKind) return;
  m_markerKind = kind;
  geometryChanged();
}

void QuadShape::addRotatedSquare(grphcs::GraphicsPath& path, float x, float y, float h,
                                 float angle) {
  // h is half the side, and the corners go round in order, so that consecutive ones share a side.
  grphcs::PointF q[4] = {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}};
  if (angle != 0.0f) {
    const float c = std::cos(angle), s = std::sin(angle);
    for (grphcs::PointF& p : q)
      p = grphcs::PointF(x + c * (p.x - x) - s * (p.y - y), y + s * (p.x - x) + c * (p.y - y));
  }
  path.addLinePointsF(q[0], q[1]);
  path.addLinePointsF(q[2], q[3]);
  path.closeFigure();
}

void QuadShape::buildPath(grphcs::IGraphics* target) {
  grphcs::GraphicsPath* path = newPath(target);
  const QuadGeometry& g = geometry();
  if (!path || m_markerKind == None || std::fabs(g.size) < DBL_EPSILON) return;
  const float size = grphcs::saturatedFloat(g.size), angle = grphcs::saturatedFloat(g.angle);
  switch (m_markerKind) {
    case Square:
      addRotatedSquare(*path, g.x, g.y, size, angle);
      break;
    case Circle:
      addCircle(*path, g.x, g.y, size);
      break;
    case Diamond:
      // size is the distance from centre to corner here: for size 10 the half side is 7.07, and
      // the eighth turn puts the corners 10 away on the axes when angle is 0.
      addRotatedSquare(*path, g.x, g.y, size / kSqrtTwo, angle + kEighthTurn);
      break;
    default:
      break;
  }
  placeBounds();
}

void QuadShape::placeBounds() {
  const QuadGeometry& g = geometry();
  if (!placesBounds(m_markerKind, g)) return;
  setBounds(boundsOf(g));
}

bool QuadShape::placesBounds(int32_t kind, const QuadGeometry& g) {
  // The same condition as the early return in buildPath, so a skipped marker gets bounds exactly
  // when a painted one would.
  return kind != None && !(std::fabs(g.size) < DBL_EPSILON);
}

grphcs::RectF QuadShape::boundsOf(const QuadGeometry& g) {
  const float r = grphcs::saturatedFloat(g.size + g.halo);
  return grphcs::RectF{g.x - r, g.y - r, 2 * r, 2 * r};
}

void QuadShape::geometryChanged() {
  CachedPathShape::geometryChanged();
  // Without this, a skipped marker that moved would keep its old bounds.
  m_boundsPlaced = false;
}

void QuadShape::paint(const RenderTransform& context) {
  if (m_paintSkipped) {
    // Dense series skip most of their markers: a path for each would cost more than all the
    // painted ones. The bounds are what the hit tests read.
    if (!cachedPath() && !m_boundsPlaced && context.target) {
      placeBounds();
      m_boundsPlaced = true;
    }
    return;
  }
  // This comes before the size check because hitTestShape needs the path or placed bounds even for
  // a marker too small to draw.
  if (!cachedPath() && context.target) buildPath(context.target);
  const QuadGeometry& g = geometry();
  // Written as a negation so that a NaN size is left out too.
  if (!(g.size > kSmallestSize)) return;
  if (g.halo > kSmallestSize && context.target) {
    com::ComPtr<grphcs::GraphicsPath> halo;
    if (SUCCEEDED(context.target->createPath(halo.put())) && halo) {
      addCircle(*halo, g.x, g.y, grphcs::saturatedFloat(g.size + g.halo));
      const uint32_t color = drawStyle().brush().color;
      // The halo takes the brush's colour at 40 % of its alpha: 255 becomes 102.
      const uint32_t alpha = static_cast<uint32_t>(truncatePixel(argbAlpha(color) * kHaloOpacity));
      const grphcs::BrushSpec brush((color & 0x00FFFFFFu) | (alpha << 24));
      context.target->fillPath(&brush, halo.get(), nullptr);
    }
  }
  drawStyle().draw(context.target, cachedPath());
}

bool QuadShape::hitShape(HitShape& out) const {
  const QuadGeometry& g = geometry();
  switch (m_markerKind) {
    case Square:
    case Diamond: {
      const bool diamond = m_markerKind == Diamond;
      const float size = grphcs::saturatedFloat(g.size), angle = grphcs::saturatedFloat(g.angle);
      const float h = diamond ? size / kSqrtTwo : size;
      setRotatedRect(out, g.x - h, g.y - h, g.x + h, g.y + h,
                     diamond ? angle + kEighthTurn : angle);
      return true;
    }
    case None:
    case Circle: {
      out.kind = HitShape::RingSector;
      // Small circles stay easy to hit: size 3 gives radius 5, size 8 gives 8. A marker of kind
      // None still offers a radius of 5.
      const int32_t radius = m_markerKind == Circle
                                 ? std::max(kMinimumHitRadius, roundPixel(g.size))
                                 : kMinimumHitRadius;
      out.sector =
          HitShape::Sector{roundPixel(g.x), roundPixel(g.y), 0.0, kFullTurn, radius, radius, 0, 0};
      return true;
    }
    default:
      return false;
  }
}

bool QuadShape::hitTestShape(const PointF& point) const {
  // Until a path is cached or a skipped paint has placed them, the bounds do not yet belong to the
  // current geometry.
  return (cachedPath() || m_boundsPlaced) && isStrictlyInsideBounds(point);
}

bool QuadShape::geometryIntersects(const QuadGeometry& g, const grphcs::RectF& rect) const {
  // Works on the geometry passed in, halo included, so it needs neither a path nor placed bounds.
  const float r = grphcs::saturatedFloat(g.size + g.halo);
  return closedRectsOverlap(grphcs::RectF{g.x - r, g.y - r, 2 * r, 2 * r}, rect);
}

}  // namespace chart
