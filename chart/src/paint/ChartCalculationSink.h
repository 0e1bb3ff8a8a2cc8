#pragma once
// The few things a recalculation changes in its chart, each an explicit operation: the chart
// hands the sink to its calculator and its scatter data model beside the read-only ChartSource.
#include <cstddef>
#include <cstdint>

#include "paint/ChartSource.h"

namespace core {
class Value;
}  // namespace core

namespace chart {

/// Implemented by the chart, which owns what the operations change; borrowed for the chart's
/// life. What an operation writes, the chart's source reads from then on (a fold adds to the
/// summary values it reads back). Indexes outside the data in use change nothing; a missing
/// scale changes nothing.
class ChartCalculationSink {
 public:
  /// A pass begins: a custom model hears of it, and for the chart's own calculation the records
  /// of the last paints (hit regions, drawn points, legend regions) are cleared.
  virtual void beginRecalculationPass(bool ownCalculation) = 0;
  /// Places the title, legend and plot areas in the chart rectangle, measuring with target.
  virtual void placeAreas(grphcs::IGraphics* target) = 0;
  /// Cell point of the summary series of the data in use, which folded series add up in.
  virtual void setSummaryValue(std::size_t point, const core::Value& value) = 0;
  /// The data roles of Scatter and Bubble charts are worked out again from the data in use.
  virtual void rebuildScatterRoles() = 0;
  /// The two axis ranges of the scatter plot are computed again from the roles and the axes.
  virtual void computeScatterRanges() = 0;
  /// The scatter plot fits itself into area and places the scales' axis lines.
  virtual void layoutScatterPlot(grphcs::IGraphics* target, const core::Rect& area) = 0;
  /// The direction of a scale's line as the layout found it, which the scale's title angle
  /// follows.
  virtual void setScaleLineDirection(ChartScaleRole role, int32_t direction) = 0;
  /// The renderer of the current chart type, when one is registered, takes the finished pass.
  virtual void finishTypeRenderer() = 0;
  /// A recalculation has finished: the host's layout pass is due before the next paint.
  virtual void requestLayoutPass() = 0;
  /// The chart object's own layout engine lays the plot out on target in place of the chart's
  /// own layout; false (nothing done) when the chart has no such engine.
  virtual bool layoutOwnerPlot(grphcs::IGraphics*) { return false; }
  /// The same engine then places what it laid out, on the same target.
  virtual void arrangeOwnerPlot(grphcs::IGraphics*) {}

 protected:
  ~ChartCalculationSink() = default;
};

}  // namespace chart
