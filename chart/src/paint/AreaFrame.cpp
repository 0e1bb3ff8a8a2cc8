/*
 * Resolves an area's colours and border through the chart's style object, then fills first and
 * frames on top. The background is worked out even without a target, because callers get it back.
 */
#include "paint/AreaFrame.h"

#include "paint/AreaBorderPainter.h"
#include "paint/ChartSource.h"
#include "paint/ChartStyleView.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

uint32_t fillAndFrameArea(const ChartSource& chart, grphcs::IGraphics* target,
                          const AreaAppearance& area, bool monochrome,
                          MonochromeBorder monochromeBorder, bool fill, bool frame) {
  uint32_t background = 0;
  chart.styleObject().resolveColor(background, area.backColor);
  // Sets red, green and blue to full and keeps alpha: 0x80123456 becomes 0x80FFFFFF.
  if (monochrome) background |= 0x00FFFFFFu;
  if (!target) return background;
  if (fill && !area.transparent) {
    const grphcs::BrushSpec brush(background);
    target->fillRectangle(&brush, area.outer, nullptr);
  }
  if (!frame) return background;
  uint32_t borderColor = 0;
  chart.styleObject().resolveColor(borderColor, area.borderColor);
  if (monochrome)
    borderColor = monochromeBorder == MonochromeBorder::OpaqueBlack ? 0xFF000000u
                                                                    : (borderColor & 0xFF000000u);
  core::KyBorderDescription border;
  // Style 0 is a kind for which drawBorderFigure draws nothing, so a border the resolver leaves
  // untouched stays invisible.
  border.style = 0;
  border.width = 0;
  chart.styleObject().resolveBorder(area.border, border);
  AreaBorderPainter(target).draw(border, area.outer, background, borderColor, 0.0);
  return background;
}

}  // namespace chart
