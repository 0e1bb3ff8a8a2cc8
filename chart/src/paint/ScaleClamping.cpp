#include "paint/ScaleClamping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

core::Numeric saturatedNumeric(double value) {
  if (std::isnan(value)) return core::Numeric();
  return core::Numeric(
      std::clamp(value, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()));
}

double clampToScaleRange(double value, const core::Numeric& scaleMin,
                         const core::Numeric& scaleMax) {
  // Strictly between the doubles nearest the bounds, a value is inside the scale and reads back
  // as itself: its decimal is the shortest that rounds to it, and decimals rounding to different
  // doubles are ordered as those doubles are. Most values of a chart lie there, and reading each
  // as a decimal was most of the time of mapping it.
  if (value > scaleMin.toDouble() && value < scaleMax.toDouble())
    return value == 0.0 ? 0.0 : value;  // the decimal has no negative zero
  return clampToScaleRangeExactly(value, scaleMin, scaleMax);
}

double clampToScaleRangeExactly(double value, const core::Numeric& scaleMin,
                                const core::Numeric& scaleMax) {
  static const core::Numeric kMarginShare = core::Numeric::fromString("0.02");
  const core::Numeric range = (scaleMax - scaleMin).abs();
  core::Numeric w = saturatedNumeric(value);
  if (scaleMin > w) w = scaleMin - kMarginShare * range;
  if (scaleMax < w) w = scaleMax + kMarginShare * range;
  return w.toDouble();
}

}  // namespace chart
