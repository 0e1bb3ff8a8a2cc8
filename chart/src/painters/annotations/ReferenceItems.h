#pragma once
// Walking the items of a reference collection as bands or lines, for the painters of the
// chart-type families.
#include <cstdint>

#include <type_traits>

#include "paint/ReferenceDrawnGeometry.h"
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

/// Clears what a line pass records of a line in this paint, its ends and its ring piece, and
/// gives the entry to fill as it draws the line (null when the paint keeps none).
inline ReferenceDrawnItem* resetDrawnLine(const PaintContext& context,
                                          ReferenceLinePaintView line) {
  ReferenceDrawnItem* const drawn = drawnEntryOf(context, line);
  if (drawn) {
    drawn->from = core::kEmptyPoint;
    drawn->to = core::kEmptyPoint;
    drawn->shape = ReferenceDrawnShape();
  }
  return drawn;
}

}  // namespace chart
