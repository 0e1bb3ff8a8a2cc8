#pragma once
// The row records of a Gantt chart's visible rows.
#include <cstdint>
#include <vector>

#include "gantt/layout/GanttArrangeRecords.h"

namespace chart {

/// The metrics the rows read.
struct RowArrangeFrame {
  core::Rect bodyRect;
  int32_t rowHeight = 0;
  int32_t gridLineWidth = 0;
  int32_t gridLineAfter = 0;
  int32_t selectionFrameWidth = 0;
  bool showRowLines = false;
};

/// One record per row position from firstVisible on that overlaps the body vertically, stacked
/// from the body's top; nothing when the body is empty or the row height is not positive.
std::vector<RowLayout> arrangeRows(const std::vector<uint64_t>& positions, uint32_t firstVisible,
                                   const RowArrangeFrame& frame);

/// Whether [top, bottom) overlaps the body's rows vertically.
inline bool overlapsVertically(const core::Rect& r, const core::Rect& body) {
  return r.top < body.bottom && r.bottom > body.top;
}

}  // namespace chart
