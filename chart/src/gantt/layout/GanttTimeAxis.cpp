#include "gantt/layout/GanttTimeAxis.h"

#include <cmath>

#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"

namespace chart {

int64_t GanttTimeAxis::ticksBetween(core::Date a, core::Date b) {
  return static_cast<int64_t>(b.ticks()) - static_cast<int64_t>(a.ticks());
}

int32_t GanttTimeAxis::spanToPixels(int64_t ticks) const {
  // Whole seconds first (towards zero), as a 64-bit count; a span of the date range fits a double
  // exactly enough for that.
  const double seconds = std::trunc(static_cast<double>(ticks) / 10000.0);
  return truncatePixel(seconds * m_pixelsPerSecond);
}

int32_t GanttTimeAxis::dateToX(core::Date date) const {
  return addPixels(m_left, spanToPixels(ticksBetween(m_viewBegin, date)));
}

}  // namespace chart
