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
      {"a tiny scale runs to the last date", 864, 1e-300,
       core::Date::fromTicks(core::Date::kMaxTicks)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(viewEndOf(begin, c.width, c.pixelsPerSecond), c.end);
  }
}

// The closed form of widening the whole interval for a value text gives the end that stepping one
// unit at a time gives, for every fixed-length unit and at the edges: a text that fits at once,
// one that starts before the interval, room wider than the body, and the end of the date range.
TEST(GanttTimeStepsTest, TheWidenedEndInClosedFormIsTheStepwiseEnd) {
  constexpr int32_t kMinute = 10, kHour = 20, kWeek = 40, kYear = 70;
  const core::Date day(2024, 5, 1);
  const core::Date nearTheEnd =
      core::Date::fromTicks(core::Date::kMaxTicks - 40 * uint64_t{core::Date::kTicksPerDay});
  const core::Date last = core::Date::fromTicks(core::Date::kMaxTicks);
  const auto at = [](core::Date date, int64_t seconds) {
    return date + core::DateSpan(seconds * 10000);
  };
  struct Case {
    const char* name;
    WholeIntervalWidening widening;
    bool widens;
  };
  const Case cases[] = {
      {"seconds over a day", {day, at(day, 86400), kSecond, 800, at(day, 86390), 100}, true},
      {"seconds, a narrow body", {day, at(day, 86400), kSecond, 150, at(day, 86000), 149}, true},
      {"minutes over a week",
       {day, at(day, 7 * 86400), kMinute, 640, at(day, 7 * 86400 - 60), 90},
       true},
      {"hours over a month",
       {day, at(day, 31 * 86400), kHour, 1000, at(day, 31 * 86400), 300},
       true},
      {"days, room as wide as the body",
       {day, at(day, 10 * 86400), kDay, 100, at(day, 10 * 86400), 100},
       true},
      {"weeks", {day, at(day, 70 * 86400), kWeek, 500, at(day, 69 * 86400), 250}, true},
      {"months step as before",
       {day, core::Date(2024, 8, 31, 23, 59, 59), kMonth, 400, core::Date(2024, 8, 30), 120},
       true},
      {"years step as before",
       {day, core::Date(2026, 12, 31, 23, 59, 59), kYear, 400, core::Date(2026, 12, 1), 150},
       true},
      {"the text fits at once", {day, at(day, 86400), kSecond, 800, at(day, 3600), 100}, false},
      {"the text starts before the interval",
       {day, at(day, 86400), kSecond, 800, at(day, -60), 100000},
       false},
      {"the date range ends first",
       {nearTheEnd, at(nearTheEnd, 20 * 86400), kDay, 100, at(nearTheEnd, 20 * 86400), 500},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Date stepwise = widenedWholeIntervalEndStepwise(c.widening);
    EXPECT_EQ(widenedWholeIntervalEnd(c.widening), stepwise);
    EXPECT_EQ(stepwise != c.widening.end, c.widens);
    EXPECT_TRUE(textFitsWholeInterval(c.widening, stepwise) ||
                stepwise.ticks() + 86400ull * 10000 > last.ticks());
  }
}

}  // namespace
}  // namespace chart::test
