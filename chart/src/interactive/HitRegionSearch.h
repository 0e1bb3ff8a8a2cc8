#pragma once
// Searches over the regions, drawn points and highlight markers that a paint recorded.
#include <cstdint>
#include <deque>
#include <vector>

#include "paint/ChartHitRegion.h"
#include "platform/core/Geometry.h"

namespace chart {

/// The region under the point among those accept(region) lets through, walking the store from its
/// front: a region other than a segment is answered at once while no segment holds the point;
/// once a segment does, only segments count, and the nearest of them is answered (the earlier on
/// equal distances). Null when none holds the point. Every curve region tested may have its point
/// set (ChartHitRegion::containsPoint).
template <class Accept>
ChartHitRegion* findRegionAt(std::deque<ChartHitRegion>& regions, const core::Point& at, Accept accept) {
  ChartHitRegion* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (ChartHitRegion& region : regions) {
    if (!accept(region) || !region.containsPoint(at.x, at.y)) continue;
    if (region.kind != ChartHitRegion::kSegment) {
      if (!nearest) return &region;
      continue;
    }
    const float distance = region.segmentDistanceSquared(at.x, at.y);
    if (!nearest || distance < nearestDistance) {
      nearest = &region;
      nearestDistance = distance;
    }
  }
  return nearest;
}

/// findRegionAt over every region.
ChartHitRegion* findRegionAtPoint(std::deque<ChartHitRegion>& regions, const core::Point& at);
/// findRegionAt over the values and the connecting lines of scatter plots (roles 0 and 4).
ChartHitRegion* findValueRegionAt(std::deque<ChartHitRegion>& regions, const core::Point& at);
/// findRegionAt over the values drawn in front of the drawn point: role 0, a series not before
/// the drawn point's and a later point.
ChartHitRegion* findOccludingRegionAt(std::deque<ChartHitRegion>& regions, const core::Point& at,
                                      const DrawnPoint& drawn);

/// The drawn points strictly inside the rectangle, in store order, replacing out.
void drawnPointsInRect(const std::vector<DrawnPoint>& points, const core::Rect& rect, std::vector<DrawnPoint>& out);

/// The last drawn highlight marker whose circle holds the point (its edge included); false, the
/// outputs untouched, when none does.
bool findHighlightMarkerAt(const std::vector<HighlightMarker>& markers, const core::Point& at, int32_t& series,
                           int32_t& point);

}  // namespace chart
