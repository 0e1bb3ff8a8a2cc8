#pragma once
// A platform exception that carries the HRESULT of a failed COM-style call, so that code written
// with exceptions can call HRESULT operations and the boundary (hresultOf) hands the code back.
#include "platform/core/Exception.h"

namespace com {

class PLATFORM_API HResultException : public core::Exception {
 public:
  /// code should be a failure code; the message names it unless one is given.
  explicit HResultException(HRESULT code, tql::WString message = {});
  ~HResultException() override;

  HRESULT code() const { return m_code; }

 private:
  HRESULT m_code;
};

/// Does nothing for a success code; throws std::bad_alloc for E_OUTOFMEMORY (as the allocator
/// does) and HResultException for any other failure code.
PLATFORM_API void throwIfFailed(HRESULT code);

}  // namespace com
