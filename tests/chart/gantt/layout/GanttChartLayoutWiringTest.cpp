// A real Gantt chart laid out and arranged by its own recalculation: the rows, bars, overlaps,
// links and time-scale strips come from the chart's data.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "chart/gantt/GanttChartTestSupport.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChart.h"
#include "gantt/GanttDataInterfaces.h"
#include "gantt/TimeScaleInterfaces.h"
#include "gantt/layout/GanttLayoutEngine.h"
#include "gantt/layout/GanttLayoutInterfaces.h"
#include "interactive/TimeUnits.h"
#include "module/ChartStrings.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {
namespace {

const core::DateSpan kDay(static_cast<int64_t>(core::Date::kTicksPerDay));

class GanttChartLayoutWiringTest : public test::GanttChartsTest {
 protected:
  /// Three points of one series over days 0 to 10 of May 2024: the first point's two intervals
  /// overlap, and two links run from the first point to the second and from the second to the
  /// third. The time scale has the levels Month, Week and Day.
  GanttChart& build() {
    GanttChart& chart = make();
    const uint32_t series = chart.getSeriesStore()->addItem(0)->getId();
    for (int i = 0; i < 3; ++i)
      m_rows.push_back(key(chart.getPointStore()->addItem(0)->getId(), series));
    chart.setAutoDetectWholeInterval(false);
    chart.setWholeInterval(m_origin, m_origin + kDay * 10, true);
    const uint64_t a = addInterval(chart, m_rows[0], 1, 4);
    addInterval(chart, m_rows[0], 2, 3);
    const uint64_t b = addInterval(chart, m_rows[1], 4, 7);
    const uint64_t c = addInterval(chart, m_rows[2], 7, 9);
    chart.addLink(a, b, false, 2);
    chart.addLink(b, c, false, 2);
    ITimeScale& scale = *chart.getTimeScale();
    scale.level(0)->setUnit(static_cast<int32_t>(TimeUnit::Month));
    scale.addLevel()->setUnit(static_cast<int32_t>(TimeUnit::Week));
    scale.addLevel()->setUnit(static_cast<int32_t>(TimeUnit::Day));
    chart.getChart()->setBounds(core::Rect(0, 0, 800, 400));
    chart.getChart()->recalculateAndRefresh(true, nullptr);
    chart.getChart()->recalculateAndRefresh(true, nullptr);
    return chart;
  }
  uint64_t addInterval(GanttChart& chart, uint64_t row, int32_t fromDay, int32_t toDay) {
    IGanttChartInterval* interval = chart.addInterval(row, false, true);
    interval->setBegin(m_origin + kDay * fromDay);
    interval->setEnd(m_origin + kDay * toDay);
    m_days[interval->getId()] = {fromDay, toDay};
    return interval->getId();
  }
  static com::ComPtr<GanttLayoutResults> resultsOf(GanttChart& chart) {
    return com::queryInterface<GanttLayoutResults>(chart.getLayoutEngine());
  }

  const core::Date m_origin = core::Date(2024, 5, 1);
  std::vector<uint64_t> m_rows;
  std::map<uint64_t, std::pair<int32_t, int32_t>> m_days;
};

TEST_F(GanttChartLayoutWiringTest, RecalculationLaysOutTheRowsAndBarsOfTheChartsData) {
  GanttChart& chart = build();
  com::ComPtr<GanttLayoutResults> results = resultsOf(chart);
  ASSERT_TRUE(results);
  core::Rect body;
  results->getBodyRect(body);
  ASSERT_GT(body.width(), 0);
  ASSERT_GT(results->getRowHeight(), 0);

  std::vector<RowLayout> rows;
  results->getRows(rows);
  std::vector<uint64_t> rowIds;
  for (const RowLayout& row : rows) rowIds.push_back(row.rowId);
  ASSERT_EQ(rowIds, m_rows);

  // Every bar is its interval's: one pixel scale over the whole body, from the view's begin.
  const double pixelsPerDay = static_cast<double>(body.width()) / 10.0;
  for (const RowLayout& row : rows) {
    SCOPED_TRACE(row.rowId);
    EXPECT_EQ(row.rowRect.bottom - row.rowRect.top, results->getRowHeight());
    std::set<uint64_t> want;
    auto [first, last] = chart.getIntervalRange(row.rowId, true);
    for (auto it = first; it != last; ++it) want.insert(it->second->getId());
    std::set<uint64_t> got;
    for (const BarLayout& bar : row.bars) {
      got.insert(bar.intervalId);
      const auto [from, to] = m_days.at(bar.intervalId);
      EXPECT_NEAR(bar.fullRect.left, body.left + from * pixelsPerDay, 1.0);
      EXPECT_NEAR(bar.fullRect.right, body.left + to * pixelsPerDay, 1.0);
      EXPECT_GE(bar.fullRect.top, row.rowRect.top);
      EXPECT_LE(bar.fullRect.bottom, row.rowRect.bottom);
    }
    EXPECT_EQ(got, want);
  }

  // The first point's two intervals overlap over days 2 to 3, and only there.
  ASSERT_EQ(rows[0].overlaps.size(), 1u);
  const std::set<uint64_t> firstRow = {rows[0].bars[0].intervalId, rows[0].bars[1].intervalId};
  EXPECT_EQ(rows[0].overlaps[0].intervalIds, firstRow);
  EXPECT_NEAR(rows[0].overlaps[0].rect.left, body.left + 2 * pixelsPerDay, 1.0);
  EXPECT_NEAR(rows[0].overlaps[0].rect.right, body.left + 3 * pixelsPerDay, 1.0);
  EXPECT_TRUE(rows[1].overlaps.empty());
  EXPECT_TRUE(rows[2].overlaps.empty());
}

TEST_F(GanttChartLayoutWiringTest, TheThreeScaleLevelsAreArranged) {
  GanttChart& chart = build();
  com::ComPtr<GanttLayoutResults> results = resultsOf(chart);
  ASSERT_TRUE(results);

  // The three levels stack in the band in the scale's order and fill it.
  core::Rect band;
  results->getTimeScaleRect(band);
  std::optional<std::vector<TimeScaleLevelLayout>> levels;
  results->getTimeScaleLevels(levels);
  ASSERT_TRUE(levels);
  ASSERT_EQ(levels->size(), 3u);
  int32_t top = band.top;
  for (size_t i = 0; i < levels->size(); ++i) {
    SCOPED_TRACE(i);
    const TimeScaleLevelLayout& level = (*levels)[i];
    EXPECT_EQ(level.levelIndex, static_cast<int32_t>(i));
    EXPECT_EQ(level.band.top, top);
    EXPECT_GT(level.band.bottom, level.band.top);
    top = level.band.bottom;
  }
  EXPECT_EQ(top, band.bottom);
  // The Day level has a cell for each of the ten days shown.
  EXPECT_EQ((*levels)[2].periodicCells.size(), 10u);
}

// The chart paints its plot from the engine's results: each drawn bar is recorded at its
// interval's bar, and a second recorded paint replaces the regions rather than adding to them.
TEST_F(GanttChartLayoutWiringTest, ARecordedPaintDrawsEachBarOnceAndReplacesThePreviousRegions) {
  GanttChart& chart = build();
  EXPECT_TRUE(chart.drawsPlot());
  com::ComPtr<GanttLayoutResults> results = resultsOf(chart);
  ASSERT_TRUE(results);
  std::vector<RowLayout> rows;
  results->getRows(rows);
  std::map<uint64_t, core::Rect> bars;
  for (const RowLayout& row : rows)
    for (const BarLayout& bar : row.bars) bars[bar.intervalId] = bar.fullRect;
  ASSERT_EQ(bars.size(), 4u);

  for (int paint = 0; paint < 2; ++paint) {
    SCOPED_TRACE(paint);
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(800, 400));
    chart.draw(target.get(), 0, 1, core::Rect(0, 0, 800, 400), nullptr);
    std::map<uint64_t, core::Rect> drawn;
    for (const GanttIntervalRegion& region : chart.drawnRegions().intervals) {
      EXPECT_TRUE(drawn.emplace(region.intervalId, region.rect).second) << region.intervalId;
    }
    ASSERT_EQ(drawn.size(), bars.size());
    for (const auto& [id, rect] : bars) {
      EXPECT_GE(drawn[id].left, rect.left - 1) << id;
      EXPECT_LE(drawn[id].right, rect.right + 1) << id;
    }
    EXPECT_FALSE(grphcs::RecordingGraphics::from(target.get())->logText().empty());
  }
}

// Both links run from an End edge to a Begin edge; each gets a traced path to draw.
TEST_F(GanttChartLayoutWiringTest, BothLinksGetPaths) {
  GanttChart& chart = build();
  com::ComPtr<GanttLayoutResults> results = resultsOf(chart);
  ASSERT_TRUE(results);

  std::vector<LinkPath> paths;
  results->getLinkPaths(paths);
  std::set<IUnknown*> drawn;
  for (const LinkPath& path : paths) {
    EXPECT_FALSE(path.pieces.empty());
    for (const com::ComPtr<IUnknown>& link : path.links) drawn.insert(link.get());
  }
  EXPECT_EQ(drawn.size(), 2u);
}

// The strip's right edge may cut the last period short; its sliver of room must not choose the
// label format of the whole periods (at worst no format at all, so that no label shows).
TEST_F(GanttChartLayoutWiringTest, APeriodTheStripsEdgeCutsShortDoesNotDecideTheLabelFormat) {
  auto days = [](int32_t from, int32_t to) {
    std::vector<std::string> texts;
    for (int32_t d = from; d <= to; ++d) texts.push_back((d < 10 ? "0" : "") + std::to_string(d));
    return texts;
  };
  const struct {
    const char* name;
    core::Date begin;
    core::Date end;
    std::vector<TimeUnit> units;
    int32_t width;
    std::vector<std::string> texts;  // of the last level
  } cases[] = {
      {"years, the last one cut after 20 days",
       core::Date(2025, 1, 1),
       core::Date(2031, 1, 20),
       {TimeUnit::Year},
       1600,
       {"2025", "2026", "2027", "2028", "2029", "2030", "2031"}},
      {"months over days, February cut after 2 days",
       core::Date(2024, 1, 1),
       core::Date(2024, 2, 3),
       {TimeUnit::Day, TimeUnit::Month},
       800,
       {"January 2024", "February 2024"}},
      {"30 days, the last one cut at noon",
       core::Date(2024, 5, 1),
       core::Date(2024, 5, 30) + core::DateSpan(int64_t{core::Date::kTicksPerDay} / 2),
       {TimeUnit::Day},
       1100,
       days(1, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GanttChart& chart = make();
    const uint64_t row = key(chart.getPointStore()->addItem(0)->getId(),
                             chart.getSeriesStore()->addItem(0)->getId());
    chart.setAutoDetectWholeInterval(false);
    chart.setWholeInterval(c.begin, c.end, true);
    IGanttChartInterval* interval = chart.addInterval(row, false, true);
    interval->setBegin(c.begin);
    interval->setEnd(c.end);
    ITimeScale& scale = *chart.getTimeScale();
    scale.level(0)->setUnit(static_cast<int32_t>(c.units[0]));
    for (std::size_t i = 1; i < c.units.size(); ++i)
      scale.addLevel()->setUnit(static_cast<int32_t>(c.units[i]));
    chart.getChart()->setBounds(core::Rect(0, 0, c.width, 420));
    chart.getChart()->recalculateAndRefresh(true, nullptr);

    std::optional<std::vector<TimeScaleLevelLayout>> levels;
    resultsOf(chart)->getTimeScaleLevels(levels);
    ASSERT_TRUE(levels && !levels->empty());
    const TimeScaleLevelLayout& level = levels->back();
    ASSERT_FALSE(level.periodicCells.empty());
    EXPECT_TRUE(level.periodicCells.back().cutByEdge);
    std::vector<std::string> texts;
    for (const ScaleCell& cell : level.periodicCells) texts.push_back(tql::toUtf8(cell.text));
    EXPECT_EQ(texts, c.texts);
  }
}

// In the designer a chart without data shows its sample set over nine days; at 640 px a day has
// about 30 px, too little for a digit once the text margins are off, but room enough between
// the grid lines for its two digits.
TEST_F(GanttChartLayoutWiringTest, TheDesignersSampleSetShowsItsDayLabels) {
  process().hostExtensionSettings().runtimeMode = false;
  for (int32_t version : {kVersion8_3_15, kVersion8_3_24}) {
    SCOPED_TRACE(version);
    process().appEnvironment().setCompatibilityVersion(version);
    GanttChart& chart = make();
    ASSERT_EQ(chart.getActivePointStore(), chart.getSamplePointStore());
    chart.getChart()->setBounds(core::Rect(0, 0, 640, 420));
    chart.getChart()->recalculateAndRefresh(true, nullptr);
    std::optional<std::vector<TimeScaleLevelLayout>> levels;
    resultsOf(chart)->getTimeScaleLevels(levels);
    ASSERT_TRUE(levels && levels->size() == 1u);
    const std::vector<ScaleCell>& cells = levels->front().periodicCells;
    ASSERT_GE(cells.size(), 9u);
    for (const ScaleCell& cell : cells) {
      EXPECT_EQ(tql::toUtf8(cell.text).size(), 2u);
      EXPECT_EQ(cell.textRect, cell.inner);
    }
    // The plot paints them.
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(640, 420));
    chart.draw(target.get(), 0, 1, core::Rect(0, 0, 640, 420), nullptr);
    const std::string drawn = "drawText \"" + tql::toUtf8(cells[1].text) + "\"";
    EXPECT_NE(grphcs::RecordingGraphics::from(target.get())->logText().find(drawn),
              std::string::npos);
  }
}

// The designer's legend lists the series of the chart's own sample set, which the legend takes
// from the sample series store, and none of the general chart's four sample series.
TEST_F(GanttChartLayoutWiringTest, TheDesignersLegendListsTheSeriesOfTheSampleSet) {
  process().hostExtensionSettings().runtimeMode = false;
  const std::string series = tql::toUtf8(loadChartString("IDS_CHARTSERIES").view());
  for (int32_t version : {kVersion8_3_15, kVersion8_3_24}) {
    SCOPED_TRACE(version);
    process().appEnvironment().setCompatibilityVersion(version);
    GanttChart& chart = make();
    IChart& engine = *chart.getChart();
    com::ComPtr<xmob::IXmobFactory> context;
    engine.getLanguageContext(context);
    const tql::WString language = context ? context->languageCode() : tql::WString();
    IChartItemStore* sample = chart.getSampleSeriesStore();
    ASSERT_EQ(chart.getActiveSeriesStore(), sample);
    const std::u16string title(
        sample->getItem(sample->getChildIdAt(0, 0))->getPresentation(language.view()).view());
    ASSERT_FALSE(title.empty());
    engine.setShowLegendNotify(true);
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(640, 420));
    engine.drawToSize(target.get(), core::Rect(0, 0, 640, 420), false, 100);
    int32_t titles = 0;
    for (const grphcs::DrawOp& op :
         grphcs::RecordingGraphics::from(target.get())->recording().operations()) {
      const auto* call = std::get_if<grphcs::ops::DrawText>(&op);
      if (!call) continue;
      titles += call->text.view() == std::u16string_view(title) ? 1 : 0;
      // The sample set's one series is titled like the general chart's first.
      for (int k = 2; k <= 4; ++k)
        EXPECT_NE(tql::toUtf8(call->text), "<" + series + " " + std::to_string(k) + ">");
    }
    EXPECT_EQ(titles, 1);
  }
}

}  // namespace
}  // namespace chart
