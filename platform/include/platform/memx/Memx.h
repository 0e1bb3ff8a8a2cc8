#pragma once
// The platform allocator. Every block is counted, so tests can check that an object graph
// returns everything it took (memx_live_count before and after).
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

extern "C" {
/// Allocates size bytes; returns null on failure (never throws).
void* memx_malloc(std::size_t size);
/// Resizes a block from memx_malloc; null block behaves as memx_malloc; on failure returns null
/// and leaves the old block valid.
void* memx_realloc(void* block, std::size_t size);
/// Frees a block from memx_malloc or memx_realloc; null is ignored.
void memx_free(void* block);
/// Number of live blocks allocated through memx and not freed yet.
int64_t memx_live_count();
/// Number of live bytes allocated through memx and not freed yet.
int64_t memx_live_bytes();
}

/// Constructs a T in memx storage; throws std::bad_alloc when out of memory.
template <class T, class... Args>
T* memx_new(Args&&... args) {
  void* p = memx_malloc(sizeof(T));
  if (!p) throw std::bad_alloc();
  try {
    return new (p) T(std::forward<Args>(args)...);
  } catch (...) {
    memx_free(p);
    throw;
  }
}

/// Like memx_new but returns null when out of memory; exceptions of the constructor propagate.
template <class T, class... Args>
T* memx_new_nothrow(Args&&... args) {
  void* p = memx_malloc(sizeof(T));
  if (!p) return nullptr;
  try {
    return new (p) T(std::forward<Args>(args)...);
  } catch (...) {
    memx_free(p);
    throw;
  }
}

/// Destroys an object made by memx_new; size is the size the caller allocated (checked in debug).
void memx_delete_size_raw(void* p, std::size_t size);
template <class T>
void memx_delete_size(T* p, std::size_t size = sizeof(T)) {
  if (!p) return;
  p->~T();
  memx_delete_size_raw(p, size);
}
