/*
 * Places the labels of an upright scale beside its axis and finds the strip for its title. For
 * each label, placeLabels turns the value into a coordinate, derives an anchor point from the
 * angle and the side, and passes it to placeLabelBox together with the margins, which start out
 * empty. The labels are prepared in the measuring pass only.
 */
#include "render_model/VerticalScaleElement.h"

#include <algorithm>
#include <cmath>

#include "engine/IChartScale.h"
#include "paint/PixelRounding.h"
#include "render_model/ScaleView.h"

namespace chart {

bool VerticalScaleElement::labelsRight() const {
  return (side() == kLeft && labelsInside()) || (side() == kRight && !labelsInside());
}

void VerticalScaleElement::placeLabels(core::Rect& margins, const RenderTransform& context,
                                       bool measureOnly) {
  if (measureOnly) prepareLabels(context.target);
  double a = 0.0;
  if (IChartScale* scale = chartScale(); !scale || !scale->getLabelAngleDegrees(a)) a = 0.0;
  a = normalizeLabelAngle(a);
  const float r = toRadians(a);
  const double c = std::fabs(std::cos(r));
  const double s = std::sin(r);
  const bool flipped = labelsRight();
  const bool turned = flipped ? (a <= 90.0 || (a > 270.0 && a <= 360.0)) : (a > 90.0 && a < 270.0);
  const double gap = m_labelGap * context.lineWidthScale;
  const double base = axisPosition() + (side() == kRight ? gap : -gap);
  const core::Rect& plot = plotRect();
  const grphcs::RectF reference{float(base), float(plot.top), 0.0f, float(rectHeight(plot))};
  margins = core::Rect();
  for (const auto& [value, label] : labels()) {
    if (label->text().empty()) continue;
    const core::Size size = labelSize(*label, context.target);
    const int32_t w = size.width;
    const int32_t h = size.height;
    // The distance from the axis grows with the tilt: a level label of height 12 stands 12 * 0.25
    // = 3 pixels off, one at 90 degrees 12 * 3 * 0.25 = 9.
    const double offset = (2.0 * std::fabs(s) + 1.0) * h * 0.25 * (flipped ? 1.0 : -1.0);
    const double x0 = base + offset;
    double y = valueToCoordinate(value);
    if (a == 90.0 || a == 270.0) y = flipped ? y + w / 2 : y - w / 2;
    PointF p = turnPoint(PointF(float(x0), float(y + h / 2)), PointF(float(x0), float(y)),
                         turned ? 3.141592653589793 - r : -r);
    // At angle 0 left of the axis the point starts at y + h/2 and moves w left and h up, which
    // centres the box on y.
    if (!turned) {
      if (!flipped) {
        p.x = float(p.x - (w * c + h * s));
        p.y = float(p.y + (w * s - h * c));
      } else {
        p.x = float(p.x + (w * c - h * s));
        p.y = float(p.y + (w * s + h * c));
      }
    }
    placeLabelBox(*label, p, w, h, r, measureOnly, reference, margins);
  }
}

// The strip is as wide as the title and lies at the outer edge of the area, but is only as tall as
// the plot.
core::Rect VerticalScaleElement::titleRectWithAxis(const RenderTransform&) const {
  const core::Rect& plot = plotRect();
  const core::Rect& area = areaRect();
  if (side() == kRight)
    return core::Rect(addPixels(area.right, -int64_t{m_titleSize.width}), plot.top, area.right,
                      plot.bottom);
  return core::Rect(area.left, plot.top, addPixels(area.left, m_titleSize.width), plot.bottom);
}

}  // namespace chart
