#include "gantt/layout/GanttTimeAxis.h"

#include <algorithm>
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

int32_t GanttTimeAxis::ticksToX(uint64_t ticks) const {
  const int64_t at = static_cast<int64_t>(std::min<uint64_t>(ticks, core::Date::kMaxTicks));
  return addPixels(m_left, spanToPixels(at - static_cast<int64_t>(m_viewBegin.ticks())));
}

}  // namespace chart
