// The value scale's decimal arithmetic: each shortcut against the decimal rule it stands for.
#include "paint/ScaleDecimals.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace chart {
namespace {

/// Zeros of both signs, NaN, infinities, the ends of the doubles and the least ones.
std::vector<double> edgeValues() {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  using Limits = std::numeric_limits<double>;
  return {0.0,
          -0.0,
          Limits::quiet_NaN(),
          kInfinity,
          -kInfinity,
          Limits::max(),
          -Limits::max(),
          Limits::denorm_min(),
          -Limits::denorm_min(),
          Limits::min()};
}

// Every value lands where the decimal rule puts it, bit for bit (the sign of zero too): on and
// one or two doubles beside each bound's nearest double, where bounds that no double holds
// (0.1, 0.3) or that no double reaches (beyond the doubles' range, below the least) decide by
// their decimals; at zero, the doubles' ends, infinities and NaN; and over and around the scale.
TEST(ScaleDecimalsTest, EveryValueLandsWhereTheDecimalRulePutsIt) {
  const struct {
    const char* name;
    const char* least;
    const char* greatest;
  } scales[] = {
      {"whole", "0", "100"},
      {"no double holds the bounds", "0.1", "0.3"},
      {"below zero", "-7.25", "-0.000001"},
      {"beyond the doubles", "-1e400", "1e400"},
      {"below the least double", "-1e-400", "1e-400"},
      {"one value", "20", "20"},
      {"reversed", "100", "0"},
      {"many digits", "1.00000000000000000000000001", "1.00000000000000000000000003"},
  };
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const auto& scale : scales) {
    SCOPED_TRACE(scale.name);
    const core::Numeric least = core::Numeric::fromString(scale.least);
    const core::Numeric greatest = core::Numeric::fromString(scale.greatest);
    std::vector<double> values = edgeValues();
    for (const core::Numeric& bound : {least, greatest}) {
      const double nearest = bound.toDouble();
      double below = nearest, above = nearest;
      values.push_back(nearest);
      for (int step = 0; step < 2; ++step) {
        values.push_back(below = std::nextafter(below, -kInfinity));
        values.push_back(above = std::nextafter(above, kInfinity));
      }
    }
    const double from = least.toDouble(), to = greatest.toDouble();
    const double span = std::isfinite(to - from) && to != from ? to - from : 1.0;
    for (int i = -300; i <= 1300; ++i) values.push_back(from + span * (i / 1000.0 + 1e-7 * i));
    for (const double value : values) {
      SCOPED_TRACE(value);
      EXPECT_EQ(std::bit_cast<uint64_t>(clampToScaleRange(value, least, greatest)),
                std::bit_cast<uint64_t>(clampToScaleRangeExactly(value, least, greatest)));
    }
  }
}

// Every quotient reads back as the decimal quotient does, bit for bit: over divisors of one and
// of many digits, below one, negative and at the edge of the shortcut's denominators; values of
// every magnitude, signs, zeros, ends of the doubles, infinities and NaN; and values whose
// quotient lies so near a midpoint between doubles that a 64-bit rounding lands on it.
TEST(ScaleDecimalsTest, EveryQuotientReadsBackAsTheDecimalQuotient) {
  const char* const divisors[] = {"10",    "20",          "0.5",         "25",   "3",
                                  "7",     "0.3",         "-4",          "1e-5", "1e30",
                                  "4999",  "68719476735", "68719476737", "2.5",  "123456789.123",
                                  "1e-40", "0.0000000001"};
  std::vector<double> values = edgeValues();
  for (const double whole : {0x1p53, 0x1p53 - 1, 0x1p51 + 0.5}) values.push_back(whole);
  // A fixed sequence over magnitudes from 1e-320 to 1e25, both signs.
  uint64_t state = 0x9E3779B97F4A7C15u;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const double unit = static_cast<double>(state >> 11) * 0x1p-53;
    const double value = std::pow(10.0, -320.0 + 345.0 * ((i % 97) / 96.0)) * (1.0 + unit);
    values.push_back(i % 2 ? -value : value);
    values.push_back(std::round(value * 1000.0) / 1000.0);
  }
  // Whole values A with A * 2^13 one off a multiple of 4999: A / 4999 lies 1 / (4999 * 2^13)
  // from a midpoint between doubles near 2^40, within half a step of the 64-bit numbers there.
  for (uint64_t a = (uint64_t{1} << 40) * 4999; values.size() < 40100; ++a)
    if ((a * 8192) % 4999 == 1 || (a * 8192) % 4999 == 4998)
      values.push_back(static_cast<double>(a));
  for (const char* text : divisors) {
    SCOPED_TRACE(text);
    const core::Numeric divisor = core::Numeric::fromString(text);
    for (const double value : values) {
      SCOPED_TRACE(value);
      ASSERT_EQ(std::bit_cast<uint64_t>(decimalQuotient(value, divisor)),
                std::bit_cast<uint64_t>(decimalQuotientExactly(value, divisor)));
    }
  }
  EXPECT_THROW(decimalQuotient(1.5, core::Numeric()), core::Exception);
}

}  // namespace
}  // namespace chart
