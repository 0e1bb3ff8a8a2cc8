/*
 * Moves whole files between disk and memory, raising an exception that names the path when a step
 * is seen to fail. Reading measures the file first and allocates afterwards; both writers share
 * one helper.
 */
#include "ToolFiles.h"

#include <fstream>

#include "platform/core/Exception.h"
#include "platform/tql/Utf.h"

namespace tools {

std::vector<uint8_t> readFile(const std::string& path, std::size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) core::throwPlatformError(u"Cannot open the file \"" + tql::fromUtf8(path) + u"\"");
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // tellg gives -1 on failure, so the negative case is caught before the cast to unsigned. A file
  // of exactly limit bytes passes, and nothing is allocated for a larger one.
  if (size < 0 || static_cast<uint64_t>(size) > limit)
    core::throwPlatformError(u"The file \"" + tql::fromUtf8(path) +
                             u"\" is too large to be a chart stream");
  in.seekg(0, std::ios::beg);
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  // An empty file skips the read and gives an empty vector; a short read puts the stream in a
  // failed state and raises.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
    core::throwPlatformError(u"Cannot read the file \"" + tql::fromUtf8(path) + u"\"");
  return bytes;
}

namespace {

void writeBytes(const std::string& path, const char* data, std::size_t size) {
  // Opening with trunc discards the old content at once, so a later failure does not bring it
  // back.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) core::throwPlatformError(u"Cannot create the file \"" + tql::fromUtf8(path) + u"\"");
  out.write(data, static_cast<std::streamsize>(size));
  if (!out) core::throwPlatformError(u"Cannot write the file \"" + tql::fromUtf8(path) + u"\"");
}

}  // namespace

void writeFile(const std::string& path, const std::string& bytes) {
  writeBytes(path, bytes.data(), bytes.size());
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  writeBytes(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace tools
