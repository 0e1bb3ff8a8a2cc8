#include "render_model/SceneOrder.h"

#include <algorithm>

#include "render_model/ShapeElement.h"

namespace chart {

void sortByZValue(std::vector<ShapeElement*>& elements) {
  std::erase(elements, nullptr);
  // z values come from integers, so the order is total.
  std::stable_sort(elements.begin(), elements.end(),
                   [](const ShapeElement* a, const ShapeElement* b) { return a->zValue() < b->zValue(); });
}

void paintElements(const RenderTransform& context, const std::vector<ShapeElement*>& elements) {
  for (ShapeElement* element : elements)
    if (element) element->paint(context);
}

}  // namespace chart
