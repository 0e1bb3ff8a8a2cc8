// The double mapping of values to pixels gives the pixel of the calculation's decimal mapping,
// also for values whose offset lies on a half pixel.
#include "paint/ValuePixelMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/paint/ChartWithValuesFixture.h"
#include "paint/ChartCalculator.h"
#include "paint/PixelRounding.h"

namespace chart::test {
namespace {

class ValuePixelMappingTest : public ChartWithValuesFixture {};

TEST_F(ValuePixelMappingTest, EveryValueRoundsToTheCalculationsPixel) {
  const ChartType types[] = {ChartType::Line, ChartType::StackedLine};
  for (const ChartType type : types) {
    SCOPED_TRACE(chartTypeNumber(type));
    Chart& chart = makeChart(type, {{-3.0, 0.1, 7.25, 12.0}});
    recalculate(chart);
    const ChartCalculator& calculation = chart.calculator();
    const ValuePixelMapping mapping(chart.paintContext(nullptr, false));
    std::vector<double> values;
    for (int32_t i = -40; i <= 160; ++i) values.push_back(i * 0.1);
    // Values whose exact offset is a whole or a half pixel, and their neighbours.
    const double perUnit = calculation.stepLength / calculation.scaleStep.toDouble();
    const double low = calculation.scaleMin.toDouble();
    for (int32_t k = 0; k < 60; ++k)
      for (const double half : {0.0, 0.5})
        for (const double nudge : {-1e-13, 0.0, 1e-13}) values.push_back(low + (k + half) / perUnit + nudge);
    values.push_back(1e300);
    values.push_back(-1e300);
    for (const double factor : {1.0, 0.5}) {
      for (const double value : values) {
        const double exact = calculation.recordValueToCoordinate(factor, nullptr, value);
        const double fast = mapping.offsetOf(factor, value);
        ASSERT_EQ(roundPixel(calculation.originY - fast), roundPixel(calculation.originY - exact))
            << value << " at factor " << factor;
        ASSERT_EQ(roundPixel(fast), roundPixel(exact)) << value << " at factor " << factor;
      }
    }
  }
}

}  // namespace
}  // namespace chart::test
