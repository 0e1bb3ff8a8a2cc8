#pragma once
// The mapping of dates to x on a Gantt chart's time axis.
#include <cstdint>

#include "platform/core/Date.h"

namespace chart {

/// Maps dates to pixels from the left edge of the body: whole seconds from the view's first date,
/// times the scale, truncated. Dates before the view give x left of the edge; results saturate
/// at the int32 range, and a scale of 0 (or NaN) maps every date to the edge.
class GanttTimeAxis {
 public:
  GanttTimeAxis() = default;
  GanttTimeAxis(int32_t left, core::Date viewBegin, double pixelsPerSecond)
      : m_left(left), m_viewBegin(viewBegin), m_pixelsPerSecond(pixelsPerSecond) {}

  int32_t dateToX(core::Date date) const { return ticksToX(date.ticks()); }
  /// The x of a time position given as a tick count; counts past the last date map as that date.
  int32_t ticksToX(uint64_t ticks) const;
  /// The pixels of a signed span of ticks: trunc(trunc(ticks / 10000) x scale).
  int32_t spanToPixels(int64_t ticks) const;
  /// The signed ticks from a to b (b - a); dates stay inside the platform's range, so it fits.
  static int64_t ticksBetween(core::Date a, core::Date b);

  int32_t left() const { return m_left; }
  core::Date viewBegin() const { return m_viewBegin; }
  double pixelsPerSecond() const { return m_pixelsPerSecond; }

 private:
  int32_t m_left = 0;
  core::Date m_viewBegin;
  double m_pixelsPerSecond = 0.0;
};

}  // namespace chart
