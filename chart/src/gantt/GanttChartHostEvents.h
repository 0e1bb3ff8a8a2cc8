#pragma once
// What the host's extension of a Gantt chart hears: bulk updates, interval drags, selection
// changes and requests to expand or collapse rows. Only called here, never implemented.
#include <cstdint>
#include <vector>

#include "gantt/paint/GanttDragOverlay.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/HostIds.h"
#include "platform/core/Value.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// The Gantt chart's host events, asked of the site extension each time they are needed. An
/// argument list of the expand and collapse requests ends with the element Cancel (false when
/// sent); the request goes on only when Cancel still reads as the boolean false afterwards.
struct GanttChartHostEvents : IUnknown {
  static constexpr IID iid = ids::kIID_GanttChartHostEvents;
  /// A bulk update began.
  virtual void updateBegun() = 0;
  virtual void beginTracking() = 0;
  virtual void endTracking() = 0;
  /// Runs the host's capture of a drag; 1 when the user completed it. state: two words, zeroed.
  virtual int32_t runTracking(int32_t* state) = 0;
  /// Raises the application's interval-change event; the handler may change arguments[1].
  virtual void fireIntervalChange(std::vector<core::Value>& arguments) = 0;
  virtual void valueSelectionChanged() = 0;
  virtual void intervalSelectionChanged() = 0;
  /// arguments: the value id of the row (or Undefined), Cancel.
  virtual void rowExpanding(std::vector<core::Value>& arguments) = 0;
  virtual void rowCollapsing(std::vector<core::Value>& arguments) = 0;
  /// arguments: the point id, Cancel.
  virtual void pointExpanding(std::vector<core::Value>& arguments) = 0;
  virtual void pointCollapsing(std::vector<core::Value>& arguments) = 0;
  /// After each drag step, so that the host redraws its feedback.
  virtual void updateTracking() = 0;
  /// Paints the drag feedback inside the clip the plot painting set.
  virtual void paintTracking(grphcs::IGraphics* target, const GanttDragOverlay& overlay) = 0;

 protected:
  ~GanttChartHostEvents() = default;
};

/// The same interface under the name the interval drag uses.
using GanttTrackingSink = GanttChartHostEvents;

}  // namespace chart
