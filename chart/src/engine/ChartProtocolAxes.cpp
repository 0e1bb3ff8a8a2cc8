/*
 * Reads and writes the bounds, base value and bound detection methods of the chart's values axis
 * and points axis. The axis is looked up anew on each call and may be null, in which case getters
 * answer a default or leave their output alone. Setters store into the axis and then, apart from
 * the two automatic-bound switches, run the change tail through finishChange or
 * applyPropertyChange. They differ in whether an equal value is skipped first and in which tail
 * steps and options follow.
 */
#include <cstdint>

#include "engine/ChartChangeSteps.h"
#include "engine/ChartNumberRange.h"
#include "engine/ChartProtocolSlots.h"
#include "engine/IChartAxis.h"
#include "engine/ScratchReport.h"

namespace chart {

namespace {

using namespace change_step;

// Detection methods of a bound (the ChartBoundaryDetectionMethod items).
constexpr int32_t kAutoDetect = 0;
constexpr int32_t kUseValue = 1;
constexpr int32_t kUseValueWithLimitations = 2;

// Returns whether the method has an automatic-or-not answer and puts that answer in out, which may
// be null. Method 0 returns true with out true, and method 2 returns true with out false. Method 1
// writes false to out but returns false, and an unknown number returns false with out untouched,
// so out counts only after a true return.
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

void ChartProtocolSlots::setMaxValue(const core::Numeric& value, SetOptions options) {
  requireFitsInDouble(value);
  // Without an axis nothing is stored, yet the tail below still runs; setBaseValue returns early
  // in that case.
  if (IChartAxis* axis = valuesAxisObject())
    axis->setMaxValue(core::GenericValue(core::Value(value)));
  // A bound is never compared: the axis may keep it in another representation than it was given.
  finishChange(kAll, options, *getBounds());
}

void ChartProtocolSlots::setMinValue(const core::Numeric& value, SetOptions options) {
  requireFitsInDouble(value);
  if (IChartAxis* axis = valuesAxisObject())
    axis->setMinValue(core::GenericValue(core::Value(value)));
  finishChange(kAll, options, *getBounds());
}

void ChartProtocolSlots::setBaseValue(const core::Numeric& value, SetOptions options) {
  requireFitsInDouble(value);
  IChartAxis* axis = valuesAxisObject();
  // Unlike the bounds, the base value is compared. An equal value or a missing axis ends the call
  // before the tail, so options.invalid keeps what the caller had in it.
  if (!axis || sameSetting(axis->getBaseValue(), value)) return;
  axis->setBaseValue(value);
  finishChange(kNoUndo, options, *getBounds());
}

// False means there is no answer: either no axis, and then out is not written, or a method for
// which autoBoundAnswer returns false.
bool ChartProtocolSlots::getAutoMaxValue(bool* out) {
  IChartAxis* axis = valuesAxisObject();
  return axis && autoBoundAnswer(axis->getMaxValueDetectionMethod(), out);
}
bool ChartProtocolSlots::getAutoMinValue(bool* out) {
  IChartAxis* axis = valuesAxisObject();
  return axis && autoBoundAnswer(axis->getMinValueDetectionMethod(), out);
}

// The values axis through the main interface; without an axis the values of a new one.

core::Numeric ChartProtocolSlots::getBaseValue() {
  IChartAxis* axis = valuesAxisObject();
  return axis ? axis->getBaseValue() : core::Numeric();
}
// The fallback 0 equals kAutoDetect, so a chart without a values axis reads as one with automatic
// bounds.
int32_t ChartProtocolSlots::getMaxValueDetectionMethod() {
  IChartAxis* axis = valuesAxisObject();
  return axis ? axis->getMaxValueDetectionMethod() : 0;
}
int32_t ChartProtocolSlots::getMinValueDetectionMethod() {
  IChartAxis* axis = valuesAxisObject();
  return axis ? axis->getMinValueDetectionMethod() : 0;
}
// With no axis this answers true, while getAutoMaxValue returns false for the same chart.
bool ChartProtocolSlots::getAutoMaxValueFlag() { return getMaxValueDetectionMethod() == 0; }
bool ChartProtocolSlots::getAutoMinValueFlag() { return getMinValueDetectionMethod() == 0; }
// isSet, which may be null, tells a missing bound from a real one. The local value is returned
// only if getMaxNumeric succeeded, so anything a failed call left in it never reaches the caller.
core::Numeric ChartProtocolSlots::getMaxValue(bool* isSet) {
  core::Numeric value;
  IChartAxis* axis = valuesAxisObject();
  bool set = axis && axis->getMaxNumeric(value);
  if (isSet) *isSet = set;
  return set ? value : core::Numeric();
}
core::Numeric ChartProtocolSlots::getMinValue(bool* isSet) {
  core::Numeric value;
  IChartAxis* axis = valuesAxisObject();
  bool set = axis && axis->getMinNumeric(value);
  if (isSet) *isSet = set;
  return set ? value : core::Numeric();
}

// Same comparison as setBaseValue, but the mask holds no undo step, and without kInvalidRect the
// bounds passed here are not copied anywhere.
void ChartProtocolSlots::setBaseValueNotify(const core::Numeric& value) {
  requireFitsInDouble(value);
  IChartAxis* axis = valuesAxisObject();
  if (!axis || sameSetting(axis->getBaseValue(), value)) return;
  axis->setBaseValue(value);
  finishChange(kRecalculate | kMarkChanged | kRedraw, SetOptions::notifying(nullptr), *getBounds());
}

// kUndoAlways makes finishChange ask the host extension for an undo step whatever recordUndo says.
// That request comes after the axis has taken the new method and the recalculation has been asked
// for.
void ChartProtocolSlots::setMaxValueDetectionMethod(int32_t method) {
  IChartAxis* axis = valuesAxisObject();
  if (!axis || axis->getMaxValueDetectionMethod() == method) return;
  axis->setMaxValueDetectionMethod(method);
  finishChange(kRecalculate | kUndoAlways | kMarkChanged | kRedraw, SetOptions::notifying(nullptr),
               *getBounds());
}

void ChartProtocolSlots::setMinValueDetectionMethod(int32_t method) {
  IChartAxis* axis = valuesAxisObject();
  if (!axis || axis->getMinValueDetectionMethod() == method) return;
  axis->setMinValueDetectionMethod(method);
  finishChange(kRecalculate | kUndoAlways | kMarkChanged | kRedraw, SetOptions::notifying(nullptr),
               *getBounds());
}

// Stores method 0 for true and 2 for false, with no comparison and no tail, so nothing here
// recalculates, reports or repaints. Storing 2 rather than 1 matters to getAutoMaxValue, which
// returns false for method 1.
void ChartProtocolSlots::setAutoMaxValue(bool value) {
  if (IChartAxis* axis = valuesAxisObject())
    axis->setMaxValueDetectionMethod(value ? kAutoDetect : kUseValueWithLimitations);
}
void ChartProtocolSlots::setAutoMinValue(bool value) {
  if (IChartAxis* axis = valuesAxisObject())
    axis->setMinValueDetectionMethod(value ? kAutoDetect : kUseValueWithLimitations);
}

// The value is checked in setMaxValue, and as that setter does not compare, repeating the same
// bound runs the whole tail again.
void ChartProtocolSlots::setMaxValueNotify(const core::Numeric& value) {
  setMaxValue(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setMinValueNotify(const core::Numeric& value) {
  setMinValue(value, notifyingIntoScratch());
}

// The points axis.

core::Numeric ChartProtocolSlots::getPointsAxisBaseValue() {
  IChartAxis* axis = pointsAxisObject();
  return axis ? axis->getBaseValue() : core::Numeric();
}
int32_t ChartProtocolSlots::getPointsAxisMaxValueDetectionMethod() {
  IChartAxis* axis = pointsAxisObject();
  return axis ? axis->getMaxValueDetectionMethod() : 0;
}
int32_t ChartProtocolSlots::getPointsAxisMinValueDetectionMethod() {
  IChartAxis* axis = pointsAxisObject();
  return axis ? axis->getMinValueDetectionMethod() : 0;
}
// Without an axis out keeps its earlier content, and no return value tells the caller so.
void ChartProtocolSlots::getPointsAxisMaxValue(core::GenericValue& out) {
  if (IChartAxis* axis = pointsAxisObject()) out.assign(axis->getMaxValue());
}
void ChartProtocolSlots::getPointsAxisMinValue(core::GenericValue& out) {
  if (IChartAxis* axis = pointsAxisObject()) out.assign(axis->getMinValue());
}

// The undo step depends on the options here: applyPropertyChange records it on request, whereas
// the values axis counterpart forces it through its step mask.
void ChartProtocolSlots::setPointsAxisMaxValueDetectionMethod(int32_t method) {
  IChartAxis* axis = pointsAxisObject();
  if (!axis || axis->getMaxValueDetectionMethod() == method) return;
  axis->setMaxValueDetectionMethod(method);
  applyPropertyChange(undoableIntoScratch());
}

void ChartProtocolSlots::setPointsAxisMinValueDetectionMethod(int32_t method) {
  IChartAxis* axis = pointsAxisObject();
  if (!axis || axis->getMinValueDetectionMethod() == method) return;
  axis->setMinValueDetectionMethod(method);
  applyPropertyChange(undoableIntoScratch());
}

void ChartProtocolSlots::setPointsAxisBaseValue(const core::Numeric& value) {
  requireFitsInDouble(value);
  IChartAxis* axis = pointsAxisObject();
  if (!axis || sameSetting(axis->getBaseValue(), value)) return;
  axis->setBaseValue(value);
  applyPropertyChange(undoableIntoScratch());
}

// The axis decides whether the value is taken. If its setter returns false, or there is no axis,
// the tail is skipped and the caller gets false.
bool ChartProtocolSlots::setPointsAxisMaxValue(const core::Value& value) {
  IChartAxis* axis = pointsAxisObject();
  if (!axis || !axis->setMaxValue(core::GenericValue(value))) return false;
  applyPropertyChange(notifyingIntoScratch());
  return true;
}

bool ChartProtocolSlots::setPointsAxisMinValue(const core::Value& value) {
  IChartAxis* axis = pointsAxisObject();
  if (!axis || !axis->setMinValue(core::GenericValue(value))) return false;
  applyPropertyChange(notifyingIntoScratch());
  return true;
}

}  // namespace chart
