#pragma once
// What the choice of the data set asks of the chart object that owns the chart (the pivot chart
// and the other chart objects that aggregate one), handed to the data link by the chart.

namespace chart {

/// The owning chart object's side of the data set choice.
class ChartDataOwner {
 public:
  /// Whether the owner keeps sample data of its own, so that the chart shows its own data.
  virtual bool keepsOwnSampleData() const = 0;
  /// The owner's recalculation, in which it chooses between its own stores at the same moment.
  virtual void recalculateOwner() = 0;

 protected:
  ~ChartDataOwner() = default;
};

}  // namespace chart
