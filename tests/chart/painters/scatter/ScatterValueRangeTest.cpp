// The grid values of a scatter range, worked out in integers where they can be: every one the
// double of the exact decimal sum.
#include "painters/scatter/ScatterValueRange.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace chart {
namespace {

// Values are compared by bit pattern, so a difference in the last place counts as a mismatch, and
// so does a zero of the other sign, which == on doubles would let pass.
uint64_t bitsOf(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TEST(ScatterValueRangeTest, StepValuesAreTheDoublesOfTheDecimalSums) {
  // The cases sit on both sides of the limits. "Sums near 2^53", for one, starts at
  // 9007199254730000 and runs 20000 steps of 1, so it passes 9007199254740992 after 10992 steps.
  const struct {
    const char* name;
    const char* minimum;
    const char* step;
    int32_t stepCount;
  } cases[] = {
      {"whole points", "1", "1", 5000},
      {"from nought by thousands", "0", "1000", 300},
      {"tenths", "-3.7", "0.1", 4000},
      {"quarters below nought", "-250.25", "0.25", 2000},
      {"fifteen places", "0.000000000000001", "0.000000000000003", 1000},
      {"sixteen places, as decimals", "0.0000000000000001", "0.1", 100},
      {"sums near 2^53", "9007199254730000", "1", 20000},
      {"sums past 2^53, as decimals", "9007199254740000", "7", 3000},
      {"sums of places past 2^53, as decimals", "900719925474.0001", "0.0003", 30000},
      {"a step below nought", "12.5", "-0.5", 400},
      {"a step of nought", "42.42", "0", 10},
      {"beyond the integers' reach, as decimals", "1e300", "1e298", 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScatterValueRange range;
    range.minimum = core::Numeric::fromString(c.minimum);
    range.step = core::Numeric::fromString(c.step);
    range.stepCount = c.stepCount;
    const ScatterStepValues values(range);
    int64_t differing = 0;
    // The last step itself is included, so a stepCount of 5000 checks 5001 values. Mismatches are
    // counted and reported once for each case, which keeps a failure to one message.
    for (int64_t i = 0; i <= c.stepCount; ++i)
      differing += bitsOf(values.at(i)) !=
                   bitsOf((range.minimum + core::Numeric(i) * range.step).toDouble());
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace chart
