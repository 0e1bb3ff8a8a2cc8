/*
 * Sets bounds, base values and detection methods on the values axis and the points axis, then asks
 * for the change steps that follow. The values live in the axis objects, not in m_props, and
 * either axis pointer may be null, so the code checks it before use. Changes to the values axis
 * end mostly in finishChange with explicit flags, those to the points axis in applyPropertyChange.
 * The last part wraps the setters that take SetOptions, supplying the options and a throwaway
 * rectangle.
 */
#include "Chart.h"

#include <cstdint>

#include "engine/ChartChangeSteps.h"
#include "engine/ChartNumberRange.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartAxis.h"
#include "paint/ScatterAxisContext.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

using namespace change_step;

// Detection methods of a bound (the ChartBoundaryDetectionMethod items).
constexpr int32_t kAutoDetect = 0;
constexpr int32_t kUseValue = 1;
constexpr int32_t kUseValueWithLimitations = 2;

// The return value says whether the automatic question has an answer, and out carries it. Method 0
// returns true with true, 2 returns true with false, and 1 returns false while still writing
// false. An unknown method returns false and leaves out untouched, and a null out is allowed.
bool autoBoundAnswer(int32_t method, bool* out) {
  switch (method) {
    case kAutoDetect:
      if (out) *out = true;
      return true;
    case kUseValueWithLimitations:
      if (out) *out = false;
      return true;
    case kUseValue:
      if (out) *out = false;
      return false;
    default:
      return false;
  }
}

}  // namespace

// Bounds of the values axis in the protocol form.

void Chart::setMaxValue(const core::Numeric& value, SetOptions options) {
  // The check comes before the axis is touched or even tested, so the number is examined for a
  // chart without a values axis too.
  requireFitsInDouble(value);
  // Without an axis the bound is stored nowhere, yet finishChange below still runs.
  if (m_ValuesAxis) m_ValuesAxis->setMaxValue(core::GenericValue(core::Value(value)));
  // A bound is never compared: the axis may keep it in another representation than it was given.
  finishChange(kAll, options, m_AreasLayout.bounds());
}

void Chart::setMinValue(const core::Numeric& value, SetOptions options) {
  requireFitsInDouble(value);
  if (m_ValuesAxis) m_ValuesAxis->setMinValue(core::GenericValue(core::Value(value)));
  finishChange(kAll, options, m_AreasLayout.bounds());
}

void Chart::setBaseValue(const core::Numeric& value, SetOptions options) {
  requireFitsInDouble(value);
  // Unlike the bounds, the base value is compared first, so a repeated value or a missing axis
  // ends here with no steps.
  if (!m_ValuesAxis || sameSetting(m_ValuesAxis->getBaseValue(), value)) return;
  m_ValuesAxis->setBaseValue(value);
  finishChange(kNoUndo, options, m_AreasLayout.bounds());
}

// With no values axis the answer is false and out is not written, so a caller should set its
// variable beforehand.
bool Chart::getAutoMaxValue(bool* out) {
  return m_ValuesAxis && autoBoundAnswer(m_ValuesAxis->getMaxValueDetectionMethod(), out);
}
bool Chart::getAutoMinValue(bool* out) {
  return m_ValuesAxis && autoBoundAnswer(m_ValuesAxis->getMinValueDetectionMethod(), out);
}

// The values axis through the main interface.

void Chart::setBaseValueNotify(const core::Numeric& value) {
  requireFitsInDouble(value);
  if (!m_ValuesAxis || sameSetting(m_ValuesAxis->getBaseValue(), value)) return;
  m_ValuesAxis->setBaseValue(value);
  // The flags are spelled out because this form takes no part in undo and reports no rectangle,
  // hence the null pointer.
  finishChange(kRecalculate | kMarkChanged | kRedraw, SetOptions::notifying(nullptr),
               m_AreasLayout.bounds());
}

void Chart::setMaxValueDetectionMethod(int32_t method) {
  // Setting the method already in force must stop here, since the flags below include kUndoAlways
  // and would ask for an undo record of nothing.
  if (!m_ValuesAxis || m_ValuesAxis->getMaxValueDetectionMethod() == method) return;
  m_ValuesAxis->setMaxValueDetectionMethod(method);
  finishChange(kRecalculate | kUndoAlways | kMarkChanged | kRedraw, SetOptions::notifying(nullptr),
               m_AreasLayout.bounds());
}

void Chart::setMinValueDetectionMethod(int32_t method) {
  if (!m_ValuesAxis || m_ValuesAxis->getMinValueDetectionMethod() == method) return;
  m_ValuesAxis->setMinValueDetectionMethod(method);
  finishChange(kRecalculate | kUndoAlways | kMarkChanged | kRedraw, SetOptions::notifying(nullptr),
               m_AreasLayout.bounds());
}

// Writes straight to the axis and calls no finishChange, so recalculation, undo and redraw are not
// asked for here. False becomes the method with limitations rather than kUseValue, since
// autoBoundAnswer returns true for the former, and getAutoMaxValue can then report a definite
// false.
void Chart::setAutoMaxValue(bool value) {
  if (m_ValuesAxis)
    m_ValuesAxis->setMaxValueDetectionMethod(value ? kAutoDetect : kUseValueWithLimitations);
}
void Chart::setAutoMinValue(bool value) {
  if (m_ValuesAxis)
    m_ValuesAxis->setMinValueDetectionMethod(value ? kAutoDetect : kUseValueWithLimitations);
}

void Chart::setMaxValueNotify(const core::Numeric& value) {
  // The options carry a rectangle pointer, so a local one is supplied; it has to live until the
  // call returns, and its content is then dropped.
  core::Rect scratch;
  setMaxValue(value, SetOptions::notifying(&scratch));
}
void Chart::setMinValueNotify(const core::Numeric& value) {
  core::Rect scratch;
  setMinValue(value, SetOptions::notifying(&scratch));
}

// The points axis.

void Chart::setPointsAxisMaxValueDetectionMethod(int32_t method) {
  if (!m_PointsAxis || m_PointsAxis->getMaxValueDetectionMethod() == method) return;
  m_PointsAxis->setMaxValueDetectionMethod(method);
  core::Rect scratch;
  // This change is undoable, while the points axis bounds further down use the notifying options.
  applyPropertyChange(SetOptions::undoable(&scratch));
}

void Chart::setPointsAxisMinValueDetectionMethod(int32_t method) {
  if (!m_PointsAxis || m_PointsAxis->getMinValueDetectionMethod() == method) return;
  m_PointsAxis->setMinValueDetectionMethod(method);
  core::Rect scratch;
  applyPropertyChange(SetOptions::undoable(&scratch));
}

void Chart::setPointsAxisBaseValue(const core::Numeric& value) {
  requireFitsInDouble(value);
  if (!m_PointsAxis || sameSetting(m_PointsAxis->getBaseValue(), value)) return;
  m_PointsAxis->setBaseValue(value);
  core::Rect scratch;
  applyPropertyChange(SetOptions::undoable(&scratch));
}

bool Chart::setPointsAxisMaxValue(const core::Value& value) {
  // The null test comes first, so a missing axis is never called. If the axis refuses the value,
  // the caller gets false and no change steps run; an accepted value is not compared with the old
  // one here.
  if (!m_PointsAxis || !m_PointsAxis->setMaxValue(core::GenericValue(value))) return false;
  core::Rect scratch;
  applyPropertyChange(SetOptions::notifying(&scratch));
  return true;
}

bool Chart::setPointsAxisMinValue(const core::Value& value) {
  if (!m_PointsAxis || !m_PointsAxis->setMinValue(core::GenericValue(value))) return false;
  core::Rect scratch;
  applyPropertyChange(SetOptions::notifying(&scratch));
  return true;
}

// Line, area, stock and normalized types are categorical by themselves, and scatter and bubble
// depend on their data. The type is taken through getChartType rather than from the stored
// property.
bool Chart::isPointsAxisCategorical() {
  using enum ChartType;
  ChartType type = chartTypeOf(getChartType());
  switch (type) {
    case Line:
    case Step:
    case Area:
    case StackedArea:
    case Stock:
    case OpenHighLowClose:
    case StackedLine:
    case NormalizedArea:
    case NormalizedColumn:
    case NormalizedColumn3D:
    case NormalizedBar:
    case NormalizedBar3D:
      return true;
    // With no scatter context there are no values to examine, and the axis counts as categorical.
    case Scatter:
    case Bubble:
      // Categorical while the points-axis values are neither dates nor numbers.
      return !m_ScatterAxisContext || m_ScatterAxisContext->isPointsAxisCategorical();
    default:
      // Decides for the remaining types: true for columns and bars that are not normalized, false
      // for the others. The normalized ones have their own cases above because this test is not
      // about them.
      return isColumnOrBarNonNormalizedType(type);
  }
}

// Scatter and bubble settings through the main interface: always redrawn, undo as each says.

void Chart::setPointsAxisValuesSource(int32_t value) {
  core::Rect scratch;
  // The second argument selects the overload that does the work; without it the method would call
  // itself. That overload returns bool, and the result is dropped here, so a caller of this form
  // does not learn of a refusal.
  setPointsAxisValuesSource(value, SetOptions::undoable(&scratch));
}
void Chart::setPointsAxisSeries(int32_t value) {
  core::Rect scratch;
  setPointsAxisSeries(value, SetOptions::notifying(&scratch));
}
void Chart::setBubbleSizeValueSource(int32_t value) {
  core::Rect scratch;
  // Undoable like setPointsAxisValuesSource; the other wrappers of this group pass notifying
  // options.
  setBubbleSizeValueSource(value, SetOptions::undoable(&scratch));
}
void Chart::setBubbleSizeCommonSeries(int32_t value) {
  core::Rect scratch;
  setBubbleSizeCommonSeries(value, SetOptions::notifying(&scratch));
}
void Chart::setBubbleSizing(int32_t value) {
  core::Rect scratch;
  setBubbleSizing(value, SetOptions::notifying(&scratch));
}
void Chart::setBubbleChartNegativeValuesShowMode(int32_t value) {
  core::Rect scratch;
  setBubbleChartNegativeValuesShowMode(value, SetOptions::notifying(&scratch));
}
void Chart::setDefaultBubbleSize(int32_t value) {
  core::Rect scratch;
  setDefaultBubbleSize(value, SetOptions::notifying(&scratch));
}
void Chart::setMinBubbleSize(int32_t value) {
  core::Rect scratch;
  setMinBubbleSize(value, SetOptions::notifying(&scratch));
}
void Chart::setMaxBubbleSize(int32_t value) {
  core::Rect scratch;
  setMaxBubbleSize(value, SetOptions::notifying(&scratch));
}
void Chart::setDonutChartInnerRadius(int32_t value) {
  core::Rect scratch;
  setDonutChartInnerRadius(value, SetOptions::notifying(&scratch));
}
void Chart::setPointsConnection(int32_t value) {
  core::Rect scratch;
  setPointsConnection(value, SetOptions::notifying(&scratch));
}
// The optional is handed on as it is, so an empty value reaches the setter as a setting of its own
// and is not turned into zero.
void Chart::setBeginAngleOp(const std::optional<int32_t>& value) {
  core::Rect scratch;
  setBeginAngle(value, SetOptions::notifying(&scratch));
}
void Chart::setEndAngleOp(const std::optional<int32_t>& value) {
  core::Rect scratch;
  setEndAngle(value, SetOptions::notifying(&scratch));
}
void Chart::setChart3DDepthOp(const std::optional<int32_t>& value) {
  core::Rect scratch;
  setChart3DDepth(value, SetOptions::notifying(&scratch));
}

}  // namespace chart
