#pragma once
// Doubles to pixels as the painters round them.
#include <cmath>
#include <cstdint>

#include "paint/PointD.h"
#include "platform/core/Geometry.h"
#include "platform/core/Int32Conversion.h"

namespace chart {

/// Rounds half away from zero and saturates at the int32 range; NaN gives 0.
inline int32_t roundPixel(double value) { return core::roundHalfAway(value); }

/// std::floor to the bit (-0.0 included), without the library call it takes on the baseline
/// instruction set: below 2^52 through the truncating conversion; from there on every double is
/// whole already, and infinities and NaN come back as they are.
inline double floorPixel(double value) {
  if (!(std::fabs(value) < 4503599627370496.0)) return value;
  const double truncated = static_cast<double>(static_cast<int64_t>(value));
  if (truncated == value) return value;
  return truncated > value ? truncated - 1.0 : truncated;
}

/// Both coordinates rounded as roundPixel rounds them.
inline core::Point roundPoint(const PointD& p) {
  return core::Point(roundPixel(p.x), roundPixel(p.y));
}

/// The sum of two ints, saturated at the int32 range.
inline int32_t addPixels(int32_t a, int64_t b) {
  return core::saturate(static_cast<int64_t>(a) + b);
}

// Saturated: an area at huge coordinates, or inset by a huge border, reaches the edge of the int
// range, where a plain difference would overflow.
inline int32_t rectWidth(const core::Rect& r) { return addPixels(r.right, -int64_t{r.left}); }
inline int32_t rectHeight(const core::Rect& r) { return addPixels(r.bottom, -int64_t{r.top}); }
inline int32_t midpoint(int32_t a, int32_t b) { return static_cast<int32_t>((int64_t{a} + b) / 2); }

}  // namespace chart
