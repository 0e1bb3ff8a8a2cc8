#pragma once
// A temporary byte store that lives in memory while it is small and moves to a private file once it
// grows past a threshold. The file is created with mode 0600 in $TMPDIR (or /tmp when that is unset
// or empty) and unlinked at once, so no name ever remains and the data goes when the object does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Exception.h"

namespace core {

/// Owns its bytes and, after the spill, the open file. Reading gives the same bytes before and after
/// the spill. Errors of the file system and offsets beyond the largest file offset raise
/// core::Exception; a failed spill leaves the data in memory as it was.
class PLATFORM_API TempFile {
 public:
  /// The data moves to a file as soon as its size exceeds spillThreshold bytes (0: at the first byte).
  explicit TempFile(uint64_t spillThreshold);
  ~TempFile();
  TempFile(TempFile&& other) noexcept;
  TempFile& operator=(TempFile&& other) noexcept;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  uint64_t size() const { return m_size; }
  uint64_t spillThreshold() const { return m_threshold; }
  bool isSpilled() const { return m_fd >= 0; }

  /// Appends at the end.
  void write(const void* data, std::size_t size);
  /// Writes at offset, growing the data as needed; a gap before offset reads as zero bytes. When a
  /// file write fails the size stays as it was, but bytes of the overwritten range are unspecified.
  void writeAt(uint64_t offset, const void* data, std::size_t size);
  /// Copies up to size bytes from offset into out; answers how many were copied (0 at or past the end).
  std::size_t readAt(uint64_t offset, void* out, std::size_t size) const;
  /// Every byte, in order.
  std::vector<uint8_t> readAll() const;
  /// Shrinks, or grows with zero bytes, to newSize.
  void truncate(uint64_t newSize);

 private:
  void reserveEnd(uint64_t end);
  void resizeMemory(uint64_t newSize);
  // The file-system side (TempFile_posix.cpp).
  void spill();
  void closeFile() noexcept;
  void fileWriteAt(uint64_t offset, const void* data, std::size_t size);
  void fileReadAt(uint64_t offset, void* out, std::size_t size) const;
  void fileTruncate(uint64_t newSize);

  uint64_t m_threshold;
  uint64_t m_size = 0;
  std::vector<uint8_t> m_memory;
  int m_fd = -1;
};

}  // namespace core
