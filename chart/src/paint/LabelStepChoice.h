#pragma once
// The choice of which labels of a scale to show when they do not all fit: every step-th one,
// with the smallest step at which no shown label runs into the one shown before it.
#include <cstdint>

namespace chart {

/// The smallest step k >= 1 at which, walking the labels 0, k, 2k, ... below count, no label
/// collides with the last label walked before it. Labels for which isShown is false are stepped
/// over (they neither collide nor end a run). With closed the labels stand round a circle, so the
/// last one walked must also be free of the first. count when no smaller step is free.
/// collides(previous, next) takes the two indexes in walking order. Steps below firstStep are
/// not tried.
template <class IsShown, class Collides>
int32_t smallestFreeLabelStep(int32_t count, IsShown&& isShown, Collides&& collides,
                              bool closed = false, int32_t firstStep = 1) {
  for (int32_t step = firstStep < 1 ? 1 : firstStep; step < count; ++step) {
    int32_t first = -1;
    int32_t previous = -1;
    bool collided = false;
    for (int64_t i = 0; i < count && !collided; i += step) {
      const auto index = static_cast<int32_t>(i);
      if (!isShown(index)) continue;
      if (previous >= 0 && collides(previous, index)) collided = true;
      if (first < 0) first = index;
      previous = index;
    }
    if (!collided && closed && previous != first && collides(previous, first)) collided = true;
    if (!collided) return step;
  }
  return count;
}

}  // namespace chart
