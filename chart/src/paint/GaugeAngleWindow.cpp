/*
 * Maps values linearly to degrees, running backwards from the window's end, and tests whether a
 * stretch of values overlaps a degree range. The constructor works out the scale once, and reaches
 * relies on it.
 */
#include "paint/GaugeAngleWindow.h"

#include <cmath>


namespace chart {

GaugeAngleWindow::GaugeAngleWindow(int32_t windowStart, int32_t windowEnd, double low,
                                   double high) {
  if (windowEnd <= windowStart || !std::isfinite(low) || !std::isfinite(high) || !(low < high))
    return;
  m_windowEnd = core::Numeric(windowEnd);
  m_low = core::Numeric(low);
  m_high = core::Numeric(high);
  // The difference is taken in 64 bits so that extreme angles cannot overflow. A scale that comes
  // out as zero marks the window invalid, because reaches divides by it.
  m_valuesPerDegree = (m_high - m_low) / core::Numeric(int64_t{windowEnd} - windowStart);
  m_valid = !m_valuesPerDegree.isZero();
}

bool GaugeAngleWindow::reaches(const core::Numeric& begin, const core::Numeric& end, int32_t from,
                               int32_t to) const {
  if (!m_valid || to <= from || begin > end || end < m_low || begin > m_high) return false;
  // With degrees 0 to 180 over values 0 to 90 the scale is 0.5, so a band 30 to 60 covers 120 down
  // to 60 degrees. It reaches into (100, 140) but not into (120, 180), as touching does not count.
  const core::Numeric atBegin = m_windowEnd - (begin - m_low) / m_valuesPerDegree;
  const core::Numeric atEnd = m_windowEnd - (end - m_low) / m_valuesPerDegree;
  return core::Numeric(from) < atBegin && atEnd < core::Numeric(to);
}

bool hasBandInAngleRange(GaugeQualityBandsView bands, int32_t beginAngle, int32_t endAngle,
                         double low, double high, int32_t from, int32_t to) {
  const GaugeAngleWindow window(beginAngle, endAngle, low, high);
  if (!bands || !window.placesAnything()) return false;
  const uint32_t count = bands->count();
  for (uint32_t i = 0; i < count && i <= INT32_MAX; ++i) {
    const GaugeQualityBandView band = bands->item(static_cast<int32_t>(i));
    if (band && window.reaches(band->begin(), band->end(), from, to)) return true;
  }
  return false;
}

}  // namespace chart
