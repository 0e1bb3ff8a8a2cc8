/*
 * Holds interval dates between two fixed bounds and turns pixel distances into tick spans;
 * pixelSpanTicks saturates its result, and shiftIntervalDate turns such an extreme span into a
 * bound.
 */
#include "gantt/GanttDateRange.h"

#include <cmath>
#include <limits>

namespace chart {

core::Date intervalDateMin() {
  static const core::Date date(1000, 1, 1);
  return date;
}

core::Date intervalDateMax() {
  static const core::Date date(3000, 1, 1);
  return date;
}

bool isIntervalDate(core::Date date) {
  return date.isEmpty() || (date >= intervalDateMin() && date <= intervalDateMax());
}

core::Date clampIntervalDate(core::Date date) {
  if (date.isEmpty()) return date;
  if (date < intervalDateMin()) return intervalDateMin();
  if (date > intervalDateMax()) return intervalDateMax();
  return date;
}

core::Date shiftIntervalDate(core::Date date, int64_t span) {
  // Both bounds lie far inside the signed range, so the comparisons below cannot overflow.
  const int64_t ticks = static_cast<int64_t>(date.ticks());
  const int64_t low = static_cast<int64_t>(intervalDateMin().ticks());
  const int64_t high = static_cast<int64_t>(intervalDateMax().ticks());
  // Comparing the span with the room left avoids computing a sum that could overflow. With low 100
  // and ticks 150, a span of -50 or less gives the first date.
  if (span <= low - ticks) return intervalDateMin();
  if (span >= high - ticks) return intervalDateMax();
  return core::Date::fromTicks(static_cast<uint64_t>(ticks + span));
}

int64_t pixelSpanTicks(double pixels, double pixelsPerSecond) {
  const double ticks = std::trunc(pixels / pixelsPerSecond * 10000.0);
  constexpr double kLimit = 9.2e18;  // Just inside the int64 range, which a cast must not leave.
  // NaN, as from 0 pixels at scale 0, would pass both comparisons below and reach the cast. Other
  // distances at scale 0 become infinite and saturate.
  if (std::isnan(ticks)) return 0;
  if (ticks >= kLimit) return std::numeric_limits<int64_t>::max();
  if (ticks <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(ticks);
}

}  // namespace chart
