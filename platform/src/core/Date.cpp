#include "platform/core/Date.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

namespace core {

namespace {

constexpr int64_t kTicksPerDay = static_cast<int64_t>(Date::kTicksPerDay);
constexpr int64_t kTicksPerSecond = static_cast<int64_t>(Date::kTicksPerSecond);
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kUnixEpochDay = 719162;
// Years a date can hold at all (arithmetic); construction from parts is narrower.
constexpr int32_t kFirstYear = 1;
constexpr int32_t kLastYear = 9999;

bool isLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t daysInMonth(int64_t year, int32_t month) {
  static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 0001-01-01 of a valid civil date (the era-based conversion of the Gregorian cycle).
int64_t dayNumber(int64_t year, int32_t month, int32_t day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468 + kUnixEpochDay;
}

struct CivilDay {
  int32_t year;
  int32_t month;
  int32_t day;
};

CivilDay civilDay(int64_t dayNumberValue) {
  const int64_t z = dayNumberValue - kUnixEpochDay + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  const int32_t day = static_cast<int32_t>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int32_t month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int32_t>(year), month, day};
}

[[noreturn]] void throwDateRange() { throwPlatformError(u"The date is out of range"); }

uint64_t checkedTicks(int64_t ticks) {
  if (ticks < 0 || static_cast<uint64_t>(ticks) > Date::kMaxTicks) throwDateRange();
  return static_cast<uint64_t>(ticks);
}

int64_t ticksOfDay(int64_t day) { return day * kTicksPerDay; }

// Ticks of a civil date and time whose parts are already known to be valid.
int64_t ticksOf(int64_t year, int32_t month, int32_t day, int64_t timeOfDay) {
  return ticksOfDay(dayNumber(year, month, day)) + timeOfDay;
}

struct DateTimeParts {
  int32_t year;
  int32_t month;
  int32_t day;
  int32_t hour;
  int32_t minute;
  int32_t second;
};

// The parts of "YYYY-MM-DDTHH:MM:SS" (digits everywhere except the fixed separators), or nothing
// when the text has another form; the parts are not range-checked here.
template <typename Char>
std::optional<DateTimeParts> readDateForm(std::basic_string_view<Char> text) {
  static constexpr char kPattern[] = "0000-00-00T00:00:00";
  constexpr std::size_t kLength = sizeof kPattern - 1;
  if (text.size() != kLength) return std::nullopt;
  for (std::size_t i = 0; i < kLength; ++i) {
    const Char ch = text[i];
    const bool ok =
        kPattern[i] == '0' ? (ch >= Char('0') && ch <= Char('9')) : ch == Char(kPattern[i]);
    if (!ok) return std::nullopt;
  }
  auto number = [&](std::size_t at, std::size_t count) {
    int32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i)
      value = value * 10 + static_cast<int32_t>(text[i] - Char('0'));
    return value;
  };
  return DateTimeParts{number(0, 4),  number(5, 2),  number(8, 2),
                       number(11, 2), number(14, 2), number(17, 2)};
}

// Why the parts make no date, or null when they do.
const char16_t* partsError(const DateTimeParts& parts) {
  if (parts.year < Date::kMinYear || parts.year > Date::kMaxYear)
    return u"The year of the date is out of range";
  if (parts.month < 1 || parts.month > 12) return u"The month of the date is out of range";
  if (parts.day < 1 || parts.day > daysInMonth(parts.year, parts.month))
    return u"The day of the date is out of range";
  if (parts.hour < 0 || parts.hour > 23 || parts.minute < 0 || parts.minute > 59 ||
      parts.second < 0 || parts.second > 59)
    return u"The time of the date is out of range";
  return nullptr;
}

bool isFirstMoment(const DateTimeParts& parts) {
  return parts.year == 1 && parts.month == 1 && parts.day == 1 && parts.hour == 0 &&
         parts.minute == 0 && parts.second == 0;
}

template <typename Char>
Date parseDate(std::basic_string_view<Char> text) {
  const std::optional<DateTimeParts> parts = readDateForm(text);
  if (!parts) throwPlatformError(u"The text is not a date of the form YYYY-MM-DDTHH:MM:SS");
  if (isFirstMoment(*parts)) return Date();
  return Date(parts->year, parts->month, parts->day, parts->hour, parts->minute, parts->second);
}

template <typename Char>
std::optional<Date> tryParseDate(std::basic_string_view<Char> text) {
  const std::optional<DateTimeParts> parts = readDateForm(text);
  if (!parts) return std::nullopt;
  if (isFirstMoment(*parts)) return Date();
  if (partsError(*parts)) return std::nullopt;
  return Date(parts->year, parts->month, parts->day, parts->hour, parts->minute, parts->second);
}

}  // namespace

Date::Date(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
  if (const char16_t* error = partsError(DateTimeParts{year, month, day, hour, minute, second}))
    throwPlatformError(error);
  const int64_t timeOfDay = ((int64_t{hour} * 60 + minute) * 60 + second) * kTicksPerSecond;
  m_ticks = static_cast<uint64_t>(ticksOf(year, month, day, timeOfDay));
}

Date Date::fromTicks(uint64_t ticks) {
  if (ticks > kMaxTicks) throwDateRange();
  return Date(ticks, 0);
}

namespace {

std::atomic<const CalendarClock*> g_calendarClock{nullptr};

}  // namespace

const CalendarClock* setCalendarClock(const CalendarClock* clock) {
  return g_calendarClock.exchange(clock);
}

Date Date::getCurrentDate() {
  if (const CalendarClock* clock = g_calendarClock.load(std::memory_order_acquire))
    return clock->now();
  const auto now = std::chrono::system_clock::now();
  // Split one reading into whole seconds (for the calendar) and the ticks below them.
  const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(wholeSeconds);
  const int64_t subSecond =
      std::chrono::duration_cast<std::chrono::microseconds>(now - wholeSeconds).count() / 100;
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr)
    throwPlatformError(u"The current date is not available");
  const int64_t year = int64_t{local.tm_year} + 1900;
  if (year < kFirstYear || year > kLastYear) throwDateRange();
  // A leap second (tm_sec 60) is folded into the last tick of its minute.
  const bool isLeapSecond = local.tm_sec > 59;
  const int64_t timeOfDay =
      ((int64_t{local.tm_hour} * 60 + local.tm_min) * 60 + (isLeapSecond ? 59 : local.tm_sec)) *
          kTicksPerSecond +
      (isLeapSecond ? kTicksPerSecond - 1 : subSecond);
  return Date(static_cast<uint64_t>(ticksOf(year, local.tm_mon + 1, local.tm_mday, timeOfDay)), 0);
}

Date Date::fromString(std::u16string_view text) { return parseDate(text); }
Date Date::fromString(std::string_view text) { return parseDate(text); }
std::optional<Date> Date::tryFromString(std::u16string_view text) { return tryParseDate(text); }
std::optional<Date> Date::tryFromString(std::string_view text) { return tryParseDate(text); }

DateParts Date::split() const {
  const auto ticks = static_cast<int64_t>(m_ticks);
  const CivilDay civil = civilDay(ticks / kTicksPerDay);
  const int64_t timeOfDay = ticks % kTicksPerDay;
  DateParts parts;
  parts.year = civil.year;
  parts.month = civil.month;
  parts.day = civil.day;
  parts.hour = static_cast<int32_t>(timeOfDay / (3600 * kTicksPerSecond));
  parts.minute = static_cast<int32_t>(timeOfDay / (60 * kTicksPerSecond) % 60);
  parts.second = static_cast<int32_t>(timeOfDay / kTicksPerSecond % 60);
  parts.ticks = static_cast<int32_t>(timeOfDay % kTicksPerSecond);
  return parts;
}

int32_t Date::getYear() const { return split().year; }
int32_t Date::getMonth() const { return split().month; }
int32_t Date::getQuarter() const { return (split().month - 1) / 3 + 1; }
int32_t Date::getMonthDay() const { return split().day; }

int32_t Date::getYearDay() const {
  const int64_t day = static_cast<int64_t>(m_ticks) / kTicksPerDay;
  return static_cast<int32_t>(day - dayNumber(split().year, 1, 1) + 1);
}

int32_t Date::getYearWeek() const {
  const int64_t firstDay = dayNumber(split().year, 1, 1);
  // Day 0 (0001-01-01) is a Monday, so day % 7 counts from Monday.
  const int64_t firstWeekDay = firstDay % 7;
  return static_cast<int32_t>((getYearDay() - 1 + firstWeekDay) / 7 + 1);
}

int32_t Date::getWeekDay() const {
  return static_cast<int32_t>(static_cast<int64_t>(m_ticks) / kTicksPerDay % 7 + 1);
}
int32_t Date::getHour() const { return split().hour; }
int32_t Date::getMinute() const { return split().minute; }
int32_t Date::getSecond() const { return split().second; }

Date Date::begOfMinute() const { return Date(m_ticks - m_ticks % (60 * kTicksPerSecond), 0); }
Date Date::begOfHour() const { return Date(m_ticks - m_ticks % (3600 * kTicksPerSecond), 0); }
Date Date::begOfDay() const { return Date(m_ticks - m_ticks % kTicksPerDay, 0); }

Date Date::begOfWeek() const {
  const uint64_t day = m_ticks / kTicksPerDay;
  return Date((day - day % 7) * kTicksPerDay, 0);
}

Date Date::begOfMonth() const {
  const DateParts parts = split();
  return Date(static_cast<uint64_t>(ticksOf(parts.year, parts.month, 1, 0)), 0);
}

Date Date::begOfQuart() const {
  const DateParts parts = split();
  return Date(static_cast<uint64_t>(ticksOf(parts.year, (parts.month - 1) / 3 * 3 + 1, 1, 0)), 0);
}

Date Date::begOfYear() const {
  return Date(static_cast<uint64_t>(ticksOf(split().year, 1, 1, 0)), 0);
}

Date Date::endOfMinute() const { return Date(begOfMinute().m_ticks + 60 * kTicksPerSecond - 1, 0); }
Date Date::endOfHour() const { return Date(begOfHour().m_ticks + 3600 * kTicksPerSecond - 1, 0); }
Date Date::endOfDay() const { return Date(begOfDay().m_ticks + kTicksPerDay - 1, 0); }

Date Date::endOfWeek() const {
  // The week of 9999-12-31 runs past the last date; it ends with the range.
  const uint64_t end = begOfWeek().m_ticks + 7 * kTicksPerDay - 1;
  return Date(end > kMaxTicks ? kMaxTicks : end, 0);
}

Date Date::endOfMonth() const {
  const DateParts parts = split();
  return Date(begOfMonth().m_ticks + daysInMonth(parts.year, parts.month) * kTicksPerDay - 1, 0);
}

Date Date::endOfQuart() const {
  const DateParts parts = split();
  const int32_t first = (parts.month - 1) / 3 * 3 + 1;
  int64_t days = 0;
  for (int32_t month = first; month < first + 3; ++month) days += daysInMonth(parts.year, month);
  return Date(begOfQuart().m_ticks + static_cast<uint64_t>(days * kTicksPerDay) - 1, 0);
}

Date Date::endOfYear() const {
  const int64_t days = isLeapYear(split().year) ? 366 : 365;
  return Date(begOfYear().m_ticks + static_cast<uint64_t>(days * kTicksPerDay) - 1, 0);
}

Date Date::addMonth(int32_t months) const {
  const DateParts parts = split();
  const int64_t monthIndex = int64_t{parts.year} * 12 + (parts.month - 1) + months;
  if (monthIndex < int64_t{kFirstYear} * 12 || monthIndex > int64_t{kLastYear} * 12 + 11)
    throwDateRange();
  const int64_t year = monthIndex / 12;
  const auto month = static_cast<int32_t>(monthIndex % 12 + 1);
  const int32_t day = std::min(parts.day, daysInMonth(year, month));
  return Date(static_cast<uint64_t>(
                  ticksOf(year, month, day, static_cast<int64_t>(m_ticks % kTicksPerDay))),
              0);
}

Date Date::addDays(int64_t days) const { return *this + DateSpan::fromDays(days); }
Date Date::addSeconds(int64_t seconds) const { return *this + DateSpan::fromSeconds(seconds); }

std::string Date::toStdString() const {
  const DateParts parts = split();
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", parts.year, parts.month,
                parts.day, parts.hour, parts.minute, parts.second);
  return buffer;
}

tql::WString Date::toString() const {
  const std::string ascii = toStdString();
  tql::WString result;
  result.reserve(ascii.size());
  for (char ch : ascii) result.push_back(static_cast<char16_t>(ch));
  return result;
}

Date& Date::operator+=(DateSpan span) {
  int64_t ticks = 0;
  // m_ticks <= kMaxTicks < 2^63, so it converts exactly.
  if (__builtin_add_overflow(static_cast<int64_t>(m_ticks), span.ticks(), &ticks)) throwDateRange();
  m_ticks = checkedTicks(ticks);
  return *this;
}

Date& Date::operator-=(DateSpan span) {
  int64_t ticks = 0;
  if (__builtin_sub_overflow(static_cast<int64_t>(m_ticks), span.ticks(), &ticks)) throwDateRange();
  m_ticks = checkedTicks(ticks);
  return *this;
}

}  // namespace core
