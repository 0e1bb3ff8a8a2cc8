#pragma once
// The shortest decimal digits of a double, straight from its bits: the digits that
// std::to_chars(value) writes (the fewest that read back as the same double, the nearest of them
// on a choice, ties to even), without writing and reading text. The method scales the double's
// rounding interval by a 128-bit power of ten rounded up, and rounds the products to odd so that
// their low bit says whether anything was cut; the two candidate lengths are then one decimal
// apart, and at most one candidate of the shorter length lies in the interval.
#include <array>
#include <bit>
#include <cstdint>

namespace core::detail {

/// floor(e * log2(10)) for |e| <= 1233.
constexpr int32_t floorLog2Pow10(int32_t e) { return (e * 1741647) >> 19; }
/// floor(e * log10(2)) for |e| <= 2620.
constexpr int32_t floorLog10Pow2(int32_t e) { return (e * 1262611) >> 22; }
/// floor(log10(3/4 * 2^e)) for -2985 <= e <= 2936.
constexpr int32_t floorLog10ThreeQuartersPow2(int32_t e) { return (e * 1262611 - 524031) >> 22; }

struct Pow10Bits {
  uint64_t high;
  uint64_t low;
};

/// The largest power this table holds: that of the smallest subnormal.
constexpr int32_t kMaxPow10Bits = 324;

/// For n = 0..kMaxPow10Bits: floor(10^n / 2^(floorLog2Pow10(n) - 127)) + 1, the top 128 bits of
/// 10^n rounded up (an exact 10^n, which has fewer bits, is shifted up first).
constexpr std::array<Pow10Bits, kMaxPow10Bits + 1> makePow10Bits() {
  // 10^324 < 2^1077: 17 limbs, little-endian.
  constexpr int kLimbs = 17;
  std::array<uint64_t, kLimbs> power{};
  power[0] = 1;
  std::array<Pow10Bits, kMaxPow10Bits + 1> table{};
  for (int32_t n = 0; n <= kMaxPow10Bits; ++n) {
    if (n > 0) {
      unsigned __int128 carry = 0;
      for (uint64_t& limb : power) {
        const unsigned __int128 product = static_cast<unsigned __int128>(limb) * 10 + carry;
        limb = static_cast<uint64_t>(product);
        carry = product >> 64;
      }
    }
    const int32_t bits = floorLog2Pow10(n) + 1;
    // Bits [bits - 128, bits) of the power, reading below bit 0 as zeros.
    const auto bitAt = [&power](int32_t i) -> uint64_t {
      return i < 0 ? 0 : (power[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1;
    };
    uint64_t high = 0;
    uint64_t low = 0;
    for (int32_t i = bits - 1; i >= bits - 64; --i) high = (high << 1) | bitAt(i);
    for (int32_t i = bits - 65; i >= bits - 128; --i) low = (low << 1) | bitAt(i);
    ++low;
    if (low == 0) ++high;
    table[static_cast<std::size_t>(n)] = {high, low};
  }
  return table;
}

inline constexpr std::array<Pow10Bits, kMaxPow10Bits + 1> kPow10Bits = makePow10Bits();

/// The bits of g * cp from 2^128 up, with the lowest set when any lower bit is.
inline uint64_t roundToOdd(const Pow10Bits& g, uint64_t cp) {
  const unsigned __int128 low = static_cast<unsigned __int128>(g.low) * cp;
  const unsigned __int128 high = static_cast<unsigned __int128>(g.high) * cp + (low >> 64);
  return static_cast<uint64_t>(high >> 64) | (static_cast<uint64_t>(high) > 1 ? 1 : 0);
}

/// |value| = digits * 10^exponent with the fewest digits (trailing zeros possible), for a finite
/// nonzero value below 2^53 in magnitude; false, touching nothing, for any other value. Above
/// 2^53 a whole number's text may give its exact digits rather than the shortest.
inline bool shortestDigits(double value, uint64_t& digits, int32_t& exponent) {
  const uint64_t bits = std::bit_cast<uint64_t>(value) & ~(uint64_t{1} << 63);
  constexpr uint64_t kTwoTo53 = 0x4340000000000000;
  if (bits == 0 || bits >= kTwoTo53) return false;
  constexpr uint64_t kHidden = uint64_t{1} << 52;
  const uint64_t fraction = bits & (kHidden - 1);
  const auto biased = static_cast<int32_t>(bits >> 52);
  const uint64_t c = biased != 0 ? fraction | kHidden : fraction;
  const int32_t q = biased != 0 ? biased - 1075 : -1074;
  // A whole number below 2^53 is its own shortest text.
  if (q <= 0 && q > -53 && (c & ((uint64_t{1} << -q) - 1)) == 0) {
    digits = c >> -q;
    exponent = 0;
    return true;
  }
  const bool even = (c & 1) == 0;
  // At a power of two the next lower double is half as far away as the next higher one.
  const bool lowerCloser = fraction == 0 && biased > 1;
  const uint64_t cbl = 4 * c - 2 + (lowerCloser ? 1 : 0);
  const uint64_t cb = 4 * c;
  const uint64_t cbr = 4 * c + 2;
  const int32_t k = lowerCloser ? floorLog10ThreeQuartersPow2(q) : floorLog10Pow2(q);
  // q <= 0 here, so -k is 0..324.
  const int32_t h = q + floorLog2Pow10(-k) + 1;
  const Pow10Bits& g = kPow10Bits[static_cast<std::size_t>(-k)];
  const uint64_t vbl = roundToOdd(g, cbl << h);
  const uint64_t vb = roundToOdd(g, cb << h);
  const uint64_t vbr = roundToOdd(g, cbr << h);
  // An even significand's interval holds its ends: they read back to it.
  const uint64_t lower = vbl + (even ? 0 : 1);
  const uint64_t upper = vbr - (even ? 0 : 1);
  const uint64_t s = vb / 4;
  if (s >= 10) {
    const uint64_t sp = s / 10;
    const bool upInside = lower <= 40 * sp;
    const bool wpInside = 40 * sp + 40 <= upper;
    if (upInside != wpInside) {
      digits = sp + (wpInside ? 1 : 0);
      exponent = k + 1;
      return true;
    }
  }
  const bool uInside = lower <= 4 * s;
  const bool wInside = 4 * s + 4 <= upper;
  if (uInside != wInside) {
    digits = s + (wInside ? 1 : 0);
    exponent = k;
    return true;
  }
  // Both neighbours read back: the nearer one, ties to even.
  const uint64_t mid = 4 * s + 2;
  const bool roundUp = vb > mid || (vb == mid && (s & 1) != 0);
  digits = s + (roundUp ? 1 : 0);
  exponent = k;
  return true;
}

}  // namespace core::detail
