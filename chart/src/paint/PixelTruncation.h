#pragma once
// Doubles to pixels by truncation toward zero, as the layout's integer steps convert them.
#include <cstdint>
#include <limits>

namespace chart {

/// Truncates toward zero and saturates at the int32 range; NaN gives 0.
inline int32_t truncatePixel(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace chart
