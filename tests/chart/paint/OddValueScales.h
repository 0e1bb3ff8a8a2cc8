#pragma once
// Value scales of odd spans, huge and tiny, for tests that compare the double mapping of values
// with the calculation's decimal one.
#include <cstdint>

#include "paint/ChartCalculator.h"
#include "platform/core/Numeric.h"

namespace chart::test {

struct OddValueScale {
  const char* min;
  const char* step;
  /// Pixels per step.
  double length;

  core::Numeric low() const { return core::Numeric::fromString(min); }
  double perUnit() const { return length / core::Numeric::fromString(step).toDouble(); }
  /// Puts the scale, steps steps long, in place of the one the calculation worked out.
  void apply(ChartCalculator& calculation, int32_t steps) const {
    const core::Numeric unit = core::Numeric::fromString(step);
    calculation.scaleMin = low();
    calculation.scaleStep = unit;
    calculation.scaleMax = low() + unit * core::Numeric(steps);
    calculation.stepLength = length;
  }
};

inline const OddValueScale kOddValueScales[] = {{"0", "1", 10.0},
                                                {"-3.7", "0.3", 7.3},
                                                {"123456789012", "300000000000.1", 13.7},
                                                {"-0.000000002", "0.0000000007", 29.9}};

}  // namespace chart::test
