/*
 * Rounds float points and edges through roundPixel, so they land on the pixels the painters
 * choose, and takes sine and cosine in double before narrowing to float.
 */
#include "paint/PointF.h"

#include <cmath>

#include "paint/PixelRounding.h"

namespace chart {

core::Point PointF::round() const { return core::Point(roundPixel(x), roundPixel(y)); }

core::Rect rectFromFloats(float left, float top, float right, float bottom) {
  return core::Rect(roundPixel(left), roundPixel(top), roundPixel(right), roundPixel(bottom));
}

float sinf_(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }

float cosf_(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }

}  // namespace chart
