#pragma once
// Blocks of memory that read as zero bytes from the start, for stores whose new elements are
// all zero bytes: a large block is mapped fresh from the system, so its pages cost no memory
// until something writes to them.
#include <cstddef>

#include "platform/core/Exception.h"

namespace core {

/// A block of bytes bytes (0 gives null), every byte zero. Raises std::bad_alloc when the system
/// has no memory for it. Release it with releaseZeroedBlock and the same size.
PLATFORM_API void* allocateZeroedBlock(std::size_t bytes);
/// Gives back a block of allocateZeroedBlock; null does nothing.
PLATFORM_API void releaseZeroedBlock(void* block, std::size_t bytes) noexcept;
/// Blocks of at least this many bytes are mapped from the system; smaller ones come from the heap.
inline constexpr std::size_t kMappedZeroedBlockBytes = std::size_t{128} * 1024;

}  // namespace core
