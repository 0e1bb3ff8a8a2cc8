#pragma once
// The body of a COM-style class. A class derives from ObjectRoot<Self> and from its interfaces,
// declares its interface map (see InterfaceMap.h) and leaves IUnknown's three operations to the
// wrapper that makes the object: Object<Self> for a plain object, AggregatedObject<Self> for one
// inside an outer object (Aggregated.h). The same body thus serves both forms.
#include <span>

#include "platform/com/InterfaceMap.h"

namespace com {

template <class Derived>
class ObjectRoot {
 public:
  /// Second construction step, run by the creators with one temporary reference held; a failure
  /// code destroys the object, S_FALSE and other success codes count as success. Hide to use.
  HRESULT finalConstruct() { return S_OK; }
  /// Runs once when the last reference goes, before the destructors. Hide to use.
  void finalRelease() {}

  /// The non-delegating QueryInterface of the body: walks Derived::kInterfaceMap. A class with
  /// further rules (forwarding unknown iids elsewhere) hides it with its own.
  HRESULT internalQueryInterface(const IID& iid, void** out) {
    return queryInterfaceFromMap<Derived>(
        static_cast<Derived*>(this),
        std::span<const InterfaceEntry<Derived>>(Derived::kInterfaceMap), iid, out);
  }

  /// The interface of the first map row as IUnknown, through which a body with several
  /// interfaces calls its own (wrapper-supplied, possibly delegating) IUnknown operations.
  IUnknown* asUnknown() {
    void* unused = nullptr;
    return Derived::kInterfaceMap[0].cast(static_cast<Derived*>(this), &unused);
  }

 protected:
  ObjectRoot() = default;
  ~ObjectRoot() = default;
};

}  // namespace com
