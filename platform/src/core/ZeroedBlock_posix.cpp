#include "platform/core/ZeroedBlock.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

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

void releaseZeroedBlock(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes < kMappedZeroedBlockBytes) {
    std::free(block);
    return;
  }
  ::munmap(block, bytes);
}

}  // namespace core
