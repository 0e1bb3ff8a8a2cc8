/*
 * Checks the whole-pixel arithmetic behind column drawing with hand-worked rectangles, without a
 * chart or a drawing target. The cases follow a column's geometry: trimming it to the visible
 * band, telling which side of the base it lies on, placing its label, and rounding its horizontal
 * span. Expected values are exact, so a shift of one pixel in a tolerance or in rounding fails a
 * case.
 */
#include "painters/series/ColumnGeometry.h"

#include <gtest/gtest.h>

namespace chart {
namespace {

// The tolerance is uneven: 2 px above the high limit, 1 px below the low one. A cut edge lands on
// the limit itself, so a top of 17 becomes 20 while a top of 18 stays outside the band.
TEST(ColumnGeometryTest, AColumnIsCutOnlyWellPastTheLimits) {
  // The visible band runs from y = 20 (high limit) to y = 200 (low limit).
  struct Case {
    const char* name;
    core::Rect rect;
    bool visible;
    core::Rect drawn;
    bool cutTop;
    bool cutBottom;
  };
  const Case cases[] = {
      {"inside", {10, 50, 30, 151}, true, {10, 50, 30, 151}, false, false},
      {"2 px above the high limit stays", {10, 18, 30, 151}, true, {10, 18, 30, 151}, false, false},
      {"3 px above is cut with a wave", {10, 17, 30, 151}, true, {10, 20, 30, 151}, true, false},
      {"1 px below the low limit stays", {10, 50, 30, 201}, true, {10, 50, 30, 201}, false, false},
      {"2 px below is cut", {10, 50, 30, 202}, true, {10, 50, 30, 200}, false, true},
      {"both ends", {10, 0, 30, 400}, true, {10, 20, 30, 200}, true, true},
      {"wholly above the band", {10, 0, 30, 19}, false, {10, 0, 30, 19}, false, false},
      {"wholly below the band", {10, 201, 30, 260}, false, {10, 201, 30, 260}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Rect rect = c.rect;
    // Both flags start true so that a call which leaves them unwritten fails, even for a column
    // outside the band.
    bool cutTop = true;
    bool cutBottom = true;
    EXPECT_EQ(cutColumnToBand(rect, 20, 200, cutTop, cutBottom), c.visible);
    EXPECT_EQ(rect, c.drawn);
    EXPECT_EQ(cutTop, c.cutTop);
    EXPECT_EQ(cutBottom, c.cutBottom);
  }
}

TEST(ColumnGeometryTest, AOnePixelColumnAtTheBaseCountsAsUpward) {
  const int32_t base = 100;
  EXPECT_TRUE(isUpwardColumn({0, 40, 10, 101}, base));
  // The top equals the base here and in the next check; only the bottom, 101 against 140, tells
  // the two directions apart.
  EXPECT_TRUE(isUpwardColumn({0, 100, 10, 101}, base)) << "value equal to the base";
  EXPECT_FALSE(isUpwardColumn({0, 100, 10, 140}, base)) << "below the base";
}

TEST(ColumnGeometryTest, LabelAnchorsOfTheElevenLocations) {
  // Column 40..60 from y = 100 to 200 (100 px tall); label 30 px wide, line height 16.
  const core::Rect tall{40, 100, 60, 200};
  const core::Rect shortColumn{40, 190, 60, 200};
  struct Case {
    const char* name;
    int32_t location;
    // Refers to the rectangles above without copying them, so they must outlive the table.
    const core::Rect& rect;
    bool upward;
    int32_t depth;
    // The flag tells which edge of the label y gives: true for its bottom, false for its top.
    // "Center up" is the middle 150 plus half the line height plus 2, giving 160; "Center down"
    // mirrors it to 140.
    LabelAnchor anchor;
  };
  const Case cases[] = {
      {"Edge up", 0, tall, true, 0, {50, 98, true}},
      {"Edge down", 0, tall, false, 0, {50, 202, false}},
      {"Edge up in 3-D", 0, tall, true, 10, {55, 88, true}},
      {"Edge down in 3-D", 0, tall, false, 10, {55, 202, false}},
      {"Center up", 1, tall, true, 0, {50, 160, true}},
      {"Center down", 1, tall, false, 0, {50, 140, false}},
      {"EdgeInside up", 2, tall, true, 0, {50, 104, false}},
      {"EdgeInside down", 2, tall, false, 0, {50, 196, true}},
      {"EdgeAuto tall", 3, tall, true, 0, {50, 104, false}},
      {"EdgeAuto short falls back to Edge", 3, shortColumn, true, 0, {50, 188, true}},
      {"Auto short in 3-D: raised, not shifted", 4, shortColumn, true, 10, {50, 178, true}},
      {"EmptySpace tall", 10, tall, false, 0, {50, 196, true}},
      {"LeftTop", 5, tall, true, 0, {63, 102, false}},
      {"LeftBottom", 6, tall, true, 0, {63, 194, true}},
      {"RightTop", 7, tall, true, 0, {37, 102, false}},
      {"RightBottom down", 8, tall, false, 0, {37, 174, false}},
      {"LeftAndTopSpecified", 9, tall, true, 0, {50, 160, true}},
      {"unknown location as Edge", 42, tall, true, 0, {50, 98, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(columnLabelAnchor(c.location, c.rect, c.upward, 30, 16, c.depth), c.anchor);
  }
}

TEST(ColumnGeometryTest, SegmentLabelsAreCentredAndSpansRoundHalfAway) {
  EXPECT_EQ(segmentLabelAnchor({40, 100, 61, 151}, 16), (LabelAnchor{50, 135, true}));
  core::Rect span;
  // The left edge is 10 + 2.0 * 1.25 = 12.5, rounded to 13. The right is 10 + 2.0 * 30.25 = 70.5,
  // rounded to 71, plus one: 72.
  setRectHorizontalSpan(10, span, 2.0, 1.25, 30.25);
  EXPECT_EQ(span.left, 13);
  EXPECT_EQ(span.right, 72);
}

}  // namespace
}  // namespace chart
