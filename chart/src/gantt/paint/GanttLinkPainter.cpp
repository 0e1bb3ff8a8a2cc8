/*
 * Draws the routes the layout hands out, each in one colour that serves both its arrowheads and
 * its lines. routeColor first averages the colours of the links on the route, then the pieces are
 * drawn one by one, arrowhead before line, under a clip set once for the whole call.
 */
#include "gantt/paint/GanttLinkPainter.h"

#include "gantt/paint/GanttPaintStyles.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {
namespace {

/// The channel means of the links' colours, opaque; a route without links is black.
uint32_t routeColor(GanttPaintPass& pass, const LinkPath& path) {
  if (pass.monochrome || path.links.empty()) return kGanttBlack;
  double sums[3] = {0, 0, 0};
  for (const com::ComPtr<IUnknown>& link : path.links) {
    const uint32_t color = pass.source.linkColor(link.get())
                               .value_or(pass.source.roleColor(GanttColorRole::LinkLines));
    for (int channel = 0; channel < 3; ++channel)
      sums[channel] += (color >> (16 - 8 * channel)) & 0xFFu;
  }
  // The means are cut to whole numbers and put into opaque black channel by channel: a pure red
  // and a pure blue link give 127 in both channels, 0xFF7F007F.
  uint32_t out = kGanttBlack;
  for (int channel = 0; channel < 3; ++channel)
    out |= static_cast<uint32_t>(sums[channel] / static_cast<double>(path.links.size()))
           << (16 - 8 * channel);
  return out;
}

}  // namespace

void paintLinks(GanttPaintPass& pass, const core::Rect& clip) {
  std::vector<LinkPath> paths;
  pass.results.getLinkPaths(paths);
  if (paths.empty()) return;
  GanttClipScope scope(pass.target, clip);
  for (const LinkPath& path : paths) {
    const uint32_t color = routeColor(pass, path);
    const grphcs::BrushSpec brush(color);
    const std::optional<grphcs::PenSpec> pen =
        ganttLinePen(pass.source.linkLines(), color, pass.source.scaleFactor());
    for (const LinkPiece& piece : path.pieces) {
      if (piece.arrow && piece.arrow->length > 0) {
        const LinkArrow& arrow = *piece.arrow;
        // A tip at (100, 50) with length 6 and direction 0 has its base at x = 94, from y 44 to
        // 56, and so points right; any other direction puts the base on the right of the tip.
        const int32_t base =
            arrow.direction != 0 ? arrow.tip.x + arrow.length : arrow.tip.x - arrow.length;
        const core::Point triangle[3] = {
            arrow.tip, {base, arrow.tip.y - arrow.length}, {base, arrow.tip.y + arrow.length}};
        pass.target.fillPolygon(&brush, triangle, 3, grphcs::kFillModeWinding, nullptr);
      }
      if (!pen) continue;
      if (com::ComPtr<grphcs::GraphicsPath> line =
              ganttOutlinePath(pass.target, piece.segments, piece.arcs, false))
        pass.target.drawPath(&*pen, line.get());
    }
  }
}

}  // namespace chart
