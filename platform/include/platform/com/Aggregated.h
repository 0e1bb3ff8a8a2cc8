#pragma once
// The aggregated form of a COM-style object. The outer object holds the inner IUnknown of an
// AggregatedObject<T>; that IUnknown counts its own references and answers IUnknown with itself
// and every other iid from T's map. The interfaces of T inside it (ContainedObject<T>) pass
// QueryInterface, AddRef and Release to the outer object, so that a client sees one object.
#include <utility>

#include "platform/com/ModuleLock.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/RefCount.h"
#include "platform/memx/Memx.h"

namespace com {

/// The body T whose IUnknown operations delegate to the controlling outer object.
template <class T>
class ContainedObject final : public T {
 public:
  template <class... Args>
  explicit ContainedObject(IUnknown* outer, Args&&... args)
      : T(std::forward<Args>(args)...), m_outer(outer) {}

  HRESULT QueryInterface(const IID& iid, void** out) override {
    return m_outer->QueryInterface(iid, out);
  }
  uint32_t AddRef() override { return m_outer->AddRef(); }
  uint32_t Release() override { return m_outer->Release(); }

  /// The controlling outer object (not counted: it owns this object, not the other way round).
  IUnknown* outer() const { return m_outer; }

 private:
  IUnknown* m_outer;
};

/// The inner, non-delegating IUnknown that owns a ContainedObject<T>. Lives in memx storage and
/// holds one module lock from construction to destruction.
template <class T>
class AggregatedObject final : public IUnknown {
 public:
  /// outer must not be null (the creators check).
  template <class... Args>
  explicit AggregatedObject(IUnknown* outer, Args&&... args)
      : m_object(outer, std::forward<Args>(args)...) {
    // Taken after the body is built, so a throwing constructor leaves the lock untouched.
    ModuleLock::lock();
  }
  ~AggregatedObject() { ModuleLock::unlock(); }

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IUnknown::iid) {
      *out = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    return m_object.internalQueryInterface(iid, out);
  }
  uint32_t AddRef() override { return m_refCount.increment(); }
  uint32_t Release() override {
    uint32_t count = m_refCount.decrement();
    if (count == 0) destroy(this);
    return count;
  }

  T& object() { return m_object; }
  RefCount& refCount() { return m_refCount; }

  /// Destroys the aggregate whatever its count: T::finalRelease, the destructors, the memory.
  static void destroy(AggregatedObject* self) {
    self->m_refCount.markDestroying();
    self->m_object.finalRelease();
    memx_delete_size(self);
  }

 private:
  RefCount m_refCount;
  ContainedObject<T> m_object;
};

}  // namespace com
