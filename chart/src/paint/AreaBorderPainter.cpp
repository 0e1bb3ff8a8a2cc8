/*
 * Passes a border's style and width on to drawBorderFigure, which does the drawing and ignores a
 * null target.
 */
#include "paint/AreaBorderPainter.h"

#include "paint/BorderFigure.h"

namespace chart {

void AreaBorderPainter::draw(const core::KyBorderDescription& border, const core::Rect& rect,
                             uint32_t background, uint32_t borderColor, double angle) const {
  drawBorderFigure(m_target, border.style, border.width, rect, background, borderColor, angle);
}

}  // namespace chart
