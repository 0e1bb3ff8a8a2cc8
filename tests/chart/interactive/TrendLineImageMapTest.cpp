// The image map's entries of a trend line that shows its equation, on both drawing routes: its
// curve's pieces and its equation label, each named as the chart's own paint names it; and where
// the curve runs, read from its pieces against the bars it fits.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(TrendLineImageMapTest, ABarChartsLineReadsTheFittedValuesBesideItsPointsOnBothRoutes) {
  // 3, 7, 4, 9, 12 fit y = 2x + 1: 3 at Point 1, 11 at Point 5.
  const core::Rect rect(0, 0, 400, 300);
  const double values[] = {3, 7, 4, 9, 12};
  for (const int32_t version : {kVersion8_3_10, test::kClassicVersion, kVersion8_3_24}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = makeChart(1, 5, rect);
    Chart& engine = body(chart);
    test::ChartBuilder(engine).values(1, 5, [&](int32_t, int32_t p) { return values[p]; });
    chart->setChartTypeNotify(chartTypeNumber(ChartType::Bar));
    com::ComPtr<ITrendlines> lines =
        com::queryInterface<ITrendlines>(engine.getSeriesTrendlines(chart->getSeriesIdAt(0)));
    ASSERT_TRUE(lines);
    ITrendline* line = lines->add();
    ASSERT_NE(line, nullptr);
    const std::string curve = test::utf8(line->displayText(false));

    std::vector<ImageMapArea> areas;
    chart->buildImageMap(areas, rect);
    // The centre of every piece of the curve, and the box of each bar.
    std::vector<std::pair<double, double>> pieces;  // (y, x)
    std::vector<core::Rect> bars(5);
    for (const ImageMapArea& area : areas) {
      if (area.points.empty()) continue;
      const std::string text = test::utf8(area.text);
      core::Rect box(area.points[0].x, area.points[0].y, area.points[0].x, area.points[0].y);
      double x = 0, y = 0;
      for (const OutlinePoint& p : area.points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
        x += p.x;
        y += p.y;
      }
      if (text == curve) {
        const double n = static_cast<double>(area.points.size());
        pieces.emplace_back(y / n, x / n);
      }
      for (int32_t p = 0; p < 5; ++p)
        if (text.rfind("Series 1 Point " + std::to_string(p + 1) + " ", 0) == 0) bars[p] = box;
    }
    ASSERT_GE(pieces.size(), 2u);
    std::sort(pieces.begin(), pieces.end());
    // The curve's value across the bars at the height y, from the pieces on either side of it.
    const double base = bars[0].left;
    const double pixelsPerUnit = (bars[0].right - base) / values[0];
    auto valueAt = [&](double y) {
      std::size_t k = 1;
      while (k + 1 < pieces.size() && pieces[k].first < y) ++k;
      const auto& [y0, x0] = pieces[k - 1];
      const auto& [y1, x1] = pieces[k];
      const double x = y1 == y0 ? x0 : x0 + (x1 - x0) * (y - y0) / (y1 - y0);
      return (x - base) / pixelsPerUnit;
    };
    ASSERT_GT(pixelsPerUnit, 0.0);
    EXPECT_NEAR(valueAt((bars[0].top + bars[0].bottom) / 2.0), 3.0, 0.25);
    EXPECT_NEAR(valueAt((bars[4].top + bars[4].bottom) / 2.0), 11.0, 0.25);
  }
}

}  // namespace
}  // namespace chart
