#include "gantt/layout/GanttTimeSteps.h"

#include <cmath>

#include "gantt/layout/GanttLayoutMath.h"
#include "interactive/TimeUnits.h"
#include "platform/core/Exception.h"

namespace chart {

std::optional<core::Date> movedByUnits(core::Date date, int32_t unit, int32_t count) {
  try {
    return TimeUnits::addTimeUnits(date, unit, count, nullptr);
  } catch (const core::Exception&) {
    return std::nullopt;
  }
}

std::optional<core::Date> nextPeriodStart(core::Date date, int32_t unit, int32_t repetition) {
  if (repetition <= 0) return std::nullopt;
  const std::optional<core::Date> next = movedByUnits(date, unit, repetition);
  if (!next || next->ticks() <= date.ticks()) return std::nullopt;
  return next;
}

bool textFitsWholeInterval(const WholeIntervalWidening& widening, core::Date end) {
  const double pps = widening.width / wholeSecondsBetween(widening.begin, end);
  const int64_t x = truncPixel(wholeSecondsBetween(widening.begin, widening.textEnd) * pps);
  return x <= 0 || x + widening.maxNeed < widening.width;
}

core::Date widenedWholeIntervalEndStepwise(const WholeIntervalWidening& widening) {
  core::Date end = widening.end;
  while (!textFitsWholeInterval(widening, end)) {
    const std::optional<core::Date> next = nextPeriodStart(end, widening.unit, 1);
    // At the end of the date range the text cannot be given more room.
    if (!next) break;
    end = *next;
  }
  return end;
}

core::Date widenedWholeIntervalEnd(const WholeIntervalWidening& widening) {
  const int64_t step = TimeUnits::unitLength(widening.unit).ticks();
  if (step <= 0) return widenedWholeIntervalEndStepwise(widening);
  // A fixed-length unit: the end after k steps is end + k units, the last within the date range
  // after kMax steps. The fit only grows with k (the scale falls as the interval grows), so the
  // first k that fits is found by halving.
  const uint64_t first = widening.end.ticks();
  const uint64_t kMax = (core::Date::kMaxTicks - first) / static_cast<uint64_t>(step);
  const auto endAfter = [&](uint64_t k) {
    return core::Date::fromTicks(first + k * static_cast<uint64_t>(step));
  };
  if (!textFitsWholeInterval(widening, endAfter(kMax))) return endAfter(kMax);
  uint64_t low = 0;
  uint64_t high = kMax;
  while (low < high) {
    const uint64_t middle = low + (high - low) / 2;
    if (textFitsWholeInterval(widening, endAfter(middle)))
      high = middle;
    else
      low = middle + 1;
  }
  return endAfter(low);
}

core::Date viewEndOf(core::Date begin, int32_t width, double pixelsPerSecond) {
  if (!(pixelsPerSecond > 0.0) || width <= 0) return begin;
  const double ticks = std::trunc(width / pixelsPerSecond * 10000.0);
  const double room = static_cast<double>(core::Date::kMaxTicks - begin.ticks());
  // Past the range (or an infinite quotient) the view ends at the last date.
  if (!(ticks < room)) return core::Date::fromTicks(core::Date::kMaxTicks);
  return core::Date::fromTicks(begin.ticks() + static_cast<uint64_t>(ticks));
}

}  // namespace chart
