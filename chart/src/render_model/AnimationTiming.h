#pragma once
// How an element animator runs on its timeline.
#include <cstdint>

namespace chart {

/// Delay and duration are in the timeline's unit (seconds); a duration of 0 sets values at once.
/// curve: 0 cubic, 1 and 2 sine, 3 exponential, anything else linear; mode: 0 none (linear),
/// 1 ease in, 2 ease out, 3 ease in and out (see ease). headStart advances a progress below 0.95
/// by 0.05 before easing.
struct AnimationTiming {
  double delay = 0.0;
  double duration = 0.0;
  int32_t curve = 4;
  int32_t mode = 0;
  bool headStart = false;

  friend constexpr bool operator==(const AnimationTiming&, const AnimationTiming&) = default;
};

/// The timing the presenter gives views for geometry and style alike: half a second, exponential
/// ease-out.
inline constexpr AnimationTiming kDefaultViewTiming{0.0, 0.5, 3, 2, false};

}  // namespace chart
