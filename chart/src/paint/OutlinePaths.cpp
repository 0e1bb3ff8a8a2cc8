/*
 * Builds and paints the outlines of rectangular bodies, rotated rectangles and ring sectors. A
 * body has two separate paths: a closed one for the fill, where a cut edge becomes a wave, and an
 * open one for the stroke, where a cut edge is missing. The two paint functions build just the
 * paths their brush and pen call for and pass them on to be filled first and stroked second. Paths
 * are made by the target itself through one helper, whose empty result makes the callers draw
 * nothing.
 */
#include "paint/OutlinePaths.h"

#include <cmath>

#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;

grphcs::PointF toFloat(const core::Point& p) {
  return grphcs::PointF(static_cast<float>(p.x), static_cast<float>(p.y));
}

// A null target and a failed creation both give an empty pointer, so callers have a single case to
// test.
com::ComPtr<grphcs::GraphicsPath> newPath(grphcs::IGraphics* target) {
  com::ComPtr<grphcs::GraphicsPath> path;
  if (!target || FAILED(target->createPath(path.put()))) return {};
  return path;
}

/// A straight edge, or a wave when the edge is cut.
void addEdge(grphcs::GraphicsPath* path, const core::Point& from, const core::Point& to,
             bool wave) {
  if (wave)
    addWaveSegment(toFloat(from), toFloat(to), path);
  else
    path->addLinePoints(from, to);
}

double degrees(double radians) { return radians * 180.0 / kPi; }

// The sine is subtracted because y grows downwards on the target while angles are measured with y
// up: radius 50 at a quarter turn about (100, 100) gives (100, 50), above the centre.
grphcs::PointF pointAt(const core::Point& centre, double radius, double angle) {
  return grphcs::PointF(static_cast<float>(centre.x + radius * std::cos(angle)),
                        static_cast<float>(centre.y - radius * std::sin(angle)));
}

}  // namespace

void addWaveSegment(const grphcs::PointF& from, const grphcs::PointF& to,
                    grphcs::GraphicsPath* path) {
  if (!path) return;
  const grphcs::PointF middle((from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f);
  const grphcs::PointF halves[2][2] = {{from, middle}, {middle, to}};
  // Each half is one cubic with its control points on opposite sides of the chord. From (0, 0) to
  // (40, 0) the first half has controls (10, 6) and (10, -6), the second (30, 6) and (30, -6).
  // Swapping the two end points yields the same curve, because the normal changes sign together
  // with the order of the controls.
  for (const auto& half : halves) {
    const grphcs::PointF& p = half[0];
    const grphcs::PointF& q = half[1];
    const float dx = q.x - p.x;
    const float dy = q.y - p.y;
    const grphcs::PointF c((p.x + q.x) * 0.5f, (p.y + q.y) * 0.5f);
    // The swing is 0.3 of the normal (-dy, dx), taken as three tenths so that round lengths
    // give round control points.
    const float nx = -dy * 3.0f / 10.0f;
    const float ny = dx * 3.0f / 10.0f;
    path->addBezierF(p, grphcs::PointF(c.x + nx, c.y + ny), grphcs::PointF(c.x - nx, c.y - ny), q);
  }
}

com::ComPtr<grphcs::GraphicsPath> buildColumnFillPath(const core::Rect& rect, bool cutTop,
                                                      bool cutBottom, grphcs::IGraphics* target) {
  com::ComPtr<grphcs::GraphicsPath> path = newPath(target);
  if (!path) return path;
  // The edges run once round the rectangle, each starting where the one before ended. Keep that
  // order when changing an edge, or the filled figure no longer follows the body's outline.
  addEdge(path.get(), rect.topLeft(), rect.topRight(), cutTop);
  path->addLinePoints(rect.topRight(), rect.bottomRight());
  addEdge(path.get(), rect.bottomRight(), rect.bottomLeft(), cutBottom);
  path->addLinePoints(rect.bottomLeft(), rect.topLeft());
  path->closeFigure();
  return path;
}

com::ComPtr<grphcs::GraphicsPath> buildRectPath(const core::Rect& rect, bool cutTop, bool cutBottom,
                                                grphcs::IGraphics* target) {
  com::ComPtr<grphcs::GraphicsPath> path = newPath(target);
  if (!path) return path;
  // With the top cut, the path simply begins at the top right corner. The figure is not closed at
  // the end, since closing it would draw a line from the top left back to the top right, the very
  // edge left out.
  if (!cutTop) path->addLinePoints(rect.topLeft(), rect.topRight());
  path->addLinePoints(rect.topRight(), rect.bottomRight());
  // The break keeps the left side from being joined to the right side by a line along the cut
  // bottom. With both ends cut, just the two vertical sides remain.
  if (cutBottom)
    path->startFigure();
  else
    path->addLinePoints(rect.bottomRight(), rect.bottomLeft());
  path->addLinePoints(rect.bottomLeft(), rect.topLeft());
  return path;
}

com::ComPtr<grphcs::GraphicsPath> buildBarFillPath(const core::Rect& rect, bool cutRight,
                                                   bool cutLeft, grphcs::IGraphics* target) {
  com::ComPtr<grphcs::GraphicsPath> path = newPath(target);
  if (!path) return path;
  // This is the column's scheme turned by a quarter: the edges that can be cut are right and left,
  // so the walk starts at the top right and the right edge comes first.
  addEdge(path.get(), rect.topRight(), rect.bottomRight(), cutRight);
  path->addLinePoints(rect.bottomRight(), rect.bottomLeft());
  addEdge(path.get(), rect.bottomLeft(), rect.topLeft(), cutLeft);
  path->addLinePoints(rect.topLeft(), rect.topRight());
  path->closeFigure();
  return path;
}

com::ComPtr<grphcs::GraphicsPath> buildBarRectPath(const core::Rect& rect, bool cutRight,
                                                   bool cutLeft, grphcs::IGraphics* target) {
  com::ComPtr<grphcs::GraphicsPath> path = newPath(target);
  if (!path) return path;
  // The walk goes the opposite way to the fill path, but again puts one edge that can be cut
  // first, where it can be skipped without a break, and the other in the middle, where it needs
  // one.
  if (!cutRight) path->addLinePoints(rect.bottomRight(), rect.topRight());
  path->addLinePoints(rect.topRight(), rect.topLeft());
  if (cutLeft)
    path->startFigure();
  else
    path->addLinePoints(rect.topLeft(), rect.bottomLeft());
  path->addLinePoints(rect.bottomLeft(), rect.bottomRight());
  return path;
}

namespace {

// The fill goes first so that the stroke stays visible on top of it. The paths are tested as well
// as the brush and pen because creating a path can fail; a failed fill path does not keep the
// outline from being drawn.
void fillThenStroke(grphcs::IGraphics* target, const com::ComPtr<grphcs::GraphicsPath>& fill,
                    const com::ComPtr<grphcs::GraphicsPath>& stroke, const grphcs::BrushBase* brush,
                    const grphcs::PenSpec* pen) {
  if (brush && fill) target->fillPath(brush, fill.get(), nullptr);
  if (pen && stroke) target->drawPath(pen, stroke.get());
}

}  // namespace

void paintRectShape(grphcs::IGraphics* target, const core::Rect& rect, bool cutTop, bool cutBottom,
                    const grphcs::BrushBase* brush, const grphcs::PenSpec* pen) {
  if (!target) return;
  fillThenStroke(target, brush ? buildColumnFillPath(rect, cutTop, cutBottom, target) : nullptr,
                 pen ? buildRectPath(rect, cutTop, cutBottom, target) : nullptr, brush, pen);
}

void paintBarRectShape(grphcs::IGraphics* target, const core::Rect& rect, bool cutRight,
                       bool cutLeft, const grphcs::BrushBase* brush, const grphcs::PenSpec* pen) {
  if (!target) return;
  fillThenStroke(target, brush ? buildBarFillPath(rect, cutRight, cutLeft, target) : nullptr,
                 pen ? buildBarRectPath(rect, cutRight, cutLeft, target) : nullptr, brush, pen);
}

void drawRotatedRectangle(grphcs::IGraphics* target, const grphcs::PenSpec& pen,
                          const core::Rect& rect, double angle) {
  if (!target) return;
  // A half turn maps the rectangle onto itself, so no path is needed. The comparison is exact:
  // other angles, even a full turn, take the path below.
  if (angle == 0.0 || angle == kPi) {
    target->drawRectangle(&pen, rect);
    return;
  }
  com::ComPtr<grphcs::GraphicsPath> path = newPath(target);
  if (!path) return;
  path->addLine(rect.left, rect.top, rect.right, rect.top);
  path->addLine(rect.right, rect.top, rect.right, rect.bottom);
  path->addLine(rect.right, rect.bottom, rect.left, rect.bottom);
  path->addLine(rect.left, rect.bottom, rect.left, rect.top);
  path->closeFigure();
  const float c = std::cos(static_cast<float>(angle));
  const float s = std::sin(static_cast<float>(angle));
  // The sum is taken in double, so large coordinates cannot overflow it and a half is kept: 0 and
  // 25 give 12.5.
  const float cx = static_cast<float>((static_cast<double>(rect.left) + rect.right) / 2.0);
  const float cy = static_cast<float>((static_cast<double>(rect.top) + rect.bottom) / 2.0);
  // The last two arguments move the centre back to where it was, so the turn is about it and not
  // about the origin. For a quarter turn of the rectangle (0, 0) to (40, 20), the centre is (20,
  // 10) and the shift (30, -10): the corner (0, 0) goes to (30, -10) and (40, 0) to (30, 30), so
  // the top edge becomes the right one.
  path->transform(c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy);
  target->drawPath(&pen, path.get());
}

void drawSectorOutline(grphcs::IGraphics* target, const grphcs::PenSpec& pen,
                       const core::Point& centre, int32_t radiusA, int32_t radiusB, int32_t pieces,
                       double angle1, double angle2) {
  com::ComPtr<grphcs::GraphicsPath> path = newPath(target);
  // A null target ends here too, since newPath gives no path for it; the draw at the end relies on
  // this.
  if (!path) return;
  const double a = radiusA;
  const double b = radiusB;
  auto arc = [&](double radius, double start, double sweep) {
    // The arc is given by its bounding box, from the centre less the radius and two radii wide and
    // high, with its angles in degrees.
    path->addArcF(static_cast<float>(centre.x - radius), static_cast<float>(centre.y - radius),
                  static_cast<float>(2.0 * radius), static_cast<float>(2.0 * radius),
                  degrees(start), degrees(sweep));
  };
  auto edge = [&](const grphcs::PointF& from, const grphcs::PointF& to) {
    // Without a new figure, the path would link this edge to the piece before it with a line that
    // was not asked for.
    path->startFigure();
    path->addLineF(from.x, from.y, to.x, to.y);
  };
  if (pieces & kSectorFirstEdge) edge(pointAt(centre, a, angle1), pointAt(centre, b, angle1));
  if (pieces & kSectorOuterArc) {
    path->startFigure();
    arc(b, angle2, angle1 - angle2);
  }
  if (pieces & kSectorSecondEdge) edge(pointAt(centre, b, angle2), pointAt(centre, a, angle2));
  if (pieces & kSectorInnerArc) {
    path->startFigure();
    arc(a, angle1, angle2 - angle1);
  }
  target->drawPath(&pen, path.get());
}

}  // namespace chart
