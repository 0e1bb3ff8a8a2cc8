// What a painted Gantt chart answers from its drawn regions: tooltips, hit details, the exported
// region records and the level under a point.
#include <gtest/gtest.h>

#include "chart/gantt/GanttDrawnChartTestSupport.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/Structure.h"
#include "platform/core/Thread.h"

namespace chart::test {
namespace {

// Paints a chart with known bars and compares what it reports for points and regions with texts
// and dates worked out here. The helpers build the expected tooltip text and read fields from the
// structures the chart hands out. Answers come from the regions of the last paint, so the tests
// take their rectangles after painting, and some then change the chart without painting again to
// see how outdated regions behave. The date pattern is passed in because it depends on how long an
// interval is.
tql::WString range(core::Date begin, core::Date end, std::u16string_view pattern) {
  const core::DateFormat format = core::current_thread().getDateFormat();
  tql::WString text(format.format(begin, pattern));
  text.append(u" - ");
  text.append(format.format(end, pattern).view());
  return text;
}

// A line break goes in only when there is text already, so {"A", "B"} gives two lines with none at
// the end, and empty parts at the front leave no blank line.
tql::WString joined(std::initializer_list<std::u16string_view> parts) {
  tql::WString text;
  for (std::u16string_view part : parts) {
    if (!text.empty()) text.append(u"\n");
    text.append(part);
  }
  return text;
}

// A missing field is reported as a failure and an empty value is returned, so the test goes on.
// Callers check that a structure is there first when an entry may have none.
core::Value field(const core::GenericValue& structure, std::u16string_view name) {
  com::ComPtr<core::IStructure> fields = structure.queryObject<core::IStructure>();
  core::Value value;
  if (!fields || !fields->property(name, value)) ADD_FAILURE() << "a field is missing";
  return value;
}

// The chart's rows differ on purpose: overlapping bars, a bar on each side of the one-day limit,
// and a row without any. The tests rely on these days when they work out points and spans.
class GanttChartRegionsTest : public GanttDrawnChartTest {
 protected:
  /// Row 0: "A" over days 1-3 and "B" over days 2-4 (B with details); row 1: one bar of exactly a
  /// day whose value has the text "V"; row 2: a bar of a day and a tick; row 3: empty.
  GanttChart& build() {
    GanttChart& chart = makeChart(4);
    a = addBar(chart, rows[0], day(1), day(3), u"A");
    b = addBar(chart, rows[0], day(2), day(4), u"B");
    b->setDetails(core::GenericValue(core::Value(u"b details")));
    oneDay = addBar(chart, rows[1], day(5), day(6));
    // The text is set on the row's value, while the bar itself gets none. That makes the tooltip
    // fall back to the value's text.
    chart.getValue(rows[1], false, true)
        ->setText(core::LocalWString(language(chart).view(), tql::WString(u"V")));
    // One tick more than a day is the shortest length that counts as longer than a day.
    longer = addBar(chart, rows[2], day(7), day(8) + core::DateSpan(1));
    paint(chart);
    return chart;
  }
  // Gathers the output arguments of getPointText, so a test can look at them together. The date is
  // asked for only when wantDate is set.
  struct Tooltip {
    bool found = false;
    core::GenericValue details;
    tql::WString text;
    com::ComPtr<core::IContext> object;
    core::GenericValue date;
  };
  static Tooltip tooltipAt(GanttChart& chart, core::Point point, bool wantDate = false) {
    Tooltip tip;
    tip.found =
        chart.getPointText(point.x, point.y, tip.details, tip.text, tip.object, wantDate, tip.date);
    return tip;
  }

  // Plain pointers that build() fills in and that hold no reference. A test that removes an
  // interval has to clear its pointer and not use it again.
  IGanttChartInterval* a = nullptr;
  IGanttChartInterval* b = nullptr;
  IGanttChartInterval* oneDay = nullptr;
  IGanttChartInterval* longer = nullptr;
};

TEST_F(GanttChartRegionsTest, ThePointOverTwoOverlappingBarsShowsBothWithTheirDates) {
  GanttChart& chart = build();
  const core::Rect barA = barOf(chart, a->getId());
  const core::Rect barB = barOf(chart, b->getId());
  // B starts on day 2 and A ends on day 3, so halfway between B's left and A's right edge both
  // bars are under the point.
  const core::Point overlap((barB.left + barA.right) / 2, (barA.top + barA.bottom) / 2);
  const Tooltip tip = tooltipAt(chart, overlap, true);
  ASSERT_TRUE(tip.found);
  const std::u16string_view days = u"dd MMMM yyyy";
  EXPECT_EQ(tip.text, joined({u"A", range(day(1), day(3), days).view(), u"B",
                              range(day(2), day(4), days).view()}));

  // The value's details, then each interval's, in the order of the bars.
  com::ComPtr<core::IPlatformArray> details = tip.details.queryObject<core::IPlatformArray>();
  ASSERT_TRUE(details);
  // One entry is for the row's value and one for each of the two bars. A was given no details but
  // still takes its place, which keeps this array in step with the array of objects checked below.
  ASSERT_EQ(details->getCount(), 3);
  EXPECT_TRUE(details->getAt(1).isEmpty());
  EXPECT_EQ(details->getAt(2), core::Value(u"b details"));
  // The script object is the array of the row's value and both intervals.
  ASSERT_TRUE(tip.object);
  com::ComPtr<core::IPlatformArray> objects =
      com::queryInterface<core::IPlatformArray>(tip.object.get());
  ASSERT_TRUE(objects);
  ASSERT_EQ(objects->getCount(), 3);
  // Compared as pointers: the array must hold the chart's own value and intervals, not copies of
  // them.
  EXPECT_EQ(objects->getAt(0).queryObject<IGanttChartValue>().get(),
            chart.getValue(rows[0], true, false).get());
  EXPECT_EQ(objects->getAt(1).queryObject<IGanttChartInterval>().get(), a);
  EXPECT_EQ(objects->getAt(2).queryObject<IGanttChartInterval>().get(), b);
  // The date under the pointer lies on the overlap.
  const core::Value date = field(tip.date, u"Date");
  ASSERT_TRUE(date.isDate());
  EXPECT_GE(date.getDate(), day(2));
  EXPECT_LE(date.getDate(), day(3));
}

// The limit includes a full day: days 5 to 6 are shown with times, while one tick more brings back
// the pattern with dates alone.
TEST_F(GanttChartRegionsTest, AnIntervalOfUpToADayShowsItsTimes) {
  GanttChart& chart = build();
  struct Case {
    const char* name;
    IGanttChartInterval* interval;
    std::u16string_view label;
    std::u16string_view pattern;
  } cases[] = {
      {"exactly a day, its value's text", oneDay, u"V", u"dd MMMM yyyy HH:mm:ss"},
      {"a day and a tick, no text", longer, u"", u"dd MMMM yyyy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Tooltip tip = tooltipAt(chart, middleOf(barOf(chart, c.interval->getId())));
    ASSERT_TRUE(tip.found);
    const tql::WString dates = range(c.interval->getBegin(), c.interval->getEnd(), c.pattern);
    // Without any text the tooltip is just the dates, with no blank line before them.
    EXPECT_EQ(tip.text, c.label.empty() ? dates : joined({c.label, dates.view()}));
  }
}

TEST_F(GanttChartRegionsTest, BarsOfDeletedIntervalsAreSkippedAndNoValueIsMade) {
  GanttChart& chart = build();
  // Both rectangles are taken before the interval goes. The chart is not painted again after that,
  // so B's region is still there but no longer leads to an interval.
  const core::Rect barB = barOf(chart, b->getId());
  const core::Rect barA = barOf(chart, a->getId());
  chart.removeInterval(b);
  b = nullptr;
  // Where only B was drawn the row answers: its value, no bar text.
  const core::Point onlyB((barA.right + barB.right) / 2, (barB.top + barB.bottom) / 2);
  // Makes sure that the point is clear of A, whose text would otherwise fill the tooltip and hide
  // what is being tested.
  ASSERT_GT(onlyB.x, barA.right);
  const Tooltip tip = tooltipAt(chart, onlyB);
  EXPECT_TRUE(tip.found);
  EXPECT_TRUE(tip.text.empty());

  // The last row's point goes after the paint, and its value with it: the row still drawn answers
  // without a value, and asking makes none.
  const core::Rect lastRow = rowOf(chart, rows[3]);
  chart.getPointStore()->removeItem(static_cast<uint32_t>(rows[3] >> 32));
  // Looks the value up without creating one, and so confirms that it went with its point. The same
  // lookup at the end shows that neither the tooltip nor the hit details brought it back.
  ASSERT_FALSE(chart.getValue(rows[3], true, false));
  ASSERT_FALSE(chart.drawnRegionsEmpty());
  const Tooltip rowTip = tooltipAt(chart, middleOf(lastRow), true);
  EXPECT_TRUE(rowTip.found);
  EXPECT_FALSE(rowTip.object);
  EXPECT_TRUE(field(rowTip.date, u"Date").isDate());
  std::vector<ChartHitDetailsEntry> entries;
  // The entries themselves are not looked at; the call is made because it goes over the drawn
  // rows, including the one whose value is gone.
  chart.getHitDetails(entries, 0);
  EXPECT_FALSE(chart.getValue(rows[3], true, false));
}

// The edges of the two bars cut the row at days 1, 2, 3 and 4. That gives one span for A alone,
// one for both and one for B alone, each with the dates of its cuts and not those of the bars.
TEST_F(GanttChartRegionsTest, OverlappingBarsGiveThreeSpansWithTheBoundaryDates) {
  GanttChart& chart = build();
  std::vector<ChartHitDetailsEntry> entries;
  chart.getHitDetails(entries, 0);
  const core::Rect row0 = barOf(chart, a->getId());
  struct Span {
    core::Date start, end;
    tql::WString text;
    // Counts the row's value along with the bars in the span: 2 for a single bar, 3 where both
    // lie. It is -1 when there is no array, so the comparison fails without a null being used.
    int32_t detailCount;
  };
  std::vector<Span> spans;
  for (const ChartHitDetailsEntry& entry : entries) {
    // Keeps the rectangular outlines that start at the top of row 0's bars. Entries without
    // details are passed over here, before field() would report them as a failure.
    if (entry.outline.size() != 5 || entry.outline[0].y != row0.top || entry.details.isEmpty())
      continue;
    // The row can have an entry of its own at this place, and the flag tells it from the spans of
    // the bars.
    if (!field(entry.details, u"isGanttInterval").getBoolean()) continue;
    com::ComPtr<core::IPlatformArray> details =
        field(entry.details, u"details").queryObject<core::IPlatformArray>();
    spans.push_back({field(entry.details, u"startDate").getDate(),
                     field(entry.details, u"endDate").getDate(), entry.text,
                     details ? details->getCount() : -1});
  }
  ASSERT_EQ(spans.size(), 3u);
  const Span want[] = {{day(1), day(2), tql::WString(u"A"), 2},
                       {day(2), day(3), joined({u"A", u"B"}), 3},
                       {day(3), day(4), tql::WString(u"B"), 2}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(spans[i].start, want[i].start);
    EXPECT_EQ(spans[i].end, want[i].end);
    EXPECT_EQ(spans[i].text, want[i].text);
    EXPECT_EQ(spans[i].detailCount, want[i].detailCount);
  }
}

TEST_F(GanttChartRegionsTest, ARowReportsTheDisplayedIntervalAndIsNoInterval) {
  GanttChart& chart = build();
  std::vector<ChartHitDetailsEntry> entries;
  chart.getHitDetails(entries, 0);
  // The row is found by its exact outline, built by the same function the chart offers for this,
  // because the entry is not looked up by a row id.
  const std::vector<core::Point> outline = GanttChart::polygonOfRect(rowOf(chart, rows[1]));
  const auto entry =
      std::find_if(entries.begin(), entries.end(),
                   [&](const ChartHitDetailsEntry& e) { return e.outline == outline; });
  ASSERT_NE(entry, entries.end());
  EXPECT_FALSE(field(entry->details, u"isGanttInterval").getBoolean());
  // Days 0 to 10 are what the whole chart displays. The bar in this row covers days 5 to 6, so its
  // dates would show up as wrong here.
  EXPECT_EQ(field(entry->details, u"startDate").getDate(), day(0));
  EXPECT_EQ(field(entry->details, u"endDate").getDate(), day(10));
}

TEST_F(GanttChartRegionsTest, ExportHandsOutABarRecordPerBarAndARowRecordPerHeaderAndRow) {
  GanttChart& chart = build();
  std::vector<std::shared_ptr<GanttExportedInterval>> bars;
  std::vector<std::shared_ptr<GanttExportedRow>> rowRecords;
  // Starts with values other than zero, so the check below proves that the export writes the pair
  // and does not leave it alone.
  std::pair<uint64_t, uint64_t> idPair{7, 7};
  chart.exportDrawnRegions(bars, rowRecords, idPair);
  EXPECT_EQ(idPair, (std::pair<uint64_t, uint64_t>(0, 0)));
  // Records and regions are matched by position, so the export has to keep the order in which the
  // bars were drawn.
  ASSERT_EQ(bars.size(), chart.drawnRegions().intervals.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    const GanttIntervalRegion& region = chart.drawnRegions().intervals[i];
    EXPECT_EQ(bars[i]->intervalId, region.intervalId);
    EXPECT_EQ(bars[i]->valueKey, region.valueId);
    EXPECT_EQ(bars[i]->outline, GanttChart::polygonOfRect(region.rect));
  }
  const size_t headers = chart.drawnRegions().pointTexts.size();
  // The header records come first and the row records follow, which is why the first and the last
  // record are enough to check both kinds. A header has kind 1 and no series; a row has kind 0 and
  // both ids.
  ASSERT_EQ(rowRecords.size(), headers + chart.drawnRegions().values.size());
  ASSERT_GT(headers, 0u);
  EXPECT_EQ(rowRecords[0]->kind, 1u);
  EXPECT_EQ(rowRecords[0]->pointId, chart.drawnRegions().pointTexts[0].pointId);
  EXPECT_EQ(rowRecords[0]->seriesId, kGanttNoItemId);
  const GanttExportedRow& lastRow = *rowRecords.back();
  EXPECT_EQ(lastRow.kind, 0u);
  // The point's id is widened to 64 bits before the shift, since a 32-bit value cannot be shifted
  // by 32. The result is the row key again.
  EXPECT_EQ((uint64_t{lastRow.pointId} << 32) | lastRow.seriesId,
            chart.drawnRegions().values.back().valueId);
}

TEST_F(GanttChartRegionsTest, ClearingEmptiesTheRegionsAndForgetsTheTimeAxis) {
  GanttChart& chart = build();
  ASSERT_FALSE(chart.drawnRegionsEmpty());
  // Has to be taken before clearing, as the row's rectangle comes from the drawn regions.
  const core::Point onRow = middleOf(rowOf(chart, rows[0]));
  core::Date date;
  chart.dateAtX(date, middleOf(barOf(chart, a->getId())));
  EXPECT_FALSE(date.isEmpty());
  chart.clearDrawnRegions();
  EXPECT_TRUE(chart.drawnRegionsEmpty());
  // The variable still holds the date found before, so an empty result shows that the call resets
  // it when there is no time axis.
  chart.dateAtX(date, core::Point(400, 100));
  EXPECT_TRUE(date.isEmpty());
  EXPECT_FALSE(tooltipAt(chart, onRow).found);
  EXPECT_EQ(chart.regionIndexAt(core::Point(400, 10)), -1);
}

TEST_F(GanttChartRegionsTest, TheLevelUnderAPointIsFoundWhileTheDesignerShowsSelection) {
  GanttChart& chart = build();
  // Without the setting a paint records no levels, so the three found below come from turning it
  // on and painting again.
  EXPECT_TRUE(chart.drawnRegions().levels.empty());
  process().hostExtensionSettings().selectionShown = true;
  paint(chart);
  // This is a copy, so the loop keeps its rectangles whatever clearing does to the chart's own
  // list.
  const std::vector<GanttLevelRegion> levels = chart.drawnRegions().levels;
  ASSERT_EQ(levels.size(), 3u);
  // The level regions are the time-scale pass's own: clearing the others leaves them.
  chart.clearDrawnRegions();
  // The chart counts as having no drawn regions although the levels are still there and still
  // answer, so this check says nothing about levels.
  EXPECT_TRUE(chart.drawnRegionsEmpty());
  for (const GanttLevelRegion& level : levels) {
    SCOPED_TRACE(level.levelIndex);
    EXPECT_EQ(chart.regionIndexAt(middleOf(level.rect)), level.levelIndex);
    EXPECT_EQ(chart.regionIndexAt(core::Point(level.rect.right, level.rect.top)), -1)
        << "the right edge is outside";
  }
}

// The bars cover the same days as in the test with three spans, but with one text. The middle span
// must read "Same" once and not on two lines, while the spans themselves are not merged.
TEST_F(GanttChartRegionsTest, AnEqualTextOfOverlappingBarsIsNamedOnceInTheirSpan) {
  GanttChart& chart = makeChart(1);
  addBar(chart, rows[0], day(1), day(3), u"Same");
  addBar(chart, rows[0], day(2), day(4), u"Same");
  paint(chart);
  std::vector<ChartHitDetailsEntry> entries;
  chart.getHitDetails(entries, 0);
  std::vector<tql::WString> texts;
  for (const ChartHitDetailsEntry& entry : entries)
    if (!entry.details.isEmpty() && field(entry.details, u"isGanttInterval").getBoolean())
      texts.push_back(entry.text);
  EXPECT_EQ(texts, (std::vector<tql::WString>(3, tql::WString(u"Same"))));
}

}  // namespace
}  // namespace chart::test
