/*
 * Answers point queries on the recorded regions and turns those regions into outlines. Both
 * lookups walk their list in drawing order and stop at the first match, so where regions overlap
 * the one drawn earlier wins.
 */
#include "dendrogram/DendrogramHitTest.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// The first corner is repeated at the end, which closes the path.
std::vector<core::Point> rectangleOutline(int32_t left, int32_t top, int32_t right,
                                          int32_t bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
}

}  // namespace

// The result points into the regions' vector, so it is valid only until that list is cleared or
// appended to.
const DrawnItemRegion* findItemRegionAt(const DendrogramDrawnRegions& regions, int32_t x,
                                        int32_t y) {
  for (const DrawnItemRegion& region : regions.items) {
    if (region.left <= x && x < region.right && region.top <= y && y < region.bottom)
      return &region;
  }
  return nullptr;
}

const DrawnLinkSegment* findLinkSegmentAt(const DendrogramDrawnRegions& regions, int32_t x,
                                          int32_t y) {
  for (const DrawnLinkSegment& segment : regions.links) {
    if (x < std::min(segment.x1, segment.x2) || x > std::max(segment.x1, segment.x2)) continue;
    if (y < std::min(segment.y1, segment.y2) || y > std::max(segment.y1, segment.y2)) continue;
    if (segment.x1 == segment.x2 || segment.y1 == segment.y2) return &segment;
    // Gives the x of the slanted piece at height y: from (0,0) to (10,20), y = 10 gives 5, so x
    // from 4 to 6 hits. Level pieces have returned already, so the divisor is never 0.
    const double across = segment.x1 - (static_cast<double>(segment.y1) - y) *
                                           (static_cast<double>(segment.x1) - segment.x2) /
                                           (static_cast<double>(segment.y1) - segment.y2);
    if (std::abs(across - x) < 1.5) return &segment;
  }
  return nullptr;
}

void collectHitOutlines(const DendrogramDrawnRegions& regions,
                        std::vector<DendrogramHitOutline>& out) {
  for (const DrawnItemRegion& region : regions.items) {
    out.push_back(
        {rectangleOutline(region.left, region.top, region.right, region.bottom), region.itemId, 0});
  }
  for (const DrawnLinkSegment& segment : regions.links) {
    // Without the widening an upright or level piece would have no area; x1 = x2 = 50 spans 48 to
    // 52.
    out.push_back({rectangleOutline(
                       std::min(segment.x1, segment.x2) - 2, std::min(segment.y1, segment.y2) - 2,
                       std::max(segment.x1, segment.x2) + 2, std::max(segment.y1, segment.y2) + 2),
                   0, segment.linkId});
  }
}

}  // namespace chart
