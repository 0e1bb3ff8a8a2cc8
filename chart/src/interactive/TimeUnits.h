#pragma once
// The arithmetic of the time units through which time scales step (a second to a year), over the
// platform's dates: adding units, the start and end of the unit period that holds a date, unit
// lengths, the date part that a unit counts and the keys of the units' display names.
#include <cstdint>

#include "platform/core/Date.h"
#include "platform/core/DateSpan.h"

namespace chart {

/// Unit codes of the enumeration TimeScaleUnitType. Any other code is no unit.
enum class TimeUnit : int32_t {
  Second = 5,
  Minute = 10,
  Hour = 20,
  Day = 30,
  Week = 40,
  Month = 50,
  Quarter = 60,
  Year = 70,
};

/// The unit operations; stateless. A code that is not a unit leaves dates unchanged and has no
/// length.
class TimeUnits {
 public:
  TimeUnits() = delete;

  /// date plus count units. Months, quarters and years keep the day of the month when the target
  /// month has it and otherwise move it back to the month's last day, which *clamped reports
  /// (clamped may be null; a code that is not a unit leaves it untouched). A result outside the
  /// platform's date range raises core::Exception.
  static core::Date addTimeUnits(core::Date date, int32_t unit, int32_t count, bool* clamped);
  /// The first tick of the unit period that holds date; the empty date stays empty; a second is
  /// its own period.
  static core::Date beginOfUnit(core::Date date, int32_t unit);
  /// The last tick of the unit period that holds date.
  static core::Date endOfUnit(core::Date date, int32_t unit);
  /// True for the units of one length: second to week.
  static bool isFixedLengthUnit(int32_t unit);
  /// The length of a fixed-length unit; 0 for the others.
  static core::DateSpan unitLength(int32_t unit);
  /// The length of a fixed-length unit, or the nominal length of a month (30 days), a quarter
  /// (121 days) or a year (365 days).
  static core::DateSpan approxUnitLength(int32_t unit);
  /// The first value of the date part that the unit counts: 1 for days, weeks, months and
  /// quarters, 0 for the others.
  static int32_t unitPartOrigin(int32_t unit);
  /// The date part that the unit counts (the second, the minute, ... the year); 0 for no unit.
  static int32_t unitPartOfDate(core::Date date, int32_t unit);
  /// The UI text key of the unit's name; the empty key for no unit.
  static const char* unitNameKey(int32_t unit);
  /// The UI text key of a day format of TimeScaleDayFormat (1 to 4); the empty key otherwise.
  static const char* dayFormatNameKey(int32_t format);
};

}  // namespace chart
