#pragma once
// What the chart's painting and its interaction tell an object that aggregates the chart and may
// draw its plot content (a dendrogram, a Gantt chart, a pivot chart), handed to the painting link
// by the chart when it is made.

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// Answers for the owner the chart has now, and as a chart without one when there is none.
class PlotOwner {
 public:
  /// Lets an owner that draws its plot draw it into the plot content rectangle (recording where
  /// its items went when record); false when there is none or it does not.
  virtual bool paintPlot(grphcs::IGraphics* target, bool monochrome, bool record) = 0;
  /// The positions the owner recorded of its drawn items are stale.
  virtual void drawnRegionsStale() = 0;
  /// A recalculation of the chart has made the owner's drawn regions stale.
  virtual void chartRecalculated() = 0;

 protected:
  ~PlotOwner() = default;
};

}  // namespace chart
