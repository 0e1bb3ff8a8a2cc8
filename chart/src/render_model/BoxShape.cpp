/*
 * Builds and paints a slice label's background as a closed path, using the angle helpers it shares
 * with the label's frame. The path runs along the inner ellipse from start to end and returns
 * along the outer one.
 */
#include "render_model/BoxShape.h"

#include "paint/HitGeometry.h"
#include "render_model/BoxShapeEx.h"

#include <cmath>

namespace chart {

namespace {

double degrees(double radians) { return radians * 180.0 / 3.141592653589793; }

}  // namespace

void BoxShape::buildPath(grphcs::IGraphics* target) {
  grphcs::GraphicsPath* path = newPath(target);
  if (!path) return;
  const BoxGeometry& g = geometry();
  if (GeometryTraits<BoxGeometry>::isEmpty(g)) return;
  const float cx = g[0], cy = g[1], rx = g[2], ry = g[3], t = g[4], start = g[5], end = g[6];
  float a = 0.0f, b = 0.0f;
  // The helper answers in swapped order: a belongs to end and b to start. On a circle with start 0
  // and end pi/2, the inner arc therefore begins at 0 degrees and sweeps d, 90 degrees. A zero rx
  // uses ratio 1 to avoid the division.
  toEllipseParametricAngles(a, b, start, end, rx != 0.0f ? static_cast<double>(ry) / rx : 1.0);
  const double d = static_cast<double>(a) - b;
  const float c1 = offsetEllipseAngle(cx, cy, rx, ry, t, start);
  const float c2 = offsetEllipseAngle(cx, cy, rx, ry, t, end);
  path->addArcF(cx - rx, cy - ry, 2 * rx, 2 * ry, degrees(b), degrees(d));
  // Starts at the end angle with a negative sweep, so the outer arc picks up on the side where the
  // inner one stopped.
  path->addArcF(cx - rx - t, cy - ry - t, 2 * (rx + t), 2 * (ry + t), degrees(c2),
                -degrees(static_cast<double>(c2) - c1));
  path->closeFigure();
  setBounds(pathBounds());
}

void BoxShape::paint(const RenderTransform& context) {
  const BoxGeometry& g = geometry();
  paintWithBounds(context, arcShapeBounds(ArcBand{g[0], g[1], g[2], g[3], g[4], g[5], g[6]}),
                  g[5] == g[6] || g[4] < kGeometryEpsilon);
}

}  // namespace chart
