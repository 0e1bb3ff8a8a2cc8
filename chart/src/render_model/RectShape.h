#pragma once
// Rectangles with square corners: column bars, backgrounds, highlight bands, label boxes.
#include "render_model/CachedPathShape.h"

namespace chart {

/// The geometry is two opposite corners x1, y1, x2, y2 (in either order) and an angle in radians;
/// the rectangle is turned by it about its centre, clockwise on the screen for a positive angle,
/// and its hit tests turn the same way. An unturned rectangle thinner than thinThreshold in either
/// direction is painted as one line; one with no visible pen and no width or height paints
/// nothing. In both cases no path is built and the bounds become normalizedRect.
class RectShape : public RectShapeBase {
 public:
  static constexpr float kThinThreshold = 1.1f;

  RectShape() = default;
  RectShape(const RectShape&) = default;

  void paint(const RenderTransform& context) override;
  /// The turned rectangle as a quadrilateral.
  bool hitShape(HitShape& out) const override;
  /// Strictly inside the bounds and the turned normalizedRect.
  bool hitTestShape(const PointF& point) const override;
  /// normalizedRect of the geometry overlaps the rectangle, touching included; the angle is not
  /// used.
  bool geometryIntersects(const ParamGeometry& geometry, const grphcs::RectF& rect) const override;

  float thinThreshold() const { return m_thinThreshold; }
  /// Whether paint draws the rectangle as one line, and then the line's ends and pen.
  bool thinLine(core::Point& from, core::Point& to, grphcs::PenSpec& pen) const;

  /// The unturned rectangle of the corners, passed through minimumExtent.
  static grphcs::RectF normalizedRect(const ParamGeometry& geometry);
  /// Unless both extents are 0, a width below 4 becomes 4 about the same centre, or else a height
  /// below 4 does.
  static void minimumExtent(grphcs::RectF& rect);

 protected:
  /// The closed rectangle, turned; no path for corners all at the origin (the bounds stay).
  void buildPath(grphcs::IGraphics* target) override;
  /// Turns the cached path by the geometry's angle about the rectangle's centre.
  void turnPath(grphcs::GraphicsPath& path) const;
  /// Unturned and thinner than the threshold across x (thinAcross) or along y.
  bool isThin(bool& thinAcross) const;

 private:
  float m_thinThreshold = kThinThreshold;
};

}  // namespace chart
