#pragma once
// The platform's microsecond clock behind an interface, so that code with a time budget can be
// driven by a test clock.
#include <cstdint>

#include "platform/core/Exception.h"

namespace core {

/// A source of microsecond readings; readings never go back.
struct MicrosecondClock {
  virtual uint64_t now() const = 0;

 protected:
  ~MicrosecondClock() = default;
};

/// The clock of get_microseconds; it lives as long as the process.
PLATFORM_API const MicrosecondClock& systemMicrosecondClock();

/// Installs clock as the source of get_microseconds and so of systemMicrosecondClock (null restores
/// the monotonic system clock) and returns the one installed before. The clock is borrowed: it must
/// outlive its installation and must not read get_microseconds itself.
PLATFORM_API const MicrosecondClock* setMicrosecondClock(const MicrosecondClock* clock);

}  // namespace core
