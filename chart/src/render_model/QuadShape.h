#pragma once
// Point markers: squares, circles and diamonds around a point, with an optional halo.
#include <cstdint>

#include "render_model/CachedPathShape.h"

namespace chart {

/// The geometry is the centre, the half-size, the turn (radians, clockwise on the screen) and the
/// halo's width beyond the size. Marker kinds: 0 none, 1 square, 2 circle, 3 diamond (other kinds
/// build an empty path). The bounds are the square of half-size size + halo about the centre.
class QuadShape : public CachedPathShape<QuadGeometry> {
 public:
  enum MarkerKind : int32_t { None = 0, Square = 1, Circle = 2, Diamond = 3 };

  QuadShape() = default;
  QuadShape(const QuadShape&) = default;

  /// Nothing for a size of 0.5 or less; a halo above 0.5 is first filled as a circle at 40 % of
  /// the brush's opacity.
  void paint(const RenderTransform& context) override;
  /// Squares and diamonds as turned rectangles; circles and kind 0 as a full ring sector of radius
  /// at least 5; false for other kinds.
  bool hitShape(HitShape& out) const override;
  /// A path is built (or a skipped paint placed the bounds) and the point lies strictly inside
  /// the bounds.
  bool hitTestShape(const PointF& point) const override;
  void geometryChanged() override;
  /// The square of half-size size + halo overlaps the rectangle, touching included.
  bool geometryIntersects(const QuadGeometry& geometry, const grphcs::RectF& rect) const override;

  /// Drops the cached path when the kind changes.
  void setMarkerKind(int32_t kind);
  int32_t markerKind() const { return m_markerKind; }
  /// A marker wholly hidden under others of its series that paint the same colour: paint draws
  /// nothing and builds no path, but places its bounds as a built path would, so it hits and
  /// meets rectangles as a painted marker does. The owner clears the flag whenever what covers it
  /// may change.
  void setPaintSkipped(bool skipped) { m_paintSkipped = skipped; }
  bool isPaintSkipped() const { return m_paintSkipped; }
  bool drawsNothing() const override { return m_paintSkipped; }
  /// Whether a marker of the kind and geometry takes bounds (it draws something).
  static bool placesBounds(int32_t kind, const QuadGeometry& g);
  /// The bounds such a marker takes.
  static grphcs::RectF boundsOf(const QuadGeometry& g);

 protected:
  void buildPath(grphcs::IGraphics* target) override;
  /// The bounds of the geometry, for a marker of a kind and a size that draw something.
  void placeBounds();
  /// The bounds placed as a skipped paint places them: the marker hits without a path.
  void placeBoundsForHits() {
    placeBounds();
    m_boundsPlaced = true;
  }
  /// The closed square of half-size h about (x, y), turned by angle about its centre.
  static void addRotatedSquare(grphcs::GraphicsPath& path, float x, float y, float h, float angle);

 private:
  int32_t m_markerKind = None;
  bool m_paintSkipped = false;
  /// A skipped paint placed the bounds without building the path.
  bool m_boundsPlaced = false;
};

}  // namespace chart
