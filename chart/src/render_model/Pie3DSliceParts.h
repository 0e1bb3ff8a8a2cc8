#pragma once
// The body of one 3-D pie slice below its top surface: two pieces each of the outer and the inner
// wall, and the two radial cut faces at its start and end angles.
#include <array>

#include "render_model/CachedPathShape.h"

namespace chart {

/// Angles in radians as the slices count them (counter-clockwise from +x, a point at angle a lies
/// at cx + r cos a, cy - ry sin a). Whether the angle, moved by whole turns into (-pi, pi], lies in
/// [0, pi] (within the float epsilon): the upper, far half of a tilted disc.
bool isInUpperHalf(float angle);

/// A band between the arc of an ellipse from startAngle to endAngle and the same arc lowered by
/// height; its arc is the slice top's rim between the same angles. The empty value is all zeros.
struct PieWallGeometry {
  float centerX = 0.0f;
  float centerY = 0.0f;
  float radius = 0.0f;
  float radiusY = 0.0f;
  float height = 0.0f;
  float startAngle = 0.0f;
  float endAngle = 0.0f;

  friend bool operator==(const PieWallGeometry&, const PieWallGeometry&) = default;
};

/// A vertical quadrilateral between innerRadius and outerRadius at angle, height high. The empty
/// value is zeros with yScale 1. Its corners lie where the slice's top surface meets the circles
/// of the two radii at angle, so that the face hangs from the top's edge.
struct PieCutFaceGeometry {
  float centerX = 0.0f;
  float centerY = 0.0f;
  float innerRadius = 0.0f;
  float outerRadius = 0.0f;
  float yScale = 1.0f;
  float height = 0.0f;
  float angle = 0.0f;

  friend bool operator==(const PieCutFaceGeometry&, const PieCutFaceGeometry&) = default;
};

template <>
struct GeometryTraits<PieWallGeometry> {
  static bool same(const PieWallGeometry& a, const PieWallGeometry& b);
  static bool isEmpty(const PieWallGeometry& g) { return same(g, PieWallGeometry()); }
  static void interpolate(const PieWallGeometry& from, const PieWallGeometry& to, double t,
                          PieWallGeometry& out);
};

template <>
struct GeometryTraits<PieCutFaceGeometry> {
  static bool same(const PieCutFaceGeometry& a, const PieCutFaceGeometry& b);
  static bool isEmpty(const PieCutFaceGeometry& g) { return same(g, PieCutFaceGeometry()); }
  static void interpolate(const PieCutFaceGeometry& from, const PieCutFaceGeometry& to, double t,
                          PieCutFaceGeometry& out);
};

/// Orders itself by depth: its stored z value moved by up to 500 either way, by how far in front
/// of or behind the centre it lies relative to the depth range (the plot area's vertical extent).
/// Before a depth range with extent is set, and for a geometry that gives no finite order, the
/// stored z value itself: the sort never sees a NaN.
template <class G>
class PieBodyShape : public CachedPathShape<G> {
 public:
  void setDepthRange(double top, double bottom) {
    m_depthTop = top;
    m_depthBottom = bottom;
  }
  double depthTop() const { return m_depthTop; }
  double depthBottom() const { return m_depthBottom; }

 protected:
  /// Six of them stand under every slice, and they test points by their geometry: the path is
  /// built when drawn.
  bool keepsPath() const override { return false; }
  /// z - 500 + d x distance x 1000 / extent - sin(angle), d -1 for the upper half (the back).
  float depthOrder(float distance, float angle) const;

 private:
  double m_depthTop = 0.0;
  double m_depthBottom = 0.0;
};

/// A piece of a wall: the curved side face of a slice (outer rim, or the rim of a donut's hole).
/// Draws nothing for an empty angle range or a radius of 0 (a pie's inner wall). Publishes no hit
/// shape.
class PieWallShape final : public PieBodyShape<PieWallGeometry> {
 public:
  float zValue() const override;
  /// Both half-axes positive, x between the piece's ends on the arc, y strictly between the arc
  /// and the arc lowered by the height.
  bool hitTestShape(const PointF& point) const override;

 protected:
  void buildPath(grphcs::IGraphics* target) override;
};

/// A cut face: the flat radial wall that closes a slice at its start or end angle. Draws nothing
/// without an outer radius. Publishes no hit shape.
class PieCutFaceShape final : public PieBodyShape<PieCutFaceGeometry> {
 public:
  float zValue() const override;
  /// The winding number of the point against the closed corners is not 0.
  bool hitTestShape(const PointF& point) const override;
  /// Outer top, outer bottom, inner bottom, inner top, as x, y pairs.
  std::array<float, 8> corners() const;

 protected:
  void buildPath(grphcs::IGraphics* target) override;
};

/// The six shapes of one slice's body, made together (make_shared) in the initial state of new
/// shape elements; the 3-D pie view gives them geometry, styles, z value and depth range.
struct Pie3DSliceParts {
  PieCutFaceShape startFace;
  PieCutFaceShape endFace;
  PieWallShape innerWall1;
  PieWallShape innerWall2;
  PieWallShape outerWall1;
  PieWallShape outerWall2;

  /// Inner wall 1 and 2, outer wall 1 and 2, start face, end face.
  std::array<ShapeElement*, 6> partList() {
    return {&innerWall1, &innerWall2, &outerWall1, &outerWall2, &startFace, &endFace};
  }
  std::array<PieWallShape*, 4> walls() {
    return {&innerWall1, &innerWall2, &outerWall1, &outerWall2};
  }
};

extern template class PieBodyShape<PieWallGeometry>;
extern template class PieBodyShape<PieCutFaceGeometry>;

}  // namespace chart
