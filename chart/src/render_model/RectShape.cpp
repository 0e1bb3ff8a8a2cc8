/*
 * Paints a turned rectangle by one of three routes and answers hits on it. paint first handles a
 * shape with nothing to draw, then one thin enough for a single line, and leaves the rest to the
 * base class, for which buildPath supplies the path. The three routes meet in the bounds: the
 * first two set them directly, buildPath takes them from the turned path, and hitTestShape rejects
 * points by them first.
 */
#include "render_model/RectShape.h"

#include <algorithm>
#include <cmath>

#include "paint/HitGeometry.h"
#include "paint/PixelRounding.h"

namespace chart {

namespace {
constexpr float kMinimumExtent = 4.0f;
}  // namespace

grphcs::RectF RectShape::normalizedRect(const ParamGeometry& g) {
  grphcs::RectF rect{std::min(g[0], g[2]), std::min(g[1], g[3]), std::fabs(g[2] - g[0]),
                     std::fabs(g[3] - g[1])};
  minimumExtent(rect);
  return rect;
}

void RectShape::minimumExtent(grphcs::RectF& rect) {
  // A rectangle at x 10 with width 1 moves to x 8.5 and gets width 4. The else below means that a
  // 2 by 2 rectangle becomes 4 by 2, not 4 by 4.
  if (rect.width == 0.0f && rect.height == 0.0f) return;
  if (rect.width < kMinimumExtent) {
    rect.x -= (kMinimumExtent - rect.width) * 0.5f;
    rect.width = kMinimumExtent;
  } else if (rect.height < kMinimumExtent) {
    rect.y -= (kMinimumExtent - rect.height) * 0.5f;
    rect.height = kMinimumExtent;
  }
}

void RectShape::paint(const RenderTransform& context) {
  const ParamGeometry& g = geometry();
  const DrawStyle& style = drawStyle();
  const bool penVisible = style.strokes();
  // The bounds are set although nothing is drawn, so hit tests don't go by those of an earlier
  // geometry.
  if (!penVisible && (g[0] == g[2] || g[1] == g[3])) {
    setBounds(normalizedRect(g));
    return;
  }
  core::Point from, to;
  grphcs::PenSpec pen;
  if (thinLine(from, to, pen)) {
    // Without a target the line is skipped, but the bounds are still placed.
    if (context.target) context.target->drawLineXY(&pen, from.x, from.y, to.x, to.y);
    setBounds(normalizedRect(g));
    return;
  }
  RectShapeBase::paint(context);
}

bool RectShape::thinLine(core::Point& from, core::Point& to, grphcs::PenSpec& pen) const {
  const ParamGeometry& g = geometry();
  const DrawStyle& style = drawStyle();
  const bool penVisible = style.strokes();
  bool thinAcross = false;
  if ((!penVisible && (g[0] == g[2] || g[1] == g[3])) || !isThin(thinAcross)) return false;
  // Too thin to fill: one line along the middle, in the pen or else the brush's colour.
  pen = penVisible ? style.pen() : grphcs::PenSpec(style.brush().color, 1);
  // When both directions are thin, x wins and the line runs along y.
  if (thinAcross) {
    const int32_t x = addPixels(roundPixel((g[0] + g[2]) * 0.5f), -1);
    from = core::Point(x, roundPixel(g[1]));
    to = core::Point(x, roundPixel(g[3]));
  } else {
    const int32_t y = addPixels(roundPixel((g[1] + g[3]) * 0.5f), -1);
    from = core::Point(roundPixel(g[0]), y);
    to = core::Point(roundPixel(g[2]), y);
  }
  return true;
}

bool RectShape::isThin(bool& thinAcross) const {
  const ParamGeometry& g = geometry();
  // The comparison is strict: at threshold 1.1, x from 10 to 11 is thin. thinAcross is written
  // even when the result is false, so it means something only after true.
  thinAcross = std::fabs(g[0] - g[2]) < m_thinThreshold;
  return g[4] == 0.0f && (thinAcross || std::fabs(g[1] - g[3]) < m_thinThreshold);
}

void RectShape::buildPath(grphcs::IGraphics* target) {
  grphcs::GraphicsPath* path = newPath(target);
  const ParamGeometry& g = geometry();
  if (!path || GeometryTraits<ParamGeometry>::isEmpty(g)) return;
  path->addLineF(g[0], g[1], g[2], g[1]);
  // The far edge runs backwards, so the figure goes round the rectangle; in the same direction as
  // the first edge, the joining sides would cross.
  path->addLineF(g[2], g[3], g[0], g[3]);
  path->closeFigure();
  // The turn has to come before pathBounds, or the bounds would be those of the unturned
  // rectangle.
  turnPath(*path);
  grphcs::RectF bounds = pathBounds();
  minimumExtent(bounds);
  setBounds(bounds);
}

void RectShape::turnPath(grphcs::GraphicsPath& path) const {
  const ParamGeometry& g = geometry();
  const float a = g[4];
  if (a == 0.0f) return;
  const float c = std::cos(a), s = std::sin(a);
  const float cx = (g[0] + g[2]) * 0.5f, cy = (g[1] + g[3]) * 0.5f;
  // The offsets keep the centre in place: for a quarter turn about (10, 20) they are 30 and 10,
  // and the centre maps to (-20 + 30, 10 + 10).
  path.transform(c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy);
}

bool RectShape::hitShape(HitShape& out) const {
  const ParamGeometry& g = geometry();
  // These are the raw corners, without the minimum extent that hitTestShape applies.
  setRotatedRect(out, g[0], g[1], g[2], g[3], g[4]);
  return true;
}

bool RectShape::hitTestShape(const PointF& point) const {
  if (!isStrictlyInsideBounds(point)) return false;
  const ParamGeometry& g = geometry();
  const grphcs::RectF r = normalizedRect(g);
  const float a = g[4];
  if (a == 0.0f) return isPointInRotatedRect(point, r.x, r.y, r.width, r.height, 0.0f);
  // isPointInRotatedRect turns about the rectangle's corner: take the corner where the turn about
  // the centre puts it.
  const float c = std::cos(a), s = std::sin(a);
  const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
  // For an 8 by 4 rectangle centred on (10, 20), a quarter turn takes the corner (6, 18) to (12,
  // 16).
  const float x = cx + c * (r.x - cx) - s * (r.y - cy), y = cy + s * (r.x - cx) + c * (r.y - cy);
  return isPointInRotatedRect(point, x, y, r.width, r.height, a);
}

bool RectShape::geometryIntersects(const ParamGeometry& geometry, const grphcs::RectF& rect) const {
  return closedRectsOverlap(normalizedRect(geometry), rect);
}

}  // namespace chart
