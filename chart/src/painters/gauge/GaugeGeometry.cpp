/*
 * Copies the gauge's layout from the calculation into a plain value and turns radii and angles
 * into pixel points and boxes. Later changes to the calculation do not reach a copy already taken.
 */
#include "painters/gauge/GaugeGeometry.h"

#include <cmath>

#include "engine/ChartProperties.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintContext.h"
#include "paint/PixelRounding.h"

namespace chart {

// Both context.calculation and context.chart must be set; neither is checked here.
GaugeGeometry GaugeGeometry::of(const PaintContext& context) {
  const ChartCalculator& calculation = *context.calculation;
  const ChartProperties& settings = context.chart->properties();
  GaugeGeometry g;
  g.cx = calculation.originX;
  g.cy = calculation.originY;
  g.outerRadius = calculation.radarRadius;
  g.scaleRadius = calculation.gaugeInnerRadius;
  g.beginAngle = calculation.gaugeBeginAngle;
  g.endAngle = calculation.gaugeEndAngle;
  g.divisionAngle = calculation.stepLength;
  g.divisionCount = calculation.scaleStepCount;
  g.firstDivision = calculation.scaleMinSteps;
  g.lastDivision = calculation.scaleMaxSteps;
  g.divisionStep = calculation.scaleStep;
  g.tickLength = calculation.gaugeTickLength;
  g.labelsShown = calculation.gaugeLabelsShown;
  g.labelWidth = calculation.gaugeLabelWidth;
  g.labelHeight = calculation.valuesScaleFontHeight;
  g.fullCircle = settings.BeginGaugeAngle == 0 && settings.EndGaugeAngle == 360;
  return g;
}

core::Point GaugeGeometry::pointAt(double radius, double angle) const {
  // Screen y grows downwards, so the sine is subtracted: radius 100 at 30 degrees gives cx + 87,
  // cy - 50. Negating in 64 bits cannot overflow.
  return core::Point(addPixels(cx, roundPixel(radius * std::cos(angle))),
                     addPixels(cy, -int64_t{roundPixel(radius * std::sin(angle))}));
}

core::Rect GaugeGeometry::circleBoxAt(int32_t x, int32_t y, int32_t radius) {
  const int32_t left = addPixels(x, -int64_t{radius});
  const int32_t top = addPixels(y, -int64_t{radius});
  // Centre 50, 40 and radius 30 give left 20, top 10, right 80, bottom 70.
  const int32_t size = addPixels(radius, radius);
  return core::Rect(left, top, addPixels(left, size), addPixels(top, size));
}

double toDegrees(double radians) { return radians * 180.0 / M_PI; }

}  // namespace chart
