#pragma once
// The platform's date and time.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateSpan.h"
#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

/// The parts of a date as split() reports them (proleptic Gregorian calendar).
struct DateParts {
  int32_t year = 1;
  int32_t month = 1;   // 1..12
  int32_t day = 1;     // 1..31
  int32_t hour = 0;    // 0..23
  int32_t minute = 0;  // 0..59
  int32_t second = 0;  // 0..59
  int32_t ticks = 0;   // 0..9999, ten-thousandths of the second
};

class Date;

/// Where the current date comes from: the system's local clock unless the host installs another
/// (a host with a calendar of its own, or a test that fixes today).
struct CalendarClock {
  virtual Date now() const = 0;

 protected:
  ~CalendarClock() = default;
};

/// Installs clock for every later getCurrentDate (null restores the system clock) and returns the one
/// installed before. The clock is borrowed: it must outlive its installation.
PLATFORM_API const CalendarClock* setCalendarClock(const CalendarClock* clock);

/// A moment counted in ticks of 1/10000 s since 0001-01-01 00:00:00 (one day = 864000000 ticks);
/// 0 is the empty date. Dates compare as unsigned numbers. A date holds at most kMaxTicks, the last
/// tick of 9999-12-31; an operation whose result would fall outside 0..kMaxTicks raises
/// core::Exception and leaves the date as it was.
class PLATFORM_API Date {
 public:
  static constexpr uint64_t kTicksPerSecond = 10000;
  static constexpr uint64_t kTicksPerDay = 864000000;
  static constexpr uint64_t kMaxTicks = 3652059 * kTicksPerDay - 1;
  /// Years that construction from parts and from text accept.
  static constexpr int32_t kMinYear = 1000;
  static constexpr int32_t kMaxYear = 3000;

  /// The empty date.
  constexpr Date() = default;
  /// Raises core::Exception when a part is out of range: year kMinYear..kMaxYear, month 1..12,
  /// day 1..days of that month, hour 0..23, minute 0..59, second 0..59.
  Date(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
       int32_t second = 0);

  /// Raises core::Exception for ticks above kMaxTicks.
  static Date fromTicks(uint64_t ticks);
  /// The current local date and time, from the installed calendar clock (the system's by default).
  static Date getCurrentDate();
  static Date now() { return getCurrentDate(); }
  /// Reads "YYYY-MM-DDTHH:MM:SS" exactly (the parts in the ranges of the constructor);
  /// "0001-01-01T00:00:00" reads as the empty date. Anything else raises core::Exception.
  static Date fromString(std::u16string_view text);
  static Date fromString(std::string_view text);
  /// As fromString, but text that reads as no date gives nothing instead of raising.
  static std::optional<Date> tryFromString(std::u16string_view text);
  static std::optional<Date> tryFromString(std::string_view text);

  constexpr uint64_t ticks() const { return m_ticks; }
  constexpr bool isEmpty() const { return m_ticks == 0; }

  DateParts split() const;
  int32_t getYear() const;
  int32_t getMonth() const;
  /// 1..4.
  int32_t getQuarter() const;
  int32_t getMonthDay() const;
  /// 1..366.
  int32_t getYearDay() const;
  /// Week of the year: weeks start on Monday and week 1 holds January 1 (1..54).
  int32_t getYearWeek() const;
  /// 1 Monday .. 7 Sunday.
  int32_t getWeekDay() const;
  int32_t getHour() const;
  int32_t getMinute() const;
  int32_t getSecond() const;

  /// The first tick of the period that holds the date; weeks start on Monday.
  Date begOfMinute() const;
  Date begOfHour() const;
  Date begOfDay() const;
  Date begOfWeek() const;
  Date begOfMonth() const;
  Date begOfQuart() const;
  Date begOfYear() const;
  /// The last tick of the period that holds the date (23:59:59.9999 for a day).
  Date endOfMinute() const;
  Date endOfHour() const;
  Date endOfDay() const;
  Date endOfWeek() const;
  Date endOfMonth() const;
  Date endOfQuart() const;
  Date endOfYear() const;

  /// The date moved by whole months, the time of day kept and the day clamped to the length of
  /// the target month (January 31 + 1 month = February 29 in a leap year, February 28 otherwise).
  Date addMonth(int32_t months) const;
  Date addDays(int64_t days) const;
  Date addSeconds(int64_t seconds) const;

  /// "YYYY-MM-DDTHH:MM:SS"; the ticks within the second are not shown.
  tql::WString toString() const;
  std::string toStdString() const;

  Date& operator+=(DateSpan span);
  Date& operator-=(DateSpan span);
  friend Date operator+(Date date, DateSpan span) { return date += span; }
  friend Date operator-(Date date, DateSpan span) { return date -= span; }
  friend DateSpan operator-(Date a, Date b) {
    // Both lie in 0..kMaxTicks, so the difference fits a signed 64-bit number.
    return DateSpan(static_cast<int64_t>(a.m_ticks) - static_cast<int64_t>(b.m_ticks));
  }

  friend constexpr bool operator==(Date a, Date b) = default;
  friend constexpr std::strong_ordering operator<=>(Date a, Date b) = default;

 private:
  constexpr explicit Date(uint64_t ticks, int) : m_ticks(ticks) {}

  uint64_t m_ticks = 0;
};

}  // namespace core
