/*
 * Checks Date and DateSpan: conversion between calendar parts, ISO-like text and ticks, calendar
 * steps and period boundaries, span arithmetic, and the clocks behind the current date. A tick is
 * 1/10000 of a second, counted from 0001-01-01T00:00:00, which is also the empty date. Parts and
 * text are limited to the years 1000 to 3000 with the empty date as an exception for text, while
 * ticks and arithmetic reach to the end of 9999. Whatever falls outside raises core::Exception.
 * The clock tests swap a process-wide calendar clock and must put the former one back.
 */
#include "platform/core/Date.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/DateSpan.h"
#include "platform/host/TestClocks.h"
#include "platform/tql/Utf.h"

namespace {

using core::Date;
using core::DateSpan;

Date date(const char* text) { return Date::fromString(std::string_view(text)); }

TEST(DateTest, PartsTextAndTicksAgree) {
  struct Case {
    const char* name;
    int32_t year, month, day, hour, minute, second;
    uint64_t ticks;
    const char* text;
    int32_t weekDay;
  };
  // Ticks can be checked by hand: 1970-01-01 is 719162 days after the start, and 719162 *
  // 864000000 ticks a day gives 621355968000000. Weekdays run from 1 for Monday to 7 for Sunday.
  // Day 0 was a Monday and 719162 % 7 is 3, so the epoch is a Thursday, 4.
  const Case cases[] = {
      {"first year", 1000, 1, 1, 0, 0, 0, 315253728000000ULL, "1000-01-01T00:00:00", 3},
      {"last year", 3000, 1, 1, 0, 0, 0, 946392768000000ULL, "3000-01-01T00:00:00", 3},
      {"end of the last year", 3000, 12, 31, 23, 59, 59, 946708127990000ULL, "3000-12-31T23:59:59",
       3},
      {"leap day", 2024, 2, 29, 23, 59, 59, 638448479990000ULL, "2024-02-29T23:59:59", 4},
      {"unix epoch", 1970, 1, 1, 0, 0, 0, 621355968000000ULL, "1970-01-01T00:00:00", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Date fromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(fromParts.ticks(), c.ticks);
    EXPECT_EQ(fromParts.toStdString(), c.text);
    EXPECT_EQ(tql::toUtf8(fromParts.toString()), c.text);
    EXPECT_EQ(date(c.text), fromParts);
    EXPECT_EQ(Date::fromTicks(c.ticks), fromParts);
    const core::DateParts parts = fromParts.split();
    EXPECT_EQ(parts.year, c.year);
    EXPECT_EQ(parts.month, c.month);
    EXPECT_EQ(parts.day, c.day);
    EXPECT_EQ(parts.hour, c.hour);
    EXPECT_EQ(parts.minute, c.minute);
    EXPECT_EQ(parts.second, c.second);
    // Parts given in whole seconds leave no ticks over after the split.
    EXPECT_EQ(parts.ticks, 0);
    EXPECT_EQ(fromParts.getWeekDay(), c.weekDay);
  }
}

TEST(DateTest, EmptyDate) {
  const Date empty;
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(empty.ticks(), 0u);
  EXPECT_EQ(empty.toStdString(), "0001-01-01T00:00:00");
  // This one text is accepted although its year lies below 1000, so an empty date survives being
  // written and read back.
  EXPECT_EQ(date("0001-01-01T00:00:00"), empty);
  EXPECT_EQ(empty.getWeekDay(), 1);
  EXPECT_LT(empty, Date(1000, 1, 1));
  // Tick 0 is already a Monday, so finding the start of its week needs no step below zero.
  EXPECT_EQ(empty.begOfWeek(), empty);
}

TEST(DateTest, InvalidPartsRaise) {
  struct Case {
    const char* name;
    int32_t year, month, day, hour, minute, second;
  };
  // Each row breaks one rule. The years 999 and 3001 sit just outside the range. 1900 is no leap
  // year, as a century must be divisible by 400, which is why February 29 of 2000 is accepted
  // after the loop.
  const Case cases[] = {
      {"year before range", 999, 12, 31, 23, 59, 59},
      {"year after range", 3001, 1, 1, 0, 0, 0},
      {"month zero", 2024, 0, 1, 0, 0, 0},
      {"month thirteen", 2024, 13, 1, 0, 0, 0},
      {"day zero", 2024, 1, 0, 0, 0, 0},
      {"February 29 of a common year", 2023, 2, 29, 0, 0, 0},
      {"February 29 of 1900", 1900, 2, 29, 0, 0, 0},
      {"April 31", 2024, 4, 31, 0, 0, 0},
      {"hour 24", 2024, 1, 1, 24, 0, 0},
      {"minute 60", 2024, 1, 1, 0, 60, 0},
      {"second 60", 2024, 1, 1, 0, 0, 60},
      {"negative second", 2024, 1, 1, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(Date(c.year, c.month, c.day, c.hour, c.minute, c.second), core::Exception);
  }
  EXPECT_NO_THROW(Date(2000, 2, 29));
}

TEST(DateTest, BadTextRaises) {
  // The text has one fixed layout of 19 characters: no short fields, no other separators, no zone
  // suffix. "+024" has the right width but a sign in place of a digit, which a general number
  // parser would let through, and 2024-02-30 is well formed but no such day exists.
  const char* const cases[] = {
      "",
      "2024-01-01",
      "2024-01-01 00:00:00",
      "2024-1-01T00:00:00",
      "2024-02-30T00:00:00",
      "0999-01-01T00:00:00",
      "2024-01-01T00:00:00Z",
      "2024-01-01T24:00:00",
      "+024-01-01T00:00:00",
      "2024/01/01T00:00:00",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(date(text), core::Exception);
  }
  // Full-width digits are digits in Unicode, but the parser must take ASCII ones only.
  EXPECT_THROW(Date::fromString(std::u16string_view(u"２０２４-01-01T00:00:00")), core::Exception);
  EXPECT_EQ(Date::fromString(std::u16string_view(u"2024-05-15T10:20:30")),
            Date(2024, 5, 15, 10, 20, 30));
}

TEST(DateTest, TryFromStringAgreesWithFromString) {
  // The quiet form gives what the raising form gives, and nothing exactly where it raises.
  const char* const cases[] = {
      "2024-05-15T10:20:30",
      "0001-01-01T00:00:00",
      "1000-01-01T00:00:00",
      "3000-12-31T23:59:59",
      "2000-02-29T00:00:00",
      "2023-02-29T00:00:00",
      "3001-01-01T00:00:00",
      "2024-13-01T00:00:00",
      "2024-01-01T23:60:00",
      "2024-01-01",
      "Point 1",
      "",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    const std::optional<Date> quiet = Date::tryFromString(std::string_view(text));
    // Runs the same text through the UTF-16 overload, so that the narrow and wide parsers cannot
    // drift apart.
    const std::optional<Date> wide = Date::tryFromString(tql::fromUtf8(text).view());
    EXPECT_EQ(quiet, wide);
    try {
      const Date raised = date(text);
      // Reached only if the raising form returned. The assertion guards the dereference that
      // follows, since reading an empty optional is undefined.
      ASSERT_TRUE(quiet.has_value());
      EXPECT_EQ(*quiet, raised);
    } catch (const core::Exception&) {
      EXPECT_FALSE(quiet.has_value());
    }
  }
  // Compares with a present empty date. An optional without a value would not equal it, so "parsed
  // as empty" and "not parsed" stay distinct.
  EXPECT_EQ(Date::tryFromString(std::string_view("0001-01-01T00:00:00")), Date());
}

TEST(DateTest, AddMonthClampsTheDay) {
  struct Case {
    const char* name;
    const char* from;
    int32_t months;
    const char* expected;
  };
  // The month moves first and the day is then cut to the length of the new month: January 31 plus
  // 1 becomes February 29 in 2024 and 28 in 2023. Going back 25 months from February 2024 gives
  // January 2022, where day 29 exists and is kept. The time of day does not change.
  const Case cases[] = {
      {"January 31 to leap February", "2024-01-31T10:30:00", 1, "2024-02-29T10:30:00"},
      {"January 31 to common February", "2023-01-31T10:30:00", 1, "2023-02-28T10:30:00"},
      {"back to a shorter month", "2024-03-31T00:00:00", -1, "2024-02-29T00:00:00"},
      {"over the year end", "2023-12-15T00:00:00", 1, "2024-01-15T00:00:00"},
      {"back over two years", "2024-02-29T00:00:00", -25, "2022-01-29T00:00:00"},
      {"a quarter", "2024-11-30T08:00:00", 3, "2025-02-28T08:00:00"},
      {"zero months", "2024-05-31T01:02:03", 0, "2024-05-31T01:02:03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(date(c.from).addMonth(c.months).toStdString(), c.expected);
  }
  const Date last = Date::fromTicks(Date::kMaxTicks);
  // The last date lies in December 9999, so one more month leaves the range. The next check goes
  // back 2024 years from January 2024, to a year 0 that does not exist.
  EXPECT_THROW(last.addMonth(1), core::Exception);
  EXPECT_THROW(Date(2024, 1, 1).addMonth(-2024 * 12), core::Exception);
}

TEST(DateTest, BeginningsAndEnds) {
  struct Case {
    const char* name;
    const char* from;
    Date (Date::*operation)() const;
    const char* expected;
  };
  // Weeks start on Monday and may cross a year: 2025-01-01 is a Wednesday, so its week begins two
  // days earlier, on 2024-12-30. A Sunday belongs to the week that began six days before. For
  // quarters, May falls in April to June, so the start is April 1 and the end June 30.
  const Case cases[] = {
      {"week from Wednesday", "2024-05-15T13:14:15", &Date::begOfWeek, "2024-05-13T00:00:00"},
      {"week from Sunday", "2024-05-19T23:59:59", &Date::begOfWeek, "2024-05-13T00:00:00"},
      {"week from Monday", "2024-05-13T00:00:00", &Date::begOfWeek, "2024-05-13T00:00:00"},
      {"week over the year end", "2025-01-01T12:00:00", &Date::begOfWeek, "2024-12-30T00:00:00"},
      {"quarter from May", "2024-05-15T13:14:15", &Date::begOfQuart, "2024-04-01T00:00:00"},
      {"quarter from December 31", "2024-12-31T23:59:59", &Date::begOfQuart, "2024-10-01T00:00:00"},
      {"quarter from January 1", "2024-01-01T00:00:00", &Date::begOfQuart, "2024-01-01T00:00:00"},
      {"minute", "2024-05-15T13:14:15", &Date::begOfMinute, "2024-05-15T13:14:00"},
      {"hour", "2024-05-15T13:14:15", &Date::begOfHour, "2024-05-15T13:00:00"},
      {"day", "2024-05-15T13:14:15", &Date::begOfDay, "2024-05-15T00:00:00"},
      {"month", "2024-05-15T13:14:15", &Date::begOfMonth, "2024-05-01T00:00:00"},
      {"year", "2024-05-15T13:14:15", &Date::begOfYear, "2024-01-01T00:00:00"},
      {"end of week", "2024-05-15T13:14:15", &Date::endOfWeek, "2024-05-19T23:59:59"},
      {"end of leap February", "2024-02-10T00:00:00", &Date::endOfMonth, "2024-02-29T23:59:59"},
      {"end of quarter", "2024-05-15T13:14:15", &Date::endOfQuart, "2024-06-30T23:59:59"},
      {"end of year", "2024-05-15T13:14:15", &Date::endOfYear, "2024-12-31T23:59:59"},
      {"end of hour", "2024-05-15T13:14:15", &Date::endOfHour, "2024-05-15T13:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The parentheses around the member pointer access are required, as the call would otherwise
    // bind first.
    EXPECT_EQ((date(c.from).*c.operation)().toStdString(), c.expected);
  }
  // An end is the last tick of its period: one tick later the next period begins.
  const Date end = date("2024-02-10T00:00:00").endOfMonth();
  // Text shows whole seconds, so 23:59:59 in the table would also fit an end up to 9999 ticks too
  // early. Adding a single tick settles it.
  EXPECT_EQ((end + DateSpan(1)).toStdString(), "2024-03-01T00:00:00");
  // 9999-12-31 is a Friday, so its week would end past the largest date. The end stops at
  // kMaxTicks here instead of raising.
  EXPECT_EQ(Date::fromTicks(Date::kMaxTicks).endOfWeek().ticks(), Date::kMaxTicks);
  EXPECT_EQ(Date::fromTicks(Date::kMaxTicks).toStdString(), "9999-12-31T23:59:59");
}

TEST(DateTest, CalendarParts) {
  struct Case {
    const char* text;
    int32_t quarter, yearDay, yearWeek, weekDay;
  };
  // Week 1 is the week holding January 1, even if it has one day, and the number rises on Mondays.
  // This is not ISO numbering: Sunday 2023-01-01 is week 1 and the next day is already week 2.
  // 2024 starts on a Monday, so its day 366 falls in week 365 / 7 + 1 = 53.
  const Case cases[] = {
      {"2024-01-01T00:00:00", 1, 1, 1, 1},  // a Monday
      {"2023-01-01T00:00:00", 1, 1, 1, 7},  // a Sunday: week 1 holds January 1
      {"2023-01-02T00:00:00", 1, 2, 2, 1},    {"2024-12-31T00:00:00", 4, 366, 53, 2},
      {"2024-07-04T00:00:00", 3, 186, 27, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Date d = date(c.text);
    EXPECT_EQ(d.getQuarter(), c.quarter);
    EXPECT_EQ(d.getYearDay(), c.yearDay);
    EXPECT_EQ(d.getYearWeek(), c.yearWeek);
    EXPECT_EQ(d.getWeekDay(), c.weekDay);
  }
}

TEST(DateTest, SpansAndDateArithmetic) {
  const Date a(2024, 3, 1);
  const Date b(2024, 2, 28, 12);
  const DateSpan span = a - b;
  // February 28 at noon to March 1 at midnight is 12 hours plus the whole leap day, 36 in total.
  EXPECT_EQ(span.ticks(), 36 * DateSpan::kTicksPerHour);
  EXPECT_EQ(span.totalDays(), 1);
  EXPECT_EQ(span.totalHours(), 36);
  EXPECT_EQ(span.totalMinutes(), 36 * 60);
  EXPECT_EQ(span.totalSeconds(), 36 * 3600);
  // Totals are cut towards zero: -36 hours is -1 day, not -2, so a span and its negative give the
  // same number with opposite signs.
  EXPECT_EQ((b - a).totalDays(), -1);
  EXPECT_EQ(b + span, a);
  EXPECT_EQ(a - span, b);
  EXPECT_EQ(a.addDays(-1).toStdString(), "2024-02-29T00:00:00");
  EXPECT_EQ(a.addSeconds(90).toStdString(), "2024-03-01T00:01:30");
  EXPECT_EQ(DateSpan::fromDays(2) + DateSpan::fromHours(-12), DateSpan::fromMinutes(36 * 60));
  // Fixes the size of a tick: 6 seconds are 60000 ticks.
  EXPECT_EQ(DateSpan::fromSeconds(3) * 2, DateSpan(60000));

  // Unsigned comparison: the empty date comes first.
  EXPECT_LT(Date(), b);
  EXPECT_GT(Date::fromTicks(Date::kMaxTicks), a);
}

TEST(DateTest, OutOfRangeArithmeticRaisesAndKeepsTheDate) {
  Date empty;
  // A failing compound operator must leave its operand untouched, which the check after it
  // confirms. Here the result would be tick -1, which would wrap to a huge value in unsigned
  // arithmetic.
  EXPECT_THROW(empty -= DateSpan(1), core::Exception);
  EXPECT_TRUE(empty.isEmpty());
  Date last = Date::fromTicks(Date::kMaxTicks);
  EXPECT_THROW(last += DateSpan(1), core::Exception);
  EXPECT_EQ(last.ticks(), Date::kMaxTicks);
  // INT64_MIN has no positive counterpart, so code that negates the span to subtract it would
  // overflow.
  EXPECT_THROW(last += DateSpan(INT64_MIN), core::Exception);
  EXPECT_THROW(Date::fromTicks(Date::kMaxTicks + 1), core::Exception);
  EXPECT_THROW(Date::fromTicks(UINT64_MAX), core::Exception);
  // The overflow already happens when days are turned into ticks, before any date is involved.
  EXPECT_THROW(Date().addDays(INT64_MAX), core::Exception);

  DateSpan most(INT64_MAX);
  EXPECT_THROW(most += DateSpan(1), core::Exception);
  EXPECT_EQ(most.ticks(), INT64_MAX);
  EXPECT_THROW(-DateSpan(INT64_MIN), core::Exception);
  // INT64_MAX / 1000 days fits the argument, but multiplied by 864000000 ticks a day it no longer
  // fits 64 bits.
  EXPECT_THROW(DateSpan::fromDays(INT64_MAX / 1000), core::Exception);
}

TEST(DateTest, CurrentDateIsLocalNowWithoutAnInstalledClock) {
  // The test processes fix today; set that clock aside to read the system's.
  const core::CalendarClock* fixed = core::setCalendarClock(nullptr);
  const Date now = Date::getCurrentDate();
  // Put back at once, because the clock belongs to the whole process and later tests expect the
  // fixed day.
  core::setCalendarClock(fixed);
  // Local time is within 15 hours of UTC everywhere.
  const Date utc = Date(1970, 1, 1).addSeconds(static_cast<int64_t>(std::time(nullptr)));
  // The local and UTC readings are taken one after the other and compared as whole hours, so the
  // moment between them does not matter.
  const int64_t apart = (now - utc).totalHours();
  EXPECT_LE(apart, 15);
  EXPECT_GE(apart, -15);
  EXPECT_GE(now.getYear(), 2024);
}

TEST(DateTest, CurrentDateComesFromTheInstalledCalendarClockUntilItEnds) {
  const Date before = Date::getCurrentDate();
  {
    const host::FixedCalendarClock clock(Date(2031, 2, 28, 23, 59, 59));
    EXPECT_EQ(Date::getCurrentDate(), Date(2031, 2, 28, 23, 59, 59));
    {
      // Clocks nest: the inner one covers the outer until its scope ends, and then the outer one
      // answers again. They have to end in the reverse order of their creation, which the scopes
      // ensure.
      const host::FixedCalendarClock inner(Date(1999, 12, 31));
      EXPECT_EQ(Date::now(), Date(1999, 12, 31));
    }
    EXPECT_EQ(Date::getCurrentDate().getYear(), 2031);
  }
  // Exact equality works because the clock beneath is a fixed one; with a running clock the two
  // readings could differ.
  EXPECT_EQ(Date::getCurrentDate(), before);
}

TEST(ClockTest, MonotonicAndNeverZero) {
  // The order of the three reads carries the checks below: the millisecond reading falls between
  // the two microsecond ones, so it cannot exceed second / 1000.
  const uint64_t first = core::get_microseconds();
  const uint64_t firstMs = core::get_milliseconds();
  const uint64_t second = core::get_microseconds();
  EXPECT_NE(first, 0u);
  EXPECT_LE(first, second);
  EXPECT_LE(firstMs, second / 1000);
  // Allows the millisecond reading to lag by one: with first at 5999 it may be 4 or more, but not
  // 3.
  EXPECT_GE(firstMs + 1, first / 1000);
}

}  // namespace
