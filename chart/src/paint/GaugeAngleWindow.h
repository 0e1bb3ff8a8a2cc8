#pragma once
// Where stretches of values fall on a gauge's arc, in whole degrees, for the layout's margins.
#include <cstdint>

#include "paint/GaugeQualityBandsView.h"
#include "platform/core/Numeric.h"

namespace chart {

/// Values low..high spread over the degrees windowStart..windowEnd of the gauge, low at
/// windowEnd. An empty window or value range, or a non-finite bound, places nothing.
class GaugeAngleWindow {
 public:
  GaugeAngleWindow(int32_t windowStart, int32_t windowEnd, double low, double high);

  bool placesAnything() const { return m_valid; }
  /// Whether the values begin..end, once on the arc, reach into the open degree range
  /// (from, to); false for a reversed stretch, one wholly outside low..high, or an empty range.
  bool reaches(const core::Numeric& begin, const core::Numeric& end, int32_t from,
               int32_t to) const;

 private:
  bool m_valid = false;
  core::Numeric m_windowEnd;
  core::Numeric m_low;
  core::Numeric m_high;
  core::Numeric m_valuesPerDegree;
};

/// Whether some quality band of bands reaches into the degree range (from, to) of a gauge
/// running from beginAngle to endAngle degrees over the values low..high; false for a null or
/// empty collection and an empty range.
bool hasBandInAngleRange(GaugeQualityBandsView bands, int32_t beginAngle, int32_t endAngle,
                         double low, double high, int32_t from, int32_t to);

}  // namespace chart
