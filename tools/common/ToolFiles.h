#pragma once
// Files as the tools read and write them: whole, with a clear error naming the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

/// The bytes of the file; raises core::Exception when it cannot be opened or read or is larger
/// than limit.
std::vector<uint8_t> readFile(const std::string& path, std::size_t limit);
/// Replaces the file by bytes; raises core::Exception when it cannot be written.
void writeFile(const std::string& path, const std::string& bytes);
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace tools
