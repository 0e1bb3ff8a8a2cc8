/*
 * Builds the closed outline of a bar whose sides can each be straight or waved. buildPath walks
 * the corners of the rectangle's geometry and leaves each side to addEdge, which picks between a
 * line and the two curves of addWaveSegment. The outline depends on the stored flags, so a flag
 * change goes through setEdgeFlags, which reports it as a geometry change.
 */
#include "render_model/ColumnShape.h"

namespace chart {

namespace {
constexpr float kWaveBulge = 0.3f;
}  // namespace

void ColumnShape::setEdgeFlags(bool top, bool left, bool bottom, bool right) {
  if (top == m_top && left == m_left && bottom == m_bottom && right == m_right) return;
  m_top = top;
  m_left = left;
  m_bottom = bottom;
  m_right = right;
  geometryChanged();
}

void ColumnShape::buildPath(grphcs::IGraphics* target) {
  grphcs::GraphicsPath* path = newPath(target);
  const ParamGeometry& g = geometry();
  if (!path || GeometryTraits<ParamGeometry>::isEmpty(g)) return;
  bool thinAcross = false;
  if (isThin(thinAcross)) {
    if (thinAcross)
      path->addLineF(g[0], g[1], g[0], g[3]);
    else
      path->addLineF(g[0], g[1], g[2], g[1]);
    setBounds(normalizedRect(g));
    return;
  }
  // Each side starts where the previous one ended, which keeps the four pieces one connected
  // figure for closeFigure.
  const grphcs::PointF p0(g[0], g[1]), p1(g[2], g[1]), p2(g[2], g[3]), p3(g[0], g[3]);
  addEdge(p0, p1, m_top, *path);
  addEdge(p1, p2, m_right, *path);
  addEdge(p2, p3, m_bottom, *path);
  addEdge(p3, p0, m_left, *path);
  path->closeFigure();
  turnPath(*path);
  grphcs::RectF bounds = pathBounds();
  minimumExtent(bounds);
  setBounds(bounds);
}

void ColumnShape::addEdge(const grphcs::PointF& from, const grphcs::PointF& to, bool wavy,
                          grphcs::GraphicsPath& path) const {
  if (wavy)
    addWaveSegment(from, to, path);
  else
    path.addLinePointsF(from, to);
}

void ColumnShape::addWaveSegment(const grphcs::PointF& from, const grphcs::PointF& to,
                                 grphcs::GraphicsPath& path) const {
  const PointF a(from), b(to);
  // From (0, 0) to (20, 0), half is (10, 0) and bulge (0, 3): the first curve's control points lie
  // at y = 3, the second's at y = -3, and the two meet at (10, 0).
  const PointF half = (b - a).scale(0.5f);
  const PointF mid = a + half;
  // Crosswise to the edge, 0.3 of the half distance long.
  const PointF bulge = PointF(-half.y, half.x).scale(kWaveBulge);
  const PointF third = half.scale(1.0f / 3.0f);
  path.addBezierF(a, a + third + bulge, a + third + third + bulge, mid);
  path.addBezierF(mid, mid + third - bulge, mid + third + third - bulge, b);
}

}  // namespace chart
