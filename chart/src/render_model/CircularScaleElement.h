#pragma once
// The base of the scale elements of pie and donut plots: a circle laid out in the plot
// rectangle, the angle interval it spans, and the hit test shared by its angular and radial
// scales.
#include <cmath>
#include <cstdint>

#include "paint/PixelRounding.h"
#include "render_model/ArcScaleGeometry.h"
#include "render_model/ScaleDrawElement.h"

namespace chart {

/// Draws nothing of its own and needs no margins; it answers the geometric questions of the pie
/// point views and the plot's hit test. Angle settings count from the top, clockwise (see
/// ArcScaleGeometry).
class CircularScaleElement : public ScaleDrawElement {
 public:
  using ScaleDrawElement::ScaleDrawElement;

  bool isCircular() const override { return true; }
  core::Rect requiredMargins(const RenderTransform&) override { return core::Rect(); }
  void collectShapes(const RenderTransform&, std::vector<ShapeElement*>&) override {}
  /// On a points scale, the items of the ring (or sector) under the point, rounded half away
  /// from zero; a point outside the plot rectangle or a value scale leaves out untouched.
  void hitTestScale(const PointF& point, HitTestResult& out) const override;
  /// 1 for the angular scale, 0 for the radial one.
  virtual int32_t circularKind() const = 0;

  ArcScaleGeometry& arc() { return m_arc; }
  const ArcScaleGeometry& arc() const { return m_arc; }
  /// The circle's centre and radius in the plot rectangle.
  core::Point center() const { return m_arc.arcCentre(plotRect()); }
  float radius() const { return m_arc.arcRadius(plotRect()); }
  /// The vertical scale of the circle: 1 for the flat elements.
  virtual float tiltFactor() const { return 1.0f; }
  /// Places the circle in rect: it becomes the plot rectangle.
  virtual void layout(const RenderTransform& context, const core::Rect& rect);

 protected:
  /// The scale view's range; none when it has none or it is empty.
  bool mappableRange(double& min, double& max) const;

 private:
  ArcScaleGeometry m_arc;
};

/// Maps the pie's values to angles (radians, counter-clockwise, the y axis pointing down).
class AngularScaleElement : public CircularScaleElement {
 public:
  using CircularScaleElement::CircularScaleElement;

  int32_t circularKind() const override { return 1; }
  /// 0 without a range; the minimum maps to the start angle (the end angle when reversed).
  float valueToCoordinate(double value) const override;
  double coordinateToValue(float angle) const override;
  /// The value of the point's direction from the rectangle's centre; a direction outside the
  /// angle interval is moved into it by whole turns where that is possible.
  double coordinateToValueAt(const PointF& point) const override;
};

/// Maps ring positions to radii, leaving the donut's hole free in the middle.
class RadialScaleElement : public CircularScaleElement {
 public:
  using CircularScaleElement::CircularScaleElement;

  int32_t circularKind() const override { return 0; }
  /// The full radius without a range or with an empty plot.
  float valueToCoordinate(double value) const override;
  /// The range minimum where the band of rings has no width (hole fraction 1 or radius 0).
  double coordinateToValue(float radius) const override;
  double coordinateToValueAt(const PointF& point) const override;
  double holeFraction() const { return m_holeFraction; }
  void setHoleFraction(double fraction) { m_holeFraction = fraction; }
  /// The inner radius of the ring of position value: 0 without a hole, else the radius of
  /// value - 0.49 (the outer radius is that of value + 0.49, so neighbouring rings keep a gap).
  float ringStart(double value) const;

 private:
  double m_holeFraction = 0.0;
};

/// The circle of a 3-D pie, seen tilted by 45 degrees: its height is sin(pi/4) of its width. The
/// pie's side, depth pixels high at scale 1, is reserved below the plot.
template <class Flat>
class TiltedScaleElement final : public Flat {
 public:
  explicit TiltedScaleElement(ScaleView& owner) : Flat(owner) {
    this->arc().setVerticalRatio(kTilt);
  }

  float tiltFactor() const override { return kTilt; }
  /// Only the bottom: the scaled depth, rounded half away from zero.
  core::Rect requiredMargins(const RenderTransform& context) override {
    return core::Rect(0, 0, 0, std::lroundf(m_depth * static_cast<float>(context.lineWidthScale)));
  }
  /// The flat layout in rect less the scaled depth at the bottom.
  void layout(const RenderTransform& context, const core::Rect& rect) override {
    const int64_t side = std::llround(static_cast<double>(m_depth) * context.lineWidthScale);
    Flat::layout(context,
                 core::Rect(rect.left, rect.top, rect.right, addPixels(rect.bottom, -side)));
  }
  void setDepth(int32_t depth) { m_depth = static_cast<float>(depth); }
  float depth() const { return m_depth; }

  static constexpr float kTilt = 0.70710677f;

 private:
  float m_depth = 0.0f;
};

using AngularScaleElement3D = TiltedScaleElement<AngularScaleElement>;
using RadialScaleElement3D = TiltedScaleElement<RadialScaleElement>;

}  // namespace chart
