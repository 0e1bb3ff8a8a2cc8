#include "paint/ScaleDecimals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace chart {

namespace {

constexpr uint64_t kPowersOfTen[] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000,
                                     10000000000000000000u};
constexpr int32_t kPowersOfTenCount = static_cast<int32_t>(std::size(kPowersOfTen));

/// The magnitude of a finite value's decimal (the shortest that reads back as it, as
/// core::Numeric reads a double) as digits * 10^exponent; false when the digits pass 64 bits.
bool shortestDecimal(double value, uint64_t& digits, int32_t& exponent) {
  char text[40];
  const auto [end, error] = std::to_chars(text, text + sizeof text, std::fabs(value));
  if (error != std::errc()) return false;
  uint64_t d = 0;
  int32_t fractionDigits = 0;
  bool isFraction = false;
  const char* at = text;
  for (; at != end && *at != 'e'; ++at) {
    if (*at == '.') {
      isFraction = true;
      continue;
    }
    if (d > (std::numeric_limits<uint64_t>::max() - 9) / 10) return false;
    d = d * 10 + static_cast<uint64_t>(*at - '0');
    fractionDigits += isFraction;
  }
  int32_t power = 0;
  if (at != end) {
    const bool isNegative = *++at == '-';
    if (*at == '-' || *at == '+') ++at;
    for (; at != end; ++at) power = power * 10 + (*at - '0');
    if (isNegative) power = -power;
  }
  digits = d;
  exponent = power - fractionDigits;
  return true;
}

/// A quotient of two integers over a denominator whose odd part is below this, and below 2^53
/// over the denominator's factor of two, lies farther from every midpoint between doubles that
/// it is not (relatively, over 1 / (odd part * 2^54)) than rounding it to kDivisionDigits digits
/// moves it (5e-28): the rounding leaves the nearest double as it was.
constexpr uint64_t kShortOddDenominator = uint64_t{1} << 36;

}  // namespace

core::Numeric saturatedNumeric(double value) {
  if (std::isnan(value)) return core::Numeric();
  return core::Numeric(
      std::clamp(value, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()));
}

double clampToScaleRange(double value, const core::Numeric& scaleMin,
                         const core::Numeric& scaleMax) {
  // Strictly between the doubles nearest the bounds, a value is inside the scale and reads back
  // as itself: its decimal is the shortest that rounds to it, and decimals rounding to different
  // doubles are ordered as those doubles are. Most values of a chart lie there, and reading each
  // as a decimal was most of the time of mapping it.
  if (value > scaleMin.toDouble() && value < scaleMax.toDouble())
    return value == 0.0 ? 0.0 : value;  // the decimal has no negative zero
  return clampToScaleRangeExactly(value, scaleMin, scaleMax);
}

double clampToScaleRangeExactly(double value, const core::Numeric& scaleMin,
                                const core::Numeric& scaleMax) {
  static const core::Numeric kMarginShare = core::Numeric::fromString("0.02");
  const core::Numeric range = (scaleMax - scaleMin).abs();
  core::Numeric w = saturatedNumeric(value);
  if (scaleMin > w) w = scaleMin - kMarginShare * range;
  if (scaleMax < w) w = scaleMax + kMarginShare * range;
  return w.toDouble();
}

double decimalQuotient(double value, const core::Numeric& divisor) {
  // digits * 10^exponent over the divisor's coefficient * 10^-scale is a quotient of two integers
  // below 2^64, which the 64-bit long double divides rounded once: rounded again to a double
  // it is the nearest double to the true quotient, unless the first rounding landed on a
  // midpoint between doubles. Reading each value as a decimal, dividing and reading back was
  // most of the time of placing a value on the scale.
  if constexpr (std::numeric_limits<long double>::digits >= 64) {
    uint64_t divisorDigits = 0, digits = 0;
    int32_t exponent = 0;
    if (std::isfinite(value) && value != 0.0 && divisor.magnitudeInOneLimb(divisorDigits) &&
        divisorDigits != 0 && shortestDecimal(value, digits, exponent)) {
      const int64_t shift = int64_t{exponent} + divisor.scale();
      uint64_t numerator = digits, denominator = divisorDigits;
      const bool fits =
          shift >= 0 ? shift < kPowersOfTenCount &&
                           !__builtin_mul_overflow(numerator, kPowersOfTen[shift], &numerator)
                     : -shift < kPowersOfTenCount &&
                           !__builtin_mul_overflow(denominator, kPowersOfTen[-shift], &denominator);
      const int twos = fits ? __builtin_ctzll(denominator) : 0;
      if (fits && (denominator >> twos) < kShortOddDenominator) {
        const long double quotient =
            static_cast<long double>(numerator) / static_cast<long double>(denominator);
        int binaryExponent = 0;
        const long double fraction = std::frexp(quotient, &binaryExponent);
        // quotient < 2^binaryExponent: within the bound of kShortOddDenominator, and a normal
        // double.
        if (binaryExponent <= 53 - twos && binaryExponent > -1000) {
          const auto bits = static_cast<uint64_t>(std::ldexp(fraction, 64));
          constexpr uint64_t kDroppedBits = 0x7FF, kMidpoint = 0x400;
          if ((bits & kDroppedBits) != kMidpoint) {
            const double nearest = static_cast<double>(quotient);
            return (value < 0.0) != divisor.isNegative() ? -nearest : nearest;
          }
        }
      }
    }
  }
  return decimalQuotientExactly(value, divisor);
}

double decimalQuotientExactly(double value, const core::Numeric& divisor) {
  return (saturatedNumeric(value) / divisor).toDouble();
}

}  // namespace chart
