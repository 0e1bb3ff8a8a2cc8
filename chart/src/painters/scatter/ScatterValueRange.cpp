#include "painters/scatter/ScatterValueRange.h"

#include "paint/PixelRounding.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace chart {
namespace {

// Beyond this distance from a half pixel the double product rounds as the exact one does: its
// error is a few units in the last place of the terms, far below this share of them.
constexpr double kSafeRoundingShare = 1e-9;

// Below this every integer is a double, and so is every power of ten up to 10^kMaxWholeScale.
constexpr int64_t kExactIntegers = int64_t{1} << 53;
constexpr int32_t kMaxWholeScale = 15;

/// value * 10^scale when it is a whole number below kExactIntegers in magnitude.
bool wholeOf(const core::Numeric& value, int64_t power, int64_t& out) {
  const core::Numeric scaled = value * core::Numeric(power);
  if (scaled.scale() > 0 || scaled >= core::Numeric(kExactIntegers) ||
      scaled <= core::Numeric(-kExactIntegers))
    return false;
  out = scaled.toInt64();
  return true;
}

}  // namespace

ScatterStepValues::ScatterStepValues(const ScatterValueRange& range) : m_range(range) {
  const int32_t scale = std::max({0, range.minimum.scale(), range.step.scale()});
  if (scale > kMaxWholeScale || range.stepCount < 0) return;
  int64_t power = 1;
  for (int32_t k = 0; k < scale; ++k) power *= 10;
  try {
    if (!wholeOf(range.minimum, power, m_first) || !wholeOf(range.step, power, m_step)) return;
  } catch (const core::Exception&) {
    // Beyond the decimal's range: each value is worked out as a decimal.
    return;
  }
  const int64_t stepMagnitude = m_step < 0 ? -m_step : m_step;
  const int64_t room = kExactIntegers - 1 - (m_first < 0 ? -m_first : m_first);
  if (stepMagnitude != 0 && range.stepCount > room / stepMagnitude) return;
  m_divisor = static_cast<double>(power);
  m_isWhole = true;
}

double ScatterStepValues::at(int64_t i) const {
  if (m_isWhole && i >= 0 && i <= m_range.stepCount)
    return static_cast<double>(m_first + i * m_step) / m_divisor;
  return (m_range.minimum + core::Numeric(i) * m_range.step).toDouble();
}

ScatterAxisMapping::ScatterAxisMapping(int32_t low, int32_t high, const ScatterValueRange& range)
    : m_low(low), m_middle(static_cast<int32_t>((static_cast<int64_t>(low) + high) / 2)) {
  const double span = (range.maximum - range.minimum).toDouble();
  m_perUnit = (static_cast<double>(high) - static_cast<double>(low)) / span;
  m_isDegenerate = !(span >= DBL_EPSILON) || !std::isfinite(m_perUnit);
  if (m_isDegenerate) return;
  m_minimum = range.minimum.toDouble();
  m_exactMinimum = range.minimum;
  m_exactPerUnit = core::Numeric(m_perUnit);
}

int32_t ScatterAxisMapping::map(double value) const {
  if (m_isDegenerate || !std::isfinite(value)) return m_middle;
  const double offset = (value - m_minimum) * m_perUnit;
  const double pixel = offset + m_low;
  const double tolerance =
      kSafeRoundingShare *
      (1.0 + (std::fabs(value) + std::fabs(m_minimum)) * std::fabs(m_perUnit) + std::fabs(m_low));
  const double fraction = pixel - std::floor(pixel);
  if (std::isfinite(pixel) && std::fabs(pixel) < 1e9 && std::fabs(fraction - 0.5) > tolerance)
    return roundPixel(pixel);
  return exactMap(value);
}

int32_t ScatterAxisMapping::exactMap(double value) const {
  try {
    const core::Numeric pixel =
        (core::Numeric(value) - m_exactMinimum) * m_exactPerUnit + core::Numeric(m_low);
    return roundPixel(pixel.toDouble());
  } catch (const core::Exception&) {
    // A pixel beyond the decimal's range has no place on the axis.
    return m_middle;
  }
}

core::Point mapValuesToPoint(const core::Rect& rect, const ScatterValueRange& xRange,
                             const ScatterValueRange& yRange, double x, double y) {
  // y runs from the bottom edge upward, so the bottom is the low end of its axis.
  return core::Point(ScatterAxisMapping(rect.left, rect.right, xRange).map(x),
                     ScatterAxisMapping(rect.bottom, rect.top, yRange).map(y));
}

int32_t mapValueToY(int32_t top, int32_t bottom, const ScatterValueRange& range, double value) {
  return mapValuesToPoint(core::Rect(0, top, 0, bottom), range, range, value, value).y;
}

}  // namespace chart
