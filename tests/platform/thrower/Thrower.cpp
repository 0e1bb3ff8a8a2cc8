// A shared library of its own, built with hidden visibility like the component, that throws the
// platform's exceptions and takes module locks, for the tests that see them from another library.
#include "platform/com/HResultException.h"
#include "platform/com/ModuleLock.h"
#include "platform/core/Exception.h"

extern "C" PLATFORM_API void thrower_throwPropertyValueMismatch() {
  throw core::property_value_mismatch();
}

extern "C" PLATFORM_API void thrower_throwHResult(HRESULT code) { com::throwIfFailed(code); }

extern "C" PLATFORM_API void thrower_lockModule() { com::ModuleLock::lock(); }

extern "C" PLATFORM_API void thrower_unlockModule() { com::ModuleLock::unlock(); }
