// The image map's entries of a trend line that shows its equation, on both drawing routes: its
// curve's pieces and its equation label, each named as the chart's own paint names it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/CompatibilityVersions.h"
#include "interactive/HitOutline.h"

namespace chart {
namespace {

class TrendLineImageMapTest : public test::ChartPaintTest {};

TEST_F(TrendLineImageMapTest, TheEquationLabelHasAnEntryOfItsOwnOnBothRoutes) {
  const core::Rect rect(0, 0, 400, 300);
  for (const ChartType type : {ChartType::Line, ChartType::Column, ChartType::Bar}) {
    for (const int32_t version : {test::kClassicVersion, kVersion8_3_24}) {
      SCOPED_TRACE(testing::Message() << "type " << chartTypeNumber(type) << ", " << version);
      setCompatibilityVersion(version);
      com::ComPtr<IChart> chart = makeChart(1, 3, rect);
      Chart& engine = body(chart);
      test::ChartBuilder(engine).values(1, 3, [](int32_t, int32_t p) { return 10.0 + 3 * p; });
      chart->setChartTypeNotify(chartTypeNumber(type));
      com::ComPtr<ITrendlines> lines =
          com::queryInterface<ITrendlines>(engine.getSeriesTrendlines(chart->getSeriesIdAt(0)));
      ASSERT_TRUE(lines);
      ITrendline* line = lines->add();
      ASSERT_NE(line, nullptr);
      line->setShowEquation(true);
      line->setDetails(core::GenericValue(core::Value(7)));
      const std::string curve = test::utf8(line->displayText(false));
      const std::string label = test::utf8(line->displayText(true));
      ASSERT_NE(curve, label);

      std::vector<ImageMapArea> areas;
      chart->buildImageMap(areas, rect);
      int32_t curvePieces = 0, labels = 0;
      for (const ImageMapArea& area : areas) {
        const std::string text = test::utf8(area.text);
        if (text != curve && text != label) continue;
        EXPECT_TRUE(area.details.equals(core::Value(7))) << text;
        if (text == curve) {
          ++curvePieces;
          continue;
        }
        ++labels;
        // The label's box, where the equation is written.
        ASSERT_EQ(area.points.size(), 4u);
        EXPECT_LT(area.points[0].x, area.points[2].x);
        EXPECT_LT(area.points[0].y, area.points[2].y);
      }
      EXPECT_GT(curvePieces, 0);
      EXPECT_EQ(labels, 1);
    }
  }
}

}  // namespace
}  // namespace chart
