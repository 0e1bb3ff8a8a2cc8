#pragma once
// The order in which collected elements are painted: by z value, a higher one over a lower one.
#include <vector>

#include "render_model/RenderTransform.h"

namespace chart {

class ShapeElement;

/// Sorts by z value ascending; elements of equal z keep the order of their collection (a
/// composite's background before its frame, before its children's elements). Null entries are
/// dropped.
void sortByZValue(std::vector<ShapeElement*>& elements);

/// Paints every element in the order given.
void paintElements(const RenderTransform& context, const std::vector<ShapeElement*>& elements);

}  // namespace chart
