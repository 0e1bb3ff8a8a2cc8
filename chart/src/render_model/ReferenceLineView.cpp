/*
 * Lays out a line across the plot at one scale value. The base class calls the steps in order:
 * layoutMark turns the value into a pixel position and a flat m_hitRect, from which the label step
 * then makes room for the text.
 */
#include "render_model/ReferenceLineView.h"

#include "engine/ReferenceInterfaces.h"
#include "paint/PixelRounding.h"
#include "render_model/ScaleElement.h"
#include "render_model/ScaleView.h"

namespace chart {

namespace {

constexpr int32_t kMarkZ = 15000;

}  // namespace

void ReferenceLineView::setModel(IReferenceLine* model) {
  m_model = model;
  if (model) m_label.setLabelArea(model->labelArea());
  invalidate();
}

void ReferenceLineView::adjustPosition(double& value) const {
  // Category position 3 becomes 2.5, the boundary before that category; a band moves both its ends
  // outwards instead.
  if (m_model && isBetweenCategories(m_model->position())) value -= 0.5;
}

void ReferenceLineView::applyStyle(const RenderTransform& context) {
  if (!m_model) return;
  m_line.animateDrawStyleTo(lineStyle(context, m_model->line(), m_model->effectiveColor(),
                                      m_model->semitransparencyPercent()));
}

void ReferenceLineView::layoutMark(const RenderTransform&) {
  // Stays false when there is no model or its value does not fit the scale.
  m_placed = false;
  double value = 0.0;
  if (!m_model ||
      !toScaleValue(m_model->value(), m_model->valueIsPoint(), m_owner.owner().scaleType(), value))
    return;
  adjustPosition(value);
  // Rounded before the geometry is made, so the drawn line and m_hitRect share one position.
  const double p = roundPixel(m_owner.valueToCoordinate(value));
  const auto [from, to] = m_owner.crossSpan();
  PathGeometry points =
      m_owner.orientation() == 1 ? PathGeometry{from, p, to, p} : PathGeometry{p, from, p, to};
  // The rectangle has no width or no height, since both ends carry the same p.
  m_line.animateGeometryTo(points);
  m_hitRect = core::Rect(roundPixel(points[0]), roundPixel(points[1]), roundPixel(points[2]),
                         roundPixel(points[3]));
  m_placed = true;
  m_line.setZValue(kMarkZ);
}

void ReferenceLineView::layoutLabel(const RenderTransform& context) {
  // A line offers no room for text, so the anchor is widened by the label's size.
  placeLabel(context, m_model ? m_model->labelTextInLanguage() : tql::WString(), true);
}

void ReferenceLineView::updateHitState() {
  applyHitState(m_model && !m_model->toolTipText().empty(), {&m_line});
}

void ReferenceLineView::collectOwnElements(const RenderTransform&,
                                           std::vector<ShapeElement*>& out) {
  out.push_back(&m_line);
}

}  // namespace chart
