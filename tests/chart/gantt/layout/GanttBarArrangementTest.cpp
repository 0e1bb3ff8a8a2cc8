/*
 * Tests how the bars of one row are placed, where they overlap, how they are outlined and where
 * the row's value text goes. Overlaps are tested twice, on bare pixel spans and through the
 * arrangement of a whole row, which turns dates into pixels first. The shared frame maps one
 * second to one pixel and starts the body at x 100, so at(s) lies at 100 + s.
 */
#include "gantt/layout/GanttBarArrangement.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/gantt/layout/GanttArrangeTestSupport.h"

namespace chart::test {
namespace {

const core::Date kStart(2024, 1, 1);

// Negative seconds work as well and give a date before the left edge of the body.
core::Date at(int64_t seconds) { return core::Date::fromTicks(kStart.ticks() + seconds * 10000); }

/// One pixel per second from kStart, rows 30 px high with bars of 20, digits 6 x 10 px.
BarArrangeFrame frame() {
  BarArrangeFrame f;
  // The body is 300 px wide, so the seconds 0 to 300 are in view.
  f.bodyRect = core::Rect(100, 50, 400, 200);
  f.axis = GanttTimeAxis(100, kStart, 1.0);
  f.rowHeight = 30;
  f.gridLineWidth = 1;
  f.barHeight = 20;
  f.digitWidth = 6;
  f.digitHeight = 10;
  f.barTextMargin = core::Rect(2, 2, 2, 2);
  f.cornerRadius = 3;
  f.showIntervalTexts = true;
  return f;
}

RowLayout row() {
  RowLayout r;
  r.rowRect = core::Rect(100, 50, 400, 80);
  // Different numbers in the upper and lower half show that bars and overlaps take over the whole
  // 64-bit id.
  r.rowId = (uint64_t{7} << 32) | 2;
  return r;
}

TEST(GanttBarArrangementTest, ThreeNestedIntervalsGiveOneNarrowedOverlapWithAllThree) {
  // [0,100] and [50,150] overlap over [50,100]; [60,70] joins that overlap and narrows it to its
  // own stretch, which then holds all three.
  const std::vector<BarSpan> spans = {
      {1, 0, 100, 0, 100}, {2, 50, 150, 50, 150}, {3, 60, 70, 60, 70}};
  EXPECT_EQ(findOverlaps(spans), (std::vector<OverlapSpan>{{60, 70, {1, 2, 3}}}));

  RowLayout r = row();
  arrangeRowBars(r,
                 {{1, at(0), at(100), u"a"}, {2, at(50), at(150), u"b"}, {3, at(60), at(70), u"c"}},
                 frame());
  ASSERT_EQ(r.bars.size(), 3u);
  ASSERT_EQ(r.overlaps.size(), 1u);
  // Seconds 60 to 70 move right by the body's left edge, 100; the height is that of the bars, 54
  // to 74.
  EXPECT_EQ(r.overlaps[0].rect, core::Rect(160, 54, 170, 74));
  EXPECT_EQ(r.overlaps[0].intervalIds, (std::set<uint64_t>{1, 2, 3}));
  EXPECT_EQ(r.overlaps[0].rowId, r.rowId);
  EXPECT_EQ(r.overlaps[0].outline, makeBarOutline(r.overlaps[0].rect, 3));
}

TEST(GanttBarArrangementTest, OverlapsJoinTheFirstOverlapTheirStretchMeets) {
  struct Case {
    const char* name;
    // A span holds the interval's id, its full begin and end, and then the begin and end of its
    // visible part.
    std::vector<BarSpan> spans;
    std::vector<OverlapSpan> want;
  };
  // Spans that merely touch do not overlap, which is why the bar from 50 to 90 starts an overlap
  // of its own instead of joining the one that ends at 50. In the last case bar 3 joins the
  // overlap from 50 to 100 and narrows it to 90 to 100; the stretch from 100 to 150, where bars 2
  // and 3 still meet, gets no overlap of its own.
  const Case cases[] = {
      {"bars meeting end to end do not overlap", {{1, 0, 50, 0, 50}, {2, 50, 90, 50, 90}}, {}},
      {"a bar over two others apart",
       {{1, 0, 10, 0, 10}, {2, 100, 200, 100, 200}, {3, 5, 150, 5, 150}},
       {{5, 10, {1, 3}}, {100, 150, {2, 3}}}},
      {"one bar hands over to the next inside a third",
       {{1, 0, 100, 0, 100}, {2, 10, 50, 10, 50}, {3, 50, 90, 50, 90}},
       {{10, 50, {1, 2}}, {50, 90, {1, 3}}}},
      {"equal bars overlap over their whole width",
       {{1, 20, 40, 20, 40}, {2, 20, 40, 20, 40}},
       {{20, 40, {1, 2}}}},
      {"only the visible parts count",
       {{1, -50, 30, 0, 30}, {2, -20, 40, 0, 40}},
       {{0, 30, {1, 2}}}},
      {"a third bar over the end of an overlap narrows it to that end",
       {{1, 0, 100, 0, 100}, {2, 50, 150, 50, 150}, {3, 90, 200, 90, 200}},
       {{90, 100, {1, 2, 3}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(findOverlaps(c.spans), c.want);
  }
}

TEST(GanttBarArrangementTest, OverlapsApartStaySeparate) {
  const std::vector<BarSpan> spans = {
      {1, 0, 30, 0, 30}, {2, 20, 50, 20, 50}, {3, 45, 80, 45, 80}, {4, 90, 95, 90, 95}};
  // Bar 2 takes part in both overlaps, yet they stay separate because the stretches 20 to 30 and
  // 45 to 50 do not meet. Bar 4 meets no other bar.
  EXPECT_EQ(findOverlaps(spans), (std::vector<OverlapSpan>{{20, 30, {1, 2}}, {45, 50, {2, 3}}}));
}

TEST(GanttBarArrangementTest, IntervalsThatCannotShowGetNoBar) {
  struct Case {
    const char* name;
    core::Date begin;
    core::Date end;
  };
  // Second 301 lies at x 401, past the right edge at 400. A bar that ends exactly at x 100 has no
  // visible width and is dropped as well.
  const Case cases[] = {
      {"begin later than end", at(50), at(40)}, {"no begin", core::Date(), at(40)},
      {"no end", at(40), core::Date()},         {"right of the body", at(301), at(400)},
      {"left of the body", at(-50), at(-1)},    {"ending at the body's left edge", at(-50), at(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RowLayout r = row();
    arrangeRowBars(r, {{1, c.begin, c.end, u"x"}}, frame());
    EXPECT_TRUE(r.bars.empty());
  }
}

TEST(GanttBarArrangementTest, ABarFromLeftOfTheBodyKeepsItsFullOutlineAndText) {
  RowLayout r = row();
  arrangeRowBars(r, {{9, at(-40), at(60), u"Build\nfoundations"}}, frame());
  ASSERT_EQ(r.bars.size(), 1u);
  const BarLayout& bar = r.bars[0];
  // Seconds -40 to 60 give 60 to 160. The full rectangle keeps the part outside the body, and the
  // visible one is cut at 100.
  EXPECT_EQ(bar.fullRect, core::Rect(60, 54, 160, 74));
  EXPECT_EQ(bar.visibleRect, core::Rect(100, 54, 160, 74));
  // The text area is the full rectangle less 2 px on each side, so text does not shift when the
  // bar is partly scrolled out.
  EXPECT_EQ(bar.textRect, core::Rect(62, 56, 158, 72));
  EXPECT_EQ(bar.outline, makeBarOutline(bar.fullRect, 3));
  EXPECT_EQ(bar.intervalId, 9u);
  EXPECT_EQ(bar.rowId, r.rowId);
}

TEST(GanttBarArrangementTest, BarTextsNeedTheRepresentationAndTheRoom) {
  struct Case {
    const char* name;
    bool show;
    int64_t seconds;
    int32_t barHeight;
    const char16_t* text;
    bool hasText;
  };
  // A text needs one digit and its margins: 6 + 2 + 2 = 10 px across and 10 + 2 + 2 = 14 px down.
  // A width of 9 or a height of 13 is one short, and the bar is then made without text.
  const Case cases[] = {
      {"room", true, 10, 20, u"t", true},       {"hidden", false, 10, 20, u"t", false},
      {"too narrow", true, 9, 20, u"t", false}, {"too low", true, 10, 13, u"t", false},
      {"no text", true, 10, 20, u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BarArrangeFrame f = frame();
    f.showIntervalTexts = c.show;
    f.barHeight = c.barHeight;
    RowLayout r = row();
    arrangeRowBars(r, {{1, at(0), at(c.seconds), c.text}}, f);
    ASSERT_EQ(r.bars.size(), 1u);
    EXPECT_EQ(r.bars[0].textRect.has_value(), c.hasText);
  }
}

TEST(GanttBarArrangementTest, OutlinesRoundTheirCornersOnlyWithRoom) {
  const BarOutline round = makeBarOutline(core::Rect(0, 0, 20, 10), 3);
  EXPECT_TRUE(round.roundLeft && round.roundRight);
  // The sides run clockwise from the top and stop 3 px short of the corners: the top edge goes
  // from 3 to 17 in a width of 20.
  EXPECT_EQ(round.segments,
            (std::vector<LineSegment>{
                {{3, 0}, {17, 0}}, {{20, 3}, {20, 7}}, {{17, 10}, {3, 10}}, {{0, 7}, {0, 3}}}));
  // The arcs are numbered clockwise from the top right corner, and their squares have a side of
  // twice the radius, 6.
  EXPECT_EQ(round.arcs, (std::map<int32_t, OutlineArc>{{0, arcInSquare(14, 0, 6, 90, -90)},
                                                       {1, arcInSquare(14, 4, 6, 0, -90)},
                                                       {2, arcInSquare(0, 4, 6, 270, -90)},
                                                       {3, arcInSquare(0, 0, 6, 180, -90)}}));

  // Two radii use up the whole width of 6, so the corners stay square. Two straight pieces replace
  // each arc, which makes 4 + 4 * 2 = 12 segments; numbers 1 and 2 meet in the top right corner.
  const BarOutline square = makeBarOutline(core::Rect(0, 0, 6, 10), 3);
  EXPECT_FALSE(square.roundLeft || square.roundRight);
  EXPECT_TRUE(square.arcs.empty());
  ASSERT_EQ(square.segments.size(), 12u);
  EXPECT_EQ(square.segments[1], (LineSegment{{3, 0}, {6, 0}}));
  EXPECT_EQ(square.segments[2], (LineSegment{{6, 0}, {6, 3}}));
  EXPECT_EQ(square.segments[11], (LineSegment{{0, 0}, {3, 0}}));
}

TEST(GanttBarArrangementTest, ValueTextsStandRightOfTheBars) {
  struct Case {
    const char* name;
    std::vector<int32_t> barRights;
    ValueTextInput value;
    std::optional<core::Rect> rect;
  };
  // The text starts 5 px after the rightmost bar, whatever the order of the bars: 220 + 5 = 225.
  // An editable value adds a digit of 6 and 2 more: 150 + 5 + 8 = 163. A bar ending at 396 would
  // put it at 401, past the row's end. A row that has intervals but no bar in view gets no text,
  // unlike a row without intervals.
  const Case cases[] = {
      {"after the rightmost bar",
       {150, 220, 180},
       {u"v", true, false},
       core::Rect(225, 50, 400, 80)},
      {"editable: room for a link", {150}, {u"v", true, true}, core::Rect(163, 50, 400, 80)},
      {"no intervals", {}, {u"v", false, false}, core::Rect(105, 50, 400, 80)},
      {"intervals out of view", {}, {u"v", true, false}, std::nullopt},
      {"empty text", {150}, {u"", true, false}, std::nullopt},
      {"no room left", {396}, {u"v", true, false}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RowLayout r = row();
    for (int32_t right : c.barRights) {
      BarLayout bar;
      // Only the full rectangle is filled in; the right edge is the part that the expected
      // positions depend on.
      bar.fullRect = core::Rect(right - 10, 54, right, 74);
      r.bars.push_back(bar);
    }
    arrangeValueText(r, c.value, ValueTextFrame{100, 5, 6, 2});
    EXPECT_EQ(r.valueTextRect, c.rect);
    // The text is stored just when it has a place, so a row never carries a text without a
    // rectangle.
    EXPECT_EQ(r.valueText, c.rect ? c.value.text : tql::WString());
  }
}

}  // namespace
}  // namespace chart::test
