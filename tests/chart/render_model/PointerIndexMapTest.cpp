#include "render_model/PointerIndexMap.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using chart::PointerIndexMap;

// The map must answer as an ordinary map would after any sequence of inserts, assignments and
// erases, including erases in the middle of a run of colliding entries.
void expectSame(const PointerIndexMap<int32_t>& flat,
                const std::map<const int32_t*, std::size_t>& reference,
                const std::vector<int32_t>& objects) {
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

TEST(PointerIndexMapTest, AnswersAsAMapThroughRandomChanges) {
  // Few and many objects: the table grows through several rebuilds, and a small key set keeps
  // the table crowded with the erased entries' neighbours.
  for (const std::size_t count : {3u, 40u, 5000u}) {
    std::vector<int32_t> objects(count);
    PointerIndexMap<int32_t> flat;
    std::map<const int32_t*, std::size_t> reference;
    std::mt19937 random(7);
    for (std::size_t step = 0; step < count * 20; ++step) {
      const int32_t* key = &objects[random() % count];
      const std::size_t index = random() % 1000;
      switch (random() % 4) {
        case 0:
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

TEST(PointerIndexMapTest, KeepsTheFirstIndexOnInsertAndRefusesNull) {
  std::vector<int32_t> objects(2);
  PointerIndexMap<int32_t> map;
  EXPECT_EQ(map.find(&objects[0]), nullptr);
  EXPECT_FALSE(map.erase(&objects[0]));
  EXPECT_TRUE(map.insert(&objects[0], 4));
  EXPECT_FALSE(map.insert(&objects[0], 9));
  EXPECT_EQ(*map.find(&objects[0]), 4u);
  map.assign(&objects[0], 9);
  EXPECT_EQ(*map.find(&objects[0]), 9u);
  EXPECT_FALSE(map.insert(nullptr, 1));
  map.assign(nullptr, 1);
  EXPECT_EQ(map.find(nullptr), nullptr);
  EXPECT_FALSE(map.erase(nullptr));
  EXPECT_EQ(map.size(), 1u);
  map.reserve(1000);
  EXPECT_EQ(*map.find(&objects[0]), 9u);
  EXPECT_EQ(map.find(&objects[1]), nullptr);
}

}  // namespace
