// The Gantt chart object: its defaults, its whole interval, its rows and its two selections.
#include <gtest/gtest.h>

#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttChart.h"
#include "platform/host/TestClocks.h"

namespace chart {
namespace {

// Builds real Gantt charts in the test process and compares what their getters report after
// settings, stores, script calls and selections have changed. The tests get their chart from
// make(), and many then call fillRows() to give it three points and one series, which yields three
// rows. A row is named by a 64-bit key made of its point id and series id, and the interval and
// selection tests use those keys throughout. The chart belongs to the fixture, so tests work with
// a plain reference to it.
class GanttChartTest : public test::ValueTypeTest {
 protected:
  // The chart has to go before the base class ends its test process. Left to the member's own
  // destructor it would be released only after TearDown had finished.
  void TearDown() override {
    m_chart = nullptr;
    ValueTypeTest::TearDown();
  }
  // The reference is kept alive by m_chart alone, so a second make() in the same test ends the
  // hold on the earlier chart. Tests that loop over cases therefore take a new reference in each
  // pass. The check is an EXPECT because the ASSERT macros can't be used in a function that
  // returns a value.
  GanttChart& make() {
    m_chart = GanttChart::create();
    EXPECT_TRUE(m_chart);
    return *static_cast<GanttChart*>(m_chart.get());
  }
  // The point id fills the high 32 bits and the series id the low 32, so key(1, 2) is 0x100000002.
  // The point id is widened first, because shifting a 32-bit value by 32 is undefined. Shifting a
  // key right by 32 gives the point id back.
  static uint64_t key(uint32_t p, uint32_t s) { return (uint64_t{p} << 32) | s; }
  /// Points p1, p2, p3 and one series s; returns the row keys (p, s) in order.
  std::vector<uint64_t> fillRows(GanttChart& chart) {
    // The series is added once and shared by the three points, so the rows differ only in their
    // high half and stand in the order in which the points were added.
    const uint32_t series = chart.getSeriesStore()->addItem(0)->getId();
    std::vector<uint64_t> rows;
    for (int i = 0; i < 3; ++i)
      rows.push_back(key(chart.getPointStore()->addItem(0)->getId(), series));
    return rows;
  }

 private:
  com::ComPtr<IGanttChart> m_chart;
};

TEST_F(GanttChartTest, NewChartHasTheDefaultSettings) {
  GanttChart& chart = make();
  EXPECT_EQ(chart.getScaleKeeping(), 2);
  EXPECT_EQ(chart.getPeriodicVariantUnit(), 50);
  EXPECT_EQ(chart.getPeriodicVariantRepetition(), 1u);
  EXPECT_TRUE(chart.getAutoDetectWholeInterval());
  EXPECT_TRUE(chart.getShowEmptyValues());
  // Both variables start at 0, so a getter that left them untouched would fail against 3.0 and 30.
  double cellWidth = 0;
  int32_t unit = 0;
  chart.getFixedScale(cellWidth, unit);
  EXPECT_EQ(cellWidth, 3.0);
  EXPECT_EQ(unit, 30);
  core::Date begin, end;
  chart.getDisplayedInterval(begin, end);
  // The default interval runs from the first day of the current month to the first day of the
  // next, so its end is the start of a month and not a last day.
  const core::Date month = core::Date::getCurrentDate().begOfMonth();
  EXPECT_EQ(begin, month);
  EXPECT_EQ(end, month.addMonth(1));
  // Setting the fixed scale during construction leaves the visible begin as the pending anchor.
  EXPECT_TRUE(chart.isScrollAnchorPending());
  EXPECT_EQ(chart.scrollAnchor(), month);
  EXPECT_EQ(chart.getValueSelectionSetting(), 1);
  EXPECT_NE(chart.colorSet(), nullptr);
  EXPECT_EQ(chart.linkLines(), core::KyLine(1, 1, ids::kCLSID_ChartLineStyleClass));
  EXPECT_TRUE(com::queryInterface<GanttChartInternal>(static_cast<IGanttChart*>(&chart)));
}

TEST_F(GanttChartTest, TheWholeIntervalOfANewChartIsTheMonthOfTheCalendarClock) {
  struct Case {
    core::Date today;
    core::Date begin;
    core::Date end;
  };
  // The cases are the first moment of a month, the last second of a leap February and a month that
  // ends with the year. For 29 February 2028, 23:59:59, the interval must be 1 February to 1
  // March.
  const Case cases[] = {
      {core::Date(2027, 1, 1), core::Date(2027, 1, 1), core::Date(2027, 2, 1)},
      {core::Date(2028, 2, 29, 23, 59, 59), core::Date(2028, 2, 1), core::Date(2028, 3, 1)},
      {core::Date(2026, 12, 31, 12), core::Date(2026, 12, 1), core::Date(2027, 1, 1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today.ticks());
    // The clock is set up before make() and lives to the end of the pass, so both the creation of
    // the chart and the reading of its interval fall under the fixed date.
    const host::FixedCalendarClock clock(c.today);
    core::Date begin, end;
    make().getDisplayedInterval(begin, end);
    EXPECT_EQ(begin, c.begin);
    EXPECT_EQ(end, c.end);
  }
}

// Points and series a script adds take their automatic colours from the Gantt palette by their
// id: entry id - 1 for Color, entry id for SecondColor, cycling after 16.
TEST_F(GanttChartTest, ItemsAddedByScriptTakeTheGanttPaletteColours) {
  GanttChart& chart = make();
  for (IChartItemStore* store : {chart.getPointStore(), chart.getSeriesStore()}) {
    SCOPED_TRACE(store == chart.getPointStore() ? "points" : "series");
    // The items are added through the script method of the store's collection and not with
    // addItem(), because the colours under test are those a script gets.
    const core::Value items(com::queryInterface<core::IValue>(store->getItemCollection(0).get()));
    std::vector<com::ComPtr<IChartItem>> added;
    // Seventeen items are one more than the palette's 16 entries, so the last one shows the wrap.
    for (int i = 0; i < 17; ++i)
      added.push_back(driver().call(items, u"Add").queryObject<IChartItem>());
    // Entries count from 0. Id 16 takes entry 15 (0x505050) for Color, and its SecondColor already
    // wraps to entry 0 (0xEF9257). Id 17 then repeats the pair of id 1.
    const struct {
      uint32_t id;
      uint32_t color, secondColor;
    } cases[] = {{1, 0xEF9257, 0x528DF9},
                 {2, 0x528DF9, 0x66BF59},
                 {16, 0x505050, 0xEF9257},
                 {17, 0xEF9257, 0x528DF9}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.id);
      // Ids start at 1 and follow the order of adding, so the item with id n is at index n - 1.
      // The ASSERT stops the test before a null item is used.
      ASSERT_TRUE(added[c.id - 1]);
      EXPECT_EQ(added[c.id - 1]->getId(), c.id);
      EXPECT_EQ(added[c.id - 1]->getColor(), core::Color(c.color));
      EXPECT_EQ(added[c.id - 1]->getSecondColor(), core::Color(c.secondColor));
    }
  }
}

TEST_F(GanttChartTest, DesignModeShowsTheSampleSetUntilTheOwnDataFill) {
  // Design mode has to be set before the chart is made, since the sample stores are expected right
  // away, with no recalculate() in between.
  process().hostExtensionSettings().runtimeMode = false;
  GanttChart& chart = make();
  IChartItemStore* points = chart.getActivePointStore();
  ASSERT_EQ(points, chart.getSamplePointStore());
  ASSERT_EQ(chart.getActiveSeriesStore(), chart.getSampleSeriesStore());
  EXPECT_TRUE(points->isSampleData());
  const uint32_t series = chart.getSampleSeriesStore()->getChildIdAt(0, 0);
  std::vector<uint64_t> keys;
  // An id of 0 marks the end of the children, so the walk needs no count. The ids collected here
  // are joined with the one sample series to give the expected row keys.
  for (uint32_t i = 0, point = points->getChildIdAt(0, 0); point != 0;
       point = points->getChildIdAt(0, ++i))
    keys.push_back(key(point, series));
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(chart.getValueKeys(), keys);

  core::Date b, end;
  chart.getDisplayedInterval(b, end);
  // A DateSpan counts ticks, so u is the smallest possible step and d is one day.
  const core::DateSpan u(1);
  const core::DateSpan d(static_cast<int64_t>(core::Date::kTicksPerDay));
  // Expected sample intervals for each row, as offsets from the start b of the displayed interval.
  // With b on 1 January the second row has one interval, from 2 to 6 January. The third row is
  // empty, and the two intervals of the fourth overlap between day 3 and day 4.
  const std::vector<std::pair<core::Date, core::Date>> want[] = {
      {{b + u, b + u + d * 2}, {b + u + d * 4, b + u + d * 9}},
      {{b + d, b + d * 5}},
      {},
      {{b + d * 2, b + d * 4}, {b + d * 3, b + d * 6 - u}},
  };
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    std::vector<std::pair<core::Date, core::Date>> got;
    auto [first, last] = chart.getIntervalRange(keys[i], true);
    for (auto it = first; it != last; ++it)
      got.emplace_back(it->second->getBegin(), it->second->getEnd());
    EXPECT_EQ(got, want[i]);
    // The same key finds its intervals with the flag true and none with it false, so sample
    // intervals are kept apart from the chart's own.
    EXPECT_EQ(chart.getIntervalCount(keys[i], false), 0u);
    com::ComPtr<IChartItem> point = points->getItem(static_cast<uint32_t>(keys[i] >> 32));
    // The automatic colours are looked up by the row's position, counted from 0.
    EXPECT_EQ(point->getColor(), chart.colorSet()->getAutoColor(static_cast<uint32_t>(i)));
    EXPECT_EQ(point->getSecondColor(),
              chart.colorSet()->getAutoSecondColor(static_cast<uint32_t>(i)));
  }

  // Own points and series switch the chart to its own data.
  const std::vector<uint64_t> rows = fillRows(chart);
  EXPECT_EQ(chart.getActivePointStore(), chart.getPointStore());
  EXPECT_EQ(chart.getValueKeys(), rows);
  // The sample intervals are gone as well, not merely hidden behind the chart's own rows.
  EXPECT_EQ(chart.getIntervalCount(keys[0], true), 0u);
}

TEST_F(GanttChartTest, RecalculationChoosesTheDataSetShown) {
  // Either host flag brings up the samples, even at run time and with own data present. With both
  // flags off, samples appear only in design mode and only while the chart has no data of its own.
  const struct {
    const char* name;
    bool runtimeMode, ownData, sampleShown, samplePreferred, wantSample;
  } cases[] = {
      {"runtime, no data", true, false, false, false, false},
      {"design, no data", false, false, false, false, true},
      {"design, own data", false, true, false, false, false},
      {"runtime, host shows samples", true, true, true, false, true},
      {"runtime, host prefers samples", true, true, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& host = process().hostExtensionSettings();
    // Each chart is made and filled under the same neutral settings. The case's settings follow
    // afterwards, so the result shows what recalculate() decides and not what creation chose.
    host.runtimeMode = true;
    host.sampleDataShown = false;
    host.sampleDataPreferred = false;
    GanttChart& chart = make();
    if (c.ownData) fillRows(chart);
    host.runtimeMode = c.runtimeMode;
    host.sampleDataShown = c.sampleShown;
    host.sampleDataPreferred = c.samplePreferred;
    chart.recalculate();
    EXPECT_EQ(chart.getActivePointStore() == chart.getSamplePointStore(), c.wantSample);
    EXPECT_EQ(chart.getActiveSeriesStore() == chart.getSampleSeriesStore(), c.wantSample);
  }
}

TEST_F(GanttChartTest, IntervalRepresentationFollowsTheCompatibilityVersion) {
  const struct {
    int32_t version;
    // The change falls between 80322 and 80323, and a version on each side of that pair confirms
    // that the value stays the same further out.
    int32_t representation;
  } cases[] = {{80300, 3}, {80322, 3}, {80323, 0}, {80324, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    // The version is set before make() because the representation is read from a newly made chart.
    setCompatibilityVersion(c.version);
    EXPECT_EQ(make().getIntervalRepresentation(), c.representation);
  }
}

TEST_F(GanttChartTest, WholeIntervalIsClampedAndKeptWhileDetectedAutomatically) {
  GanttChart& chart = make();
  core::Date begin, end;
  chart.getDisplayedInterval(begin, end);
  // With false as the last argument automatic detection stays on and the given dates have no
  // effect: the interval is still the one read before the call.
  chart.setWholeInterval(core::Date(2020, 1, 1), core::Date(2020, 2, 1), false);
  core::Date afterAuto, afterAutoEnd;
  chart.getDisplayedInterval(afterAuto, afterAutoEnd);
  EXPECT_EQ(afterAuto, begin);
  EXPECT_EQ(afterAutoEnd, end);

  // Dates around the year 900 and the year 9999.
  const core::Date early = core::Date::fromTicks(core::Date::kTicksPerDay * 365 * 900);
  const core::Date late = core::Date::fromTicks(core::Date::kMaxTicks);
  const struct {
    // Each end is limited on its own to the range from 1 January 1000 to 1 January 3000, so a
    // begin near the year 900 moves to 1000 while an end in 2020 stays as given.
    core::Date begin, end, wantBegin, wantEnd;
  } cases[] = {
      {early, core::Date(2020, 1, 1), core::Date(1000, 1, 1), core::Date(2020, 1, 1)},
      {core::Date(2020, 1, 1), late, core::Date(2020, 1, 1), core::Date(3000, 1, 1)},
      // The begin need not precede the end.
      {core::Date(2021, 1, 1), core::Date(2020, 1, 1), core::Date(2021, 1, 1),
       core::Date(2020, 1, 1)},
  };
  for (const auto& c : cases) {
    chart.setWholeInterval(c.begin, c.end, true);
    chart.getDisplayedInterval(begin, end);
    EXPECT_EQ(begin, c.wantBegin);
    EXPECT_EQ(end, c.wantEnd);
  }
}

TEST_F(GanttChartTest, RowsFollowTheStoresAndRemovedItemsTakeTheirIntervals) {
  GanttChart& chart = make();
  const std::vector<uint64_t> rows = fillRows(chart);
  EXPECT_EQ(chart.getValueKeys(), rows);
  chart.setShowEmptyValues(false);
  EXPECT_EQ(chart.getRowCount(), 3u);  // a point without a shown cell still has one row
  IGanttChartInterval* interval = chart.addInterval(rows[1], false, true);
  ASSERT_NE(interval, nullptr);
  EXPECT_EQ(interval->getChart() != nullptr, true);
  EXPECT_TRUE(chart.hasIntervals(rows[1]));
  // The point id is recovered from the high half of the key. Removing the point must take its row
  // and the interval just added with it, leaving two of the three rows.
  chart.getPointStore()->removeItem(static_cast<uint32_t>(rows[1] >> 32));
  EXPECT_FALSE(chart.hasIntervals(rows[1]));
  EXPECT_EQ(chart.getRowCount(), 2u);
}

TEST_F(GanttChartTest, SingleSelectionModeKeepsOneKey) {
  GanttChart& chart = make();
  const std::vector<uint64_t> rows = fillRows(chart);
  // In the mode a new chart starts with, selected keys add up and the current key follows the
  // latest call.
  for (uint64_t row : rows) chart.selectValue(row, false, false, false);
  IdSelection selection;
  chart.getSelectedValues(selection);
  EXPECT_EQ(selection.keys.size(), 3u);
  EXPECT_EQ(selection.current, rows[2]);

  // Changing to mode 1 cuts an existing selection down to its current key, here rows[2]. From then
  // on a newly selected key replaces the old one.
  chart.setValueSelectionMode(1);
  chart.getSelectedValues(selection);
  EXPECT_EQ(selection, (IdSelection{{rows[2]}, rows[2]}));
  chart.selectValue(rows[0], false, false, false);
  chart.getSelectedValues(selection);
  EXPECT_EQ(selection, (IdSelection{{rows[0]}, rows[0]}));
  // Selecting all has no effect in mode 1, so rows[0] stays the only key.
  chart.selectAllValues(false, false);
  chart.getSelectedValues(selection);
  EXPECT_EQ(selection, (IdSelection{{rows[0]}, rows[0]}));

  // Mode 2 empties the selection and ignores later calls to selectValue().
  chart.setValueSelectionMode(2);
  chart.getSelectedValues(selection);
  EXPECT_EQ(selection, IdSelection{});
  chart.selectValue(rows[1], false, false, false);
  chart.getSelectedValues(selection);
  EXPECT_EQ(selection, IdSelection{});
}

TEST_F(GanttChartTest, SelectAllMakesTheFirstRowCurrentUnlessAKeyWasCurrent) {
  GanttChart& chart = make();
  chart.recalculate();  // in runtime mode the empty own set replaces the sample set
  chart.selectAllValues(false, false);
  IdSelection selection;
  chart.getSelectedValues(selection);
  EXPECT_EQ(selection, IdSelection{});  // no rows

  const std::vector<uint64_t> rows = fillRows(chart);
  chart.selectValue(key(99, 99), false, false, false);  // no row: ignored
  chart.selectAllValues(false, false);
  chart.getSelectedValues(selection);
  EXPECT_EQ(selection, (IdSelection{{rows.begin(), rows.end()}, rows[0]}));
  // rows[2] is already selected, so this call only moves the current key from rows[0]. The next
  // selectAllValues() has to keep it there.
  chart.selectValue(rows[2], false, false, false);
  chart.selectAllValues(false, false);
  chart.getSelectedValues(selection);
  EXPECT_EQ(selection.current, rows[2]);
  chart.clearValueSelection(false, false);
  chart.getSelectedValues(selection);
  EXPECT_EQ(selection, IdSelection{});
}

TEST_F(GanttChartTest, SelectingAnIntervalSelectsItsValueAndRevalidationDropsGoneIds) {
  GanttChart& chart = make();
  const std::vector<uint64_t> rows = fillRows(chart);
  // The ids are kept instead of the interval pointers, because the first interval is removed later
  // while its id is still needed for comparison.
  const uint64_t first = chart.addInterval(rows[0], false, true)->getId();
  const uint64_t second = chart.addInterval(rows[2], false, true)->getId();
  chart.selectInterval(12345, false, false, false);  // no such interval
  IdSelection intervals, values;
  chart.getSelectedIntervals(intervals);
  EXPECT_EQ(intervals, IdSelection{});

  chart.selectInterval(first, false, false, false);
  chart.selectInterval(second, false, false, false);
  // The last current interval is deliberately the one that will be removed, so that its reset to 0
  // can be seen at the end.
  chart.setLastCurrentIntervalId(first);
  chart.getSelectedIntervals(intervals);
  chart.getSelectedValues(values);
  EXPECT_EQ(intervals, (IdSelection{{first, second}, second}));
  EXPECT_EQ(values, (IdSelection{{rows[0], rows[2]}, rows[2]}));

  // The value is emptied first and the mode is set after that, so the selection is checked again
  // when the first interval no longer exists. Its id drops out, while second stays selected and
  // current.
  chart.removeIntervalsOf(rows[0]);
  chart.setIntervalSelectionMode(0);
  chart.getSelectedIntervals(intervals);
  EXPECT_EQ(intervals, (IdSelection{{second}, second}));
  EXPECT_EQ(chart.getLastCurrentIntervalId(), 0u);
}

}  // namespace
}  // namespace chart
