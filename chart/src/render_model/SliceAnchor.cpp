/*
 * Sorts label locations into slice label classes and tells which way a slice's middle points. Both
 * half tests bring the mid angle into a window half a turn wide and read the side from the sign of
 * a product.
 */
#include "render_model/SliceAnchor.h"

#include "engine/IChartLabelArea.h"
#include "paint/HitGeometry.h"

#include <cmath>

namespace chart {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTurn = 6.2831855f;
constexpr float kEpsilon = 1.1920929e-07f;

/// The angle raised by whole turns to at least lo, then lowered by whole turns to at most hi.
float intoTurn(float angle, float lo, float hi) {
  if (angle < lo) angle += std::ceil((lo - angle) / kTurn) * kTurn;
  // The window is narrower than a turn, so an angle of the other half ends below lo: with a window
  // of -pi/2 to pi/2, pi becomes -pi.
  if (angle > hi) angle -= std::ceil((angle - hi) / kTurn) * kTurn;
  return angle;
}

}  // namespace

int32_t sliceLabelClass(int32_t location) {
  switch (static_cast<LabelLocation>(location)) {
    case LabelLocation::Edge:
    case LabelLocation::EdgeInside:
    case LabelLocation::EdgeAuto:
      return 1;
    case LabelLocation::Center:
    case LabelLocation::Auto:
    case LabelLocation::LeftTop:
    case LabelLocation::LeftBottom:
    case LabelLocation::RightTop:
    case LabelLocation::RightBottom:
    case LabelLocation::LeftAndTopSpecified:
    case LabelLocation::EmptySpace:
      return 0;
    default:
      return 2;
  }
}

bool SliceAnchor::isRightHalf() const {
  const float m = intoTurn(midAngle(), -kPi / 2.0f, kPi / 2.0f);
  // The product is negative between the two bounds and about 0 on them, so a slice pointing
  // straight up or down counts as right.
  return (m + kPi / 2.0f) * (m - kPi / 2.0f) < kEpsilon;
}

double SliceAnchor::boundsHeight() const {
  // The second value is the sweep, not the end angle.
  const RingSector sector{startAngle,
                          endAngle - startAngle,
                          yScale,
                          static_cast<float>(centerX),
                          static_cast<float>(centerY),
                          innerRadius,
                          outerRadius};
  return static_cast<double>(sectorBounds(sector).height());
}

bool SliceAnchor::isLowerHalf() const {
  const float m = intoTurn(midAngle(), 0.0f, kPi);
  // For a mid angle of 3 pi/2, m is -pi/2 and the product about 7.4, so the slice is lower; a
  // horizontal one gives about 0 and is not.
  return (m - 0.0f) * (m - kPi) >= kEpsilon;
}

}  // namespace chart
