/*
 * Exercises a byte store that keeps its content in memory up to a threshold and moves it to a
 * nameless file under TMPDIR once it grows past that. The fixture gives each test a private
 * directory, so a listing shows any name left behind, while /proc/self/fd shows whether a deleted
 * file is still open. Two tests repeat their steps with a high and a zero threshold, because both
 * stores must return the same bytes.
 */
#include "platform/core/TempFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Bytes count up from first and wrap after 255, so a misplaced byte shows in a comparison;
// sequence(8, 100) gives 100 to 107.
std::vector<uint8_t> sequence(std::size_t size, uint8_t first) {
  std::vector<uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  return bytes;
}

std::vector<std::string> entriesOf(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  return names;
}

// The mode of an open, deleted file of this process that once lived in dir, found through
// /proc/self/fd; nullopt when there is none.
std::optional<mode_t> modeOfDeletedFileIn(const std::string& dir) {
  std::optional<mode_t> mode;
  DIR* d = ::opendir("/proc/self/fd");
  if (!d) return mode;
  while (dirent* e = ::readdir(d)) {
    std::string link = std::string("/proc/self/fd/") + e->d_name;
    char target[4096];
    // readlink adds no terminating null, so the path is built from the returned length.
    ssize_t n = ::readlink(link.c_str(), target, sizeof(target) - 1);
    if (n <= 0) continue;
    std::string path(target, static_cast<std::size_t>(n));
    // Linux appends this suffix to the link target of an unlinked file. The slash after dir keeps
    // a sibling directory with a longer name from matching.
    if (path.rfind(dir + "/", 0) == 0 && path.ends_with(" (deleted)")) {
      struct stat st {};
      // stat follows the link to the open file itself, and the mask drops the file type bits so
      // that the result compares with 0600.
      if (::stat(link.c_str(), &st) == 0) mode = st.st_mode & 07777;
    }
  }
  ::closedir(d);
  return mode;
}

// Points TMPDIR at a private, empty directory for the test and puts everything back afterwards.
class TempFileTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TMPDIR");
    // Copied because a later setenv may invalidate the pointer from getenv; nullopt means the
    // variable was not set at all.
    if (old) m_oldTmpDir = old;
    std::string pattern =
        (old && *old ? std::string(old) : std::string("/tmp")) + "/tempfile-test-XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern then holds the real name. A failure
    // leaves SetUp before TMPDIR is changed.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
    ::setenv("TMPDIR", m_dir.c_str(), 1);
  }
  void TearDown() override {
    if (m_oldTmpDir) {
      ::setenv("TMPDIR", m_oldTmpDir->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    ::rmdir(m_dir.c_str());
  }

  std::string m_dir;
  std::optional<std::string> m_oldTmpDir;
};

}  // namespace

TEST_F(TempFileTest, StaysInMemoryUpToTheThreshold) {
  // The threshold is inclusive: 8 bytes at a limit of 8 do not spill.
  core::TempFile file(8);
  std::vector<uint8_t> bytes = sequence(8, 1);
  file.write(bytes.data(), bytes.size());
  EXPECT_FALSE(file.isSpilled());
  EXPECT_EQ(file.size(), 8u);
  EXPECT_EQ(file.readAll(), bytes);
  EXPECT_TRUE(entriesOf(m_dir).empty());
}

TEST_F(TempFileTest, SpillsMidWriteAndReadsAcrossTheBoundary) {
  core::TempFile file(10);
  std::vector<uint8_t> first = sequence(6, 0);
  std::vector<uint8_t> second = sequence(8, 100);
  file.write(first.data(), first.size());
  ASSERT_FALSE(file.isSpilled());
  // 6 + 8 = 14 passes the limit of 10, so this write must carry the first 6 bytes over to the file
  // as well.
  file.write(second.data(), second.size());
  ASSERT_TRUE(file.isSpilled());
  EXPECT_EQ(file.size(), 14u);

  std::vector<uint8_t> expected = first;
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(file.readAll(), expected);
  uint8_t across[6] = {};
  // Offsets 3 to 8 span both writes: 3, 4, 5 from the first, then 100, 101, 102 from the second.
  ASSERT_EQ(file.readAt(3, across, sizeof(across)), sizeof(across));
  EXPECT_EQ(std::vector<uint8_t>(across, across + 6),
            std::vector<uint8_t>(expected.begin() + 3, expected.begin() + 9));

  // The file exists, is private, and has no name left.
  EXPECT_TRUE(entriesOf(m_dir).empty());
  std::optional<mode_t> mode = modeOfDeletedFileIn(m_dir);
  ASSERT_TRUE(mode.has_value());
  EXPECT_EQ(*mode, 0600u);
}

TEST_F(TempFileTest, MemoryAndFileGiveTheSameBytes) {
  // The same edits on a store that never spills and on one that spills at once.
  core::TempFile memory(std::numeric_limits<uint64_t>::max());
  core::TempFile disk(0);
  for (core::TempFile* file : {&memory, &disk}) {
    std::vector<uint8_t> a = sequence(20, 1);
    std::vector<uint8_t> b = sequence(5, 200);
    file->write(a.data(), a.size());
    file->writeAt(3, b.data(), b.size());   // overwrite inside
    file->writeAt(30, b.data(), b.size());  // gap of zeros, then grow
    // The size was 35. The cut keeps 200 and 201 at offsets 30 and 31, and the next growth must
    // show zeros from 32, not the old 202 to 204.
    file->truncate(32);                     // shrink into the new part
    file->truncate(40);                     // grow with zeros
    file->writeAt(18, a.data(), 4);         // overwrite across old data and the gap
  }
  EXPECT_FALSE(memory.isSpilled());
  EXPECT_TRUE(disk.isSpilled());
  EXPECT_EQ(memory.size(), 40u);
  EXPECT_EQ(disk.size(), 40u);
  std::vector<uint8_t> bytes = memory.readAll();
  EXPECT_EQ(disk.readAll(), bytes);
  EXPECT_EQ(bytes[25], 0);
  EXPECT_EQ(bytes[39], 0);
  EXPECT_EQ(bytes[30], 200);
  EXPECT_EQ(bytes[4], 201);
}

TEST_F(TempFileTest, ReadsAtAndPastTheEnd) {
  for (uint64_t threshold : {uint64_t{100}, uint64_t{0}}) {
    SCOPED_TRACE(threshold);
    core::TempFile file(threshold);
    std::vector<uint8_t> bytes = sequence(10, 7);
    file.write(bytes.data(), bytes.size());
    uint8_t buffer[8] = {};
    // Only offsets 6 to 9 remain, and the last of them holds 7 + 9 = 16.
    EXPECT_EQ(file.readAt(6, buffer, sizeof(buffer)), 4u);
    EXPECT_EQ(buffer[3], 16);
    EXPECT_EQ(file.readAt(10, buffer, sizeof(buffer)), 0u);
    // Adding the length to this offset wraps to 7, so an end computed that way would look in
    // range.
    EXPECT_EQ(file.readAt(std::numeric_limits<uint64_t>::max(), buffer, sizeof(buffer)), 0u);
    EXPECT_EQ(file.readAt(0, buffer, 0), 0u);
  }
}

TEST_F(TempFileTest, GrowingByTruncateSpills) {
  core::TempFile file(16);
  file.truncate(17);
  EXPECT_TRUE(file.isSpilled());
  EXPECT_EQ(file.readAll(), std::vector<uint8_t>(17, 0));
}

TEST_F(TempFileTest, FailedSpillKeepsTheData) {
  core::TempFile file(4);
  std::vector<uint8_t> bytes = sequence(4, 1);
  file.write(bytes.data(), bytes.size());
  // The store was built before this change, so the spill has to look TMPDIR up when it happens,
  // and then finds no directory to create the file in.
  std::string missing = m_dir + "/missing";
  ::setenv("TMPDIR", missing.c_str(), 1);
  EXPECT_THROW(file.write(bytes.data(), bytes.size()), core::Exception);
  EXPECT_THROW(file.truncate(5), core::Exception);
  EXPECT_FALSE(file.isSpilled());
  EXPECT_EQ(file.size(), 4u);
  EXPECT_EQ(file.readAll(), bytes);

  ::setenv("TMPDIR", m_dir.c_str(), 1);
  file.write(bytes.data(), bytes.size());
  EXPECT_TRUE(file.isSpilled());
  EXPECT_EQ(file.size(), 8u);
}

TEST_F(TempFileTest, RejectsOffsetsBeyondTheLargestFile) {
  core::TempFile file(0);
  uint8_t byte = 1;
  EXPECT_THROW(file.writeAt(std::numeric_limits<uint64_t>::max(), &byte, 1), core::Exception);
  // 2^63 is one past the largest signed 64-bit file offset.
  EXPECT_THROW(file.writeAt(uint64_t{1} << 63, &byte, 1), core::Exception);
  EXPECT_THROW(file.truncate(std::numeric_limits<uint64_t>::max()), core::Exception);
  // At a threshold of 0 an accepted byte would spill, so the unspilled state shows that the offset
  // is checked first.
  EXPECT_EQ(file.size(), 0u);
  EXPECT_FALSE(file.isSpilled());
}

TEST_F(TempFileTest, MoveTakesTheFile) {
  core::TempFile file(0);
  std::vector<uint8_t> bytes = sequence(3, 9);
  file.write(bytes.data(), bytes.size());
  core::TempFile moved(std::move(file));
  EXPECT_TRUE(moved.isSpilled());
  EXPECT_EQ(moved.readAll(), bytes);
  core::TempFile other(100);
  other = std::move(moved);
  EXPECT_EQ(other.readAll(), bytes);
}

TEST_F(TempFileTest, ClosingReleasesTheFile) {
  {
    core::TempFile file(0);
    uint8_t byte = 1;
    file.write(&byte, 1);
    // Proves that the helper finds the file while it is open, so the empty result after the scope
    // means the destructor closed it.
    ASSERT_TRUE(modeOfDeletedFileIn(m_dir).has_value());
  }
  EXPECT_FALSE(modeOfDeletedFileIn(m_dir).has_value());
}
