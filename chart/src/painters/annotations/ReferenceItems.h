#pragma once
// Walking the items of a reference collection as bands or lines, for the painters of the
// chart-type families.
#include <cstdint>

#include <type_traits>

#include "paint/ReferenceItemViews.h"

namespace chart {

/// Calls visit(item, index) for every item of collection that is an Item (ReferenceBandPaintView or
/// ReferenceLinePaintView); a null collection visits nothing.
template <typename Item, typename Visit>
void forEachReferenceItem(ReferenceCollectionView collection, const Visit& visit) {
  static_assert(std::is_same_v<Item, ReferenceBandPaintView> ||
                std::is_same_v<Item, ReferenceLinePaintView>);
  if (!collection) return;
  const uint32_t count = collection.count();
  for (uint32_t i = 0; i < count; ++i) {
    const auto index = static_cast<int32_t>(i);
    Item item;
    if constexpr (std::is_same_v<Item, ReferenceBandPaintView>) {
      item = collection.band(index);
    } else {
      item = collection.line(index);
    }
    if (item) visit(item, i);
  }
}

/// Clears what a line pass stores on a line: its anchor points and its polar label geometry.
inline void resetDrawnLine(ReferenceLinePaintView line) {
  line.setDrawnSegment(core::kEmptyPoint, core::kEmptyPoint);
  line.setDrawnShape(0, 0, 0.0, 0.0);
}

}  // namespace chart
