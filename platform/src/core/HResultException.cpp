/*
 * Turns a failing HRESULT into an exception that keeps the code, generating a message when none is
 * given; E_OUTOFMEMORY becomes std::bad_alloc instead.
 */
#include "platform/com/HResultException.h"

#include <cstdio>
#include <new>

#include "platform/tql/Utf.h"

namespace com {

namespace {
tql::WString describe(HRESULT code) {
  // The text takes 41 characters and a terminator, since %08X prints exactly eight digits here.
  char text[48];
  std::snprintf(text, sizeof text, "The operation failed with code 0x%08X",
                static_cast<uint32_t>(code));
  return tql::fromUtf8(text);
}
}  // namespace

HResultException::HResultException(HRESULT code, tql::WString message)
    : core::Exception(core::kPlatformExceptionKind,
                      message.empty() ? describe(code) : std::move(message)),
      m_code(code) {}

HResultException::~HResultException() = default;

void throwIfFailed(HRESULT code) {
  if (SUCCEEDED(code)) return;
  if (code == E_OUTOFMEMORY) throw std::bad_alloc();
  throw HResultException(code);
}

}  // namespace com
