#pragma once
// The annular sector of one pie or donut slice.
#include "render_model/CachedPathShape.h"

namespace chart {

/// Angles in radians counter-clockwise from +x with the target's y axis down (a point at angle a
/// lies at cx + r cos a, cy - r sin a); the circle is squashed vertically by yScale. The empty
/// geometry {0, 0, 1, 0, 0, 0, 0} builds no path and is never animated from.
struct SliceGeometry {
  float startAngle = 0.0f;
  float sweep = 0.0f;
  float yScale = 1.0f;
  float centerX = 0.0f;
  float centerY = 0.0f;
  float innerRadius = 0.0f;
  float outerRadius = 0.0f;

  float endAngle() const { return startAngle + sweep; }
  friend bool operator==(const SliceGeometry&, const SliceGeometry&) = default;
};

template <>
struct GeometryTraits<SliceGeometry> {
  static bool same(const SliceGeometry& a, const SliceGeometry& b);
  static bool isEmpty(const SliceGeometry& g) { return same(g, SliceGeometry()); }
  static void interpolate(const SliceGeometry& from, const SliceGeometry& to, double t,
                          SliceGeometry& out);
};

using SliceGeometryAnimator = GeometryAnimator<SliceGeometry>;

/// The ring sector's point test without a path: inner radius inclusive, outer exclusive.
bool isPointInSlice(const SliceGeometry& geometry, const PointF& point);
/// Whether the rectangle (x, y, width, height) meets the sector: an edge of it crosses an arc, a
/// corner of one lies inside the other, or a radial edge crosses one of its edges.
bool sliceIntersectsRect(const SliceGeometry& geometry, const grphcs::RectF& rect);

/// A slice: the outer arc over the sweep, then the inner arc back (the centre for a pie slice);
/// a full turn is a ring of two figures, so that the hole stays empty. The arcs run between the
/// ellipse's parametric angles of the slice's polar ones.
class SliceShape : public CachedPathShape<SliceGeometry> {
 public:
  SliceShape() = default;
  SliceShape(const SliceShape&) = default;

  /// The bounds become the sector's bounding rectangle; a slice whose pen draws nothing and whose
  /// radii or sweep are equal (a slice that has yet to grow) draws nothing.
  void paint(const RenderTransform& context) override;
  /// Only with a built path and strictly inside the bounds: the distance from the centre, its
  /// vertical part divided by yScale, lies in [inner, outer) and the direction within the sweep.
  bool hitTestShape(const PointF& point) const override;
  bool shapeIntersects(const grphcs::RectF& rect) const override;
  bool geometryIntersects(const SliceGeometry& geometry, const grphcs::RectF& rect) const override;
  /// The ring sector that the point test hits, its centre and radii rounded, its angles counted
  /// as the chart's hit regions count them (the start within the first turn); false for a slice
  /// of no sweep or no radius.
  bool hitShape(HitShape& out) const override;
  /// The ring sector, as two when the slice runs on past the end of the turn, where a sector of
  /// the hit regions stops.
  void appendHitShapes(std::vector<HitShape>& out) const override;

 protected:
  void buildPath(grphcs::IGraphics* target) override;
  /// A pie of a million points holds a million slices: the path is built when drawn.
  bool keepsPath() const override { return false; }
};

}  // namespace chart
