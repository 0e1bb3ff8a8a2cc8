#include "render_model/TickPositions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace chart {
namespace {

constexpr double kTolerance = 2.220446049250313e-16;

/// The rule asked of every tick in turn.
bool nearAnyTick(double value, const std::vector<ScaleTick>& ticks) {
  for (const ScaleTick& tick : ticks)
    if (std::fabs(tick.position - value) <= kTolerance) return true;
  return false;
}

std::vector<ScaleTick> ticksAt(const std::vector<double>& positions) {
  std::vector<ScaleTick> ticks;
  for (double p : positions) {
    ScaleTick tick;
    tick.position = p;
    ticks.push_back(tick);
  }
  return ticks;
}

// Ordered look-ups answer as asking every tick does: unordered and repeated ticks, ticks at no
// number or at infinity, values a tolerance away on either side, and values beside no tick.
TEST(TickPositionsTest, ValuesAreNearATickExactlyWhenSomeTickIsWithinTheTolerance) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::vector<double>> tickSets = {
      {},
      {3.0, 1.0, 2.0, 2.0, 1e-17, -0.0},
      {nan, 5.0, -inf, inf, 0.1 + 0.2, 0.3},
      {1e-300, -1e-300, 4e-16, -4e-16},
  };
  std::vector<double> values = {0.0, -0.0, 1.0, 2.0,   3.0,   0.3,    0.1 + 0.2, 5.0,   4.0,
                                inf, -inf, nan, 1e-16, 3e-16, -3e-16, 1e-300,    6e-16, -1.0};
  for (double base : {0.0, 1e-17, 4e-16, -4e-16})
    for (int k = -3; k <= 3; ++k) values.push_back(base + k * 1.1e-16);
  for (const std::vector<double>& set : tickSets) {
    const std::vector<ScaleTick> ticks = ticksAt(set);
    const TickPositions positions(ticks, kTolerance);
    for (double value : values) {
      SCOPED_TRACE(value);
      EXPECT_EQ(positions.near(value), nearAnyTick(value, ticks));
    }
  }

  // Many close ticks with values among them.
  std::mt19937 random(46);
  std::uniform_int_distribution<int> step(-40, 40);
  std::vector<double> dense;
  for (int i = 0; i < 400; ++i) dense.push_back(0.5 + step(random) * 1e-16);
  const std::vector<ScaleTick> ticks = ticksAt(dense);
  const TickPositions positions(ticks, kTolerance);
  for (int i = 0; i < 2000; ++i) {
    const double value = 0.5 + step(random) * 0.7e-16;
    SCOPED_TRACE(value);
    ASSERT_EQ(positions.near(value), nearAnyTick(value, ticks));
  }
}

}  // namespace
}  // namespace chart
