#pragma once
// The routing of the Gantt chart's links that the layout pass runs between its row-height steps.
#include <cstdint>
#include <optional>
#include <vector>

#include "gantt/layout/GanttLinkPaths.h"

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
  /// The kept routes as the arrange pass draws them, in order; with rows, those that meet them
  /// (routeMeetsRows) at least. A routing that keeps no drawable routes has none to give.
  virtual std::vector<LinkRouteInput> drawableRoutes(const std::optional<LinkRowWindow>&) const {
    return {};
  }
};

}  // namespace chart
