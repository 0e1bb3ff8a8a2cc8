#include "platform/com/HResultOf.h"

#include <exception>
#include <new>

#include "platform/com/HResultException.h"

namespace com {

HRESULT hresultFromCurrentException() noexcept {
  // Rethrowing with no exception in flight would terminate the process.
  if (!std::current_exception()) return E_UNEXPECTED;
  try {
    throw;
  } catch (const HResultException& e) {
    return FAILED(e.code()) ? e.code() : E_FAIL;
  } catch (const core::Exception&) {
    return E_FAIL;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace com
