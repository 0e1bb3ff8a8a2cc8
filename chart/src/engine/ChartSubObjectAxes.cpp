/*
 * Reads and changes the bounds, base value and detection methods of the chart's values axis and
 * points axis. The methods look the axis up in m_subObjects on each call and tolerate a missing
 * one. A change to the values axis normally ends in finishChange, which gets the steps to run and
 * the current bounds, while a change to the points axis ends in applyPropertyChange. The variants
 * differ mainly in which steps and options they pass on, and in whether they compare with the old
 * setting first.
 */
#include <cstdint>

#include "engine/ChartChangeSteps.h"
#include "engine/ChartNumberRange.h"
#include "engine/ChartSubObjectSlots.h"
#include "engine/IChartAxis.h"
#include "engine/ScratchReport.h"

namespace chart {

namespace {

using namespace change_step;

// Detection methods of a bound (the ChartBoundaryDetectionMethod items).
constexpr int32_t kAutoDetect = 0;
constexpr int32_t kUseValue = 1;
// The method chosen when automatic detection is switched off. Of the two methods that use a given
// value, it is the one for which autoBoundAnswer has an answer.
constexpr int32_t kUseValueWithLimitations = 2;

// Turns a detection method into a yes or no in out, while the result tells whether the question
// has an answer. Method 0 gives true and method 2 gives false, both with result true. Method 1
// also writes false but returns false, and an unknown method leaves out as it was. A null out is
// allowed.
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

void ChartSubObjectSlots::setMaxValue(const core::Numeric& value, SetOptions options) {
  // The check comes before the axis lookup, so a value it rejects never reaches the axis.
  requireFitsInDouble(value);
  // A missing axis skips just the assignment: finishChange below still runs, whereas setBaseValue
  // returns early in that case.
  if (IChartAxis* axis = m_subObjects.valuesAxis())
    axis->setMaxValue(core::GenericValue(core::Value(value)));
  // A bound is never compared: the axis may keep it in another representation than it was given.
  finishChange(kAll, options, *getBounds());
}

void ChartSubObjectSlots::setMinValue(const core::Numeric& value, SetOptions options) {
  requireFitsInDouble(value);
  if (IChartAxis* axis = m_subObjects.valuesAxis())
    axis->setMinValue(core::GenericValue(core::Value(value)));
  // As with the upper bound, setting the same value again still runs all the steps.
  finishChange(kAll, options, *getBounds());
}

void ChartSubObjectSlots::setBaseValue(const core::Numeric& value, SetOptions options) {
  requireFitsInDouble(value);
  IChartAxis* axis = m_subObjects.valuesAxis();
  // The base value is read back as a plain number and can be compared, so repeating the current
  // setting runs none of the change steps.
  if (!axis || sameSetting(axis->getBaseValue(), value)) return;
  axis->setBaseValue(value);
  finishChange(kNoUndo, options, *getBounds());
}

// Without an axis the result is false and out is not written. With method 1 the result is false
// too, but out has been set to false.
bool ChartSubObjectSlots::getAutoMaxValue(bool* out) {
  IChartAxis* axis = m_subObjects.valuesAxis();
  return axis && autoBoundAnswer(axis->getMaxValueDetectionMethod(), out);
}
bool ChartSubObjectSlots::getAutoMinValue(bool* out) {
  IChartAxis* axis = m_subObjects.valuesAxis();
  return axis && autoBoundAnswer(axis->getMinValueDetectionMethod(), out);
}

// The values axis through the main interface; without an axis the values of a new one.

core::Numeric ChartSubObjectSlots::getBaseValue() {
  IChartAxis* axis = m_subObjects.valuesAxis();
  return axis ? axis->getBaseValue() : core::Numeric();
}
int32_t ChartSubObjectSlots::getMaxValueDetectionMethod() {
  IChartAxis* axis = m_subObjects.valuesAxis();
  return axis ? axis->getMaxValueDetectionMethod() : 0;
}
int32_t ChartSubObjectSlots::getMinValueDetectionMethod() {
  IChartAxis* axis = m_subObjects.valuesAxis();
  return axis ? axis->getMinValueDetectionMethod() : 0;
}
// A missing axis reads as method 0, so the flag is true then, where getAutoMaxValue reports no
// answer. Methods 1 and 2 both give false here.
bool ChartSubObjectSlots::getAutoMaxValueFlag() { return getMaxValueDetectionMethod() == 0; }
bool ChartSubObjectSlots::getAutoMinValueFlag() { return getMinValueDetectionMethod() == 0; }
core::Numeric ChartSubObjectSlots::getMaxValue(bool* isSet) {
  core::Numeric value;
  IChartAxis* axis = m_subObjects.valuesAxis();
  bool set = axis && axis->getMaxNumeric(value);
  if (isSet) *isSet = set;
  // The axis may have written to value before it reported failure, so a fresh Numeric is returned
  // instead. The caller needs isSet to tell that default from a bound that happens to equal it.
  return set ? value : core::Numeric();
}
core::Numeric ChartSubObjectSlots::getMinValue(bool* isSet) {
  core::Numeric value;
  IChartAxis* axis = m_subObjects.valuesAxis();
  bool set = axis && axis->getMinNumeric(value);
  if (isSet) *isSet = set;
  return set ? value : core::Numeric();
}

// Differs from setBaseValue in its finish: the steps are named one by one and the options are
// fixed here, not taken from the caller.
void ChartSubObjectSlots::setBaseValueNotify(const core::Numeric& value) {
  requireFitsInDouble(value);
  IChartAxis* axis = m_subObjects.valuesAxis();
  if (!axis || sameSetting(axis->getBaseValue(), value)) return;
  axis->setBaseValue(value);
  finishChange(kRecalculate | kMarkChanged | kRedraw, SetOptions::notifying(nullptr), *getBounds());
}

void ChartSubObjectSlots::setMaxValueDetectionMethod(int32_t method) {
  IChartAxis* axis = m_subObjects.valuesAxis();
  // Setting the method already in force ends here, before any of the steps below, kUndoAlways
  // included.
  if (!axis || axis->getMaxValueDetectionMethod() == method) return;
  axis->setMaxValueDetectionMethod(method);
  finishChange(kRecalculate | kUndoAlways | kMarkChanged | kRedraw, SetOptions::notifying(nullptr),
               *getBounds());
}

void ChartSubObjectSlots::setMinValueDetectionMethod(int32_t method) {
  IChartAxis* axis = m_subObjects.valuesAxis();
  if (!axis || axis->getMinValueDetectionMethod() == method) return;
  axis->setMinValueDetectionMethod(method);
  finishChange(kRecalculate | kUndoAlways | kMarkChanged | kRedraw, SetOptions::notifying(nullptr),
               *getBounds());
}

// Changes the axis alone: no finishChange follows, so nothing is recalculated or repainted from
// here. Passing false stores method 2, which getAutoMaxValue later reads back as an answered
// false; method 1 would read back as no answer.
void ChartSubObjectSlots::setAutoMaxValue(bool value) {
  if (IChartAxis* axis = m_subObjects.valuesAxis())
    axis->setMaxValueDetectionMethod(value ? kAutoDetect : kUseValueWithLimitations);
}
void ChartSubObjectSlots::setAutoMinValue(bool value) {
  if (IChartAxis* axis = m_subObjects.valuesAxis())
    axis->setMinValueDetectionMethod(value ? kAutoDetect : kUseValueWithLimitations);
}

// Takes the same path as setMaxValue, range check included, with options built here because this
// form gets none from its caller.
void ChartSubObjectSlots::setMaxValueNotify(const core::Numeric& value) {
  setMaxValue(value, notifyingIntoScratch());
}
void ChartSubObjectSlots::setMinValueNotify(const core::Numeric& value) {
  setMinValue(value, notifyingIntoScratch());
}

// The points axis.

core::Numeric ChartSubObjectSlots::getPointsAxisBaseValue() {
  IChartAxis* axis = m_subObjects.pointsAxis();
  return axis ? axis->getBaseValue() : core::Numeric();
}
int32_t ChartSubObjectSlots::getPointsAxisMaxValueDetectionMethod() {
  IChartAxis* axis = m_subObjects.pointsAxis();
  return axis ? axis->getMaxValueDetectionMethod() : 0;
}
int32_t ChartSubObjectSlots::getPointsAxisMinValueDetectionMethod() {
  IChartAxis* axis = m_subObjects.pointsAxis();
  return axis ? axis->getMinValueDetectionMethod() : 0;
}
// Without an axis out keeps its previous content, so the caller must give it a usable value
// beforehand.
void ChartSubObjectSlots::getPointsAxisMaxValue(core::GenericValue& out) {
  if (IChartAxis* axis = m_subObjects.pointsAxis()) out.assign(axis->getMaxValue());
}
void ChartSubObjectSlots::getPointsAxisMinValue(core::GenericValue& out) {
  if (IChartAxis* axis = m_subObjects.pointsAxis()) out.assign(axis->getMinValue());
}

void ChartSubObjectSlots::setPointsAxisMaxValueDetectionMethod(int32_t method) {
  IChartAxis* axis = m_subObjects.pointsAxis();
  if (!axis || axis->getMaxValueDetectionMethod() == method) return;
  axis->setMaxValueDetectionMethod(method);
  // Neither step flags nor bounds are passed for the points axis; the options alone describe how
  // the change is finished.
  applyPropertyChange(undoableIntoScratch());
}

void ChartSubObjectSlots::setPointsAxisMinValueDetectionMethod(int32_t method) {
  IChartAxis* axis = m_subObjects.pointsAxis();
  if (!axis || axis->getMinValueDetectionMethod() == method) return;
  axis->setMinValueDetectionMethod(method);
  applyPropertyChange(undoableIntoScratch());
}

void ChartSubObjectSlots::setPointsAxisBaseValue(const core::Numeric& value) {
  requireFitsInDouble(value);
  IChartAxis* axis = m_subObjects.pointsAxis();
  if (!axis || sameSetting(axis->getBaseValue(), value)) return;
  axis->setBaseValue(value);
  applyPropertyChange(undoableIntoScratch());
}

bool ChartSubObjectSlots::setPointsAxisMaxValue(const core::Value& value) {
  IChartAxis* axis = m_subObjects.pointsAxis();
  // The value need not be a number, and the axis decides whether it takes it. False means that
  // there is no axis or that its setter returned false, and in both cases no change is applied.
  if (!axis || !axis->setMaxValue(core::GenericValue(value))) return false;
  applyPropertyChange(notifyingIntoScratch());
  return true;
}

bool ChartSubObjectSlots::setPointsAxisMinValue(const core::Value& value) {
  IChartAxis* axis = m_subObjects.pointsAxis();
  if (!axis || !axis->setMinValue(core::GenericValue(value))) return false;
  // Bounds are finished with the notifying options, while the detection methods and the base value
  // of this axis use the undoable ones.
  applyPropertyChange(notifyingIntoScratch());
  return true;
}

}  // namespace chart
