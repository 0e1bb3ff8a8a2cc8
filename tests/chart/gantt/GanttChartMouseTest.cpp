// The Gantt chart's mouse and key entry points over a painted chart: selection, hover, the row
// walk, and an interval drag carried through the host's tracking.
#include <gtest/gtest.h>

#include "chart/gantt/GanttDrawnChartTestSupport.h"
#include "chart/gantt/GanttTrackingHostTestSupport.h"
#include "gantt/paint/GanttKeyboardNavigation.h"

namespace chart::test {
namespace {

using Calls = std::vector<std::string>;

// Drives the chart's pointer and key calls directly and checks both the chart's state and the
// calls its host hears. Each test starts from build(), which registers the host class once, makes
// and paints the chart, then empties the call list. Painting matters because hits are answered
// from the regions the last paint drew. A press on a bar runs the whole drag inside hitTest:
// TrackingHost::run is called in the middle of it and its result decides whether the change is
// kept. TrackingHost's members are static, so they are shared by the tests and must be reset after
// each one.
class GanttChartMouseTest : public GanttDrawnChartTest {
 protected:
  // The callbacks the tests install capture locals of the test body by reference, and those are
  // gone by now, so they are dropped before anything else can call them. The charts are released
  // before the host class is revoked, and the base fixture is torn down last.
  void TearDown() override {
    TrackingHost::calls.clear();
    TrackingHost::overlays.clear();
    TrackingHost::run = nullptr;
    TrackingHost::onChange = nullptr;
    releaseCharts();
    if (m_hostRegistered) process().revokeClass(g_trackingHostRecord, chartModule());
    GanttDrawnChartTest::TearDown();
  }
  /// Row 0 holds bar A over days 1-3, row 1 bar B over days 5-8, row 2 nothing; every value may
  /// be edited, and the chart's host notes what it hears.
  GanttChart& build() {
    // A test may call build() again: the class is registered the first time only, and the flag
    // also tells TearDown whether there is something to revoke.
    if (!m_hostRegistered) {
      EXPECT_EQ(process().registerClass(g_trackingHostRecord, chartModule()), S_OK);
      m_hostRegistered = true;
    }
    GanttChart& chart = makeChart(3);
    a = addBar(chart, rows[0], day(1), day(3), u"A");
    b = addBar(chart, rows[1], day(5), day(8), u"B");
    for (uint64_t row : rows) chart.getValue(row, false, true)->setEdit(true);
    paint(chart);
    // Making and painting the chart may already have reached the host. Emptying the list here lets
    // a test compare the complete list with what its own actions cause.
    TrackingHost::calls.clear();
    return chart;
  }
  // The selection is read into a fresh object on each call, so a result taken earlier does not
  // follow later changes of the chart.
  static IdSelection values(GanttChart& chart) {
    IdSelection out;
    chart.getSelectedValues(out);
    return out;
  }
  static IdSelection intervals(GanttChart& chart) {
    IdSelection out;
    chart.getSelectedIntervals(out);
    return out;
  }
  static Calls& calls() { return TrackingHost::calls; }

  IGanttChartInterval* a = nullptr;
  IGanttChartInterval* b = nullptr;

 private:
  bool m_hostRegistered = false;
};

TEST_F(GanttChartMouseTest, APressSelectsTheBarAndItsRowAndTellsTheHostIntervalsFirst) {
  GanttChart& chart = build();
  // The whole tracking has run by the time hitTest returns, so the checks below see the state
  // after the drag has ended.
  EXPECT_FALSE(chart.hitTest(middleOf(barOf(chart, a->getId())), 0, 0));
  EXPECT_EQ(intervals(chart).keys, std::set<uint64_t>{a->getId()});
  EXPECT_EQ(values(chart).keys, std::set<uint64_t>{rows[0]});
  EXPECT_EQ(values(chart).current, rows[0]);
  // The press then hands the bar to the host's tracking, which here abandons it.
  EXPECT_EQ(calls(), (Calls{"intervals", "values", "begin", "run", "end"}));
  EXPECT_FALSE(chart.isDragging());

  // The drag's end refreshed the chart, which forgets its regions until it is painted again. Then
  // the empty part of another row drops the bar without a notice and selects that row.
  EXPECT_TRUE(chart.drawnRegionsEmpty());
  paint(chart);
  // The calls of the first press are dropped, so the list compared below belongs to the second
  // press alone.
  calls().clear();
  const core::Rect row2 = rowOf(chart, rows[2]);
  // Row 2 has no bar, so a point just inside its right edge hits only the row. With no bar under
  // the press no tracking starts, and "values" is the single call expected.
  chart.hitTest(core::Point(row2.right - 2, row2.top + 1), 0, 0);
  EXPECT_TRUE(intervals(chart).keys.empty());
  EXPECT_EQ(values(chart).keys, std::set<uint64_t>{rows[2]});
  EXPECT_EQ(calls(), Calls{"values"});
}

TEST_F(GanttChartMouseTest, AMoveKeepsTheBarUnderThePointerAsTheHoveredOne) {
  GanttChart& chart = build();
  const core::Rect bar = barOf(chart, b->getId());
  // The hit area is slightly larger than the drawn bar: one pixel past the right side still
  // counts, three pixels past it no longer do.
  chart.hitDetail(core::Point(bar.right + 1, bar.bottom));
  EXPECT_EQ(chart.getLastCurrentIntervalId(), b->getId())
      << "a pixel beyond the side and the bottom edge count";
  chart.hitDetail(core::Point(bar.right + 3, bar.top));
  EXPECT_EQ(chart.getLastCurrentIntervalId(), 0u);
  // The pointer then goes to the middle of the same bar, where it would otherwise be a sure hit,
  // so the zero id can come only from the selection mode.
  chart.setIntervalSelectionMode(2);
  chart.hitDetail(middleOf(bar));
  EXPECT_EQ(chart.getLastCurrentIntervalId(), 0u)
      << "without interval selection nothing is hovered";
}

// The cases share one chart and run in order, each starting from the selection the previous one
// left: nothing, then row 2, row 1, rows 0 and 1 (kept for two cases), and row 2 again. Moving or
// inserting a case changes what the later ones must expect.
TEST_F(GanttChartMouseTest, KeysWalkTheRowsAndOnlyTheListedKeysAreHandled) {
  GanttChart& chart = build();
  // The selected set holds row indexes, not ids; the loop turns them into row keys before
  // comparing. The handled flag is separate from the effect: a stop flag yields true although the
  // selection stays as it was.
  struct Case {
    const char* name;
    int32_t key, stopA, range, stopC;
    bool handled;
    std::set<uint64_t> selected;
  } cases[] = {
      {"Down without a current row takes the last visible one", kGanttKeyDown, 0, 0, 0, true, {2}},
      {"Up steps back", kGanttKeyUp, 0, 0, 0, true, {1}},
      {"Home with the range key extends to the first", kGanttKeyHome, 0, 1, 0, true, {0, 1}},
      {"a stop flag answers and changes nothing", kGanttKeyEnd, 1, 0, 0, true, {0, 1}},
      {"Left is not handled", 0x25, 0, 0, 0, false, {0, 1}},
      {"End replaces the selection by the last row", kGanttKeyEnd, 0, 0, 0, true, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(chart.interact(c.key, c.stopA, c.range, c.stopC), c.handled);
    std::set<uint64_t> want;
    for (uint64_t index : c.selected) want.insert(rows[index]);
    EXPECT_EQ(values(chart).keys, want);
  }
}

// The run callback stands for the host's tracking loop and is called from within hitTest, so the
// locals it captures are still alive. It takes its readings in mid-drag, and the checks on the
// final interval follow once hitTest has returned.
TEST_F(GanttChartMouseTest, ADragThroughTheHostMovesTheIntervalOnceItCompletes) {
  GanttChart& chart = build();
  const core::Rect bar = barOf(chart, b->getId());
  // The plot's scale is in pixels per second, and a day has 86400 seconds. The assertion below
  // keeps a day wide enough for a two-day move to be clearly more than rounding.
  const double pixelsPerDay = chart.plotOrigin().pixelsPerSecond * 86400.0;
  ASSERT_GT(pixelsPerDay, 4.0);
  const core::Point press = middleOf(bar);
  // The cast cuts off the fraction of a pixel, so the pointer moves by up to one pixel less than
  // two days. At 50.4 pixels a day, for example, it moves 100 pixels and not 100.8.
  const core::Point to(press.x - static_cast<int32_t>(2 * pixelsPerDay), press.y);
  core::Date displayedBegin, displayedEnd, draggedBegin, draggedEnd;
  tql::WString tip;
  TrackingHost::run = [&] {
    EXPECT_TRUE(chart.isDragging());
    // The middle of the bar answers 3, and the drag then moves both dates. The right edge answers
    // 2 in the scrolling test, where the End is the date that is dragged.
    EXPECT_EQ(chart.hitTestDrag(press), 3);
    chart.dragTo(to);
    int32_t top = 0, bottom = 0;
    chart.getDragFeedback(draggedBegin, top, draggedEnd, bottom);
    EXPECT_EQ(top, bar.top);
    chart.getDisplayedInterval(displayedBegin, displayedEnd);
    core::Point at;
    core::Font font;
    EXPECT_TRUE(chart.getDragToolTip(at, font, tip));
    // The host repaints while it tracks: the feedback is its to draw, clipped to the bar's row.
    paint(chart);
    // A result of 1 completes the drag and lets the change reach the interval; 0 abandons it.
    return 1;
  };
  std::vector<core::Value> event;
  // The arguments are copied, because they are looked at only after the event has returned. The
  // first one is the interval, and the second is the flag by which a handler can refuse the
  // change.
  TrackingHost::onChange = [&](std::vector<core::Value>& arguments) { event = arguments; };
  chart.hitTest(press, 0, 0);

  EXPECT_FALSE(chart.isDragging());
  // The bar moved by the pointer's two days and kept its length of three.
  EXPECT_NEAR(static_cast<double>((draggedBegin - day(3)).ticks()), 0.0,
              kDayTicks / pixelsPerDay + 1);
  EXPECT_EQ((draggedEnd - draggedBegin).ticks(), 3 * kDayTicks);
  // The interval must get exactly the dates the feedback showed, not dates worked out a second
  // time with other rounding.
  EXPECT_EQ(b->getBegin(), draggedBegin);
  EXPECT_EQ(b->getEnd(), draggedEnd);
  EXPECT_EQ(displayedBegin, day(0));
  EXPECT_EQ(displayedEnd, day(10));
  EXPECT_NE(tip.view().find(u" - "), std::u16string_view::npos);
  ASSERT_EQ(event.size(), 2u);
  EXPECT_EQ(event[0].queryObject<IGanttChartInterval>().get(), b);
  // The overlay comes from the paint made inside run. Its left edge lies before the old bar
  // because the drag went towards earlier dates.
  ASSERT_FALSE(TrackingHost::overlays.empty());
  const GanttDragOverlay& overlay = TrackingHost::overlays.back();
  EXPECT_EQ(overlay.feedback.top, bar.top);
  EXPECT_LT(overlay.feedback.left, bar.left);
  EXPECT_EQ(overlay.clip.top, bar.top);
  EXPECT_LE(overlay.clip.left, overlay.feedback.left);
  EXPECT_GE(overlay.clip.right, overlay.feedback.right);
}

// The callback returns 1, so the drag itself completes and the refusal comes from the handler
// alone. The event is still raised once, and the interval keeps days 5 to 8.
TEST_F(GanttChartMouseTest, AHandlerThatRefusesTheChangeGetsTheOldDatesBack) {
  GanttChart& chart = build();
  const core::Rect bar = barOf(chart, b->getId());
  TrackingHost::run = [&] {
    chart.dragTo(core::Point(bar.right + 40, (bar.top + bar.bottom) / 2));
    return 1;
  };
  TrackingHost::onChange = [](std::vector<core::Value>& arguments) {
    arguments[1] = core::Value(true);
  };
  // The press is on the right edge, so this drag would have changed the End and not moved the bar.
  chart.hitTest(core::Point(bar.right, (bar.top + bar.bottom) / 2), 0, 0);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "change"), 1);
  EXPECT_EQ(b->getBegin(), day(5));
  EXPECT_EQ(b->getEnd(), day(8));
}

TEST_F(GanttChartMouseTest, WhileABarIsDraggedPastTheViewTheScrollFollowsItsLeadingEdge) {
  GanttChart& chart = build();
  // Fixed cells of a day over sixty days are wider than the plot: the rows scroll sideways.
  chart.setScaleKeeping(0);
  chart.setFixedScale(3.0, 30);
  chart.setWholeInterval(day(0), day(60), true);
  paint(chart);
  const core::Rect bar = barOf(chart, b->getId());
  const GanttPlotOrigin origin = chart.plotOrigin();
  ContentExtent before, beforeRows;
  chart.getContentExtent(before, beforeRows, chart.getLayoutEngine());
  ASSERT_TRUE(before.scrollable);
  // The view starts at the very beginning, so a position above zero later on can come only from
  // the drag.
  ASSERT_EQ(before.position, 0);

  ContentExtent during, rowsDuring;
  core::Date draggedEnd;
  TrackingHost::run = [&] {
    EXPECT_EQ(chart.hitTestDrag(core::Point(bar.right, bar.top + 1)), 2);
    // The pointer is held 200 pixels to the right of the plot. It does not move again, so from
    // here on each autoScrollStep call carries the End further.
    chart.dragTo(core::Point(origin.rightX + 200, bar.top + 1));
    EXPECT_TRUE(chart.isPointerOutside());
    for (int step = 0; step < 5; ++step) chart.autoScrollStep();
    core::Date begin;
    int32_t top = 0, bottom = 0;
    chart.getDragFeedback(begin, top, draggedEnd, bottom);
    during.position = 0;
    chart.getContentExtent(during, rowsDuring, chart.getLayoutEngine());
    // The drag is abandoned on purpose: the scroll is measured while it runs, and the interval
    // must come out unchanged.
    return 0;
  };
  chart.hitTest(core::Point(bar.right, bar.top + 1), 0, 0);

  // Five steps of 200 pixels moved the End well past the view, and the view came after it.
  ASSERT_GT(draggedEnd, day(30));
  ASSERT_TRUE(during.scrollable);
  EXPECT_GT(during.position, 0);
  const double secondsPerPixel = 1.0 / origin.pixelsPerSecond;
  // Scroll positions run from 0 to highest, so highest + 1 of them cover the sixty days. With
  // highest at 5999 and position at 1000, the view begins at 1000 * 5184000 / 6000 = 864000
  // seconds, which is day 10.
  const double viewBeginSeconds = during.position * (60.0 * 86400.0) / (during.highest + 1);
  // A second has 10000 ticks, so the division brings the End to the same unit as the start of the
  // view.
  const double endSeconds = static_cast<double>((draggedEnd - day(0)).ticks()) / 10000.0;
  // Together the two checks say that the dragged End lies between the left and the right side of
  // the view, with one pixel allowed at either side for rounding.
  EXPECT_LE(viewBeginSeconds, endSeconds + secondsPerPixel);
  EXPECT_GE(viewBeginSeconds + (origin.rightX - origin.x) * secondsPerPixel,
            endSeconds - secondsPerPixel);
  // The abandoned drag left the interval as it was.
  EXPECT_EQ(b->getEnd(), day(8));
}

TEST_F(GanttChartMouseTest, APressOnAnExpandMarkTogglesThePointAndSelectsNothing) {
  GanttChart& chart = build();
  IChartItemStore& points = *chart.getPointStore();
  // A row key holds the point's id in its upper 32 bits and the series' id in the lower ones, so
  // 0x0000000500000002 belongs to point 5.
  const uint32_t parent = static_cast<uint32_t>(rows[0] >> 32);
  // The mark is drawn for a point that has a child. The chart has to be painted again after the
  // child is added, or there is no mark region to press.
  points.addItem(parent);
  paint(chart);
  ASSERT_FALSE(chart.drawnRegions().expandMarks.empty());
  const GanttPointRegion mark = chart.drawnRegions().expandMarks.front();
  ASSERT_EQ(mark.pointId, parent);
  // The state is read beforehand, so the test asks only for a change and does not depend on
  // whether a point starts out expanded.
  const bool expanded = points.getItem(parent)->isExpanded();
  chart.hitTest(middleOf(mark.rect), 0, 0);
  EXPECT_NE(points.getItem(parent)->isExpanded(), expanded);
  EXPECT_TRUE(values(chart).keys.empty());
  EXPECT_TRUE(calls().empty()) << "no selection notice and no drag";
}

}  // namespace
}  // namespace chart::test
