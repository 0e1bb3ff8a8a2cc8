// Polygons seen edge on, their corners along one pixel row or column, stroked by the Cairo
// target as the pixels Cairo's stroke gives them: whole ones between the ends, stamps of the
// joins' coverage at the ends.
#include "CairoEdgeOnOutlines.h"

#include "CairoTargetDetail.h"
#include "PathData.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/DrawOperations.h"
#include "platform/grphcs/Pen.h"

#include <algorithm>
#include <vector>

namespace grphcs {

namespace {

/// The sample outline: along column kAcross from kLow to kHigh, on a square of kSide.
constexpr int32_t kSide = 16;
constexpr int32_t kAcross = 7;
constexpr int32_t kLow = 4;
constexpr int32_t kHigh = 10;

/// The stamp of the coverage of rows [top, top + 2) and columns [left, left + 3) of the sample
/// along a column, or of the same columns and rows swapped along a row.
FillStamp stampOf(const std::vector<uint8_t>& coverage, bool vertical, int32_t along) {
  FillStamp stamp;
  stamp.width = vertical ? 3 : 2;
  stamp.height = vertical ? 2 : 3;
  stamp.coverage.assign(6, 0);
  for (int32_t y = 0; y < stamp.height; ++y) {
    for (int32_t x = 0; x < stamp.width; ++x) {
      const int32_t sx = vertical ? kAcross - 1 + x : along + x;
      const int32_t sy = vertical ? along + y : kAcross - 1 + y;
      stamp.coverage[static_cast<std::size_t>(y * stamp.width + x)] =
          coverage[static_cast<std::size_t>(sy * kSide + sx)];
    }
  }
  setRunsAndRims(stamp);
  return stamp;
}

EdgeOnEnds measureEnds(const PenSpec& pen, bool vertical, bool forward, cairo_antialias_t antialias,
                       double tolerance) {
  EdgeOnEnds result;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, antialias);
  cairo_set_tolerance(cr, tolerance);
  PenSpec black = pen;
  black.color = 0xFF000000u;
  const auto at = [vertical](int32_t along) {
    return vertical ? core::Point(kAcross, along) : core::Point(along, kAcross);
  };
  const int32_t first = forward ? kLow : kHigh;
  const int32_t second = forward ? kHigh : kLow;
  const std::vector<core::Point> corners = {at(first), at(second), at(second), at(first)};
  cairopaint::stroke(cr, shapes::polygon(corners, true), black, true, Matrix{});
  cairo_surface_flush(surface);
  std::vector<uint8_t> coverage(static_cast<std::size_t>(kSide * kSide), 0);
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  if (drawn) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int32_t y = 0; y < kSide; ++y)
      for (int32_t x = 0; x < kSide; ++x)
        coverage[static_cast<std::size_t>(y * kSide + x)] = data[y * stride + x];
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (!drawn) return result;
  // The pixels between the ends covered wholly, those beside them not at all, and nothing
  // beyond a pixel past the ends and beside the line.
  bool usable = true;
  for (int32_t y = 0; y < kSide && usable; ++y) {
    for (int32_t x = 0; x < kSide && usable; ++x) {
      const int32_t along = vertical ? y : x;
      const int32_t across = vertical ? x : y;
      const uint8_t c = coverage[static_cast<std::size_t>(y * kSide + x)];
      if (along > kLow && along < kHigh)
        usable = c == (across == kAcross ? 0xFF : 0);
      else if (along < kLow - 1 || along > kHigh + 1 || across < kAcross - 1 ||
               across > kAcross + 1)
        usable = c == 0;
    }
  }
  if (!usable) return result;
  result.ends[0] = stampOf(coverage, vertical, kLow - 1);
  result.ends[1] = stampOf(coverage, vertical, kHigh);
  result.isUsable = true;
  return result;
}

}  // namespace

const EdgeOnEnds& EdgeOnOutlines::endsOf(const PenSpec& pen, bool vertical, bool forward,
                                         cairo_antialias_t antialias, double tolerance) {
  const Key key{pen.lineJoin, pen.startCap, pen.endCap, pen.alignment,
                vertical,     forward,      antialias,  tolerance};
  auto found = m_ends.find(key);
  if (found == m_ends.end())
    found = m_ends.emplace(key, measureEnds(pen, vertical, forward, antialias, tolerance)).first;
  return found->second;
}

bool CairoGraphics::batchEdgeOnOutline(const ops::FillPolygon& c) {
  // Corners A, B, B, A on one row or column, some pixels apart: the fill encloses nothing, and
  // the stroke runs out and back.
  const std::vector<core::Point>& p = c.points;
  if (!c.framePen || p.size() != 4 || p[0] != p[3] || p[1] != p[2]) return false;
  const bool vertical = p[0].x == p[1].x;
  if (!vertical && p[0].y != p[1].y) return false;
  const int32_t a = vertical ? p[0].y : p[0].x;
  const int32_t b = vertical ? p[1].y : p[1].x;
  const int32_t across = vertical ? p[0].x : p[0].y;
  const int32_t low = std::min(a, b);
  const int32_t high = std::max(a, b);
  // Two pixels apart at least: each end's pixels are those of the sample's.
  if (int64_t{high} - low < 2) return false;
  const PenSpec& pen = *c.framePen;
  if ((pen.color >> 24) == 0 || pen.width != 1.0f || pen.dashStyle != kDashSolid ||
      pen.alignment != kPenCenter)
    return false;
  if (!m_detail->state.transform().isIdentity() ||
      cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER || cairo_get_group_target(m_cr) != m_surface)
    return false;
  core::Rect clip;
  if (!pixelClip(clip)) return false;
  // The stamps reach a pixel beside the line and past each end: all within the clip, where
  // Cairo would not cut the stroke (and far from the limits of the coordinates).
  const int32_t acrossFrom = vertical ? clip.left : clip.top;
  const int32_t acrossTo = vertical ? clip.right : clip.bottom;
  const int32_t alongFrom = vertical ? clip.top : clip.left;
  const int32_t alongTo = vertical ? clip.bottom : clip.right;
  if (int64_t{across} - 1 < acrossFrom || int64_t{across} + 2 > acrossTo ||
      int64_t{low} - 1 < alongFrom || int64_t{high} + 2 > alongTo)
    return false;
  const EdgeOnEnds& ends = m_detail->edgeOnOutlines.endsOf(
      pen, vertical, a < b, cairo_get_antialias(m_cr), cairo_get_tolerance(m_cr));
  if (!ends.isUsable) return false;

  const bool opaque = (pen.color >> 24) == 0xFF;
  uint32_t pixel = pen.color;
  if (!opaque) {
    pixel = cairopaint::translucentPixelOf(*m_detail, pen.color);
    if (pixel == 0 || !m_detail->translucent.accepts(pixel)) return false;
  }
  if (m_boxes.size() + 3 > kMaxBatchedBoxes) flushBoxes();
  const auto place = [vertical, across](int32_t along) {
    return vertical ? core::Point(across - 1, along) : core::Point(along, across - 1);
  };
  const auto stampEnd = [&](int32_t k, const core::Point& corner) {
    const FillStamp& stamp = ends.ends[static_cast<std::size_t>(k)];
    const core::Rect box(corner.x, corner.y, corner.x + stamp.width, corner.y + stamp.height);
    m_boxes.push_back(Box{box, pixel, &stamp, !opaque, box});
  };
  // Each pixel in one box, blended once as by the stroke's single mask. The middle between the
  // ends, so that the blends a translucent stamp counts are applied over its own pixels alone.
  stampEnd(0, place(low - 1));
  const core::Rect middle = vertical ? core::Rect(across, low + 1, across + 1, high)
                                     : core::Rect(low + 1, across, high, across + 1);
  if (opaque)
    batchPlainBox(middle, pen.color);
  else
    batchTranslucentBox(middle, pen.color);
  stampEnd(1, place(high));
  return true;
}

}  // namespace grphcs
