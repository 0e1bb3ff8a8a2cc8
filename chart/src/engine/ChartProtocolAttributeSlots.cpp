/*
 * Answers the protocol's attribute getters and setters from m_attributes and the property record.
 * A notifying setter stores first and calls finishNotifiedChange only when the store returns true;
 * the step flags it passes decide what follows. Setters that need a conversion are written out,
 * and the others are generated from three attribute lists, one for each set of steps.
 */
#include <cstdint>
#include <optional>

#include "engine/ChartProtocolSlots.h"

namespace chart {

namespace {

using namespace change_step;

// Compare, store, recalculate, report, redraw.
constexpr uint32_t kFull = kRecalculate | kMarkChanged | kRedraw;

}  // namespace

// Rows with a rule of their own: percentages of stored fractions and alphas, constants, plain
// stores and references; the rules are the attributes part's.

core::Color ChartProtocolSlots::getDefaultTextColor() {
  return ChartAttributeStore::defaultTextColor();
}
uint32_t ChartProtocolSlots::getSemitransparencyPercent() {
  return m_attributes.semitransparencyPercent();
}
uint32_t ChartProtocolSlots::getFunnelNeckHeight() {
  return m_attributes.funnelNeckHeightPercent();
}
uint32_t ChartProtocolSlots::getFunnelNeckWidth() { return m_attributes.funnelNeckWidthPercent(); }
uint32_t ChartProtocolSlots::getFunnelSpace() { return m_attributes.funnelSpacePercent(); }
// Asked of this chart's attributes, while the default colours come from static functions that take
// nothing from the chart.
core::Color ChartProtocolSlots::getEffectiveScaleColor() {
  return m_attributes.effectiveScaleColor();
}
core::Color ChartProtocolSlots::getDefaultScaleColor() {
  return ChartAttributeStore::defaultScaleColor();
}
core::Color ChartProtocolSlots::getDefaultGridColor() {
  return ChartAttributeStore::defaultGridColor();
}
// These three write straight into the record, with no comparison and no finishNotifiedChange, so a
// caller that needs a recalculation or a redraw must ask for it itself.
void ChartProtocolSlots::setAutoSeriesText(bool value) { editProps().AutoSeriesText = value; }
void ChartProtocolSlots::setAutoPointText(bool value) { editProps().AutoPointText = value; }
void ChartProtocolSlots::setLegendAreaScrolling(bool value) {
  editProps().LegendAreaScrolling = value;
}
// This and the next three return the address of the stored field, not a copy: the pointer must not
// outlive the property record. An unset angle or depth shows as an empty optional, not as a null
// pointer.
const core::LocalWString* ChartProtocolSlots::getTitleTextRef() { return &props().TitleText; }
const std::optional<int32_t>* ChartProtocolSlots::getBeginAngle() { return &props().BeginAngle; }
const std::optional<int32_t>* ChartProtocolSlots::getEndAngle() { return &props().EndAngle; }
const std::optional<int32_t>* ChartProtocolSlots::getChart3DDepth() {
  return &props().Chart3DDepth;
}
void ChartProtocolSlots::setSemitransparencyPercentNotify(uint32_t value) {
  // A percentage for which alphaOfPercent gives no value is dropped here: nothing is stored or
  // reported.
  if (std::optional<int32_t> alpha = ChartAttributeStore::alphaOfPercent(value))
    if (m_attributes.store<attribute::SemitransparencyAlpha>(*alpha)) finishNotifiedChange(kFull);
}
void ChartProtocolSlots::setFunnelNeckHeightNotify(uint32_t value) {
  // Converted before the store, because the attribute holds a fraction while the slot speaks in
  // percent.
  if (m_attributes.store<attribute::FunnelNeckHeight>(
          ChartAttributeStore::fractionOfPercent(value)))
    finishNotifiedChange(kFull);
}
void ChartProtocolSlots::setFunnelNeckWidthNotify(uint32_t value) {
  if (m_attributes.store<attribute::FunnelNeckWidth>(ChartAttributeStore::fractionOfPercent(value)))
    finishNotifiedChange(kFull);
}
void ChartProtocolSlots::setFunnelSpaceNotify(uint32_t value) {
  if (m_attributes.store<attribute::FunnelSpace>(ChartAttributeStore::fractionOfPercent(value)))
    finishNotifiedChange(kFull);
}

// One name yields both the method and the attribute tag, so a listed name must exist as
// attribute::Name, whose Type decides the parameter.
#define CHART_ATTRIBUTE_SETTER(Name, steps)                                                     \
  void ChartProtocolSlots::set##Name##Notify(AttributeSlotParam<attribute::Name::Type> value) { \
    if (m_attributes.store<attribute::Name>(value)) finishNotifiedChange(steps);                \
  }
#define CHART_ATTRIBUTE_FULL_SETTER(Name) CHART_ATTRIBUTE_SETTER(Name, kFull)
// Marks the chart changed and redraws, but leaves the computed layout as it is.
#define CHART_ATTRIBUTE_NO_RECALC_SETTER(Name) CHART_ATTRIBUTE_SETTER(Name, kMarkChanged | kRedraw)
// Passes neither the recalculation nor the change mark.
#define CHART_ATTRIBUTE_REDRAW_ONLY_SETTER(Name) CHART_ATTRIBUTE_SETTER(Name, kRedraw)
// A name belongs in one list only, since a second entry would define the same method twice.
CHART_ATTRIBUTE_FULL_SETTERS(CHART_ATTRIBUTE_FULL_SETTER)
CHART_ATTRIBUTE_NO_RECALC_SETTERS(CHART_ATTRIBUTE_NO_RECALC_SETTER)
CHART_ATTRIBUTE_REDRAW_ONLY_SETTERS(CHART_ATTRIBUTE_REDRAW_ONLY_SETTER)
#undef CHART_ATTRIBUTE_REDRAW_ONLY_SETTER
#undef CHART_ATTRIBUTE_NO_RECALC_SETTER
#undef CHART_ATTRIBUTE_FULL_SETTER
#undef CHART_ATTRIBUTE_SETTER

}  // namespace chart
