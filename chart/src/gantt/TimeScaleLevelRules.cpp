/*
 * Holds the arithmetic of a scale's level list as free functions over plain numbers, with no state
 * between calls. The nominal step is a unit's fixed tick count times its repetition, and the
 * finest and coarsest unit share one loop that differs only in its comparison. The index functions
 * are meant to run after the list itself has changed, since the count they take is the new one.
 */
#include "gantt/TimeScaleLevelRules.h"

#include <algorithm>
#include <limits>

#include "interactive/TimeUnits.h"

namespace chart {

namespace {

constexpr int64_t kTicksPerSecond = 10000;
constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;

int64_t unitStepTicks(int32_t unit) {
  switch (static_cast<TimeUnit>(unit)) {
    case TimeUnit::Second:
      return kTicksPerSecond;
    case TimeUnit::Minute:
      return 60 * kTicksPerSecond;
    case TimeUnit::Hour:
      return 3600 * kTicksPerSecond;
    case TimeUnit::Day:
      return kTicksPerDay;
    case TimeUnit::Week:
      return 7 * kTicksPerDay;
    case TimeUnit::Month:
      return 30 * kTicksPerDay;
    // A level's quarter step is 120 days, unlike the unit length of the time-unit service.
    case TimeUnit::Quarter:
      return 120 * kTicksPerDay;
    case TimeUnit::Year:
      return 365 * kTicksPerDay;
  }
  // Reached by a code outside the enumeration, because the cast from int32_t accepts any number;
  // the step then stays 0 for every repetition.
  return 0;
}

template <typename Pick>
int32_t pickUnit(std::span<const LevelUnit> levels, bool all, Pick pick) {
  // The first level taken replaces the Month default instead of being compared with it; otherwise
  // a lone Year level would give Month as the finest unit.
  bool taken = false;
  int32_t result = static_cast<int32_t>(TimeUnit::Month);
  for (const LevelUnit& level : levels) {
    if (!level.isVisible && !all) continue;
    result = taken ? pick(result, level.unit) : level.unit;
    taken = true;
  }
  return result;
}

}  // namespace

int64_t nominalStepLength(int32_t unit, int32_t repetition) {
  const int64_t step = unitStepTicks(unit);
  int64_t product = 0;
  if (__builtin_mul_overflow(step, static_cast<int64_t>(repetition), &product)) {
    // An overflow needs a nonzero step, and steps are positive, so the sign of repetition alone
    // picks the bound.
    return repetition < 0 ? std::numeric_limits<int64_t>::min()
                          : std::numeric_limits<int64_t>::max();
  }
  return product;
}

int32_t finestUnit(std::span<const LevelUnit> levels, bool all) {
  return pickUnit(levels, all, [](int32_t a, int32_t b) { return std::min(a, b); });
}

int32_t coarsestUnit(std::span<const LevelUnit> levels, bool all) {
  return pickUnit(levels, all, [](int32_t a, int32_t b) { return std::max(a, b); });
}

int32_t currentIndexAfterInsert(int32_t current, int32_t index) {
  return index <= current ? current + 1 : current;
}

int32_t currentIndexAfterDelete(int32_t current, int32_t count) {
  // An emptied list gives -1: current 0 with count 0 becomes 0 - 1.
  return current >= count ? count - 1 : current;
}

int32_t moveTarget(int32_t from, int32_t offset, int32_t count) {
  // Summed in 64 bits, so a huge script offset cannot wrap before the clamp.
  const int64_t target = static_cast<int64_t>(from) + offset;
  return static_cast<int32_t>(std::clamp<int64_t>(target, 0, std::max(count - 1, 0)));
}

int32_t currentIndexAfterMove(int32_t current, int32_t from, int32_t to, int32_t count) {
  int32_t c = current;
  if (c == from) {
    c = to;
  } else if (from < c && c <= to) {
    // The levels between the two places close the gap: with current 2, a move from 0 to 3 gives 1.
    --c;
  } else if (to <= c && c < from) {
    ++c;
  }
  return std::clamp(c, 0, std::max(count - 1, 0));
}

}  // namespace chart
