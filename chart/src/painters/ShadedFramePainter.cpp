/*
 * Draws each frame as four one-pixel lines in two shades of one colour, with the two pens built
 * once and shared by the whole batch.
 */
#include "painters/ShadedFramePainter.h"

#include "module/ColorShading.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

void ShadedFramePainter::draw(const core::Rect* rects, int32_t count, uint32_t color,
                              int32_t percent) const {
  if (!m_target || !rects || count <= 0) return;
  uint32_t light = color;
  shadeColorLighter(light, percent);
  uint32_t dark = color;
  shadeColorDarker(dark, percent);
  const grphcs::PenSpec lightPen(light, 1);
  const grphcs::PenSpec darkPen(dark, 1);
  for (int32_t i = 0; i < count; ++i) {
    // A copy, because normalising changes the rectangle and the caller's array is const.
    core::Rect r = rects[i];
    r.normalize();
    if (r.width() < 1 || r.height() < 1) continue;
    // Right and bottom are exclusive: the frame runs on the last column and row inside.
    const int32_t right = r.right - 1;
    // A rectangle from 10 to 20 has its last row or column at 19; at one pixel wide, right equals
    // left.
    const int32_t bottom = r.bottom - 1;
    m_target->drawLineXY(&lightPen, r.left, bottom, r.left, r.top);
    m_target->drawLineXY(&lightPen, r.left, r.top, right, r.top);
    m_target->drawLineXY(&darkPen, right, r.top, right, bottom);
    m_target->drawLineXY(&darkPen, right, bottom, r.left, bottom);
  }
}

}  // namespace chart
