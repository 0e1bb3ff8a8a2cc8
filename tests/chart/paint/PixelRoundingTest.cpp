// Pixel rounding gives, for every double, what rounding through floor and ceil gives: half away
// from zero (after the double sum value +- 0.5), saturated at the int32 range, NaN as 0; the
// pixel floor gives what std::floor gives.
#include "paint/PixelRounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace chart {
namespace {

/// The rounding as first written, the reference the painters' pictures were made with.
int32_t referenceRound(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = value < 0.0 ? std::ceil(value - 0.5) : std::floor(value + 0.5);
  if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

uint64_t bitsOf(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

/// roundPixel as the reference rounds, and floorPixel as std::floor to the bit.
void expectSameAsReference(double value) {
  EXPECT_EQ(roundPixel(value), referenceRound(value)) << std::hexfloat << value;
  if (std::isnan(value))
    EXPECT_TRUE(std::isnan(floorPixel(value)));
  else
    EXPECT_EQ(bitsOf(floorPixel(value)), bitsOf(std::floor(value))) << std::hexfloat << value;
}

TEST(PixelRoundingTest, AgreesWithFloorAndCeilOnEdgesAndTheirNeighbours) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  const std::vector<double> edges = {0.0,
                                     0.5,
                                     1.0,
                                     1.5,
                                     2.5,
                                     1e-300,
                                     kTiny,
                                     0.49999999999999994,
                                     0.5000000000000001,
                                     1234.5,
                                     4503599627370495.5,
                                     4503599627370496.0,
                                     9007199254740993.0,
                                     2147483646.5,
                                     2147483647.0,
                                     2147483647.5,
                                     2147483648.0,
                                     2147483648.5,
                                     4294967295.5,
                                     4294967296.0,
                                     4294967296.5,
                                     1e10,
                                     1e19,
                                     9223372036854775808.0,
                                     1e300,
                                     kMax,
                                     kInf};
  for (const double edge : edges) {
    for (const double value : {edge, -edge}) {
      expectSameAsReference(value);
      expectSameAsReference(std::nextafter(value, kInf));
      expectSameAsReference(std::nextafter(value, -kInf));
    }
  }
  expectSameAsReference(std::numeric_limits<double>::quiet_NaN());
  expectSameAsReference(-std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(roundPixel(-2.5), -3);
  EXPECT_EQ(roundPixel(2.5), 3);
  EXPECT_EQ(roundPixel(-kInf), std::numeric_limits<int32_t>::min());
}

TEST(PixelRoundingTest, AgreesWithFloorAndCeilOnQuartersAndRandomDoubles) {
  for (int64_t quarter = -40000; quarter <= 40000; ++quarter) expectSameAsReference(quarter / 4.0);
  // Random bit patterns cover every exponent; random doubles near the int32 range its edge.
  std::mt19937_64 generator(20261228);
  std::uniform_real_distribution<double> nearRange(-4.5e9, 4.5e9);
  for (int i = 0; i < 200000; ++i) {
    const uint64_t bits = generator();
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    expectSameAsReference(value);
    expectSameAsReference(nearRange(generator));
  }
}

}  // namespace
}  // namespace chart
