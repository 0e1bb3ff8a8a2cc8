/*
 * Tests the flat index map by what each change returns and by what can be found afterwards. One
 * test drives it and a std::map with the same random inserts, assignments and erases and then
 * compares the two. The others pin down the null key, the first index kept on insert, and integer
 * keys in a long run and at the ends of their range.
 */
#include "render_model/FlatIndexMap.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using chart::FlatIndexMap;
using chart::PointerIndexMap;

// The map must answer as an ordinary map would after any sequence of inserts, assignments and
// erases, including erases in the middle of a run of colliding entries.
void expectSame(const PointerIndexMap<int32_t>& flat,
                const std::map<const int32_t*, std::size_t>& reference,
                const std::vector<int32_t>& objects) {
  // A failed ASSERT leaves only this function, so the caller goes on. The sizes are compared
  // beside the lookups because they catch an entry left under a key that none of the objects has.
  ASSERT_EQ(flat.size(), reference.size());
  for (const int32_t& object : objects) {
    const std::size_t* found = flat.find(&object);
    const auto expected = reference.find(&object);
    if (expected == reference.end()) {
      EXPECT_EQ(found, nullptr) << "object " << (&object - objects.data());
    } else {
      ASSERT_NE(found, nullptr) << "object " << (&object - objects.data());
      EXPECT_EQ(*found, expected->second);
    }
  }
}

TEST(FlatIndexMapTest, AnswersAsAMapThroughRandomChanges) {
  // Few and many objects: the table grows through several rebuilds, and a small key set keeps
  // the table crowded with the erased entries' neighbours.
  for (const std::size_t count : {3u, 40u, 5000u}) {
    // The elements' addresses are the keys, so the vector must not grow while the maps are in use.
    std::vector<int32_t> objects(count);
    PointerIndexMap<int32_t> flat;
    std::map<const int32_t*, std::size_t> reference;
    std::mt19937 random(7);
    for (std::size_t step = 0; step < count * 20; ++step) {
      const int32_t* key = &objects[random() % count];
      const std::size_t index = random() % 1000;
      switch (random() % 4) {
        case 0:
          // emplace, like insert, leaves a key already present alone and reports false, while
          // assign and operator[] overwrite. Two of the four draws go to erase, which keeps the
          // maps from simply filling up.
          EXPECT_EQ(flat.insert(key, index), reference.emplace(key, index).second);
          break;
        case 1:
          flat.assign(key, index);
          reference[key] = index;
          break;
        default:
          EXPECT_EQ(flat.erase(key), reference.erase(key) == 1);
          break;
      }
    }
    expectSame(flat, reference, objects);
    flat.clear();
    reference.clear();
    expectSame(flat, reference, objects);
  }
}

TEST(FlatIndexMapTest, KeepsTheFirstIndexOnInsertAndHoldsTheZeroKeyBesideTheTable) {
  std::vector<int32_t> objects(2);
  PointerIndexMap<int32_t> map;
  EXPECT_EQ(map.find(&objects[0]), nullptr);
  EXPECT_FALSE(map.erase(&objects[0]));
  EXPECT_TRUE(map.insert(&objects[0], 4));
  EXPECT_FALSE(map.insert(&objects[0], 9));
  EXPECT_EQ(*map.find(&objects[0]), 4u);
  map.assign(&objects[0], 9);
  EXPECT_EQ(*map.find(&objects[0]), 9u);
  EXPECT_EQ(map.find(nullptr), nullptr);
  EXPECT_TRUE(map.insert(nullptr, 1));
  EXPECT_FALSE(map.insert(nullptr, 2));
  EXPECT_EQ(*map.find(nullptr), 1u);
  map.assign(nullptr, 3);
  EXPECT_EQ(*map.find(nullptr), 3u);
  // The entries are objects[0] and null: the null key counts like any other.
  EXPECT_EQ(map.size(), 2u);
  map.reserve(1000);
  EXPECT_EQ(*map.find(&objects[0]), 9u);
  EXPECT_EQ(map.find(&objects[1]), nullptr);
  EXPECT_TRUE(map.erase(nullptr));
  EXPECT_FALSE(map.contains(nullptr));
  EXPECT_EQ(map.size(), 1u);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_FALSE(map.contains(&objects[0]));
}

TEST(FlatIndexMapTest, NumbersInARowAndAtTheEndsOfTheRange) {
  FlatIndexMap<uint64_t> numbers;
  const uint64_t ends[] = {0, 1, UINT64_MAX, UINT64_MAX - 1, uint64_t{1} << 63};
  for (const uint64_t n : ends) EXPECT_TRUE(numbers.insert(n, static_cast<std::size_t>(n % 7)));
  // Starts at 2 because 0 and 1 are in already from ends, and a second insert would return false.
  for (uint64_t n = 2; n < 3000; ++n)
    EXPECT_TRUE(numbers.insert(n, static_cast<std::size_t>(n % 7)));
  for (uint64_t n = 2; n < 3000; n += 2) EXPECT_TRUE(numbers.erase(n));
  // 2 to 2999 are 2998 numbers; erasing the 1499 even ones leaves 1499 odd ones, and the 5 ends
  // make it 1504.
  EXPECT_EQ(numbers.size(), std::size(ends) + 1499);
  for (const uint64_t n : ends) EXPECT_EQ(*numbers.find(n), n % 7) << n;
  for (uint64_t n = 2; n < 3000; ++n) EXPECT_EQ(numbers.contains(n), n % 2 == 1) << n;
}

}  // namespace
