// The Gantt chart's time window: the data interval, the scale, the rows in view, the row brought
// into view, and the scroll extents the host asks for, including the windows that cannot be
// computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chart/gantt/FakeGanttLayoutResults.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "gantt/TimeScaleInterfaces.h"
#include "module/ProcessServices.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {
namespace {

using test::FakeGanttLayoutResults;

constexpr double kSecondsPerDay = 86400.0;

class GanttChartWindowTest : public test::ValueTypeTest {
 protected:
  void TearDown() override {
    m_results = nullptr;
    m_chart = nullptr;
    ValueTypeTest::TearDown();
  }
  /// A chart showing its own data over days 1 to 31 of May 2024, with rows points x 1 series.
  GanttChart& make(int rows) {
    m_chart = GanttChart::create();
    GanttChart& chart = *static_cast<GanttChart*>(m_chart.get());
    chart.recalculate();
    m_keys.clear();
    const uint32_t series = chart.getSeriesStore()->addItem(0)->getId();
    for (int i = 0; i < rows; ++i)
      m_keys.push_back((uint64_t{chart.getPointStore()->addItem(0)->getId()} << 32) | series);
    chart.setAutoDetectWholeInterval(false);
    chart.setWholeInterval(core::Date(2024, 5, 1), core::Date(2024, 5, 31), true);
    return chart;
  }
  /// The layout of every row the chart has.
  FakeGanttLayoutResults& results(core::Rect body, int32_t rowHeight) {
    m_results = com::makeObject<FakeGanttLayoutResults, GanttLayoutResults>();
    FakeGanttLayoutResults& fake = *static_cast<FakeGanttLayoutResults*>(m_results.get());
    fake.body = body;
    fake.rowHeight = rowHeight;
    fake.rows = static_cast<uint32_t>(m_keys.size());
    fake.digitWidth = 8;
    fake.minScaleCellWidth = 40;
    return fake;
  }
  static LayoutEngine* engineOf(FakeGanttLayoutResults& fake) { return &fake; }
  const std::vector<uint64_t>& keys() const { return m_keys; }

 private:
  com::ComPtr<IGanttChart> m_chart;
  com::ComPtr<GanttLayoutResults> m_results;
  std::vector<uint64_t> m_keys;
};

TEST_F(GanttChartWindowTest, TheDataIntervalSpansTheValidIntervalsOfTheRows) {
  GanttChart& chart = make(2);
  core::Date begin, end;
  chart.getDataInterval(begin, end);
  EXPECT_TRUE(begin.isEmpty());
  EXPECT_TRUE(end.isEmpty());
  auto add = [&](uint64_t key, core::Date b, core::Date e) {
    IGanttChartInterval* interval = chart.addInterval(key, false, true);
    interval->setBegin(b);
    interval->setEnd(e);
  };
  add(keys()[0], core::Date(2024, 3, 5), core::Date(2024, 3, 1));  // Begin after End
  add(keys()[0], core::Date(), core::Date(2024, 9, 1));            // no Begin
  add(keys()[1], core::Date(2024, 4, 2), core::Date(2024, 4, 9));
  add(keys()[0], core::Date(2024, 4, 5), core::Date(2024, 4, 20));
  chart.getDataInterval(begin, end);
  EXPECT_EQ(begin, core::Date(2024, 4, 2));
  EXPECT_EQ(end, core::Date(2024, 4, 20));
}

TEST_F(GanttChartWindowTest, TheScaleFollowsScaleKeepingAndNeverDividesByZero) {
  GanttChart& chart = make(1);
  FakeGanttLayoutResults& fake = results(core::Rect(0, 0, 600, 200), 20);
  const core::Date may1(2024, 5, 1);
  const struct {
    const char* name;
    int32_t scaleKeeping;
    int32_t fixedUnit;
    core::Date end;  // of the displayed interval, from 1 May
    double want;
  } cases[] = {
      {"fixed, a day in 3 digit widths", 0, 30, core::Date(2024, 5, 31), 24 / kSecondsPerDay},
      {"fixed, a month has no fixed length", 0, 50, core::Date(2024, 5, 31), 0.0},
      {"fixed, no unit", 0, 33, core::Date(2024, 5, 31), 0.0},
      {"all data over 30 days", 2, 30, core::Date(2024, 5, 31), 600 / (30 * kSecondsPerDay)},
      {"all data under a second", 2, 30, may1 + core::DateSpan(5000), 600.0},
      {"period under a second", 1, 30, may1 + core::DateSpan(5000), 600 / (31 * kSecondsPerDay)},
      {"auto before any extent", 3, 30, core::Date(2024, 5, 31), 0.0},
      {"no such mode", 9, 30, core::Date(2024, 5, 31), 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chart.setScaleKeeping(c.scaleKeeping);
    chart.setFixedScale(3.0, c.fixedUnit);
    chart.setWholeInterval(may1, c.end, true);
    EXPECT_DOUBLE_EQ(chart.getPixelsPerSecond(600, engineOf(fake)), c.want);
  }
}

// The Fixed cell is the digit "0" of the plot-area font measured on a 1 x 1 target of the host's
// kind, times the cell width and the scale factor: no layout engine is needed, and without a
// target the digit counts 8 pixels.
TEST_F(GanttChartWindowTest, TheFixedCellIsTheMeasuredDigitTimesTheCellWidthAndTheScale) {
  GanttChart& chart = make(1);
  chart.setScaleKeeping(0);
  IChart* engine = chart.getChart();
  const struct {
    double cellWidth;
    int32_t zoom;
  } cases[] = {{3.0, 100}, {2.5, 150}, {0.1, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cellWidth);
    SCOPED_TRACE(c.zoom);
    chart.setFixedScale(c.cellWidth, 30);
    engine->setZoom(c.zoom, false);
    // The digit of the plot-area font as the zoomed chart makes it.
    com::ComPtr<grphcs::IGraphics> target = createGraphics(1, 1, 0);
    ASSERT_TRUE(target);
    core::KyLogFont font;
    ASSERT_EQ(engine->createPlotAreaFont(target.get(), false, font), S_OK);
    core::Rect digit;
    ASSERT_EQ(target->measureTextCell(u"0", 1, 0, 0, font, 0, &digit), S_OK);
    ASSERT_GT(digit.width(), 0);
    const int32_t cell =
        static_cast<int32_t>(digit.width() * c.cellWidth * engine->getScaleFactor());
    EXPECT_EQ(chart.measureFixedScaleCell(), cell);
    EXPECT_DOUBLE_EQ(chart.getPixelsPerSecond(600, nullptr), cell / kSecondsPerDay);
  }
  ASSERT_TRUE(process().withdrawClass(ids::kCLSID_GraphicsFactory));
  chart.setFixedScale(2.5, 30);
  engine->setZoom(150, false);
  EXPECT_EQ(chart.measureFixedScaleCell(),
            static_cast<int32_t>(8 * 2.5 * engine->getScaleFactor()));
}

TEST_F(GanttChartWindowTest, RowsInViewFitThePlotAndStartAtTheScrollPosition) {
  GanttChart& chart = make(6);
  EXPECT_EQ(chart.getVisibleRowCount(nullptr), 0u);
  EXPECT_EQ(chart.getVisibleRowCount(engineOf(results(core::Rect(0, 0, 300, 95), 20))), 4u);
  EXPECT_EQ(chart.getVisibleRowCount(engineOf(results(core::Rect(0, 0, 300, 95), 0))), 0u);
  EXPECT_EQ(chart.getVisibleRowCount(engineOf(results(core::Rect(0, 0, 300, 0), 20))), 0u);
  EXPECT_EQ(chart.getVisibleRowCount(engineOf(results(core::Rect(0, 0, 300, 500), 20))), 6u)
      << "capped by the rows";
  std::vector<uint64_t> shown;
  chart.getVisibleValueKeys(engineOf(results(core::Rect(0, 0, 300, 45), 20)), shown);
  EXPECT_EQ(shown, (std::vector<uint64_t>{keys()[0], keys()[1]}));
}

TEST_F(GanttChartWindowTest, ASelectedRowComesToTheMiddleOfTheView) {
  const struct {
    int64_t index, total, visible, top;
  } cases[] = {{8, 10, 5, 5}, {6, 10, 5, 4}, {3, 10, 5, 1}, {1, 10, 5, 0},
               {5, 10, 4, 4}, {7, 10, 1, 7}, {7, 10, 0, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    SCOPED_TRACE(c.visible);
    EXPECT_EQ(rowTopToShow(c.index, c.total, c.visible), c.top);
  }
}

TEST_F(GanttChartWindowTest, ContentExtentTellsTheHostWhichBarsItNeeds) {
  struct Case {
    const char* name;
    int32_t scaleKeeping;
    int32_t fixedUnit;
    core::Date end;
    int rows;
    int32_t rowHeight;
    bool keepPosition;
    int32_t hPosIn, vPosIn;
    bool hNeeded;
    int32_t hMax, hPage, hPos;
    bool vNeeded;
    int32_t vMax, vPage, vPos;
  };
  const core::Date may1(2024, 5, 1);
  const core::Date may31(2024, 5, 31);
  IChart* probe = make(1).getChart();
  const int32_t barHeight = probe->getHorizontalScrollBarHeight();
  const int32_t barWidth = probe->getVerticalScrollBarWidth();
  const int32_t page = (200 - barHeight) / 20;
  // Fixed by days: 30 days of 24 pixels is 720 pixels in a plot 500 wide.
  const Case cases[] = {
      {"fixed, wider than the plot", 0, 30, may31, 3, 20, false, 0, 0, true, 719, 500, 0, false, 0,
       0, 0},
      {"fixed, no time shown", 0, 30, may1, 3, 20, false, 40, 0, false, 0, 0, 0, false, 0, 0, 0},
      {"fixed, a month has no fixed length", 0, 50, may31, 3, 20, false, 40, 0, false, 0, 0, 0,
       false, 0, 0, 0},
      {"all data never scrolls", 2, 30, may31, 3, 20, false, 40, 0, false, 0, 0, 0, false, 0, 0, 0},
      // 20 rows of 20 pixels in 200 less the horizontal bar; the position 15 lies past the last
      // page, so the range grows to keep it.
      {"rows past the last page", 0, 30, may31, 20, 20, false, 0, 15, true, 719, 500 - barWidth, 0,
       true, std::max(19, 15 - 1 + page), page, 15},
      {"rows of no height", 2, 30, may31, 20, 0, false, 0, 3, false, 0, 0, 0, false, 0, 0, 0},
      {"host keeps its position", 0, 30, may31, 3, 20, true, 5000, 0, true, 719, 500, 5000, false,
       0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GanttChart& chart = make(c.rows);
    chart.setScaleKeeping(c.scaleKeeping);
    chart.setFixedScale(3.0, c.fixedUnit);
    chart.setWholeInterval(may1, c.end, true);
    if (c.keepPosition) chart.keepHorizontalPosition();
    FakeGanttLayoutResults& fake = results(core::Rect(0, 0, 500, 200), c.rowHeight);
    ContentExtent horizontal, vertical;
    horizontal.position = c.hPosIn;
    vertical.position = c.vPosIn;
    chart.getContentExtent(horizontal, vertical, engineOf(fake));
    EXPECT_EQ(horizontal.scrollable, c.hNeeded);
    EXPECT_EQ(horizontal.position, c.hPos);
    EXPECT_EQ(vertical.scrollable, c.vNeeded);
    EXPECT_EQ(vertical.position, c.vPos);
    EXPECT_FALSE(chart.isScrollAnchorPending());
    if (c.hNeeded) {
      EXPECT_EQ(horizontal.highest, c.hMax);
      EXPECT_EQ(horizontal.page, c.hPage);
    }
    if (c.vNeeded) {
      EXPECT_EQ(vertical.highest, c.vMax);
      EXPECT_EQ(vertical.page, c.vPage);
    }
  }
  // The rows that count are the laid-out ones: 20 rows of 20 pixels would scroll, the 3 laid out
  // do not.
  GanttChart& chart = make(20);
  FakeGanttLayoutResults& fake = results(core::Rect(0, 0, 500, 200), 20);
  fake.rows = 3;
  ContentExtent horizontal, vertical;
  chart.getContentExtent(horizontal, vertical, engineOf(fake));
  EXPECT_FALSE(vertical.scrollable);
  fake.rows = 20;
  chart.getContentExtent(horizontal, vertical, engineOf(fake));
  EXPECT_TRUE(vertical.scrollable);
}

TEST_F(GanttChartWindowTest, AutoScaleWithoutUsableLevelsGivesAnEmptyWindow) {
  GanttChart& chart = make(3);
  chart.setScaleKeeping(3);
  FakeGanttLayoutResults& fake = results(core::Rect(0, 0, 500, 200), 20);
  ITimeScale* scale = chart.getTimeScale();
  ASSERT_NE(scale, nullptr);
  // The list keeps its last level.
  while (scale->levelCount() > 1) ASSERT_TRUE(scale->deleteLevel(scale->level(0)));
  ITimeScaleItem* day = scale->level(0);
  day->setUnit(30);
  day->setRepetition(1);
  // A day takes at least 40 pixels: 30 days need 1200 of a plot 500 wide.
  ContentExtent horizontal, vertical;
  chart.getContentExtent(horizontal, vertical, engineOf(fake));
  EXPECT_TRUE(horizontal.scrollable);
  EXPECT_DOUBLE_EQ(chart.getPixelsPerSecond(500, engineOf(fake)), 40 / kSecondsPerDay);
  EXPECT_EQ(horizontal.highest, 1199);

  // A level repeated 0 times has no period, and a displayed interval of no whole second has
  // no scale to fit: neither divides, both give a window without scrolling and the scale 1.
  const struct {
    const char* name;
    int32_t repetition;
    core::Date end;
  } cases[] = {{"a level repeated 0 times", 0, core::Date(2024, 5, 31)},
               {"no whole second shown", 1, core::Date(2024, 5, 1) + core::DateSpan(9999)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    day->setRepetition(c.repetition);
    chart.setWholeInterval(core::Date(2024, 5, 1), c.end, true);
    horizontal.position = 30;
    chart.getContentExtent(horizontal, vertical, engineOf(fake));
    EXPECT_FALSE(horizontal.scrollable);
    EXPECT_EQ(horizontal.position, 0);
    EXPECT_EQ(chart.getPixelsPerSecond(500, engineOf(fake)), 1.0);
  }
}

}  // namespace
}  // namespace chart
