// The choice of every k-th label of a scale, over labels of given extents along a line or round
// a circle.
#include "paint/LabelStepChoice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace chart {
namespace {

TEST(LabelStepChoiceTest, TheSmallestStepAtWhichNoShownLabelRunsIntoTheOneBefore) {
  // Labels on a line at 10 * i, each reaching width to the right; an empty width is not shown.
  // Round a circle the positions run modulo a turn of 10 * count.
  const struct {
    const char* name;
    std::vector<int32_t> widths;
    bool closed;
    int32_t expected;
  } cases[] = {
      {"all fit", {9, 9, 9, 9}, false, 1},
      {"touching is no collision", {10, 10, 10}, false, 1},
      {"every second fits", {15, 15, 15, 15, 15}, false, 2},
      {"one wide label decides", {5, 25, 5, 5, 5, 5, 5}, false, 2},
      {"a hidden label is stepped over", {15, 0, 5, 5}, false, 1},
      {"none fits but the first", {100, 100, 100}, false, 3},
      {"one label", {100}, false, 1},
      {"no labels", {}, false, 0},
      {"closed, the last free of the first", {15, 15, 15, 15, 15, 15}, true, 2},
      {"closed, the last runs into the first", {5, 5, 5, 5, 5, 25}, true, 2},
      {"closed, steps that end next to the first", {15, 15, 15, 15, 15, 15, 15}, true, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto count = static_cast<int32_t>(c.widths.size());
    const int32_t turn = 10 * count;
    auto width = [&](int32_t i) { return c.widths[static_cast<std::size_t>(i)]; };
    auto collides = [&](int32_t previous, int32_t next) {
      int32_t gap = 10 * (next - previous);
      if (gap <= 0) gap += turn;
      return width(previous) > gap;
    };
    EXPECT_EQ(smallestFreeLabelStep(
                  count, [&](int32_t i) { return width(i) > 0; }, collides, c.closed),
              c.expected);
  }
}

}  // namespace
}  // namespace chart
