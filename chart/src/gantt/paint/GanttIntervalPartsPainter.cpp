/*
 * Draws the layers that lie over a row's bars: overlap shapes, bar texts and outlines. The three
 * functions share no state, and each walks the row layout by itself. Texts and outlines ask the
 * host for colours per interval, and an interval it has none for gets neither. barColor stands in
 * where an interval has no colour of its own.
 */
#include "gantt/paint/GanttIntervalPartsPainter.h"

#include "gantt/paint/GanttIntervalShapePainter.h"
#include "gantt/paint/GanttPaintStyles.h"
#include "gantt/paint/GanttValueRowPainter.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

void paintValueIntervals(GanttPaintPass& pass, int32_t representation, bool hatches,
                         uint32_t secondColor, const RowLayout& row) {
  for (const OverlapLayout& overlap : row.overlaps) {
    const uint32_t color = ganttEmphasisColor(pass.source, secondColor, overlap.intervalIds);
    if (hatches)
      paintDottedShape(pass, overlap.rect, overlap.outline, color);
    else
      paintIntervalShape(pass, overlap.rect, overlap.outline, representation, color);
  }
}

void paintIntervalTexts(GanttPaintPass& pass, uint32_t barColor, const RowLayout& row) {
  if (row.bars.empty()) return;
  const bool wrap = pass.source.wrapsTexts();
  const grphcs::TextOptions options = ganttTextOptions(0, 1, wrap, true, false, 0, wrap ? 0 : 2);
  for (const BarLayout& bar : row.bars) {
    if (!bar.textRect) continue;
    const std::optional<GanttIntervalColors> colors =
        pass.source.intervalColors(row.rowId, bar.intervalId);
    if (!colors) continue;
    // The contrast is worked out against the colour the bar really has, its own or the row's, so
    // the text follows a recoloured bar.
    const uint32_t base = colors->color.value_or(barColor);
    const grphcs::BrushSpec brush(
        colors->textColor.value_or(pass.source.contrastingTextColor(base)));
    pass.target.drawText(bar.text.c_str(), static_cast<int32_t>(bar.text.size()), *bar.textRect,
                         pass.font, &brush, options);
  }
}

void paintIntervalOutlines(GanttPaintPass& pass, uint32_t barColor, const RowLayout& row) {
  for (const BarLayout& bar : row.bars) {
    const std::optional<GanttIntervalColors> colors =
        pass.source.intervalColors(row.rowId, bar.intervalId);
    if (!colors) continue;
    std::optional<grphcs::PenSpec> pen;
    // Selection wins over the plain outline and has no size limit, so a selected bar 1 px wide
    // still gets its frame. When selection is not shown, a selected bar falls through to the plain
    // outline.
    if (pass.source.selectedIntervalIds().count(bar.intervalId) && pass.source.showsSelection()) {
      uint32_t color = colors->color.value_or(barColor);
      if (bar.intervalId == pass.source.hoveredIntervalId()) color = ganttLighten(color);
      pen = grphcs::PenSpec(ganttDarken(color), pass.results.getSelectionFrameWidth());
    } else if (pass.source.hasOutline() && bar.fullRect.bottom - bar.fullRect.top >= 3 &&
               bar.fullRect.right - bar.fullRect.left >= 3) {
      // Below 3 px either way the two edge lines would leave nothing of the bar's fill between
      // them.
      pen = grphcs::PenSpec(pass.source.roleColor(GanttColorRole::IntervalOutline), 1);
    }
    if (!pen) continue;
    if (com::ComPtr<grphcs::GraphicsPath> path =
            ganttOutlinePath(pass.target, bar.outline.segments, bar.outline.arcs, true))
      pass.target.drawPath(&*pen, path.get());
  }
}

}  // namespace chart
