#pragma once
// The dial of a Gauge chart as its calculation laid it out: centre, radii, the angles of the
// scale's ends and of one division, and the divisions' values.
#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"

namespace chart {

class ChartCalculator;
struct PaintContext;

/// Angles are radians counterclockwise from +x with y up on the screen; the scale minimum lies at
/// endAngle and values grow towards beginAngle.
struct GaugeGeometry {
  int32_t cx = 0;
  int32_t cy = 0;
  int32_t outerRadius = 0;
  /// The inner edge of the scale ring.
  int32_t scaleRadius = 0;
  double beginAngle = 0.0;
  double endAngle = 0.0;
  /// The angle of one scale division.
  double divisionAngle = 0.0;
  /// Divisions 0 to divisionCount carry ticks and labels.
  int32_t divisionCount = 0;
  /// Division k has the value (firstDivision + k) x divisionStep.
  core::Numeric firstDivision;
  core::Numeric lastDivision;
  core::Numeric divisionStep;
  double tickLength = 0.0;
  bool labelsShown = false;
  int32_t labelWidth = 0;
  int32_t labelHeight = 0;
  /// BeginGaugeAngle 0 and EndGaugeAngle 360: no radial edges, no repeated last division.
  bool fullCircle = false;

  static GaugeGeometry of(const PaintContext& context);

  /// The point at radius and angle: (cx + round(r cos a), cy - round(r sin a)).
  core::Point pointAt(double radius, double angle) const;
  /// The box (cx - r, cy - r) of size 2r x 2r, saturated at the int range.
  core::Rect circleBox(int32_t radius) const { return circleBoxAt(cx, cy, radius); }
  static core::Rect circleBoxAt(int32_t x, int32_t y, int32_t radius);
};

/// Calls add(from, to) for the sector from start to end (radians clockwise from straight up, start
/// not above end, start within one turn below 0) brought into [0, 2 pi]: once, or twice where it
/// crosses straight up.
template <typename Add>
void forEachSectorPart(double start, double end, const Add& add) {
  constexpr double kTurn = 6.283185307179586;
  if (start >= 0) {
    add(start, end);
  } else if (end < 0) {
    add(start + kTurn, end + kTurn);
  } else {
    add(start + kTurn, kTurn);
    add(0.0, end);
  }
}

/// Radians to the degrees of the drawing target's arcs.
double toDegrees(double radians);

}  // namespace chart
