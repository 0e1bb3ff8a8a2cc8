/*
 * Applies the same operations to NumberIndexMap and a std::map and requires equal answers, step by
 * step and through expectSame after each phase. The second test instead runs a fixed sequence
 * whose sizes and values can be worked out by hand. Both maps must get each change in step, since
 * one made to a single side surfaces later as a mismatch.
 */
#include "render_model/NumberIndexMap.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using chart::NumberIndexMap;

constexpr std::size_t kLargestIndex = std::numeric_limits<std::size_t>::max();

// Looks up just the given numbers, so a stray key outside them shows only as a wrong size. A
// failed ASSERT leaves this function, not the calling test.
void expectSame(const NumberIndexMap& map, const std::map<uint64_t, std::size_t>& reference,
                const std::vector<uint64_t>& numbers) {
  ASSERT_EQ(map.size(), reference.size());
  for (const uint64_t n : numbers) {
    const std::size_t* found = map.find(n);
    const auto expected = reference.find(n);
    if (expected == reference.end()) {
      EXPECT_EQ(found, nullptr) << n;
    } else {
      ASSERT_NE(found, nullptr) << n;
      EXPECT_EQ(*found, expected->second) << n;
    }
  }
}

// The map answers as an ordinary map would whichever numbers it is given: numbers in a row from
// zero (listed), far ones (hashed), and numbers first held in the table that the list's bound
// reaches later; indexes include the largest, which the list cannot hold.
TEST(NumberIndexMapTest, AnswersAsAMapThroughRandomChanges) {
  struct Case {
    uint64_t first;
    uint64_t spread;
    std::size_t count;
  };
  const Case cases[] = {{0, 8, 3},
                        {0, 64, 4000},
                        {1000, 3000, 2000},
                        {0, 1u << 20, 3000},
                        {std::numeric_limits<uint64_t>::max() - 5000, 5000, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first + c.spread);
    std::mt19937_64 random(11);
    std::vector<uint64_t> numbers(c.count);
    // Draws lie in first to first + spread - 1, so the last case stops one below the largest
    // uint64_t and never wraps. Repeats are wanted: 4000 draws from 64 values must collide.
    for (uint64_t& n : numbers) n = c.first + random() % c.spread;
    NumberIndexMap map;
    std::map<uint64_t, std::size_t> reference;
    for (std::size_t step = 0; step < c.count * 20; ++step) {
      const uint64_t key = numbers[random() % c.count];
      // About one index in 16 is the largest; the rest are 0 to 999.
      const std::size_t index = random() % 16 == 0 ? kLargestIndex : random() % 1000;
      switch (random() % 5) {
        case 0:
        case 1:
          EXPECT_EQ(map.insert(key, index), reference.emplace(key, index).second);
          break;
        case 2:
          map.assign(key, index);
          reference[key] = index;
          break;
        default:
          EXPECT_EQ(map.erase(key), reference.erase(key) == 1);
          break;
      }
    }
    expectSame(map, reference, numbers);
    map.clear();
    reference.clear();
    expectSame(map, reference, numbers);
    // Room taken before and kept through a clear serves the numbers again.
    map.reserve(c.count);
    // A number drawn twice is refused the second time and keeps the earlier k, in both maps.
    for (std::size_t k = 0; k < c.count; ++k) {
      EXPECT_EQ(map.insert(numbers[k], k), reference.emplace(numbers[k], k).second);
    }
    expectSame(map, reference, numbers);
  }
}

TEST(NumberIndexMapTest, KeepsTheFirstIndexOnInsertAndFindsNumbersInARow) {
  NumberIndexMap map;
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find(0), nullptr);
  EXPECT_FALSE(map.erase(0));
  for (uint64_t n = 0; n < 5000; ++n) EXPECT_TRUE(map.insert(n, static_cast<std::size_t>(n % 7)));
  EXPECT_TRUE(map.insert(std::numeric_limits<uint64_t>::max(), 3));
  // 4999 keeps 4999 % 7 = 1, which the loop below checks after the refused 9.
  EXPECT_FALSE(map.insert(4999, 9));
  EXPECT_FALSE(map.insert(std::numeric_limits<uint64_t>::max(), 9));
  EXPECT_EQ(map.size(), 5001u);
  for (uint64_t n = 0; n < 5000; n += 2) EXPECT_TRUE(map.erase(n));
  for (uint64_t n = 0; n < 5000; ++n) {
    EXPECT_EQ(map.contains(n), n % 2 == 1) << n;
    if (n % 2 == 1) {
      EXPECT_EQ(*map.find(n), n % 7) << n;
    }
  }
  map.assign(1, kLargestIndex);
  EXPECT_EQ(*map.find(1), kLargestIndex);
  map.assign(2, kLargestIndex);
  EXPECT_EQ(*map.find(2), kLargestIndex);
  EXPECT_EQ(*map.find(std::numeric_limits<uint64_t>::max()), 3u);
  // 5001 less the 2500 even numbers erased is 2501; assign(1) overwrites, while assign(2) adds an
  // erased number back.
  EXPECT_EQ(map.size(), 2502u);
}

}  // namespace
