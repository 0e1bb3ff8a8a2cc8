#pragma once
// Which presenter shows the chart: the classic painting or the render model. The answer depends
// on the module's service, the custom model and the owner that draws its plot, which live above
// the engine: handed to the sub-object link by the chart when it is made.

namespace chart {

/// The route the chart is shown by, as the sub-objects ask it through their link.
class ChartRenderingRoute {
 public:
  /// True when the classic presenter shows the chart, false for the render model.
  virtual bool rendersClassically() const = 0;

 protected:
  ~ChartRenderingRoute() = default;
};

}  // namespace chart
