// Steps along the Gantt time axis end: a level without length or at the end of the date range
// has no next period, and a scale of 0 never gives an endless view.
#include <gtest/gtest.h>

#include <limits>

#include "gantt/layout/GanttTimeSteps.h"

namespace chart::test {
namespace {

constexpr int32_t kSecond = 5;
constexpr int32_t kDay = 30;
constexpr int32_t kMonth = 50;

TEST(GanttTimeStepsTest, ThePeriodAfterADateIsLaterOrAbsent) {
  struct Case {
    const char* name;
    core::Date date;
    int32_t unit, repetition;
    std::optional<core::Date> next;
  };
  const core::Date last = core::Date::fromTicks(core::Date::kMaxTicks);
  const Case cases[] = {
      {"two days", core::Date(2024, 3, 10), kDay, 2, core::Date(2024, 3, 12)},
      {"a month", core::Date(2024, 1, 31), kMonth, 1, core::Date(2024, 2, 29)},
      {"a second", core::Date(2024, 3, 10), kSecond, 1, core::Date(2024, 3, 10, 0, 0, 1)},
      {"repetition 0", core::Date(2024, 3, 10), kDay, 0, std::nullopt},
      {"negative repetition", core::Date(2024, 3, 10), kDay, -1, std::nullopt},
      {"no unit", core::Date(2024, 3, 10), 7, 1, std::nullopt},
      {"the end of the date range", last, kDay, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nextPeriodStart(c.date, c.unit, c.repetition), c.next);
  }
}

TEST(GanttTimeStepsTest, TheViewEndIsFiniteForEveryScale) {
  struct Case {
    const char* name;
    int32_t width;
    double pixelsPerSecond;
    core::Date end;
  };
  const core::Date begin(2024, 3, 10);
  const Case cases[] = {
      {"a day of 864 pixels", 864, 0.01, core::Date(2024, 3, 11)},
      {"scale 0", 864, 0.0, begin},
      {"negative scale", 864, -1.0, begin},
      {"not a number", 864, std::numeric_limits<double>::quiet_NaN(), begin},
      {"no width", 0, 0.01, begin},
      {"a tiny scale runs to the last date", 864, 1e-300, core::Date::fromTicks(core::Date::kMaxTicks)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(viewEndOf(begin, c.width, c.pixelsPerSecond), c.end);
  }
}

}  // namespace
}  // namespace chart::test
