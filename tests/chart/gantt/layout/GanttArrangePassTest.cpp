/*
 * Checks the rectangles that the arrange pass derives from measured metrics and a fake chart. The
 * fixture fills m_fields with fixed metrics; a test changes the chart or the metrics, calls
 * arrange() and reads the results from the same m_fields. Metrics and results share that
 * structure, so some tests assign measured() again before a second run, while others reuse it on
 * purpose to see old results replaced. With the default chart, a 50 px band stands above seven
 * rows of 30 px, and a day is 20 px wide.
 */
#include "gantt/layout/GanttArrangePass.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/gantt/layout/FakeGanttArrangeChart.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "module/ProcessServices.h"

namespace chart::test {
namespace {

constexpr uint64_t kDay = core::Date::kTicksPerDay;

// A negative count wraps when it is multiplied by the unsigned kDay, and the sum wraps back, so
// daysAfter(b, -10) is ten days before b.
core::Date daysAfter(core::Date date, int64_t days) {
  return core::Date::fromTicks(date.ticks() + days * kDay);
}
// Works in signed numbers, with 10,000 ticks to the second, so that negative seconds lead to an
// earlier date.
core::Date secondsAfter(core::Date date, int64_t seconds) {
  return core::Date::fromTicks(
      static_cast<uint64_t>(static_cast<int64_t>(date.ticks()) + seconds * 10000));
}

/// The metrics a layout pass leaves for a chart with 1 px lines and a band of 50 px on top.
GanttLayoutFields measured() {
  GanttLayoutFields f;
  f.gridLineWidth = 1;
  f.gridLineBefore = 0;
  f.gridLineAfter = 1;
  f.digitWidth = 6;
  f.digitHeight = 10;
  f.minScaleCellWidth = 9;
  // Row n starts at 50 + 30 * n while nothing is scrolled; the expected rectangles below rest on
  // these two heights.
  f.topBandHeight = 50;
  f.rowHeight = 30;
  f.barHeight = 20;
  f.barCornerRadius = 3;
  f.selectionFrameWidth = 2;
  f.barMargin = 5;
  f.scaleLabelMargin = core::Rect(2, 1, 2, 1);
  return f;
}

// Points count from 1 within series 1, so every row has a different key() for the maps of the fake
// chart.
std::vector<GanttValuePosition> rows(uint32_t count) {
  std::vector<GanttValuePosition> positions;
  for (uint32_t point = 1; point <= count; ++point)
    positions.push_back(GanttValuePosition{1, point});
  return positions;
}

class GanttArrangePassTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_scale = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
    ASSERT_TRUE(m_scale);
    // The chart gets a bare pointer; m_scale holds the reference that keeps the scale alive.
    m_chart.scale = m_scale.get();
    m_chart.positions = rows(7);
  }
  void TearDown() override {
    // Cleared before the reference is released, so the chart never points to a scale that may be
    // gone.
    m_chart.scale = nullptr;
    m_scale = nullptr;
    ValueTypeTest::TearDown();
  }

  // The chart is passed twice because it serves as both the layout source and the arrange source.
  // A new pass is made for each call, so what lasts between calls is in m_fields, the chart and
  // the routing.
  void arrange() { GanttArrangePass(m_fields, m_chart, m_chart, &m_routing).run(); }

  com::ComPtr<ITimeScale> m_scale;
  FakeGanttArrangeChart m_chart;
  GanttLayoutFields m_fields = measured();
  KeptRoutes m_routing;
  // Another name for the list in the routing: what a test stores here is what the next pass
  // receives.
  std::vector<LinkRouteInput>& m_routes = m_routing.routes;
};

TEST_F(GanttArrangePassTest, ThreeLevelsInFiftyPixelsGetStripsOfSixteenSixteenAndEighteen) {
  ASSERT_TRUE(m_scale->addLevel());
  ASSERT_TRUE(m_scale->addLevel());
  ASSERT_EQ(m_scale->countDisplayedLevels(), 3);
  arrange();
  EXPECT_EQ(m_fields.timeScaleRect, core::Rect(0, 0, 600, 50));
  ASSERT_TRUE(m_fields.timeScaleLevels);
  std::vector<core::Rect> bands;
  for (const TimeScaleLevelLayout& level : *m_fields.timeScaleLevels) bands.push_back(level.band);
  // 50 / 3 is 16, so the first two strips get 16 px and the last takes the remaining 18; the
  // strips leave no gap at the bottom of the band.
  EXPECT_EQ(bands, (std::vector<core::Rect>{{0, 0, 600, 16}, {0, 16, 600, 32}, {0, 32, 600, 50}}));
  // Days at 20 px: a period cell per day across each strip.
  EXPECT_EQ(m_fields.timeScaleLevels->front().periodicCells.size(), 30u);
}

TEST_F(GanttArrangePassTest, TheBodyHoldsTheRowsFromTheScrollPositionOn) {
  arrange();
  // Seven rows of 30 px end at 50 + 210 = 260, so the body stops there and not at the plot's
  // bottom, 400.
  EXPECT_EQ(m_fields.bodyRect, core::Rect(0, 50, 600, 260));
  EXPECT_EQ(m_fields.timeAxisRect, core::Rect(0, 0, 600, 260));
  ASSERT_EQ(m_fields.rows.size(), 7u);
  // The view ends where the plot does: 600 / 20 = 30 days after it begins.
  EXPECT_EQ(m_fields.viewEnd, daysAfter(m_chart.begin, 30));

  m_chart.verticalScrollBar = true;
  // The scroll position counts rows, not pixels: 3 skips three rows, and the other four end at 50
  // + 120 = 170.
  m_chart.scrollPosition = 3;
  m_fields = measured();
  arrange();
  EXPECT_EQ(m_fields.bodyRect, core::Rect(0, 50, 600, 170));
  ASSERT_EQ(m_fields.rows.size(), 4u);
  // The first row laid out is the fourth position, and it stands directly below the band.
  EXPECT_EQ(m_fields.rows[0].rowId, m_chart.positions[3].key());
  EXPECT_EQ(m_fields.rows[0].rowRect.top, 50);
}

TEST_F(GanttArrangePassTest, AChartWithoutRowsStillLaysOutItsBand) {
  m_chart.positions.clear();
  // The background, the whole interval and the dragged bar set here all meet the view, so their
  // missing rectangles come from the body having no height.
  m_chart.background = {{daysAfter(m_chart.begin, -5), daysAfter(m_chart.begin, 50), {}}};
  m_chart.autoDetect = true;
  m_chart.wholeBegin = daysAfter(m_chart.begin, 5);
  m_chart.tracked = GanttTrackedBar{m_chart.begin, daysAfter(m_chart.begin, 2), 60, 80};
  arrange();
  EXPECT_EQ(m_fields.bodyRect, core::Rect(0, 50, 600, 50));
  EXPECT_TRUE(m_fields.backgroundIntervalRects.empty());
  EXPECT_FALSE(m_fields.outboundBeforeRect);
  EXPECT_FALSE(m_fields.trackingRects);
  EXPECT_TRUE(m_fields.rows.empty());
  ASSERT_TRUE(m_fields.timeScaleLevels);
  EXPECT_EQ(m_fields.timeScaleLevels->size(), 1u);
}

TEST_F(GanttArrangePassTest, TheLegendSeparatorTakesALineFromTheChartRect) {
  struct Case {
    const char* name;
    int32_t placement;
    bool verticalScrollBar;
    bool horizontalScrollBar;
    std::optional<core::Point> start;
    std::optional<core::Point> end;
    core::Rect chart;
  };
  // The line takes the outermost pixel on the legend's side: on the right it stands at x 599 and
  // the chart ends there, on the left it stands at 0 and the chart starts at 1. A scroll bar on
  // that same side replaces the line, and the chart keeps its full size; one on another side has
  // no effect, as the left case shows.
  const Case cases[] = {
      {"auto", 0, false, false, core::Point(599, 0), core::Point(599, 400), {0, 0, 599, 400}},
      {"right", 2, false, false, core::Point(599, 0), core::Point(599, 400), {0, 0, 599, 400}},
      {"right beside a scroll bar", 2, true, false, std::nullopt, std::nullopt, {0, 0, 600, 400}},
      {"left", 1, true, false, core::Point(0, 0), core::Point(0, 400), {1, 0, 600, 400}},
      {"top", 3, false, false, core::Point(0, 0), core::Point(600, 0), {0, 1, 600, 400}},
      {"bottom", 4, false, false, core::Point(0, 399), core::Point(600, 399), {0, 0, 600, 399}},
      {"bottom above a scroll bar", 4, false, true, std::nullopt, std::nullopt, {0, 0, 600, 400}},
      {"by coordinates", 5, false, false, std::nullopt, std::nullopt, {0, 0, 600, 400}},
      {"none", 6, false, false, std::nullopt, std::nullopt, {0, 0, 600, 400}},
  };
  // The fields are not reset between the cases, so a case without a line also proves that the line
  // of an earlier case is removed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_chart.legend = c.placement;
    m_chart.verticalScrollBar = c.verticalScrollBar;
    m_chart.horizontalScrollBar = c.horizontalScrollBar;
    arrange();
    EXPECT_EQ(m_fields.legendSeparatorStart, c.start);
    EXPECT_EQ(m_fields.legendSeparatorEnd, c.end);
    EXPECT_EQ(m_fields.chartRect, c.chart);
  }
}

TEST_F(GanttArrangePassTest, BackgroundIntervalsCoverTheirPartOfTheView) {
  const core::Date b = m_chart.begin;
  m_chart.background = {{daysAfter(b, -10), daysAfter(b, 100), {}},  // the whole view
                        {daysAfter(b, -10), b, {}},                  // ends where the view starts
                        {daysAfter(b, 2), daysAfter(b, 5), {}},
                        {daysAfter(b, 31), daysAfter(b, 40), {}}};  // after the view
  arrange();
  std::vector<core::Rect> rects;
  for (const BackgroundIntervalRect& r : m_fields.backgroundIntervalRects) rects.push_back(r.rect);
  // The first interval is cut to the view, 0 to 600; days 2 to 5 become 40 to 100. The other two
  // lie outside or merely touch the start of the view and leave no rectangle.
  EXPECT_EQ(rects, (std::vector<core::Rect>{{0, 50, 600, 260}, {40, 50, 100, 260}}));
}

TEST_F(GanttArrangePassTest, OutboundRegionsNeedMoreThanOnePixel) {
  struct Case {
    const char* name;
    int64_t beginSeconds;
    int64_t endSeconds;
    std::optional<core::Rect> before;
    std::optional<core::Rect> after;
  };
  // 20 px a day: 4320 s a pixel; the view runs 30 days.
  const Case cases[] = {
      {"both", 10 * 86400, 25 * 86400, core::Rect(0, 50, 200, 260), core::Rect(500, 50, 600, 260)},
      {"one pixel each", 4320, 30 * 86400 - 4320, std::nullopt, std::nullopt},
      {"two pixels each", 2 * 4320, 30 * 86400 - 2 * 4320, core::Rect(0, 50, 2, 260),
       core::Rect(598, 50, 600, 260)},
      {"inside the whole interval", -86400, 31 * 86400, std::nullopt, std::nullopt},
  };
  m_chart.autoDetect = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_chart.wholeBegin = secondsAfter(m_chart.begin, c.beginSeconds);
    m_chart.wholeEnd = secondsAfter(m_chart.begin, c.endSeconds);
    arrange();
    EXPECT_EQ(m_fields.outboundBeforeRect, c.before);
    EXPECT_EQ(m_fields.outboundAfterRect, c.after);
  }
  // Ten days before the whole interval would give a region of 200 px, but a transparent chart gets
  // none.
  m_chart.transparent = true;
  m_chart.wholeBegin = daysAfter(m_chart.begin, 10);
  arrange();
  EXPECT_FALSE(m_fields.outboundBeforeRect);
}

TEST_F(GanttArrangePassTest, ADraggedBarReachesAtMostTwentyPixelsPastTheBody) {
  // The bar begins 100 days early, at pixel -2000, and is cut to 20 px left of the body, at -20.
  // Its end on day 3 stays at 60.
  m_chart.tracked =
      GanttTrackedBar{daysAfter(m_chart.begin, -100), daysAfter(m_chart.begin, 3), 84, 104};
  arrange();
  ASSERT_TRUE(m_fields.trackingRects);
  EXPECT_EQ(m_fields.trackingRects->first, core::Rect(-20, 84, 60, 104));
  // The second rectangle spans the body's full width at the height of the bar.
  EXPECT_EQ(m_fields.trackingRects->second, core::Rect(0, 84, 600, 104));
}

TEST_F(GanttArrangePassTest, EmptyBandsNeedAnExplicitHeightOfTheLineAndThree) {
  m_fields.explicitTopBandHeight = 3;
  m_fields.explicitBottomBandHeight = 30;
  arrange();
  // The top band holds the scale; the bottom one is fixed and empty.
  ASSERT_EQ(m_fields.emptyScaleBands.size(), 1u);
  const EmptyScaleBand& band = m_fields.emptyScaleBands[0];
  // The band takes the lowest 30 px, 370 to 400. Its line lies along the top edge, next to the
  // chart, so the inner area starts at 372 but ends just one pixel before the other edges.
  EXPECT_EQ(band.band, core::Rect(0, 370, 600, 400));
  EXPECT_EQ(band.inner, core::Rect(1, 372, 599, 399));
  EXPECT_EQ(band.lineStart, core::Point(0, 370));

  m_scale->setLocation(1);
  m_fields = measured();
  // The line of 1 px and three more make 4, the least height that gives a band; its inner area is
  // then one pixel high, from 1 to 2.
  m_fields.explicitTopBandHeight = 4;
  m_fields.explicitBottomBandHeight = 30;
  m_fields.bottomBandHeight = 30;
  arrange();
  // With the scale at the bottom only the empty top band is made.
  ASSERT_EQ(m_fields.emptyScaleBands.size(), 1u);
  EXPECT_EQ(m_fields.emptyScaleBands[0].band, core::Rect(0, 0, 600, 4));
  EXPECT_EQ(m_fields.emptyScaleBands[0].inner, core::Rect(1, 1, 599, 2));
}

TEST_F(GanttArrangePassTest, RowsCarryTheirBarsOverlapsAndValueTexts) {
  const core::Date b = m_chart.begin;
  const uint64_t first = m_chart.positions[0].key();
  // The last value of an entry says whether the interval is shown. Interval 4 is not, so it gets
  // no bar and its later end, day 9, does not move the value text.
  m_chart.intervals[first] = {{1, b, daysAfter(b, 5), u"one\ntwo", true},
                              {2, daysAfter(b, 2), daysAfter(b, 7), u"", true},
                              {3, daysAfter(b, 3), daysAfter(b, 4), u"", true},
                              {4, daysAfter(b, 3), daysAfter(b, 9), u"", false}};
  m_chart.valueTexts[first] = u"Stage";
  m_chart.valueTexts[m_chart.positions[1].key()] = u"Empty";
  m_chart.valueTextPlacement = 1;
  arrange();
  ASSERT_EQ(m_fields.rows.size(), 7u);
  const RowLayout& row = m_fields.rows[0];
  ASSERT_EQ(row.bars.size(), 3u);
  EXPECT_EQ(row.bars[0].fullRect, core::Rect(0, 54, 100, 74));
  // A bar shows just the first line of its text.
  EXPECT_EQ(row.bars[0].text, tql::WString(u"one"));
  // Bars 1 and 2 overlap over days 2-5; bar 3 (days 3-4) joins that overlap and narrows it.
  ASSERT_EQ(row.overlaps.size(), 1u);
  EXPECT_EQ(row.overlaps[0].rect, core::Rect(60, 54, 80, 74));
  EXPECT_EQ(row.overlaps[0].intervalIds, (std::set<uint64_t>{1, 2, 3}));
  // The text starts 5 px after the rightmost bar: bar 2 ends on day 7, at 140, which gives 145.
  EXPECT_EQ(row.valueTextRect, core::Rect(145, 50, 600, 80));
  EXPECT_EQ(row.valueText, tql::WString(u"Stage"));
  // A row without intervals has its text 5 px from the left edge of the body.
  EXPECT_EQ(m_fields.rows[1].valueTextRect, core::Rect(5, 80, 600, 110));
}

TEST_F(GanttArrangePassTest, LinkPathsFollowTheVerticalScroll) {
  const uint64_t t0 = m_chart.begin.ticks();
  m_fields.linkCornerRadius = 3;
  m_fields.linkArrowLength = 5;
  m_routes.resize(1);
  // Route points hold ticks across and pixels down, so the pass has to turn the ticks into pixels:
  // day 2 is 40, and the first segment starts 5 px further on.
  m_routes[0].polylines = {{{t0 + 2 * kDay, 125}, {t0 + 6 * kDay, 125}}};
  arrange();
  ASSERT_EQ(m_fields.linkPaths.size(), 1u);
  EXPECT_EQ(m_fields.linkPaths[0].pieces[0].segments[0].from, core::Point(45, 125));

  m_chart.verticalScrollBar = true;
  m_chart.scrollPosition = 1;
  // The fields keep the link metrics set above, and the second run replaces the path instead of
  // adding one. One row scrolled away lifts it by 30, from 125 to 95.
  arrange();
  ASSERT_EQ(m_fields.linkPaths.size(), 1u);
  EXPECT_EQ(m_fields.linkPaths[0].pieces[0].segments[0].from, core::Point(45, 95));
}

TEST_F(GanttArrangePassTest, TheCornerCellNeedsTheCaptionColumnAndLaidOutLevels) {
  // The column is 80 px wide and still has no height; the corner cell takes its height from the
  // band and moves the start of the time scale to 80.
  m_fields.captionColumn = CaptionColumn{core::Rect(0, 0, 80, 0), {}};
  m_chart.title = u"Tasks";
  arrange();
  ASSERT_TRUE(m_fields.cornerCell);
  EXPECT_EQ(m_fields.cornerCell->cell, core::Rect(0, 0, 80, 50));
  EXPECT_EQ(m_fields.cornerCell->title, tql::WString(u"Tasks"));
  EXPECT_EQ(m_fields.timeScaleRect.left, 80);

  m_fields = measured();
  m_fields.captionColumn = CaptionColumn{core::Rect(0, 0, 80, 0), {}};
  // Without a band no levels are laid out, and the corner cell goes with them although the column
  // is there.
  m_fields.topBandHeight = 0;
  arrange();
  EXPECT_FALSE(m_fields.timeScaleLevels);
  EXPECT_FALSE(m_fields.cornerCell);

  // The opposite case: measured() has no caption column, so the levels appear without a corner
  // cell.
  m_fields = measured();
  arrange();
  EXPECT_TRUE(m_fields.timeScaleLevels);
  EXPECT_FALSE(m_fields.cornerCell);
}

TEST_F(GanttArrangePassTest, AScaleOfZeroShowsNoTime) {
  // No length in pixels stands for any time at this scale, so the view ends where it begins and
  // bars, backgrounds and cells are left out. Rows and levels do not depend on the scale and
  // remain.
  m_chart.pixelsPerSecond = 0.0;
  m_chart.intervals[m_chart.positions[0].key()] = {
      {1, m_chart.begin, daysAfter(m_chart.begin, 5), u"", true}};
  m_chart.background = {{m_chart.begin, daysAfter(m_chart.begin, 3), {}}};
  arrange();
  EXPECT_EQ(m_fields.viewEnd, m_chart.begin);
  EXPECT_TRUE(m_fields.backgroundIntervalRects.empty());
  ASSERT_FALSE(m_fields.rows.empty());
  EXPECT_TRUE(m_fields.rows[0].bars.empty());
  ASSERT_TRUE(m_fields.timeScaleLevels);
  EXPECT_TRUE(m_fields.timeScaleLevels->front().periodicCells.empty());
}

TEST_F(GanttArrangePassTest, WithoutALayoutEverythingStaysEmpty) {
  // Fields without metrics stand for a chart that was never measured. The chart rectangle still
  // follows from the plot, but the seven rows and the background get no place.
  m_fields = GanttLayoutFields();
  m_chart.background = {{m_chart.begin, daysAfter(m_chart.begin, 3), {}}};
  arrange();
  EXPECT_EQ(m_fields.chartRect, core::Rect(0, 0, 600, 400));
  EXPECT_TRUE(m_fields.bodyRect.isEmpty());
  EXPECT_TRUE(m_fields.timeScaleRect.isEmpty());
  EXPECT_FALSE(m_fields.timeScaleLevels);
  EXPECT_TRUE(m_fields.rows.empty());
  EXPECT_TRUE(m_fields.backgroundIntervalRects.empty());
  EXPECT_FALSE(m_fields.cornerCell);
}

}  // namespace
}  // namespace chart::test
