/*
 * Builds a closed outline from the corner pairs and takes the bounds from that path. The hit test
 * reads the corners alone, so it works whether or not a path has been built.
 */
#include "render_model/PolygonShape.h"

#include <cmath>
#include <vector>

#include "paint/HitGeometry.h"
#include "render_model/PolylineShape.h"

namespace chart {

void PolygonShape::buildPath(grphcs::IGraphics* target) {
  grphcs::GraphicsPath* path = newPath(target);
  if (!path || !addPolylineSegments(*path, geometry())) return;
  // The segments run only from the first corner to the last; closing adds the edge back to the
  // first.
  path->closeFigure();
  setBounds(pathBounds());
}

bool PolygonShape::hitTestShape(const PointF& point) const {
  const PathGeometry& g = geometry();
  const std::size_t count = g.size() / 2;
  if (count < 2) return false;
  std::vector<grphcs::PointF> corners;
  corners.reserve(count + 1);
  for (std::size_t i = 0; i < count; ++i)
    corners.emplace_back(grphcs::saturatedFloat(g[2 * i]), grphcs::saturatedFloat(g[2 * i + 1]));
  const grphcs::PointF first = corners.front(), last = corners.back();
  // Four distinct corners become five entries; an already closed list stays as it is.
  if (!(std::fabs(last.x - first.x) < kGeometryEpsilon &&
        std::fabs(last.y - first.y) < kGeometryEpsilon))
    corners.push_back(first);
  return polygonWindingNumber(point, corners.data(), static_cast<int32_t>(corners.size())) != 0;
}

}  // namespace chart
