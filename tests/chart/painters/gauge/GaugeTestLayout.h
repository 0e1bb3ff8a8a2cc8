#pragma once
// The dial the gauge painter tests draw on, set into a chart's calculation after it ran.
#include <cmath>

#include "paint/ChartCalculator.h"

namespace chart::test {

/// A gauge from 0 to endDegrees over a scale of 0 to 100 in four divisions of 25: outer radius
/// 100 and scale radius 80 about (200, 150).
inline void layOutTestGauge(ChartCalculator& c, int32_t endDegrees) {
  c.gaugeAngles = true;
  c.originX = 200;
  c.originY = 150;
  c.radarRadius = 100;
  c.gaugeInnerRadius = 80;
  c.gaugeBeginAngle = 0.0;
  c.gaugeEndAngle = endDegrees * M_PI / 180;
  c.scaleMin = core::Numeric(0);
  c.scaleMax = core::Numeric(100);
  c.scaleStep = core::Numeric(25);
  c.scaleMinSteps = core::Numeric(0);
  c.scaleMaxSteps = core::Numeric(4);
  c.scaleStepCount = 4;
  c.scaleDegenerate = false;
  c.stepLength = c.gaugeEndAngle / 4;
  c.gaugeTickLength = 4.0;
  c.gaugeLabelsShown = false;
  c.valuesScaleFontHeight = 16;
  c.gaugeLabelWidth = 20;
  c.plotFontHeight = 15;
}

}  // namespace chart::test
