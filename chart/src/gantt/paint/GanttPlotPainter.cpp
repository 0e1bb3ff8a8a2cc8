/*
 * Runs the passes of one Gantt plot paint from back to front, and draws the plot backgrounds and
 * the corner cell itself. Geometry comes from the layout results and colours from the paint
 * source; as the passes share one target, what a later one draws covers an earlier one. The reveal
 * rectangle is computed once and handed to both the rows and the links, so the entrance animation
 * uncovers them to the same edge.
 */
#include "gantt/paint/GanttPlotPainter.h"

#include <algorithm>
#include <cmath>

#include "gantt/paint/GanttAreaSeparatorPainter.h"
#include "gantt/paint/GanttDataTablePainter.h"
#include "gantt/paint/GanttDragOverlayPainter.h"
#include "gantt/paint/GanttLinkPainter.h"
#include "gantt/paint/GanttPaintStyles.h"
#include "gantt/paint/GanttPointsAreaPainter.h"
#include "gantt/paint/GanttTimeScalePainter.h"
#include "gantt/paint/GanttValueRowPainter.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

GanttClipScope::GanttClipScope(grphcs::IGraphics& target, const core::Rect& rect)
    : m_target(target) {
  // The state must be saved before the clip is set, because restoring it is what removes the clip;
  // otherwise later passes would stay cut to this rectangle. Scopes have to end in reverse order
  // of their creation, which block scope ensures.
  m_target.saveState();
  m_target.setClip(rect);
}

GanttClipScope::~GanttClipScope() { m_target.restoreState(); }

namespace {

void fill(grphcs::IGraphics& target, const core::Rect& rect, uint32_t color) {
  const grphcs::BrushSpec brush(color);
  target.fillRectangle(&brush, rect, nullptr);
}

/// The rows' rectangle, its right edge drawn in by the entrance animation's progress.
core::Rect revealRect(GanttPaintPass& pass) {
  core::Rect rect;
  pass.results.getBodyRect(rect);
  const std::optional<double> progress = pass.source.revealProgress();
  // Without an animation, or once the progress reaches 1, the rectangle stays whole.
  if (progress && *progress < 1.0) {
    const double width = static_cast<double>(rect.right) - rect.left;
    // With left 100, right 500 and progress 0.25 the width of 400 shrinks to 100 and right becomes
    // 200. A negative progress counts as 0 and gives an empty width.
    rect.right = rect.left + static_cast<int32_t>(std::round(width * std::max(0.0, *progress)));
  }
  return rect;
}

}  // namespace

void paintGanttPlot(GanttPaintPass& pass) {
  paintPlotBackgrounds(pass);
  paintTimeScale(pass);
  paintPlotTitleCell(pass);
  const core::Rect reveal = revealRect(pass);
  paintValueRows(pass, reveal);
  paintPointsArea(pass);
  paintDataTable(pass);
  paintLinks(pass, reveal);
  paintAreaSeparators(pass);
  // Comes last so that the feedback of a drag lies over the rows, links and separators.
  paintDragOverlay(pass);
}

void paintPlotBackgrounds(GanttPaintPass& pass) {
  std::optional<core::Point> start, end;
  pass.results.getLegendSeparator(start, end);
  if (start && end) {
    const uint32_t color =
        pass.monochrome ? kGanttBlack : pass.source.roleColor(GanttColorRole::LegendSeparator);
    if (const auto pen = ganttLinePen(pass.source.scaleLines(), color, pass.source.scaleFactor()))
      pass.target.drawLine(&*pen, *start, *end);
  }
  // What follows is colour fills only, so in monochrome output this pass shades neither selected
  // rows nor current cells.
  if (pass.monochrome) return;
  // Role colours are opaque, so the order matters: the parts outside the whole interval cover
  // background intervals, and row backgrounds come on top of both.
  paintBackgroundIntervals(pass);
  std::optional<core::Rect> before, after;
  pass.results.getOutboundRects(before, after);
  if (before || after) {
    const uint32_t color = pass.source.roleColor(GanttColorRole::OutboundWholeInterval);
    if (before) fill(pass.target, *before, color);
    if (after) fill(pass.target, *after, color);
  }
  paintValueRowBackgrounds(pass);
}

void paintBackgroundIntervals(GanttPaintPass& pass) {
  std::vector<BackgroundIntervalRect> cells;
  pass.results.getBackgroundIntervalRects(cells);
  for (const BackgroundIntervalRect& cell : cells)
    if (const auto color = pass.source.backgroundIntervalColor(cell.interval.get()))
      fill(pass.target, cell.rect, *color);
}

void paintValueRowBackgrounds(GanttPaintPass& pass) {
  std::vector<RowLayout> rows;
  pass.results.getRows(rows);
  if (rows.empty()) return;
  core::Rect body;
  pass.results.getBodyRect(body);
  // Keeps a row that reaches beyond the body from being painted over the time scale or the caption
  // column.
  GanttClipScope clip(pass.target, body);
  for (const RowLayout& row : rows) {
    const std::optional<GanttValueColors> colors = pass.source.valueColors(row.rowId);
    if (!colors) continue;
    if (colors->backColor) fill(pass.target, row.inner, *colors->backColor);
    if (pass.source.isValueSelected(row.rowId)) {
      uint32_t color = pass.source.roleColor(GanttColorRole::Selection);
      const int32_t mode = pass.source.selectionHighlightMode();
      // Modes 0 and 1 replace the alpha so the row's background shows through: 0xFF3366CC becomes
      // 0x403366CC (about 25 %) or 0x803366CC (about 50 %). Any other mode keeps the role's opaque
      // colour, which hides the background.
      if (mode == 0 || mode == 1)
        color = (color & 0x00FFFFFFu) | (mode == 0 ? 0x40000000u : 0x80000000u);
      fill(pass.target, row.inner, color);
    }
    // Filled after the selection, so the current cells remain visible in a selected row.
    if (row.rowId == pass.source.currentValueId() && pass.source.showsCurrentCells())
      for (const core::Rect& cell : row.selectionFrame)
        fill(pass.target, cell, pass.source.roleColor(GanttColorRole::CurrentValue));
  }
}

void paintPlotTitleCell(GanttPaintPass& pass) {
  std::optional<CornerCell> cell;
  pass.results.getCornerCell(cell);
  if (!cell) return;
  const std::optional<grphcs::PenSpec> pen =
      ganttScalePen(pass.source, pass.monochrome, GanttColorRole::ScaleLines);
  if (const auto background = ganttScaleBackground(pass.source, pass.monochrome);
      background && cell->inner)
    fill(pass.target, *cell->inner, *background);
  // Drawn after the fill, which could otherwise cover them. The pen and the background are
  // independent: a transparent scale still gets its lines.
  if (pen) {
    pass.target.drawLine(&*pen, cell->bandLineStart, cell->bandLineEnd);
    pass.target.drawLine(&*pen, cell->columnLineStart, cell->columnLineEnd);
  }
  if (cell->textRect) {
    const grphcs::BrushSpec brush(ganttScaleTextColor(pass.source, pass.monochrome));
    pass.target.drawText(cell->title.c_str(), static_cast<int32_t>(cell->title.size()),
                         *cell->textRect, pass.font, &brush,
                         ganttTextOptions(0, 0, false, true, false, 0, 2));
    // The region is the text's rectangle, not the whole cell, and a cell without room for text
    // records none.
    if (pass.recordRegions) pass.regions.texts.push_back({*cell->textRect, cell->title});
  }
}

}  // namespace chart
