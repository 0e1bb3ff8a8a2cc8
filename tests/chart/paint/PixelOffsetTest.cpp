// The pixel offsets that the column painters take in double agree with the exact decimal route.
#include <gtest/gtest.h>

#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/PixelRounding.h"
#include "platform/core/Value.h"

namespace chart {
namespace {

class PixelOffsetTest : public test::ChartPaintTest {};

TEST_F(PixelOffsetTest, DoubleAndExactRoutesGiveTheSamePixels) {
  struct Case {
    const char* name;
    ChartType type;
    double maxValue;
  };
  // Column clamps values past the scale, StackedArea does not; an odd maximum gives steps that
  // are no round number of pixels.
  const Case cases[] = {{"column", ChartType::Column, 10.0}, {"stacked area", ChartType::StackedArea, 7.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    constexpr int32_t kPoints = 601;
    com::ComPtr<IChart> chart = makeChart(1, kPoints, core::Rect(0, 0, 613, 397));
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    // Every 1/200 of the scale from below its minimum to past its maximum.
    auto valueAt = [&](int32_t p) { return c.maxValue * (p - 100) / 200.0; };
    SeriesData& series = ChartTestAccess::ownSeries(body(chart)).edit(0);
    for (int32_t p = 0; p < kPoints; ++p) series.Values[static_cast<std::size_t>(p)].setValue(core::Value(valueAt(p)));
    chart->setMaxValueNotify(core::Numeric(c.maxValue));
    chart->setMaxValueDetectionMethod(1);
    const ChartCalculator& calculation = body(chart).calculator();
    for (int32_t p = 0; p < kPoints; ++p) {
      const double value = valueAt(p);
      bool exactPresent = false;
      bool fastPresent = false;
      const int32_t exact = roundPixel(calculation.pointToCoordinate(0, p, 1.0, &exactPresent, nullptr));
      ASSERT_EQ(calculation.pointToPixelOffset(0, p, 1.0, &fastPresent), exact) << value;
      ASSERT_EQ(fastPresent, exactPresent);
      ASSERT_EQ(calculation.valueToPixelOffset(value), roundPixel(calculation.valueToCoordinate(nullptr, value)))
          << value;
    }
    const double halfPixel = 0.5 * calculation.scaleStep.toDouble() / calculation.stepLength;
    for (int32_t k = 0; k < 100; ++k) {
      const double value = (2 * k + 1) * halfPixel;
      EXPECT_EQ(calculation.valueToPixelOffset(value), roundPixel(calculation.valueToCoordinate(nullptr, value)))
          << value;
    }
  }
}

}  // namespace
}  // namespace chart
