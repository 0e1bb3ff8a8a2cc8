#pragma once
// The form of objects that count no references: type objects and enumeration managers. Their
// AddRef and Release answer 1; they end once, through TypeObjectLifetime::destroy.
#include <utility>

#include "platform/com/HResultOf.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ValueInterfaces.h"
#include "platform/memx/Memx.h"

namespace core {

/// Completes a body T (an ObjectRoot<T> that derives from TypeObjectLifetime) with QueryInterface
/// from T's map, where TypeObjectLifetime is answered outside the map without adding a
/// reference; AddRef and Release that answer 1; and destroy, which runs the destructors and frees
/// the object with its size.
template <class T>
class UncountedObject final : public T {
 public:
  template <class... Args>
  explicit UncountedObject(Args&&... args) : T(std::forward<Args>(args)...) {}

  HRESULT QueryInterface(const IID& iid, void** out) override {
    HRESULT hr = this->internalQueryInterface(iid, out);
    if (hr == E_NOINTERFACE && iid == TypeObjectLifetime::iid) {
      *out = static_cast<TypeObjectLifetime*>(this);
      return S_OK;
    }
    return hr;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  void destroy() override { memx_delete_size(this); }
};

/// The creator of an UncountedObject<T> for a class record: an outer object gives
/// CLASS_E_NOAGGREGATION, a null out E_POINTER, a failed allocation E_OUTOFMEMORY,
/// a constructor that raises core::Exception E_FAIL, a failed query its code (the object
/// destroyed). *out is null after every failure.
template <class T, class... Args>
HRESULT createUncounted(IUnknown* outer, const IID& iid, void** out, Args&&... args) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  UncountedObject<T>* object = nullptr;
  try {
    object = memx_new_nothrow<UncountedObject<T>>(std::forward<Args>(args)...);
  } catch (...) {
    return com::hresultFromCurrentException();
  }
  if (!object) return E_OUTOFMEMORY;
  HRESULT hr = object->QueryInterface(iid, out);
  if (FAILED(hr)) {
    object->destroy();
    *out = nullptr;
  }
  return hr;
}

}  // namespace core
