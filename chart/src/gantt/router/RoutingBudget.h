#pragma once
// The time budget of routing passes.
#include <cstdint>
#include <optional>

#include "platform/core/MicrosecondClock.h"

namespace chart {

/// Three seconds of a clock that start at the first pass that asks, so that the passes of one
/// layout (one per router) share them instead of each taking its own three seconds. The clock is
/// borrowed and must outlive the budget.
class RoutingBudget {
 public:
  static constexpr uint64_t kMicroseconds = 3000000;

  explicit RoutingBudget(const core::MicrosecondClock& clock) : m_clock(&clock) {}

  /// The start: read from the clock by the first call, kept by every later one.
  uint64_t startTime();
  const core::MicrosecondClock& clock() const { return *m_clock; }

 private:
  const core::MicrosecondClock* m_clock;
  std::optional<uint64_t> m_start;
};

/// Whether now lies within the budget that began at startTime (unsigned, end included).
inline bool isWithinBudget(uint64_t now, uint64_t startTime) { return now <= startTime + RoutingBudget::kMicroseconds; }

}  // namespace chart
