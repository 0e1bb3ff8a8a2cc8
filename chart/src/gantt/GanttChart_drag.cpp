// The Gantt chart's part in an interval drag beyond the drag itself: the scroll position that
// keeps the dragged bar's leading edge in view.
#include <cmath>

#include "gantt/GanttChart.h"
#include "gantt/GanttDateRange.h"

namespace chart {

void GanttChart::keepDraggedEdgeInView(core::Date& visible) {
  if (!m_drag.isDragging()) return;
  core::Date begin, end;
  int32_t top = 0, bottom = 0;
  m_drag.getDragFeedback(begin, top, end, bottom);
  const int32_t mode = m_drag.mode();
  const int32_t direction = m_drag.direction();
  core::Date edge;
  if (mode == GanttIntervalDrag::kBegin || (mode == GanttIntervalDrag::kMove && direction == 1))
    edge = begin;
  else if (mode == GanttIntervalDrag::kEnd || (mode == GanttIntervalDrag::kMove && direction == 2))
    edge = end;
  else
    return;
  // Without a scale of the last paint the width of the view is not known.
  if (std::fabs(m_plotOrigin.pixelsPerSecond) < 2.220446049250313e-16) return;
  const double width = static_cast<double>(int64_t{m_plotOrigin.rightX} - m_plotOrigin.x);
  const int64_t span = pixelSpanTicks(width, m_plotOrigin.pixelsPerSecond);
  const core::Date earliest = shiftIntervalDate(edge, span == INT64_MIN ? INT64_MAX : -span);
  if (visible < earliest)
    visible = earliest;
  else if (visible > edge)
    visible = edge;
}

}  // namespace chart
