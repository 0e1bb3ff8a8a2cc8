#pragma once
// The host's diagnostics service: modules report errors that they handled and did not pass on.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/core/Exception.h"

namespace host {

/// Process service ids::kSID_Diagnostics.
struct Diagnostics : IUnknown {
  static constexpr IID iid = ids::kIID_Diagnostics;
  /// Records error, caught at line of file (a source path); flags are 0.
  virtual void report(const core::Exception& error, int32_t line, const char* file,
                      int32_t flags) = 0;

 protected:
  ~Diagnostics() = default;
};

}  // namespace host
