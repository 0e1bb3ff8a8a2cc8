#include "platform/core/TempFile.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace core {

namespace {

// File offsets are signed 64-bit; nothing may end beyond that.
constexpr uint64_t kMaxEnd = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());

uint64_t checkedEnd(uint64_t offset, std::size_t size) {
  if (offset > kMaxEnd || size > kMaxEnd - offset)
    throwPlatformError(u"Temporary file: offset out of range");
  return offset + size;
}

}  // namespace

TempFile::TempFile(uint64_t spillThreshold) : m_threshold(spillThreshold) {}

TempFile::~TempFile() { closeFile(); }

TempFile::TempFile(TempFile&& other) noexcept
    : m_threshold(other.m_threshold),
      m_size(std::exchange(other.m_size, 0)),
      m_memory(std::move(other.m_memory)),
      m_fd(std::exchange(other.m_fd, -1)) {
  other.m_memory.clear();
}

TempFile& TempFile::operator=(TempFile&& other) noexcept {
  if (this != &other) {
    closeFile();
    m_threshold = other.m_threshold;
    m_size = std::exchange(other.m_size, 0);
    m_memory = std::move(other.m_memory);
    other.m_memory.clear();
    m_fd = std::exchange(other.m_fd, -1);
  }
  return *this;
}

void TempFile::write(const void* data, std::size_t size) { writeAt(m_size, data, size); }

void TempFile::writeAt(uint64_t offset, const void* data, std::size_t size) {
  uint64_t end = checkedEnd(offset, size);
  if (size == 0) return;
  if (!data) throwPlatformError(u"Temporary file: no data to write");
  reserveEnd(end);
  if (isSpilled()) {
    fileWriteAt(offset, data, size);
  } else {
    std::memcpy(m_memory.data() + offset, data, size);
  }
  if (end > m_size) m_size = end;
}

std::size_t TempFile::readAt(uint64_t offset, void* out, std::size_t size) const {
  if (offset >= m_size || size == 0) return 0;
  std::size_t count = static_cast<std::size_t>(std::min<uint64_t>(size, m_size - offset));
  if (!out) throwPlatformError(u"Temporary file: no buffer to read into");
  if (isSpilled()) {
    fileReadAt(offset, out, count);
  } else {
    std::memcpy(out, m_memory.data() + offset, count);
  }
  return count;
}

std::vector<uint8_t> TempFile::readAll() const {
  std::vector<uint8_t> bytes;
  try {
    bytes.resize(static_cast<std::size_t>(m_size));
  } catch (const std::bad_alloc&) {
    throwPlatformError(u"Temporary file: not enough memory to read it whole");
  } catch (const std::length_error&) {
    throwPlatformError(u"Temporary file: too large to read it whole");
  }
  readAt(0, bytes.data(), bytes.size());
  return bytes;
}

void TempFile::truncate(uint64_t newSize) {
  checkedEnd(newSize, 0);
  if (newSize == m_size) return;
  if (newSize > m_size) reserveEnd(newSize);
  if (isSpilled()) {
    fileTruncate(newSize);
  } else {
    // Shrinking memory cannot fail; growing was done above.
    m_memory.resize(static_cast<std::size_t>(newSize));
  }
  m_size = newSize;
}

// Makes room for data up to end without changing the visible size: spills when end passes the
// threshold, or grows the memory (zero-filled) otherwise.
void TempFile::reserveEnd(uint64_t end) {
  if (isSpilled()) return;
  if (end > m_threshold) {
    spill();
    return;
  }
  if (end > m_memory.size()) resizeMemory(end);
}

void TempFile::resizeMemory(uint64_t newSize) {
  try {
    m_memory.resize(static_cast<std::size_t>(newSize));
  } catch (const std::bad_alloc&) {
    throwPlatformError(u"Temporary file: not enough memory");
  } catch (const std::length_error&) {
    throwPlatformError(u"Temporary file: not enough memory");
  }
}

}  // namespace core
