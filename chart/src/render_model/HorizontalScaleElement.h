#pragma once
// The scale element of a scale that runs across the plot: labels below or above the axis.
#include "render_model/ScaleElement.h"

namespace chart {

/// Lies on side 1 (top) or 3 (bottom). Labels that collide at 0 degrees turn to 45, or to 90
/// when they would collide at 45 too; crowded labels are thinned by the label step.
class HorizontalScaleElement : public ScaleElement {
 public:
  using ScaleElement::ScaleElement;

  int32_t orientation() const override { return 0; }
  double titleAngle() const override { return 0.0; }
  /// Labels go above the axis line: at the bottom with the labels inside, at the top otherwise.
  bool labelsAbove() const;

 protected:
  void placeLabels(core::Rect& margins, const RenderTransform& context, bool measureOnly) override;
  core::Rect titleRectWithAxis(const RenderTransform& context) const override;
  void chooseLabelAngle(grphcs::IGraphics* target) override;
};

}  // namespace chart
