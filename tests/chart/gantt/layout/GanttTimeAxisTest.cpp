/*
 * Checks how GanttTimeAxis turns dates into x coordinates, including rounding, int32 limits and
 * scales that are zero or not a number.
 */
#include "gantt/layout/GanttTimeAxis.h"

#include <gtest/gtest.h>

#include <limits>

namespace chart::test {
namespace {

TEST(GanttTimeAxisTest, DatesMapThroughWholeSecondsAndSaturate) {
  const core::Date begin(2024, 1, 1);
  // Offsets are in ticks, 10000 to the second, and signed so that a case can lie before the view.
  const auto at = [&](int64_t ticks) {
    return core::Date::fromTicks(
        static_cast<uint64_t>(static_cast<int64_t>(begin.ticks()) + ticks));
  };
  struct Case {
    const char* name;
    double pixelsPerSecond;
    core::Date date;
    int32_t x;
  };
  const Case cases[] = {
      {"the view's start", 1.0, begin, 100},
      {"a second later", 2.5, at(10000), 102},
      {"part of a second is dropped", 1.0, at(19999), 101},
      {"before the view", 1.0, at(-10000), 99},
      {"part of a second before is dropped towards zero", 1.0, at(-19999), 99},
      {"far after the view", 1000.0, core::Date(3000, 1, 1), std::numeric_limits<int32_t>::max()},
      {"far before the view", 1000.0, core::Date(1000, 1, 1),
       std::numeric_limits<int32_t>::min() + 100},
      {"no scale", 0.0, core::Date(2900, 1, 1), 100},
      {"no number", std::numeric_limits<double>::quiet_NaN(), at(10000), 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GanttTimeAxis(100, begin, c.pixelsPerSecond).dateToX(c.date), c.x);
  }
  // A time position past the last date maps as the last date.
  const GanttTimeAxis axis(0, begin, 1e-6);
  // Unclamped, the largest tick count is about 1.8e15 seconds, or 1.8e9 px at this scale. That
  // still fits an int32, so only clamping the date can make both sides equal.
  EXPECT_EQ(axis.ticksToX(std::numeric_limits<uint64_t>::max()),
            axis.ticksToX(core::Date::kMaxTicks));
}

}  // namespace
}  // namespace chart::test
