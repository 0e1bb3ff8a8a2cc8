#pragma once
// The small pieces of arithmetic of a Gantt chart's time window that need no chart.
#include <cstdint>

#include "platform/core/Date.h"
#include "platform/core/DateSpan.h"

namespace chart {

/// What the plot view records of its last paint: the date at x, the plot's right edge and the
/// scale it painted with. The date is empty until a paint recorded one.
struct GanttPlotOrigin {
  core::Date date;
  int32_t x = 0;
  int32_t rightX = 0;
  double pixelsPerSecond = 0.0;
};

/// date moved by ticks (truncated toward zero), held to the date range.
core::Date offsetDate(core::Date date, double ticks);

/// The first row to show so that row index of total rows, visible of them in view, comes to the
/// middle of the view: 0 near the top, total - visible near the bottom; index itself when at
/// most one row is in view.
int64_t rowTopToShow(int64_t index, int64_t total, int64_t visible);

}  // namespace chart
