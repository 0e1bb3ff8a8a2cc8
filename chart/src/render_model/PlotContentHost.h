#pragma once
// What the plot content view needs of its plot area beyond the series: the scales.
#include <cstdint>
#include <vector>

#include "render_model/AreaView.h"
#include "render_model/PlotSeriesHost.h"

namespace chart {

class ScaleView;

/// The plot area view as its content sees it: its style (owner of the content's background and
/// frame), its series and its scales in order.
class PlotContentHost : public PlotSeriesHost, public AreaView {
 public:
  virtual std::vector<ScaleView*> scaleViews() const = 0;
  /// The scale view with the key; null when there is none.
  virtual ScaleView* findScaleView(int64_t key) const = 0;
  /// The chart shows its scales.
  virtual bool showScale() const = 0;

 protected:
  ~PlotContentHost() = default;
};

}  // namespace chart
