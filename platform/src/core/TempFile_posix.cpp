#include "platform/core/TempFile.h"

#include "platform/tql/StringUtil.h"
#include "platform/tql/Utf.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

[[noreturn]] void throwFileError(const char16_t* what, int error) {
  char buffer[256];
  // The GNU form returns the text, which may or may not be in buffer.
  const char* reason = strerror_r(error, buffer, sizeof(buffer));
  throwPlatformError(
      concat_wstring({u"Temporary file: ", what, u" (", tql::fromUtf8(reason), u")"}));
}

std::string temporaryDirectory() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? std::string(dir) : std::string("/tmp");
}

void writeAll(int fd, uint64_t offset, const uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::pwrite(fd, data, size, static_cast<off_t>(offset));
    if (written < 0) {
      if (errno == EINTR) continue;
      throwFileError(u"cannot write", errno);
    }
    if (written == 0) throwFileError(u"cannot write", ENOSPC);
    data += written;
    size -= static_cast<std::size_t>(written);
    offset += static_cast<uint64_t>(written);
  }
}

}  // namespace

void TempFile::spill() {
  std::string path = temporaryDirectory() + "/chart-tmp-XXXXXX";
  // mkostemp creates the file exclusively with mode 0600, so no one else can open it before the
  // unlink below removes its name.
  int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) throwFileError(u"cannot create a file", errno);
  if (::unlink(path.c_str()) != 0) {
    int error = errno;
    ::close(fd);
    throwFileError(u"cannot unlink a new file", error);
  }
  try {
    writeAll(fd, 0, m_memory.data(), static_cast<std::size_t>(m_size));
  } catch (...) {
    ::close(fd);
    throw;
  }
  m_fd = fd;
  std::vector<uint8_t>().swap(m_memory);
}

void TempFile::closeFile() noexcept {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

void TempFile::fileWriteAt(uint64_t offset, const void* data, std::size_t size) {
  try {
    writeAll(m_fd, offset, static_cast<const uint8_t*>(data), size);
  } catch (...) {
    // A partial write past the old end would make the data longer than its size says.
    if (offset + size > m_size) static_cast<void>(::ftruncate(m_fd, static_cast<off_t>(m_size)));
    throw;
  }
}

void TempFile::fileReadAt(uint64_t offset, void* out, std::size_t size) const {
  auto* p = static_cast<uint8_t*>(out);
  while (size > 0) {
    ssize_t got = ::pread(m_fd, p, size, static_cast<off_t>(offset));
    if (got < 0) {
      if (errno == EINTR) continue;
      throwFileError(u"cannot read", errno);
    }
    if (got == 0) throwPlatformError(u"Temporary file: the file is shorter than its data");
    p += got;
    size -= static_cast<std::size_t>(got);
    offset += static_cast<uint64_t>(got);
  }
}

void TempFile::fileTruncate(uint64_t newSize) {
  while (::ftruncate(m_fd, static_cast<off_t>(newSize)) != 0) {
    if (errno != EINTR) throwFileError(u"cannot change the size", errno);
  }
}

}  // namespace core
