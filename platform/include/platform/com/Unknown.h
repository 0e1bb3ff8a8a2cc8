#pragma once
// The root interface. Interfaces are abstract structs with their operations in fixed order and a
// static iid; they have no virtual destructor (objects are freed by their own Release).
#include <cstdint>

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/ids/ObjectModelIds.h"

struct IUnknown {
  static constexpr IID iid = ids::kIID_IUnknown;
  virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
  static constexpr IID iid = ids::kIID_IClassFactory;
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) = 0;
  virtual HRESULT LockServer(int32_t lock) = 0;

 protected:
  ~IClassFactory() = default;
};

/// The iid of an interface type, for templates.
template <class I>
constexpr const IID& iidOf() {
  return I::iid;
}
