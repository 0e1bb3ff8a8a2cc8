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
/// nearest of them is answered (the earlier on equal distances). The topmost search lets a later
/// region other than a segment replace an earlier one: the store keeps drawing order, so where
/// shapes overlap (3-D columns and slices) the last one drawn is the one the user sees.
class RegionUnderPoint {
 public:
  enum class Order { First, Topmost };
  explicit RegionUnderPoint(const core::Point& at, Order order = Order::First)
      : m_at(at), m_topmost(order == Order::Topmost) {}
  /// Tests the next region; false once the answer is settled.
  bool offer(ChartHitRegion& region) {
    if (!region.containsPoint(m_at.x, m_at.y)) return true;
    if (region.kind != ChartHitRegion::kSegment) {
      if (m_segmentHeld) return true;
      m_nearest = &region;
      return m_topmost;
    }
    // A region drawn before the segment answers already; the topmost search goes on only for
    // shapes drawn over it.
    if (m_nearest && !m_segmentHeld) return true;
    const float distance = region.segmentDistanceSquared(m_at.x, m_at.y);
    if (!m_nearest || distance < m_nearestDistance) {
      m_nearest = &region;
      m_nearestDistance = distance;
    }
    m_segmentHeld = true;
    return true;
  }
  ChartHitRegion* answer() const { return m_nearest; }

 private:
  core::Point m_at;
  bool m_topmost = false;
  bool m_segmentHeld = false;
  ChartHitRegion* m_nearest = nullptr;
  float m_nearestDistance = 0.0f;
};

/// The region under the point among those accept(region) lets through, walking the store from its
/// front (RegionUnderPoint). Null when none holds the point. Every curve region tested may have
/// its point set (ChartHitRegion::containsPoint).
template <class Accept>
ChartHitRegion* findRegionAt(std::deque<ChartHitRegion>& regions, const core::Point& at,
                             Accept accept,
                             RegionUnderPoint::Order order = RegionUnderPoint::Order::First) {
  RegionUnderPoint search(at, order);
  for (ChartHitRegion& region : regions)
    if (accept(region) && !search.offer(region)) break;
  return search.answer();
}

/// The same answer as findRegionAt over the records' regions, testing only the regions whose
/// boxes hold the point (the records' index, built at the first search after a paint).
template <class Accept>
ChartHitRegion* findRegionAt(PaintRecords& records, const core::Point& at, Accept accept,
                             RegionUnderPoint::Order order = RegionUnderPoint::Order::First) {
  std::deque<ChartHitRegion>& regions = records.hitRegions();
  RegionUnderPoint search(at, order);
  records.hitRegionIndex().forEachCandidate(at.x, at.y, [&](uint32_t i) {
    ChartHitRegion& region = regions[i];
    return !accept(region) || search.offer(region);
  });
  return search.answer();
}

/// findRegionAt over every region; the records' form searches by their index.
ChartHitRegion* findRegionAtPoint(std::deque<ChartHitRegion>& regions, const core::Point& at);
ChartHitRegion* findRegionAtPoint(PaintRecords& records, const core::Point& at);
/// The topmost findRegionAt over the values and the connecting lines of scatter plots (roles 0
/// and 4): of overlapping values the one drawn last answers.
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
