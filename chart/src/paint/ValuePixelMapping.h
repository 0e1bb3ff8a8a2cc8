#pragma once
// The calculation's value-to-offset mapping for painters that only need pixels: the exact decimal
// mapping costs microseconds per value, which a dense series pays a million times, so values are
// mapped in doubles wherever that gives the same pixel.
#include <cstdint>
#include <vector>

namespace chart {

class ChartCalculator;
class ChartSource;
class ChartValueData;
struct PaintContext;

/// A value of a series as mapped for one paint, for painters that need it more than once.
struct MappedValue {
  bool present = false;
  /// What pointOffset gives for the value, under its animation's value factor.
  double offset = 0.0;
  /// The slide of its entrance animation, pixels.
  int32_t shiftX = 0;
  int32_t shiftY = 0;
};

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
  /// The offset of value in doubles and a bound on how far it lies from the one
  /// ChartCalculator::recordValueToCoordinate gives, for callers whose offset meets a fraction of
  /// a pixel before it is rounded; false, leaving both alone, where only the decimal mapping
  /// holds (a degenerate scale, a value the type clamps or one that is not finite).
  bool approximateOffset(double valueFactor, double value, double& offset, double& error) const;
  /// approximateOffset for the value of (series, point), with present as pointOffset gives it.
  bool approximatePointOffset(int32_t series, int32_t point, double valueFactor, bool& present,
                              double& offset, double& error) const;
  /// The offset of the value of (series, point) for a caller that rounds origin - offset (or
  /// offset - origin) to a pixel: a double for which that difference, taken in doubles, rounds
  /// as it does for ChartCalculator::pointToCoordinate's offset, or that offset itself; present as
  /// pointOffset gives it. False, leaving both alone, where approximatePointOffset is false.
  bool pointRowOffset(double origin, int32_t series, int32_t point, double valueFactor,
                      bool& present, double& offset) const;
  /// Whether origin - x, taken in doubles, rounds (half away from zero) to the same pixel for
  /// every x within error of offset: where it does, an approximate offset draws the row the
  /// decimal one draws.
  static bool rowRoundsAlike(double origin, double offset, double error);
  /// ChartCalculator::recordValueToCoordinate.
  double exactOffset(double valueFactor, double value) const;
  /// The same for the value of (series, point) as ChartCalculator::pointToCoordinate gives it,
  /// with present telling whether the value counts as present.
  double pointOffset(int32_t series, int32_t point, double valueFactor, bool& present) const;
  /// Points 0 to count - 1 of series, each under its animation transform.
  std::vector<MappedValue> mapSeries(int32_t series, int32_t count) const;

 private:
  /// pointOffset in doubles, for the value cell of a point (null for none).
  double cellOffset(const ChartValueData* cell, double valueFactor, bool& present) const;
  /// The same for a cell's number, as read from the cell or from the calculator's scan.
  double numberOffset(bool hasNumber, double number, double valueFactor, bool& present) const;
  /// The value that pointOffset maps for a cell's number, and whether it counts as present.
  double pointValue(bool hasNumber, double number, bool& present) const;
  /// offsetOf, for the loops of this mapping.
  double mappedOffset(double valueFactor, double value) const;

  const ChartCalculator& m_calculation;
  const ChartSource& m_chart;
  bool m_fast = false;
  bool m_hideBase = false;
  bool m_clamps = false;
  /// Whether a value that is no number counts as present (as 0).
  bool m_countsNonNumbers = false;
  double m_lowest = 0.0;
  double m_highest = 0.0;
  double m_scaleMin = 0.0;
  double m_scaleMax = 0.0;
  double m_scaleStep = 1.0;
  double m_unitFactor = 0.0;
};

}  // namespace chart
