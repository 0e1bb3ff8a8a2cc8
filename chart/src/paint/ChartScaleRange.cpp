/*
 * Chooses the bounds, step and step counts of the value axis from the data, the base value and
 * whatever is fixed. computeValueScale gathers these inputs and keeps the unrounded bounds;
 * coarsenValueScale enlarges the step and calculates again from those kept bounds, so it depends
 * on an earlier computeValueScale. The arithmetic is decimal, which keeps steps like 0.1 exact;
 * the span is handed out as a double.
 */
#include "paint/ChartScaleRange.h"

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "paint/ChartCalculationSink.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/NiceStep.h"
#include "paint/PixelRounding.h"

#include <cmath>
#include <limits>

namespace chart {

namespace {

constexpr double kDoubleEpsilon = 2.220446049250313e-16;

/// Brings a positive x between 1 and 10 by powers of ten, counted in e; x of 0 or below stays.
void toMantissa(core::Numeric& x, int32_t& e) {
  // 250 becomes 2.5 with e raised by 2, and 0.04 becomes 4 with e lowered by 2. Exactly 10 is not
  // divided, so 100 ends as 10 with e raised by 1.
  const core::Numeric ten(10);
  const core::Numeric one(1);
  while (x > ten) {
    x /= ten;
    ++e;
  }
  while (x < one && x > core::Numeric()) {
    x *= ten;
    --e;
  }
}

// The step is a tenth of the multiple chosen for the range's mantissa, scaled back by its power of
// ten. For a range of 250 the mantissa is 2.5, so the step is ten times the multiple picked for
// it.
core::Numeric automaticStep(const core::Numeric& min, const core::Numeric& max) {
  core::Numeric r = max - min;
  int32_t e = 0;
  toMantissa(r, e);
  const core::Numeric ten(10);
  const int32_t m = kNiceMultiples[niceMultipleIndex(r, NiceRounding::Above)];
  core::Numeric step = core::Numeric(m) / ten;
  if (e != 0) step *= powerOfTen(e);
  return step;
}

}  // namespace

void computeScaleRange(core::Numeric& min, core::Numeric& max, core::Numeric& step,
                       bool legacyHeadroom, bool maxFixed, bool minFixed, bool stepGiven,
                       core::Numeric& maxSteps, core::Numeric& minSteps, int32_t& stepCount,
                       double& span, const core::Numeric* base) {
  // Work on copies: a bound beyond the decimal's range raises, and then nothing has changed.
  core::Numeric lo = min;
  core::Numeric hi = max;
  bool mf = maxFixed;
  const core::Numeric two(2);
  // Mirrors the reversed bound about the fixed one: a minimum fixed at 10 with a maximum of 4
  // gives a maximum of 16. If both are fixed, the maximum gives way and is rounded like a free
  // one.
  if (hi < lo) {
    if (mf && minFixed) {
      hi = two * lo - hi;
      mf = false;
    } else if (mf) {
      lo = two * hi - lo;
    } else if (minFixed) {
      hi = two * lo - hi;
    }
  }
  const core::Numeric eightTenths = core::Numeric::fromString("0.8");
  // Equal bounds would leave no range to divide: 5 and 5 become 5 to 5.8, or 4.2 to 5 when only
  // the maximum is fixed.
  if (hi == lo) {
    if (mf && !minFixed)
      lo = hi - eightTenths;
    else
      hi = lo + eightTenths;
  }

  // A step of 0 or below would never advance a bound, so it counts as automatic.
  const bool given = stepGiven && step > core::Numeric();
  core::Numeric s = step;
  if (given) {
    // A given step wider than the range stretches the free bound to one full step, but only if the
    // other bound is fixed.
    if (hi - lo < s) {
      if (mf) {
        if (!minFixed) lo = hi - s;
      } else if (minFixed) {
        hi = lo + s;
      }
    }
  } else {
    s = automaticStep(lo, hi);
  }

  const core::Numeric oneAndHalf = core::Numeric::fromString("1.5");
  const core::Numeric epsilon(kDoubleEpsilon);
  // The maximum counted in steps. A fixed one keeps its fraction, a free one starts from the
  // nearest whole step.
  core::Numeric upper = hi / s;
  if (!mf) upper = upper.round(0);
  core::Numeric newMax = hi;
  if (mf && !minFixed) {
    // The fixed maximum stays.
  } else if (base && hi == *base && hi / s == upper) {
    // A maximum at the base value that is a whole step stays.
  } else if (legacyHeadroom && !mf) {
    // Headroom of two steps, cut back by one if it exceeds one and a half. With step 10, a maximum
    // of 97 goes to 120 and back to 110, and 93 goes to 110 and back to 100.
    upper += core::Numeric((base && hi == *base) ? 1 : 2);
    newMax = upper * s;
    if ((newMax - hi).abs() > oneAndHalf * s) {
      newMax -= s;
      upper -= core::Numeric(1);
    }
  } else {
    // Rounding may have gone below the data: 93 with step 10 rounds to 9 steps and is raised to
    // 10, giving 100.
    if (hi - s * upper > epsilon) upper += core::Numeric(1);
    newMax = s * upper;
  }

  core::Numeric lower = lo / s;
  if (!minFixed) lower = lower.round(0);
  core::Numeric newMin = lo;
  if (minFixed) {
    // The fixed minimum stays.
  } else if (mf) {
    // Step down from the fixed maximum to the first step at or below the minimum; counted rather
    // than looped, so a wide range with a small step costs nothing.
    newMin = hi;
    if (newMin > lo) {
      newMin -= ((hi - lo) / s).ceil() * s;
      if (newMin > lo) newMin -= s;
      // Together with the check before it, this corrects a quotient that decimal rounding pushed
      // one step too far or too short.
      if (newMin + s <= lo) newMin += s;
    }
    if (legacyHeadroom && newMin == lo) newMin -= s;
    lower = newMin / s;
  } else if (base && lo == *base && lo / s == lower) {
    // A minimum at the base value that is a whole step stays.
  } else if (legacyHeadroom) {
    lower -= core::Numeric((base && lo == *base) ? 1 : 2);
    newMin = lower * s;
    if ((newMin - lo).abs() > oneAndHalf * s) {
      newMin += s;
      lower += core::Numeric(1);
    }
  } else {
    // The mirror of the maximum: -13 with step 10 rounds to -1 and is lowered to -2, giving -20.
    if (lo < s * lower) lower -= core::Numeric(1);
    newMin = s * lower;
  }

  if (!mf) hi = newMax;
  lo = newMin;
  core::Numeric spanSteps;
  // Bounds on both sides of zero add up, so -2 and 10 span 12 steps; on one side they subtract, so
  // 3 and 10 span 7.
  if (lower < core::Numeric() && upper >= core::Numeric()) {
    spanSteps = upper.abs() + lower.abs();
  } else {
    const core::Numeric a = upper.abs();
    const core::Numeric b = lower.abs();
    spanSteps = a > b ? a - b : b - a;
  }
  double spanDouble = spanSteps.toDouble();
  int32_t count = spanSteps.toInt32();
  // A fixed minimum between two steps leaves a fractional span, so the broken step is counted as a
  // full one.
  if (minFixed && !mf && std::fabs(spanDouble - count) > kDoubleEpsilon) {
    if (count < std::numeric_limits<int32_t>::max()) ++count;
    spanDouble = count;
  }

  min = lo;
  max = hi;
  step = s;
  maxSteps = upper;
  minSteps = lower;
  stepCount = count;
  span = spanDouble;
}

// Moves the step n places up the nice multiples; a step of 0 or below stays as it is.
void advanceNiceStep(core::Numeric& step, int32_t n) {
  if (!(step > core::Numeric())) return;
  core::Numeric x = step;
  int32_t e = 0;
  toMantissa(x, e);
  int32_t i = niceMultipleIndex(x.round(0), NiceRounding::AtLeast);
  for (int32_t k = 0; k < n; ++k) {
    // After index 3 the walk goes on at 1 of the next power of ten, so index 0 can only be a
    // starting place.
    if (i == 3) {
      i = 1;
      ++e;
    } else {
      ++i;
    }
  }
  step = powerOfTen(e) * core::Numeric(kNiceMultiples[i]);
}

void ChartCalculator::computeValueScale() {
  const ChartType type = chartTypeOf(props().ChartType);
  if (isScatterOrBubbleType(type)) {
    // The scatter axes keep their own scales, which the scatter plot computes.
    m_sink.rebuildScatterRoles();
    m_sink.computeScatterRanges();
    return;
  }
  ChartScaleView points = pointsScale();
  ChartScaleView series = seriesScale();
  ChartScaleView values = valuesScale();
  pointLabelStep = points ? roundPixel(points->getScaleStep().toDouble()) : 1;
  if (pointLabelStep <= 0) pointLabelStep = 1;
  seriesLabelStep = series ? roundPixel(series->getScaleStep().toDouble()) : 1;
  if (seriesLabelStep <= 0) seriesLabelStep = 1;

  if (isNormalizedOrDonutType(type)) {
    scaleMax = core::Numeric(100);
    scaleMin = core::Numeric();
    scaleMaxFixed = scaleMinFixed = true;
  } else if (isPieType(type)) {
    const double base = baseValue.toDouble();
    scaleMax = base > dataMaxAbs ? baseValue : core::Numeric(dataMaxAbs);
    scaleMin = base < dataMinAbs ? baseValue : core::Numeric(dataMinAbs);
  } else {
    // Free bounds are stretched to include the base value: data from 20 to 80 with base 0 gives 0
    // to 80. Fixed bounds keep the value they came with.
    if (!scaleMaxFixed) {
      scaleMax = core::Numeric(dataMax);
      if (scaleMax < baseValue) scaleMax = baseValue;
    }
    if (!scaleMinFixed) {
      scaleMin = core::Numeric(dataMin);
      if (scaleMin > baseValue) scaleMin = baseValue;
    }
  }
  scaleStep = values ? values->getScaleStep() : core::Numeric();
  scaleStepGiven = !scaleStep.isZero();
  // Kept before computeScaleRange overwrites the bounds with rounded ones.
  dataScaleMin = scaleMin;
  dataScaleMax = scaleMax;
  const bool legacyHeadroom =
      m_source.hostCompatibilityVersion() < kVersion8_3_11 && type != ChartType::Gauge;
  computeScaleRange(scaleMin, scaleMax, scaleStep, legacyHeadroom, scaleMaxFixed, scaleMinFixed,
                    scaleStepGiven, scaleMaxSteps, scaleMinSteps, scaleStepCount, scaleSpanSteps,
                    &baseValue);
}

// Refuses, changing nothing, once the axis is down to two steps.
bool ChartCalculator::coarsenValueScale(int32_t places) {
  if (scaleStepCount <= 2) return false;
  advanceNiceStep(scaleStep, places);
  // Starting from the rounded bounds instead would add headroom again with each call.
  scaleMin = dataScaleMin;
  scaleMax = dataScaleMax;
  const bool legacyHeadroom = m_source.hostCompatibilityVersion() < kVersion8_3_11 &&
                              chartTypeOf(props().ChartType) != ChartType::Gauge;
  computeScaleRange(scaleMin, scaleMax, scaleStep, legacyHeadroom, scaleMaxFixed, scaleMinFixed,
                    true, scaleMaxSteps, scaleMinSteps, scaleStepCount, scaleSpanSteps, nullptr);
  return true;
}

}  // namespace chart
