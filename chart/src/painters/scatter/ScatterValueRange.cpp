#include "painters/scatter/ScatterValueRange.h"

#include "paint/PixelRounding.h"

#include <cfloat>
#include <cmath>

namespace chart {
namespace {

/// The pixel of value on an axis from low (value = minimum) towards high (value = maximum); the
/// middle of low and high when the span is degenerate, or when the value cannot be mapped (NaN,
/// infinities, a pixel beyond the decimal's range).
int32_t mapAxis(int32_t low, int32_t high, const ScatterValueRange& range, double value) {
  const int32_t middle = static_cast<int32_t>((static_cast<int64_t>(low) + high) / 2);
  const double span = (range.maximum - range.minimum).toDouble();
  if (!(span >= DBL_EPSILON) || !std::isfinite(value)) return middle;
  const double perUnit = (static_cast<double>(high) - static_cast<double>(low)) / span;
  if (!std::isfinite(perUnit)) return middle;
  const core::Numeric pixel = (core::Numeric(value) - range.minimum) * core::Numeric(perUnit) + core::Numeric(low);
  return roundPixel(pixel.toDouble());
}

}  // namespace

core::Point mapValuesToPoint(const core::Rect& rect, const ScatterValueRange& xRange, const ScatterValueRange& yRange,
                             double x, double y) {
  // y runs from the bottom edge upward, so the bottom is the low end of its axis.
  return core::Point(mapAxis(rect.left, rect.right, xRange, x), mapAxis(rect.bottom, rect.top, yRange, y));
}

int32_t mapValueToY(int32_t top, int32_t bottom, const ScatterValueRange& range, double value) {
  return mapValuesToPoint(core::Rect(0, top, 0, bottom), range, range, value, value).y;
}

}  // namespace chart
