/*
 * Applies an item's animation transform to what a painter is about to draw, changing colours and
 * geometry in place.
 */
#include "paint/AnimationTransformApply.h"

#include "paint/PixelTruncation.h"

namespace chart {

uint32_t applyOpacity(uint32_t& color, const AnimationTransform& transform) {
  if (transform.opacity < 1.0) {
    // At opacity 0.5 an alpha of 255 gives 127.5, truncated to 127. Opacity 1 or NaN fails the
    // test above and leaves the colour.
    const uint32_t alpha =
        static_cast<uint32_t>(truncatePixel((color >> 24) * transform.opacity)) & 0xFFu;
    color = (color & 0x00FFFFFFu) | (alpha << 24);
  }
  return color;
}

void offsetBy(core::Point& point, const AnimationTransform& transform) {
  point.offset(transform.offsetX, transform.offsetY);
}

void offsetBy(core::Rect& rect, const AnimationTransform& transform) {
  rect.offset(transform.offsetX, transform.offsetY);
}

void offsetBy(Quad& quad, const AnimationTransform& transform) {
  for (core::Point& corner : quad) offsetBy(corner, transform);
}

}  // namespace chart
