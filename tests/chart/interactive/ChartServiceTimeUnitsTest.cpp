// Time-unit arithmetic of the chart service over the platform's dates.
#include <gtest/gtest.h>

#include "ChartService.h"
#include "chart/interactive/ChartServiceTestSupport.h"
#include "platform/core/Exception.h"

namespace chart {
namespace {

using ChartServiceTimeUnits = test::ServiceProcessTest;

// A day in ticks. A second has 10000 of them, so 86400 * 10000 = 864000000.
constexpr int64_t kDay = 864000000;

// Leaving out the time gives midnight, so a case names a time just where it matters.
core::Date date(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                int32_t second = 0) {
  return core::Date(year, month, day, hour, minute, second);
}

TEST_F(ChartServiceTimeUnits, AddingUnits) {
  struct Case {
    const char* name;
    core::Date start;
    // The unit codes, as the case names show: 5 second, 10 minute, 20 hour, 30 day, 40 week, 50
    // month, 60 quarter, 70 year.
    int32_t unit;
    int32_t count;
    core::Date expected;
    // True when the day had to be cut to the length of the target month. January 31 plus a month
    // sets it, January 15 plus a month does not.
    bool expectedClamped;
  };
  // Month steps keep the day and time where they can. November 30 plus a quarter would be February
  // 30, which becomes February 29 in 2024. Shorter units add a plain span: 100 hours are 4 days
  // and 4 hours, so January 5 at 04:00.
  const Case cases[] = {
      {"a month from January 31 clamps to February 29", date(2024, 1, 31), 50, 1, date(2024, 2, 29),
       true},
      {"a month from January 31 in a common year", date(2023, 1, 31), 50, 1, date(2023, 2, 28),
       true},
      {"a month from January 15", date(2024, 1, 15), 50, 1, date(2024, 2, 15), false},
      {"a month back from March 31", date(2024, 3, 31, 10, 30), 50, -1, date(2024, 2, 29, 10, 30),
       true},
      {"minus three quarters is nine months back", date(2024, 11, 20), 60, -3, date(2024, 2, 20),
       false},
      {"a quarter from November 30", date(2023, 11, 30), 60, 1, date(2024, 2, 29), true},
      {"a year from February 29", date(2024, 2, 29), 70, 1, date(2025, 2, 28), true},
      {"a year from March 1", date(2024, 3, 1), 70, 2, date(2026, 3, 1), false},
      {"100 hours", date(2024, 1, 1), 20, 100, date(2024, 1, 5, 4), false},
      {"90 seconds", date(2024, 1, 1), 5, 90, date(2024, 1, 1, 0, 1, 30), false},
      {"minus 2 minutes", date(2024, 1, 1, 0, 1), 10, -2, date(2023, 12, 31, 23, 59), false},
      {"a week", date(2024, 1, 1), 40, 1, date(2024, 1, 8), false},
      {"three days", date(2024, 2, 27), 30, 3, date(2024, 3, 1), false},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as the opposite of the expected flag, so the call must write it in both outcomes; a
    // flag left untouched fails the case.
    bool clamped = !c.expectedClamped;
    EXPECT_EQ(service->addTimeUnits(c.start, c.unit, c.count, &clamped), c.expected);
    EXPECT_EQ(clamped, c.expectedClamped);
    EXPECT_EQ(service->addTimeUnits(c.start, c.unit, c.count, nullptr), c.expected)
        << "the flag is optional";
  }
}

// 100 hours are 100 * 36000000 = 3600000000 ticks, above the 32-bit maximum of 2147483647. A
// product formed in 32 bits would give a wrong date.
TEST_F(ChartServiceTimeUnits, HundredHoursAreFormedIn64Bits) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  const core::Date start = date(2024, 1, 1);
  EXPECT_EQ((service->addTimeUnits(start, 20, 100, nullptr) - start).ticks(), int64_t{3600000000});
}

TEST_F(ChartServiceTimeUnits, CodesThatAreNoUnitLeaveDateAndFlagAlone) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  const core::Date start = date(2024, 1, 31);
  // Values between, below and just above the real codes, plus a negated one: a code must match
  // exactly and is not rounded to a neighbouring unit.
  for (int32_t unit : {0, 4, 15, 45, 71, -50}) {
    SCOPED_TRACE(unit);
    // Set to true beforehand because an ordinary step without clamping would write false.
    bool clamped = true;
    EXPECT_EQ(service->addTimeUnits(start, unit, 3, &clamped), start);
    EXPECT_TRUE(clamped) << "untouched";
    EXPECT_EQ(service->beginOfUnit(start, unit), start);
    EXPECT_EQ(service->endOfUnit(start, unit), start);
    EXPECT_FALSE(service->isFixedLengthUnit(unit));
    EXPECT_EQ(service->unitLength(unit).ticks(), 0);
    EXPECT_EQ(service->approxUnitLength(unit).ticks(), 0);
    EXPECT_EQ(service->unitPartOrigin(unit), 0);
    EXPECT_EQ(service->unitPartOfDate(start, unit), 0);
  }
}

TEST_F(ChartServiceTimeUnits, ResultsOutsideTheDateRangeAreRefused) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  struct Case {
    const char* name;
    int32_t unit;
    int32_t count;
  };
  // The lowest 32-bit count is written as -2147483647 - 1 because the literal 2147483648 does not
  // fit in an int. The extreme counts also mean that the step must be computed without overflowing
  // before the range is checked.
  const Case cases[] = {
      {"years beyond 9999", 70, 2147483647},
      {"months before year 1", 50, -2147483647 - 1},
      {"weeks beyond the range", 40, 2147483647},
      {"days before the start", 30, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool clamped = true;
    EXPECT_THROW(service->addTimeUnits(date(2024, 5, 5), c.unit, c.count, &clamped),
                 core::Exception);
    EXPECT_TRUE(clamped) << "a refused step leaves the flag alone";
  }
}

TEST_F(ChartServiceTimeUnits, PeriodsLengthsAndParts) {
  struct Case {
    const char* name;
    int32_t unit;
    core::Date begin;
    core::Date endStart;  // the end is the last tick of the second that starts here
    // Zero marks a unit whose length depends on the calendar: month, quarter and year. Their
    // usable estimate is approxLength.
    int64_t length;
    int64_t approxLength;
    // The value from which the unit's parts are counted: 0 for seconds, minutes and hours, 1 for
    // days, weeks, months and quarters, and 0 for years.
    int32_t origin;
    int32_t part;
  };
  // Weeks begin on Monday, so this date belongs to the week of May 13 to May 19. May also falls in
  // the second quarter, which runs from April 1 to June 30.
  const core::Date sample = date(2024, 5, 15, 13, 47, 29);  // a Wednesday
  const Case cases[] = {
      {"second", 5, sample, sample, 10000, 10000, 0, 29},
      {"minute", 10, date(2024, 5, 15, 13, 47), date(2024, 5, 15, 13, 47, 59), 600000, 600000, 0,
       47},
      {"hour", 20, date(2024, 5, 15, 13), date(2024, 5, 15, 13, 59, 59), 36000000, 36000000, 0, 13},
      {"day", 30, date(2024, 5, 15), date(2024, 5, 15, 23, 59, 59), kDay, kDay, 1, 15},
      {"week", 40, date(2024, 5, 13), date(2024, 5, 19, 23, 59, 59), 7 * kDay, 7 * kDay, 1,
       sample.getYearWeek()},
      {"month", 50, date(2024, 5, 1), date(2024, 5, 31, 23, 59, 59), 0, 30 * kDay, 1, 5},
      {"quarter of 121 days", 60, date(2024, 4, 1), date(2024, 6, 30, 23, 59, 59), 0, 121 * kDay, 1,
       2},
      {"year", 70, date(2024, 1, 1), date(2024, 12, 31, 23, 59, 59), 0, 365 * kDay, 0, 2024},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(service->beginOfUnit(sample, c.unit), c.begin);
    // For a second, the end is the given date itself, without the 9999 ticks added for the longer
    // units.
    if (c.unit == 5) {
      EXPECT_EQ(service->endOfUnit(sample, c.unit), sample) << "a second is its own period";
    } else {
      // The period ends one tick before the next begins: the last second starts at endStart and
      // its final tick is 9999 later.
      EXPECT_EQ(service->endOfUnit(sample, c.unit).ticks(), c.endStart.ticks() + 9999);
    }
    // A unit counts as fixed exactly when its length is not zero, so the two answers must agree.
    EXPECT_EQ(service->isFixedLengthUnit(c.unit), c.length != 0);
    EXPECT_EQ(service->unitLength(c.unit).ticks(), c.length);
    EXPECT_EQ(service->approxUnitLength(c.unit).ticks(), c.approxLength);
    EXPECT_EQ(service->unitPartOrigin(c.unit), c.origin);
    EXPECT_EQ(service->unitPartOfDate(sample, c.unit), c.part);
    EXPECT_EQ(service->beginOfUnit(core::Date(), c.unit), core::Date())
        << "the empty date stays empty";
  }
}

TEST_F(ChartServiceTimeUnits, NamesComeFromTheBundle) {
  struct Case {
    const char* name;
    bool isDayFormat;
    // Read as a day format or as a unit, depending on isDayFormat. The two kinds of code are
    // numbered separately.
    int32_t code;
    const char16_t* text;
  };
  const Case cases[] = {
      {"second", false, 5, u"Second"},
      {"month", false, 50, u"Month"},
      {"quarter", false, 60, u"Quarter"},
      {"year", false, 70, u"Year"},
      {"no unit", false, 15, u""},
      {"month format", true, 1, u"MonthDay"},
      {"week-month format", true, 4, u"WeekDayMonthDay"},
      {"no format", true, 0, u""},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with a text so that an unknown code is seen to clear the name instead of leaving the
    // old one behind.
    tql::WString name(u"previous");
    if (c.isDayFormat) {
      service->dayFormatName(c.code, name);
    } else {
      service->unitName(c.code, name);
    }
    EXPECT_EQ(name, tql::WString(c.text));
  }
}

}  // namespace
}  // namespace chart
