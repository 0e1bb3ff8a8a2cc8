/*
 * Answers and changes chart attributes held in `m_props`, translating where the caller's unit
 * differs from the stored one: whole percentages outside, fractions or an alpha inside. The
 * notifying setters go through `setNotified` with a mask of steps that says how much of the change
 * sequence runs, while a few plain setters only store. Setters without a rule of their own are
 * generated at the end from the row lists, one list for each mask.
 */
#include "engine/ChartAttributeSlots.h"

#include <cmath>
#include <limits>

namespace chart {

namespace {

using namespace change_step;

// Compare, store, recalculate, report, redraw.
constexpr uint32_t kFull = kRecalculate | kMarkChanged | kRedraw;

// Rounds half away from zero into an unsigned percentage; out-of-range values saturate.
uint32_t roundedPercent(double value) {
  // NaN has to be caught by name, because it fails every ordered comparison and would otherwise
  // reach the integer cast.
  if (std::isnan(value) || value <= 0.0) return 0;
  double rounded = std::floor(value + 0.5);
  // Converting a double beyond the target's range is undefined in C++, so the limit is tested
  // before the cast; positive infinity ends here too.
  if (rounded >= static_cast<double>(std::numeric_limits<uint32_t>::max()))
    return std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(rounded);
}

}  // namespace

// Rows with a rule of their own: percentages of stored fractions and alphas, constants, plain
// stores and references.

core::Color ChartAttributeSlots::getDefaultTextColor() {
  return core::Color(core::CompositeID::predefined(-3));
}
uint32_t ChartAttributeSlots::getSemitransparencyPercent() {
  // Going through unsigned turns a negative alpha into a huge number, so the difference from 255
  // is negative and the answer is 0 percent.
  double alpha = static_cast<double>(static_cast<uint32_t>(m_props.SemitransparencyAlpha));
  return roundedPercent((255.0 - alpha) * 100.0 / 255.0);
}
uint32_t ChartAttributeSlots::getFunnelNeckHeight() {
  // Rounding hides binary fraction error: a stored 0.29 times 100 falls just under 29 and still
  // answers 29.
  return roundedPercent(m_props.FunnelNeckHeight * 100.0);
}
uint32_t ChartAttributeSlots::getFunnelNeckWidth() {
  return roundedPercent(m_props.FunnelNeckWidth * 100.0);
}
uint32_t ChartAttributeSlots::getFunnelSpace() {
  return roundedPercent(m_props.FunnelSpace * 100.0);
}
core::Color ChartAttributeSlots::getEffectiveScaleColor() {
  // The stored colour may be automatic; this resolves it to a concrete one, whereas
  // `getScaleColor` hands it back unresolved.
  core::Color color = getScaleColor();
  return color.isAutomatic() ? getDefaultScaleColor() : color;
}
core::Color ChartAttributeSlots::getDefaultScaleColor() { return core::Color(0xA9A9A9u); }
core::Color ChartAttributeSlots::getDefaultGridColor() { return core::Color(0xDDDDDDu); }
// Stores without `setNotified`, so the call itself triggers no recalculation, change report or
// redraw.
void ChartAttributeSlots::setAutoSeriesText(bool value) { m_props.AutoSeriesText = value; }
void ChartAttributeSlots::setAutoPointText(bool value) { m_props.AutoPointText = value; }
void ChartAttributeSlots::setLegendAreaScrolling(bool value) {
  m_props.LegendAreaScrolling = value;
}
const core::LocalWString* ChartAttributeSlots::getTitleTextRef() { return &m_props.TitleText; }
// Points at the stored optional itself, so the caller can tell an unset angle from zero and sees
// later stores through the same pointer.
const std::optional<int32_t>* ChartAttributeSlots::getBeginAngle() { return &m_props.BeginAngle; }
const std::optional<int32_t>* ChartAttributeSlots::getEndAngle() { return &m_props.EndAngle; }
const std::optional<int32_t>* ChartAttributeSlots::getChart3DDepth() {
  return &m_props.Chart3DDepth;
}
void ChartAttributeSlots::setSemitransparencyPercentNotify(uint32_t value) {
  // Percent runs opposite to alpha: 50 gives floor(127.5 + 0.5) = 128, so alpha 127, which the
  // getter reads back as 50. The 64-bit type holds the result for even the largest `uint32_t`
  // input.
  int64_t alpha =
      255 - static_cast<int64_t>(std::floor(static_cast<double>(value) * 255.0 / 100.0 + 0.5));
  // 100 percent gives alpha 0; from 101 up the result is negative, and the call is dropped with
  // nothing stored or notified.
  if (alpha < 0) return;
  setNotified<attribute::SemitransparencyAlpha>(m_props.SemitransparencyAlpha,
                                                static_cast<int32_t>(alpha), kFull);
}
void ChartAttributeSlots::setFunnelNeckHeightNotify(uint32_t value) {
  // No upper bound is applied: 250 is stored as 2.5.
  setNotified<attribute::FunnelNeckHeight>(m_props.FunnelNeckHeight,
                                           static_cast<double>(value) / 100.0, kFull);
}
void ChartAttributeSlots::setFunnelNeckWidthNotify(uint32_t value) {
  setNotified<attribute::FunnelNeckWidth>(m_props.FunnelNeckWidth,
                                          static_cast<double>(value) / 100.0, kFull);
}
void ChartAttributeSlots::setFunnelSpaceNotify(uint32_t value) {
  setNotified<attribute::FunnelSpace>(m_props.FunnelSpace, static_cast<double>(value) / 100.0,
                                      kFull);
}


// `Name` must be spelled alike in the attribute list and in `m_props`, since it forms the method
// name, the tag type and the member. A row may stand in just one setter list, or the same method
// would be defined twice.
#define CHART_ATTRIBUTE_SETTER(Name, steps)                                                      \
  void ChartAttributeSlots::set##Name##Notify(AttributeSlotParam<attribute::Name::Type> value) { \
    setNotified<attribute::Name>(m_props.Name, value, steps);                                    \
  }
#define CHART_ATTRIBUTE_FULL_SETTER(Name) CHART_ATTRIBUTE_SETTER(Name, kFull)
#define CHART_ATTRIBUTE_NO_RECALC_SETTER(Name) CHART_ATTRIBUTE_SETTER(Name, kMarkChanged | kRedraw)
#define CHART_ATTRIBUTE_REDRAW_ONLY_SETTER(Name) CHART_ATTRIBUTE_SETTER(Name, kRedraw)
CHART_ATTRIBUTE_FULL_SETTERS(CHART_ATTRIBUTE_FULL_SETTER)
CHART_ATTRIBUTE_NO_RECALC_SETTERS(CHART_ATTRIBUTE_NO_RECALC_SETTER)
CHART_ATTRIBUTE_REDRAW_ONLY_SETTERS(CHART_ATTRIBUTE_REDRAW_ONLY_SETTER)
#undef CHART_ATTRIBUTE_REDRAW_ONLY_SETTER
#undef CHART_ATTRIBUTE_NO_RECALC_SETTER
#undef CHART_ATTRIBUTE_FULL_SETTER
#undef CHART_ATTRIBUTE_SETTER

}  // namespace chart
