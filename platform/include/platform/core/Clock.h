#pragma once
// The platform's monotonic clock.
#include <cstdint>

#include "platform/core/Exception.h"

namespace core {

/// Microseconds of a monotonic clock (never set back, unrelated to the calendar); never 0, so 0
/// can mean "not started". A clock installed with setMicrosecondClock answers instead.
PLATFORM_API uint64_t get_microseconds();
/// The same clock in whole milliseconds.
PLATFORM_API uint64_t get_milliseconds();

}  // namespace core
