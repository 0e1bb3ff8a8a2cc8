#pragma once
// The calculation's value-to-offset mapping for painters that only need pixels: the exact decimal
// mapping costs microseconds per value, which a dense series pays a million times, so values are
// mapped in doubles wherever that gives the same pixel.
#include <cstdint>

namespace chart {

class ChartCalculator;
struct PaintContext;

/// Borrows the context's calculation for one painter call; it must not be recalculated meanwhile.
class ValuePixelMapping {
 public:
  /// With exact set, every value takes the calculation's decimal mapping.
  explicit ValuePixelMapping(const PaintContext& paint, bool exact = false);

  /// The offset of value as ChartCalculator::recordValueToCoordinate gives it, or a double that
  /// lies on the same side of every half-pixel, so that it rounds (half away from zero) to the
  /// same pixel after any integer is added or subtracted. Values the type clamps, values near a
  /// pixel's rounding edge and a degenerate scale take the exact mapping.
  double offsetOf(double valueFactor, double value) const;
  /// The same for the value of (series, point) as ChartCalculator::pointToCoordinate gives it,
  /// with present telling whether the value counts as present.
  double pointOffset(int32_t series, int32_t point, double valueFactor, bool& present) const;

 private:
  const ChartCalculator& m_calculation;
  bool m_fast = false;
  bool m_hideBase = false;
  double m_scaleMin = 0.0;
  double m_scaleMax = 0.0;
  double m_scaleStep = 1.0;
};

}  // namespace chart
