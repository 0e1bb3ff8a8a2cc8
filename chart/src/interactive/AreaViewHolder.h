#pragma once
// What the conversion of a chart into the render model asks of the presenter that keeps the
// area views.

namespace chart {

class PlotAreaView;

/// The presenter side of the area views (the model presenter implements it). The conversion reads
/// the plot-area view as it stood before the conversion through it; the holder owns the view.
class AreaViewHolder {
 public:
  /// The plot-area view the presenter keeps; null while it has none.
  virtual PlotAreaView* plotAreaView() const = 0;

 protected:
  ~AreaViewHolder() = default;
};

}  // namespace chart
