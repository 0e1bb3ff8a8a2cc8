/*
 * Adds depth to a flat scale element by shifting its front by the scaled depth vector. Margins,
 * shapes and axis line start from the flat element's own work and extend it, while grid lines are
 * laid out wholly here. Every override that needs the vector takes it from scaledDepth, so
 * reserved room and drawn lines follow the same line scale.
 */
#include "render_model/DepthScaleElement.h"

#include <cmath>

#include "paint/PixelRounding.h"
#include "render_model/ScaleView.h"

namespace chart {

template <class Flat>
std::pair<float, float> DepthScaleElement<Flat>::scaledDepth(const RenderTransform& context) const {
  const float s = static_cast<float>(context.lineWidthScale);
  return {this->depth().first * s, this->depth().second * s};
}

template <class Flat>
core::Rect DepthScaleElement<Flat>::requiredMargins(const RenderTransform& context) {
  core::Rect margins = Flat::requiredMargins(context);
  const auto [ddx, ddy] = scaledDepth(context);
  // A ddx of -7.6 rounds to -8 and widens the left by 8; zero takes the else branch and adds
  // nothing.
  if (ddx > 0.0f)
    margins.right = addPixels(margins.right, std::lroundf(ddx));
  else
    margins.left = addPixels(margins.left, -std::lroundf(ddx));
  if (ddy > 0.0f)
    margins.bottom = addPixels(margins.bottom, std::lroundf(ddy));
  else
    margins.top = addPixels(margins.top, -std::lroundf(ddy));
  return margins;
}

template <class Flat>
void DepthScaleElement<Flat>::collectShapes(const RenderTransform& context,
                                            std::vector<ShapeElement*>& out) {
  Flat::collectShapes(context, out);
  // The list receives a pointer to a member, so it must not be used after this element is gone.
  if (this->isPrepared() && this->owner().isVisible()) out.push_back(&m_depthOutline);
}

template <class Flat>
void DepthScaleElement<Flat>::placeAxisLine(const RenderTransform& context, double crossPosition,
                                            double fromValue, double toValue) {
  Flat::placeAxisLine(context, crossPosition, fromValue, toValue);
  this->styleLine(context, m_depthOutline);
  m_depthOutline.setZValue(kDepthOutlineZ);
  const auto [ddx, ddy] = scaledDepth(context);
  const double front = snapToPixelCenter(crossPosition);
  const double from = this->valueToCoordinate(fromValue);
  const double to = this->valueToCoordinate(toValue);
  // Here the axis runs along y. With from 100, to 20 and ddy -4 the outline's y values are 100,
  // 96, 16 and 20, while x goes front, back, back, front.
  if (this->orientation() == 1) {
    const double back = snapToPixelCenter(crossPosition + ddx);
    m_depthOutline.animateGeometryTo(
        PathGeometry{front, from, back, from + ddy, back, to + ddy, front, to});
  } else {
    const double back = snapToPixelCenter(crossPosition + ddy);
    m_depthOutline.animateGeometryTo(
        PathGeometry{from, front, from + ddx, back, to + ddx, back, to, front});
  }
}

template <class Flat>
void DepthScaleElement<Flat>::placeGridLine(PolylineShape& element, const RenderTransform& context,
                                            double value, double from, double to) {
  const auto [ddx, ddy] = scaledDepth(context);
  const double front = snapToPixelCenter(this->valueToCoordinate(value));
  // The line crosses the axis, so from and to are x values here. From 0 to 200 with ddx 6 gives x
  // values 0, 6 and 206.
  if (this->orientation() == 1) {
    const double back = snapToPixelCenter(front + ddy);
    element.animateGeometryTo(PathGeometry{from, front, from + ddx, back, to + ddx, back});
  } else {
    const double back = snapToPixelCenter(front + ddx);
    element.animateGeometryTo(PathGeometry{front, from, back, from + ddy, back, to + ddy});
  }
}

// The member bodies live in this file, so another Flat would need its own instantiation here.
template class DepthScaleElement<VerticalScaleElement>;
template class DepthScaleElement<HorizontalScaleElement>;

}  // namespace chart
