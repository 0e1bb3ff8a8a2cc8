#pragma once
// Searches over the regions, drawn points and highlight markers that a paint recorded.
#include <cstdint>
#include <deque>
#include <vector>

#include "paint/ChartHitRegion.h"
#include "paint/PaintRecords.h"
#include "platform/core/Geometry.h"

namespace chart {

/// One region search fed with regions in store order: a region other than a segment is answered
/// at once while no segment holds the point; once a segment does, only segments count, and the
/// nearest of them is answered (the earlier on equal distances).
class RegionUnderPoint {
 public:
  explicit RegionUnderPoint(const core::Point& at) : m_at(at) {}
  /// Tests the next region; false once the answer is settled.
  bool offer(ChartHitRegion& region) {
    if (!region.containsPoint(m_at.x, m_at.y)) return true;
    if (region.kind != ChartHitRegion::kSegment) {
      if (m_nearest) return true;
      m_nearest = &region;
      return false;
    }
    const float distance = region.segmentDistanceSquared(m_at.x, m_at.y);
    if (!m_nearest || distance < m_nearestDistance) {
      m_nearest = &region;
      m_nearestDistance = distance;
    }
    return true;
  }
  ChartHitRegion* answer() const { return m_nearest; }

 private:
  core::Point m_at;
  ChartHitRegion* m_nearest = nullptr;
  float m_nearestDistance = 0.0f;
};

/// The region under the point among those accept(region) lets through, walking the store from its
/// front (RegionUnderPoint). Null when none holds the point. Every curve region tested may have
/// its point set (ChartHitRegion::containsPoint).
template <class Accept>
ChartHitRegion* findRegionAt(std::deque<ChartHitRegion>& regions, const core::Point& at,
                             Accept accept) {
  RegionUnderPoint search(at);
  for (ChartHitRegion& region : regions)
    if (accept(region) && !search.offer(region)) break;
  return search.answer();
}

/// The same answer as findRegionAt over the records' regions, testing only the regions whose
/// boxes hold the point (the records' index, built at the first search after a paint).
template <class Accept>
ChartHitRegion* findRegionAt(PaintRecords& records, const core::Point& at, Accept accept) {
  std::deque<ChartHitRegion>& regions = records.hitRegions();
  RegionUnderPoint search(at);
  records.hitRegionIndex().forEachCandidate(at.x, at.y, [&](uint32_t i) {
    ChartHitRegion& region = regions[i];
    return !accept(region) || search.offer(region);
  });
  return search.answer();
}

/// findRegionAt over every region; the records' form searches by their index.
ChartHitRegion* findRegionAtPoint(std::deque<ChartHitRegion>& regions, const core::Point& at);
ChartHitRegion* findRegionAtPoint(PaintRecords& records, const core::Point& at);
/// findRegionAt over the values and the connecting lines of scatter plots (roles 0 and 4).
ChartHitRegion* findValueRegionAt(std::deque<ChartHitRegion>& regions, const core::Point& at);
ChartHitRegion* findValueRegionAt(PaintRecords& records, const core::Point& at);
/// findRegionAt over the values drawn in front of the drawn point: role 0, a series not before
/// the drawn point's and a later point.
ChartHitRegion* findOccludingRegionAt(std::deque<ChartHitRegion>& regions, const core::Point& at,
                                      const DrawnPoint& drawn);
ChartHitRegion* findOccludingRegionAt(PaintRecords& records, const core::Point& at,
                                      const DrawnPoint& drawn);

/// The drawn points strictly inside the rectangle, in store order, replacing out.
void drawnPointsInRect(const std::vector<DrawnPoint>& points, const core::Rect& rect,
                       std::vector<DrawnPoint>& out);

/// The last drawn highlight marker whose circle holds the point (its edge included); false, the
/// outputs untouched, when none does.
bool findHighlightMarkerAt(const std::vector<HighlightMarker>& markers, const core::Point& at,
                           int32_t& series, int32_t& point);

}  // namespace chart
