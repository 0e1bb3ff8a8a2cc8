// What one-pixel lines cover wholly: never a pixel they only touch, nor a gap between two of them.
#include "render_model/WholeLineCover.h"

#include <gtest/gtest.h>

namespace chart {
namespace {

constexpr uint32_t kOpaque = 0xFF102030u;

TEST(WholeLineCoverTest, LinesCoverTheirPixelsButTheEndsAndGapsStayOpen) {
  WholeLineCover cover;
  const grphcs::PenSpec pen(kOpaque, 1);
  // Column 5: rows 11-19 and 20-29 touch into one run; a run apart from it (40-44) is shorter
  // and gives way to it.
  cover.add(core::Point(5, 10), core::Point(5, 20), pen);
  cover.add(core::Point(5, 30), core::Point(5, 19), pen);
  cover.add(core::Point(5, 39), core::Point(5, 45), pen);
  // Column 6 by pens that cover nothing wholly, and a sloped line.
  cover.add(core::Point(6, 0), core::Point(6, 50), grphcs::PenSpec(0x80102030u, 1));
  cover.add(core::Point(6, 0), core::Point(6, 50), grphcs::PenSpec(kOpaque, 2));
  cover.add(core::Point(6, 0), core::Point(7, 50), pen);
  // Row 3, columns 2-8.
  cover.add(core::Point(9, 3), core::Point(1, 3), pen);
  struct Case {
    core::Rect box;
    bool covered;
    int32_t openRowsEnd;
  };
  const Case cases[] = {
      {core::Rect(5, 11, 6, 30), true, 11},  {core::Rect(5, 10, 6, 30), false, 11},
      {core::Rect(5, 11, 6, 31), false, 31}, {core::Rect(5, 29, 6, 41), false, 41},
      {core::Rect(5, 40, 6, 45), false, 45}, {core::Rect(5, 5, 7, 20), false, 20},
      {core::Rect(2, 3, 9, 4), true, 4},     {core::Rect(1, 3, 9, 4), false, 4},
      {core::Rect(2, 2, 9, 4), false, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.box.left << "," << c.box.top << "-" << c.box.right << "," << c.box.bottom);
    EXPECT_EQ(cover.covers(c.box), c.covered);
    EXPECT_EQ(cover.openRowsEnd(c.box), c.openRowsEnd);
  }
  int32_t leftEnd = 0, rightFrom = 0;
  cover.add(core::Point(0, 4), core::Point(6, 4), pen);
  ASSERT_TRUE(cover.openColumns(core::Rect(0, 3, 10, 5), leftEnd, rightFrom));
  EXPECT_EQ(leftEnd, 2);
  EXPECT_EQ(rightFrom, 6);
  EXPECT_FALSE(cover.openColumns(core::Rect(0, 3, 10, 6), leftEnd, rightFrom)) << "row 5 is open";
}

TEST(WholeLineCoverTest, PixelsAddedByRowJoinTheLevelLinesRuns) {
  WholeLineCover cover;
  cover.add(core::Point(0, 4), core::Point(10, 4), grphcs::PenSpec(kOpaque, 1));
  // Touching the line's run (columns 1-9), then a shorter run apart from it, which stands for
  // both as the one added last; in row 6 a longer run apart gives way to it all the same.
  cover.addRowPixels(4, 10, 15);
  cover.addRowPixels(4, 20, 23);
  cover.addRowPixels(6, 0, 30);
  cover.addRowPixels(6, 40, 42);
  cover.addRowPixels(7, 3, 8);
  cover.addRowPixels(8, 5, 5);
  struct Case {
    int32_t row;
    int32_t from;
    int32_t to;
  };
  const Case cases[] = {{4, 20, 23}, {6, 40, 42}, {7, 3, 8},  {8, 0, 0},
                        {5, 0, 0},   {-1, 0, 0},  {900, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    int32_t from = -5, to = -5;
    cover.rowRun(c.row, from, to);
    EXPECT_EQ(from, c.from);
    EXPECT_EQ(to, c.to);
  }
  EXPECT_TRUE(cover.covers(core::Rect(20, 4, 23, 5)));
  EXPECT_FALSE(cover.covers(core::Rect(1, 4, 15, 5)));
  // Lines keep the longer of two runs apart.
  cover.add(core::Point(3, 9), core::Point(20, 9), grphcs::PenSpec(kOpaque, 1));
  cover.add(core::Point(30, 9), core::Point(33, 9), grphcs::PenSpec(kOpaque, 1));
  EXPECT_TRUE(cover.covers(core::Rect(4, 9, 20, 10)));
}

}  // namespace
}  // namespace chart
