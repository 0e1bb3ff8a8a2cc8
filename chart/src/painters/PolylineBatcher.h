#pragma once
// Joins the connected segments of a line series that share a pen into one polyline call.
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// Lives for one painting of a series; the target is borrowed. Segments not yet drawn are drawn
/// by flush or by the destructor, so a run of n connected segments costs one drawing call.
class PolylineBatcher {
 public:
  /// With rectilinear, the caller promises that every segment runs along x or along y (a step
  /// line): a polyline whose pen strokes runs as their ends and extremes (see
  /// collapsesColumnRuns) is then drawn with each run along one x reduced to those points.
  PolylineBatcher(grphcs::IGraphics& target, int32_t reservedPoints, bool rectilinear = false);
  ~PolylineBatcher();
  PolylineBatcher(const PolylineBatcher&) = delete;
  PolylineBatcher& operator=(const PolylineBatcher&) = delete;

  /// Continues the current run when from is its last point and pen equals its pen; otherwise
  /// draws the run and starts a new one with a copy of pen.
  void addSegment(const grphcs::PenSpec& pen, const core::Point& from, const core::Point& to);
  /// Draws the collected run (a line for two points, a polyline for more) and empties it.
  void flush();

  /// Whether a rectilinear polyline stroked with pen covers the same pixels after
  /// collapseColumnRuns: a solid pen centred on the line with mitred or round joins. A run along
  /// one x then strokes the span between its extremes, every join inside it turns back or goes
  /// straight on (a mitre adds nothing there, a round join nothing beyond the extremes' own),
  /// and the run leaves its first point and reaches its last in the directions it had, so the
  /// joins with the steps across stay.
  static bool collapsesColumnRuns(const grphcs::PenSpec& pen);
  /// Replaces each run of consecutive points that share one x by its first point, the first
  /// point apart from it, its lowest and highest points, the last point apart from its last one
  /// and its last point, in their order along the run, without repeating a point.
  static void collapseColumnRuns(std::vector<core::Point>& points);

 private:
  grphcs::IGraphics& m_target;
  grphcs::PenSpec m_pen;
  std::vector<core::Point> m_points;
  bool m_rectilinear;
};

}  // namespace chart
