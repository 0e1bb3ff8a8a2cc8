#pragma once
// Walking the items of a reference collection as bands or lines, for the painters of the
// chart-type families.
#include <cstdint>

#include "engine/ReferenceInterfaces.h"
#include "platform/com/ComPtr.h"

namespace chart {

/// Calls visit(item, index) for every item of collection that answers Item; a null collection
/// or one that is no reference collection visits nothing.
template <typename Item, typename Visit>
void forEachReferenceItem(IUnknown* collection, const Visit& visit) {
  com::ComPtr<IReferenceItemCollection> items =
      com::queryInterface<IReferenceItemCollection>(collection);
  if (!items) return;
  const uint32_t count = items->count();
  for (uint32_t i = 0; i < count; ++i)
    if (com::ComPtr<Item> item = com::queryInterface<Item>(items->item(static_cast<int32_t>(i))))
      visit(*item, i);
}

/// Clears what a line pass stores on a line: its anchor points and its polar label geometry.
inline void resetDrawnLine(IReferenceLine& line) {
  line.setDrawnSegment(core::kEmptyPoint, core::kEmptyPoint);
  line.setDrawnShape(0, 0, 0.0, 0.0);
}

}  // namespace chart
