#pragma once
// The time budget of a routing pass.
#include <cstdint>

namespace chart {

/// Microseconds a routing pass may search, counted from one reading of the clock at its start for
/// all of its records together; after them every problem gets its strategy's fallback.
inline constexpr uint64_t kRoutingBudgetMicroseconds = 3000000;

/// Whether now lies within the budget that began at startTime (unsigned, end included).
inline bool isWithinBudget(uint64_t now, uint64_t startTime) {
  return now <= startTime + kRoutingBudgetMicroseconds;
}

}  // namespace chart
