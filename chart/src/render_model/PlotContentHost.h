#pragma once
// What the plot content view needs of its plot area beyond the series: the scales.
#include <cstdint>
#include <vector>

#include <memory>

#include "render_model/PlotSeriesHost.h"
#include "render_model/ScaleOwner.h"

namespace chart {

class ScaleView;

/// The plot area view as its content sees it: its series and its scales in order.
class PlotContentHost : public PlotSeriesHost {
 public:
  virtual const std::vector<std::shared_ptr<ScaleView>>& scaleViews() const = 0;
  /// The scale view with the key; null when there is none.
  virtual ScaleView* findScaleView(const ScaleKey& key) const = 0;
  /// The chart shows its scales.
  virtual bool showScale() const = 0;
  /// The plot area asks for a data table under the plot.
  virtual bool showDataTable() const = 0;

 protected:
  ~PlotContentHost() = default;
};

}  // namespace chart
