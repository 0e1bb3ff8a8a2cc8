#pragma once
// Owning smart pointer for COM-style interfaces.
#include <cstddef>
#include <utility>

#include "platform/com/Unknown.h"

namespace com {

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  /// Takes a new reference to p.
  explicit ComPtr(T* p) : m_ptr(p) {
    if (m_ptr) m_ptr->AddRef();
  }
  ComPtr(const ComPtr& other) : m_ptr(other.m_ptr) {
    if (m_ptr) m_ptr->AddRef();
  }
  ComPtr(ComPtr&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }
  template <class U>
  ComPtr(const ComPtr<U>& other) : m_ptr(other.get()) {
    if (m_ptr) m_ptr->AddRef();
  }
  ~ComPtr() { reset(); }

  ComPtr& operator=(const ComPtr& other) {
    ComPtr(other).swap(*this);
    return *this;
  }
  ComPtr& operator=(ComPtr&& other) noexcept {
    ComPtr(std::move(other)).swap(*this);
    return *this;
  }
  ComPtr& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  /// Adopts p without adding a reference (p already carries one for us).
  static ComPtr adopt(T* p) {
    ComPtr r;
    r.m_ptr = p;
    return r;
  }

  void reset() {
    T* p = m_ptr;
    m_ptr = nullptr;
    if (p) p->Release();
  }
  /// Gives up ownership; the caller now holds the reference.
  T* detach() {
    T* p = m_ptr;
    m_ptr = nullptr;
    return p;
  }
  void swap(ComPtr& other) noexcept { std::swap(m_ptr, other.m_ptr); }

  T* get() const { return m_ptr; }
  T* operator->() const { return m_ptr; }
  T& operator*() const { return *m_ptr; }
  explicit operator bool() const { return m_ptr != nullptr; }

  /// Releases the held pointer and returns the slot for an out parameter.
  T** put() {
    reset();
    return &m_ptr;
  }
  void** putVoid() { return reinterpret_cast<void**>(put()); }

  /// Asks the held object for interface U; empty on failure.
  template <class U>
  ComPtr<U> as() const {
    ComPtr<U> r;
    if (m_ptr) m_ptr->QueryInterface(U::iid, r.putVoid());
    return r;
  }

  friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.m_ptr == b.m_ptr; }
  friend bool operator==(const ComPtr& a, std::nullptr_t) { return a.m_ptr == nullptr; }

 private:
  T* m_ptr = nullptr;
};

/// Queries p for interface U.
template <class U, class T>
ComPtr<U> queryInterface(T* p) {
  ComPtr<U> r;
  if (p) p->QueryInterface(U::iid, r.putVoid());
  return r;
}

}  // namespace com
