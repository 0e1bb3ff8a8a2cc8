// The Gantt layout pass: its metrics and margins, the provisional and final row heights around
// the two routing runs, the stretched rows, the link counts and the guards of the time-axis scale.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "chart/gantt/layout/FakeGanttArrangeChart.h"
#include "chart/gantt/layout/GanttLayoutTestSupport.h"
#include "gantt/layout/GanttLayoutMath.h"

namespace chart::test {
namespace {

using GanttLayoutPassTest = GanttLayoutFixture<::testing::Test>;

TEST_F(GanttLayoutPassTest, MarginsFollowTheHostModeAndTheScale) {
  struct Case {
    const char* name;
    double scale;
    int32_t hostMode;
    core::Rect text;
    core::Rect barText;
    int32_t barMargin, iconSize, expanderSize;
  };
  const Case cases[] = {
      {"compact at 1.0", 1.0, 1, {4, 3, 4, 3}, {4, 3, 4, 3}, 3, 16, 10},
      {"compact mode 8", 1.0, 8, {4, 3, 4, 3}, {4, 3, 4, 3}, 3, 16, 10},
      {"wide at 1.0", 1.0, 0, {8, 6, 8, 7}, {8, 3, 8, 3}, 3, 16, 10},
      {"wide mode 3", 1.0, 3, {8, 6, 8, 7}, {8, 3, 8, 3}, 3, 16, 10},
      {"compact at 1.5", 1.5, 2, {6, 5, 6, 5}, {6, 5, 6, 5}, 5, 24, 15},
      {"wide at 1.5", 1.5, 16, {12, 9, 12, 11}, {12, 5, 12, 5}, 5, 24, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source().scale = c.scale;
    source().mode = c.hostMode;
    layout();
    for (const core::Rect& margin :
         {fields().captionTitleMargin, fields().dataHeaderMargin, fields().dataCellMargin,
          fields().captionMargin, fields().scaleLabelMargin})
      EXPECT_EQ(margin, c.text);
    EXPECT_EQ(fields().barTextMargin, c.barText);
    EXPECT_EQ(fields().barMargin, c.barMargin);
    EXPECT_EQ(results().getIconSize(), core::Size(c.iconSize, c.iconSize));
    EXPECT_EQ(results().getExpanderSize(), core::Size(c.expanderSize, c.expanderSize));
  }
}

TEST_F(GanttLayoutPassTest, LineWidthsGiveTheLineAndLinkMetrics) {
  struct Case {
    const char* name;
    uint32_t scaleLines, linkLines;
    double scale;
    int32_t grid, before, after;
    int32_t arrow, corner, clearance, laneGap;
  };
  const Case cases[] = {
      {"scale lines of 3, links of 1", 3, 1, 1.0, 3, 1, 2, 5, 3, 11, 6},
      {"no lines", 0, 0, 1.0, 0, 0, 0, 5, 2, 10, 5},
      {"lines of 2 at 1.5", 2, 2, 1.5, 3, 1, 2, 8, 5, 18, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source().scaleLines = c.scaleLines;
    source().linkLines = c.linkLines;
    source().scale = c.scale;
    layout();
    EXPECT_EQ(fields().gridLineWidth, c.grid);
    EXPECT_EQ(fields().gridLineBefore, c.before);
    EXPECT_EQ(fields().gridLineAfter, c.after);
    EXPECT_EQ(fields().linkArrowLength, c.arrow);
    EXPECT_EQ(fields().linkCornerRadius, c.corner);
    EXPECT_EQ(fields().linkClearance, c.clearance);
    EXPECT_EQ(fields().linkLaneGap, c.laneGap);
    EXPECT_EQ(fields().minScaleCellWidth, c.grid + fields().digitWidth + 2);
  }
}

TEST_F(GanttLayoutPassTest, TheDigitIsMeasuredOnTheTarget) {
  layout();
  core::Rect digit;
  ASSERT_EQ(target()->measureTextCell(u"0", 1, 0, 0, fields().plotFont, 0, &digit), S_OK);
  EXPECT_GT(fields().digitWidth, 0);
  EXPECT_EQ(fields().digitWidth, digit.right - digit.left);
  EXPECT_EQ(fields().digitHeight, digit.bottom - digit.top);
}

TEST_F(GanttLayoutPassTest, ProvisionalRowHeightReservesLanesForTheLinksOfARow) {
  struct Case {
    const char* name;
    bool twoLinksPerRow;
    int32_t provisional;
  };
  const Case cases[] = {{"no links", false, 27}, {"two links per row", true, 55}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runs().clear();
    giveRows(3);
    if (c.twoLinksPerRow) {
      // Row 2's interval ends one link and starts the next.
      source().intervals[source().positions[0].key()] = {
          {10, core::Date(2024, 1, 1), core::Date(2024, 1, 2), {}, true}};
      source().intervals[source().positions[1].key()] = {
          {20, core::Date(2024, 1, 2), core::Date(2024, 1, 3), {}, true}};
      source().intervals[source().positions[2].key()] = {
          {30, core::Date(2024, 1, 3), core::Date(2024, 1, 4), {}, true}};
      source().allLinks = {{10, 20, 2}, {20, 30, 2}};
    }
    layout();
    // A bar of 20: one line of 14 with the compact margins of 3.
    EXPECT_EQ(fields().barHeight, 20);
    ASSERT_EQ(runs().size(), 2u);
    EXPECT_EQ(runs()[0].rowHeight, c.provisional);
    EXPECT_FALSE(runs()[0].rowHeightFinal);
    // Without routes the final height gives the lanes back.
    EXPECT_TRUE(runs()[1].rowHeightFinal);
    EXPECT_EQ(runs()[1].rowHeight, 27);
    EXPECT_EQ(results().getRowHeight(), 27);
    source().positions.clear();
    source().intervals.clear();
    source().allLinks.clear();
  }
}

TEST_F(GanttLayoutPassTest, ARouteNearARowEdgeMakesTheRowsHigher) {
  giveRows(2);
  // Provisional rows of 27 from the body top 0: a route 1 pixel below the top of row 1 leaves a
  // gap of 0 (its line's after-part is 1), 3 short of the bar margin.
  routing().segments = {{source().positions[1].key(), 28}};
  layout();
  EXPECT_EQ(fields().computedRowHeight, 27 + 2 * (3 - 0));
  EXPECT_EQ(results().getRowHeight(), 33);
}

// Each route meets only the row it is filed under, wherever the routing lists it: a row's routes
// apart in the list, rows out of order, and a route of no shown row, which meets none.
TEST_F(GanttLayoutPassTest, EachRouteMeetsTheRowItIsFiledUnder) {
  giveRows(3);
  // Provisional rows of 27 from the body top 0. Gaps from the row tops 0, 27 and 54: row 1's
  // second route leaves 0 (33), row 0's 1 (31), the route of no row would leave -1 in row 0 (35).
  const uint64_t row0 = source().positions[0].key();
  const uint64_t row1 = source().positions[1].key();
  const uint64_t row2 = source().positions[2].key();
  routing().segments = {{row1, 40}, {row2, 60}, {row2 + 1, 0}, {row1, 28}, {row0, 2}};
  layout();
  EXPECT_EQ(fields().computedRowHeight, 27 + 2 * (3 - 0));
}

TEST_F(GanttLayoutPassTest, AnExplicitRowHeightWinsOverTheComputedOne) {
  giveRows(2);
  results().setExplicitRowHeight(40);
  layout();
  EXPECT_EQ(results().getRowHeight(), 40);
  EXPECT_EQ(results().getComputedRowHeight(), 27);
}

TEST_F(GanttLayoutPassTest, WithoutRowsOrBodyTheRowHeightStaysZeroAndRoutingStillRunsTwice) {
  struct Case {
    const char* name;
    uint32_t rows;
    core::Rect plot;
  };
  const Case cases[] = {{"no rows", 0, {0, 0, 600, 300}},
                        {"a body without height", 3, {0, 0, 600, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runs().clear();
    source().positions.clear();
    giveRows(c.rows);
    source().plot = c.plot;
    layout();
    EXPECT_EQ(runs().size(), 2u);
    EXPECT_EQ(results().getRowHeight(), 0);
    // The rows are laid out even where none can be shown.
    EXPECT_EQ(results().getRowCount(), c.rows);
    EXPECT_FALSE(fields().rowHeightFinal);
  }
}

TEST_F(GanttLayoutPassTest, StretchedRowsShareTheBodyAndAreRoutedOnce) {
  giveRows(7);
  source().stretch = 1;
  layout();
  EXPECT_EQ(fields().bodyRect.bottom - fields().bodyRect.top, 300);
  EXPECT_EQ(results().getRowHeight(), 42);
  EXPECT_EQ(results().getComputedRowHeight(), 42);
  EXPECT_EQ(results().getRowCount(), 7u);
  ASSERT_EQ(runs().size(), 1u);
  EXPECT_TRUE(runs()[0].rowHeightFinal);
  EXPECT_EQ(runs()[0].rowHeight, 42);
}

TEST_F(GanttLayoutPassTest, StretchedBarsGrowWithTheRowsOrDisappear) {
  struct Case {
    const char* name;
    int32_t stretch;
    int32_t rowHeight;
    int32_t barHeight;
  };
  const Case cases[] = {
      {"rows and data, rows of 20", 2, 20, 13},
      {"rows and data, rows of 12", 2, 12, 0},
      {"rows, bars of 20 in rows of 25", 1, 25, 0},
      {"rows, bars of 20 in rows of 27", 1, 27, 20},
  };
  giveRows(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source().stretch = c.stretch;
    source().plot = core::Rect(0, 0, 600, 4 * c.rowHeight);
    // Rows-and-data bars take no text line when texts are not shown; rows keep the text bar.
    source().intervalText = c.stretch == 2 ? 2 : 1;
    layout();
    EXPECT_EQ(results().getRowHeight(), c.rowHeight);
    EXPECT_EQ(results().getBarHeight(), c.barHeight);
  }
}

TEST_F(GanttLayoutPassTest, RowsLowerThanAGridLineAreNotStretched) {
  giveRows(10);
  source().stretch = 1;
  source().scaleLines = 2;
  source().plot = core::Rect(0, 0, 600, 15);
  layout();
  EXPECT_EQ(results().getRowHeight(), 0);
  EXPECT_FALSE(fields().rowHeightFinal);
}

TEST_F(GanttLayoutPassTest, LinkCountsFillTheValueCaches) {
  source().positions = {{1, 1}, {1, 2}, {1, 3}};
  const GanttValuePosition a = source().positions[0], b = source().positions[1],
                           c = source().positions[2];
  // Value a: two intervals ending together, the first met stays the last one; value c: none.
  source().intervals[a.key()] = {{11, core::Date(2024, 1, 2), core::Date(2024, 1, 5), {}, true},
                                 {12, core::Date(2024, 1, 1), core::Date(2024, 1, 5), {}, true}};
  source().intervals[b.key()] = {{21, core::Date(2024, 1, 6), core::Date(2024, 1, 8), {}, true}};
  // 11 End -> 21 Begin, then 21 Begin -> 12 Begin: 21's Begin ends one link and starts another.
  source().allLinks = {{11, 21, 2}, {21, 12, 1}};
  layout();
  EXPECT_EQ(source().caches[a.key()],
            (GanttValueLayoutCache{12, 11, core::Date(2024, 1, 5), true}));
  EXPECT_EQ(source().caches[b.key()],
            (GanttValueLayoutCache{21, 21, core::Date(2024, 1, 8), false}));
  EXPECT_EQ(source().caches[c.key()], GanttValueLayoutCache{});
  EXPECT_EQ(fields().maxRowLinks, 2);
  EXPECT_TRUE(fields().sharedLinkAnchors);
  EXPECT_EQ(results().getSelectionFrameWidth(), 2);
}

// An anchor is shared when one link starts at an interval edge where another arrives: the same
// interval at another edge is not.
TEST_F(GanttLayoutPassTest, SharedLinkAnchorsAreOneEdgeThatLinksLeaveAndReach) {
  struct Case {
    const char* name;
    std::vector<GanttLinkFacts> links;
    bool shared;
  };
  // Types: BeginEnd 0, BeginBegin 1, EndBegin 2, EndEnd 3.
  const Case cases[] = {
      {"one link", {{11, 21, 2}}, false},
      {"21 Begin reached and left", {{11, 21, 2}, {21, 12, 1}}, true},
      {"21 Begin reached, its End left", {{11, 21, 2}, {21, 12, 3}}, false},
      {"21 Begin left, its End reached", {{21, 11, 0}, {12, 21, 0}}, false},
      {"21 End reached and left", {{12, 21, 3}, {21, 11, 2}}, true},
      {"11 End left first, reached last", {{11, 12, 2}, {21, 11, 0}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source().positions = {{1, 1}, {1, 2}};
    source().intervals[source().positions[0].key()] = {
        {11, core::Date(2024, 1, 2), core::Date(2024, 1, 5), {}, true},
        {12, core::Date(2024, 1, 1), core::Date(2024, 1, 5), {}, true}};
    source().intervals[source().positions[1].key()] = {
        {21, core::Date(2024, 1, 6), core::Date(2024, 1, 8), {}, true}};
    source().allLinks = c.links;
    layout();
    EXPECT_EQ(fields().sharedLinkAnchors, c.shared);
  }
}

TEST_F(GanttLayoutPassTest, WrappedIntervalTextsMakeTheBarsHigher) {
  giveRows(2);
  source().placement = 2;
  source().keeping = 1;
  source().modelScale = 200 / 86400.0;
  const core::Date day(2024, 3, 10);
  // One day is 200 pixels: the long text wraps; half an hour is too narrow to count.
  source().intervals[source().positions[0].key()] = {
      {1, day, day + core::DateSpan::fromDays(1),
       u"a long interval text that needs more than one line", true}};
  source().intervals[source().positions[1].key()] = {
      {2, day, day + core::DateSpan(18000000), u"a narrow interval with an even longer text in it",
       true}};
  layout();
  const int32_t oneLine =
      fields().barTextMargin.top + fields().digitHeight + fields().barTextMargin.bottom;
  EXPECT_GT(fields().barHeight, oneLine);
  const grphcs::TextOptions options = wrappedTextOptions(1);
  core::Rect box;
  const tql::WString text(u"a long interval text that needs more than one line");
  ASSERT_EQ(target()->measureTextBlock(text.c_str(), -1, core::Rect(0, 0, 200 - 8, 0),
                                       fields().plotFont, options, &box),
            S_OK);
  EXPECT_EQ(fields().barHeight,
            fields().barTextMargin.top + (box.bottom - box.top) + fields().barTextMargin.bottom);
  // Cut texts keep one line.
  source().placement = 1;
  layout();
  EXPECT_EQ(fields().barHeight, oneLine);
}

TEST_F(GanttLayoutPassTest, ACaptionTallerThanItsRowsSharesItsHeight) {
  giveRows(3);
  for (GanttValuePosition& position : source().positions) position.pointId = 7;
  layout();
  GanttLayoutFields& f = engine().fields();
  f.barHeight = 5;
  f.barMargin = 3;
  f.gridLineWidth = 1;
  f.captionColumn = CaptionColumn{core::Rect(0, 0, 50, 0), {PointCaptionRow{}}};
  f.captionColumn->rows[0].pointId = 7;
  f.captionColumn->rows[0].rowRect = core::Rect(0, 0, 50, 50);
  engine().finishRowHeight();
  EXPECT_EQ(results().getRowHeight(), 17);
}

TEST_F(GanttLayoutPassTest, TheTimeAxisScaleStaysFinite) {
  giveRows(1);
  source().keeping = 3;
  struct Case {
    const char* name;
    core::Date begin, end;
  };
  const Case cases[] = {
      {"an empty displayed interval", core::Date(2024, 1, 1), core::Date(2024, 1, 1)},
      {"no displayed interval", core::Date(), core::Date()},
      {"thirty days", core::Date(2024, 1, 1), core::Date(2024, 1, 31)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source().wholeBegin = c.begin;
    source().wholeEnd = c.end;
    layout();
    EXPECT_TRUE(std::isfinite(fields().pixelsPerSecond));
    EXPECT_GT(fields().pixelsPerSecond, 0.0);
  }
}

TEST_F(GanttLayoutPassTest, AnotherScaleKeepingTakesTheChartsScale) {
  giveRows(1);
  source().keeping = 1;
  source().modelScale = 0.25;
  layout();
  EXPECT_EQ(fields().pixelsPerSecond, 0.25);
}

TEST_F(GanttLayoutPassTest, WithoutASourceTheResultsAreReset) {
  giveRows(2);
  layout();
  ASSERT_GT(results().getRowHeight(), 0);
  engine().setSource(nullptr);
  engine().layout(target());
  EXPECT_EQ(results().getRowHeight(), 0);
  EXPECT_EQ(results().getDigitWidth(), 0);
}

}  // namespace
}  // namespace chart::test

namespace chart::test {
namespace {

// The arrange pass right after a layout places the rows that layout walked; a later arrange on
// its own asks the source again.
TEST_F(GanttLayoutPassTest, TheArrangeAfterALayoutPlacesTheRowsTheLayoutWalked) {
  giveRows(3);
  layout();
  engine().setArrangeSource(std::make_unique<FakeGanttArrangeChart>());
  source().positions.pop_back();
  std::vector<RowLayout> rows;
  engine().arrange(target());
  results().getRows(rows);
  EXPECT_EQ(rows.size(), 3u);
  engine().arrange(target());
  results().getRows(rows);
  EXPECT_EQ(rows.size(), 2u);
}

}  // namespace
}  // namespace chart::test
