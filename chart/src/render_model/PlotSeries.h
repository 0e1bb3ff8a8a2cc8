#pragma once
// What the plot area and the legend area ask of a series view (the series view implements it).
#include <vector>

#include "render_model/AreaStyleBlock.h"
#include "render_model/ScaledSeries.h"

namespace chart {

/// A series view as the area views hold it: measured by its scales, updated by the plot area and
/// listed by the legend. Owned by the plot area view through shared pointers.
class PlotSeries : public ScaledSeries {
 public:
  virtual ~PlotSeries() = default;

  /// Runs after the scales are prepared on every plot update: the series' point view lays itself
  /// out anew.
  virtual void update() = 0;
  /// Appends the series' legend lines: its own (when the series is shown in the legend) made
  /// from prefilled (which carries the legend's font and text colour), then one for each of its
  /// trend lines shown in the legend.
  virtual void appendLegendEntries(const AreaStyleBlock& prefilled,
                                   std::vector<AreaStyleBlock>& out) = 0;
};

}  // namespace chart
