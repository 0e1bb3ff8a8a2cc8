// Dragging an interval: the hit test, the steps against the date bounds, and the protocol with
// the host's tracking and the application's event.
#include <gtest/gtest.h>

#include <functional>

#include "chart/gantt/GanttDataTestSupport.h"
#include "gantt/GanttDateRange.h"
#include "gantt/GanttIntervalDrag.h"
#include "platform/core/Thread.h"

namespace chart::test {
namespace {

// Drives GanttIntervalDrag without a real chart or mouse. FakeDragHost supplies the drawn bars,
// the time axis and the tracking loop, and counts the calls made back to it, while the intervals
// live in the fake chart's data. A test files a bar with addBar and calls track, which starts the
// drag with a press; the test's steps then run inside runTracking, where a real host would be
// following the pointer. The answer of runTracking and the application's event decide whether the
// interval takes the dragged dates.
constexpr int64_t kDay = int64_t{core::Date::kTicksPerDay};
// The mapping counts pixels per second, so a day's 86400 seconds come to one pixel: x 5 stands for
// 6 January 2024.
constexpr double kPixelPerDay = 1.0 / 86400.0;

/// The chart side of a drag over the fake chart's own data: one pixel is one day from 2024-01-01
/// at x 0 to x 1000.
class FakeDragHost : public GanttDragHost {
 public:
  explicit FakeDragHost(FakeGanttChart& chart) : chart(chart) {}

  bool isHostRuntimeMode() override { return runtime; }
  std::span<const GanttIntervalRegion> intervalRegions() override { return regions; }
  GanttTimeMapping timeMapping() override { return mapping; }
  // Makes the value if the chart has none yet, so a drag over a bar gets a value object to ask.
  com::ComPtr<IGanttChartValue> displayedValue(uint64_t valueId) override {
    return chart.data.getValueObject(valueId, false, true);
  }
  com::ComPtr<IGanttChartInterval> displayedInterval(uint64_t valueId,
                                                     uint64_t intervalId) override {
    return chart.data.findInterval(valueId, intervalId, false);
  }
  core::Date getBeginOfWholeInterval() override { return wholeBegin; }
  core::Date getEndOfWholeInterval() override { return wholeEnd; }
  void ensureAutoWholeInterval() override {}
  void refresh() override { ++refreshes; }
  void requestRedraw() override { ++redraws; }
  bool hasTrackingSink() override { return sink; }
  void beginTracking() override { ++begun; }
  void endTracking() override { ++ended; }
  // With no run set, tracking ends at once with 0, the answer that drops the change.
  int32_t runTracking() override { return run ? run() : 0; }
  // Counted before the handler runs, so a change that the handler refuses still counts as an
  // event.
  void fireIntervalChange(std::vector<core::Value>& params) override {
    ++events;
    if (handler) handler(params);
  }
  void updateTracking() override { ++updates; }

  FakeGanttChart& chart;
  bool runtime = true;
  bool sink = true;
  std::vector<GanttIntervalRegion> regions;
  GanttTimeMapping mapping{core::Date(2024, 1, 1), 0, 1000, kPixelPerDay};
  core::Date wholeBegin = core::Date(2024, 1, 1);
  core::Date wholeEnd = core::Date(2024, 2, 1);
  std::function<int32_t()> run;
  std::function<void(std::vector<core::Value>&)> handler;
  int refreshes = 0, redraws = 0, begun = 0, ended = 0, events = 0, updates = 0;
};

class GanttIntervalDragTest : public GanttDataTest {
 protected:
  void SetUp() override {
    GanttDataTest::SetUp();
    m_host = std::make_unique<FakeDragHost>(chart());
    m_drag = std::make_unique<GanttIntervalDrag>(*m_host);
  }
  // The drag refers to the host and the host to the chart, so they go in that order, before the
  // base class destroys the chart.
  void TearDown() override {
    m_drag.reset();
    m_host.reset();
    GanttDataTest::TearDown();
  }

  /// An editable interval begin..end under valueKey, drawn as the bar left..right over rows 10..20.
  IGanttChartInterval* addBar(uint64_t valueKey, core::Date begin, core::Date end, int32_t left,
                              int32_t right, bool editable = true) {
    IGanttChartInterval* interval = data().addInterval(valueKey, false, true);
    interval->setBegin(begin);
    interval->setEnd(end);
    // Editing is switched on the value, not the interval, so it applies to every bar filed under
    // valueKey.
    data().getValueObject(valueKey, false, true)->setEdit(editable);
    // The hit test works on this rectangle. It is not derived from the dates, so a test that cares
    // about both must pass matching ones.
    host().regions.push_back({core::Rect(left, 10, right, 20), interval->getId(), valueKey});
    return interval;
  }
  /// Starts a drag at press and lets steps run inside the host's tracking, which answers result.
  void track(core::Point press, const std::function<void()>& steps, int32_t result = 1) {
    // The host keeps this function after track returns, so steps and result are copied into it. If
    // the press starts no drag, the steps and the checks inside them never run.
    host().run = [&, steps, result] {
      steps();
      return result;
    };
    drag().trackIntervalDrag(press);
  }

  FakeDragHost& host() { return *m_host; }
  GanttIntervalDrag& drag() { return *m_drag; }

 private:
  std::unique_ptr<FakeDragHost> m_host;
  std::unique_ptr<GanttIntervalDrag> m_drag;
};

TEST_F(GanttIntervalDragTest, APressPicksTheEdgeOrTheBodyOfAnEditableBar) {
  addBar(key(1, 1), core::Date(2024, 1, 5), core::Date(2024, 1, 9), 100, 200);
  addBar(key(1, 2), core::Date(2024, 1, 5), core::Date(2024, 1, 6), 300, 301);
  addBar(key(2, 1), core::Date(2024, 1, 5), core::Date(2024, 1, 6), 400, 500, false);
  // Lies within the bar above, which is not editable; a press at 455 must still find this one.
  addBar(key(2, 2), core::Date(2024, 1, 5), core::Date(2024, 1, 6), 450, 460);
  struct Case {
    core::Point press;
    int32_t mode;
  };
  // Mode 1 is the begin edge, 2 the end edge, 3 the body and 0 a miss. For the bar 100..200 the
  // begin edge takes x 99 and 100, the end edge 200 and 201, and rows 10 and 20 both count as
  // inside. On the bar 300..301 the begin edge wins at 301, leaving 302 for the end.
  const Case cases[] = {{{98, 15}, 0},  {{99, 15}, 1},  {{100, 10}, 1}, {{101, 20}, 3},
                        {{199, 15}, 3}, {{200, 15}, 2}, {{201, 15}, 2}, {{202, 15}, 0},
                        {{150, 21}, 0}, {{300, 15}, 1}, {{301, 15}, 1}, {{302, 15}, 2},
                        {{420, 15}, 0}, {{455, 15}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.press.x) + "," + std::to_string(c.press.y));
    EXPECT_EQ(drag().hitTestDrag(c.press), c.mode);
  }
}

TEST_F(GanttIntervalDragTest, AMoveAgainstEitherBoundKeepsTheLengthOfTheInterval) {
  struct Case {
    const char* name;
    core::Date begin;
    core::Date end;
    int32_t pointerX;  // outside the axis
    double pixelsPerSecond;
    core::Date expectedBegin;
  };
  const core::Date first = intervalDateMin();
  const core::Date last = intervalDateMax();
  // At 3e-16 pixels per second, 2000000000 pixels span about 6.7e24 seconds, far more than a
  // 64-bit integer holds, so the shift must be limited before it becomes a date. On the right the
  // begin stops one interval length before the last date, for example 5 days.
  const Case cases[] = {
      {"far left", core::Date(1000, 1, 10), core::Date(1000, 1, 20), -400, kPixelPerDay, first},
      {"far right", core::Date(2999, 12, 20), core::Date(2999, 12, 25), 1400, kPixelPerDay,
       core::Date::fromTicks(last.ticks() - 5 * kDay)},
      {"a span beyond any date on a tiny scale", core::Date(2024, 1, 10), core::Date(2024, 1, 20),
       -2000000000, 3e-16, first},
      {"the same to the right", core::Date(2024, 1, 10), core::Date(2024, 1, 20), 2000000000, 3e-16,
       core::Date::fromTicks(last.ticks() - 10 * kDay)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bars of all cases share one place, so the previous one must go or the press could pick
    // it.
    host().regions.clear();
    IGanttChartInterval* interval = addBar(key(1, 1), c.begin, c.end, 100, 200);
    const int64_t length = (c.end - c.begin).ticks();
    host().mapping.pixelsPerSecond = c.pixelsPerSecond;
    track({150, 15}, [&] {
      drag().dragTo({c.pointerX, 15});
      EXPECT_TRUE(drag().isPointerOutside());
      // Repeated scrolling past the bound must neither move the interval further nor shorten it.
      for (int i = 0; i < 50; ++i) drag().autoScrollStep();
      core::Date begin, end;
      int32_t top = 0, bottom = 0;
      drag().getDragFeedback(begin, top, end, bottom);
      EXPECT_EQ(begin, c.expectedBegin);
      EXPECT_EQ((end - begin).ticks(), length);
      EXPECT_EQ(top, 10);
      // The whole interval kept by the drag has to cover the dragged dates, even where they lie
      // far outside the host's own January 2024.
      EXPECT_LE(drag().savedWholeBegin(), begin);
      EXPECT_GE(drag().savedWholeEnd(), end);
    });
    EXPECT_EQ(interval->getBegin(), c.expectedBegin);
    EXPECT_EQ((interval->getEnd() - interval->getBegin()).ticks(), length);
    EXPECT_FALSE(drag().isDragging());
  }
}

TEST_F(GanttIntervalDragTest, AnEndDraggedPastTheBeginBecomesABeginDragAndTheTipFollows) {
  IGanttChartInterval* interval =
      addBar(key(1, 1), core::Date(2024, 1, 11), core::Date(2024, 1, 21), 10, 20);
  const core::DateFormat format = core::current_thread().getDateFormat();
  auto formatted = [&](core::Date date) {
    return utf8(format.format(date, u"dd MMMM yyyy HH:mm:ss"));
  };
  track({20, 15}, [&] {
    EXPECT_EQ(drag().mode(), GanttIntervalDrag::kEnd);
    // The end lands on 6 January, before the begin of 11 January, so the two swap roles: 6 January
    // becomes the begin and the old begin becomes the end.
    drag().dragTo({5, 15});
    EXPECT_EQ(drag().mode(), GanttIntervalDrag::kBegin);
    core::Point at;
    core::Font font;
    // The tip is appended to the text passed in, which is why this prefix must survive.
    tql::WString tip(u"> ");
    ASSERT_TRUE(drag().getDragToolTip(at, font, tip));
    EXPECT_EQ(at, core::Point(5, 30));
    EXPECT_EQ(utf8(tip), "> " + formatted(core::Date(2024, 1, 6)));
    // Back inside after leaving: the reference point restarts without a step.
    drag().dragTo({1200, 15});
    drag().dragTo({7, 15});
    drag().dragTo({8, 15});
  });
  // The trip out to x 1200 leaves no trace: the begin is the day under the last pointer position,
  // x 8, which is 9 January.
  EXPECT_EQ(interval->getBegin(), core::Date(2024, 1, 9));
  EXPECT_EQ(interval->getEnd(), core::Date(2024, 1, 11));
  // However many steps a drag takes, the application hears of it once, at the end.
  EXPECT_EQ(host().events, 1);
  EXPECT_EQ(host().redraws, 1);

  // Redrawn where its dates now are (x is the day of January less one).
  host().regions.back().rect = core::Rect(8, 10, 10, 20);
  track(
      {9, 15},
      [&] {
        // A press at 9 holds the body of the bar 8..10, so moving to 12 shifts both dates by 3
        // days and the tip shows both. The interval keeps its own dates meanwhile, so the expected
        // text can be computed from them.
        drag().dragTo({12, 15});
        tql::WString tip;
        core::Point at;
        core::Font font;
        drag().getDragToolTip(at, font, tip);
        EXPECT_EQ(utf8(tip), formatted(interval->getBegin() + core::DateSpan(3 * kDay)) + " - " +
                                 formatted(interval->getEnd() + core::DateSpan(3 * kDay)));
        EXPECT_EQ(drag().direction(), 2);
      },
      0);
  // Tracking answered 0, so the move is dropped and no further event is fired.
  EXPECT_EQ(interval->getBegin(), core::Date(2024, 1, 9));
  EXPECT_EQ(host().events, 1);
}

TEST_F(GanttIntervalDragTest,
       TheApplicationsEventMayRefuseTheChangeAndOnlyACompletedMoveReachesIt) {
  struct Case {
    const char* name;
    bool runtime;
    bool sink;
    int32_t pointerX;
    std::function<void(std::vector<core::Value>&)> handler;
    bool changed;
    int events;
  };
  // Element 1 of the event's list is the refusal flag. Setting it to true refuses the change, and
  // so does leaving something other than a Boolean there or handing back a shorter list. In the
  // last three cases the event is never reached.
  const Case cases[] = {
      {"accepted", true, true, 40, nullptr, true, 1},
      {"refused", true, true, 40, [](std::vector<core::Value>& p) { p[1] = core::Value(true); },
       false, 1},
      {"no Boolean", true, true, 40, [](std::vector<core::Value>& p) { p[1] = core::Value(u"x"); },
       false, 1},
      {"a shortened list", true, true, 40, [](std::vector<core::Value>& p) { p.pop_back(); }, false,
       1},
      {"released without moving", true, true, 15, nullptr, false, 0},
      {"no tracking sink", true, false, 40, nullptr, false, 0},
      {"design mode", false, true, 40, nullptr, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Host and drag live through all cases, so the bars, switches and counters are set afresh, and
    // a new interval replaces the one an accepted case has moved.
    host().regions.clear();
    IGanttChartInterval* interval =
        addBar(key(1, 1), core::Date(2024, 1, 11), core::Date(2024, 1, 21), 10, 20);
    host().runtime = c.runtime;
    host().sink = c.sink;
    host().handler = c.handler;
    host().events = 0;
    host().begun = host().ended = 0;
    track({15, 15}, [&] { drag().dragTo({c.pointerX, 15}); });
    EXPECT_EQ(interval->getBegin() != core::Date(2024, 1, 11), c.changed);
    EXPECT_EQ(host().events, c.events);
    // Tracking that was begun must also be ended, whatever the outcome; where no drag starts, both
    // may stay at 0.
    EXPECT_EQ(host().begun, host().ended);
    EXPECT_FALSE(drag().isDragging());
  }
}

}  // namespace
}  // namespace chart::test
