#include "platform/core/ZeroedBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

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

}  // namespace
}  // namespace core
