#pragma once
// The plain form of a COM-style object: the body T with its own reference count.
#include <utility>

#include "platform/com/ObjectRoot.h"
#include "platform/com/RefCount.h"
#include "platform/memx/Memx.h"

namespace com {

/// Completes the body T (an ObjectRoot<T>) with QueryInterface from T's map and an interlocked
/// count that starts at 0. The object lives in memx storage (memx_new_nothrow<Object<T>>); the
/// Release that brings the count to 0 runs T::finalRelease, the destructors, and frees it with its
/// size.
template <class T>
class Object final : public T {
 public:
  template <class... Args>
  explicit Object(Args&&... args) : T(std::forward<Args>(args)...) {}

  HRESULT QueryInterface(const IID& iid, void** out) override {
    return this->internalQueryInterface(iid, out);
  }
  uint32_t AddRef() override { return m_refCount.increment(); }
  uint32_t Release() override {
    uint32_t count = m_refCount.decrement();
    if (count == 0) destroy(this);
    return count;
  }

  /// The count itself, for creators that hold a temporary reference without destroying at 0.
  RefCount& refCount() { return m_refCount; }

  /// Destroys an object whatever its count (creators use it for an object that failed to finish
  /// construction).
  static void destroy(Object* self) {
    self->m_refCount.markDestroying();
    self->finalRelease();
    memx_delete_size(self);
  }

 private:
  RefCount m_refCount;
};

}  // namespace com
