// Values drawn outside the value scale: the shortcut for values inside it against the decimal rule.
#include "paint/ScaleClamping.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace chart {
namespace {

// Every value lands where the decimal rule puts it, bit for bit (the sign of zero too): on and
// one or two doubles beside each bound's nearest double, where bounds that no double holds
// (0.1, 0.3) or that no double reaches (beyond the doubles' range, below the least) decide by
// their decimals; at zero, the doubles' ends, infinities and NaN; and over and around the scale.
TEST(ScaleClampingTest, EveryValueLandsWhereTheDecimalRulePutsIt) {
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
    std::vector<double> values = {0.0,
                                  -0.0,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  kInfinity,
                                  -kInfinity,
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min()};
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

}  // namespace
}  // namespace chart
