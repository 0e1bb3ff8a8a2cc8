#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Numeric.h"

using core::Numeric;

namespace {

/// A double's number as the general text reader makes it from the double's shortest text: the
/// reference that Numeric(double) must match member for member.
Numeric numericThroughText(double value) {
  if (value == 0) return Numeric();
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(error, std::errc());
  return Numeric::fromString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

/// Sign, scale and coefficient equal: the same members, not only the same value.
::testing::AssertionResult sameNumeric(const Numeric& made, const Numeric& expected) {
  if (made.isNegative() == expected.isNegative() && made.scale() == expected.scale() &&
      made.magnitudeBytes() == expected.magnitudeBytes())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << made.toStdString() << " (scale " << made.scale() << ") instead of "
         << expected.toStdString() << " (scale " << expected.scale() << ")";
}

::testing::AssertionResult matchesText(double value) {
  ::testing::AssertionResult same = sameNumeric(Numeric(value), numericThroughText(value));
  if (!same) same << " for the double with bits " << std::bit_cast<uint64_t>(value);
  return same;
}

}  // namespace

TEST(NumericFromDoubleTest, HardCasesMatchTheTextReader) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kMinNormal = std::numeric_limits<double>::min();
  constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();
  struct Case {
    const char* name;
    double value;
    const char* text;  // nullptr: too long to spell out
  };
  const Case cases[] = {
      {"one tenth", 0.1, "0.1"},
      {"sum that rounds at the last place", 0.1 + 0.2, "0.30000000000000004"},
      {"a third", 1.0 / 3.0, "0.3333333333333333"},
      {"just above one", 1.0000000000000002, "1.0000000000000002"},
      {"just below one", 0.9999999999999999, "0.9999999999999999"},
      {"binary below its decimal", 2.675, "2.675"},
      {"whole number", 100.0, "100"},
      {"negative whole number", -7.0, "-7"},
      {"negative fraction", -2.5e-7, "-0.00000025"},
      {"exponent form, tiny", 1e-5, "0.00001"},
      {"seventeen digits after zeros", 0.00021793413373688968, "0.00021793413373688968"},
      {"exponent form, large", 1e16, "10000000000000000"},
      {"largest power in a double exactly", 1e22, "10000000000000000000000"},
      {"power that is not exact", 1e23, "100000000000000000000000"},
      {"two to the 53 plus one", 9007199254740993.0, "9007199254740992"},
      {"two to the 63", 9223372036854775808.0, "9223372036854775808"},
      {"two to the 64: twenty digits", 18446744073709551616.0, "18446744073709551616"},
      {"long whole number written plainly", 123456789012345680000.0, nullptr},
      {"seventeen digits with an exponent", 1.2345678901234567e-100, nullptr},
      {"negative zero", -0.0, "0"},
      {"largest", kMax, nullptr},
      {"lowest", -kMax, nullptr},
      {"smallest normal", kMinNormal, nullptr},
      {"largest subnormal", kMinNormal - kMinSubnormal, nullptr},
      {"smallest subnormal", kMinSubnormal, nullptr},
      {"negative subnormal", -3 * kMinSubnormal, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(matchesText(c.value));
    if (c.text != nullptr) {
      EXPECT_EQ(Numeric(c.value).toStdString(), c.text);
    }
    EXPECT_EQ(Numeric(c.value).toDouble(), c.value);
  }
  EXPECT_FALSE(Numeric(-0.0).isNegative());
  EXPECT_EQ(Numeric(-0.0).scale(), 0);
}

TEST(NumericFromDoubleTest, SampledDoublesMatchTheTextReader) {
  uint64_t state = 0x9e3779b97f4a7c15u;
  auto next = [&state] { return state = state * 6364136223846793005u + 1442695040888963407u; };
  std::vector<double> values;
  // Any bit pattern: every exponent, subnormals included.
  for (int i = 0; i < 100000; ++i) {
    const double value = std::bit_cast<double>(next());
    if (std::isfinite(value)) values.push_back(value);
  }
  // Whole numbers of every width, the decimals charts hold, and the neighbours of the powers of
  // ten, where the digit count changes.
  for (int i = 0; i < 50000; ++i) {
    const uint64_t whole = next() >> (next() % 64);
    values.push_back(static_cast<double>(whole));
    values.push_back(static_cast<double>(static_cast<int64_t>(next() % 2000001) - 1000000) / 100);
    values.push_back(50 + 30 * std::sin(0.00002 * i) +
                     std::ldexp(static_cast<double>(next()), -68));
  }
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (int exponent = -323; exponent <= 308; ++exponent) {
    const double power = std::pow(10.0, exponent);
    for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, kInfinity)}) {
      values.push_back(value);
      values.push_back(-value);
    }
  }
  // The powers of two, where the next lower double is nearer than the next higher one, and the
  // smallest significands of every binary exponent.
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    const double power = std::ldexp(1.0, exponent);
    for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, kInfinity),
                         3 * power, 5 * power})
      if (std::isfinite(value)) values.push_back(value);
  }
  // Decimals of one to seventeen digits in every decade, and the doubles beside them.
  for (int i = 0; i < 20000; ++i) {
    const uint64_t digits = next() % 100000000000000000u >> (next() % 57);
    const double value =
        static_cast<double>(digits) * std::pow(10.0, static_cast<int>(next() % 600) - 320);
    if (!std::isfinite(value)) continue;
    values.push_back(value);
    values.push_back(std::nextafter(value, 0.0));
    values.push_back(std::nextafter(value, kInfinity));
  }
  for (double value : values) ASSERT_TRUE(matchesText(value));
}
