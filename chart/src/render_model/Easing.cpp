/*
 * Maps linear progress to eased progress with functions that keep no state. ease picks the curve
 * and passes the mode on; easeCosine and easeOutExponential reach their curves directly, without
 * the mode 0 shortcut, so easeCosine with mode 0 eases in and out.
 */
#include "render_model/Easing.h"

#include <cmath>

namespace chart {

namespace {

constexpr double kDoubleEpsilon = 2.220446049250313e-16;
// The sine curves' constants, kept as written (not pi / 2 and pi).
constexpr double kQuarterTurn = 1.57075;
constexpr double kHalfTurn = 3.1415;

constexpr int32_t kEaseIn = 1;
constexpr int32_t kEaseOut = 2;
constexpr int32_t kEaseInOut = 3;

double cube(double v) { return v * v * v; }

double easeCubic(int32_t mode, double t) {
  if (mode == kEaseIn) return cube(t);
  if (mode == kEaseOut) return cube(t - 1.0) + 1.0;
  // The two halves meet at 0.5: t = 0.25 gives u = 0.5 and 0.0625, t = 0.75 gives u = 1.5 and
  // 0.9375.
  const double u = 2.0 * t;
  return u < 1.0 ? 0.5 * cube(u) : 0.5 * (cube(u - 2.0) + 2.0);
}

double easeExponential(int32_t mode, double t) {
  // Without this the ease-out would end at 1 - 2^-10, about 0.999. The start has no such case:
  // ease-in gives about 0.001 at t = 0.
  if (std::fabs(t - 1.0) < kDoubleEpsilon) return 1.0;
  switch (mode) {
    case kEaseIn:
      return std::pow(2.0, 10.0 * (t - 1.0));
    case kEaseOut:
      return 1.0 - std::pow(2.0, -10.0 * t);
    case kEaseInOut: {
      const double u = 2.0 * t;
      return u < 1.0 ? 0.5 * std::pow(2.0, 10.0 * (u - 1.0))
                     : 0.5 * (2.0 - std::pow(2.0, -10.0 * (u - 1.0)));
    }
    default:
      return t;
  }
}

}  // namespace

double easeCosine(int32_t mode, double t) {
  if (mode == kEaseIn) return 1.0 - std::cos(kQuarterTurn * t);
  if (mode == kEaseOut) return std::sin(kQuarterTurn * t);
  return (std::cos(kHalfTurn * t) - 1.0) * -0.5;
}

double ease(int32_t mode, int32_t curve, double t) {
  if (mode == 0) return t;
  switch (curve) {
    case 0:
      return easeCubic(mode, t);
    case 1:
    case 2:
      return easeCosine(mode, t);
    case 3:
      return easeExponential(mode, t);
    default:
      return t;
  }
}

float easeOutExponential(double t) { return static_cast<float>(easeExponential(kEaseOut, t)); }

}  // namespace chart
