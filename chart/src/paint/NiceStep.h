#pragma once
// The nice steps of value scales, 1, 2 and 5 times a power of ten, in exact decimals; the classic
// value scale and the render model's value scale both take their steps here.
#include <cstdint>

#include "platform/core/Numeric.h"

namespace chart {

/// The nice multiples of a power of ten, in order.
inline constexpr int32_t kNiceMultiples[] = {1, 2, 5, 10};

/// 10^exponent as an exact decimal: a step of a tiny or huge range lies beyond the doubles.
/// Raises core::Exception for an exponent beyond the decimal's scale.
core::Numeric powerOfTen(int32_t exponent);

/// How a mantissa is taken onto the nice multiples.
enum class NiceRounding {
  /// The first multiple at least the mantissa (10 above 5).
  AtLeast,
  /// The first of 1, 2 and 5 above the mantissa, else 10.
  Above,
  /// 1 below 1.5, 2 below 3, 5 below 7, else 10.
  Nearest,
};

/// The index in kNiceMultiples that rounding takes mantissa to.
int32_t niceMultipleIndex(const core::Numeric& mantissa, NiceRounding rounding);

}  // namespace chart
