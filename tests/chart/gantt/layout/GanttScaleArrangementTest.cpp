#include "gantt/layout/GanttScaleArrangement.h"

#include <gtest/gtest.h>

#include <vector>

namespace chart::test {
namespace {

constexpr uint64_t kDay = core::Date::kTicksPerDay;

core::Date day(int32_t month, int32_t dayOfMonth, int32_t hour = 0) {
  return core::Date(2024, month, dayOfMonth, hour);
}

/// A band at the top, 20 px per day from 1 January 2024, grid lines 1 px wide, digits 6 px wide.
ScaleArrangeFrame frame(int32_t right = 600) {
  ScaleArrangeFrame f;
  f.timeScaleRect = core::Rect(0, 0, right, 20);
  f.bodyRect = core::Rect(0, 20, right, 200);
  f.location = 0;
  f.axis = GanttTimeAxis(0, day(1, 1), 20.0 / 86400.0);
  f.viewEnd = core::Date::fromTicks(day(1, 1).ticks() + 30 * kDay);
  f.gridLineWidth = 1;
  f.gridLineBefore = 0;
  f.gridLineAfter = 1;
  f.digitWidth = 6;
  f.minScaleCellWidth = 9;
  f.scaleLabelMargin = core::Rect(2, 1, 2, 1);
  return f;
}

ScaleLabelInput label(core::Date date, const char16_t* text) {
  return ScaleLabelInput{date, tql::WString(text), {}};
}

TEST(GanttScaleArrangementTest, StripsShareTheBandAndTheLastTakesTheRemainder) {
  struct Case {
    const char* name;
    int32_t location;
    int32_t count;
    std::vector<core::Rect> strips;
  };
  const Case cases[] = {
      {"three at the top", 0, 3, {{0, 0, 100, 16}, {0, 16, 100, 32}, {0, 32, 100, 50}}},
      {"three at the bottom", 1, 3, {{0, 34, 100, 50}, {0, 18, 100, 34}, {0, 0, 100, 18}}},
      {"one", 0, 1, {{0, 0, 100, 50}}},
      {"at the side", 2, 2, {{0, 0, 100, 0}, {0, 0, 100, 0}}},
      {"none", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GanttScaleArrangement::strips(core::Rect(0, 0, 100, 50), c.location, c.count),
              c.strips);
  }
}

TEST(GanttScaleArrangementTest, LabelCellsStartAtTheirDatesAndSkipWhatCannotShow) {
  ScaleLevelInput level;
  level.levelIndex = 2;
  level.labels = {label(core::Date(2023, 12, 20), u"before"),  // the next label lies in the view
                  label(day(1, 2, 18), u"narrow"),             // 5 px to the next label
                  label(day(1, 3), u"first\r\nsecond"), label(day(1, 4), u"last"),
                  label(day(3, 1), u"after the view")};
  const GanttScaleArrangement arrangement(frame());
  const core::Rect band(0, 0, 600, 20);
  const TimeScaleLevelLayout layout = arrangement.arrangeLevel(level, band);

  EXPECT_EQ(layout.lineStart, core::Point(0, 19));
  EXPECT_EQ(layout.lineEnd, core::Point(600, 19));
  ASSERT_EQ(layout.labelCells.size(), 3u);
  const ScaleCell& before = layout.labelCells[0];
  EXPECT_EQ(before.cell, core::Rect(0, 0, 35, 20));
  EXPECT_EQ(before.inner, core::Rect(1, 1, 34, 18));
  EXPECT_FALSE(before.lineStart);
  const ScaleCell& first = layout.labelCells[1];
  EXPECT_EQ(first.cell, core::Rect(40, 0, 60, 20));
  EXPECT_EQ(first.inner, core::Rect(42, 1, 59, 18));
  EXPECT_EQ(first.textRect, core::Rect(43, 1, 58, 18));
  EXPECT_EQ(first.lineStart, core::Point(40, 0));
  EXPECT_EQ(first.lineEnd, core::Point(40, 20));
  EXPECT_FALSE(first.bodyLineStart);
  EXPECT_EQ(first.text, tql::WString(u"first"));
  EXPECT_EQ(first.levelIndex, 2);
  // The next label lies past the view's end: the cell is cut at the strip's end, that label ends the cells.
  EXPECT_EQ(layout.labelCells[2].cell, core::Rect(60, 0, 600, 20));
  EXPECT_EQ(layout.labelCells[2].text, tql::WString(u"last"));
  EXPECT_TRUE(layout.periodicCells.empty());
  // The gap left by the narrow label is filled, less the line on the body side.
  EXPECT_EQ(layout.gapFills, std::vector<core::Rect>{core::Rect(36, 1, 39, 18)});
}

TEST(GanttScaleArrangementTest, BodyLinesContinueTheBordersOnlyWhenAsked) {
  ScaleArrangeFrame f = frame();
  f.showScaleLinesInBody = true;
  ScaleLevelInput level;
  level.labels = {label(day(1, 3), u"a")};
  const TimeScaleLevelLayout layout =
      GanttScaleArrangement(f).arrangeLevel(level, core::Rect(0, 0, 600, 20));
  ASSERT_EQ(layout.labelCells.size(), 1u);
  EXPECT_EQ(layout.labelCells[0].bodyLineStart, core::Point(40, 20));
  EXPECT_EQ(layout.labelCells[0].bodyLineEnd, core::Point(40, 200));
  // The gap left of the only label is filled, less the line on the body side.
  EXPECT_EQ(layout.gapFills, std::vector<core::Rect>{core::Rect(1, 1, 39, 18)});
}

TEST(GanttScaleArrangementTest, PeriodsOfThreeMonthsBeginWithTheQuarters) {
  ScaleArrangeFrame f = frame(400);
  f.axis = GanttTimeAxis(0, day(2, 15), 1.0 / 86400.0);
  f.viewEnd = core::Date::fromTicks(day(2, 15).ticks() + 400 * kDay);
  ScaleLevelInput level;
  level.unit = 50;
  level.repetition = 3;
  level.showPeriodicalLabels = true;
  const TimeScaleLevelLayout layout =
      GanttScaleArrangement(f).arrangeLevel(level, core::Rect(0, 0, 400, 20));
  std::vector<core::Date> starts;
  for (const ScaleCell& cell : layout.periodicCells) starts.push_back(cell.periodStart);
  EXPECT_EQ(starts, (std::vector<core::Date>{day(1, 1), day(4, 1), day(7, 1), day(10, 1),
                                             core::Date(2025, 1, 1)}));
  // The first period begins left of the strip and has no border line there.
  const ScaleCell& first = layout.periodicCells.front();
  EXPECT_EQ(first.cell.left, -45);
  EXPECT_FALSE(first.lineStart);
  EXPECT_EQ(layout.periodicCells[1].lineStart, core::Point(46, 0));
  EXPECT_EQ(layout.periodicCells.back().cell.right, 400);
  EXPECT_TRUE(layout.gapFills.empty());
}

TEST(GanttScaleArrangementTest, PeriodsStopAtLabelCellsAndAfterTheLastLabel) {
  ScaleLevelInput level;
  level.unit = 30;
  level.showPeriodicalLabels = true;
  level.labels = {label(day(1, 3, 12), u"long"), label(day(1, 25), u"end")};
  const TimeScaleLevelLayout layout =
      GanttScaleArrangement(frame()).arrangeLevel(level, core::Rect(0, 0, 600, 20));
  ASSERT_EQ(layout.labelCells.size(), 2u);
  EXPECT_EQ(layout.labelCells[0].cell, core::Rect(50, 0, 480, 20));
  // 1 to 25 January: one period a day, the last one on the last label's date.
  ASSERT_EQ(layout.periodicCells.size(), 25u);
  const ScaleCell& cut = layout.periodicCells[2];
  EXPECT_EQ(cut.cell, core::Rect(40, 0, 50, 20));
  EXPECT_TRUE(cut.textShown);
  EXPECT_EQ(cut.lineStart, core::Point(40, 0));
  const ScaleCell& covered = layout.periodicCells[3];
  // The cut period's successor begins where the cut fell.
  EXPECT_EQ(covered.cell, core::Rect(50, 0, 80, 20));
  EXPECT_FALSE(covered.textShown);
  EXPECT_FALSE(covered.lineStart);
  // The period of the last label's date is the last one; it lies inside that label's cell.
  EXPECT_EQ(layout.periodicCells[24].periodStart, day(1, 25));
  EXPECT_FALSE(layout.periodicCells[24].textShown);
}

TEST(GanttScaleArrangementTest, PeriodsStopAtTheFirstNarrowCell) {
  ScaleLevelInput level;
  level.unit = 30;
  level.showPeriodicalLabels = true;
  // The label begins 5 px into the third day: that period would be cut to 5 px.
  level.labels = {label(core::Date::fromTicks(day(1, 3).ticks() + kDay / 4), u"x")};
  const TimeScaleLevelLayout layout =
      GanttScaleArrangement(frame()).arrangeLevel(level, core::Rect(0, 0, 600, 20));
  EXPECT_EQ(layout.periodicCells.size(), 2u);
}

TEST(GanttScaleArrangementTest, LevelsThatCannotStepGetNoPeriods) {
  struct Case {
    const char* name;
    int32_t unit;
    int32_t repetition;
  };
  const Case cases[] = {
      {"repetition 0", 30, 0}, {"negative repetition", 30, -2}, {"no unit", 12, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScaleLevelInput level;
    level.unit = c.unit;
    level.repetition = c.repetition;
    level.showPeriodicalLabels = true;
    const TimeScaleLevelLayout layout =
        GanttScaleArrangement(frame()).arrangeLevel(level, core::Rect(0, 0, 600, 20));
    EXPECT_TRUE(layout.periodicCells.empty());
  }
}

TEST(GanttScaleArrangementTest, PeriodTextsUseOnePatternForTheNarrowestRoom) {
  ScaleLevelInput level;
  level.unit = 30;
  level.showPeriodicalLabels = true;
  GanttScaleArrangement arrangement(frame(100));
  TimeScaleLevelLayout layout = arrangement.arrangeLevel(level, core::Rect(0, 0, 100, 20));
  ASSERT_EQ(layout.periodicCells.size(), 5u);
  std::vector<int32_t> rooms;
  const ScalePeriodTexts texts{[&](int32_t room) {
                                 rooms.push_back(room);
                                 return tql::WString(u"d");
                               },
                               [](core::Date date, const tql::WString& pattern) {
                                 return date == day(1, 1) ? pattern : tql::WString(u"n");
                               }};
  arrangement.assignPeriodTexts(layout, texts);
  // The first cell's text runs from 2 to 18 (16 px), the others from 3: 15 px is 2 digits.
  EXPECT_EQ(rooms, std::vector<int32_t>{2});
  EXPECT_EQ(layout.periodicCells[0].text, tql::WString(u"d"));
  EXPECT_EQ(layout.periodicCells[4].text, tql::WString(u"n"));
}

TEST(GanttScaleArrangementTest, APeriodTheStripsEdgeCutsShortDecidesTheRoomOnlyWhenAlone) {
  // Days of 20 px: a whole day has 15 px of text room (2 digits), the strip's edge cuts the last.
  const struct {
    const char* name;
    int32_t right;
    std::vector<bool> cut;
    int32_t room;
  } cases[] = {
      {"the edge cuts the last day to 13 px", 93, {false, false, false, false, true}, 2},
      {"the edge ends the last day", 100, {false, false, false, false, false}, 2},
      {"one day, cut to 15 px", 15, {true}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScaleLevelInput level;
    level.unit = 30;
    level.showPeriodicalLabels = true;
    GanttScaleArrangement arrangement(frame(c.right));
    TimeScaleLevelLayout layout = arrangement.arrangeLevel(level, core::Rect(0, 0, c.right, 20));
    std::vector<bool> cut;
    for (const ScaleCell& cell : layout.periodicCells) cut.push_back(cell.cutByEdge);
    EXPECT_EQ(cut, c.cut);
    std::vector<int32_t> rooms;
    arrangement.assignPeriodTexts(
        layout, {[&](int32_t room) {
                   rooms.push_back(room);
                   return tql::WString(u"p");
                 },
                 [](core::Date, const tql::WString& pattern) { return pattern; }});
    EXPECT_EQ(rooms, std::vector<int32_t>{c.room});
    for (const ScaleCell& cell : layout.periodicCells) EXPECT_EQ(cell.text, tql::WString(u"p"));
  }
}

TEST(GanttScaleArrangementTest, WhenTheMarginsLeaveNoPatternTheLabelsTakeTheInnerCells) {
  // Days of 20 px with margins of 8 px leave 3 or 4 px of text room: no digit. Between its grid
  // lines a day has 17 or 18 px, two digits of 6 px.
  ScaleArrangeFrame f = frame(100);
  f.scaleLabelMargin = core::Rect(8, 1, 8, 1);
  ScaleLevelInput level;
  level.unit = 30;
  level.showPeriodicalLabels = true;
  GanttScaleArrangement arrangement(f);
  TimeScaleLevelLayout layout = arrangement.arrangeLevel(level, core::Rect(0, 0, 100, 20));
  ASSERT_EQ(layout.periodicCells.size(), 5u);
  std::vector<int32_t> rooms;
  arrangement.assignPeriodTexts(layout,
                                {[&](int32_t room) {
                                   rooms.push_back(room);
                                   return tql::WString(room < 2 ? u"" : u"dd");
                                 },
                                 [](core::Date, const tql::WString& pattern) { return pattern; }});
  EXPECT_EQ(rooms, (std::vector<int32_t>{0, 2}));
  for (const ScaleCell& cell : layout.periodicCells) {
    EXPECT_EQ(cell.text, tql::WString(u"dd"));
    EXPECT_EQ(cell.textRect, cell.inner);
  }

  // A room with margins that gives a pattern keeps the text rectangles.
  layout = arrangement.arrangeLevel(level, core::Rect(0, 0, 100, 20));
  arrangement.assignPeriodTexts(layout,
                                {[](int32_t) { return tql::WString(u"d"); },
                                 [](core::Date, const tql::WString& pattern) { return pattern; }});
  EXPECT_NE(layout.periodicCells[1].textRect, layout.periodicCells[1].inner);
}

TEST(GanttScaleArrangementTest, CornerCellFacesTheBodyWithItsBandLine) {
  ScaleArrangeFrame f = frame();
  f.timeScaleRect = core::Rect(80, 10, 600, 50);
  const core::Rect margin(3, 2, 3, 2);
  const CornerCell top =
      GanttScaleArrangement::cornerCell(core::Rect(0, 0, 80, 300), f, margin, u"Tasks");
  EXPECT_EQ(top.cell, core::Rect(0, 10, 80, 50));
  EXPECT_EQ(top.inner, core::Rect(1, 11, 78, 48));
  EXPECT_EQ(top.textRect, core::Rect(3, 12, 76, 47));
  EXPECT_EQ(top.bandLineStart, core::Point(0, 49));
  EXPECT_EQ(top.bandLineEnd, core::Point(80, 49));
  EXPECT_EQ(top.columnLineStart, core::Point(79, 10));
  EXPECT_EQ(top.columnLineEnd, core::Point(79, 50));

  f.location = 1;
  const CornerCell bottom =
      GanttScaleArrangement::cornerCell(core::Rect(0, 0, 80, 300), f, margin, tql::WString());
  EXPECT_EQ(bottom.inner, core::Rect(1, 12, 78, 49));
  EXPECT_FALSE(bottom.textRect);
  EXPECT_EQ(bottom.bandLineStart, core::Point(0, 10));
}

}  // namespace
}  // namespace chart::test
