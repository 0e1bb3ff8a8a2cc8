#include "platform/core/ZeroedBlock.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace core {

void* allocateZeroedBlock(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  if (bytes < kMappedZeroedBlockBytes) {
    void* block = std::calloc(1, bytes);
    if (!block) throw std::bad_alloc();
    return block;
  }
  // A private anonymous mapping reads as zero, and a page of it takes memory at its first write
  // only (a read maps the system's shared zero page).
  void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  return block;
}

void* resizeZeroedBlock(void* block, std::size_t bytes, std::size_t newBytes) {
  if (!block) return allocateZeroedBlock(newBytes);
  if (newBytes == bytes) return block;
  if (newBytes == 0) {
    releaseZeroedBlock(block, bytes);
    return nullptr;
  }
  if (bytes >= kMappedZeroedBlockBytes && newBytes >= kMappedZeroedBlockBytes) {
    void* moved = ::mremap(block, bytes, newBytes, MREMAP_MAYMOVE);
    if (moved != MAP_FAILED) {
      // The mapping keeps its last page whole: what was written past the new end in that page
      // would read again if the block grew over it.
      if (newBytes < bytes) {
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t pageEnd = std::min(bytes, (newBytes + page - 1) / page * page);
        std::memset(static_cast<uint8_t*>(moved) + newBytes, 0, pageEnd - newBytes);
      }
      return moved;
    }
    // The system remaps one mapping only: a block whose pages were given advice in part is
    // several, and is copied below instead.
  }
  // Into the heap or out of it: a new block, made before the old one is let go.
  void* resized = allocateZeroedBlock(newBytes);
  std::memcpy(resized, block, std::min(bytes, newBytes));
  releaseZeroedBlock(block, bytes);
  return resized;
}

void releaseZeroedBlock(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes < kMappedZeroedBlockBytes) {
    std::free(block);
    return;
  }
  ::munmap(block, bytes);
}

namespace {

bool holdsZeroBytesOnly(const uint8_t* page, std::size_t size) {
  // Read a line at a time, so that a page with a byte set early stops the reading there.
  constexpr std::size_t kLine = 64;
  for (std::size_t at = 0; at < size; at += kLine) {
    uint64_t words[kLine / sizeof(uint64_t)];
    std::memcpy(words, page + at, kLine);
    uint64_t any = 0;
    for (uint64_t word : words) any |= word;
    if (any != 0) return false;
  }
  return true;
}

}  // namespace

void releaseZeroPages(void* data, std::size_t size) noexcept {
  if (!data || size < kMappedZeroedBlockBytes) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto first = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
  const auto last = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
  // Runs of such pages go back in one call each.
  std::uintptr_t runStart = first;
  auto giveBack = [](std::uintptr_t from, std::uintptr_t to) {
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
  };
  for (std::uintptr_t at = first; at < last; at += page) {
    if (holdsZeroBytesOnly(reinterpret_cast<const uint8_t*>(at), page)) continue;
    giveBack(runStart, at);
    runStart = at + page;
  }
  giveBack(runStart, last);
}

void adviseLargePages(void* data, std::size_t size) noexcept {
  constexpr std::uintptr_t kLarge = 2u << 20;
  const auto first = (reinterpret_cast<std::uintptr_t>(data) + kLarge - 1) & ~(kLarge - 1);
  const auto last = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kLarge - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace core
