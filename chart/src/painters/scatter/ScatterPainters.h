#pragma once
// The paint pipeline's slots of the Scatter and Bubble charts, which their scatter plot fills.

namespace chart {

struct ChartPainters;

/// Puts the scatter plot's painters into the pipeline's table: the series, the grid lines under
/// the data, the axis lines and the scale labels.
void registerScatterPainters(ChartPainters& painters);

}  // namespace chart
