#pragma once
// What the host's tracking paints the feedback of an interval drag from.
#include "platform/core/Geometry.h"

namespace chart {

/// The dragged bar at its drag position, and the band of its row the feedback is clipped to.
struct GanttDragOverlay {
  core::Rect feedback;
  core::Rect clip;
};

}  // namespace chart
