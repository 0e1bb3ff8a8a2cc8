/*
 * Paints an existing element again in another style by swapping the style in, painting and
 * swapping the old one back. ElementOutline supplies that style from its own pen.
 */
#include "render_model/ElementOutline.h"

#include "render_model/QuadShape.h"

namespace chart {

void paintElementInStyle(ShapeElement* element, const DrawStyle& style,
                         const RenderTransform& context) {
  if (!element || !context.target) return;
  // A marker that others of its series cover skips its paint; its outline must still show.
  auto* marker = dynamic_cast<QuadShape*>(element);
  const bool skipped = marker && marker->isPaintSkipped();
  if (skipped) marker->setPaintSkipped(false);
  // Kept as a value, since the next line replaces the element's style.
  const DrawStyle own = element->drawStyle();
  element->setDrawStyle(style);
  element->paint(context);
  element->setDrawStyle(own);
  if (skipped) marker->setPaintSkipped(true);
}

ElementOutline::ElementOutline(std::shared_ptr<ShapeElement> element)
    : m_element(std::move(element)) {
  drawStyle().pen().color = 0xFF000000u;
  // Without an element, item and z value keep their defaults.
  if (!m_element) return;
  setItemRef(m_element->itemRef());
  setZValue(static_cast<int32_t>(m_element->zValue()));
}

void ElementOutline::paint(const RenderTransform& context) {
  DrawStyle style = drawStyle();
  // Set on a local copy at each paint, so the width follows the current scale: 2 gives 2.
  style.pen().width = static_cast<float>(context.lineWidthScale);
  paintElementInStyle(m_element.get(), style, context);
}

}  // namespace chart
