#include "platform/core/ZeroedBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace core {
namespace {

TEST(ZeroedBlockTest, EveryBlockOnEitherSideOfTheMappedSizeReadsZeroAndTakesWrites) {
  EXPECT_EQ(allocateZeroedBlock(0), nullptr);
  releaseZeroedBlock(nullptr, 0);
  const std::size_t sizes[] = {1,
                               24,
                               kMappedZeroedBlockBytes - 1,
                               kMappedZeroedBlockBytes,
                               kMappedZeroedBlockBytes + 1,
                               3 * kMappedZeroedBlockBytes + 7};
  // Twice each: a block given back and taken again reads zero as well.
  for (int round = 0; round < 2; ++round) {
    for (const std::size_t size : sizes) {
      SCOPED_TRACE(size);
      auto* block = static_cast<uint8_t*>(allocateZeroedBlock(size));
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
      EXPECT_TRUE(std::all_of(block, block + size, [](uint8_t byte) { return byte == 0; }));
      std::memset(block, 0xA5, size);
      EXPECT_EQ(block[size - 1], 0xA5);
      releaseZeroedBlock(block, size);
    }
  }
}

// A block resized keeps its first bytes and reads zero past them, whether it stays in the heap,
// stays mapped (grown or shrunk, to sizes off page edges) or crosses between the two; a mapped
// block shrunk and grown again over what it held reads zero there.
TEST(ZeroedBlockTest, AResizedBlockKeepsItsBytesAndReadsZeroPastThem) {
  constexpr std::size_t kMapped = kMappedZeroedBlockBytes;
  struct Case {
    const char* name;
    std::size_t sizes[4];
    /// Advice given to a few pages inside the block before each resize, as a caller asks large
    /// pages for the part of a block they fit in: the block's mapping is split there.
    bool advisedInPart = false;
  };
  const Case cases[] = {
      {"in the heap", {1, 100, 24, 5000}},
      {"out of nothing and back", {0, 7, 0, kMapped + 3}},
      {"into a mapping and out", {4000, kMapped + 1, 3 * kMapped + 5, 90}},
      {"mapped, grown", {kMapped, 2 * kMapped + 11, 64 * kMapped - 1, 64 * kMapped + 4097}},
      {"mapped, shrunk and grown over",
       {5 * kMapped + 3, kMapped + 1001, kMapped + 5, 5 * kMapped}},
      {"mapped, advised in part, grown and shrunk",
       {3 * kMapped + 9, 17 * kMapped + 2, 40 * kMapped + 1, 2 * kMapped},
       true},
  };
  auto byteAt = [](std::size_t i) { return static_cast<uint8_t>(1 + i % 251); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    void* block = nullptr;
    std::size_t size = 0;
    for (const std::size_t newSize : c.sizes) {
      SCOPED_TRACE(newSize);
      if (c.advisedInPart && size >= kMapped) {
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        ASSERT_EQ(::madvise(static_cast<uint8_t*>(block) + page, page, MADV_HUGEPAGE), 0);
      }
      block = resizeZeroedBlock(block, size, newSize);
      auto* bytes = static_cast<uint8_t*>(block);
      ASSERT_EQ(bytes == nullptr, newSize == 0);
      const std::size_t kept = std::min(size, newSize);
      std::size_t firstWrong = newSize;
      for (std::size_t i = 0; i < newSize && firstWrong == newSize; ++i)
        if (bytes[i] != (i < kept ? byteAt(i) : 0)) firstWrong = i;
      EXPECT_EQ(firstWrong, newSize) << "the first byte that reads otherwise";
      for (std::size_t i = 0; i < newSize; ++i) bytes[i] = byteAt(i);
      size = newSize;
    }
    releaseZeroedBlock(block, size);
  }
}

// Advice on large pages changes no byte of the block it is given, wherever the block lies and
// however long it is, and the block takes writes after it as before.
TEST(ZeroedBlockTest, AdviceOnLargePagesKeepsEveryByte) {
  adviseLargePages(nullptr, 0);
  constexpr std::size_t kLarge = std::size_t{2} << 20;
  struct Case {
    const char* name;
    std::size_t offset;
    std::size_t size;
  };
  const Case cases[] = {
      {"empty", 5, 0},
      {"a few bytes", 3, 100},
      {"less than a large page", 1, kLarge - 7},
      {"one large page and parts", 4097, kLarge + 8191},
      {"several large pages", 13, 3 * kLarge + 5},
  };
  auto byteAt = [](std::size_t i) { return static_cast<uint8_t>(3 + i % 241); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t room = c.offset + c.size + 64;
    auto* block = static_cast<uint8_t*>(allocateZeroedBlock(room));
    ASSERT_NE(block, nullptr);
    for (std::size_t i = 0; i < room; ++i) block[i] = byteAt(i);
    adviseLargePages(block + c.offset, c.size);
    std::size_t firstWrong = room;
    for (std::size_t i = 0; i < room && firstWrong == room; ++i)
      if (block[i] != byteAt(i)) firstWrong = i;
    EXPECT_EQ(firstWrong, room) << "the first byte that reads otherwise";
    for (std::size_t i = 0; i < room; ++i) block[i] = static_cast<uint8_t>(~byteAt(i));
    EXPECT_EQ(block[room - 1], static_cast<uint8_t>(~byteAt(room - 1)));
    releaseZeroedBlock(block, room);
  }
}

// Whole pages of zero bytes within the part go back to the system (they read zero and take no
// memory until written again); pages with a byte set, and pages the part covers only in part,
// stay as they were. A part too short for a mapped block is left alone.
TEST(ZeroedBlockTest, ZeroPagesGoBackAndEveryByteReadsAsBefore) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t pages = 3 * kMappedZeroedBlockBytes / page;
  const std::size_t size = pages * page;
  auto* block = static_cast<uint8_t*>(allocateZeroedBlock(size));
  ASSERT_NE(block, nullptr);
  // Every page written; pages 1 mod 3 keep one byte set, at the start, the middle or the end.
  std::vector<uint8_t> expected(size, 0);
  for (std::size_t p = 0; p < pages; ++p) {
    std::memset(block + p * page, 0xFF, page);
    std::memset(block + p * page, 0, page);
    if (p % 3 == 1) expected[p * page + (p / 3 % 3) * (page - 1) / 2] = static_cast<uint8_t>(p);
  }
  std::memcpy(block, expected.data(), size);
  auto resident = [&]() {
    std::vector<unsigned char> in(pages);
    EXPECT_EQ(::mincore(block, size, in.data()), 0);
    std::vector<bool> out;
    for (unsigned char flag : in) out.push_back((flag & 1) != 0);
    return out;
  };
  ASSERT_EQ(resident(), std::vector<bool>(pages, true));

  releaseZeroPages(block + 5, page - 10);
  EXPECT_EQ(resident(), std::vector<bool>(pages, true)) << "a short part is left alone";
  // The part starts and ends inside pages 0 and pages - 1.
  releaseZeroPages(block + 1, size - 2);
  const std::vector<bool> after = resident();
  for (std::size_t p = 0; p < pages; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(after[p], p == 0 || p == pages - 1 || p % 3 == 1);
  }
  EXPECT_EQ(std::memcmp(block, expected.data(), size), 0);
  block[2 * page + 7] = 9;
  EXPECT_EQ(block[2 * page + 7], 9);
  EXPECT_EQ(block[2 * page + 8], 0);
  releaseZeroPages(nullptr, size);
  releaseZeroedBlock(block, size);
}

}  // namespace
}  // namespace core
