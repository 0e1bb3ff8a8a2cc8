#pragma once
// The routing of the Gantt chart's links that the layout pass runs between its row-height steps.
#include <cstdint>
#include <vector>

namespace chart {

class GanttLayoutEngine;

/// A horizontal piece of a routed link: the key of the row it lies in and its smaller y.
struct RoutedRowSegment {
  uint64_t rowHandle = 0;
  int32_t y = 0;
};

/// Routes the links for the engine's current geometry and keeps the routes until the next run.
class GanttLinkRouting {
 public:
  virtual ~GanttLinkRouting() = default;
  /// Drops the routes of the previous run.
  virtual void clear() = 0;
  /// Routes every link of the chart for the engine's current rows (its rowHeightFinal tells the
  /// first run from the second) and replaces the kept routes.
  virtual void route(GanttLayoutEngine& engine) = 0;
  /// The horizontal pieces of the kept routes; empty when there are none.
  virtual std::vector<RoutedRowSegment> horizontalSegments() const = 0;
};

}  // namespace chart
