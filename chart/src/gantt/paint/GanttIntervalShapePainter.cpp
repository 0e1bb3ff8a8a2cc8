/*
 * Fills one bar or overlap outline and lays a shading over it, or hatches it with dotted lines.
 * paintIntervalShape builds the path once, fills it and then picks the shading by representation;
 * the rhomb and gradient shadings reuse that path, while the three-dimensional one is put together
 * from four edge strips and four corner patches. paintDottedShape fills nothing: it probes the
 * path pixel by pixel to find where the line of a row starts and ends at a rounded side.
 */
#include "gantt/paint/GanttIntervalShapePainter.h"

#include <memory>

#include "gantt/paint/GanttPaintStyles.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/DrawBuffers.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {
namespace {

constexpr int32_t kFlat = 0;
constexpr int32_t kThreeDimensional = 1;
constexpr int32_t kRhomb = 2;
constexpr int32_t kGradient = 3;

/// A gradient over the bounds of the filled path, from (x0, y0) to (x1, y1) in fractions of them.
grphcs::DrawBuffers gradient(float x0, float y0, float x1, float y1, std::vector<uint32_t> colors,
                             std::vector<float> positions, float opacity) {
  grphcs::DrawBuffers buffers;
  buffers.kind = grphcs::kGradientLinear;
  buffers.centerX = x0;
  buffers.centerY = y0;
  buffers.focusX = x1;
  buffers.focusY = y1;
  buffers.stopColors = std::move(colors);
  buffers.stopPositions = std::move(positions);
  buffers.opacity = opacity;
  return buffers;
}

bool isShadable(const core::Rect& r, int32_t least) {
  return r.bottom - r.top >= least && r.right - r.left >= least;
}

void fillRect(grphcs::IGraphics& target, const core::Rect& rect,
              const grphcs::DrawBuffers& buffers) {
  // Three sides are enough, since closing the path adds the left one.
  com::ComPtr<grphcs::GraphicsPath> path =
      ganttOutlinePath(target,
                       {{{rect.left, rect.top}, {rect.right, rect.top}},
                        {{rect.right, rect.top}, {rect.right, rect.bottom}},
                        {{rect.right, rect.bottom}, {rect.left, rect.bottom}}},
                       {}, true);
  if (path) target.fillPathGradient(path.get(), buffers, grphcs::Matrix{});
}

constexpr uint32_t kHighlight = 0x80FFFFFFu;
constexpr uint32_t kBottomShadow = 0x48000000u;
constexpr uint32_t kSideShadow = 0x28000000u;
constexpr uint32_t kClear = 0x00000000u;

/// A corner patch: from a to the corner's first point, round (arc of the 2d square at the corner)
/// or square (through the corner), then on to the patch's inner corner, closed.
void fillCorner(grphcs::IGraphics& target, const core::Point& a, const core::Point& b,
                const core::Point& corner, const core::Point& c, const core::Point& d,
                const core::Point& inner, bool rounded, const OutlineArc& arc,
                const grphcs::DrawBuffers& buffers) {
  std::vector<LineSegment> segments{{a, b}};
  std::map<int32_t, OutlineArc> arcs;
  if (rounded) {
    // The arc is filed under segment 0, so it follows a-b and leads to c in place of the two
    // segments through the corner.
    arcs[0] = arc;
  } else {
    segments.push_back({b, corner});
    segments.push_back({corner, c});
  }
  segments.push_back({c, d});
  segments.push_back({d, inner});
  com::ComPtr<grphcs::GraphicsPath> path = ganttOutlinePath(target, segments, arcs, true);
  if (path) target.fillPathGradient(path.get(), buffers, grphcs::Matrix{});
}

/// Light above, shadowed below and at the sides, fading to clear towards the middle of the bar.
void paintThreeDimensionalBevel(GanttPaintPass& pass, const core::Rect& r, bool roundLeft,
                                bool roundRight) {
  // With a radius of 3, e is 4: the strips are 8 px deep, the corner patches 4 by 4, and a bar
  // under 8 px either way gets no bevel.
  const int32_t d = pass.results.getBarCornerRadius();
  const int32_t e = d + 1;
  if (!isShadable(r, 2 * e)) return;
  const int32_t L = r.left, T = r.top, Rt = r.right, B = r.bottom;
  // Each strip keeps its full tone for the first 35 percent, fades until 65 and is clear after
  // that. On an 8 px strip the tone is full for about 3 px and gone after about 5.
  const std::vector<float> band{0.0f, 0.35f, 0.65f, 1.0f};
  fillRect(pass.target, {L + e, T, Rt - e, T + 2 * e},
           gradient(0, 0, 0, 1, {kHighlight, kHighlight, kClear, kClear}, band, 1.0f));
  fillRect(pass.target, {L + e, B - 2 * e, Rt - e, B},
           gradient(0, 1, 0, 0, {kBottomShadow, kBottomShadow, kClear, kClear}, band, 1.0f));
  // The side strips stop e short of the top and bottom, and the top and bottom ones e short of the
  // sides; the corner patches fill the four squares left over.
  fillRect(pass.target, {L, T + e, L + 2 * e, B - e},
           gradient(0, 0, 1, 0, {kSideShadow, kSideShadow, kClear, kClear}, band, 1.0f));
  fillRect(pass.target, {Rt - 2 * e, T + e, Rt, B - e},
           gradient(1, 0, 0, 0, {kSideShadow, kSideShadow, kClear, kClear}, band, 1.0f));
  const std::vector<float> corner{0.0f, 0.55f, 1.0f};
  // Angles count from the right with 90 at the top, and the sweep of -90 runs clockwise on screen.
  // Starting at 180 it goes from the left edge to the top, which is the way from b to c in the
  // upper left patch.
  const auto square = [d](int32_t x, int32_t y, int32_t start) {
    return OutlineArc{core::Rect(x, y, x + 2 * d, y + 2 * d), start, -90};
  };
  // Each corner gradient starts in the side strip's shadow and ends in the tone of the top or
  // bottom strip, so a patch joins the strips on both of its sides.
  fillCorner(pass.target, {L, T + e}, {L, T + d}, {L, T}, {L + d, T}, {L + e, T}, {L + e, T + e},
             roundLeft, square(L, T, 180),
             gradient(0, 1, 1, 0, {kSideShadow, kHighlight, kHighlight}, corner, 1.0f));
  fillCorner(pass.target, {L + e, B}, {L + d, B}, {L, B}, {L, B - d}, {L, B - e}, {L + e, B - e},
             roundLeft, square(L, B - 2 * d, 270),
             gradient(0, 0, 1, 1, {kSideShadow, kBottomShadow, kBottomShadow}, corner, 1.0f));
  fillCorner(pass.target, {Rt - e, T}, {Rt - d, T}, {Rt, T}, {Rt, T + d}, {Rt, T + e},
             {Rt - e, T + e}, roundRight, square(Rt - 2 * d, T, 90),
             gradient(1, 1, 0, 0, {kSideShadow, kHighlight, kHighlight}, corner, 1.0f));
  fillCorner(pass.target, {Rt, B - e}, {Rt, B - d}, {Rt, B}, {Rt - d, B}, {Rt - e, B},
             {Rt - e, B - e}, roundRight, square(Rt - 2 * d, B - 2 * d, 0),
             gradient(1, 0, 0, 1, {kSideShadow, kBottomShadow, kBottomShadow}, corner, 1.0f));
}

}  // namespace

void paintIntervalShape(GanttPaintPass& pass, const core::Rect& rect, const BarOutline& outline,
                        int32_t representation, uint32_t color) {
  if (outline.segments.empty()) return;
  com::ComPtr<grphcs::GraphicsPath> path =
      ganttOutlinePath(pass.target, outline.segments, outline.arcs, true);
  if (!path) return;
  std::unique_ptr<grphcs::BrushBase> brush;
  if (pass.monochrome) pass.source.monochromeBrush(color, brush);
  // The host may leave the brush unset, and then the plain colour is used in monochrome too.
  if (!brush) brush = std::make_unique<grphcs::BrushSpec>(color);
  pass.target.fillPath(brush.get(), path.get(), nullptr);
  switch (representation) {
    case kThreeDimensional:
      paintThreeDimensionalBevel(pass, rect, outline.roundLeft, outline.roundRight);
      break;
    case kRhomb:
      // Two stops at 0.5 make a hard edge: the upper half is lightened and the lower half
      // darkened, with no blend between them.
      if (isShadable(rect, 2))
        pass.target.fillPathGradient(
            path.get(),
            gradient(0, 0, 0, 1, {kGanttWhite, kGanttWhite, kGanttBlack, kGanttBlack},
                     {0.0f, 0.5f, 0.5f, 1.0f}, 0.2f),
            grphcs::Matrix{});
      break;
    case kGradient:
      if (isShadable(rect, 2))
        pass.target.fillPathGradient(
            path.get(), gradient(0, 0, 0, 1, {kGanttWhite, kGanttBlack}, {0.0f, 1.0f}, 0.2f),
            grphcs::Matrix{});
      break;
    case kFlat:
    default:
      break;
  }
}

void paintDottedShape(GanttPaintPass& pass, const core::Rect& rect, const BarOutline& outline,
                      uint32_t color) {
  if (!isShadable(rect, 2)) return;
  const grphcs::PenSpec pen(pass.monochrome ? kGanttBlack : color, 1, grphcs::kDashDot);
  com::ComPtr<grphcs::GraphicsPath> path =
      ganttOutlinePath(pass.target, outline.segments, outline.arcs, true);
  if (!path) return;
  const auto inside = [&path](int32_t x, int32_t y) {
    bool found = false;
    return SUCCEEDED(path->containsPoint(core::Point(x, y), &found)) && found;
  };
  int32_t previousStart = rect.left;
  for (int32_t y = rect.top; y <= rect.bottom; ++y) {
    int32_t x1 = rect.left;
    // Only a rounded side needs the search; a straight one keeps the rectangle's edge.
    if (outline.roundLeft)
      while (!inside(x1, y) && x1 <= rect.right) ++x1;
    int32_t x2 = rect.right;
    if (outline.roundRight)
      while (!inside(x2, y) && x2 >= rect.left) --x2;
    // The start gets the opposite parity of the row before, which staggers the dots. With a
    // straight left edge at 10 the rows start at 11, 10, 11, 10; an edge that moves in to 12 after
    // a start at 11 gives 12. A row with nothing inside the outline has x1 beyond x2 and draws no
    // line.
    const int32_t start = (x1 - previousStart) % 2 == 0 ? x1 + 1 : x1;
    previousStart = start;
    if (start < x2) pass.target.drawLine(&pen, core::Point(start, y), core::Point(x2, y));
  }
}

}  // namespace chart
