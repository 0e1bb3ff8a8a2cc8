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
  PolylineBatcher(grphcs::IGraphics& target, int32_t reservedPoints);
  ~PolylineBatcher();
  PolylineBatcher(const PolylineBatcher&) = delete;
  PolylineBatcher& operator=(const PolylineBatcher&) = delete;

  /// Continues the current run when from is its last point and pen equals its pen; otherwise
  /// draws the run and starts a new one with a copy of pen.
  void addSegment(const grphcs::PenSpec& pen, const core::Point& from, const core::Point& to);
  /// Draws the collected run (a line for two points, a polyline for more) and empties it.
  void flush();

 private:
  grphcs::IGraphics& m_target;
  grphcs::PenSpec m_pen;
  std::vector<core::Point> m_points;
};

}  // namespace chart
