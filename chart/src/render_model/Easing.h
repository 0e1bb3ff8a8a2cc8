#pragma once
// Easing curves of animation progress.
#include <cstdint>

namespace chart {

/// The eased value of a progress t in 0..1 (see AnimationTiming for mode and curve): t itself for
/// mode 0 or a curve above 3. Cubic and sine curves take any mode other than 1 and 2 as in-and-out;
/// the exponential curve takes such modes as linear and gives exactly 1 at t = 1. The sine curves
/// stop just short of 1 (their constants are 1.57075 and 3.1415).
double ease(int32_t mode, int32_t curve, double t);

/// The sine curves of ease (curves 1 and 2).
double easeCosine(int32_t mode, double t);

/// The exponential ease-out (1 - 2^(-10 t), exactly 1 at t = 1) of the emphasis fades and the
/// highlight effects, in single precision.
float easeOutExponential(double t);

}  // namespace chart
