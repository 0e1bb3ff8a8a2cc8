/*
 * Adapts get_microseconds() to the MicrosecondClock interface through one shared, stateless
 * instance, constructed on first use and never replaced.
 */
#include "platform/core/MicrosecondClock.h"

#include "platform/core/Clock.h"

namespace core {

namespace {

struct SystemMicrosecondClock final : MicrosecondClock {
  uint64_t now() const override { return get_microseconds(); }
};

}  // namespace

const MicrosecondClock& systemMicrosecondClock() {
  static const SystemMicrosecondClock clock;
  return clock;
}

}  // namespace core
