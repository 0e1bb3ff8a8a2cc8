/*
 * Draws a square frame with a horizontal bar and, when not expanded, a vertical one, all placed
 * relative to the pen width.
 */
#include "painters/ExpandButton.h"

#include "paint/PixelRounding.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

void drawExpandButton(grphcs::IGraphics* target, int32_t x, int32_t y, int32_t size, bool expanded) {
  if (!target || size < 1) return;
  const grphcs::PenSpec pen;
  const int32_t d = static_cast<int32_t>(pen.width);
  // The far edge lies one pen width inside the size. With size 12 and a pen of width 1, the frame
  // runs from x to x + 11 and the bar from x + 3 to x + 9 at y + 5.
  const int32_t far = addPixels(0, int64_t{size} - d);
  const core::Point frame[] = {core::Point(x, y), core::Point(addPixels(x, far), y),
                               core::Point(addPixels(x, far), addPixels(y, far)), core::Point(x, addPixels(y, far))};
  target->drawPolygon(&pen, frame, 4);
  const int32_t q = roundPixel(size * 0.25);
  const int32_t m = roundPixel(size * 0.5);
  const int32_t bar = addPixels(0, int64_t{m} - d);
  target->drawLineXY(&pen, addPixels(x, q), addPixels(y, bar), addPixels(x, int64_t{size} - q), addPixels(y, bar));
  if (!expanded)
    target->drawLineXY(&pen, addPixels(x, bar), addPixels(y, q), addPixels(x, bar), addPixels(y, int64_t{size} - q));
}

}  // namespace chart
