#pragma once
// Runs an operation that reports through an HRESULT and lets no exception escape it.
#include <type_traits>
#include <utility>

#include "platform/com/HResult.h"
#include "platform/core/Exception.h"

namespace com {

/// The HRESULT for the exception being handled; call it only inside a catch block (outside one it
/// answers E_UNEXPECTED). HResultException gives its code (E_FAIL when that is not a failure),
/// any other core::Exception E_FAIL, std::bad_alloc E_OUTOFMEMORY, anything else E_UNEXPECTED.
PLATFORM_API HRESULT hresultFromCurrentException() noexcept;

/// Calls f() and returns its HRESULT (S_OK for a callable returning void); an exception that
/// escapes f becomes the HRESULT of hresultFromCurrentException.
template <class F>
HRESULT hresultOf(F&& f) noexcept {
  using Result = std::invoke_result_t<F>;
  static_assert(std::is_void_v<Result> || std::is_same_v<Result, HRESULT>,
                "hresultOf takes a callable that returns void or HRESULT");
  try {
    if constexpr (std::is_void_v<Result>) {
      std::forward<F>(f)();
      return S_OK;
    } else {
      return std::forward<F>(f)();
    }
  } catch (...) {
    return hresultFromCurrentException();
  }
}

}  // namespace com
