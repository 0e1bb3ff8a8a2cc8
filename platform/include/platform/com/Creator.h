#pragma once
// Creator functions: make an object of a body T (an ObjectRoot<T>), plain or aggregated, run its
// final construction step and hand out the requested interface, reporting through HRESULTs.
//
//   plain:       out null -> E_POINTER; allocation or constructor failure -> E_OUTOFMEMORY;
//                failed final construction -> its code; failed query -> its code. Every failure
//                leaves *out null and frees what was made.
//   aggregated:  the same on an AggregatedObject<T>; the outer object must ask for IUnknown.
#include <utility>

#include "platform/com/Aggregated.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResultException.h"
#include "platform/com/HResultOf.h"
#include "platform/com/Object.h"

namespace com {

/// How a class takes part in aggregation, which decides the shape of its creator.
enum class Aggregation {
  Supported,  ///< plain without an outer object, aggregated with one
  None,       ///< an outer object gives CLASS_E_NOAGGREGATION
  Only,       ///< no outer object gives E_FAIL (process services made inside a platform object)
};

/// The creator signature of class records and class factories: (outer or null, iid, out).
using CreatorFunction = HRESULT (*)(IUnknown* outer, const IID& iid, void** out);

namespace detail {
// Runs the final construction step with one temporary reference, which is dropped again without
// destroying the object: the caller decides what happens to it.
template <class Wrapper, class Body>
HRESULT runFinalConstruct(Wrapper* wrapper, Body& body) {
  wrapper->refCount().increment();
  HRESULT hr = hresultOf([&]() -> HRESULT { return body.finalConstruct(); });
  wrapper->refCount().decrement();
  return FAILED(hr) ? hr : S_OK;
}
}  // namespace detail

/// Makes a plain Object<T> from args and queries it for iid into *out.
template <class T, class... Args>
HRESULT createPlain(const IID& iid, void** out, Args&&... args) {
  if (!out) return E_POINTER;
  *out = nullptr;
  Object<T>* object = nullptr;
  try {
    object = memx_new_nothrow<Object<T>>(std::forward<Args>(args)...);
  } catch (...) {
    // A constructor fails only for want of resources; the creators have no other code for it.
    return E_OUTOFMEMORY;
  }
  if (!object) return E_OUTOFMEMORY;
  HRESULT hr = detail::runFinalConstruct(object, static_cast<T&>(*object));
  if (SUCCEEDED(hr)) hr = object->QueryInterface(iid, out);
  if (FAILED(hr)) {
    Object<T>::destroy(object);
    return hr;
  }
  return S_OK;
}

/// Makes an AggregatedObject<T> inside outer and hands out its inner IUnknown. A null outer gives
/// E_INVALIDARG; an iid other than IUnknown gives CLASS_E_NOAGGREGATION, since an outer object
/// that held a delegating interface could never release the inner one.
template <class T, class... Args>
HRESULT createAggregated(IUnknown* outer, const IID& iid, void** out, Args&&... args) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!outer) return E_INVALIDARG;
  if (iid != IUnknown::iid) return CLASS_E_NOAGGREGATION;
  AggregatedObject<T>* aggregate = nullptr;
  try {
    aggregate = memx_new_nothrow<AggregatedObject<T>>(outer, std::forward<Args>(args)...);
  } catch (...) {
    return E_OUTOFMEMORY;
  }
  if (!aggregate) return E_OUTOFMEMORY;
  HRESULT hr = detail::runFinalConstruct(aggregate, static_cast<T&>(aggregate->object()));
  if (SUCCEEDED(hr)) hr = aggregate->QueryInterface(iid, out);
  if (FAILED(hr)) {
    AggregatedObject<T>::destroy(aggregate);
    return hr;
  }
  return S_OK;
}

/// The creator of a default-constructible body T with the given aggregation shape.
template <class T, Aggregation kAggregation>
struct Creator {
  static HRESULT create(IUnknown* outer, const IID& iid, void** out) {
    if constexpr (kAggregation == Aggregation::Supported) {
      return outer ? createAggregated<T>(outer, iid, out) : createPlain<T>(iid, out);
    } else if constexpr (kAggregation == Aggregation::None) {
      if (!outer) return createPlain<T>(iid, out);
      if (!out) return E_POINTER;
      *out = nullptr;
      return CLASS_E_NOAGGREGATION;
    } else {
      if (outer) return createAggregated<T>(outer, iid, out);
      if (!out) return E_POINTER;
      *out = nullptr;
      return E_FAIL;
    }
  }
};

/// Makes a plain Object<T> for internal use and returns its interface I with one reference; a
/// failure throws (std::bad_alloc when out of memory, HResultException otherwise).
template <class T, class I, class... Args>
ComPtr<I> makeObject(Args&&... args) {
  void* raw = nullptr;
  throwIfFailed(createPlain<T>(I::iid, &raw, std::forward<Args>(args)...));
  return ComPtr<I>::adopt(static_cast<I*>(raw));
}

}  // namespace com
