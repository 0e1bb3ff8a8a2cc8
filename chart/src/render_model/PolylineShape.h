#pragma once
// Open polylines: axis lines, tick marks, grid lines and other strokes.
#include "render_model/CachedPathShape.h"

namespace chart {

/// The geometry is the x, y pairs of the points. Fewer than two points build an empty path and
/// leave the bounds as they were; otherwise the bounds are the path's, grown by 5 pixels on every
/// side (unless the path is empty at the origin). A point hits within less than 5 pixels of a
/// segment.
class PolylineShape : public PathShapeBase {
 public:
  PolylineShape() = default;
  PolylineShape(const PolylineShape&) = default;

  bool hitTestShape(const PointF& point) const override;
  /// A segment between each pair of consecutive points.
  void appendHitShapes(std::vector<HitShape>& out) const override;

 protected:
  void buildPath(grphcs::IGraphics* target) override;
};

/// Adds a straight segment between each pair of consecutive points of geometry to path; false
/// (nothing added) for fewer than two points.
bool addPolylineSegments(grphcs::GraphicsPath& path, const PathGeometry& geometry);

/// The squared distance from p to the segment from a to b (to a end when it projects before a,
/// to b when it projects beyond b), in float arithmetic.
float squaredDistanceToSegment(const PointF& p, const PointF& a, const PointF& b);

}  // namespace chart
