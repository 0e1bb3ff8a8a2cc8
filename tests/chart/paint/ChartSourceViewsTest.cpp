// What the chart's read-only source hands out of its scales, axes, scatter plot, scale titles and
// series title provider: views that read what the chart holds and change nothing of it.
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <utility>

#include "../engine/ChartEngineTestSupport.h"
#include "chart/paint/SeriesItemStore.h"
#include "engine/IChartScale.h"
#include "paint/ChartAxisView.h"
#include "paint/ChartLabelAreaView.h"
#include "paint/ChartPaintResult.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/SeriesTitleProviderView.h"

namespace chart {
namespace {

class ChartSourceViewsTest : public test::ChartEngineTest {};


static_assert(
    std::is_same_v<decltype(std::declval<const ChartSource&>().scale(ChartScaleRole::Points)),
                   ChartScaleView>);
static_assert(
    std::is_same_v<decltype(std::declval<const ChartSource&>().valuesAxis()), ChartAxisView>);
static_assert(
    std::is_same_v<decltype(std::declval<const ChartSource&>().pointsAxis()), ChartAxisView>);
static_assert(
    std::is_same_v<decltype(std::declval<const ChartSource&>().scatterPlot()), const ScatterPlot*>);
static_assert(std::is_same_v<decltype(std::declval<const ChartScaleView&>().getTitleArea()),
                             ChartLabelAreaView>);
static_assert(std::is_same_v<decltype(std::declval<const ChartSource&>().seriesTitleProvider()),
                             SeriesTitleProviderView>);

TEST_F(ChartSourceViewsTest, ViewsReadWhatTheChartHolds) {
  com::ComPtr<IChart> owner = createChart();
  Chart& chart = body(owner);
  chart.scale(ChartScaleRole::Values)->setScaleStep(core::Numeric(5));
  chart.valuesAxis()->setBaseValue(core::Numeric(3));
  chart.pointsAxis()->setBaseValue(core::Numeric(-2));
  const ChartSource& source = chart;

  const ChartScaleView values = source.scale(ChartScaleRole::Values);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->getScaleStep(), core::Numeric(5));
  EXPECT_TRUE(values.shows(chart.scale(ChartScaleRole::Values)));
  EXPECT_FALSE(values == source.scale(ChartScaleRole::Points));
  EXPECT_EQ(scaleRoleOf(source, values), ChartScaleRole::Values);
  EXPECT_EQ(scaleRoleOf(source, nullptr), std::nullopt);
  EXPECT_EQ(source.valuesAxis()->getBaseValue(), core::Numeric(3));
  EXPECT_EQ(source.pointsAxis()->getBaseValue(), core::Numeric(-2));
  EXPECT_EQ(source.baseValue(), core::Numeric(3));
  EXPECT_FALSE(ChartScaleView());
  EXPECT_FALSE(ChartAxisView(nullptr));
}

TEST_F(ChartSourceViewsTest, TheScaleTitleAreaIsReadThroughAView) {
  com::ComPtr<IChart> owner = createChart();
  Chart& chart = body(owner);
  IChartLabelArea* area = chart.scale(ChartScaleRole::Values)->getTitleArea();
  ASSERT_NE(area, nullptr);
  area->setLocation(2);
  area->setTransparent(true);
  const ChartLabelAreaView title =
      static_cast<const ChartSource&>(chart).scale(ChartScaleRole::Values).getTitleArea();
  ASSERT_TRUE(title);
  EXPECT_TRUE(title.shows(area));
  EXPECT_EQ(title->getLocation(), 2);
  EXPECT_TRUE(title->getTransparent());
  EXPECT_FALSE(ChartLabelAreaView(nullptr));
}

TEST_F(ChartSourceViewsTest, TheSeriesTitleProviderIsReadThroughAView) {
  test::ItemStore store;
  const SeriesTitleProviderView view(&store);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->hasNestedItems());
  EXPECT_EQ(view->countShownItems(0), 3);
  EXPECT_EQ(view->nextShownItem(view->firstShownItem(0)), 1);
  EXPECT_EQ(test::utf8(view->itemPresentation(2, u"en")), "Child B");
  EXPECT_FALSE(SeriesTitleProviderView() != nullptr);

  com::ComPtr<IChart> owner = createChart();
  EXPECT_TRUE(static_cast<const ChartSource&>(body(owner)).seriesTitleProvider() == nullptr);
  owner->setSeriesTitleProvider(&store);
  EXPECT_TRUE(static_cast<const ChartSource&>(body(owner)).seriesTitleProvider() != nullptr);
  owner->setSeriesTitleProvider(nullptr);
}

}  // namespace
}  // namespace chart
