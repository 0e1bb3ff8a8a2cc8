// Large translucent plain fills of the Cairo target written through SettledFills, and what the
// target tells it of everything else it draws.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"

#include <algorithm>
#include <cmath>

namespace grphcs {

namespace {

/// Fills of fewer pixels cost Cairo little beside its setup; they are left to it.
constexpr int64_t kSettledMinimumArea = 64 * 64;
/// Larger outlines, and those of more corners (an area's outline of a point each), which seldom
/// recur, are left to Cairo.
constexpr int32_t kSettledMaximumExtent = 2048;
constexpr std::size_t kSettledMaximumPoints = 16;

/// How far past its outline a stroke of the pen may change pixels. At a corner, mitres up to
/// half the target's mitre limit of ten widths, and a few pixels more. Along a segment, the
/// centre of a pixel it changes lies within half the width of the line moved by the half pixel
/// (0.71 at most) by which an odd width is moved onto whole pixels, grown by half the pixel's
/// diagonal (0.71): the pixel's square meets the stroke; half a pixel more is a margin. Negative
/// where that is not bounded.
struct StrokeReach {
  double along = 0.0;
  int32_t corner = 0;
};
StrokeReach strokeReach(const PenSpec& pen) {
  const float width = pen.width > 0.0f ? pen.width : 1.0f;
  if (!(width <= 64.0f)) return {-1.0, -1};
  return {width * 0.5 + 2.0, static_cast<int32_t>(std::ceil(width * 5.0f)) + 3};
}

}  // namespace

bool CairoGraphics::writeSettledFill(const PathData& outline, const ops::BrushValue& brush,
                                     int32_t fillRule) {
  if (cairopaint::FillsSettledByCairo::active() || outline.points().size() > kSettledMaximumPoints)
    return false;
  const BrushSpec* solid = brush.solid();
  if (!solid || (solid->color >> 24) == 0 || (solid->color >> 24) == 0xFF) return false;
  if (cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER || cairo_get_group_target(m_cr) != m_surface)
    return false;
  core::Rect clip;
  if (!pixelClip(clip)) return false;
  CairoTargetDetail& detail = *m_detail;
  // Small outlines are not stamped at all; the stamp's box only grows by its margin.
  const Matrix& transform = detail.state.transform();
  const std::vector<PointF>& points = outline.points();
  if (points.empty()) return false;
  PointF first = transform.isIdentity() ? points[0] : transform.map(points[0]);
  double left = first.x, right = first.x, top = first.y, bottom = first.y;
  for (const PointF& p : points) {
    const PointF d = transform.isIdentity() ? p : transform.map(p);
    left = std::min<double>(left, d.x);
    right = std::max<double>(right, d.x);
    top = std::min<double>(top, d.y);
    bottom = std::max<double>(bottom, d.y);
  }
  if (!((right - left + 6.0) * (bottom - top + 6.0) >= double(kSettledMinimumArea))) return false;
  const uint32_t pixel = cairopaint::translucentPixelOf(detail, solid->color);
  if (pixel == 0 || !detail.settledFills.takes(pixel)) return false;
  core::Point corner;
  const FillStamp* stamp =
      detail.largeStamps.find(outline, transform, fillRule, cairo_get_antialias(m_cr),
                              cairo_get_tolerance(m_cr), corner, kSettledMaximumExtent);
  if (!stamp || int64_t{stamp->width} * stamp->height < kSettledMinimumArea) return false;
  // Cairo's fill of an outline that reaches the clip's edge is cut there; leave it to Cairo.
  if (corner.x < clip.left || corner.y < clip.top ||
      int64_t{corner.x} + stamp->width > clip.right ||
      int64_t{corner.y} + stamp->height > clip.bottom)
    return false;
  cairo_surface_flush(m_surface);
  detail.settledFills.write(cairo_image_surface_get_data(m_surface),
                            cairo_image_surface_get_stride(m_surface), m_size, *stamp, corner,
                            pixel);
  cairo_surface_mark_dirty_rectangle(m_surface, corner.x, corner.y, stamp->width, stamp->height);
  return true;
}

bool CairoGraphics::writeStampedStroke(const std::vector<core::Point>& corners,
                                       const PenSpec& pen) {
  CairoTargetDetail& detail = *m_detail;
  // Only among settled fills, where the same frames come back by the thousand.
  if (cairopaint::StrokesByCairo::active() || !detail.settledFills.knowsAny() ||
      !StrokeStamps::takes(pen) || !detail.state.transform().isIdentity())
    return false;
  if (cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER || cairo_get_group_target(m_cr) != m_surface)
    return false;
  core::Rect clip;
  if (!pixelClip(clip)) return false;
  core::Point corner;
  const FillStamp* stamp = detail.strokeStamps.find(corners, pen, cairo_get_antialias(m_cr),
                                                    cairo_get_tolerance(m_cr), m_size, corner);
  // Cairo's stroke of an outline that reaches the clip's edge is cut there; leave it to Cairo.
  if (!stamp || corner.x < clip.left || corner.y < clip.top ||
      int64_t{corner.x} + stamp->width > clip.right ||
      int64_t{corner.y} + stamp->height > clip.bottom)
    return false;
  const uint32_t pixel = cairopaint::translucentPixelOf(detail, pen.color);
  if (pixel == 0) return false;
  cairo_surface_flush(m_surface);
  detail.strokeBlends.write(cairo_image_surface_get_data(m_surface),
                            cairo_image_surface_get_stride(m_surface), *stamp, corner, pixel);
  cairo_surface_mark_dirty_rectangle(m_surface, corner.x, corner.y, stamp->width, stamp->height);
  // The pixels the stroke covers, no wider band about its outline.
  detail.settledFills.forgetRuns(*stamp, corner);
  return true;
}

int64_t CairoGraphics::stampedStrokes() const { return m_detail->strokeBlends.written(); }

int64_t CairoGraphics::settledPixelsLeftOut() const {
  return m_detail->settledFills.pixelsLeftOut();
}

void CairoGraphics::forgetSettledPixels() {
  m_detail->settledFills.drew();
  m_detail->settledFills.forgetAll();
}

void CairoGraphics::forgetUnderPolygon(const ops::FillPolygon& polygon, bool filled,
                                       bool strokeForgotten) {
  SettledFills& settled = m_detail->settledFills;
  settled.drew();
  if (!settled.knowsAny() || polygon.points.empty() || (strokeForgotten && !filled)) return;
  const StrokeReach pen = polygon.framePen ? strokeReach(*polygon.framePen) : StrokeReach{};
  const int32_t reach = pen.corner;
  if (reach < 0) {
    settled.forgetAll();
    return;
  }
  const Matrix& transform = m_detail->state.transform();
  std::vector<PointF>& device = m_detail->settledOutline;
  device.clear();
  for (const core::Point& p : polygon.points) {
    const PointF user(static_cast<float>(p.x), static_cast<float>(p.y));
    device.push_back(transform.isIdentity() ? user : transform.map(user));
  }
  if (!filled) {
    if (polygon.framePen)
      settled.forgetStroke(device.data(), device.size(), true, pen.along, pen.corner);
    return;
  }
  float left = device[0].x, right = left, top = device[0].y, bottom = top;
  for (const PointF& p : device) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      settled.forgetAll();
      return;
    }
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Smoothing reaches a pixel or two past the outline's box.
  const double margin = reach + 2.0;
  const auto at = [](double v) { return static_cast<int32_t>(std::clamp(v, -1.0e9, 1.0e9)); };
  settled.forget(core::Rect(at(std::floor(left) - margin), at(std::floor(top) - margin),
                            at(std::ceil(right) + margin + 1.0),
                            at(std::ceil(bottom) + margin + 1.0)));
}

}  // namespace grphcs
