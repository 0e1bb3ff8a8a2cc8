#pragma once
// The date range of Gantt intervals, 1000-01-01 00:00:00 to 3000-01-01 00:00:00, and date
// arithmetic that stays inside it.
#include <cstdint>

#include "platform/core/Date.h"

namespace chart {

/// The first and the last date an interval may hold (both included).
core::Date intervalDateMin();
core::Date intervalDateMax();

/// Whether date is the empty date or lies in the range.
bool isIntervalDate(core::Date date);
/// date held to the range; the empty date stays empty.
core::Date clampIntervalDate(core::Date date);
/// date moved by span ticks and held to the range, without ever wrapping: the empty date counts
/// as tick 0, a sum below the range gives its first date and one above it its last.
core::Date shiftIntervalDate(core::Date date, int64_t span);

/// The ticks (1/10000 s) of pixels at pixelsPerSecond, truncated toward zero and saturated to the
/// 64-bit range (a tiny scale makes a far pointer travel a span larger than any date).
int64_t pixelSpanTicks(double pixels, double pixelsPerSecond);

/// The earliest Begin and the latest End of the intervals added one by one; both stay the empty
/// date until the first. An interval with an empty date gives way to the next one.
struct DataIntervalSpan {
  core::Date begin;
  core::Date end;
  void add(core::Date intervalBegin, core::Date intervalEnd) {
    if (begin.isEmpty() || intervalBegin < begin) begin = intervalBegin;
    if (end.isEmpty() || intervalEnd > end) end = intervalEnd;
  }
};

}  // namespace chart
