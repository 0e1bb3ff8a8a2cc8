/*
 * Checks two ways of bringing a wider number into int32: clamping an int64 and rounding a double
 * with halves going away from zero. Both hold values beyond the range at its nearer end. The
 * tables concentrate on the places where the result switches, such as the halves and the
 * neighbours of the int32 limits.
 */
#include "platform/core/Int32Conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace core {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Int32Conversion, SaturateHoldsWideValuesToTheInt32Range) {
  struct Case {
    const char* name;
    int64_t value;
    int32_t expected;
  };
  // The limits are widened to int64 before 1 is added or taken away, as the sum would overflow in
  // int32.
  const Case cases[] = {
      {"zero", 0, 0},
      {"a negative value", -17, -17},
      {"the largest int32", kMax, kMax},
      {"one beyond the largest", int64_t{kMax} + 1, kMax},
      {"the smallest int32", kMin, kMin},
      {"one below the smallest", int64_t{kMin} - 1, kMin},
      {"the largest int64", std::numeric_limits<int64_t>::max(), kMax},
      {"the smallest int64", std::numeric_limits<int64_t>::min(), kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(saturate(c.value), c.expected);
  }
}

TEST(Int32Conversion, RoundHalfAwayRoundsHalvesOutwardAndSaturates) {
  struct Case {
    const char* name;
    double value;
    int32_t expected;
  };
  // Halves go outward: 2.5 gives 3 and -2.5 gives -3. NaN has no place in the order and gives 0.
  // Near the limits the rounding must not step outside: 2147483646.5 reaches kMax, 2147483647.5
  // would be one more and is held there, and -2147483647.5 lands exactly on kMin.
  const Case cases[] = {
      {"NaN", std::nan(""), 0},
      {"negative NaN", -std::nan(""), 0},
      {"infinity", kInf, kMax},
      {"minus infinity", -kInf, kMin},
      {"the largest double", std::numeric_limits<double>::max(), kMax},
      {"the smallest double", std::numeric_limits<double>::lowest(), kMin},
      {"minus zero", -0.0, 0},
      {"a half", 0.5, 1},
      {"minus a half", -0.5, -1},
      {"two and a half", 2.5, 3},
      {"minus two and a half", -2.5, -3},
      {"just below a half, as the double sum with 0.5 gives", 0.49999999999999994, 1},
      {"just above minus a half, likewise", -0.49999999999999994, -1},
      {"below a half", 0.4999, 0},
      {"above minus a half", -0.4999, 0},
      {"the largest int32", 2147483647.0, kMax},
      {"the largest int32 and a little", 2147483647.4, kMax},
      {"the largest int32 and a half", 2147483647.5, kMax},
      {"half below the largest int32", 2147483646.5, kMax},
      {"just below that half", 2147483646.49, 2147483646},
      {"the smallest int32", -2147483648.0, kMin},
      {"the smallest int32 and a half", -2147483648.5, kMin},
      {"half above the smallest int32", -2147483647.5, kMin},
      {"2^32, where the fast path ends", 4294967296.0, kMax},
      {"minus 2^32", -4294967296.0, kMin},
      {"far beyond", 1e300, kMax},
      {"far below", -1e300, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(roundHalfAway(c.value), c.expected);
  }
}

}  // namespace
}  // namespace core
