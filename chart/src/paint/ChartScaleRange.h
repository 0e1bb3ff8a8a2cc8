#pragma once
// The automatic value scale: bounds that are whole multiples of a step from the 1-2-5 sequence
// (times a power of ten) unless a step is given. All arithmetic is exact decimal.
#include <cstdint>

#include "platform/core/Numeric.h"

namespace chart {

/// Turns [min, max] into a scale in place. Reversed and equal bounds are repaired; a fixed bound
/// is kept; legacyHeadroom keeps at least half a step of room beyond the data. A given step of 0
/// or below counts as not given. base, when given, is a value the scale does not pass over when
/// it is one of the bounds. Outputs: maxSteps and minSteps (bounds divided by the step), the
/// number of steps and the span in steps. Raises core::Exception only when a bound is beyond the
/// decimal's range.
void computeScaleRange(core::Numeric& min, core::Numeric& max, core::Numeric& step,
                       bool legacyHeadroom, bool maxFixed, bool minFixed, bool stepGiven,
                       core::Numeric& maxSteps, core::Numeric& minSteps, int32_t& stepCount,
                       double& span, const core::Numeric* base);

/// Moves a positive step n places along 1, 2, 5, 10, 20, 50, ...; n = 0 snaps its rounded
/// mantissa up onto the sequence. A step of 0 or below stays as it is.
void advanceNiceStep(core::Numeric& step, int32_t n);

}  // namespace chart
