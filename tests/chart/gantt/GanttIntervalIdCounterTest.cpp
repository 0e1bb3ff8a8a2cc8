// The interval-id counter: new ids, filing copied or loaded ids, and the largest id.
#include <gtest/gtest.h>

#include <limits>

#include "gantt/GanttIntervalIdCounter.h"

namespace chart::test {
namespace {

// 2^64 - 1, where the counter stops instead of wrapping round to 0.
constexpr uint64_t kLargest = std::numeric_limits<uint64_t>::max();

// Each case files its ids in order into a counter of its own; kept holds what file returned for
// each id, counter what peek gives afterwards. Filing 9, 0, 0 moves the counter to 10, hands 10 to
// the first 0 and 11 to the second, and leaves 12.
TEST(GanttIntervalIdCounterTest, FilingMovesPastTheLargestIdFiled) {
  struct Case {
    const char* name;
    std::vector<uint64_t> filed;
    std::vector<uint64_t> kept;
    uint64_t counter;
  };
  const Case cases[] = {
      {"ids 5 and 9", {5, 9}, {5, 9}, 10},
      {"a lower id keeps its id and the counter", {9, 3}, {9, 3}, 10},
      {"id 0 gets the next free id", {9, 0, 0}, {9, 10, 11}, 12},
      {"ids of 2^63 and above",
       {uint64_t{1} << 63, 0},
       {uint64_t{1} << 63, (uint64_t{1} << 63) + 1},
       (uint64_t{1} << 63) + 2},
      {"the largest id stops the counter", {4, kLargest, 0, 0}, {4, kLargest, 0, 0}, kLargest},
      {"one below the largest", {kLargest - 1, 0}, {kLargest - 1, 0}, kLargest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GanttIntervalIdCounter counter;
    for (std::size_t i = 0; i < c.filed.size(); ++i)
      EXPECT_EQ(counter.file(c.filed[i]), c.kept[i]) << i;
    EXPECT_EQ(counter.peek(), c.counter);
  }
}

TEST(GanttIntervalIdCounterTest, NewIdsCountFromOneUntilTheLargestAndRestartGoesBack) {
  GanttIntervalIdCounter counter;
  EXPECT_EQ(counter.newId(), 1u);
  EXPECT_EQ(counter.newId(), 2u);
  // Filing the largest id leaves no free id, so newId answers 0 and the counter stays where it is
  // until restart.
  counter.file(kLargest);
  EXPECT_EQ(counter.newId(), 0u);
  EXPECT_EQ(counter.peek(), kLargest);
  counter.restart();
  EXPECT_EQ(counter.newId(), 1u);
}

}  // namespace
}  // namespace chart::test
