/*
 * Draws point markers and answers the area each one covers, so that callers can record it for hit
 * tests. Single markers and the legend sample go through MarkerFigure, whose constructor settles
 * kind, half-extent and turn once; its draw then picks a square, a rhombus or a round shape. A
 * half-extent of 0 marks a figure that draws nothing. Single squares and squares batched into a
 * path share squareBox, so both cover the same box.
 */
#include "paint/PointMarker.h"

#include <algorithm>
#include <cmath>

#include "module/ColorShading.h"
#include "paint/PixelRounding.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Int32Conversion.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kFullTurn = 6.283185307179586;
// The rhombus is a square turned by a quarter right angle; this constant, not the exact root.
constexpr double kRhombusSizeDivisor = 1.41421356;
constexpr double kAxisTolerance = 2.220446049250313e-16;
constexpr int32_t kMinimumHitRadius = 5;

// Members are filled by position, so this depends on their order in MarkerHitShape; the centre,
// angles and radii keep their zeros.
MarkerHitShape quadrilateral(const double (&xs)[4], const double (&ys)[4]) {
  // Built in one go rather than cleared and then filled: every marker answers one.
  return MarkerHitShape{MarkerHitShape::Kind::Quadrilateral,
                        {xs[0], xs[1], xs[2], xs[3]},
                        {ys[0], ys[1], ys[2], ys[3]}};
}

core::Rect squareBox(int32_t x, int32_t y, int32_t r) {
  // A square of half-extent 2 grows by one pixel on the right and at the bottom.
  const int32_t grow = r == 2 ? 1 : 0;
  // Worked out in 64 bits and then saturated, so a marker at the end of the int32 range does not
  // wrap round. Around 10, a half-extent of 3 spans 7 to 13 and one of 2 spans 8 to 13.
  return core::Rect(core::saturate(int64_t{x} - r), core::saturate(int64_t{y} - r),
                    core::saturate(int64_t{x} + r + grow), core::saturate(int64_t{y} + r + grow));
}

MarkerHitShape drawSquare(const grphcs::BrushBase* brush, grphcs::IGraphics& graphics, int32_t x,
                          int32_t y, int32_t r, const grphcs::PenSpec* pen, double angle,
                          bool isAxisAligned) {
  const core::Rect box = squareBox(x, y, r);
  if (isAxisAligned) {
    graphics.fillRectangle(brush, box, nullptr);
    if (pen) graphics.drawRectangle(pen, box);
    const double xs[4] = {double(box.left), double(box.right), double(box.right), double(box.left)};
    const double ys[4] = {double(box.top), double(box.top), double(box.bottom), double(box.bottom)};
    return quadrilateral(xs, ys);
  }
  const float c = std::cos(static_cast<float>(angle));
  const float s = std::sin(static_cast<float>(angle));
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  // With this offset the corners turn about (x, y) instead of the origin. For half-extent 3 at
  // (10, 10) turned by 45 degrees, tx is 10 and ty about -4.14, which takes the corner (7, 7) to
  // about (10, 5.76).
  const float tx = fx - c * fx + s * fy;
  const float ty = fy - s * fx - c * fy;
  const float px[4] = {float(box.left), float(box.right), float(box.right), float(box.left)};
  const float py[4] = {float(box.top), float(box.top), float(box.bottom), float(box.bottom)};
  double xs[4];
  double ys[4];
  core::Point points[4];
  for (int i = 0; i < 4; ++i) {
    const float turnedX = c * px[i] - s * py[i] + tx;
    const float turnedY = s * px[i] + c * py[i] + ty;
    // The hit shape keeps the unrounded 5.76 of that corner, while the polygon is drawn at 6.
    xs[i] = turnedX;
    ys[i] = turnedY;
    points[i] = core::Point(core::roundHalfAway(turnedX), core::roundHalfAway(turnedY));
  }
  graphics.fillPolygon(brush, points, 4, grphcs::kFillModeAlternate, nullptr);
  if (pen) graphics.drawPolygon(pen, points, 4);
  return quadrilateral(xs, ys);
}

// Round kinds take no angle. If no path can be created, the ball's fill is left out, but the
// outline and the hit ellipse still follow.
MarkerHitShape drawRound(int32_t kind, const grphcs::BrushBase* brush, grphcs::IGraphics& graphics,
                         int32_t x, int32_t y, int32_t r, const grphcs::PenSpec* pen) {
  const int32_t left = core::saturate(int64_t{x} - r);
  const int32_t top = core::saturate(int64_t{y} - r);
  const int32_t diameter = core::saturate(2 * int64_t{r});
  if (kind == static_cast<int32_t>(MarkerKind::Circle)) {
    graphics.fillEllipse(brush, left, top, diameter, diameter, nullptr);
  } else {
    com::ComPtr<grphcs::GraphicsPath> path;
    if (SUCCEEDED(graphics.createPath(path.put())) && path) {
      path->addArc(left, top, diameter, diameter, 0.0, 360.0);
      grphcs::DrawBuffers gradient;
      uint32_t base = 0xFF000000u;
      // The kind is tested before the cast to BrushSpec; without a solid brush the ball is shaded
      // from opaque black.
      if (brush && brush->kind() == grphcs::kBrushSolid)
        base = static_cast<const grphcs::BrushSpec*>(brush)->color;
      make_marker_gradient(base, gradient,
                           kind == static_cast<int32_t>(MarkerKind::TranslucentShadedBall));
      graphics.fillPathGradient(path.get(), gradient, grphcs::Matrix{});
    }
  }
  if (pen) graphics.drawEllipse(pen, left, top, diameter, diameter);
  // Small markers stay easy to hit.
  const int32_t hitRadius = std::max(r, kMinimumHitRadius);
  return MarkerHitShape{
      MarkerHitShape::Kind::Ellipse, {}, {}, x, y, 0.0, kFullTurn, hitRadius, hitRadius};
}

}  // namespace

MarkerFigure::MarkerFigure(int32_t kind, double size, double angle)
    : m_kind(kind), m_size(size), m_angle(angle) {
  // Each early return leaves m_halfExtent at 0, which isDrawn reads as nothing to draw.
  if (kind < 1 || kind > 7 || kind == 4 || kind == 5) return;
  // Rejected before rounding, since an infinite size would saturate to a huge half-extent.
  if (!std::isfinite(size) || !std::isfinite(angle)) return;
  // A size of 0.2 gives 0.4 and rounds to 0; 0.25 gives 0.5 and rounds up to 1. Negative sizes are
  // held at 0.
  m_halfExtent = std::max(core::roundHalfAway(2.0 * size), 0);
  // Markers are mostly not turned at all: no remainder to take then.
  m_isAxisAligned = angle == 0.0 || std::fabs(std::fmod(angle, kHalfPi)) < kAxisTolerance;
}

MarkerHitShape MarkerFigure::draw(const grphcs::BrushBase* brush, grphcs::IGraphics& graphics,
                                  int32_t x, int32_t y, const grphcs::PenSpec* pen) const {
  if (!isDrawn()) return {};
  const int32_t r = m_halfExtent;
  switch (static_cast<MarkerKind>(m_kind)) {
    case MarkerKind::Square:
      return drawSquare(brush, graphics, x, y, r, pen, m_angle, m_isAxisAligned);
    case MarkerKind::Rhombus: {
      // A turned rhombus is drawn as a square turned a further 45 degrees, its half side being the
      // rhombus's half diagonal over about 1.414: size 5 means half-extent 10 here and round(7.07)
      // = 7 there. The square case does not call back, so this goes one level deep.
      if (!m_isAxisAligned) {
        return MarkerFigure(static_cast<int32_t>(MarkerKind::Square), m_size / kRhombusSizeDivisor,
                            m_angle + kQuarterPi)
            .draw(brush, graphics, x, y, pen);
      }
      // A rhombus looks the same after every quarter turn, so the angle is not needed here.
      const core::Point points[4] = {core::Point(core::saturate(int64_t{x} - r), y),
                                     core::Point(x, core::saturate(int64_t{y} - r)),
                                     core::Point(core::saturate(int64_t{x} + r), y),
                                     core::Point(x, core::saturate(int64_t{y} + r))};
      graphics.fillPolygon(brush, points, 4, grphcs::kFillModeWinding, nullptr);
      if (pen) graphics.drawPolygon(pen, points, 4);
      double xs[4];
      double ys[4];
      for (int i = 0; i < 4; ++i) {
        xs[i] = points[i].x;
        ys[i] = points[i].y;
      }
      return quadrilateral(xs, ys);
    }
    default:
      return drawRound(m_kind, brush, graphics, x, y, r, pen);
  }
}

// Corners and centre are both moved whatever the kind; kind, angles and radii stay, so a shape of
// Kind::None remains one.
MarkerHitShape movedMarkerHitShape(MarkerHitShape shape, const core::Point& from,
                                   const core::Point& to) {
  const double dx = static_cast<double>(to.x) - from.x;
  const double dy = static_cast<double>(to.y) - from.y;
  for (std::size_t i = 0; i < 4; ++i) {
    shape.cornerX[i] += dx;
    shape.cornerY[i] += dy;
  }
  shape.centerX = addPixels(shape.centerX, int64_t{to.x} - from.x);
  shape.centerY = addPixels(shape.centerY, int64_t{to.y} - from.y);
  return shape;
}

MarkerHitShape draw_marker(int32_t kind, const grphcs::BrushBase* brush,
                           grphcs::IGraphics& graphics, int32_t x, int32_t y, double size,
                           const grphcs::PenSpec* pen, double angle) {
  return MarkerFigure(kind, size, angle).draw(brush, graphics, x, y, pen);
}

bool add_square_marker_figure(grphcs::GraphicsPath& path, int32_t kind, int32_t x, int32_t y,
                              double size) {
  if (kind != static_cast<int32_t>(MarkerKind::Square) || !std::isfinite(size)) return false;
  // Half-extent and box must be worked out as MarkerFigure and drawSquare do, or batched squares
  // would cover other pixels than single ones.
  const int32_t r = core::roundHalfAway(2.0 * size);
  if (r < 1) return false;
  const core::Rect box = squareBox(x, y, r);
  path.startFigure();
  path.addLine(box.left, box.top, box.right, box.top);
  path.addLine(box.right, box.top, box.right, box.bottom);
  path.addLine(box.right, box.bottom, box.left, box.bottom);
  path.closeFigure();
  return true;
}

MarkerHitShape draw_scaled_circle_marker(const grphcs::BrushBase* brush,
                                         grphcs::IGraphics& graphics, int32_t x, int32_t y,
                                         double width, double scaleFactor,
                                         const grphcs::PenSpec* pen, double angle) {
  if (!(scaleFactor > 0.0) || !std::isfinite(scaleFactor)) return {};
  const double ratio = width / scaleFactor;
  double size = 0.25 * width;
  // At a ratio of 4 the logarithm is 0, so the size meets the plain quarter without a jump. Width
  // 2 at scale 1 has ratio 2: 0.5 * (3 * ln 1.5 + 1) is about 1.11, a half-extent of 2 where the
  // plain quarter gives 1.
  if (ratio <= 4.0) size = 0.25 * width * (3.0 * std::log(1.0 + (4.0 - ratio) * 0.25) + 1.0);
  return draw_marker(static_cast<int32_t>(MarkerKind::Circle), brush, graphics, x, y, size, pen,
                     angle);
}

void make_marker_gradient(uint32_t base, grphcs::DrawBuffers& gradient, bool translucent) {
  gradient.kind = grphcs::kGradientRadial;
  gradient.centerX = gradient.centerY = 0.35f;
  gradient.focusX = gradient.focusY = 0.35f;
  gradient.scale = 1.0f;
  gradient.stopPositions = {0.0f, 0.31f, 0.68f, 1.0f};
  // The alpha of base is taken out of the stops and applied once, as the opacity of the whole
  // gradient: 0x80FF0000 gives stops built from 0xFF0000 and an opacity of 128 / 255, about 0.5.
  const uint32_t rgb = base & 0x00FFFFFFu;
  uint32_t darker = rgb | 0xFF000000u;
  uint32_t darkest = rgb | 0xFF000000u;
  gradient.stopColors = {0xFFFFFFFFu, rgb | (translucent ? 180u << 24 : 255u << 24),
                         shadeColorDarker(darker, 30), shadeColorDarker(darkest, 40)};
  gradient.opacity = static_cast<float>((base >> 24) / 255.0);
}

// pen is a copy, so the black colour and the capped width stay inside this call.
void draw_line_sample(grphcs::IGraphics& graphics, bool isBlack, int32_t markerKind, uint32_t argb,
                      const core::Rect& box, grphcs::PenSpec pen) {
  const int32_t cx = core::saturate((int64_t{box.left} + box.right) / 2);
  const int32_t cy = core::saturate((int64_t{box.top} + box.bottom) / 2);
  const float height = static_cast<float>(int64_t{box.bottom} - box.top);
  if (pen.width != 0.0f) {
    if (isBlack) pen.color = 0xFF000000u;
    // The cap must come before the marker size is taken from the width. In a box 12 high, a width
    // of 6 becomes 4 and the size min(4, 3) = 3, a half-extent of 6 that just fills the height.
    pen.width = std::min(pen.width, height / 3.0f);
    if (markerKind == static_cast<int32_t>(MarkerKind::Square)) {
      graphics.drawLineXY(&pen, box.left, cy, box.right, cy);
    } else {
      com::ComPtr<grphcs::GraphicsPath> path;
      if (SUCCEEDED(graphics.createPath(path.put())) && path) {
        path->addLine(box.left, cy, box.right, cy);
        graphics.drawPath(&pen, path.get());
      }
    }
  }
  if (markerKind == 0) return;
  // A sample without a line shows no marker either: the size follows the line's width.
  const double size = std::min(static_cast<double>(pen.width), 0.25 * static_cast<double>(height));
  const grphcs::BrushSpec brush(isBlack ? 0xFF000000u : argb);
  draw_marker(markerKind, &brush, graphics, cx, cy, size, nullptr, 0.0);
}

}  // namespace chart
