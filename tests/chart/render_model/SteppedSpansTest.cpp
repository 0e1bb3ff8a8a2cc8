#include "render_model/SteppedSpans.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

using chart::SteppedSpans;

template <uint32_t MaxStep>
void expectHolds(const SteppedSpans<MaxStep>& spans, const std::vector<uint32_t>& numbers) {
  ASSERT_EQ(spans.size(), numbers.size());
  for (std::size_t k = 0; k < numbers.size(); ++k) EXPECT_EQ(spans[k], numbers[k]) << k;
  std::vector<uint32_t> forward;
  spans.forEach([&forward](uint32_t n) { forward.push_back(n); });
  EXPECT_EQ(forward, numbers);
  std::vector<uint32_t> backward;
  spans.forEachBackward([&backward](uint32_t n) { backward.insert(backward.begin(), n); });
  EXPECT_EQ(backward, numbers);
}

// The numbers come back as appended, by index and walked either way, whether they make one span
// (held in the object) or many, and after a clear that reuses the room.
TEST(SteppedSpansTest, GivesBackTheNumbersAsAppended) {
  const std::vector<std::vector<uint32_t>> cases = {
      {},
      {7},
      {0, 1, 2},
      {0, 2, 4, 6, 7, 8, 9},
      {5, 6, 8, 9, 20, 21, 22, 100},
      {1, 3, 4, 5, 6, 40, 42, 44, 45},
      {0, 4294967294u, 4294967295u},
  };
  for (const std::vector<uint32_t>& numbers : cases) {
    SCOPED_TRACE(numbers.size());
    SteppedSpans<1> byOne;
    SteppedSpans<2> byTwo;
    for (const uint32_t n : numbers) {
      byOne.add(n);
      byTwo.add(n);
    }
    expectHolds(byOne, numbers);
    expectHolds(byTwo, numbers);
    byOne.clear();
    byTwo.clear();
    expectHolds(byOne, {});
    expectHolds(byTwo, {});
    const std::vector<uint32_t> again = {3, 4, 9, 11, 13};
    for (const uint32_t n : again) {
      byOne.add(n);
      byTwo.add(n);
    }
    expectHolds(byOne, again);
    expectHolds(byTwo, again);
  }
}

}  // namespace
