/*
 * Asks the layout for the tracking rectangles and, when there are any, has the host paint within
 * the second of them.
 */
#include "gantt/paint/GanttDragOverlayPainter.h"

namespace chart {

void paintDragOverlay(GanttPaintPass& pass) {
  std::optional<std::pair<core::Rect, core::Rect>> tracking;
  pass.results.getTrackingRects(tracking);
  if (!tracking) return;
  const GanttDragOverlay overlay{tracking->first, tracking->second};
  GanttClipScope clip(pass.target, overlay.clip);
  pass.source.paintTracking(pass.target, overlay);
}

}  // namespace chart
