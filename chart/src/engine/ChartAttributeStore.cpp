/*
 * Turns stored fractions and the alpha into the whole percentages that slots answer, and a
 * percentage back into an alpha. The four percentage getters share one rounding helper;
 * alphaOfPercent only computes, so storing its result is left to the caller.
 */
#include "engine/ChartAttributeStore.h"

#include <cmath>
#include <limits>

namespace chart {

namespace {

// Rounds half away from zero into an unsigned percentage; out-of-range values saturate.
uint32_t roundedPercent(double value) {
  // NaN and negatives must leave here, because converting them to an unsigned integer is
  // undefined.
  if (std::isnan(value) || value <= 0.0) return 0;
  double rounded = std::floor(value + 0.5);
  if (rounded >= static_cast<double>(std::numeric_limits<uint32_t>::max()))
    return std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(rounded);
}

}  // namespace

uint32_t ChartAttributeStore::semitransparencyPercent() const {
  // Alpha 127 gives 128 * 100 / 255 = 50.2, so 50 percent.
  double alpha = static_cast<double>(static_cast<uint32_t>(m_values.SemitransparencyAlpha));
  return roundedPercent((255.0 - alpha) * 100.0 / 255.0);
}
uint32_t ChartAttributeStore::funnelNeckHeightPercent() const {
  return roundedPercent(m_values.FunnelNeckHeight * 100.0);
}
uint32_t ChartAttributeStore::funnelNeckWidthPercent() const {
  return roundedPercent(m_values.FunnelNeckWidth * 100.0);
}
uint32_t ChartAttributeStore::funnelSpacePercent() const {
  return roundedPercent(m_values.FunnelSpace * 100.0);
}

std::optional<int32_t> ChartAttributeStore::alphaOfPercent(uint32_t percent) {
  // 50 percent gives 255 - 128 = 127; 101 gives 255 - 258 = -3, hence no alpha. The 64-bit type
  // holds even the largest percentage.
  int64_t alpha =
      255 - static_cast<int64_t>(std::floor(static_cast<double>(percent) * 255.0 / 100.0 + 0.5));
  if (alpha < 0) return std::nullopt;
  return static_cast<int32_t>(alpha);
}

core::Color ChartAttributeStore::defaultTextColor() {
  return core::Color(core::CompositeID::predefined(-3));
}
core::Color ChartAttributeStore::defaultScaleColor() { return core::Color(0xA9A9A9u); }
core::Color ChartAttributeStore::defaultGridColor() { return core::Color(0xDDDDDDu); }

core::Color ChartAttributeStore::effectiveScaleColor() const {
  return m_values.ScaleColor.isAutomatic() ? defaultScaleColor() : m_values.ScaleColor;
}

}  // namespace chart
