/*
 * Passes copies of chart segments to an intersector and turns the entries it yields into pieces.
 * Call setSegments before orderSegments; the pieces stay empty in between, so none from a former
 * input survive.
 */
#include "paint/ContainerPairRecord.h"

#include <cmath>

namespace chart {

ContainerPairRecord::ContainerPairRecord(double viewAngle, double tolerance) {
  m_intersector.setDirection(std::isfinite(viewAngle) ? viewAngle : 0.0);
  m_intersector.setTolerance(tolerance);
}

void ContainerPairRecord::setSegments(const SegmentRecord* segments, int32_t count) {
  m_pieces.clear();
  std::vector<SegmentIntersector::Segment> copies;
  if (segments && count > 0) {
    copies.reserve(static_cast<std::size_t>(count));
    // Two ordinary series never cut each other: only an indicator's segment is not fixed.
    for (int32_t i = 0; i < count; ++i)
      copies.push_back(SegmentIntersector::Segment{segments[i].u0, segments[i].y0, segments[i].u1,
                                                   segments[i].y1, segments[i].notIndicator});
  }
  // Also reached with null or a non-positive count, so that an empty list replaces the former
  // segments.
  m_intersector.setSegments(copies.data(), copies.size());
}

void ContainerPairRecord::orderSegments() {
  m_pieces.clear();
  m_intersector.splitAtIntersections();
  const std::vector<SegmentIntersector::Segment>& segments = m_intersector.segments();
  // An entry's index refers to the intersector's own segment list, from which the piece takes its
  // fixed flag.
  for (const SegmentIntersector::Entry& entry : m_intersector.entries())
    m_pieces.push_back(SegmentPiece{entry.index, entry.x1, entry.y1, entry.x2, entry.y2,
                                    segments[static_cast<std::size_t>(entry.index)].fixed});
}

}  // namespace chart
