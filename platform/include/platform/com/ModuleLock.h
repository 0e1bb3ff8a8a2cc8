#pragma once
// The process-wide module lock: raised by LockServer(TRUE) of class factories and by every
// aggregated object for its lifetime. A host may only unload modules while it is 0.
#include <cstdint>

#include "platform/core/Exception.h"

namespace com {

class PLATFORM_API ModuleLock {
 public:
  ModuleLock() = delete;

  /// Raises the count by one (interlocked).
  static void lock();
  /// Lowers the count by one; returns false and leaves the count at 0 when nothing holds a lock.
  static bool unlock();
  static int32_t count();
};

}  // namespace com
