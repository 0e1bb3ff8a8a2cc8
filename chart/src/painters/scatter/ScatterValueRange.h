#pragma once
// The value range of one axis of a Scatter or Bubble chart and the mapping of values to device
// pixels that every scatter drawing uses.
#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"

namespace chart {

/// A range that was never computed has its minimum above its maximum; the mappings treat it, and
/// every span below DBL_EPSILON, as degenerate and answer the middle of the rectangle.
struct ScatterValueRange {
  core::Numeric minimum{int64_t{999999999999999}};
  core::Numeric maximum{int64_t{-999999999999999}};
  core::Numeric step{int64_t{999999999999999}};
  /// Gridlines and labels stand at minimum + i * step for i = 0..stepCount.
  int32_t stepCount = -1;
  /// The number of steps as a fraction, which the layout trims margins with.
  double exactStepCount = 0.0;
};

/// One axis: the range chosen from the data or the axis' fixed bounds, and the rounded scale
/// that every mapping, test and drawing uses.
struct ScatterAxisScale {
  ScatterValueRange dataRange;
  ScatterValueRange scaleRange;
  /// Fixed by the user: rounding must not move them.
  bool maximumFixed = false;
  bool minimumFixed = false;
  bool stepFixed = false;
};

/// The pixels of one axis from low (the range's minimum) towards high (its maximum), worked out
/// once for many values. Each value maps as the exact decimal product would and is rounded half
/// away from zero; the decimal arithmetic runs only for a value whose double product lies too
/// close to a half pixel to be rounded safely. A degenerate range, and a value that is not
/// finite or cannot be mapped, give the middle of low and high.
class ScatterAxisMapping {
 public:
  ScatterAxisMapping(int32_t low, int32_t high, const ScatterValueRange& range);
  int32_t map(double value) const;

 private:
  int32_t exactMap(double value) const;

  int32_t m_low;
  int32_t m_middle;
  bool m_isDegenerate = false;
  double m_perUnit = 0.0;
  double m_minimum = 0.0;
  core::Numeric m_exactMinimum;
  core::Numeric m_exactPerUnit;
};

/// The values minimum + i * step of a range's grid lines as doubles, each the correctly rounded
/// double of the exact decimal (as core::Numeric::toDouble gives it). Where minimum and step
/// are whole numbers of 10^-s (s up to 15) and every sum up to stepCount stays below 2^53, the
/// sums are worked out in integers and divided once by 10^s; otherwise each is the decimal's.
class ScatterStepValues {
 public:
  explicit ScatterStepValues(const ScatterValueRange& range);
  double at(int64_t i) const;

 private:
  const ScatterValueRange& m_range;
  bool m_isWhole = false;
  int64_t m_first = 0;
  int64_t m_step = 0;
  double m_divisor = 1.0;
};

/// The device pixel of (x, y) in rect over the two ranges, y growing downward; rounded half away
/// from zero. A degenerate range gives the middle of the rectangle on its axis.
core::Point mapValuesToPoint(const core::Rect& rect, const ScatterValueRange& xRange,
                             const ScatterValueRange& yRange, double x, double y);

/// The y of mapValuesToPoint between top and bottom over range.
int32_t mapValueToY(int32_t top, int32_t bottom, const ScatterValueRange& range, double value);

}  // namespace chart
