#include "painters/scatter/ScatterValueRange.h"

#include "paint/PixelRounding.h"
#include "platform/core/Exception.h"

#include <cfloat>
#include <cmath>

namespace chart {
namespace {

// Beyond this distance from a half pixel the double product rounds as the exact one does: its
// error is a few units in the last place of the terms, far below this share of them.
constexpr double kSafeRoundingShare = 1e-9;

}  // namespace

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
