#pragma once
// The drawing order of the tape pieces of one category segment of a TapeGraph whose indicator
// series run across the whole front: segments that cross an indicator's segment are cut at the
// crossing, so that each piece lies wholly above or below the other, and the pieces are put in
// drawing order along the view angle.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "paint/SegmentIntersector.h"

namespace chart {

/// One series' segment: from (u0, y0) to (u1, y1), u along the category axis and y the height
/// above the base; notIndicator is false for an indicator series.
struct SegmentRecord {
  double u0 = 0.0;
  double y0 = 0.0;
  double u1 = 0.0;
  double y1 = 0.0;
  bool notIndicator = true;
};

/// A piece of a segment, with the index of the segment (the series) it belongs to.
struct SegmentPiece {
  int32_t series = 0;
  double u0 = 0.0;
  double y0 = 0.0;
  double u1 = 0.0;
  double y1 = 0.0;
  bool notIndicator = true;
};

class ContainerPairRecord {
 public:
  /// viewAngle: the angle (radians) of the category axis against the horizontal in the view, the
  /// direction the pieces are ordered along; tolerance: the distance within which two crossings
  /// count as one.
  ContainerPairRecord(double viewAngle, double tolerance);

  /// Copies count records; a null array or a negative count leaves the record empty.
  void setSegments(const SegmentRecord* segments, int32_t count);
  /// Cuts every pair of segments of which at least one is an indicator's where they cross, then
  /// sorts the pieces by (u0 + u1) cos + (y0 + y1) sin of the view angle, the largest first, ties
  /// in series order.
  void orderSegments();

  const std::vector<SegmentPiece>& pieces() const { return m_pieces; }

 private:
  SegmentIntersector m_intersector;
  std::vector<SegmentPiece> m_pieces;
};

}  // namespace chart
