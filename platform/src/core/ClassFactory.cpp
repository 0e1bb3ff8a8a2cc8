/*
 * Makes COM objects by passing each request to a stored creator function, and turns server locks
 * into module locks.
 */
#include "platform/com/ClassFactory.h"

#include "platform/com/ModuleLock.h"

namespace com {

HRESULT ClassFactory::CreateInstance(IUnknown* outer, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // An outer object that aggregates must ask for IUnknown first, because it needs the inner
  // object's own identity to control it.
  if (outer && iid != IUnknown::iid) return CLASS_E_NOAGGREGATION;
  // Creators report through HRESULTs, but a hand-written one may still throw.
  HRESULT hr = hresultOf([&] { return m_creator(outer, iid, out); });
  // Clears whatever a failed creator may have left in out.
  if (FAILED(hr)) *out = nullptr;
  return hr;
}

HRESULT ClassFactory::LockServer(int32_t lock) {
  if (lock) {
    ModuleLock::lock();
    return S_OK;
  }
  return ModuleLock::unlock() ? S_OK : E_UNEXPECTED;
}

HRESULT createClassFactory(CreatorFunction creator, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!creator) return E_INVALIDARG;
  return createPlain<ClassFactory>(iid, out, creator);
}

}  // namespace com
