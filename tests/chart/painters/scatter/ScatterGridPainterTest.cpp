// The grid of Scatter and Bubble charts with far more points than pixel columns, drawn on a
// target that keeps nothing but its pixels, where the lines repeated on one column are left out:
// every pixel as on a target that draws every line.
#include "painters/scatter/ScatterGridPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "chart/paint/ChartPaintTestSupport.h"
#include "common/RasterDifference.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "module/ChartUpdateGuard.h"
#include "platform/core/RecordValues.h"
#include "platform/core/Value.h"
#include "platform/grphcs/CairoGraphics.h"

namespace chart {
namespace {

constexpr int32_t kNoLabels = 1;

class ScatterGridPainterTest : public test::ChartPaintTest {};

TEST_F(ScatterGridPainterTest, LinesRepeatedOnOneColumnLeaveEveryPixelAsDrawnEach) {
  const struct {
    const char* name;
    ChartType type;
    int32_t points;
    int32_t gridWidth;
  } cases[] = {
      {"bubbles, dozens a column", ChartType::Bubble, 6000, 1},
      {"scatter markers, hundreds a column", ChartType::Scatter, 30000, 1},
      {"scatter markers, a wide grid line", ChartType::Scatter, 3000, 3},
  };
  const core::Rect bounds(0, 0, 160, 100);
  const core::Size size(bounds.right, bounds.bottom);
  for (const auto& c : cases) {
    for (const int32_t version : test::kRouteVersions) {
      SCOPED_TRACE(::testing::Message() << c.name << ", version " << version);
      setCompatibilityVersion(version);
      com::ComPtr<IChart> chart = makeChart(1, c.points, bounds);
      {
        const ChartUpdateGuard<IChart> batch(chart.get());
        chart->setChartTypeNotify(chartTypeNumber(c.type));
        chart->setShowTitleNotify(false);
        chart->setShowLegendNotify(false);
        for (int32_t p = 0; p < c.points; ++p)
          chart->setValueNotify(p, 0, core::Value(50 + 30 * std::sin(0.001 * p)), core::Value(),
                                tql::WString(), false);
      }
      com::ComPtr<IChartScale> scale = com::queryInterface<IChartScale>(chart->getPointsScale());
      ASSERT_TRUE(scale);
      // Thousands of point labels would be laid out for nothing.
      scale->setScaleLabelLocation(kNoLabels);
      ASSERT_TRUE(scale->setGridLine(
          core::Value(core::makeLineValue(core::KyLine(1, c.gridWidth)).as<core::IValue>())));
      Chart& engine = body(chart);
      engine.refreshPaintState();
      com::ComPtr<grphcs::IGraphics> shortWay =
          grphcs::CairoGraphics::create(size, grphcs::CairoGraphics::Options{false, false});
      engine.paintPlotArea(shortWay.get(), false);
      // A target that keeps its recording draws every line.
      com::ComPtr<grphcs::IGraphics> whole = grphcs::CairoGraphics::create(size);
      engine.paintPlotArea(whole.get(), false);
      const test::RasterDifference difference =
          test::rasterDifference(whole.get(), shortWay.get(), size);
      EXPECT_EQ(difference.largest, 0);
      EXPECT_EQ(difference.differing, 0);
    }
  }
}

}  // namespace
}  // namespace chart
