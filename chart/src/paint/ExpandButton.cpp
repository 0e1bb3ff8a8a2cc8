/*
 * Draws a square frame and one or two bars with a default-constructed pen, placing everything by
 * offsets from the top-left corner.
 */
#include "paint/ExpandButton.h"

#include "paint/PixelRounding.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

void drawExpandButton(grphcs::IGraphics* graphics, int32_t x, int32_t y, int32_t size,
                      bool expanded) {
  if (!graphics || size < 1) return;
  const grphcs::PenSpec pen;
  // The frame and the bars stand one pen width inside the box's far edges.
  const int32_t d = static_cast<int32_t>(pen.width);
  const int32_t far = addPixels(size, -int64_t{d});
  const core::Point frame[4] = {core::Point(x, y), core::Point(addPixels(x, far), y),
                                core::Point(addPixels(x, far), addPixels(y, far)),
                                core::Point(x, addPixels(y, far))};
  graphics->drawPolygon(&pen, frame, 4);
  // The bars run from a quarter to three quarters of the box and cross at its middle. For size 16
  // and a pen width of 1, q is 4, m is 8 and bar is 7, so the horizontal bar goes from x + 4 to x
  // + 12 at y + 7.
  const int32_t q = roundPixel(size * 0.25);
  const int32_t m = roundPixel(size * 0.5);
  const int32_t bar = addPixels(m, -int64_t{d});
  graphics->drawLineXY(&pen, addPixels(x, q), addPixels(y, bar), addPixels(x, int64_t{size} - q),
                       addPixels(y, bar));
  if (!expanded)
    graphics->drawLineXY(&pen, addPixels(x, bar), addPixels(y, q), addPixels(x, bar),
                         addPixels(y, int64_t{size} - q));
}

}  // namespace chart
