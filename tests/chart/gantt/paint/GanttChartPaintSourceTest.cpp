// The painters' view of a real Gantt chart: the bar colour chosen between series and point,
// role colours from the colour set, automatic colours answered as absent, text contrast, and
// the rows held back while the entrance animation runs.
#include <gtest/gtest.h>

#include <optional>

#include "chart/script/ValueTypeTestSupport.h"
#include "dendrogram/ChartItemInterfaces.h"
#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "gantt/paint/GanttChartPaintSource.h"
#include "paint/ChartAnimationState.h"
#include "platform/host/ManualElementFactory.h"

namespace chart {
namespace {

constexpr uint32_t kSeriesGreen = 0x00FF00u, kPointBlue = 0xFF0000u;

class GanttChartPaintSourceTest : public test::ValueTypeTest {
 protected:
  void TearDown() override {
    m_chart = nullptr;
    ValueTypeTest::TearDown();
  }
  GanttChart& make() {
    m_chart = GanttChart::create();
    EXPECT_TRUE(m_chart);
    return *static_cast<GanttChart*>(m_chart.get());
  }

 private:
  com::ComPtr<IGanttChart> m_chart;
};

TEST_F(GanttChartPaintSourceTest, BarColourFollowsTheColourPriorities) {
  struct Case {
    bool seriesPriority, pointPriority;
    uint32_t expected;
  };
  const Case cases[] = {
      {true, true, 0xFF00FF00u},    // series priority beats point priority
      {false, true, 0xFF0000FFu},   // only the point has priority
      {false, false, 0xFF00FF00u},  // no priority: the series
  };
  for (const Case& c : cases) {
    GanttChart& chart = make();
    com::ComPtr<IChartItem> series = chart.getSeriesStore()->addItem(0);
    com::ComPtr<IChartItem> point = chart.getPointStore()->addItem(0);
    series->setColor(core::Color(kSeriesGreen));
    point->setColor(core::Color(kPointBlue));
    series->setColorPriority(c.seriesPriority);
    point->setColorPriority(c.pointPriority);
    const uint64_t key = (uint64_t{point->getId()} << 32) | series->getId();
    GanttChartPaintSource source(chart);
    const std::optional<GanttValueColors> colors = source.valueColors(key);
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->barColor, c.expected) << c.seriesPriority << c.pointPriority;
    EXPECT_FALSE(colors->textColor);
    EXPECT_FALSE(source.valueColors(key + 1)) << "a cell without a series is no value";
  }
}

TEST_F(GanttChartPaintSourceTest, AnswersTheChartsOwnState) {
  GanttChart& chart = make();
  chart.colorSet()->setSelectedValuesColor(core::Color(0x123456u));
  GanttChartPaintSource fresh(chart);
  EXPECT_EQ(fresh.roleColor(GanttColorRole::Selection), 0xFF563412u);
  EXPECT_EQ(fresh.roleColor(GanttColorRole::LinkLines), chart.colorSet()->getLinkLinesColorArgb(nullptr));
  EXPECT_FALSE(fresh.timeScaleBackColor()) << "the default colour is left to the painter";
  EXPECT_FALSE(fresh.levelColors(-1));
  EXPECT_FALSE(fresh.intervalColors(1, 99));
  EXPECT_FALSE(fresh.pointColors(42));
  EXPECT_EQ(fresh.selectionHighlightMode(), 1);
  EXPECT_TRUE(fresh.selectedIntervalIds().empty());

  IdSelection values;
  values.add(7);
  chart.setSelectedValues(values);
  chart.setLastCurrentIntervalId(5);
  IdSelection intervals;
  intervals.add(5);
  chart.setSelectedIntervals(intervals);
  GanttChartPaintSource later(chart);
  EXPECT_TRUE(later.isValueSelected(7));
  EXPECT_EQ(later.currentValueId(), 7u);
  EXPECT_EQ(later.hoveredIntervalId(), 5u);
  EXPECT_EQ(later.selectedIntervalIds(), std::set<uint64_t>{5});
}

TEST_F(GanttChartPaintSourceTest, TheRevealFollowsTheChartsEntranceAnimationWhileItRuns) {
  GanttChart& chart = make();
  IChart* engine = chart.getChart();
  ASSERT_NE(engine, nullptr);
  EXPECT_FALSE(GanttChartPaintSource(chart).revealProgress()) << "no animation: nothing is held back";
  engine->startAnimation();
  ChartAnimationState* driver = engine->getAnimationDriver();
  ASSERT_NE(driver, nullptr);
  driver->start();
  process().timelines().advance(0.5);
  const std::optional<double> halfway = GanttChartPaintSource(chart).revealProgress();
  ASSERT_TRUE(halfway);
  EXPECT_DOUBLE_EQ(*halfway, 0.125) << "the eased progress, not the clock's";
  driver->suspend();
  EXPECT_FALSE(GanttChartPaintSource(chart).revealProgress()) << "a suspended animation reveals everything";
  driver->resume();
}

TEST_F(GanttChartPaintSourceTest, ContrastingTextStandsOutInTheBackgroundsHue) {
  GanttChart& chart = make();
  GanttChartPaintSource source(chart);
  const uint32_t onNavy = source.contrastingTextColor(0xFF000080u);
  const uint32_t onPaleYellow = source.contrastingTextColor(0xFFFFFFC0u);
  EXPECT_GT(onNavy & 0xFFu, 0x80u) << "light text on a dark blue";
  EXPECT_GE(onNavy & 0xFFu, (onNavy >> 16) & 0xFFu) << "the blue hue stays";
  EXPECT_LT((onPaleYellow >> 16) & 0xFFu, 0x80u) << "dark text on a light yellow";
  const uint32_t onBlack = source.contrastingTextColor(0xFF000000u);
  EXPECT_EQ(onBlack & 0xFFu, (onBlack >> 8) & 0xFFu) << "a grey has no hue to keep";
  EXPECT_GT(onBlack & 0xFFu, 0x60u);
}

}  // namespace
}  // namespace chart
