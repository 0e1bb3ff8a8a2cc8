/*
 * Paints the rows of the caption column under one clip, asking the source for each point's
 * colours, font and picture. Within a row the fill comes first, then the expand mark, picture and
 * caption, and the grid lines last, so the row's own background cannot cover them. When the pass
 * records regions, marks and captions are appended with their point id, and the mouse selection
 * later finds the pressed expand mark from that list.
 */
#include "gantt/paint/GanttPointsAreaPainter.h"

#include <algorithm>
#include <cmath>

#include "gantt/paint/GanttPaintStyles.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

// The mark is a square at the rectangle's top left corner; in a longer rectangle the rest stays
// empty.
void paintExpandMark(GanttPaintPass& pass, const core::Rect& rect, bool expanded) {
  const int32_t width = rect.right - rect.left;
  const int32_t height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return;
  // The stroke thickness in whole pixels, and the unit for the mark's other measures: a scale of
  // 1.5 gives 2.
  const int32_t r = static_cast<int32_t>(std::round(pass.source.scaleFactor()));
  const int32_t margin = 4 * r;
  int32_t side = std::min(width, height);
  // The side less one stroke must be even for the sign to meet the circle's centre on a whole
  // pixel: with r = 1 a side of 10 becomes 9.
  if ((side - r) % 2 != 0) --side;
  // The sign's strokes are side - 4r long, so below 5r they would be shorter than they are thick.
  // At r = 1 the smallest mark has side 5.
  if (side < margin + r) return;
  const uint32_t circle =
      pass.monochrome ? kGanttBlack : pass.source.roleColor(GanttColorRole::ExpanderCircle);
  const uint32_t sign =
      pass.monochrome ? kGanttBlack : pass.source.roleColor(GanttColorRole::ExpanderSign);
  const grphcs::PenSpec circlePen(circle, r);
  pass.target.drawEllipse(&circlePen, rect.left + r / 2, rect.top + r / 2, side - r - r / 2,
                          side - r - r / 2);
  const grphcs::PenSpec signPen(sign, r);
  // The centre's offset from the corner. With side 9 and r = 1 the circle spans 0 to 8, c is 4,
  // and the strokes run from 2 to 7.
  const int32_t c = r / 2 + (side - r) / 2;
  pass.target.drawLine(&signPen, core::Point(rect.left + 2 * r, rect.top + c),
                       core::Point(rect.left + 2 * r + side - margin, rect.top + c));
  if (!expanded)
    pass.target.drawLine(&signPen, core::Point(rect.left + c, rect.top + 2 * r),
                         core::Point(rect.left + c, rect.top + 2 * r + side - margin));
}

namespace {

/// The image scaled into the box, its top-left corner on the box's; an empty image or box draws
/// nothing.
void drawPointPicture(grphcs::IGraphics& target, const GanttPointPicture& picture,
                      const core::Rect& box) {
  const int32_t width = box.right - box.left;
  const int32_t height = box.bottom - box.top;
  // The picture's size is a divisor below, so a zero size must not get past this test.
  if (!picture.image || width <= 0 || height <= 0 || picture.size.width <= 0 ||
      picture.size.height <= 0)
    return;
  // Each axis has its own scale, so proportions are not kept: a 32 by 32 image in a 16 by 8 box is
  // scaled by 0.5 and 0.25. The last two values move it to the box's corner.
  const grphcs::Matrix placed{static_cast<float>(width) / static_cast<float>(picture.size.width),
                              0.0f,
                              0.0f,
                              static_cast<float>(height) / static_cast<float>(picture.size.height),
                              static_cast<float>(box.left),
                              static_cast<float>(box.top)};
  // The scaling is multiplied onto the target's current transform; without the restore, the
  // captions and lines drawn next would be scaled too.
  target.saveState();
  target.multiplyTransform(placed);
  target.drawPicture(picture.image.get());
  target.restoreState();
}

}  // namespace

void paintPointsArea(GanttPaintPass& pass) {
  std::optional<CaptionColumn> column;
  pass.results.getCaptionColumn(column);
  if (!column) return;
  const std::optional<grphcs::PenSpec> pen =
      ganttScalePen(pass.source, pass.monochrome, GanttColorRole::RowLines);
  const uint32_t textColor = ganttScaleTextColor(pass.source, pass.monochrome);
  const bool wrap = pass.source.wrapsTexts();
  const grphcs::TextOptions options = ganttTextOptions(0, 0, wrap, true, false, 0, wrap ? 0 : 2);
  core::Rect clip;
  pass.results.getVisibleCaptionRect(clip);
  GanttClipScope scope(pass.target, clip);
  for (const PointCaptionRow& row : column->rows) {
    const std::optional<GanttPointColors> point = pass.source.pointColors(row.pointId, pass.target);
    if (!point) continue;
    if (!pass.monochrome && point->backColor) {
      const grphcs::BrushSpec brush(*point->backColor);
      pass.target.fillRectangle(&brush, row.innerRect, nullptr);
    }
    if (row.expander) {
      paintExpandMark(pass, *row.expander, point->isExpanded);
      if (pass.recordRegions)
        pass.regions.expandMarks.push_back({*row.expander, row.pointId, true});
    }
    // The box is tested first, so a picture is only requested for rows that have room for one.
    if (row.icon)
      if (const std::optional<GanttPointPicture> picture = pass.source.pointPicture(row.pointId))
        drawPointPicture(pass.target, *picture, *row.icon);
    if (row.text) {
      // Monochrome output overrides the point's own colour, and a point without one takes the time
      // scale's text colour. The point's font applies in both cases.
      const grphcs::BrushSpec brush(!pass.monochrome && point->textColor ? *point->textColor
                                                                         : textColor);
      pass.target.drawText(row.caption.c_str(), static_cast<int32_t>(row.caption.size()), *row.text,
                           point->font.value_or(pass.font), &brush, options);
      if (pass.recordRegions) pass.regions.pointTexts.push_back({*row.text, row.pointId, true});
    }
    if (pen && row.bottomLineStart && row.bottomLineEnd)
      pass.target.drawLine(&*pen, *row.bottomLineStart, *row.bottomLineEnd);
    if (pen && row.rightLineStart && row.rightLineEnd)
      pass.target.drawLine(&*pen, *row.rightLineStart, *row.rightLineEnd);
  }
}

}  // namespace chart
