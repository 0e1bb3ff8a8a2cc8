#include "platform/core/Numeric.h"

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <system_error>

#include "ShortestDigits.h"

namespace core {

using BigInt = boost::multiprecision::cpp_int;

namespace {

enum class Rounding { HalfAwayFromZero, TowardZero, Floor, Ceiling };

// Small powers are kept: they serve nearly every alignment and digit count.
constexpr int32_t kCachedPowers = 256;

BigInt pow10(int64_t exponent) {
  assert(exponent >= 0 && exponent <= 8 * Numeric::kMaxScale &&
         "power of ten beyond the bounded range");
  static const std::vector<BigInt> powers = [] {
    std::vector<BigInt> table(kCachedPowers);
    table[0] = 1;
    for (int32_t i = 1; i < kCachedPowers; ++i) table[i] = table[i - 1] * 10;
    return table;
  }();
  if (exponent < kCachedPowers) return powers[static_cast<std::size_t>(exponent)];
  return boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(exponent));
}

int64_t countDigits(const BigInt& magnitude) {
  if (magnitude == 0) return 0;
  // log10(2) underestimates by at most one digit; one comparison settles it.
  const int64_t bits = static_cast<int64_t>(boost::multiprecision::msb(magnitude));
  int64_t digits = static_cast<int64_t>(static_cast<double>(bits) * 0.30102999566398119521) + 1;
  if (magnitude >= pow10(digits)) ++digits;
  return digits;
}

// Removes trailing decimal zeros; returns how many were removed.
int64_t stripTrailingZeros(BigInt& magnitude) {
  if (magnitude == 0) return 0;
  int64_t removed = 0;
  // An odd magnitude has no trailing zero; one that fits a machine word is finished natively, and
  // the rest divide by a single limb, which is far cheaper than a division by a big integer.
  while (!boost::multiprecision::bit_test(magnitude, 0)) {
    if (boost::multiprecision::msb(magnitude) < 64u) {
      uint64_t value = static_cast<uint64_t>(magnitude);
      int64_t zeros = 0;
      while (value % 10u == 0) {
        value /= 10u;
        ++zeros;
      }
      if (zeros != 0) magnitude = value;
      return removed + zeros;
    }
    // The zeros below the nineteenth digit are those of the remainder by 10^19, which fits a
    // limb: one division takes them all instead of one division per zero.
    constexpr uint64_t kTenToNineteen = 10000000000000000000ull;
    uint64_t low = boost::multiprecision::integer_modulus(magnitude, kTenToNineteen);
    if (low == 0) {
      magnitude /= kTenToNineteen;
      removed += 19;
      continue;
    }
    uint64_t divisor = 1;
    while (low % 10u == 0) {
      low /= 10u;
      divisor *= 10u;
      ++removed;
    }
    if (divisor != 1) magnitude /= divisor;
    return removed;
  }
  return removed;
}

// Whether dropping a nonzero remainder moves the magnitude up by one unit; isAtLeastHalf is asked
// only where the mode needs it.
template <typename AtLeastHalf>
bool roundsAway(Rounding mode, bool negative, const AtLeastHalf& isAtLeastHalf) {
  switch (mode) {
    case Rounding::HalfAwayFromZero:
      return isAtLeastHalf();
    case Rounding::TowardZero:
      return false;
    case Rounding::Floor:
      return negative;
    case Rounding::Ceiling:
      return !negative;
  }
  return false;
}

// Drops the lowest `drop` decimal digits of a magnitude (drop >= 1), rounding by `mode` for a value
// of the given sign.
BigInt dropDigits(const BigInt& magnitude, int64_t drop, Rounding mode, bool negative) {
  assert(drop >= 1);
  BigInt quotient;
  BigInt remainder;
  if (drop > countDigits(magnitude)) {
    remainder = magnitude;
  } else {
    boost::multiprecision::divide_qr(magnitude, pow10(drop), quotient, remainder);
  }
  if (remainder == 0) return quotient;
  // Only a remainder of at least half the unit can round up, and it needs drop <= digits.
  if (roundsAway(mode, negative,
                 [&] { return drop <= countDigits(magnitude) && remainder * 2 >= pow10(drop); }))
    ++quotient;
  return quotient;
}

/// The value of to_chars' shortest text of a finite nonzero double ("-"? digits ("." digits)?
/// ("e" sign digits)?) when its digits fit one limb; false leaves result alone.
bool shortestTextInOneLimb(std::string_view text, Numeric& result) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  const auto isDigit = [&p, end] { return p != end && static_cast<unsigned>(*p - '0') <= 9; };
  // The text has no leading zeros but the one of "0.": skipping it and the zeros after the point
  // leaves only significant digits, so their count alone says whether they fit.
  int32_t scale = 0;
  if (p != end && *p == '0') ++p;
  const char* const wholeStart = p;
  uint64_t magnitude = 0;
  for (; isDigit(); ++p) magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
  int32_t digitCount = static_cast<int32_t>(p - wholeStart);
  if (p != end && *p == '.') {
    ++p;
    if (magnitude == 0) {
      for (; p != end && *p == '0'; ++p) ++scale;
    }
    const char* const fractionStart = p;
    for (; isDigit(); ++p) magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
    const auto fractionDigits = static_cast<int32_t>(p - fractionStart);
    digitCount += fractionDigits;
    scale += fractionDigits;
  }
  // 19 digits are below 10^19 < 2^64; more have wrapped, and the general reader takes them.
  if (digitCount > 19 || magnitude == 0) return false;
  if (p != end) {
    if (*p != 'e' || end - p < 3 || end - p > 5) return false;
    const bool exponentNegative = p[1] == '-';
    int32_t exponent = 0;
    for (p += 2; isDigit(); ++p) exponent = exponent * 10 + (*p - '0');
    if (p != end) return false;
    scale += exponentNegative ? exponent : -exponent;
  }
  while (magnitude % 10 == 0) {
    magnitude /= 10;
    --scale;
  }
  result = Numeric::fromLimb(negative, magnitude, scale);
  return true;
}

[[noreturn]] void throwOverflow() {
  throwPlatformError(u"The number is too large for a decimal value");
}

/// coefficient / 10^scale correctly rounded to nearest, ties to even, as reading its digits
/// would give: the quotient of the coefficient shifted to the top of 128 bits keeps at least 63
/// significant bits, and its remainder says whether anything lies below them. scale is 1..19,
/// so that the power of ten fits one limb and the result is far from the subnormal range.
double quotientOfOneLimb(uint64_t coefficient, int32_t scale, bool negative) {
  static constexpr auto kPowersOfTen = [] {
    std::array<uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
  }();
  using U128 = unsigned __int128;
  const int shift = __builtin_clzll(coefficient);
  const U128 numerator = static_cast<U128>(coefficient << shift) << 64;
  const uint64_t divisor = kPowersOfTen[static_cast<std::size_t>(scale)];
  const U128 quotient = numerator / divisor;
  // The product rather than a second division: the remainder is only asked whether it is zero.
  const bool inexact = quotient * divisor != numerator;
  const uint64_t high = static_cast<uint64_t>(quotient >> 64);
  const int bits = high != 0 ? 128 - __builtin_clzll(high)
                             : 64 - __builtin_clzll(static_cast<uint64_t>(quotient));
  const int dropped = bits - 53;
  uint64_t mantissa = static_cast<uint64_t>(quotient >> dropped);
  const U128 rest = quotient & ((static_cast<U128>(1) << dropped) - 1);
  const U128 half = static_cast<U128>(1) << (dropped - 1);
  if (rest > half || (rest == half && (inexact || (mantissa & 1u) != 0))) ++mantissa;
  const double value = std::ldexp(static_cast<double>(mantissa), dropped - 64 - shift);
  return negative ? -value : value;
}

}  // namespace

// The arithmetic works on unbounded integers and comes back through make(), the one place that
// normalizes and enforces the bounds.
struct NumericAccess {
  static BigInt coefficient(const Numeric& value) {
    BigInt result;
    if (value.m_size > 0) {
      boost::multiprecision::import_bits(result, value.limbs(), value.limbs() + value.m_size, 64,
                                         false);
    }
    return value.m_negative ? BigInt(-result) : result;
  }

  // value = coefficient / 10^scale, rounded half away from zero to maxDigits significant digits
  // and kMaxScale fractional digits; with isExact, a value that needs rounding raises instead.
  static Numeric make(const BigInt& coefficient, int64_t scale, int64_t maxDigits,
                      bool isExact = false) {
    Numeric result;
    if (coefficient == 0) return result;
    const bool negative = coefficient < 0;
    BigInt magnitude = negative ? BigInt(-coefficient) : coefficient;
    scale -= stripTrailingZeros(magnitude);
    const int64_t digits = countDigits(magnitude);
    const int64_t drop = std::max({digits - maxDigits, scale - Numeric::kMaxScale, int64_t{0}});
    if (drop > 0) {
      if (isExact) throwPlatformError(u"The decimal value has more digits than a number can keep");
      magnitude = dropDigits(magnitude, drop, Rounding::HalfAwayFromZero, negative);
      if (magnitude == 0) return result;
      scale -= drop;
      scale -= stripTrailingZeros(magnitude);
    }
    if (countDigits(magnitude) - scale > Numeric::kMaxScale) throwOverflow();
    // At most kMaxDigits digits, so the magnitude fits the limbs.
    assert(boost::multiprecision::msb(magnitude) < 64u * Numeric::kLimbCount &&
           "coefficient exceeds its bound");
    uint64_t limbs[Numeric::kLimbCount];
    uint64_t* const end = boost::multiprecision::export_bits(magnitude, limbs, 64, false);
    result.setLimbs(limbs, static_cast<int32_t>(end - limbs));
    result.m_scale = static_cast<int32_t>(scale);
    result.m_negative = negative;
    return result;
  }

  static Numeric rounded(const Numeric& value, int32_t digits, Rounding mode) {
    if (value.isZero() || digits >= value.m_scale) return value;
    const int64_t drop = static_cast<int64_t>(value.m_scale) - digits;
    if (fitsInt64(value) && drop <= 19) {
      // The coefficient and the unit 10^drop both fit 64 bits: native division, same rounding.
      const auto unit = static_cast<uint64_t>(smallPow10(static_cast<int32_t>(drop)));
      uint64_t quotient = value.m_limb / unit;
      const uint64_t remainder = value.m_limb % unit;
      if (remainder != 0 &&
          roundsAway(mode, value.m_negative, [&] { return remainder >= unit - remainder; }))
        ++quotient;
      const auto magnitude = static_cast<__int128>(quotient);
      return makeSmall(value.m_negative ? -magnitude : magnitude, digits);
    }
    BigInt magnitude = coefficient(value.abs());
    magnitude = dropDigits(magnitude, drop, mode, value.m_negative);
    if (value.m_negative) magnitude = -magnitude;
    return make(magnitude, static_cast<int64_t>(value.m_scale) - drop, Numeric::kMaxDigits);
  }

  // The whole part toward zero, unbounded.
  static BigInt wholePart(const Numeric& value) {
    const BigInt c = coefficient(value);
    if (value.m_scale <= 0) return c * pow10(-value.m_scale);
    return c / pow10(value.m_scale);  // cpp_int division truncates toward zero
  }

  static bool fitsInt64(const Numeric& value) {
    return value.m_size <= 1 &&
           value.m_limb <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  }

  static __int128 smallCoefficient(const Numeric& value) {
    assert(value.m_size <= 1 && "a small coefficient has one limb");
    const auto magnitude = static_cast<__int128>(value.m_limb);
    return value.m_negative ? -magnitude : magnitude;
  }

  // make() for a coefficient that fits 128 bits; the same rules in native arithmetic, for the
  // everyday values of charts. Falls back to make() where rounding or a bound is involved.
  static Numeric makeSmall(__int128 coefficient, int64_t scale) {
    Numeric result;
    if (coefficient == 0) return result;
    const bool negative = coefficient < 0;
    auto magnitude = static_cast<unsigned __int128>(negative ? -coefficient : coefficient);
    const auto stripZeros = [&scale](auto& digits) {
      while (digits % 10 == 0) {
        digits /= 10;
        --scale;
      }
    };
    // A 64-bit remainder is a multiplication; a 128-bit one is a library call.
    if (static_cast<uint64_t>(magnitude >> 64) == 0) {
      auto low = static_cast<uint64_t>(magnitude);
      stripZeros(low);
      magnitude = low;
    } else {
      stripZeros(magnitude);
    }
    // 39 digits at most, far below kMaxDigits; only the scale bounds can still apply.
    if (scale > Numeric::kMaxScale || scale < -Numeric::kMaxScale + 40) {
      return make(negative ? BigInt(-BigInt(magnitude)) : BigInt(magnitude), scale,
                  Numeric::kMaxDigits);
    }
    const uint64_t limbs[2] = {static_cast<uint64_t>(magnitude),
                               static_cast<uint64_t>(magnitude >> 64)};
    result.setLimbs(limbs, limbs[1] != 0 ? 2 : 1);
    result.m_scale = static_cast<int32_t>(scale);
    result.m_negative = negative;
    return result;
  }

  // Powers of ten that keep a 64-bit magnitude within 128 bits.
  static __int128 smallPow10(int32_t exponent) {
    __int128 result = 1;
    for (int32_t i = 0; i < exponent; ++i) result *= 10;
    return result;
  }

  // The quotient of two values whose coefficients fit 64 bits, in native arithmetic, with the
  // general division's result: exact when it terminates, otherwise rounded half away from zero
  // to kDivisionDigits significant digits. False leaves the rare rest (a terminating quotient
  // beyond 128 bits, a scale near the bound) to the general division.
  static bool divideSmall(const Numeric& dividend, const Numeric& divisor, Numeric& quotient) {
    using U128 = unsigned __int128;
    assert(dividend.m_size <= 1 && divisor.m_size <= 1 && "small operands have one limb");
    const uint64_t common = std::gcd(dividend.m_limb, divisor.m_limb);
    const uint64_t numerator = dividend.m_limb / common;
    uint64_t rest = divisor.m_limb / common;
    const bool negative = dividend.m_negative != divisor.m_negative;
    const int64_t scale = static_cast<int64_t>(dividend.m_scale) - divisor.m_scale;
    // A reduced quotient terminates exactly when its denominator is 2^twos * 5^fives; it then
    // has max(twos, fives) fractional digits, far fewer than kMaxDigits.
    const int32_t twos = __builtin_ctzll(rest);
    rest >>= twos;
    int32_t fives = 0;
    for (; rest % 5 == 0; rest /= 5) ++fives;
    if (rest == 1) {
      const int32_t digits = std::max(twos, fives);
      U128 coefficient = numerator;
      for (int32_t i = twos; i < digits; ++i) {
        if (__builtin_mul_overflow(coefficient, U128{2}, &coefficient)) return false;
      }
      for (int32_t i = fives; i < digits; ++i) {
        if (__builtin_mul_overflow(coefficient, U128{5}, &coefficient)) return false;
      }
      const auto signedCoefficient = static_cast<__int128>(coefficient);
      if (signedCoefficient < 0) return false;
      quotient = makeSmall(negative ? -signedCoefficient : signedCoefficient, scale + digits);
      return true;
    }
    // Long division in chunks of at most 18 digits (a remainder below 2^63 times 10^18 stays
    // inside 128 bits) until the truncated quotient has kDivisionDigits + 1 digits.
    const uint64_t denominator = divisor.m_limb / common;
    U128 digitsSoFar = numerator / denominator;
    U128 remainder = numerator % denominator;
    int64_t fractionDigits = 0;
    constexpr int32_t kWanted = Numeric::kDivisionDigits + 1;
    for (;;) {
      const int32_t have = decimalDigits(digitsSoFar);
      if (have >= kWanted) break;
      const int32_t chunk = digitsSoFar == 0 ? 18 : std::min(18, kWanted - have);
      const U128 power = static_cast<U128>(smallPow10(chunk));
      const U128 shifted = remainder * power;
      digitsSoFar = digitsSoFar * power + shifted / denominator;
      remainder = shifted % denominator;
      fractionDigits += chunk;
    }
    // The quotient does not terminate, so it never ends in a tie: the digit after the kept ones
    // alone decides.
    const U128 kept = digitsSoFar / 10 + (digitsSoFar % 10 >= 5 ? 1 : 0);
    const int64_t keptScale = scale + fractionDigits - 1;
    if (keptScale > Numeric::kMaxScale) return false;
    const auto signedKept = static_cast<__int128>(kept);
    quotient = makeSmall(negative ? -signedKept : signedKept, keptScale);
    return true;
  }

  // Counted by comparison: a 128-bit division is far dearer than the comparisons.
  static int32_t decimalDigits(unsigned __int128 value) {
    int32_t digits = 0;
    for (unsigned __int128 power = 1; digits < 39 && value >= power; power *= 10) ++digits;
    return digits;
  }

  template <typename Char>
  static Numeric parse(std::basic_string_view<Char> text, Char separator) {
    if ((separator >= Char('0') && separator <= Char('9')) || separator == Char('+') ||
        separator == Char('-') || separator == Char('e') || separator == Char('E')) {
      throwPlatformError(u"The decimal separator cannot be a digit, a sign or an exponent mark");
    }
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == Char('+') || text[i] == Char('-'))) {
      negative = text[i] == Char('-');
      ++i;
    }
    // value = 0.d1 d2 ... dk * 10^pointExponent, digits kept up to one beyond kMaxDigits (rounding
    // half away from zero only looks at the first dropped digit), so they fit a buffer on the stack.
    std::array<char, Numeric::kMaxDigits + 1> keptDigits;
    std::size_t keptCount = 0;
    int64_t pointExponent = 0;
    bool hasDigits = false;
    bool hasSeparator = false;
    for (; i < n; ++i) {
      const Char ch = text[i];
      if (ch == separator && separator != Char(0)) {
        if (hasSeparator) break;
        hasSeparator = true;
        continue;
      }
      if (ch < Char('0') || ch > Char('9')) break;
      hasDigits = true;
      const char digit = static_cast<char>(ch);
      if (keptCount == 0 && digit == '0') {
        if (hasSeparator) --pointExponent;
        continue;
      }
      if (!hasSeparator) ++pointExponent;
      if (keptCount < keptDigits.size()) keptDigits[keptCount++] = digit;
    }
    if (!hasDigits) throwPlatformError(u"The text is not a number");
    int64_t exponent = 0;
    if (i < n && (text[i] == Char('e') || text[i] == Char('E'))) {
      ++i;
      bool exponentNegative = false;
      if (i < n && (text[i] == Char('+') || text[i] == Char('-'))) {
        exponentNegative = text[i] == Char('-');
        ++i;
      }
      const std::size_t start = i;
      // Saturate: anything this far out is zero or an overflow either way.
      constexpr int64_t kExponentCap = int64_t{1} << 40;
      for (; i < n && text[i] >= Char('0') && text[i] <= Char('9'); ++i) {
        exponent =
            std::min(kExponentCap, exponent * 10 + static_cast<int64_t>(text[i] - Char('0')));
      }
      if (i == start) throwPlatformError(u"The exponent of the number has no digits");
      if (exponentNegative) exponent = -exponent;
    }
    if (i != n) throwPlatformError(u"The text is not a number");
    const std::string_view kept(keptDigits.data(), keptCount);
    if (kept.empty()) return Numeric();
    const int64_t scale = static_cast<int64_t>(kept.size()) - pointExponent - exponent;
    // Up to 38 digits fit 128 bits: the common case never touches the unbounded integers.
    if (kept.size() <= 38) {
      unsigned __int128 small = 0;
      for (char digit : kept) small = small * 10 + static_cast<unsigned>(digit - '0');
      const auto signedSmall = static_cast<__int128>(small);
      return makeSmall(negative ? -signedSmall : signedSmall, scale);
    }
    BigInt coefficient;
    for (char digit : kept) coefficient = coefficient * 10 + (digit - '0');
    if (negative) coefficient = -coefficient;
    return make(coefficient, scale, Numeric::kMaxDigits);
  }

  static std::string text(const Numeric& value, char separator) {
    if (value.isZero()) return "0";
    std::string digits = coefficient(value.abs()).str();
    const int64_t scale = value.m_scale;
    std::string result = value.m_negative ? "-" : "";
    const auto count = static_cast<int64_t>(digits.size());
    if (scale <= 0) {
      result += digits;
      result.append(static_cast<std::size_t>(-scale), '0');
    } else if (scale >= count) {
      result += '0';
      result += separator;
      result.append(static_cast<std::size_t>(scale - count), '0');
      result += digits;
    } else {
      result.append(digits, 0, static_cast<std::size_t>(count - scale));
      result += separator;
      result.append(digits, static_cast<std::size_t>(count - scale), std::string::npos);
    }
    return result;
  }
};

uint64_t* Numeric::copyOfLimbs(const uint64_t* limbs, int32_t size) {
  auto* copy = new uint64_t[static_cast<std::size_t>(size)];
  std::copy_n(limbs, size, copy);
  return copy;
}

void Numeric::setLimbs(const uint64_t* limbs, int32_t size) {
  assert(m_size == 0 && size > 0 && size <= kLimbCount && limbs[size - 1] != 0 &&
         "limbs go into an empty value, without high zero limbs");
  if (size > 1) {
    m_heap = copyOfLimbs(limbs, size);
  } else {
    m_limb = limbs[0];
  }
  m_size = static_cast<uint8_t>(size);
}

Numeric::Numeric(int64_t value) : Numeric(NumericAccess::makeSmall(value, 0)) {}

Numeric::Numeric(uint64_t value) : Numeric(NumericAccess::makeSmall(value, 0)) {}

Numeric::Numeric(double value) {
  if (!std::isfinite(value)) throwPlatformError(u"A number cannot be made from NaN or infinity");
  if (value == 0) return;
  uint64_t digits = 0;
  int32_t exponent = 0;
  if (detail::shortestDigits(value, digits, exponent)) {
    while (digits % 10 == 0) {
      digits /= 10;
      ++exponent;
    }
    *this = fromLimb(std::signbit(value), digits, -exponent);
    return;
  }
  // to_chars without a precision gives the shortest text that reads back as the same double.
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  assert(error == std::errc());
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  // Nearly every double's text has at most 19 digits, which one limb holds: read it directly
  // rather than through the general reader, whose checks this text never needs.
  if (!shortestTextInOneLimb(text, *this)) *this = NumericAccess::parse(text, '.');
}

Numeric Numeric::fromParts(bool negative, const uint8_t* magnitudeLE, std::size_t size,
                           int32_t scale) {
  if (size > kMaxMagnitudeBytes) throwPlatformError(u"The decimal value has too many digits");
  if (scale < -kMaxScale || scale > kMaxScale)
    throwPlatformError(u"The scale of the decimal value is out of range");
  if (size > 0 && magnitudeLE == nullptr)
    throwPlatformError(u"The digits of the decimal value are missing");
  if (size < 16) {
    // Below 2^120: the 128-bit path, which rounds nothing within these scale bounds.
    unsigned __int128 small = 0;
    for (std::size_t i = size; i > 0; --i) small = (small << 8) | magnitudeLE[i - 1];
    const auto signedSmall = static_cast<__int128>(small);
    return NumericAccess::makeSmall(negative ? -signedSmall : signedSmall, scale);
  }
  BigInt magnitude;
  if (size > 0)
    boost::multiprecision::import_bits(magnitude, magnitudeLE, magnitudeLE + size, 8, false);
  if (negative) magnitude = -magnitude;
  return NumericAccess::make(magnitude, scale, kMaxDigits, true);
}

Numeric Numeric::fromLimbChecked(bool negative, uint64_t magnitude, int32_t scale) {
  uint8_t bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(magnitude >> (8 * i));
  return fromParts(negative, bytes, sizeof bytes, scale);
}

Numeric Numeric::fromString(std::u16string_view text, char16_t separator) {
  return NumericAccess::parse(text, separator);
}

Numeric Numeric::fromString(std::string_view text, char separator) {
  return NumericAccess::parse(text, separator);
}

std::vector<uint8_t> Numeric::magnitudeBytes() const {
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(m_size) * 8);
  for (int32_t limb = 0; limb < m_size; ++limb) {
    for (int32_t shift = 0; shift < 64; shift += 8)
      bytes.push_back(static_cast<uint8_t>(limbs()[limb] >> shift));
  }
  while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
  return bytes;
}

void Numeric::lengthAndPrecision(int32_t& length, int32_t& precision) const {
  if (isZero()) {
    length = 0;
    precision = 0;
    return;
  }
  const int64_t digits = countDigits(NumericAccess::coefficient(abs()));
  const int64_t whole = std::max<int64_t>(0, digits - m_scale);
  precision = std::max<int32_t>(0, m_scale);
  length = static_cast<int32_t>(whole + precision);
}

Numeric Numeric::round(int32_t digits) const {
  return NumericAccess::rounded(*this, digits, Rounding::HalfAwayFromZero);
}

Numeric Numeric::truncate(int32_t digits) const {
  return NumericAccess::rounded(*this, digits, Rounding::TowardZero);
}

Numeric Numeric::floor() const { return NumericAccess::rounded(*this, 0, Rounding::Floor); }

Numeric Numeric::ceil() const { return NumericAccess::rounded(*this, 0, Rounding::Ceiling); }

Numeric Numeric::abs() const {
  Numeric result = *this;
  result.m_negative = false;
  return result;
}

int32_t Numeric::toInt32() const {
  const int64_t value = toInt64();
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int64_t Numeric::toInt64() const {
  // Anything with more than 19 whole digits is beyond int64 whichever its digits are.
  if (m_scale < -19)
    return m_negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  const BigInt whole = NumericAccess::wholePart(*this);
  if (whole > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
  if (whole < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(whole);
}

double Numeric::toDouble() const {
  if (isZero()) return 0.0;
  // A coefficient below 2^53 and a power of ten up to 10^22 are both exact doubles, so one
  // division (or product) gives the correctly rounded result, as reading the digits does.
  static constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr uint64_t kExactCoefficients = uint64_t{1} << 53;
  if (m_size == 1 && m_limb < kExactCoefficients && m_scale >= -22 && m_scale <= 22) {
    const double coefficient = static_cast<double>(m_limb);
    const double value = m_scale >= 0 ? coefficient / kExactPowersOfTen[m_scale]
                                      : coefficient * kExactPowersOfTen[-m_scale];
    return m_negative ? -value : value;
  }
  if (m_size == 1 && m_scale > 0 && m_scale <= 19)
    return quotientOfOneLimb(m_limb, m_scale, m_negative);
  // The digits with an exponent, read by from_chars, give the correctly rounded double. One
  // limb writes its digits without the big-integer conversion.
  std::string text;
  if (m_size == 1) {
    char digits[24];
    text.assign(digits, std::to_chars(digits, digits + sizeof digits, m_limb).ptr);
  } else {
    text = NumericAccess::coefficient(abs()).str();
  }
  const int64_t digitCount = static_cast<int64_t>(text.size());
  text += 'e';
  text += std::to_string(-static_cast<int64_t>(m_scale));
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    value = digitCount - m_scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else {
    assert(error == std::errc() && end == text.data() + text.size());
  }
  return m_negative ? -value : value;
}

tql::WString Numeric::toString(char16_t separator) const {
  // The text is ASCII apart from the separator, which may be any code unit.
  const std::string ascii = NumericAccess::text(*this, '.');
  tql::WString result;
  result.reserve(ascii.size());
  for (char ch : ascii) result.push_back(ch == '.' ? separator : static_cast<char16_t>(ch));
  return result;
}

std::string Numeric::toStdString(char separator) const {
  return NumericAccess::text(*this, separator);
}

int32_t Numeric::compare(const Numeric& a, const Numeric& b) {
  if (a.sign() != b.sign()) return a.sign() < b.sign() ? -1 : 1;
  if (a.isZero()) return 0;
  const int32_t sign = a.sign();
  int32_t magnitudeOrder = 0;
  const int32_t scaleDifference = a.m_scale - b.m_scale;
  if (NumericAccess::fitsInt64(a) && NumericAccess::fitsInt64(b) && scaleDifference >= -18 &&
      scaleDifference <= 18) {
    // Common case: both fit in 64 bits and align within 128 bits.
    unsigned __int128 x = a.m_limb;
    unsigned __int128 y = b.m_limb;
    unsigned __int128 factor = 1;
    for (int32_t i = 0; i < (scaleDifference < 0 ? -scaleDifference : scaleDifference); ++i)
      factor *= 10;
    if (scaleDifference < 0) {
      x *= factor;
    } else {
      y *= factor;
    }
    magnitudeOrder = x < y ? -1 : (x > y ? 1 : 0);
  } else {
    BigInt x = NumericAccess::coefficient(a.abs());
    BigInt y = NumericAccess::coefficient(b.abs());
    if (scaleDifference < 0) {
      x *= pow10(-static_cast<int64_t>(scaleDifference));
    } else {
      y *= pow10(scaleDifference);
    }
    magnitudeOrder = x < y ? -1 : (x > y ? 1 : 0);
  }
  return sign * magnitudeOrder;
}

std::size_t Numeric::hash() const {
  // Normalized values have one representation, so hashing the members is consistent with ==.
  std::size_t h = std::hash<int64_t>()((static_cast<int64_t>(m_scale) << 1) | (m_negative ? 1 : 0));
  const uint64_t* const digits = limbs();
  for (int32_t i = 0; i < m_size; ++i) h = h * 1000003u ^ std::hash<uint64_t>()(digits[i]);
  return h;
}

Numeric Numeric::operator-() const {
  Numeric result = *this;
  if (!result.isZero()) result.m_negative = !result.m_negative;
  return result;
}

Numeric& Numeric::operator+=(const Numeric& other) {
  const int64_t scale = std::max(m_scale, other.m_scale);
  if (NumericAccess::fitsInt64(*this) && NumericAccess::fitsInt64(other) && scale - m_scale <= 18 &&
      scale - other.m_scale <= 18) {
    // Below 2^63 * 10^18 each, so the sum stays inside 128 bits.
    *this = NumericAccess::makeSmall(
        NumericAccess::smallCoefficient(*this) *
                NumericAccess::smallPow10(static_cast<int32_t>(scale - m_scale)) +
            NumericAccess::smallCoefficient(other) *
                NumericAccess::smallPow10(static_cast<int32_t>(scale - other.m_scale)),
        scale);
    return *this;
  }
  const BigInt sum = NumericAccess::coefficient(*this) * pow10(scale - m_scale) +
                     NumericAccess::coefficient(other) * pow10(scale - other.m_scale);
  *this = NumericAccess::make(sum, scale, kMaxDigits);
  return *this;
}

Numeric& Numeric::operator-=(const Numeric& other) { return *this += -other; }

Numeric& Numeric::operator*=(const Numeric& other) {
  if (NumericAccess::fitsInt64(*this) && NumericAccess::fitsInt64(other)) {
    *this = NumericAccess::makeSmall(
        NumericAccess::smallCoefficient(*this) * NumericAccess::smallCoefficient(other),
        static_cast<int64_t>(m_scale) + other.m_scale);
    return *this;
  }
  *this = NumericAccess::make(NumericAccess::coefficient(*this) * NumericAccess::coefficient(other),
                              static_cast<int64_t>(m_scale) + other.m_scale, kMaxDigits);
  return *this;
}

Numeric& Numeric::operator/=(const Numeric& other) {
  if (other.isZero()) throwPlatformError(u"Division by zero");
  if (isZero()) return *this;
  if (NumericAccess::fitsInt64(*this) && NumericAccess::fitsInt64(other)) {
    Numeric quotient;
    if (NumericAccess::divideSmall(*this, other, quotient)) {
      *this = quotient;
      return *this;
    }
  }
  const BigInt dividend = NumericAccess::coefficient(*this);
  const BigInt divisor = NumericAccess::coefficient(other);
  // Enough extra digits that the integer quotient has kMaxDigits + 1 of them: every quotient that
  // terminates within kMaxDigits digits then comes out with a zero remainder.
  const int64_t extra =
      std::max<int64_t>(0, kMaxDigits + 1 + countDigits(boost::multiprecision::abs(divisor)) -
                               countDigits(boost::multiprecision::abs(dividend)));
  BigInt quotient;
  BigInt remainder;
  boost::multiprecision::divide_qr(dividend * pow10(extra), divisor, quotient, remainder);
  const int64_t scale = static_cast<int64_t>(m_scale) - other.m_scale + extra;
  if (remainder == 0) {
    BigInt magnitude = boost::multiprecision::abs(quotient);
    const int64_t trimmed = countDigits(magnitude) - stripTrailingZeros(magnitude);
    if (trimmed <= kMaxDigits) {
      *this = NumericAccess::make(quotient, scale, kMaxDigits);
      return *this;
    }
  }
  // The quotient holds at least kDivisionDigits + 1 correct leading digits, so rounding it once
  // at that position is rounding the true quotient.
  *this = NumericAccess::make(quotient, scale, kDivisionDigits);
  return *this;
}

}  // namespace core
