#pragma once
// Steps along the time axis that always end: moving a date by units, the next period of a
// level, and the date at the right edge of the body.
#include <cstdint>
#include <optional>

#include "platform/core/Date.h"

namespace chart {

/// date moved by count units of the time-scale unit code; absent when the date range ends first.
std::optional<core::Date> movedByUnits(core::Date date, int32_t unit, int32_t count);

/// The start of the period after the one at date, repetition units on; absent when that is not
/// later than date (a level without length, an unknown unit, the end of the date range), so a
/// walk over the periods always ends.
std::optional<core::Date> nextPeriodStart(core::Date date, int32_t unit, int32_t repetition);

/// The date width pixels right of begin at pixelsPerSecond; begin itself for a scale that is 0,
/// negative or not a number, and at most the last date of the range.
core::Date viewEndOf(core::Date begin, int32_t width, double pixelsPerSecond);

}  // namespace chart
