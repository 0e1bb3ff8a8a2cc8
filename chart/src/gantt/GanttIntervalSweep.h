#pragma once
// Splits the drawn interval bars of each row into spans at every bar edge, so that where bars
// overlap the hit details name every interval under that stretch once, with the stretch's dates.
#include <cstdint>
#include <functional>
#include <vector>

#include "gantt/paint/GanttDrawnRegions.h"
#include "platform/core/Date.h"
#include "platform/core/Geometry.h"

namespace chart {

/// One stretch of a row between two bar edges.
struct GanttIntervalSpan {
  core::Rect rect;
  /// The value of the bar whose edge closes the stretch.
  uint64_t valueKey = 0;
  /// The intervals open over the stretch, by id.
  std::vector<uint64_t> activeIds;
  core::Date start;
  core::Date end;

  friend bool operator==(const GanttIntervalSpan&, const GanttIntervalSpan&) = default;
};

/// The dates of a region's interval; false when the interval is gone (the region is then left out).
using GanttIntervalDates =
    std::function<bool(const GanttIntervalRegion& region, core::Date& begin, core::Date& end)>;

/// Rows are the regions of one top y, all as high as the first region; rows come in order of
/// their top, the spans of a row from left to right. A stretch ends at every right edge, and at a
/// left edge while another interval is open; its start date is the date of the edge before it.
std::vector<GanttIntervalSpan> sweepIntervalRegions(const std::vector<GanttIntervalRegion>& regions,
                                                    const GanttIntervalDates& dates);

}  // namespace chart
