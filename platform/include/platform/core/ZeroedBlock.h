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
/// The block of bytes bytes made newBytes long: its first bytes as they were, the bytes past them
/// zero. A mapped block grows or shrinks where it lies, or moves, without its bytes being copied
/// (a block that only grows, a document's text, never copies what it holds), unless advice to
/// the system on part of its pages (madvise) split its mapping: it is copied then. Null is the
/// empty block, and 0 new bytes give it back and answer null. Raises std::bad_alloc, the block
/// left as it was, when the system has no memory for it; answers the block's address, which may
/// change.
PLATFORM_API void* resizeZeroedBlock(void* block, std::size_t bytes, std::size_t newBytes);
/// Gives back a block of allocateZeroedBlock; null does nothing.
PLATFORM_API void releaseZeroedBlock(void* block, std::size_t bytes) noexcept;
/// Blocks of at least this many bytes are mapped from the system; smaller ones come from the heap.
inline constexpr std::size_t kMappedZeroedBlockBytes = std::size_t{128} * 1024;
/// Gives the system back the whole pages within [data, data + size), a part of one block of
/// allocateZeroedBlock, that hold zero bytes only: they read as zero still and take memory again
/// at their next write. A part shorter than kMappedZeroedBlockBytes is left alone (its block may
/// lie in the heap, beside other blocks).
PLATFORM_API void releaseZeroPages(void* data, std::size_t size) noexcept;
/// Asks the system to back the whole large pages (2 MB) within [data, data + size) with large
/// pages: a block filled from its start then takes a fault for each large page rather than for
/// each small one. Pages outside the range are left alone, so any block may be advised.
PLATFORM_API void adviseLargePages(void* data, std::size_t size) noexcept;

}  // namespace core
