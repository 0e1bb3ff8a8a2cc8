// Shape operations of the Cairo target, and the hatches, colours, device paths and gradients
// they paint with; the long strokes and fills are drawn in CairoGraphics_strokes.cpp and
// CairoGraphics_fills.cpp.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "PaintStyles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace grphcs {

namespace {

using cairopaint::clampCoordinate;

// Only a Move opens a figure and only a Close ends it, so a second Move before a Close, or an end
// of the path before one, makes the outline open. A path without verbs counts as closed. Callers
// pass the result to stroke, where it decides whether an inset pen may clip to the outline.
bool isClosedOutline(const PathData& path) {
  bool open = false;
  for (PathVerb verb : path.verbs()) {
    if (verb == PathVerb::Move) {
      if (open) return false;
      open = true;
    } else if (verb == PathVerb::Close) {
      open = false;
    }
  }
  return !open;
}

// Cairo keeps the first error in the context and ignores later drawing calls, so one look after
// the last call also reports a failure in an earlier one.
HRESULT statusOf(cairo_t* cr) { return cairo_status(cr) == CAIRO_STATUS_SUCCESS ? S_OK : E_FAIL; }

// Zero passes: only a negative width or height makes the callers answer S_FALSE and draw nothing.
bool hasNegativeBox(int32_t width, int32_t height) { return width < 0 || height < 0; }

/// Corners on one line (a face seen edge on, of which a dense chart draws thousands) enclose
/// nothing. Under a map that keeps whole pixels whole, Cairo's fill of them covers nothing
/// either: its edges cancel exactly.
bool enclosesNothing(const std::vector<core::Point>& points, const Matrix& transform) {
  // The comparisons are exact on purpose: a scale of 1.0001 or a shift of 0.5 would put edges
  // between pixels, where the claim above no longer holds.
  const bool wholePixels = transform.m11 == 1.0f && transform.m12 == 0.0f &&
                           transform.m21 == 0.0f && transform.m22 == 1.0f &&
                           transform.dx == std::floor(transform.dx) &&
                           transform.dy == std::floor(transform.dy);
  if (!wholePixels) return false;
  // Within the range where the points stay exact as floats and Cairo takes them unclamped.
  constexpr double kExact = 1 << 22;
  for (const core::Point& p : points)
    if (std::fabs(p.x + double(transform.dx)) > kExact ||
        std::fabs(p.y + double(transform.dy)) > kExact)
      return false;
  // Needs at least one point; the caller tests for three or more before it asks.
  const core::Point& a = points.front();
  // Leading repeats of the first point give no direction, so the line is taken through the first
  // point that differs.
  std::size_t i = 1;
  while (i < points.size() && points[i] == a) ++i;
  if (i == points.size()) return true;
  // The cross product is exact: the range check keeps differences within 2^23, so products stay
  // within 2^46. From (0,0) through (4,2), the point (8,4) gives 4*4 == 2*8 and lies on the line,
  // while (8,5) gives 20 against 16 and ends the test.
  const int64_t dx = int64_t{points[i].x} - a.x, dy = int64_t{points[i].y} - a.y;
  for (const core::Point& p : points)
    if (dx * (int64_t{p.y} - a.y) != dy * (int64_t{p.x} - a.x)) return false;
  return true;
}

// Subtracted as doubles, so that edges very far apart can't overflow as an integer difference
// could.
double rectWidth(const core::Rect& r) { return double(r.right) - r.left; }
double rectHeight(const core::Rect& r) { return double(r.bottom) - r.top; }

}  // namespace

// Drops the cache's own reference to each pattern; a context that still has one as its source
// holds a reference of its own.
CairoTargetDetail::~CairoTargetDetail() {
  for (auto& entry : hatches) cairo_pattern_destroy(entry.second);
}

// Returns a pattern that the cache owns: callers must not destroy it, and should hand it to Cairo
// at once, because a later call with a new key may empty the cache. The key is the hatch pattern
// with both colours, so each combination gets its own 8 by 8 tile.
cairo_pattern_t* CairoTargetDetail::hatch(const HatchBrushSpec& brush) {
  auto key = std::make_tuple(brush.pattern, brush.firstColor, brush.secondColor);
  auto found = hatches.find(key);
  if (found != hatches.end()) return found->second;
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  // Cairo asks for a flush before its pixels are touched directly and for a mark as dirty
  // afterwards; otherwise it may work from stale contents.
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  int stride = cairo_image_surface_get_stride(tile);
  // ARGB32 surfaces hold colours already multiplied by alpha, and adding 127 rounds the division
  // to nearest. For 0x80FF0000, alpha is 128 and red becomes (255 * 128 + 127) / 255 = 128, giving
  // 0x80800000.
  auto premultiplied = [](uint32_t argb) {
    uint32_t a = argb >> 24;
    auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * a + 127) / 255; };
    return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
  };
  uint32_t first = premultiplied(brush.firstColor), second = premultiplied(brush.secondColor);
  std::array<uint8_t, 8> rows = hatchRows(brush.pattern);
  // A surface that could not be created has no pixel data, so the writing is skipped.
  if (data) {
    for (int y = 0; y < 8; ++y) {
      // The stride counts bytes, so it is applied before the cast to 32-bit pixels.
      uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
      // The highest bit is the leftmost pixel: a row of 0x81 paints x = 0 and x = 7 in the second
      // colour and the six between in the first.
      for (int x = 0; x < 8; ++x) row[x] = (rows[y] & (0x80 >> x)) ? second : first;
    }
  }
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  // The pattern holds its own reference to the tile, so this one can go.
  cairo_surface_destroy(tile);
  // Repeating covers the plane with the tile, and nearest sampling keeps its pixels from being
  // blended with their neighbours.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  // A chart uses a handful of colours per pass; the cap only guards against unbounded growth.
  if (hatches.size() >= 256) {
    // The new pattern is not in the map yet and so survives the clearing.
    for (auto& entry : hatches) cairo_pattern_destroy(entry.second);
    hatches.clear();
  }
  hatches.emplace(key, pattern);
  return pattern;
}

namespace cairopaint {

// The order fits cairo_matrix_init: x' = m11 * x + m21 * y + dx and y' = m12 * x + m22 * y + dy.
// Swapping m12 and m21 would go unnoticed until something is rotated or sheared.
cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.m11, m.m12, m.m21, m.m22, m.dx, m.dy);
  return c;
}

// Takes straight alpha, unlike the hatch tiles: Cairo multiplies the channels itself, so
// multiplying here would darken translucent colours.
void setColor(cairo_t* cr, uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

// Maps the points itself and leaves the context with the identity matrix and the new path. Cairo
// stores path points in device space, so stroke can set the user matrix afterwards to shape the
// pen without moving the path.
void buildDevicePath(cairo_t* cr, const PathData& path, const Matrix& transform, double offset) {
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  auto device = [&](const PointF& p) {
    PointF d = transform.map(p);
    return std::make_pair(deviceCoordinate(d.x, offset), deviceCoordinate(d.y, offset));
  };
  const std::vector<PointF>& points = path.points();
  // Index of the next unread point. Move and Line take one, Cubic three and Close none, so Move,
  // Line, Cubic, Close uses five; verbs and points must agree, as nothing here checks the bounds.
  std::size_t pi = 0;
  for (PathVerb verb : path.verbs()) {
    switch (verb) {
      case PathVerb::Move: {
        auto [x, y] = device(points[pi++]);
        cairo_move_to(cr, x, y);
        break;
      }
      case PathVerb::Line: {
        auto [x, y] = device(points[pi++]);
        cairo_line_to(cr, x, y);
        break;
      }
      case PathVerb::Cubic: {
        auto [x1, y1] = device(points[pi]);
        auto [x2, y2] = device(points[pi + 1]);
        auto [x3, y3] = device(points[pi + 2]);
        cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
        pi += 3;
        break;
      }
      case PathVerb::Close:
        cairo_close_path(cr);
        break;
    }
  }
}

// False means there is nothing to paint with, and the context's source is left as it was, so the
// caller must not fill after it. The matrix parameter is not used.
bool setBrush(cairo_t* cr, CairoTargetDetail& detail, const ops::BrushValue& brush, const Matrix&) {
  if (const BrushSpec* solid = brush.solid()) {
    if ((solid->color >> 24) == 0) return false;
    setColor(cr, solid->color);
    return true;
  }
  if (const HatchBrushSpec* hatch = brush.hatch()) {
    // One visible colour is enough to paint; only a hatch with both colours fully transparent is
    // skipped.
    if ((hatch->firstColor >> 24) == 0 && (hatch->secondColor >> 24) == 0) return false;
    // Set while the matrix is the identity, so that the tiles stay on device pixels.
    cairo_set_source(cr, detail.hatch(*hatch));
    return true;
  }
  return false;
}

// Paints the path with a linear or radial gradient and restores the context's state. An empty
// path, a gradient without stops or a map that can't be inverted draws nothing and sets no error.
void fillGradient(cairo_t* cr, const PathData& path, const DrawBuffers& gradient,
                  const Matrix& matrix, const Matrix& transform) {
  if (path.isEmpty() || gradient.stopColors.empty()) return;
  GradientPlan plan = planGradient(gradient, matrix, path.bounds());
  // Cairo's pattern matrix leads from the drawing's space back to the gradient's, hence the
  // inverse. If the gradient maps to the device by x' = 2x + 10, device column 30 must look up x =
  // 10.
  cairo_matrix_t toDevice = toCairo(transform.prepended(plan.toUser));
  if (cairo_matrix_invert(&toDevice) != CAIRO_STATUS_SUCCESS) return;
  cairo_pattern_t* pattern =
      plan.isRadial
          ? cairo_pattern_create_radial(plan.x0, plan.y0, plan.r0, plan.x1, plan.y1, plan.r1)
          : cairo_pattern_create_linear(plan.x0, plan.y0, plan.x1, plan.y1);
  for (const auto& [offset, argb] : plan.stops)
    cairo_pattern_add_color_stop_rgba(pattern, offset, ((argb >> 16) & 0xFF) / 255.0,
                                      ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                                      (argb >> 24) / 255.0);
  // Beyond its ends the gradient goes on in the colour of the nearest end stop, rather than
  // leaving the rest of the path transparent.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_matrix(pattern, &toDevice);
  cairo_save(cr);
  buildDevicePath(cr, path, transform, 0.0);
  // Cairo ties a source to the matrix in force when it is set, so this must follow
  // buildDevicePath, which sets the identity that the inverse above counts on.
  cairo_set_source(cr, pattern);
  cairo_set_fill_rule(
      cr, path.fillMode() == kFillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(pattern);
}

}  // namespace cairopaint

// ---- shape operations ------------------------------------------------------------------------

#define GRPHCS_CAIRO_TRANSFORM m_detail->state.transform()

// When the batch takes the line, nothing is drawn here. Otherwise the boxes gathered so far are
// flushed first, so that earlier calls stay beneath this line.
HRESULT CairoGraphics::run(const ops::DrawLineXY& c) {
  if (batchUprightLine(c)) return S_OK;
  flushBoxes();
  cairopaint::stroke(m_cr, shapes::line(float(c.x1), float(c.y1), float(c.x2), float(c.y2)), c.pen,
                     false, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawLine& c) {
  cairopaint::stroke(m_cr,
                     shapes::line(float(c.from.x), float(c.from.y), float(c.to.x), float(c.to.y)),
                     c.pen, false, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawArc& c) {
  if (hasNegativeBox(c.width, c.height)) return S_FALSE;
  cairopaint::stroke(m_cr, shapes::arc(c.x, c.y, c.width, c.height, c.startAngle, c.sweepAngle),
                     c.pen, false, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

// Fewer than two points make no segment. The clips are passed on so that a long line under a
// curved clip can be stroked cell by cell.
HRESULT CairoGraphics::run(const ops::DrawPolyline& c) {
  if (c.points.size() < 2) return S_FALSE;
  cairopaint::stroke(m_cr, shapes::polygon(c.points, false), c.pen, false, GRPHCS_CAIRO_TRANSFORM,
                     &m_detail->state.state().clips);
  return statusOf(m_cr);
}

// Two points are accepted, and give a closed outline that runs out and back.
HRESULT CairoGraphics::run(const ops::DrawPolygon& c) {
  if (c.points.size() < 2) return S_FALSE;
  cairopaint::stroke(m_cr, shapes::polygon(c.points, true), c.pen, true, GRPHCS_CAIRO_TRANSFORM,
                     &m_detail->state.state().clips);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawRectangle& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  // Only a call with a pen can be batched; without one, stroke returns having drawn nothing.
  if (c.pen && batchFrame(c.rect, nullptr, *c.pen)) return S_OK;
  flushBoxes();
  cairopaint::stroke(m_cr, shapes::rectangle(c.rect), c.pen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawEllipse& c) {
  if (hasNegativeBox(c.width, c.height)) return S_FALSE;
  cairopaint::stroke(m_cr, shapes::ellipse(c.x, c.y, c.width, c.height), c.pen, true,
                     GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawEllipseRect& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  cairopaint::stroke(
      m_cr, shapes::ellipse(c.rect.left, c.rect.top, rectWidth(c.rect), rectHeight(c.rect)), c.pen,
      true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillRectangle& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  // A plain colour without a frame under a transformation that keeps rectangles upright (point
  // markers by the hundred thousand) is handed to Cairo as a rectangle: the same pixels without
  // building a path or saving the state.
  const Matrix& transform = GRPHCS_CAIRO_TRANSFORM;
  const BrushSpec* solid = c.brush.solid();
  // Scaling, mirroring and shifting all pass this test; rotation by a quarter turn does not, as it
  // has m12 and m21 set.
  if (solid && !c.framePen && transform.m12 == 0.0f && transform.m21 == 0.0f) {
    if ((solid->color >> 24) == 0) return statusOf(m_cr);
    const PointF topLeft(static_cast<float>(c.rect.left), static_cast<float>(c.rect.top));
    const PointF bottomRight(static_cast<float>(c.rect.right), static_cast<float>(c.rect.bottom));
    // The identity (the usual case) gives these finite points back.
    const bool isIdentity = transform.isIdentity();
    const PointF a = isIdentity ? topLeft : transform.map(topLeft);
    const PointF b = isIdentity ? bottomRight : transform.map(bottomRight);
    // A mirroring map swaps the corners: with m11 = -1 and dx = 100, edges 10 and 30 map to 90 and
    // 70, and the sorting gives x0 = 70 and a width of 20.
    const double x0 = clampCoordinate(std::min(a.x, b.x));
    const double y0 = clampCoordinate(std::min(a.y, b.y));
    const double x1 = clampCoordinate(std::max(a.x, b.x));
    const double y1 = clampCoordinate(std::max(a.y, b.y));
    if (batchSolidBox(x0, y0, x1, y1, solid->color)) return S_OK;
    flushBoxes();
    // The corners are already in device pixels, so any matrix left in the context would map them
    // twice.
    cairo_identity_matrix(m_cr);
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, x0, y0, x1 - x0, y1 - y0);
    cairopaint::setColor(m_cr, solid->color);
    cairo_fill(m_cr);
    return statusOf(m_cr);
  }
  if (solid && c.framePen && batchFramedBox(c.rect, solid->color, *c.framePen)) return S_OK;
  flushBoxes();
  PathData outline = shapes::rectangle(c.rect);
  cairopaint::fill(m_cr, *m_detail, outline, c.brush, kFillModeWinding, GRPHCS_CAIRO_TRANSFORM);
  cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillRectangleFramed& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  PathData outline = shapes::rectangle(c.rect);
  // A fully transparent colour leaves out the shading only; the frame is still drawn.
  if ((c.color.value >> 24) != 0)
    cairopaint::fillGradient(m_cr, outline, framedShading(c.color.value, c.direction), Matrix{},
                             GRPHCS_CAIRO_TRANSFORM);
  cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

// Tries the quickest ways first and falls back step by step: whole polygon in the batch, fill and
// frame both as stamps, then fill and frame each on its own. The frame must come after the fill,
// since it lies over its edge.
HRESULT CairoGraphics::run(const ops::FillPolygon& c) {
  if (c.points.size() < 2) return S_FALSE;
  // Shared scratch storage, which the next polygon or ellipse overwrites, so nothing may keep a
  // reference to it beyond this call.
  PathData& outline = m_detail->outline;
  shapes::polygon(outline, c.points, true);
  if ((c.points.size() >= 3 && batchStampedFill(outline, c.brush, c.fillMode, bool(c.framePen))) ||
      batchFramedRectangle(c) || batchUprightOutline(c)) {
    forgetUnderPolygon(c, true);
    return S_OK;
  }
  // A small opaque fill under a frame (the end faces of dense 3-D bars, a million of them) is
  // written through its stamp, and the frame through its own or by Cairo over it.
  const BrushSpec* solid = c.brush.solid();
  // The batch call stands last, so it runs only once the other conditions hold. When it returns
  // true the fill is already taken, and must not be drawn again below.
  const bool stamped = c.framePen && c.points.size() >= 3 && solid &&
                       (solid->color >> 24) == 0xFF &&
                       batchOpaqueStamp(outline, solid->color, c.fillMode, m_detail->stamps);
  if (stamped && batchFrameStamp(c)) {
    forgetUnderPolygon(c, true);
    return S_OK;
  }
  // Also writes out a fill just stamped, before the frame is drawn over it.
  flushBoxes();
  // The test for three points comes before enclosesNothing, which reads the first point unchecked.
  // A polygon with no area still gets its frame.
  const bool fills =
      !stamped && c.points.size() >= 3 && !enclosesNothing(c.points, GRPHCS_CAIRO_TRANSFORM);
  const bool written = fills && writeSettledFill(outline, c.brush, c.fillMode);
  if (fills && !written)
    cairopaint::fill(m_cr, *m_detail, outline, c.brush, c.fillMode, GRPHCS_CAIRO_TRANSFORM,
                     &m_detail->state.state().clips, &c.framePen, true);
  const bool strokeStamped = c.framePen && writeStampedStroke(c.points, *c.framePen);
  if (!strokeStamped)
    cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM,
                       &m_detail->state.state().clips);
  forgetUnderPolygon(c, stamped || (fills && !written), strokeStamped);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillEllipse& c) {
  if (hasNegativeBox(c.width, c.height)) return S_FALSE;
  PathData& outline = m_detail->outline;
  shapes::ellipse(outline, c.x, c.y, c.width, c.height);
  if (batchStampedFill(outline, c.brush, kFillModeWinding, bool(c.framePen))) return S_OK;
  flushBoxes();
  cairopaint::fill(m_cr, *m_detail, outline, c.brush, kFillModeWinding, GRPHCS_CAIRO_TRANSFORM);
  cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillEllipseRect& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  PathData outline =
      shapes::ellipse(c.rect.left, c.rect.top, rectWidth(c.rect), rectHeight(c.rect));
  cairopaint::fill(m_cr, *m_detail, outline, c.brush, kFillModeWinding, GRPHCS_CAIRO_TRANSFORM);
  cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillPie& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  PathData outline = shapes::pie(c.rect.left, c.rect.top, rectWidth(c.rect), rectHeight(c.rect),
                                 c.startAngle, c.sweepAngle);
  cairopaint::fill(m_cr, *m_detail, outline, c.brush, kFillModeWinding, GRPHCS_CAIRO_TRANSFORM);
  cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

// A fill held back by holdBackFill is drawn first, with this line known to it, since it was called
// earlier and lies beneath.
HRESULT CairoGraphics::run(const ops::DrawPath& c) {
  if (m_fillPending) settlePendingFillBeneath(c);
  flushBoxes();
  const PathData& path = *c.path.data;
  PathData reduced;
  // The reduced path takes the original's place only for drawing: the original goes along too, so
  // that stroke can check the pieces against it or draw it whole. Whether the outline is closed is
  // also asked of the original.
  const bool isReduced =
      m_reducesColumnRuns &&
      cairopaint::withColumnRunsReduced(path, GRPHCS_CAIRO_TRANSFORM, c.pen, reduced, true);
  cairopaint::stroke(m_cr, isReduced ? reduced : path, c.pen, isClosedOutline(path),
                     GRPHCS_CAIRO_TRANSFORM, &m_detail->state.state().clips,
                     isReduced ? &path : nullptr, true);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillPath& c) {
  const PathData& path = *c.path.data;
  if (batchStampedPathFill(path, c.brush, bool(c.framePen))) return S_OK;
  flushBoxes();
  // A held fill reports S_OK before it is drawn, so an error in it shows only in the status of a
  // later call.
  if (holdBackFill(c)) return S_OK;
  drawFill(c, nullptr);
  return statusOf(m_cr);
}

// Keeps a long, frameless fill for later, so that a DrawPath straight after it can be taken into
// account while filling. Other operators than OVER and short paths are drawn at once.
bool CairoGraphics::holdBackFill(const ops::FillPath& fill) {
  const PathData& path = *fill.path.data;
  if (fill.framePen || path.elementCount() <= cairopaint::kStripMinimumSegments ||
      cairopaint::FillsUnderLinesWhole::active() || cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER)
    return false;
  m_detail->pendingFill = fill;
  m_fillPending = true;
  return true;
}

// Draws the held fill with no line known to follow; does nothing when none is held.
void CairoGraphics::settlePendingFill() const {
  if (!m_fillPending) return;
  // Cleared before drawing, so that a settle reached from within drawFill would find nothing
  // pending.
  m_fillPending = false;
  const std::optional<ops::FillPath> pending = std::move(m_detail->pendingFill);
  // A moved-from optional still counts as holding a value, so it is emptied explicitly.
  m_detail->pendingFill.reset();
  drawFill(*pending, nullptr);
}

// Call only while a fill is pending: the held value is read without a check.
void CairoGraphics::settlePendingFillBeneath(const ops::DrawPath& call) {
  m_fillPending = false;
  const std::optional<ops::FillPath> pending = std::move(m_detail->pendingFill);
  m_detail->pendingFill.reset();
  if (!call.pen) {
    drawFill(*pending, nullptr);
    return;
  }
  // Lives on the stack just for the drawFill call below; the line itself is stroked afterwards by
  // the caller.
  cairopaint::LineAfterFill line(m_cr, *call.path.data, *call.pen, isClosedOutline(*call.path.data),
                                 GRPHCS_CAIRO_TRANSFORM);
  drawFill(*pending, &line);
}

void CairoGraphics::drawFill(const ops::FillPath& c, cairopaint::LineAfterFill* lineAfter) const {
  const PathData& path = *c.path.data;
  // Only under OVER does a fill without coverage surely change nothing; some other operators also
  // affect pixels outside the shape, so they go to fill untested. Skipping the fill does not skip
  // the frame.
  if (cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER ||
      !cairopaint::fillsNothing(path, GRPHCS_CAIRO_TRANSFORM, cairo_get_tolerance(m_cr),
                                &m_detail->curveVerdicts))
    cairopaint::fill(m_cr, *m_detail, path, c.brush, path.fillMode(), GRPHCS_CAIRO_TRANSFORM,
                     &m_detail->state.state().clips, &c.framePen, isClosedOutline(path), lineAfter);
  // Without a frame nothing is stroked, and the covers found for the line after stay kept.
  if (!c.framePen) return;
  PathData reduced;
  const bool isReduced =
      m_reducesColumnRuns && c.framePen &&
      cairopaint::withColumnRunsReduced(path, GRPHCS_CAIRO_TRANSFORM, c.framePen, reduced);
  cairopaint::stroke(m_cr, isReduced ? reduced : path, c.framePen, isClosedOutline(path),
                     GRPHCS_CAIRO_TRANSFORM, &m_detail->state.state().clips,
                     isReduced ? &path : nullptr);
}

HRESULT CairoGraphics::run(const ops::FillPathGradient& c) {
  cairopaint::fillGradient(m_cr, *c.path.data, c.gradient, c.matrix, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

#undef GRPHCS_CAIRO_TRANSFORM

}  // namespace grphcs
