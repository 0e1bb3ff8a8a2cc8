#include "gantt/layout/GanttTimeSteps.h"

#include <cmath>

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

core::Date viewEndOf(core::Date begin, int32_t width, double pixelsPerSecond) {
  if (!(pixelsPerSecond > 0.0) || width <= 0) return begin;
  const double ticks = std::trunc(width / pixelsPerSecond * 10000.0);
  const double room = static_cast<double>(core::Date::kMaxTicks - begin.ticks());
  // Past the range (or an infinite quotient) the view ends at the last date.
  if (!(ticks < room)) return core::Date::fromTicks(core::Date::kMaxTicks);
  return core::Date::fromTicks(begin.ticks() + static_cast<uint64_t>(ticks));
}

}  // namespace chart
