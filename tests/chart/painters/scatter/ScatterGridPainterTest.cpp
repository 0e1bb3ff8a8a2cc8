// The grid of Scatter and Bubble charts with far more points than pixel columns, drawn on a
// target that keeps nothing but its pixels, where the lines repeated on one column are left out:
// every pixel as on a target that draws every line; and the labels of such an x axis.
#include "painters/scatter/ScatterGridPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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

class ScatterGridPainterTest : public test::ChartPaintTest {
 protected:
  /// A chart of type over one series of points on a slow wave, without title and legend; with
  /// titled, point p is titled "P" and its number p + 1.
  com::ComPtr<IChart> makeWave(ChartType type, int32_t points, const core::Rect& bounds,
                               bool titled = false) {
    com::ComPtr<IChart> chart = makeChart(1, points, bounds);
    const ChartUpdateGuard<IChart> batch(chart.get());
    chart->setChartTypeNotify(chartTypeNumber(type));
    chart->setShowTitleNotify(false);
    chart->setShowLegendNotify(false);
    for (int32_t p = 0; p < points; ++p) {
      if (titled) {
        const std::string number = std::to_string(p + 1);
        std::u16string title = u"P";
        title.append(number.begin(), number.end());
        chart->setPointTextAt(p, test::englishText(title.c_str()));
      }
      chart->setValueNotify(p, 0, core::Value(50 + 30 * std::sin(0.001 * p)), core::Value(),
                            tql::WString(), false);
    }
    return chart;
  }
};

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
      com::ComPtr<IChart> chart = makeWave(c.type, c.points, bounds);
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

TEST_F(ScatterGridPainterTest, AnAxisOfPointTitlesOverManyPointsIsLabelledEveryFewPoints) {
  const struct {
    const char* name;
    ChartType type;
    int32_t points;
  } cases[] = {
      // With 9999 points the axis has 10001 steps, one more than labels are made for at most.
      {"scatter, the fewest points", ChartType::Scatter, 9999},
      {"bubbles", ChartType::Bubble, 30000},
  };
  const core::Rect bounds(0, 0, 300, 200);
  for (const auto& c : cases) {
    for (const int32_t version : test::kRouteVersions) {
      SCOPED_TRACE(::testing::Message() << c.name << ", version " << version);
      setCompatibilityVersion(version);
      com::ComPtr<IChart> chart = makeWave(c.type, c.points, bounds, true);
      Chart& engine = body(chart);
      engine.refreshPaintState();
      com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(bounds.right, bounds.bottom);
      engine.paintPlotArea(target.get(), false);
      std::vector<grphcs::ops::DrawText> labels;
      std::vector<int32_t> numbers;
      for (const grphcs::ops::DrawText& call : test::drawTextCalls(target.get())) {
        if (call.text.empty() || call.text[0] != u'P') continue;
        std::string digits;
        for (std::size_t i = 1; i < call.text.size(); ++i)
          digits.push_back(static_cast<char>(call.text[i]));
        labels.push_back(call);
        numbers.push_back(std::stoi(digits));
      }
      ASSERT_GE(labels.size(), 2u);
      // Left to right on the same round multiple of points, apart on the screen: boxes of turned
      // labels share the room between them, up to a pixel of rounding.
      const int32_t every = numbers[1] - numbers[0];
      EXPECT_GT(every, 1);
      for (std::size_t i = 1; i < labels.size(); ++i) {
        EXPECT_EQ(numbers[i] - numbers[i - 1], every) << numbers[i];
        EXPECT_LE(test::onScreen(labels[i - 1]).right, test::onScreen(labels[i]).left + 1.0)
            << numbers[i - 1] << " / " << numbers[i];
      }
    }
  }
}

}  // namespace
}  // namespace chart
