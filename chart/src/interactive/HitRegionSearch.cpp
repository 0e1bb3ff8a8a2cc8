/*
 * Binds the search templates to fixed region filters, and searches drawn points and highlight
 * markers directly. Each region search comes in two forms, one walking a plain store and one using
 * the index of the paint records; both must use the same filter and order to give the same answer.
 */
#include "interactive/HitRegionSearch.h"

namespace chart {

namespace {

bool isAnyRegion(const ChartHitRegion&) { return true; }

bool isValueRegion(const ChartHitRegion& region) {
  return region.itemKind == ChartHitRegion::kRoleValue ||
         region.itemKind == ChartHitRegion::kRoleScatterLine;
}

/// The regions that may hide the drawn point: values of its series or a later one, at a later point.
auto occludes(const DrawnPoint& drawn) {
  // Holds drawn by reference, so the filter must not outlive the search it is made for. For series
  // 1, point 4, a value at series 2, point 5 passes, while series 0 or point 4 does not.
  return [&drawn](const ChartHitRegion& region) {
    return region.itemKind == ChartHitRegion::kRoleValue && region.series >= drawn.series &&
           region.point > drawn.point;
  };
}

}  // namespace

ChartHitRegion* findRegionAtPoint(std::deque<ChartHitRegion>& regions, const core::Point& at) {
  return findRegionAt(regions, at, isAnyRegion);
}

ChartHitRegion* findRegionAtPoint(PaintRecords& records, const core::Point& at) {
  return findRegionAt(records, at, isAnyRegion);
}

ChartHitRegion* findValueRegionAt(std::deque<ChartHitRegion>& regions, const core::Point& at) {
  return findRegionAt(regions, at, isValueRegion, RegionUnderPoint::Order::Topmost);
}

ChartHitRegion* findValueRegionAt(PaintRecords& records, const core::Point& at) {
  return findRegionAt(records, at, isValueRegion, RegionUnderPoint::Order::Topmost);
}

ChartHitRegion* findOccludingRegionAt(std::deque<ChartHitRegion>& regions, const core::Point& at,
                                      const DrawnPoint& drawn) {
  return findRegionAt(regions, at, occludes(drawn));
}

ChartHitRegion* findOccludingRegionAt(PaintRecords& records, const core::Point& at,
                                      const DrawnPoint& drawn) {
  return findRegionAt(records, at, occludes(drawn));
}

void drawnPointsInRect(const std::vector<DrawnPoint>& points, const core::Rect& rect,
                       std::vector<DrawnPoint>& out) {
  // Cleared before points is read, so out must not be the same vector.
  out.clear();
  out.reserve(points.size());
  for (const DrawnPoint& p : points) {
    const core::Point& at = p.position;
    // Points on an edge are left out, and an empty or reversed rectangle yields none.
    if (rect.left < at.x && at.x < rect.right && rect.top < at.y && at.y < rect.bottom)
      out.push_back(p);
  }
}

bool findHighlightMarkerAt(const std::vector<HighlightMarker>& markers, const core::Point& at,
                           int32_t& series, int32_t& point) {
  // Walks backwards so that of overlapping markers the one drawn last answers.
  for (auto it = markers.rbegin(); it != markers.rend(); ++it) {
    // Widened to 64 bits before subtracting, so that coordinates far apart don't overflow.
    const float dx = static_cast<float>(int64_t{at.x} - it->x);
    const float dy = static_cast<float>(int64_t{at.y} - it->y);
    // Compares squares, which spares the root: radius 5 with offsets 3 and 4 gives 25 >= 25, a hit
    // on the edge.
    if (it->radius * it->radius >= dx * dx + dy * dy) {
      series = it->series;
      point = it->point;
      return true;
    }
  }
  return false;
}

}  // namespace chart
