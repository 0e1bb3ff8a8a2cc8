#pragma once
// Doubles to pixels as the painters round them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "paint/PointD.h"
#include "platform/core/Geometry.h"

namespace chart {

/// Rounds half away from zero and saturates at the int32 range; NaN gives 0.
inline int32_t roundPixel(double value) {
  // Painters round every value of a dense series: below 2^32 the truncation of value +- 0.5 is
  // the floor (or ceiling) of it, without a library call; beyond, the result saturates anyway.
  // NaN fails both comparisons.
  constexpr double kBeyondInt32 = 4294967296.0;
  if (value > -kBeyondInt32 && value < kBeyondInt32) {
    const int64_t rounded = static_cast<int64_t>(value + std::copysign(0.5, value));
    return static_cast<int32_t>(std::clamp<int64_t>(rounded, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  }
  if (std::isnan(value)) return 0;
  return value < 0.0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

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
