#pragma once
// Closed polygons: the faces of 3-D columns.
#include "render_model/CachedPathShape.h"

namespace chart {

/// The geometry is the x, y pairs of the corners; the path closes the figure and the bounds are
/// the path's. A point hits when its winding number against the corners (the first repeated at
/// the end unless the last equals it) is not 0.
class PolygonShape : public PathShapeBase {
 public:
  PolygonShape() = default;
  PolygonShape(const PolygonShape&) = default;

  bool hitTestShape(const PointF& point) const override;

 protected:
  void buildPath(grphcs::IGraphics* target) override;
  /// Two faces stand by every 3-D column: the path is built when drawn.
  bool keepsPath() const override { return false; }
};

}  // namespace chart
