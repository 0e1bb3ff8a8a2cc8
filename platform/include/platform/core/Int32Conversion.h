#pragma once
// Wide integers and doubles to int32: every conversion saturates at the int32 range, because an
// out-of-range cast is undefined, and NaN gives 0. The chart rounds pixels, font heights and
// layout steps through these, so both drawing routes and the drawing targets agree.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace core {

/// value held to the int32 range.
constexpr int32_t saturate(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

/// Rounds half away from zero, as the truncation of the double sum value +- 0.5 (so the double
/// just below 0.5 gives 1), saturating at the int32 range; NaN gives 0.
inline int32_t roundHalfAway(double value) {
  // Dense series round every value: below 2^32 the truncation of value +- 0.5 is the floor (or
  // ceiling) of it, without a library call; beyond, the result saturates anyway. NaN fails both
  // comparisons.
  constexpr double kBeyondInt32 = 4294967296.0;
  if (value > -kBeyondInt32 && value < kBeyondInt32)
    return saturate(static_cast<int64_t>(value + std::copysign(0.5, value)));
  if (std::isnan(value)) return 0;
  return value < 0.0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

}  // namespace core
