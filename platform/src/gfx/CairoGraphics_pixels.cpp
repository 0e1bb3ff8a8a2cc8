// Framed boxes, stamped fills and upright lines of the Cairo target written as pixels of the
// image, where they are sure to come out as Cairo would draw them.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "PaintStyles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace grphcs {

#define GRPHCS_CAIRO_TRANSFORM m_detail->state.transform()

namespace {

/// The corner pixels of a frame of one pixel around a rectangle of whole pixels, as Cairo's
/// stroke leaves them on a transparent A8 surface: top left, top right, bottom right, bottom
/// left. Each corner's pixel depends on its join alone, the same for every such rectangle.
std::array<FillStamp, 4> frameCorners(uint32_t join, cairo_antialias_t antialias,
                                      double tolerance) {
  constexpr int32_t kSide = 8;
  const core::Rect rect(2, 2, 5, 5);
  std::array<FillStamp, 4> corners;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, antialias);
  cairo_set_tolerance(cr, tolerance);
  cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 1.0);
  cairo_set_line_width(cr, 1.0);
  cairo_set_line_join(cr, join == kJoinRound   ? CAIRO_LINE_JOIN_ROUND
                          : join == kJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                               : CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr, cairopaint::kMiterLimit);
  cairopaint::buildDevicePath(cr, shapes::rectangle(rect), Matrix{},
                              strokePixelOffset(1.0, Matrix{}));
  cairo_stroke(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const core::Point at[4] = {{rect.left, rect.top},
                             {rect.right, rect.top},
                             {rect.right, rect.bottom},
                             {rect.left, rect.bottom}};
  for (int32_t k = 0; k < 4; ++k) {
    FillStamp& stamp = corners[static_cast<std::size_t>(k)];
    const uint8_t coverage = data[at[k].y * stride + at[k].x];
    stamp.width = stamp.height = 1;
    stamp.coverage.assign(1, coverage);
    if (coverage != 0) stamp.runs.push_back(FillStamp::Run{0, 0, 1, coverage == 0xFF});
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return corners;
}

}  // namespace

bool CairoGraphics::batchFramedBox(const core::Rect& r, uint32_t color, const PenSpec& frame) {
  return (color >> 24) != 0 && batchFrame(r, &color, frame);
}

bool CairoGraphics::batchFrame(const core::Rect& r, const uint32_t* fill, const PenSpec& frame) {
  if ((frame.color >> 24) == 0 || frame.width != 1.0f || frame.dashStyle != kDashSolid ||
      frame.alignment == kPenInset)
    return false;
  const bool opaqueFrame = (frame.color >> 24) == 0xFF;
  // A translucent frame covers whole pixels only with mitred corners; it blends over the fill.
  if (!opaqueFrame && frame.lineJoin != kJoinMiter) return false;
  if (!GRPHCS_CAIRO_TRANSFORM.isIdentity() || cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER ||
      cairo_get_group_target(m_cr) != m_surface)
    return false;
  core::Rect clip;
  // The frame's stroke lies half a pixel out, so it reaches one pixel past the right and bottom.
  if (!pixelClip(clip) || r.left < clip.left || r.top < clip.top ||
      int64_t{r.right} + 1 > clip.right || int64_t{r.bottom} + 1 > clip.bottom)
    return false;
  // The sides between the corners cover whole pixels; the corners are whole under mitred joins
  // and part pixels under the others.
  const cairo_antialias_t antialias = cairo_get_antialias(m_cr);
  const double tolerance = cairo_get_tolerance(m_cr);
  auto& known = m_detail->frameCorners;
  auto found = known.find({frame.lineJoin, antialias, tolerance});
  if (found == known.end())
    found = known
                .emplace(std::make_tuple(frame.lineJoin, antialias, tolerance),
                         frameCorners(frame.lineJoin, antialias, tolerance))
                .first;
  const std::array<FillStamp, 4>& corners = found->second;
  if (m_boxes.size() + 10 > kMaxBatchedBoxes) flushBoxes();
  if (!opaqueFrame) return batchTranslucentFrame(r, fill, frame.color);
  if (fill) {
    // Of the fill the opaque frame leaves the inside, and the top left pixel, under a corner
    // that may cover it only in part; the others lie outside the fill. A translucent fill is
    // blended there alike, before the frame.
    const std::size_t kept = m_boxes.size();
    const bool opaque = (*fill >> 24) == 0xFF;
    const auto filled = [&](const core::Rect& box) {
      if (!opaque) return batchTranslucentBox(box, *fill);
      batchPlainBox(box, *fill);
      return true;
    };
    if ((r.left + 1 < r.right && r.top + 1 < r.bottom &&
         !filled(core::Rect(r.left + 1, r.top + 1, r.right, r.bottom))) ||
        !filled(core::Rect(r.left, r.top, r.left + 1, r.top + 1))) {
      m_boxes.resize(kept);
      return false;
    }
  }
  if (r.left + 1 < r.right) {
    batchPlainBox(core::Rect(r.left + 1, r.top, r.right, r.top + 1), frame.color);
    batchPlainBox(core::Rect(r.left + 1, r.bottom, r.right, r.bottom + 1), frame.color);
  }
  if (r.top + 1 < r.bottom) {
    batchPlainBox(core::Rect(r.left, r.top + 1, r.left + 1, r.bottom), frame.color);
    batchPlainBox(core::Rect(r.right, r.top + 1, r.right + 1, r.bottom), frame.color);
  }
  const core::Point at[4] = {
      {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
  for (int32_t k = 0; k < 4; ++k)
    m_boxes.push_back(Box{core::Rect(at[k].x, at[k].y, at[k].x + 1, at[k].y + 1), frame.color,
                          &corners[static_cast<std::size_t>(k)]});
  return true;
}

bool CairoGraphics::batchTranslucentFrame(const core::Rect& r, const uint32_t* fill,
                                          uint32_t frame) {
  // The fill whole, then each pixel of the frame once: its sides between the corners, and the
  // corners, which a mitred frame covers wholly.
  const std::size_t kept = m_boxes.size();
  const auto blended = [&](const core::Rect& box, uint32_t color) {
    if ((color >> 24) != 0xFF) return batchTranslucentBox(box, color);
    batchPlainBox(box, color);
    return true;
  };
  bool held = !fill || blended(r, *fill);
  if (held && r.left + 1 < r.right)
    held = blended(core::Rect(r.left + 1, r.top, r.right, r.top + 1), frame) &&
           blended(core::Rect(r.left + 1, r.bottom, r.right, r.bottom + 1), frame);
  if (held && r.top + 1 < r.bottom)
    held = blended(core::Rect(r.left, r.top + 1, r.left + 1, r.bottom), frame) &&
           blended(core::Rect(r.right, r.top + 1, r.right + 1, r.bottom), frame);
  for (const core::Point& at :
       {r.topLeft(), r.topRight(), r.bottomRight(), core::Point(r.left, r.bottom)})
    held = held && blended(core::Rect(at.x, at.y, at.x + 1, at.y + 1), frame);
  // Only an opaque fill could have emptied earlier boxes, and then nothing fails after it.
  if (!held) m_boxes.resize(kept);
  return held;
}

bool CairoGraphics::batchStampedFill(const PathData& outline, const ops::BrushValue& brush,
                                     int32_t fillRule, bool framed) {
  const BrushSpec* solid = brush.solid();
  if (!solid || framed) return false;
  if ((solid->color >> 24) != 0xFF) {
    return cairo_get_operator(m_cr) == CAIRO_OPERATOR_OVER &&
           cairo_get_group_target(m_cr) == m_surface &&
           batchTranslucentFill(outline, solid->color, fillRule);
  }
  return batchOpaqueStamp(outline, solid->color, fillRule, m_detail->stamps);
}

bool CairoGraphics::batchStampedPathFill(const PathData& path, const ops::BrushValue& brush,
                                         bool framed) {
  const BrushSpec* solid = brush.solid();
  return m_stampsPathFills && solid && !framed && (solid->color >> 24) == 0xFF &&
         batchOpaqueStamp(path, solid->color, path.fillMode(), m_detail->pathStamps);
}

bool CairoGraphics::batchOpaqueStamp(const PathData& outline, uint32_t color, int32_t fillRule,
                                     FillStamps& stamps) {
  if (cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER || cairo_get_group_target(m_cr) != m_surface)
    return false;
  core::Rect clip;
  const bool boxed = pixelClip(clip);
  if (!boxed && m_detail->state.state().clips.empty()) return false;
  core::Point corner;
  const FillStamp* stamp =
      stamps.find(outline, GRPHCS_CAIRO_TRANSFORM, fillRule, cairo_get_antialias(m_cr),
                  cairo_get_tolerance(m_cr), corner);
  if (!stamp) return false;
  const int64_t right = int64_t{corner.x} + stamp->width;
  const int64_t bottom = int64_t{corner.y} + stamp->height;
  // Cairo's fill of an outline that reaches the clip's edge is cut there; leave it to Cairo.
  if (boxed ? corner.x < clip.left || corner.y < clip.top || right > clip.right ||
                  bottom > clip.bottom
            : right > INT32_MAX || bottom > INT32_MAX ||
                  !cairopaint::insideCurvedClip(
                      m_cr, *m_detail, m_detail->state.state().clips,
                      core::Rect(corner.x, corner.y, static_cast<int32_t>(right),
                                 static_cast<int32_t>(bottom))))
    return false;
  if (m_boxes.size() >= kMaxBatchedBoxes) flushBoxes();
  m_boxes.push_back(
      Box{core::Rect(corner.x, corner.y, corner.x + stamp->width, corner.y + stamp->height), color,
          stamp});
  return true;
}

bool CairoGraphics::batchUprightLine(const ops::DrawLineXY& c) {
  return c.pen && batchUprightLine(*c.pen, c.x1, c.y1, c.x2, c.y2);
}

bool CairoGraphics::batchUprightLine(const PenSpec& pen, int32_t x1, int32_t y1, int32_t x2,
                                     int32_t y2) {
  const bool vertical = x1 == x2;
  if (vertical == (y1 == y2)) return false;
  // Whole widths up to a few pixels, where a butt end is all the stroke adds to the line's box.
  // Cairo strokes it as a box only under mitred joins; under the others it rasterises the
  // outline, which covers the part pixels at the ends otherwise.
  if ((pen.color >> 24) != 0xFF || pen.dashStyle != kDashSolid || pen.alignment == kPenInset ||
      pen.startCap != kCapFlat || pen.lineJoin != kJoinMiter ||
      !(pen.width >= 1.0f && pen.width <= 8.0f) || pen.width != std::floor(pen.width))
    return false;
  if (!GRPHCS_CAIRO_TRANSFORM.isIdentity() || cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER ||
      cairo_get_group_target(m_cr) != m_surface)
    return false;
  core::Rect clip;
  if (!pixelClip(clip)) return false;
  // The box the stroke covers, in device pixels: across, the width about the line moved by the
  // stroke's pixel offset (whole pixels); along, from end to end moved by the same offset.
  const double offset = strokePixelOffset(pen.width, Matrix{});
  const double half = pen.width * 0.5;
  const int32_t along1 = vertical ? std::min(y1, y2) : std::min(x1, x2);
  const int32_t along2 = vertical ? std::max(y1, y2) : std::max(x1, x2);
  const double across = (vertical ? x1 : y1) + offset;
  const double from = along1 + offset, to = along2 + offset;
  const double low = across - half, high = across + half;
  if (low != std::floor(low) || high != std::floor(high)) return false;
  // Whole within the clip and the image: Cairo would cut it there.
  const core::Rect room = vertical ? core::Rect(clip.left, clip.top, clip.right, clip.bottom)
                                   : core::Rect(clip.top, clip.left, clip.bottom, clip.right);
  if (low < room.left || high > room.right || std::floor(from) < room.top ||
      std::ceil(to) > room.bottom)
    return false;
  const int32_t lowPixel = static_cast<int32_t>(low), highPixel = static_cast<int32_t>(high);
  const int32_t firstWhole = static_cast<int32_t>(std::ceil(from));
  const int32_t endWhole = static_cast<int32_t>(std::floor(to));
  if (endWhole < firstWhole) return false;
  // The part pixels at either end, as Cairo's fill of their piece of the box leaves them.
  struct Piece {
    const FillStamp* stamp = nullptr;
    core::Point corner;
  };
  Piece pieces[2];
  const double ends[2][2] = {{from, static_cast<double>(firstWhole)},
                             {static_cast<double>(endWhole), to}};
  PathData& outline = m_detail->linePiece;
  for (int32_t k = 0; k < 2; ++k) {
    const double a = ends[k][0], b = ends[k][1];
    if (!(a < b)) continue;
    auto point = [vertical](double u, double v) {
      return vertical ? PointF(static_cast<float>(u), static_cast<float>(v))
                      : PointF(static_cast<float>(v), static_cast<float>(u));
    };
    outline.clear();
    outline.joinTo(point(low, a));
    outline.lineTo(point(high, a));
    outline.lineTo(point(high, b));
    outline.lineTo(point(low, b));
    outline.closeFigure();
    pieces[k].stamp =
        m_detail->stamps.find(outline, Matrix{}, kFillModeWinding, cairo_get_antialias(m_cr),
                              cairo_get_tolerance(m_cr), pieces[k].corner);
    const FillStamp* stamp = pieces[k].stamp;
    if (!stamp || pieces[k].corner.x < clip.left || pieces[k].corner.y < clip.top ||
        int64_t{pieces[k].corner.x} + stamp->width > clip.right ||
        int64_t{pieces[k].corner.y} + stamp->height > clip.bottom)
      return false;
  }
  if (m_boxes.size() + 3 > kMaxBatchedBoxes) flushBoxes();
  for (const Piece& piece : pieces)
    if (piece.stamp)
      m_boxes.push_back(
          Box{core::Rect(piece.corner.x, piece.corner.y, piece.corner.x + piece.stamp->width,
                         piece.corner.y + piece.stamp->height),
              pen.color, piece.stamp});
  if (firstWhole < endWhole)
    batchPlainBox(vertical ? core::Rect(lowPixel, firstWhole, highPixel, endWhole)
                           : core::Rect(firstWhole, lowPixel, endWhole, highPixel),
                  pen.color);
  return true;
}

#undef GRPHCS_CAIRO_TRANSFORM

}  // namespace grphcs
