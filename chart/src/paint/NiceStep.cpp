/*
 * Makes and picks steps in exact decimals, so bounds such as 1.5 and steps such as 0.01 carry no
 * binary rounding.
 */
#include "paint/NiceStep.h"

namespace chart {

core::Numeric powerOfTen(int32_t exponent) {
  const uint8_t one = 1;
  // The scale counts decimal places, hence the sign change: exponent -2 gives scale 2, which is
  // 0.01.
  return core::Numeric::fromParts(false, &one, 1, -exponent);
}

int32_t niceMultipleIndex(const core::Numeric& mantissa, NiceRounding rounding) {
  static const core::Numeric kNearestBounds[] = {core::Numeric::fromString("1.5"), core::Numeric(3),
                                                 core::Numeric(7)};
  // A mantissa of exactly 5 gives index 2 under AtLeast but 3 under Above; Nearest takes exactly
  // 1.5 to index 1.
  for (int32_t i = 0; i < 3; ++i) {
    const core::Numeric multiple(kNiceMultiples[i]);
    const bool taken = rounding == NiceRounding::AtLeast ? mantissa <= multiple
                       : rounding == NiceRounding::Above ? mantissa < multiple
                                                         : mantissa < kNearestBounds[i];
    if (taken) return i;
  }
  return 3;
}

}  // namespace chart
