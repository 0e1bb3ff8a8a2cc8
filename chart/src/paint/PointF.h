#pragma once
// The float point of the render model: the drawing target's point with the operations the views
// and shape elements use.
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace chart {

/// A point in float pixels of the drawing target, y growing downwards. It is the platform's
/// point (and passes wherever that is taken) with rounding and arithmetic added.
struct PointF : grphcs::PointF {
  using grphcs::PointF::PointF;
  constexpr PointF(const grphcs::PointF& p) : grphcs::PointF(p) {}

  static constexpr PointF fromPoint(const core::Point& p) {
    return PointF(static_cast<float>(p.x), static_cast<float>(p.y));
  }

  void set(float px, float py) {
    x = px;
    y = py;
  }
  /// Each coordinate rounded half away from zero, saturated at the int32 range (NaN gives 0).
  core::Point round() const;
  PointF scale(float factor) const { return PointF(x * factor, y * factor); }

  friend PointF operator+(const PointF& a, const PointF& b) { return PointF(a.x + b.x, a.y + b.y); }
  friend PointF operator-(const PointF& a, const PointF& b) { return PointF(a.x - b.x, a.y - b.y); }
};

/// The integer rectangle of four float edges, each rounded half away from zero (saturating).
core::Rect rectFromFloats(float left, float top, float right, float bottom);

/// Sine and cosine taken in double precision and returned as floats.
float sinf_(float angle);
float cosf_(float angle);

}  // namespace chart
