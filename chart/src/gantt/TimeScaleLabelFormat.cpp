/*
 * Chooses the date pattern of an automatic time-scale label from the room it has, counted in
 * characters, and from the units that are already shown elsewhere. ShownUnits::add gathers those
 * units and measureNameWidths finds how long weekday and month names get; autoLabelPattern takes
 * both and hands over to one function per unit. These functions test from the shortest pattern to
 * the longest and return at the first match, so the order of their tests matters. A larger unit
 * that is already shown stops the pattern from growing to include it.
 */
#include "gantt/TimeScaleLabelFormat.h"

#include <algorithm>

#include "interactive/TimeUnits.h"

namespace chart {

namespace {

using Pattern = std::optional<std::u16string_view>;

// Formats count dates in a row, a day or a month apart, and keeps the greatest text length. The
// result is in characters, the same measure as the room it is compared with.
int32_t widestName(const core::DateFormat& format, core::Date first, int32_t count, bool byMonth,
                   std::u16string_view pattern) {
  int32_t widest = 0;
  core::Date date = first;
  for (int32_t i = 0; i < count; ++i) {
    widest = std::max(widest, static_cast<int32_t>(format.format(date, pattern).length()));
    date = byMonth ? date.addMonth(1) : date.addDays(1);
  }
  return widest;
}

// Each limit is the length of the next longer pattern: "mm:ss" needs 5, "HH:mm:ss" 8, "dd
// HH:mm:ss" 11. With room 12 and nothing shown, the tests for 5, 8 and 11 fail and w < 14 gives
// "dd HH:mm:ss"; with the hour shown, the same room gives "mm:ss".
Pattern secondPattern(int32_t w, const ShownUnits& s) {
  if (w < 5 || s.minute) return u"ss";
  if (w < 8 || s.hour) return u"mm:ss";
  if (w < 11 || s.day) return u"HH:mm:ss";
  if (w < 14 || s.month) return u"dd HH:mm:ss";
  if (w < 17 || s.year) return u"dd.MM HH:mm:ss";
  if (w < 19) return u"dd.MM.yy HH:mm:ss";
  return u"dd.MM.yyyy HH:mm:ss";
}

Pattern minutePattern(int32_t w, const ShownUnits& s) {
  if (w < 5 || s.hour) return u"mm";
  if (w < 8 || s.day) return u"HH:mm";
  if (w < 11 || s.month) return u"dd HH:mm";
  if (w < 14 || s.year) return u"dd.MM HH:mm";
  if (w < 16) return u"dd.MM.yy HH:mm";
  return u"dd.MM.yyyy HH:mm";
}

Pattern hourPattern(int32_t w, const ShownUnits& s) {
  if (w < 5 || s.day) return u"HH";
  if (w < 8 || s.month) return u"dd HH";
  if (w < 11 || s.year) return u"dd.MM HH";
  if (w < 13) return u"dd.MM.yy HH";
  return u"dd.MM.yyyy HH";
}

// Name widths replace fixed lengths where a pattern holds a name; the number added counts the
// other characters, such as 8 for the day, the year and two spaces in "dd MMM yyyy". An unknown
// dayFormat gives nullopt, which differs from the empty pattern.
Pattern dayPattern(int32_t dayFormat, int32_t w, const ShownUnits& s, const NameWidths& n) {
  const int32_t sW = n.shortWeekday;
  const int32_t fW = n.fullWeekday;
  switch (dayFormat) {
    case 1:  // MonthDay
      if (w < 5 || s.month) return u"dd";
      if (w < 8 || s.year) return u"dd.MM";
      if (w < 10) return u"dd.MM.yy";
      if (w < n.shortMonth + 8) return u"dd.MM.yyyy";
      if (w < n.fullMonth + 8) return u"dd MMM yyyy";
      return u"dd MMMM yyyy";
    case 2:  // WeekDay
      // No digits stand in for the weekday here: if even the short name does not fit, the label is
      // left empty.
      if (w < sW) return u"";
      if (w < fW) return u"EEE";
      return u"EEEE";
    case 3:  // MonthDayWeekDay
      if (w < sW + 3) return u"dd";
      if (w < fW + 3) return u"dd EEE";
      // With names of 3 and 9 characters, room 13 passes the limits 6 and 12 and stops at 15,
      // giving the 12 characters of "dd EEEE". A shown month stops here too, however wide the
      // room.
      if (w < fW + 6 || s.month) return u"dd EEEE";
      if (w < fW + 9 || s.year) return u"dd.MM EEEE";
      if (w < fW + 11) return u"dd.MM.yy EEEE";
      if (w < fW + n.shortMonth + 9) return u"dd.MM.yyyy EEEE";
      if (w < fW + n.fullMonth + 9) return u"dd MMM yyyy EEEE";
      return u"dd MMMM yyyy EEEE";
    case 4:  // WeekDayMonthDay
      // The weekday leads, but the day number stands in when no name fits. With a short name of 3,
      // room 2 gives "dd", room 4 "EEE" and room 6 "EEE dd".
      if (w < sW) return u"dd";
      if (w < sW + 3) return u"EEE";
      if (w < fW + 3) return u"EEE dd";
      if (w < fW + 6 || s.month) return u"EEEE dd";
      if (w < fW + 9 || s.year) return u"EEEE dd.MM";
      if (w < fW + 11) return u"EEEE dd.MM.yy";
      if (w < fW + n.shortMonth + 9) return u"EEEE dd.MM.yyyy";
      if (w < fW + n.fullMonth + 9) return u"EEEE dd MMM yyyy";
      return u"EEEE dd MMMM yyyy";
    default:
      return std::nullopt;
  }
}

// With month names of 3 and 9 characters and room 11, a shown year gives "dd MMM", since 11 is
// below 9 + 3; with nothing shown the result is "dd MMM yyyy", exactly 11 long.
Pattern weekPattern(int32_t w, const ShownUnits& s, const NameWidths& n) {
  if (w < 5 || s.month) return u"dd";
  if (w < 8 || s.year) {
    // The year is told elsewhere or there is little room: the month by the widest form that fits.
    if (w < n.shortMonth + 3) return u"dd.MM";
    if (w < n.fullMonth + 3) return u"dd MMM";
    return u"dd MMMM";
  }
  if (w < 10) return u"dd.MM.yy";
  if (w < n.shortMonth + 8) return u"dd.MM.yyyy";
  if (w < n.fullMonth + 8) return u"dd MMM yyyy";
  return u"dd MMMM yyyy";
}

Pattern monthPattern(int32_t w, const ShownUnits& s, const NameWidths& n) {
  // A shown year is settled first, because the limits below it all reserve room for the year.
  if (s.year) {
    if (w < n.shortMonth) return u"MM";
    if (w < n.fullMonth) return u"LLL";
    return u"LLLL";
  }
  if (w < 5) return u"MM";
  if (w < 7) return u"MM.yy";
  if (w < n.shortMonth + 5) return u"MM.yyyy";
  if (w < n.fullMonth + 5) return u"LLL yyyy";
  return u"LLLL yyyy";
}

Pattern quarterPattern(int32_t w, const ShownUnits& s) {
  if (w < 4 || s.year) return u"q";
  if (w < 6) return u"yy.q";
  return u"yyyy.q";
}

}  // namespace

// Flags are only ever set, so the order of calls and repeated units do not matter. Seconds, weeks
// and quarters are passed over, as no pattern function asks for them.
void ShownUnits::add(int32_t unit) {
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Minute:
      minute = true;
      break;
    case TimeUnit::Hour:
      hour = true;
      break;
    case TimeUnit::Day:
      day = true;
      break;
    case TimeUnit::Month:
      month = true;
      break;
    case TimeUnit::Year:
      year = true;
      break;
    default:
      break;
  }
}

// Seven days from the start of a week meet each weekday once. Starting the months at the beginning
// of the year keeps addMonth on a day that every month has. The widths hold for this format only.
NameWidths measureNameWidths(const core::DateFormat& format, core::Date today) {
  const core::Date week = today.begOfWeek();
  const core::Date year = today.begOfYear();
  NameWidths widths;
  widths.fullWeekday = widestName(format, week, 7, false, u"EEEE");
  widths.shortWeekday = widestName(format, week, 7, false, u"EEE");
  widths.fullMonth = widestName(format, year, 12, true, u"LLLL");
  widths.shortMonth = widestName(format, year, 12, true, u"LLL");
  return widths;
}

std::optional<std::u16string_view> autoLabelPattern(int32_t unit, int32_t dayFormat, int32_t room,
                                                    const ShownUnits& shown,
                                                    const NameWidths& widths) {
  // The shortest numeric date part takes two characters, so less room gives an empty label
  // whatever the unit.
  if (room < 2) return u"";
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Second:
      return secondPattern(room, shown);
    case TimeUnit::Minute:
      return minutePattern(room, shown);
    case TimeUnit::Hour:
      return hourPattern(room, shown);
    case TimeUnit::Day:
      return dayPattern(dayFormat, room, shown, widths);
    case TimeUnit::Week:
      return weekPattern(room, shown, widths);
    case TimeUnit::Month:
      return monthPattern(room, shown, widths);
    case TimeUnit::Quarter:
      return quarterPattern(room, shown);
    case TimeUnit::Year:
      return room < 4 ? u"yy" : u"yyyy";
  }
  // Reached only by a number outside the listed units, and only when room is at least 2.
  return std::nullopt;
}

}  // namespace chart
