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

/// What widening the whole interval for a value text reads: the interval [begin, end), the
/// coarsest unit it grows by, the body width in pixels, the date textEnd after which the text
/// starts and the room maxNeed the text takes.
struct WholeIntervalWidening {
  core::Date begin;
  core::Date end;
  int32_t unit = 0;
  int32_t width = 0;
  core::Date textEnd;
  int64_t maxNeed = 0;
};

/// Whether the text fits once the interval ends at end: at the scale that fits [begin, end) into
/// the width, textEnd lies at x <= 0 or x + maxNeed < width. end must lie after begin by a second.
bool textFitsWholeInterval(const WholeIntervalWidening& widening, core::Date end);

/// The end the interval grows to: from end, one unit at a time, the first end at which the text
/// fits; the last date a step reaches when the date range ends first. Units of a fixed length
/// are computed in closed form (a binary search over the step count, the fit being monotone in
/// it); months, quarters and years step as widenedWholeIntervalEndStepwise.
core::Date widenedWholeIntervalEnd(const WholeIntervalWidening& widening);
/// The same end, one unit at a time.
core::Date widenedWholeIntervalEndStepwise(const WholeIntervalWidening& widening);

/// The date width pixels right of begin at pixelsPerSecond; begin itself for a scale that is 0,
/// negative or not a number, and at most the last date of the range.
core::Date viewEndOf(core::Date begin, int32_t width, double pixelsPerSecond);

}  // namespace chart
