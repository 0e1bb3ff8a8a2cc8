/*
 * Does date arithmetic for unit codes that arrive as plain integers. Units fall into two groups:
 * those from second to week have a fixed tick length in unitLength, while month, quarter and year
 * are counted in months by monthsPerUnit. addTimeUnits picks its method by that split, and
 * isFixedLengthUnit and approxUnitLength build on unitLength. The functions share no mutable state
 * and can be called in any order.
 */
#include "interactive/TimeUnits.h"

#include <algorithm>
#include <limits>

namespace chart {

namespace {

constexpr int64_t kTicksPerSecond = core::DateSpan::kTicksPerSecond;
constexpr int64_t kTicksPerDay = core::DateSpan::kTicksPerDay;

// Casting any int32_t is well defined, because TimeUnit has a fixed underlying type; codes between
// the enumerators, such as 15, match no case and give false.
bool isUnit(int32_t unit) {
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Second:
    case TimeUnit::Minute:
    case TimeUnit::Hour:
    case TimeUnit::Day:
    case TimeUnit::Week:
    case TimeUnit::Month:
    case TimeUnit::Quarter:
    case TimeUnit::Year:
      return true;
  }
  return false;
}

// Months per unit of the calendar units; 0 for the others.
int64_t monthsPerUnit(int32_t unit) {
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Month:
      return 1;
    case TimeUnit::Quarter:
      return 3;
    case TimeUnit::Year:
      return 12;
    default:
      return 0;
  }
}

}  // namespace

core::Date TimeUnits::addTimeUnits(core::Date date, int32_t unit, int32_t count, bool* clamped) {
  // Needed before the month test: monthsPerUnit also gives 0 for an unknown code, which would then
  // pass for a fixed-length unit and reset *clamped.
  if (!isUnit(unit)) return date;
  // Kept in 64 bits so that the product with count can't overflow: 2,000,000,000 quarters are
  // 6,000,000,000 months, which the clamp below cuts to 2,147,483,647.
  const int64_t monthsPerStep = monthsPerUnit(unit);
  // Zero months means a fixed-length unit here. A new unit therefore needs an entry in either
  // monthsPerUnit or unitLength; with neither, this branch would add an empty span.
  if (monthsPerStep == 0) {
    // Raises before anything changes when the product leaves the 64-bit range.
    date += unitLength(unit) * int64_t{count};
    if (clamped) *clamped = false;
    return date;
  }
  // A month count beyond the int range lies far outside the date range: saturate and let the
  // date refuse it.
  const int32_t monthCount = static_cast<int32_t>(
      std::clamp<int64_t>(monthsPerStep * count, std::numeric_limits<int32_t>::min(),
                          std::numeric_limits<int32_t>::max()));
  const int32_t dayBefore = date.split().day;
  const core::Date result = date.addMonth(monthCount);
  // A smaller day shows that the target month was too short: 31 January plus one month ends on 28
  // or 29 February, so true. 28 February plus one month gives 28 March, so false.
  if (clamped) *clamped = result.split().day < dayBefore;
  return result;
}

core::Date TimeUnits::beginOfUnit(core::Date date, int32_t unit) {
  if (date.isEmpty()) return date;
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Minute:
      return date.begOfMinute();
    case TimeUnit::Hour:
      return date.begOfHour();
    case TimeUnit::Day:
      return date.begOfDay();
    case TimeUnit::Week:
      return date.begOfWeek();
    case TimeUnit::Month:
      return date.begOfMonth();
    case TimeUnit::Quarter:
      return date.begOfQuart();
    case TimeUnit::Year:
      return date.begOfYear();
    // Seconds land here along with unknown codes and return the date as it came.
    default:
      return date;
  }
}

core::Date TimeUnits::endOfUnit(core::Date date, int32_t unit) {
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Minute:
      return date.endOfMinute();
    case TimeUnit::Hour:
      return date.endOfHour();
    case TimeUnit::Day:
      return date.endOfDay();
    case TimeUnit::Week:
      return date.endOfWeek();
    case TimeUnit::Month:
      return date.endOfMonth();
    case TimeUnit::Quarter:
      return date.endOfQuart();
    case TimeUnit::Year:
      return date.endOfYear();
    default:
      return date;
  }
}

// Relies on unitLength giving an empty span for calendar units and unknown codes, so a new
// fixed-length unit needs no change here.
bool TimeUnits::isFixedLengthUnit(int32_t unit) { return unitLength(unit).ticks() != 0; }

core::DateSpan TimeUnits::unitLength(int32_t unit) {
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Second:
      return core::DateSpan(kTicksPerSecond);
    case TimeUnit::Minute:
      return core::DateSpan(60 * kTicksPerSecond);
    case TimeUnit::Hour:
      return core::DateSpan(3600 * kTicksPerSecond);
    case TimeUnit::Day:
      return core::DateSpan(kTicksPerDay);
    case TimeUnit::Week:
      return core::DateSpan(7 * kTicksPerDay);
    default:
      return core::DateSpan();
  }
}

// These lengths suit estimates, not calendar steps, as they don't add up across units: twelve
// nominal months make 360 days and four quarters 484, against 365 for a year. Use addTimeUnits to
// move a date.
core::DateSpan TimeUnits::approxUnitLength(int32_t unit) {
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Month:
      return core::DateSpan(30 * kTicksPerDay);
    // Not 91: the nominal quarter is what the time scale has always used.
    case TimeUnit::Quarter:
      return core::DateSpan(121 * kTicksPerDay);
    case TimeUnit::Year:
      return core::DateSpan(365 * kTicksPerDay);
    // Second to week keep their exact length; an unknown code gets an empty span.
    default:
      return unitLength(unit);
  }
}

// Must stay in step with unitPartOfDate: the part minus this origin counts from zero, so the 15th
// day of a month gives 14.
int32_t TimeUnits::unitPartOrigin(int32_t unit) {
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Day:
    case TimeUnit::Week:
    case TimeUnit::Month:
    case TimeUnit::Quarter:
      return 1;
    default:
      return 0;
  }
}

int32_t TimeUnits::unitPartOfDate(core::Date date, int32_t unit) {
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Second:
      return date.getSecond();
    case TimeUnit::Minute:
      return date.getMinute();
    case TimeUnit::Hour:
      return date.getHour();
    case TimeUnit::Day:
      return date.getMonthDay();
    case TimeUnit::Week:
      return date.getYearWeek();
    case TimeUnit::Month:
      return date.getMonth();
    case TimeUnit::Quarter:
      return date.getQuarter();
    case TimeUnit::Year:
      return date.getYear();
    // 0 is also a real second, minute or hour, so the result alone doesn't reveal an unknown code.
    default:
      return 0;
  }
}

const char* TimeUnits::unitNameKey(int32_t unit) {
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Second:
      return "IDS_TSMSECOND";
    case TimeUnit::Minute:
      return "IDS_TSMMINUTE";
    case TimeUnit::Hour:
      return "IDS_TSMHOUR";
    case TimeUnit::Day:
      return "IDS_TSMDAY";
    case TimeUnit::Week:
      return "IDS_TSMWEEK";
    case TimeUnit::Month:
      return "IDS_TSMMONTH";
    case TimeUnit::Quarter:
      return "IDS_TSMQUART";
    case TimeUnit::Year:
      return "IDS_TSMYEAR";
  }
  // An empty string rather than null, so the result can be read without a null test.
  return "";
}

const char* TimeUnits::dayFormatNameKey(int32_t format) {
  switch (format) {
    case 1:
      return "IDS_DFRMONTH";
    case 2:
      return "IDS_DFRWEEK";
    case 3:
      return "IDS_DFRMONTHWEEK";
    case 4:
      return "IDS_DFRWEEKMONTH";
    default:
      return "";
  }
}

}  // namespace chart
