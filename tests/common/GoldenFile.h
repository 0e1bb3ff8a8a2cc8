#pragma once
// Golden files of the test suites: texts compared line by line with a committed file under
// tests/golden/<folder>/, rewritten only when CHART_UPDATE_GOLDEN=1 is set.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace golden {

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

/// Compares two multi-line texts; on a difference the failure names the first differing line.
inline ::testing::AssertionResult sameLines(const std::string& expected,
                                            const std::string& actual) {
  std::vector<std::string> a = splitLines(expected), b = splitLines(actual);
  for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
    std::string left = i < a.size() ? a[i] : "<no line>";
    std::string right = i < b.size() ? b[i] : "<no line>";
    if (left != right)
      return ::testing::AssertionFailure() << "first difference at line " << (i + 1)
                                           << "\n  expected: " << left << "\n  actual:   " << right;
  }
  return ::testing::AssertionSuccess();
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

/// Compares text with tests/golden/<folder>/<name>; with CHART_UPDATE_GOLDEN=1 in the environment
/// the file is rewritten instead, and the test fails saying so, so that the diff gets reviewed.
inline ::testing::AssertionResult matchesGolden(const std::string& folder, const std::string& name,
                                                const std::string& actual) {
  const std::string path = std::string(CHART_SOURCE_DIR) + "/tests/golden/" + folder + "/" + name;
  const char* update = std::getenv("CHART_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream out(path, std::ios::binary);
    out << actual;
    return ::testing::AssertionFailure() << "rewrote " << path << "; review the diff and run again";
  }
  std::ifstream probe(path);
  if (!probe)
    return ::testing::AssertionFailure()
           << "no golden file " << path << " (run with CHART_UPDATE_GOLDEN=1)";
  return sameLines(readFile(path), actual);
}

/// Bytes as lines of 32 in hexadecimal, each led by its offset, so that a diff names the place.
inline std::string hexDump(const std::vector<uint8_t>& bytes) {
  std::string text;
  char cell[32];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 32 == 0) {
      std::snprintf(cell, sizeof cell, "%08zx:", i);
      text += cell;
    }
    std::snprintf(cell, sizeof cell, " %02x", bytes[i]);
    text += cell;
    if (i % 32 == 31 || i + 1 == bytes.size()) text += '\n';
  }
  return text;
}

/// Lines joined, each ended by a newline.
inline std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

}  // namespace golden
