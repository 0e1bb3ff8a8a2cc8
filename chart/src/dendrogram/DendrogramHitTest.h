#pragma once
// Hit tests and hit outlines over the regions the dendrogram's last recording draw left.
#include <cstdint>
#include <vector>

#include "dendrogram/DendrogramDrawnRegions.h"
#include "platform/core/Geometry.h"

namespace chart {

/// The first leaf cell (in drawing order) that holds the point; the right and bottom edges lie
/// outside. Null when none does.
const DrawnItemRegion* findItemRegionAt(const DendrogramDrawnRegions& regions, int32_t x,
                                        int32_t y);

/// The first link piece (in drawing order) that the point touches: it must lie in the piece's
/// bounding box, edges included; an upright or level piece is then hit, a slanted one when the
/// point lies less than 1.5 pixels across from it at the point's height. Null when none is.
const DrawnLinkSegment* findLinkSegmentAt(const DendrogramDrawnRegions& regions, int32_t x,
                                          int32_t y);

/// A closed outline of five points with the item or the link it stands for (the other id 0).
struct DendrogramHitOutline {
  std::vector<core::Point> outline;
  uint32_t itemId = 0;
  uint32_t linkId = 0;
};

/// One outline per leaf cell, then one per link piece widened by 2 pixels on every side, in
/// drawing order, appended to out.
void collectHitOutlines(const DendrogramDrawnRegions& regions,
                        std::vector<DendrogramHitOutline>& out);

}  // namespace chart
