// The label collision index: edge contact, quadrant storage, the slide searches and the order in
// which a sorted batch is visited.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "paint/LabelCollisionIndex.h"

namespace chart {
namespace {

TEST(LabelCollisionIndex, RectanglesThatOnlyTouchCollide) {
  struct Case {
    const char* name;
    core::Rect other;
    bool expectedFree;
  };
  // The stored label ends at y 30. A neighbour starting at 30 collides and one starting at 31 is
  // free, so edges belong to the rectangle.
  const Case cases[] = {
      {"sharing the bottom edge", core::Rect(10, 30, 40, 50), false},
      {"sharing a corner", core::Rect(40, 30, 60, 50), false},
      {"one unit apart", core::Rect(10, 31, 40, 51), true},
      {"overlapping", core::Rect(20, 15, 30, 25), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabelCollisionIndex index;
    index.reset(core::Rect(0, 0, 100, 100));
    index.add(core::Rect(10, 10, 40, 30));
    core::Rect blocker;
    EXPECT_EQ(index.isFree(c.other, &blocker, true), c.expectedFree);
    // The blocker is compared only on a collision; for a free place nothing is expected of it.
    if (!c.expectedFree) {
      EXPECT_EQ(blocker, core::Rect(10, 10, 40, 30));
    }
  }
}

TEST(LabelCollisionIndex, ResetForgetsAndOutsideRectanglesAreStoredNowhere) {
  LabelCollisionIndex index;
  index.reset(core::Rect(0, 0, 100, 100));
  // It lies wholly outside the bounds, so even the same rectangle is then reported free.
  index.add(core::Rect(200, 200, 220, 210));
  EXPECT_TRUE(index.isFree(core::Rect(200, 200, 220, 210), nullptr, false));
  index.add(core::Rect(45, 45, 55, 55));  // across the centre: in all four quadrants
  // Meets the stored label only below and right of the centre (50, 50), so that quadrant must hold
  // it too.
  EXPECT_FALSE(index.isFree(core::Rect(54, 54, 60, 60), nullptr, false));
  index.reset(core::Rect(0, 0, 100, 100));
  EXPECT_TRUE(index.isFree(core::Rect(45, 45, 55, 55), nullptr, false));
}

TEST(LabelCollisionIndex, TheSecondOfTwoTouchingLabelsSlidesAwayFromItsAnchor) {
  LabelCollisionIndex index;
  index.reset(core::Rect(0, 0, 100, 100));
  index.add(core::Rect(10, 50, 40, 60));
  core::Rect above(20, 50, 50, 60);  // same row: its way up is free after 11 units
  EXPECT_TRUE(findFreeLabelSlotVertical(index, true, above));
  // Contact collides, so the bottom has to go to 49, one above the blocker's top at 50. With the
  // height of 10 kept, the top is 39.
  EXPECT_EQ(above, core::Rect(20, 39, 50, 49));
  core::Rect below(20, 50, 50, 60);
  EXPECT_TRUE(findFreeLabelSlotVertical(index, false, below));
  EXPECT_EQ(below, core::Rect(20, 61, 50, 71));
}

TEST(LabelCollisionIndex, ABlockerThatReachesFurtherOutStopsTheSlideAtOnce) {
  LabelCollisionIndex index;
  index.reset(core::Rect(0, 0, 100, 100));
  index.add(core::Rect(10, 40, 40, 55));  // reaches higher than the label's top
  core::Rect label(20, 45, 50, 55);
  EXPECT_FALSE(findFreeLabelSlotVertical(index, true, label));
  // A failed search leaves the label where it was.
  EXPECT_EQ(label, core::Rect(20, 45, 50, 55));
}

TEST(LabelCollisionIndex, BarLabelsSlideLeftUntilTheBoundsEnd) {
  LabelCollisionIndex index;
  index.reset(core::Rect(0, 0, 100, 100));
  index.add(core::Rect(65, 10, 85, 20));  // lies between the label and its anchor
  core::Rect label(60, 10, 80, 20);
  EXPECT_TRUE(findFreeLabelSlotLeft(index, label));
  // The right edge goes to 64, one short of the blocker's left at 65, and the width of 20 puts the
  // left edge at 44.
  EXPECT_EQ(label, core::Rect(44, 10, 64, 20));
  index.add(core::Rect(0, 30, 70, 40));
  core::Rect wide(60, 30, 90, 40);
  EXPECT_FALSE(findFreeLabelSlotLeft(index, wide)) << "the blocker reaches further left";
}

TEST(LabelCollisionIndex, SlidesStopAtTheEndOfTheCoordinateRange) {
  LabelCollisionIndex index;
  // The label already starts at the smallest int32_t, so any slide up or left would overflow. The
  // searches must report no slot instead of computing such a position.
  const int32_t lowest = std::numeric_limits<int32_t>::min();
  index.reset(core::Rect(lowest, lowest, 0, 0));
  index.add(core::Rect(lowest, lowest, -10, -10));
  core::Rect label(lowest, lowest, -20, -20);
  EXPECT_FALSE(findFreeLabelSlotVertical(index, true, label));
  EXPECT_FALSE(findFreeLabelSlotLeft(index, label));
}

TEST(LabelCollisionIndex, SortedLabelsAreVisitedFromBothEnds) {
  std::vector<int32_t> order;
  // Even k count from the front as k / 2 and odd k from the back: of 5 labels, k = 1 gives 4 and k
  // = 3 gives 3. Every position comes up once, and the middle one comes last.
  for (int32_t k = 0; k < 5; ++k) order.push_back(labelVisitPosition(k, 5));
  EXPECT_EQ(order, (std::vector<int32_t>{0, 4, 1, 3, 2}));
  order.clear();
  for (int32_t k = 0; k < 4; ++k) order.push_back(labelVisitPosition(k, 4));
  EXPECT_EQ(order, (std::vector<int32_t>{0, 3, 1, 2}));
}

}  // namespace
}  // namespace chart
