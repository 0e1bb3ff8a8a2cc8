// Golden recording logs of the chart body of the gauge, funnel, radar and isometric solid types
// over the sample data that a chart without data of its own shows in the designer. Regenerate with
// CHART_UPDATE_GOLDEN=1 only when a change is meant, and review the diff.
#include <gtest/gtest.h>

#include <string>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/SeededSampleRandom.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypes.h"

namespace chart {
namespace {

class SampleBodyGoldenTest : public test::ChartPaintTest {};

TEST_F(SampleBodyGoldenTest, BodiesOverTheSampleDataAreUnchanged) {
  struct Case {
    ChartType type;
    const char* file;
  };
  const Case cases[] = {
      {ChartType::Gauge, "gauge.txt"},
      {ChartType::Funnel, "funnel.txt"},
      {ChartType::Funnel3D, "funnel3d.txt"},
      {ChartType::NormalizedFunnel, "normalized_funnel.txt"},
      {ChartType::NormalizedFunnel3D, "normalized_funnel3d.txt"},
      {ChartType::RadarLine, "radar_line.txt"},
      {ChartType::RadarArea, "radar_area.txt"},
      {ChartType::RadarStackedLine, "radar_stacked_line.txt"},
      {ChartType::RadarStackedArea, "radar_stacked_area.txt"},
      {ChartType::RadarNormalizedArea, "radar_normalized_area.txt"},
      {ChartType::BarGraph, "bar_graph.txt"},
      {ChartType::PyramidGraph, "pyramid_graph.txt"},
      {ChartType::CeilGraph, "ceil_graph.txt"},
      {ChartType::TapeGraph, "tape_graph.txt"},
      {ChartType::Waterfall, "waterfall.txt"},
  };
  setDesignMode(true);
  const core::Rect bounds(0, 0, 480, 320);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const test::SeededSampleRandom random;
    com::ComPtr<IChart> chart = createChart();
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    chart->setShowLegendNotify(true);
    chart->setBounds(bounds);
    com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(bounds.width(), bounds.height());
    body(chart).drawByChartType(target.get(), false);
    EXPECT_FALSE(test::logOf(target.get()).empty());
    EXPECT_TRUE(
        golden::matchesGolden("painters", c.file, golden::joinLines(test::logOf(target.get()))));
  }
}

}  // namespace
}  // namespace chart
