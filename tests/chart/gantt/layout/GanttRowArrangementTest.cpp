/*
 * Checks arrangeRows(), which turns position keys, the index of the first visible one and a frame
 * of pixel measures into one layout per visible row. The tests share one key list and one basic
 * frame, and a test that needs other conditions alters its own copy. Exact rectangles are compared
 * first, then the inputs that give no frame, no line or no rows.
 */
#include "gantt/layout/GanttRowArrangement.h"

#include <gtest/gtest.h>

#include <vector>

namespace chart::test {
namespace {

RowArrangeFrame frame() {
  RowArrangeFrame f;
  // The body is 130 - 40 = 90 px high, which holds exactly three rows of 30 px, so only 3 of the 7
  // positions get a layout.
  f.bodyRect = core::Rect(80, 40, 500, 130);
  f.rowHeight = 30;
  f.gridLineWidth = 1;
  f.gridLineAfter = 1;
  f.selectionFrameWidth = 2;
  f.showRowLines = true;
  return f;
}

const std::vector<uint64_t> kPositions = {0x100000001, 0x200000001, 0x300000001, 0x400000001,
                                          0x500000001, 0x600000001, 0x700000001};

TEST(GanttRowArrangementTest, RowsStackFromTheBodyTopAndStopBelowIt) {
  const std::vector<RowLayout> rows = arrangeRows(kPositions, 0, frame());
  ASSERT_EQ(rows.size(), 3u);
  const RowLayout& first = rows[0];
  EXPECT_EQ(first.rowRect, core::Rect(80, 40, 500, 70));
  // The row ends at 70; its line takes pixel 69 and the inset one more, which leaves 68.
  EXPECT_EQ(first.inner, core::Rect(81, 41, 499, 68));
  EXPECT_EQ(first.selectionFrame,
            (std::vector<core::Rect>{
                {81, 41, 83, 68}, {81, 41, 499, 43}, {497, 41, 499, 68}, {81, 66, 499, 68}}));
  EXPECT_EQ(first.lineStart, core::Point(80, 69));
  EXPECT_EQ(first.lineEnd, core::Point(500, 69));
  EXPECT_EQ(first.rowId, kPositions[0]);
  EXPECT_EQ(rows[2].rowRect, core::Rect(80, 100, 500, 130));
}

TEST(GanttRowArrangementTest, ScrolledRowsBeginWithTheFirstVisiblePosition) {
  const std::vector<RowLayout> rows = arrangeRows(kPositions, 3, frame());
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].rowId, kPositions[3]);
  EXPECT_EQ(rows[0].rowRect.top, 40);
}

TEST(GanttRowArrangementTest, FramesAndLinesNeedRoomAndTheSetting) {
  RowArrangeFrame f = frame();
  f.rowHeight = 6;
  f.showRowLines = false;
  const std::vector<RowLayout> rows = arrangeRows(kPositions, 0, f);
  ASSERT_FALSE(rows.empty());
  // inner is 3 px high, less than 2 x 2 + 1.
  EXPECT_TRUE(rows[0].selectionFrame.empty());
  EXPECT_FALSE(rows[0].lineStart);
}

TEST(GanttRowArrangementTest, NoRowsWithoutABodyOrARowHeight) {
  RowArrangeFrame f = frame();
  f.rowHeight = 0;
  EXPECT_TRUE(arrangeRows(kPositions, 0, f).empty());
  f = frame();
  f.bodyRect.bottom = f.bodyRect.top;
  EXPECT_TRUE(arrangeRows(kPositions, 0, f).empty());
  // Index 9 lies past the 7 positions, so a valid body and row height still give no rows.
  EXPECT_TRUE(arrangeRows(kPositions, 9, frame()).empty());
}

}  // namespace
}  // namespace chart::test
