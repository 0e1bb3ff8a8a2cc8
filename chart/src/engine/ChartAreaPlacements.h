#pragma once
// What the change protocol's area setters ask of the chart's areas layout, which lives in a layer
// above the engine: handed to the protocol link by the chart when it is made.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace chart {

/// The title, legend and plot areas (kAreaTitle, kAreaLegend, kAreaPlot) of the chart's own
/// layout.
class ChartAreaPlacements {
 public:
  /// The area's rectangle; the chart's bounds for another number.
  virtual const core::Rect& areaRect(int32_t area) const = 0;
  /// The area's content rectangle is stored; nothing for another number.
  virtual void setAreaContentRect(int32_t area, const core::Rect& content) = 0;
  /// The area's placement mode is stored.
  virtual void storeAreaPlacementMode(int32_t area, int32_t mode) = 0;

 protected:
  ~ChartAreaPlacements() = default;
};

}  // namespace chart
