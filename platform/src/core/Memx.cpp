/*
 * Wraps malloc, realloc and free with process-wide counts of live blocks and bytes. Callers get
 * the address just past a header, and headerOf steps back to it, so blocks from here must be
 * released here and never with plain free.
 */
#include "platform/memx/Memx.h"

#include <atomic>
#include <cassert>
#include <cstdlib>
#include <cstring>

namespace {
// Each block carries its size in a header so that live bytes stay exact across realloc.
struct alignas(std::max_align_t) BlockHeader {
  std::size_t size;
};
std::atomic<int64_t> g_liveCount{0};
std::atomic<int64_t> g_liveBytes{0};

BlockHeader* headerOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }
}  // namespace

extern "C" void* memx_malloc(std::size_t size) {
  // Keeps header plus size from wrapping round to a tiny allocation.
  if (size > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
  auto* h = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
  if (!h) return nullptr;
  h->size = size;
  g_liveCount.fetch_add(1, std::memory_order_relaxed);
  g_liveBytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
  return h + 1;
}

extern "C" void* memx_realloc(void* block, std::size_t size) {
  if (!block) return memx_malloc(size);
  if (size > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
  BlockHeader* old = headerOf(block);
  // Read before realloc, which may release the old header.
  std::size_t oldSize = old->size;
  auto* h = static_cast<BlockHeader*>(std::realloc(old, sizeof(BlockHeader) + size));
  // On failure the old block stays valid, still owned by the caller, and the counters are
  // unchanged.
  if (!h) return nullptr;
  h->size = size;
  // The difference is signed: shrinking from 100 to 40 adds -60. The block count stays the same.
  g_liveBytes.fetch_add(static_cast<int64_t>(size) - static_cast<int64_t>(oldSize),
                        std::memory_order_relaxed);
  return h + 1;
}

extern "C" void memx_free(void* block) {
  if (!block) return;
  BlockHeader* h = headerOf(block);
  g_liveCount.fetch_sub(1, std::memory_order_relaxed);
  g_liveBytes.fetch_sub(static_cast<int64_t>(h->size), std::memory_order_relaxed);
  std::free(h);
}

extern "C" int64_t memx_live_count() { return g_liveCount.load(std::memory_order_relaxed); }
extern "C" int64_t memx_live_bytes() { return g_liveBytes.load(std::memory_order_relaxed); }

void memx_delete_size_raw(void* p, std::size_t size) {
  assert(headerOf(p)->size == size && "memx_delete_size: size differs from the allocation");
  (void)size;
  memx_free(p);
}
