// What the chart's read-only source hands out of its scales, axes and scatter plot: views that
// read what the chart holds and change nothing of it.
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <utility>

#include "../engine/ChartEngineTestSupport.h"
#include "paint/ChartAxisView.h"
#include "paint/ChartPaintResult.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"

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

}  // namespace
}  // namespace chart
