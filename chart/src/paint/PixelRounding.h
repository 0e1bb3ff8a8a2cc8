#pragma once
// Doubles to pixels as the painters round them.
#include <cmath>
#include <cstdint>
#include <limits>

#include "paint/PointD.h"
#include "platform/core/Geometry.h"

namespace chart {

/// Rounds half away from zero and saturates at the int32 range; NaN gives 0.
inline int32_t roundPixel(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = value < 0.0 ? std::ceil(value - 0.5) : std::floor(value + 0.5);
  if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

/// Both coordinates rounded as roundPixel rounds them.
inline core::Point roundPoint(const PointD& p) { return core::Point(roundPixel(p.x), roundPixel(p.y)); }

/// The sum of two ints, saturated at the int32 range.
inline int32_t addPixels(int32_t a, int64_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

// Saturated: an area at huge coordinates, or inset by a huge border, reaches the edge of the int
// range, where a plain difference would overflow.
inline int32_t rectWidth(const core::Rect& r) { return addPixels(r.right, -int64_t{r.left}); }
inline int32_t rectHeight(const core::Rect& r) { return addPixels(r.bottom, -int64_t{r.top}); }
inline int32_t midpoint(int32_t a, int32_t b) { return static_cast<int32_t>((int64_t{a} + b) / 2); }

}  // namespace chart
