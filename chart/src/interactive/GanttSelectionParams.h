#pragma once
// What the host hands the chart service to describe a selection in a Gantt chart: the selected
// values (or intervals) by id, and the anchor of the selection.
#include <cstdint>
#include <set>

namespace chart {

struct GanttSelectionParams {
  /// Ascending, each id once.
  std::set<uint64_t> ids;
  uint64_t anchor = 0;
};

}  // namespace chart
