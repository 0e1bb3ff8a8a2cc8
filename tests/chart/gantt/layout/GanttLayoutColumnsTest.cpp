// The side columns of the Gantt layout: whether the caption column and the data columns are
// shown, the width caps, captions cut at their first line, cut or wrapped, indentation and the
// widths and cells of the data columns.
#include <gtest/gtest.h>

#include "chart/gantt/layout/GanttLayoutTestSupport.h"

namespace chart::test {
namespace {

using GanttLayoutColumnsTest = GanttLayoutFixture<::testing::Test>;

// Setting 0 follows the host's wish to hide automatic columns, while 1 overrides it and 2 hides
// the columns whatever the host says. Rows, captions and the data column are set up once before
// the loop, so the cases differ in the settings alone.
TEST_F(GanttLayoutColumnsTest, ShowSettingsDecideWhetherTheColumnsExist) {
  struct Case {
    const char* name;
    int32_t show;
    bool hideAuto;
    bool shown;
  };
  const Case cases[] = {{"auto", 0, false, true},
                        {"auto while the host hides auto columns", 0, true, false},
                        {"show while the host hides auto columns", 1, true, true},
                        {"don't show", 2, false, false}};
  giveRows(2);
  source().points[1].presentation = u"One";
  source().points[2].presentation = u"Two";
  source().columns = {{5, u"Cost", u"cost", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One value drives both the captions and the data columns, which is why a single expected flag
    // serves for both.
    source().pointsText = c.show;
    source().data = c.show;
    source().hideAuto = c.hideAuto;
    layout();
    EXPECT_EQ(fields().captionColumn.has_value(), c.shown);
    EXPECT_EQ(fields().dataColumns.has_value(), c.shown);
    // The body starts right of what is shown.
    EXPECT_EQ(fields().bodyRect.left, results().getLeftColumnsWidth());
    EXPECT_EQ(c.shown, results().getLeftColumnsWidth() > 0);
  }
}

// The text after the first line break must influence neither the caption nor the width: "Up\nDown"
// gives a column as wide as "Up", its two side margins and one grid line. The row's height is
// built the same way from the text's height, the top and bottom margins and a grid line.
TEST_F(GanttLayoutColumnsTest, ACaptionShowsItsFirstLineAndSizesItsColumn) {
  struct Case {
    const char* name;
    const char16_t* text;
    const char16_t* caption;
  };
  const Case cases[] = {{"carriage return and line feed", u"First\r\nSecond", u"First"},
                        {"line feed only", u"Up\nDown", u"Up"},
                        {"one line", u"Whole", u"Whole"}};
  giveRows(1);
  source().pointsText = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source().points[1].presentation = c.text;
    layout();
    ASSERT_TRUE(fields().captionColumn);
    const PointCaptionRow& row = fields().captionColumn->rows.at(0);
    EXPECT_EQ(row.caption, tql::WString(c.caption));
    // A flat store: the text starts at the margin; the column is the text and its margins wide.
    ASSERT_TRUE(row.text);
    EXPECT_EQ(row.text->left, fields().captionMargin.left);
    EXPECT_EQ(results().getCaptionColumnWidth(),
              fields().captionMargin.left + textWidth(c.caption) + fields().captionMargin.right +
                  fields().gridLineWidth);
    EXPECT_EQ(row.rowRect.bottom, fields().captionMargin.top + fields().captionMargin.bottom +
                                      (row.text->bottom - row.text->top) + fields().gridLineWidth);
    EXPECT_FALSE(row.expander);
  }
}

// The cap is a third of the plot less 1 px: (301 - 1) / 3 = 100, which leaves 92 for the text.
// Placement 1 keeps one line and cuts it to exactly that width; placement 2 wraps, so the text may
// be narrower than 92 but must be higher than one line.
TEST_F(GanttLayoutColumnsTest, ACaptionWiderThanTheCapIsCutOrWrapped) {
  giveRows(1);
  source().pointsText = 1;
  source().plot = core::Rect(0, 0, 301, 300);
  source().points[1].presentation =
      u"a caption with many words that is far wider than a third of the plot";
  const int32_t cap = (301 - 1) / 3;
  const int32_t available = cap - 8;

  source().placement = 1;
  layout();
  ASSERT_TRUE(fields().captionColumn);
  // Taken as a copy, because the next layout() produces a new column and the cut caption's height
  // is still needed for the comparison with the wrapped one.
  const core::Rect cut = *fields().captionColumn->rows.at(0).text;
  EXPECT_EQ(cut.right - cut.left, available);
  EXPECT_EQ(cut.bottom - cut.top, fields().digitHeight);

  source().placement = 2;
  layout();
  ASSERT_TRUE(fields().captionColumn);
  const PointCaptionRow& row = fields().captionColumn->rows.at(0);
  EXPECT_LE(row.text->right - row.text->left, available);
  EXPECT_GT(row.text->bottom - row.text->top, fields().digitHeight);
  EXPECT_GT(row.rowRect.bottom, cut.bottom - cut.top + 6 + 1);
  // The one row of the point takes the wrapped caption's height.
  EXPECT_GT(row.rowRect.bottom, fields().barHeight + 2 * fields().barMargin + 1);
  // The point has a single row, so nothing else can share the caption's height and the common row
  // height has to grow to it.
  EXPECT_EQ(results().getRowHeight(), row.rowRect.bottom);
}

// The plot is 19 px wide. With the scroll bar's 16 and one more taken off, 2 px are left, and a
// third of that is 0 in whole pixels, too little for even a one-letter caption.
TEST_F(GanttLayoutColumnsTest, TooNarrowAPlotHasNoCaptionColumn) {
  giveRows(1);
  source().pointsText = 1;
  source().points[1].presentation = u"x";
  source().scrollBarWidth = 16;
  source().plot = core::Rect(0, 0, 1 + 16 + 2, 300);
  layout();
  EXPECT_FALSE(fields().captionColumn);
}

// The same two points give different results by their order. A deep point followed by another row
// removes the column, whereas a deep point in the last row leaves it standing, so a change to the
// loop over the rows must keep this dependence on order.
TEST_F(GanttLayoutColumnsTest, OnlyARowBeforeTheLastCanRemoveTheColumnByItsMinimumWidth) {
  source().pointsText = 1;
  source().hierarchical = true;
  source().plot = core::Rect(0, 0, 301, 300);
  // Indented by ten steps, a point's digit alone reaches the cap of 100.
  const GanttPointFacts deep{u"deep", 9, false, false, std::nullopt};
  const GanttPointFacts top{u"top", 0, false, false, std::nullopt};
  struct Case {
    const char* name;
    std::vector<GanttPointFacts> points;
    bool shown;
  };
  const Case cases[] = {{"the deep point last", {top, deep}, true},
                        {"the deep point first", {deep, top}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop below appends positions, so those of the previous case have to go first. The points
    // are overwritten under the same ids, 1 and 2.
    source().positions.clear();
    for (uint32_t i = 0; i < c.points.size(); ++i) {
      source().positions.push_back({1, i + 1});
      source().points[i + 1] = c.points[i];
    }
    layout();
    EXPECT_EQ(fields().captionColumn.has_value(), c.shown);
    if (c.shown) {
      // The reported width includes the grid line, so a column exactly at the cap of 100 passes
      // this check as well.
      EXPECT_GT(results().getCaptionColumnWidth(), 100);
    }
  }
}

// Title and caption are not summed: the wider of the two, each with its own margins, sets the
// column's width, and the cap limits it. An empty title counts for nothing, not even its margins.
TEST_F(GanttLayoutColumnsTest, ATitleAddsItsWidthUpToTheCap) {
  giveRows(1);
  source().pointsText = 1;
  source().points[1].presentation = u"x";
  source().plot = core::Rect(0, 0, 301, 300);
  enum class Widest { Caption, Title, Cap };
  struct Case {
    const char* name;
    const char16_t* title;
    Widest widest;
  };
  const Case cases[] = {{"no title", u"", Widest::Caption},
                        {"a short title", u"Tasks", Widest::Title},
                        {"a title wider than the cap",
                         u"a title far wider than a third of the plot area", Widest::Cap}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source().title = c.title;
    layout();
    const core::Rect& caption = fields().captionMargin;
    const core::Rect& title = fields().captionTitleMargin;
    // Caption and title have separate margins, so the expected width must use those of whichever
    // text wins. At the cap the margins are already inside the 100, and the grid line is added on
    // top in all three cases.
    const int32_t expected =
        c.widest == Widest::Caption ? caption.left + textWidth(u"x") + caption.right
        : c.widest == Widest::Title ? title.left + textWidth(c.title) + title.right
                                    : 100;
    EXPECT_EQ(results().getCaptionColumnWidth(), expected + fields().gridLineWidth);
  }
}

// A point at level n is indented by n + 1 steps, so even the top level gives up one step, in which
// its expander stands. The parent's text therefore starts one step in. The child, at level 1,
// starts two steps in with its icon, and its text follows after the icon and a margin.
TEST_F(GanttLayoutColumnsTest, AHierarchicalStoreIndentsEveryPoint) {
  source().positions = {{1, 1}, {1, 2}};
  source().pointsText = 1;
  source().hierarchical = true;
  // The flags decide what stands before the text: the parent has the second one set and gets an
  // expander, the child has the first one set and gets an icon.
  source().points[1] = {u"Parent", 0, false, true, std::nullopt};
  source().points[2] = {u"Child", 1, true, false, std::nullopt};
  layout();
  ASSERT_TRUE(fields().captionColumn);
  const auto& rows = fields().captionColumn->rows;
  ASSERT_EQ(rows.size(), 2u);
  // One step is the expander and the margin that separates it from what follows.
  const int32_t step = fields().expanderSize + fields().captionMargin.right;
  const int32_t x0 = fields().captionMargin.left;
  ASSERT_TRUE(rows[0].expander && rows[0].text);
  EXPECT_EQ(rows[0].expander->right, x0 + step - fields().captionMargin.right);
  EXPECT_EQ(rows[0].text->left, x0 + step);
  EXPECT_FALSE(rows[1].expander);
  ASSERT_TRUE(rows[1].icon && rows[1].text);
  EXPECT_EQ(rows[1].icon->left, x0 + 2 * step);
  EXPECT_EQ(rows[1].text->left, x0 + 2 * step + fields().iconSize + fields().captionMargin.right);
}

TEST_F(GanttLayoutColumnsTest, ANestedCaptionWrapsInWhatItsIndentLeavesAndTheColumnKeepsItsCap) {
  // Three levels, each caption fitting the cap unindented: the column does not widen for the
  // indentation; the deepest caption wraps in the room the cap leaves it, and the rows take its
  // height.
  source().positions = {{1, 1}, {1, 2}, {1, 3}};
  source().pointsText = 1;
  source().hierarchical = true;
  source().placement = 2;
  source().plot = core::Rect(0, 0, 241, 200);
  source().points[1] = {u"Point 4", 0, false, true, std::nullopt};
  source().points[2] = {u"Point 4", 1, false, true, std::nullopt};
  source().points[3] = {u"Point 4", 2, false, false, std::nullopt};
  layout();
  ASSERT_TRUE(fields().captionColumn);
  // With a grid line of 1 px this is (241 - 1) / 3 = 80.
  const int32_t cap = (241 - fields().gridLineWidth) / 3;
  const int32_t step = fields().expanderSize + fields().captionMargin.right;
  const int32_t margins = fields().captionMargin.left + fields().captionMargin.right;
  // These two checks guard the setup: the caption has to fit the cap without indentation and must
  // not fit with the three steps of level 2. If the text measure or the margins changed so that
  // either failed, the expectations below would no longer test wrapping caused by the indent.
  ASSERT_LT(margins + textWidth(u"Point 4"), cap);
  ASSERT_GE(margins + 3 * step + textWidth(u"Point 4"), cap);
  EXPECT_LE(results().getCaptionColumnWidth(), cap + fields().gridLineWidth);
  const auto& rows = fields().captionColumn->rows;
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_TRUE(rows[0].text && rows[2].text);
  EXPECT_EQ(rows[0].text->bottom - rows[0].text->top, fields().digitHeight);
  EXPECT_LE(rows[2].text->right - rows[2].text->left, cap - margins - 3 * step);
  EXPECT_GT(rows[2].text->bottom - rows[2].text->top, fields().digitHeight);
  // The row height is common to the rows, so the deepest caption's height becomes the least height
  // of the shallower ones too.
  EXPECT_GE(fields().rowHeight, rows[2].rowRect.bottom);
}

// The first column is sized by "1234567" from the second row, not by "12" or its header, which
// shows that the widths are taken over the rows together. The plot is made wide enough that no cap
// cuts in.
TEST_F(GanttLayoutColumnsTest, DataColumnsAreAsWideAsTheirWidestTextAndKeepRowsInColumnOrder) {
  source().positions = {{1, 1}, {2, 1}};
  source().data = 1;
  source().plot = core::Rect(0, 0, 1200, 300);
  // The second column has an empty title, so its header falls back to the next text, "Owner".
  // Cells are keyed by the row's key and the column's index, 0 or 1, not by the column ids 5 and
  // 6.
  source().columns = {{5, u"Cost", u"cost", true}, {6, u"", u"Owner", false}};
  source().cells[{source().positions[0].key(), 0}] = u"12";
  source().cells[{source().positions[0].key(), 1}] = u"Somebody";
  source().cells[{source().positions[1].key(), 0}] = u"1234567";
  layout();
  ASSERT_TRUE(fields().dataColumns);
  const DataColumnsBlock& block = *fields().dataColumns;
  const core::Rect& cell = fields().dataCellMargin;
  const int32_t first = cell.left + textWidth(u"1234567") + cell.right;
  const int32_t second = cell.left + textWidth(u"Somebody") + cell.right;
  // The extra 1 is the column's grid line. The header has no height yet after the layout, since
  // the arrangement fills it from the time-scale band.
  EXPECT_EQ(block.headers.at(0).cellRect, core::Rect(0, 0, first + 1, 0));
  EXPECT_EQ(block.headers.at(1).cellText, tql::WString(u"Owner"));
  EXPECT_EQ(block.rect.right - block.rect.left, first + second + 2);
  // The cells of a row share one key, and their order under that key is the column order: id 5
  // comes before id 6. Code that walks the range relies on this to match cells with headers.
  const auto [begin, end] = block.cells.equal_range(source().positions[0].key());
  ASSERT_EQ(std::distance(begin, end), 2);
  EXPECT_EQ(begin->second.columnId, 5u);
  EXPECT_TRUE(begin->second.numeric);
  EXPECT_EQ(std::next(begin)->second.columnId, 6u);
  EXPECT_FALSE(std::next(begin)->second.numeric);
  // An empty cell has no text box but a cell.
  const auto empty = std::next(block.cells.find(source().positions[1].key()));
  EXPECT_FALSE(empty->second.text);
  EXPECT_GT(empty->second.cellRect.bottom, 0);
}

// The block may take a sixth of the plot less 1 px: (601 - 1) / 6 = 100, and the grid line makes
// it 101. At a plot width of 61 the cap falls to 60 / 6 = 10 and the block disappears.
TEST_F(GanttLayoutColumnsTest, TooWideDataColumnsShrinkInProportionOrDisappear) {
  giveRows(1);
  source().data = 1;
  // The one-letter header is far narrower than the cell's text, so it is the cell that pushes the
  // column over its cap.
  source().columns = {{5, u"A", u"", false}};
  source().cells[{source().positions[0].key(), 0}] = u"a rather long cell text in one line";
  source().plot = core::Rect(0, 0, 601, 300);
  layout();
  ASSERT_TRUE(fields().dataColumns);
  EXPECT_EQ(results().getDataColumnsWidth(), (601 - 1) / 6 + 1);

  // A cap below the smallest width of a digit and its margins leaves no block.
  source().plot = core::Rect(0, 0, 1 + 6 * 10, 300);
  layout();
  EXPECT_FALSE(fields().dataColumns);
}

}  // namespace
}  // namespace chart::test
