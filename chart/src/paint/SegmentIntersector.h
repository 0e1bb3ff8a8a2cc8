#pragma once
// Splits a set of straight segments where they cross and orders the pieces along a direction,
// so that the isometric drawing can paint them back to front.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "paint/PointD.h"

namespace chart {

class SegmentIntersector {
 public:
  /// A source segment; fixed segments never split each other.
  struct Segment {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    bool fixed = false;
  };
  /// A piece of source segment index.
  struct Entry {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    int32_t index = 0;
  };

  /// The direction (radians) along which splitAtIntersections orders the pieces, and the
  /// distance within which two crossings count as one.
  void setDirection(double theta) { m_theta = theta; }
  void setTolerance(double tolerance) { m_tolerance = tolerance; }

  /// Copies count segments (none for a null array) and empties the pieces and crossings; the
  /// number of segments held.
  std::size_t setSegments(const Segment* segments, std::size_t count);
  /// Where a and b cross within both bounding boxes; a crossing within the tolerance of one
  /// found before is returned as that one, a new one is kept. None for parallel segments (two
  /// vertical ones included).
  std::optional<PointD> intersectPair(const Segment& a, const Segment& b);
  /// Cuts the first piece of source index whose x range holds p.x at p; the new piece (from p
  /// to the old end), or null when no piece holds it. The pointer stands until the next change.
  Entry* splitAt(const PointD& p, int32_t index);
  /// Rebuilds the pieces from the segments, splits every pair that is not fixed on both sides
  /// at its crossing and sorts the pieces (stably) by their midpoint along the direction, the
  /// farthest first; the number of crossings.
  int32_t splitAtIntersections();

  const std::vector<Entry>& entries() const { return m_entries; }
  const std::vector<Segment>& segments() const { return m_segments; }
  const std::vector<PointD>& points() const { return m_points; }

 private:
  std::vector<Entry> m_entries;
  std::vector<Segment> m_segments;
  double m_theta = 0.0;
  double m_tolerance = 0.0;
  std::vector<PointD> m_points;
};

}  // namespace chart
