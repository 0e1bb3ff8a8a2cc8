/*
 * Finds the extremes of the data, chooses each bound between them and the axis' fixed bound, and
 * rounds the result into a scale. Each axis keeps two ranges: dataRange holds the chosen,
 * unrounded bounds and scaleRange the rounded ones that are drawn. Rounding starts from dataRange
 * every time, so it can be repeated with another step without the bounds creeping outward. An x
 * axis of text skips the rounding and gets one step per point instead.
 */
#include "painters/scatter/ScatterAxes.h"

#include <algorithm>

#include "paint/ChartAxisView.h"
#include "paint/ChartScaleRange.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/ScatterAxisContext.h"
#include "paint/ScatterDataModel.h"

namespace chart {
namespace {

// The searches start inverted, the minimum very high and the maximum very low, so that the first
// value found replaces both.
constexpr double kNoMinimum = 999999999999999.0;
constexpr double kNoMaximum = -999999999999999.0;

/// The bound that a detection method chooses between the data's extreme and the fixed bound;
/// fixed tells whether rounding must keep it. A method outside the enumeration gives 0 and
/// leaves fixed as it was.
core::Numeric chooseBound(int32_t method, double dataBound, const core::Numeric& fixedBound,
                          bool maximum, bool& fixed) {
  const core::Numeric data(dataBound);
  switch (static_cast<BoundaryDetection>(method)) {
    case BoundaryDetection::AutoDetect:
      fixed = false;
      return data;
    case BoundaryDetection::UseValue:
      fixed = true;
      return fixedBound;
    // The fixed bound can only widen the range: with a fixed maximum of 100, data up to 80 gives
    // 100 and data up to 120 gives 120. Rounding may still move the result, hence fixed is false.
    case BoundaryDetection::UseValueWithLimitations:
      fixed = false;
      return maximum ? std::max(data, fixedBound) : std::min(data, fixedBound);
  }
  return core::Numeric();
}

/// The requested step: the scale's "ScaleStep", or a sixth of the range when it is automatic.
void requestStep(ScatterAxisScale& axis, ChartScaleView scale) {
  ScatterValueRange& range = axis.dataRange;
  const core::Numeric given = scale ? scale->getScaleStep() : core::Numeric();
  // A step of zero or less counts as automatic, which also keeps the division below from meeting a
  // zero step.
  if (given.sign() <= 0) {
    axis.stepFixed = false;
    range.step = (range.maximum - range.minimum) / core::Numeric(6);
    range.stepCount = 6;
    range.exactStepCount = 6.0;
    return;
  }
  axis.stepFixed = true;
  range.step = given;
  // The exact count keeps the fraction: a range of 0 to 100 with step 30 has 3.33 steps.
  range.exactStepCount = ((range.maximum - range.minimum) / given).toDouble();
  range.stepCount = core::Numeric(range.exactStepCount).toInt32();
}

/// Equal bounds that nobody fixed are widened to a range of one.
void widenEqualBounds(ScatterAxisScale& axis) {
  ScatterValueRange& range = axis.dataRange;
  // One fixed bound is enough to leave the range alone, because widening moves both ends.
  // Otherwise 7 to 7 becomes 6.5 to 7.5, which gives the step computed next a span to divide.
  if (axis.minimumFixed || axis.maximumFixed || range.minimum != range.maximum) return;
  range.maximum += core::Numeric(0.5);
  range.minimum -= core::Numeric(0.5);
}

}  // namespace

bool ScatterAxes::pointsAxisIsDateOrNumber() const {
  return m_model && (m_model->pointsAxisIsDate() || m_model->pointsAxisIsNumber());
}

void ScatterAxes::computeXRange() {
  const int32_t points = m_model ? m_model->getPointCount() : 0;
  // Without points both extremes are 0, so the inverted start values never reach the range.
  xDataMin = points > 0 ? kNoMinimum : 0.0;
  xDataMax = points > 0 ? kNoMaximum : 0.0;
  for (int32_t i = 0; i < points; ++i) {
    bool missing = false;
    const double value = m_model->getPointsAxisNumber(i, missing);
    if (missing) continue;
    xDataMin = std::min(xDataMin, value);
    xDataMax = std::max(xDataMax, value);
  }

  const ChartSource* chart = m_context ? m_context->chart() : nullptr;
  ChartAxisView axis = chart ? chart->pointsAxis() : nullptr;
  ScatterValueRange& range = x.dataRange;
  // The detection methods count only when the axis has bounds that fit the kind of its values,
  // dates or numbers; otherwise both bounds come from the data and stay free for rounding.
  if (axis && m_model &&
      axis->hasExplicitBounds(m_model->pointsAxisIsDate(), m_model->pointsAxisIsNumber())) {
    core::Numeric fixedMin;
    core::Numeric fixedMax;
    m_model->getPointsAxisMinimum(fixedMin);
    m_model->getPointsAxisMaximum(fixedMax);
    range.minimum =
        chooseBound(axis->getMinValueDetectionMethod(), xDataMin, fixedMin, false, x.minimumFixed);
    range.maximum =
        chooseBound(axis->getMaxValueDetectionMethod(), xDataMax, fixedMax, true, x.maximumFixed);
  } else {
    range.minimum = core::Numeric(xDataMin);
    range.maximum = core::Numeric(xDataMax);
    x.minimumFixed = false;
    x.maximumFixed = false;
  }
  // A text axis needs no widening, since finishXRange adds a step at either end of it.
  if (pointsAxisIsDateOrNumber()) widenEqualBounds(x);
  requestStep(x, chart ? chart->scale(ChartScaleRole::Points) : nullptr);
  finishXRange();
}

void ScatterAxes::finishXRange() {
  if (pointsAxisIsDateOrNumber()) {
    roundScatterAxisScale(x);
    return;
  }
  ScatterValueRange& scale = x.scaleRange;
  scale = x.dataRange;
  // One empty step on each side keeps the first and last point off the plot's edges: points at 1
  // to 5 give a scale from 0 to 6.
  scale.maximum += core::Numeric(1);
  scale.minimum -= core::Numeric(1);
  if (!x.stepFixed) {
    scale.step = core::Numeric(1);
    // The count is read from the maximum alone, which is the whole span when the points start at 1
    // and the scale at 0.
    scale.stepCount = scale.maximum.toInt32();
    scale.exactStepCount = scale.stepCount;
    return;
  }
  scale.step = x.dataRange.step;
  scale.exactStepCount = (scale.maximum / scale.step).toDouble();
  scale.stepCount = core::Numeric(scale.exactStepCount).toInt32();
}

void ScatterAxes::computeYRange() {
  const int32_t series = m_model ? m_model->getValueSeriesCount() : 0;
  const int32_t points = m_model ? m_model->getPointCount() : 0;
  yDataMin = series > 0 ? kNoMinimum : 0.0;
  yDataMax = series > 0 ? kNoMaximum : 0.0;
  for (int32_t j = 0; j < series; ++j)
    for (int32_t i = 0; i < points; ++i) {
      bool hidden = false;
      bool skipped = false;
      const double value = m_model->getValueNumber(j, i, hidden, skipped);
      // Values that aren't shown don't stretch the axis.
      if (hidden || skipped) continue;
      yDataMin = std::min(yDataMin, value);
      yDataMax = std::max(yDataMax, value);
    }

  const ChartSource* chart = m_context ? m_context->chart() : nullptr;
  ChartAxisView axis = chart ? chart->valuesAxis() : nullptr;
  core::Numeric fixedMin;
  core::Numeric fixedMax;
  // A bound that is not a number is found automatically whatever its method says.
  const bool hasMin = axis && axis->getMinNumeric(fixedMin);
  const bool hasMax = axis && axis->getMaxNumeric(fixedMax);
  const int32_t autoDetect = static_cast<int32_t>(BoundaryDetection::AutoDetect);
  ScatterValueRange& range = y.dataRange;
  range.minimum = chooseBound(hasMin ? axis->getMinValueDetectionMethod() : autoDetect, yDataMin,
                              fixedMin, false, y.minimumFixed);
  range.maximum = chooseBound(hasMax ? axis->getMaxValueDetectionMethod() : autoDetect, yDataMax,
                              fixedMax, true, y.maximumFixed);
  // Must come before requestStep, which derives an automatic step from the span.
  widenEqualBounds(y);
  requestStep(y, chart ? chart->scale(ChartScaleRole::Values) : nullptr);
  roundScatterAxisScale(y);
}

namespace {

// Rounds scaleRange in place. The caller fills in its bounds first; the two step limits are needed
// only for the call and are dropped.
void roundScale(ScatterAxisScale& axis, bool stepFixed) {
  ScatterValueRange& scale = axis.scaleRange;
  core::Numeric maxSteps;
  core::Numeric minSteps;
  computeScaleRange(scale.minimum, scale.maximum, scale.step, true, axis.maximumFixed,
                    axis.minimumFixed, stepFixed, maxSteps, minSteps, scale.stepCount,
                    scale.exactStepCount, nullptr);
}

}  // namespace

void roundScatterAxisScale(ScatterAxisScale& axis) {
  axis.scaleRange.maximum = axis.dataRange.maximum;
  axis.scaleRange.minimum = axis.dataRange.minimum;
  // An automatic step is not copied: the sixth of the range that requestStep worked out stays in
  // dataRange, and the false stepFixed leaves the choice to the rounding.
  if (axis.stepFixed) axis.scaleRange.step = axis.dataRange.step;
  roundScale(axis, axis.stepFixed);
}

void computeScatterAxisScale(ScatterAxisScale& axis, int32_t n) {
  // The step moves on from the one the last rounding left, so this needs a scale that has been
  // rounded before. The bounds are then reset, because that rounding may have widened them.
  advanceNiceStep(axis.scaleRange.step, n);
  axis.scaleRange.minimum = axis.dataRange.minimum;
  axis.scaleRange.maximum = axis.dataRange.maximum;
  // The step is passed as fixed even on an automatic axis; otherwise the rounding could replace
  // the step just chosen.
  roundScale(axis, true);
}

}  // namespace chart
