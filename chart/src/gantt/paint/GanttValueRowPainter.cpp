/*
 * Draws the value rows inside a clip, one row after another in layout order. Each row is layered:
 * bars first, then overlaps, interval texts, outlines, the row line and last the row text, so a
 * later layer covers an earlier one. Bar colours pass through the emphasis rule for hover and
 * selection. When the pass records regions, the bars, row texts and whole rows handled here are
 * added to it.
 */
#include "gantt/paint/GanttValueRowPainter.h"

#include "gantt/paint/GanttIntervalPartsPainter.h"
#include "gantt/paint/GanttIntervalShapePainter.h"
#include "gantt/paint/GanttPaintStyles.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {
namespace {

void paintRowIntervals(GanttPaintPass& pass, int32_t representation, uint32_t barColor,
                       const RowLayout& row) {
  for (const BarLayout& bar : row.bars) {
    const std::optional<GanttIntervalColors> colors =
        pass.source.intervalColors(row.rowId, bar.intervalId);
    // An interval without colours is skipped whole, so it gets neither a shape nor a region.
    if (!colors) continue;
    const uint32_t color =
        ganttEmphasisColor(pass.source, colors->color.value_or(barColor), {bar.intervalId});
    paintIntervalShape(pass, bar.fullRect, bar.outline, representation, color);
    // The region takes the visible rectangle, while the shape is drawn from the full one.
    if (pass.recordRegions)
      pass.regions.intervals.push_back({bar.visibleRect, bar.intervalId, row.rowId});
  }
}

void paintValueRow(GanttPaintPass& pass, int32_t representation,
                   const std::optional<grphcs::PenSpec>& scalePen, const RowLayout& row) {
  const std::optional<GanttValueColors> colors = pass.source.valueColors(row.rowId);
  // A value without colours leaves its row undrawn and unrecorded.
  if (!colors) return;
  paintRowIntervals(pass, representation, colors->barColor, row);
  paintValueIntervals(pass, representation, colors->hatchesOverlaps, colors->secondColor, row);
  paintIntervalTexts(pass, colors->barColor, row);
  paintIntervalOutlines(pass, colors->barColor, row);
  if (scalePen && row.lineStart && row.lineEnd)
    pass.target.drawLine(&*scalePen, *row.lineStart, *row.lineEnd);
  if (row.valueTextRect) {
    uint32_t color = kGanttBlack;
    // Monochrome keeps black; otherwise the value's own text colour wins, then the time scale's,
    // then the ScaleText role.
    if (!pass.monochrome)
      color = colors->textColor.value_or(pass.source.timeScaleTextColor().value_or(
          pass.source.roleColor(GanttColorRole::ScaleText)));
    const grphcs::BrushSpec brush(color);
    pass.target.drawText(row.valueText.c_str(), static_cast<int32_t>(row.valueText.size()),
                         *row.valueTextRect, pass.font, &brush,
                         ganttTextOptions(0, 1, false, true, false, 0, 2));
    if (pass.recordRegions) pass.regions.texts.push_back({*row.valueTextRect, row.valueText});
  }
  if (pass.recordRegions) pass.regions.values.push_back({row.rowRect, row.rowId});
}

}  // namespace

uint32_t ganttEmphasisColor(GanttPaintSource& source, uint32_t color,
                            const std::set<uint64_t>& ids) {
  // Hover is tested before selection, so a hovered interval outside the selection is lightened,
  // not faded.
  if (ids.count(source.hoveredIntervalId())) return ganttLighten(color);
  const std::set<uint64_t>& selected = source.selectedIntervalIds();
  if (selected.empty()) return color;
  // One selected id is enough: ids 4 and 7 with only 7 selected keep the colour.
  for (uint64_t id : ids)
    if (selected.count(id)) return color;
  return ganttFade(color);
}

void paintValueRows(GanttPaintPass& pass, const core::Rect& clip) {
  std::vector<RowLayout> rows;
  pass.results.getRows(rows);
  if (rows.empty()) return;
  GanttClipScope scope(pass.target, clip);
  const std::optional<grphcs::PenSpec> scalePen =
      ganttScalePen(pass.source, pass.monochrome, GanttColorRole::RowLines);
  const int32_t representation = pass.monochrome ? 0 : pass.source.intervalRepresentation();
  for (const RowLayout& row : rows) paintValueRow(pass, representation, scalePen, row);
}

}  // namespace chart
