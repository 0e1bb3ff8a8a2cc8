/*
 * Checks how arrangeCaptionColumn and arrangeDataColumns turn measured side columns into their
 * final places beside the Gantt body. The tests build a column as measured, with rows at the top
 * or cells without height, and pass it with kPositions and a ColumnArrangeFrame; the call rewrites
 * it in place or empties the optional. The order of kPositions is the row order, so a row's index
 * less firstVisibleRow, times the row height, gives its distance from the body's top. The expected
 * rectangles are worked out from the numbers in frame() and must change with them.
 */
#include "gantt/layout/GanttColumnArrangement.h"

#include <gtest/gtest.h>

#include <vector>

namespace chart::test {
namespace {

// Point 1 has three rows (series 1 to 3), point 2 one.
const std::vector<GanttValuePosition> kPositions = {{1, 1}, {2, 1}, {3, 1}, {1, 2}};

// The body runs from y 40 to 200, room for eight rows of 20, and the time-scale band takes the 40
// px above it. A grid line of 1 px, with 0 before and 1 after, lies on the last pixel of a cell:
// for a bottom of 100 it is at 99. firstVisible counts rows of kPositions, not points.
ColumnArrangeFrame frame(uint32_t firstVisible = 0) {
  ColumnArrangeFrame f;
  f.bodyRect = core::Rect(100, 40, 500, 200);
  f.timeScaleRect = core::Rect(100, 0, 500, 40);
  f.location = 0;
  f.firstVisibleRow = firstVisible;
  f.rowHeight = 20;
  f.gridLineWidth = 1;
  f.gridLineBefore = 0;
  f.gridLineAfter = 1;
  f.showRowLines = true;
  f.showColumnLines = true;
  f.dataHeaderMargin = core::Rect(2, 3, 2, 3);
  f.dataCellMargin = core::Rect(2, 4, 2, 4);
  return f;
}

/// The caption column as the layout pass leaves it: rows at the top, measured 15 and 35 high.
std::optional<CaptionColumn> captions() {
  CaptionColumn column;
  column.rect = core::Rect(0, 0, 100, 0);
  PointCaptionRow first;
  first.pointId = 1;
  first.rowRect = core::Rect(0, 0, 100, 15);
  first.text = core::Rect(5, 2, 95, 13);
  PointCaptionRow second;
  second.pointId = 2;
  second.rowRect = core::Rect(0, 0, 100, 35);
  second.expander = core::Rect(2, 2, 12, 12);
  column.rows = {first, second};
  return column;
}

// Point 1 owns three rows of 20, so its caption row grows from the measured 15 to 60 and runs from
// 40 to 100. The inner rectangle starts 1 px in and ends 2 px short at the right and bottom. Text
// and expander move down with their row and keep their size.
TEST(GanttColumnArrangementTest, CaptionRowsSpanTheirPointsRowsAndMoveToThem) {
  std::optional<CaptionColumn> column = captions();
  arrangeCaptionColumn(column, kPositions, frame());
  ASSERT_TRUE(column);
  ASSERT_EQ(column->rows.size(), 2u);
  const PointCaptionRow& first = column->rows[0];
  EXPECT_EQ(first.rowRect, core::Rect(0, 40, 100, 100));
  EXPECT_EQ(first.innerRect, core::Rect(1, 41, 98, 98));
  EXPECT_EQ(first.text, core::Rect(5, 42, 95, 53));
  EXPECT_EQ(first.bottomLineStart, core::Point(0, 99));
  EXPECT_EQ(first.bottomLineEnd, core::Point(100, 99));
  EXPECT_EQ(first.rightLineStart, core::Point(99, 40));
  EXPECT_EQ(first.rightLineEnd, core::Point(99, 100));
  // Measured higher than its one row, the second keeps its height.
  EXPECT_EQ(column->rows[1].rowRect, core::Rect(0, 100, 100, 135));
  EXPECT_EQ(column->rows[1].expander, core::Rect(2, 102, 12, 112));
  EXPECT_EQ(column->rect, core::Rect(0, 40, 100, 135));
}

// Scrolling by three rows puts point 1 wholly above the body. Point 2, at index 3, then starts at
// 40 + (3 - 3) * 20 = 40 and keeps its measured height of 35, so it ends at 75.
TEST(GanttColumnArrangementTest, ScrolledCaptionRowsAboveTheBodyAreDropped) {
  std::optional<CaptionColumn> column = captions();
  arrangeCaptionColumn(column, kPositions, frame(3));
  ASSERT_TRUE(column);
  ASSERT_EQ(column->rows.size(), 1u);
  // The row that stays is placed whole where the body begins.
  const PointCaptionRow& second = column->rows[0];
  EXPECT_EQ(second.pointId, 2u);
  EXPECT_EQ(second.rowRect, core::Rect(0, 40, 100, 75));
  EXPECT_EQ(second.innerRect, core::Rect(1, 41, 98, 73));
  EXPECT_EQ(second.expander, core::Rect(2, 42, 12, 52));
  EXPECT_FALSE(second.text);
  EXPECT_EQ(second.bottomLineStart, core::Point(0, 74));
  EXPECT_EQ(second.bottomLineEnd, core::Point(100, 74));
  EXPECT_EQ(second.rightLineStart, core::Point(99, 40));
  EXPECT_EQ(second.rightLineEnd, core::Point(99, 75));
  EXPECT_EQ(column->rect, core::Rect(0, 40, 100, 75));

  // A body that ends within the first row's rows drops the row below it.
  column = captions();
  // The body now covers 40 to 90. The second caption row would begin at 100 and is dropped, while
  // the first begins inside and keeps its full height to 100, past the body's bottom.
  ColumnArrangeFrame shortBody = frame();
  shortBody.bodyRect.bottom = 90;
  arrangeCaptionColumn(column, kPositions, shortBody);
  ASSERT_TRUE(column);
  ASSERT_EQ(column->rows.size(), 1u);
  EXPECT_EQ(column->rows[0].pointId, 1u);
  EXPECT_EQ(column->rows[0].text, core::Rect(5, 42, 95, 53));
  EXPECT_EQ(column->rect, core::Rect(0, 40, 100, 100));

  // A body without height resets the optional itself rather than leaving a column with no rows.
  ColumnArrangeFrame noBody = frame();
  noBody.bodyRect.bottom = noBody.bodyRect.top;
  arrangeCaptionColumn(column, kPositions, noBody);
  EXPECT_FALSE(column);
}

// The text box already has its horizontal place, 2 px in from both sides, but its top is 0: the
// arrangement adds the vertical offset and keeps the height of 12.
DataCell cell(uint32_t series, uint32_t point, core::Rect rect) {
  DataCell c;
  c.seriesId = series;
  c.pointId = point;
  c.cellRect = rect;
  c.text = core::Rect(rect.left + 2, 0, rect.right - 2, 12);
  return c;
}

// Two columns, 60 and 40 wide, have headers, but just the first has cells, so the number of cells
// equals the number of rows.
std::optional<DataColumnsBlock> dataBlock() {
  DataColumnsBlock block;
  block.rect = core::Rect(0, 0, 100, 0);
  block.headers[0] = cell(0, 0, core::Rect(0, 0, 60, 0));
  block.headers[1] = cell(0, 0, core::Rect(60, 0, 100, 0));
  for (const GanttValuePosition& p : kPositions)
    block.cells.emplace(p.key(), cell(p.seriesId, p.pointId, {0, 0, 60, 0}));
  return block;
}

// The block's top is 40 - 1 * 20 = 20 and its bottom 20 + 4 * 20 = 100. The second row lands on
// the body's top, and its text starts at 40 plus the cell margin of 4. The header's text starts at
// the header margin of 3 instead.
TEST(GanttColumnArrangementTest, HeadersFillTheBandAndCellsTheirRows) {
  std::optional<DataColumnsBlock> block = dataBlock();
  arrangeDataColumns(block, kPositions, 2, frame(1));
  ASSERT_TRUE(block);
  const DataCell& header = block->headers.at(0);
  EXPECT_EQ(header.cellRect, core::Rect(0, 0, 60, 40));
  EXPECT_EQ(header.innerRect, core::Rect(1, 1, 58, 38));
  EXPECT_EQ(header.text, core::Rect(2, 3, 58, 15));
  EXPECT_EQ(header.bottomLineStart, core::Point(0, 39));
  EXPECT_EQ(header.rightLineStart, core::Point(59, 0));
  // Scrolled by a row: the first row's cell lies above the body and goes, but the block spans it.
  ASSERT_EQ(block->cells.size(), 3u);
  EXPECT_EQ(block->rect, core::Rect(0, 20, 100, 100));
  const DataCell& second = block->cells.find(kPositions[1].key())->second;
  EXPECT_EQ(second.cellRect, core::Rect(0, 40, 60, 60));
  EXPECT_EQ(second.innerRect, core::Rect(1, 41, 58, 58));
  EXPECT_EQ(second.text, core::Rect(2, 44, 58, 56));
  EXPECT_EQ(second.rightLineEnd, core::Point(59, 60));
}

// With location 2 a header keeps the top and bottom its inner rectangle came with, here 7 and 9,
// and gets new left and right edges. Its right line stays.
TEST(GanttColumnArrangementTest, HeadersBesideASideScaleGetNoBandLine) {
  ColumnArrangeFrame side = frame();
  side.location = 2;
  std::optional<DataColumnsBlock> block = dataBlock();
  block->headers[0].innerRect = core::Rect(0, 7, 0, 9);
  arrangeDataColumns(block, kPositions, 2, side);
  ASSERT_TRUE(block);
  const DataCell& header = block->headers.at(0);
  EXPECT_EQ(header.cellRect, core::Rect(0, 0, 60, 40));
  EXPECT_EQ(header.innerRect, core::Rect(1, 7, 58, 9));
  EXPECT_FALSE(header.bottomLineStart);
  EXPECT_EQ(header.rightLineStart, core::Point(59, 0));

  // A band without height removes the headers but keeps the block.
  ColumnArrangeFrame noBand = frame();
  noBand.timeScaleRect.bottom = noBand.timeScaleRect.top;
  block = dataBlock();
  arrangeDataColumns(block, kPositions, 2, noBand);
  ASSERT_TRUE(block);
  EXPECT_TRUE(block->headers.empty());
}

TEST(GanttColumnArrangementTest, TheBlockGoesWithoutColumnsCellsOrBody) {
  struct Case {
    const char* name;
    uint32_t columns;
    bool withCells;
    bool withBody;
  };
  const Case cases[] = {{"no data columns left", 0, true, true},
                        {"no cells", 2, false, true},
                        {"no body", 2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<DataColumnsBlock> block = dataBlock();
    if (!c.withCells) block->cells.clear();
    ColumnArrangeFrame f = frame();
    // Here the body loses its width, not its height as in the caption test; either way it counts
    // as no body.
    if (!c.withBody) f.bodyRect.right = f.bodyRect.left;
    arrangeDataColumns(block, kPositions, c.columns, f);
    EXPECT_FALSE(block);
  }
}

}  // namespace
}  // namespace chart::test
