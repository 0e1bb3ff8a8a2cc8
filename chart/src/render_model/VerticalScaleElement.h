#pragma once
// The scale element of a scale that runs up the plot: labels left or right of the axis.
#include "render_model/ScaleElement.h"

namespace chart {

/// Lies on side 0 (left) or 2 (right). Its labels keep the angle the scale gives (0 when it
/// leaves it automatic); crowded labels are thinned by the label step.
class VerticalScaleElement : public ScaleElement {
 public:
  using ScaleElement::ScaleElement;

  int32_t orientation() const override { return 1; }
  double titleAngle() const override { return -1.5707963267948966; }
  /// Labels go right of the axis line: on the left with the labels inside, on the right otherwise.
  bool labelsRight() const;

 protected:
  void placeLabels(core::Rect& margins, const RenderTransform& context, bool measureOnly) override;
  core::Rect titleRectWithAxis(const RenderTransform& context) const override;
  void chooseLabelAngle(grphcs::IGraphics*) override { m_labelAngle = 0.0; }
};

}  // namespace chart
