#pragma once
// QueryInterface from a constant table of (IID, cast) rows. A class declares
//
//   static constexpr com::InterfaceEntry<Foo> kInterfaceMap[] = {
//       com::entry<Foo, IFoo>(), com::entry<Foo, IBar>()};
//
// and its QueryInterface walks that table with queryInterfaceFromMap. The first row also
// answers IUnknown, so the object's identity is the interface of the first row.
#include <span>

#include "platform/com/Unknown.h"

namespace com {

/// One row of an interface map: the IID it answers and the cast from the object to the interface.
/// The cast stores the interface pointer in *out and returns the same pointer as IUnknown.
template <class Object>
struct InterfaceEntry {
  const IID* iid;
  IUnknown* (*cast)(Object* object, void** out);
};

namespace detail {
template <class Object, class Interface, class Via>
IUnknown* castToInterface(Object* object, void** out) {
  Interface* p = static_cast<Interface*>(static_cast<Via*>(object));
  *out = p;
  return p;
}
}  // namespace detail

/// The row for an interface the object derives from, answered under the interface's own iid.
template <class Object, class Interface>
constexpr InterfaceEntry<Object> entry() {
  return {&Interface::iid, &detail::castToInterface<Object, Interface, Interface>};
}

/// The row for an interface answered under another iid (an alias, or an extended interface
/// answered under its base's iid).
template <class Object, class Interface>
constexpr InterfaceEntry<Object> entryAs(const IID& iid) {
  return {&iid, &detail::castToInterface<Object, Interface, Interface>};
}

/// The row for an interface the object reaches only through the base Via (the object derives
/// from Interface more than once).
template <class Object, class Interface, class Via>
constexpr InterfaceEntry<Object> entryVia() {
  return {&Interface::iid, &detail::castToInterface<Object, Interface, Via>};
}

/// Looks iid up in map and hands out the interface with one reference added through the
/// interface's own AddRef. A null out gives E_POINTER; an iid that is not in the map (or an empty
/// map) gives E_NOINTERFACE with *out set to null. IUnknown is answered by the first row.
template <class Object>
HRESULT queryInterfaceFromMap(Object* object, std::span<const InterfaceEntry<Object>> map,
                              const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (map.empty()) return E_NOINTERFACE;
  const InterfaceEntry<Object>* found = nullptr;
  if (iid == IUnknown::iid) {
    found = &map.front();
  } else {
    for (const InterfaceEntry<Object>& row : map) {
      if (*row.iid == iid) {
        found = &row;
        break;
      }
    }
  }
  if (!found) return E_NOINTERFACE;
  found->cast(object, out)->AddRef();
  return S_OK;
}

}  // namespace com
