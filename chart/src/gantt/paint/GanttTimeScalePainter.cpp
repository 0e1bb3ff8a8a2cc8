/*
 * Draws the time scale level by level: explicit labels, periodic labels, gap fills, then the
 * level's line. Colours are resolved in steps, once for the whole scale and then for each level,
 * whose absent colours fall back to the scale's styles or a role; an explicit label may override
 * the line and text colours once more. Explicit labels are recorded with their label object,
 * periodic ones with their text, and the levels themselves only for the host's designer.
 */
#include "gantt/paint/GanttTimeScalePainter.h"

#include "gantt/paint/GanttPaintStyles.h"
#include "module/ColorShading.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {
namespace {

// Resolved once per paint and shared by the levels. An empty pen or background means that part is
// not drawn.
struct TimeScaleStyles {
  std::optional<grphcs::PenSpec> scalePen;
  std::optional<uint32_t> background;
  uint32_t textColor = kGanttBlack;
};

// The line style is kept beside the finished pen because a label with its own line colour needs a
// new pen of the same style.
struct LevelStyles {
  core::KyLine pointLines{0, 1};
  std::optional<grphcs::PenSpec> levelPen;
  std::optional<uint32_t> background;
  uint32_t textColor = kGanttBlack;
};

TimeScaleStyles prepareTimeScaleStyles(GanttPaintPass& pass) {
  return {ganttScalePen(pass.source, pass.monochrome, GanttColorRole::ScaleLines),
          ganttScaleBackground(pass.source, pass.monochrome),
          ganttScaleTextColor(pass.source, pass.monochrome)};
}

LevelStyles prepareLevelStyles(GanttPaintPass& pass, int32_t levelIndex,
                               const GanttLevelColors& level, const TimeScaleStyles& styles) {
  LevelStyles out;
  out.pointLines = level.pointLines;
  const uint32_t lineColor =
      pass.monochrome ? kGanttBlack
                      : level.lineColor.value_or(pass.source.roleColor(GanttColorRole::PointLines));
  out.levelPen = ganttLinePen(level.pointLines, lineColor, pass.source.scaleFactor());
  // Takes precedence over the level's own background. The shade starts from the source's colour
  // because styles.background is empty on a transparent scale.
  if (pass.source.isCurrentLevelShaded(levelIndex)) {
    // The designer's current level stays visible even on a transparent scale.
    uint32_t shade = pass.source.timeScaleBackColor().value_or(
        pass.source.roleColor(GanttColorRole::ScaleBackground));
    out.background = shadeColorDarker(shade, 25);
  } else if (level.backColor) {
    out.background = level.backColor;
  } else {
    // May be empty, and the level's cells and gaps are then left unfilled.
    out.background = styles.background;
  }
  // Both branches give black in monochrome output, since styles.textColor was already resolved
  // that way.
  out.textColor =
      level.textColor ? (pass.monochrome ? kGanttBlack : *level.textColor) : styles.textColor;
  return out;
}

void fill(grphcs::IGraphics& target, const core::Rect& rect, uint32_t color) {
  const grphcs::BrushSpec brush(color);
  target.fillRectangle(&brush, rect, nullptr);
}

// Reads textRect unchecked, so callers must have tested that the cell has one.
void drawCellText(GanttPaintPass& pass, const ScaleCell& cell, uint32_t color) {
  const grphcs::BrushSpec brush(color);
  pass.target.drawText(cell.text.c_str(), static_cast<int32_t>(cell.text.size()), *cell.textRect,
                       pass.font, &brush, ganttTextOptions(0, 1, false, true, false, 0, 2));
}

// Takes the optionals as they are, so a missing pen or end point simply means no line and callers
// need no tests of their own.
void drawLine(grphcs::IGraphics& target, const std::optional<grphcs::PenSpec>& pen,
              const std::optional<core::Point>& from, const std::optional<core::Point>& to) {
  if (pen && from && to) target.drawLine(&*pen, *from, *to);
}

void paintLevelLabels(GanttPaintPass& pass, const TimeScaleStyles& styles, const LevelStyles& level,
                      const std::vector<ScaleCell>& labels) {
  for (const ScaleCell& cell : labels) {
    const std::optional<GanttLabelColors> label = pass.source.labelColors(cell.label.get());
    // A label that no longer exists loses its whole cell, lines included.
    if (!label) continue;
    // An explicit label is filled first, its lines drawn over the fill.
    if (level.background) fill(pass.target, cell.cell, *level.background);
    if (cell.textRect) {
      drawCellText(pass, cell,
                   !pass.monochrome && label->textColor ? *label->textColor : level.textColor);
      // The region is the whole cell rather than the text's rectangle, so the label is also found
      // beside its text.
      if (pass.recordRegions) pass.regions.labels.push_back({cell.cell, cell.label});
    }
    const bool ownLineColor = !pass.monochrome && label->lineColor;
    // A copy, so that a label's own colour does not carry over to the labels after it.
    std::optional<grphcs::PenSpec> separator = styles.scalePen;
    if (separator && ownLineColor) separator->color = *label->lineColor;
    drawLine(pass.target, separator, cell.lineStart, cell.lineEnd);
    std::optional<grphcs::PenSpec> tick = level.levelPen;
    // Rebuilt from the level's line style in the label's colour. A level whose line style is None
    // has no pen, and an own colour does not bring the tick back.
    if (tick && ownLineColor)
      tick = ganttLinePen(level.pointLines, *label->lineColor, pass.source.scaleFactor());
    drawLine(pass.target, tick, cell.bodyLineStart, cell.bodyLineEnd);
  }
}

void paintPeriodicLabels(GanttPaintPass& pass, const TimeScaleStyles& styles,
                         const LevelStyles& level, const std::vector<ScaleCell>& cells) {
  for (const ScaleCell& cell : cells) {
    // A period's lines come first; its fill may cover them.
    drawLine(pass.target, styles.scalePen, cell.lineStart, cell.lineEnd);
    drawLine(pass.target, level.levelPen, cell.bodyLineStart, cell.bodyLineEnd);
    // A period whose text is not shown keeps its lines but gets neither fill nor region.
    if (!cell.textShown) continue;
    if (level.background) fill(pass.target, cell.cell, *level.background);
    if (cell.textRect) {
      drawCellText(pass, cell, level.textColor);
      if (pass.recordRegions) pass.regions.texts.push_back({cell.cell, cell.text});
    }
  }
}

}  // namespace

void paintTimeScale(GanttPaintPass& pass) {
  // Cleared before the early return, so a scale that is no longer shown leaves no old levels
  // behind.
  pass.regions.levels.clear();
  std::optional<std::vector<TimeScaleLevelLayout>> levels;
  pass.results.getTimeScaleLevels(levels);
  if (!levels) return;
  core::Rect area;
  pass.results.getTimeScaleRect(area);
  const TimeScaleStyles styles = prepareTimeScaleStyles(pass);
  GanttClipScope clip(pass.target, area);
  for (const TimeScaleLevelLayout& record : *levels) {
    const std::optional<GanttLevelColors> colors = pass.source.levelColors(record.levelIndex);
    if (!colors) continue;
    const LevelStyles level = prepareLevelStyles(pass, record.levelIndex, *colors, styles);
    paintLevelLabels(pass, styles, level, record.labelCells);
    // Follows the explicit labels, so where cells overlap the periodic ones end up on top.
    paintPeriodicLabels(pass, styles, level, record.periodicCells);
    if (level.background)
      for (const core::Rect& rect : record.gapFills) fill(pass.target, rect, *level.background);
    // Drawn after the level's fills, which could otherwise cover it.
    if (styles.scalePen) pass.target.drawLine(&*styles.scalePen, record.lineStart, record.lineEnd);
    // Depends on the designer's flag alone, not on recordRegions.
    if (pass.source.isDesignSelectionShown())
      pass.regions.levels.push_back({record.band, record.levelIndex});
  }
}

}  // namespace chart
