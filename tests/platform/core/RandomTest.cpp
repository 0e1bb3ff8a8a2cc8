/*
 * Pins the generator to a known sequence and checks that reseeding the process generator replays
 * the same values within 0 to kRandomMax.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"

namespace core {
namespace {

TEST(RandomTest, TheProcessGeneratorRepeatsItsNumbersAfterTheSameSeed) {
  // The library's numbers from seed 1.
  uint32_t state = 1;
  const int32_t library[] = {41, 18467, 6334, 26500, 19169};
  // nextRandom advances state in place, so each pass continues the sequence.
  for (int32_t expected : library) EXPECT_EQ(nextRandom(state), expected);

  seedProcessRandom(1);
  for (int32_t expected : library) EXPECT_EQ(processRandom(), expected);

  seedProcessRandom(12345);
  std::vector<int32_t> first;
  for (int i = 0; i < 50; ++i) first.push_back(processRandom());
  seedProcessRandom(12345);
  for (int i = 0; i < 50; ++i) {
    const int32_t value = processRandom();
    ASSERT_EQ(value, first[static_cast<std::size_t>(i)]) << i;
    ASSERT_GE(value, 0);
    ASSERT_LE(value, kRandomMax);
  }
  // The process generator outlives this test, so it is left at seed 1.
  seedProcessRandom(1);
}

}  // namespace
}  // namespace core
