// While splines are drawn, the extremes of a series and the stacked range reach as far as the
// smoothed curve does, which overshoots the points where the line turns.
#include <gtest/gtest.h>

#include "chart/paint/ChartWithValuesFixture.h"
#include "engine/ChartProperties.h"
#include "paint/ChartCalculator.h"

namespace chart::test {
namespace {

class SmoothedExtremesTest : public ChartWithValuesFixture {};

TEST_F(SmoothedExtremesTest, TheCurveWidensTheRangeOnlyWhileItIsDrawn) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t splineMode;
    int32_t strain;
    bool widened;
  };
  const Case cases[] = {
      {"line, splines off", ChartType::Line, 0, 95, false},
      {"line, strain 95", ChartType::Line, 1, 95, true},
      {"line, strain 100 draws straight", ChartType::Line, 1, 100, false},
      {"stacked line, splines off", ChartType::StackedLine, 0, 0, false},
      {"stacked line, strain 0", ChartType::StackedLine, 1, 0, true},
      {"column, no series drawn as a line", ChartType::Column, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The line turns at 10 on its way up, so a curve through it rises above 10 before the last
    // point; stacked, the same happens at 20.
    Chart& chart = makeChart(c.type, {{0.0, 10.0, 10.0, 0.0}, {0.0, 10.0, 10.0, 0.0}});
    chart.setSplineMode(c.splineMode, SetOptions::silent());
    chart.setSplineStrain(c.strain, SetOptions::silent());
    recalculate(chart);
    recalculate(chart);
    const ChartCalculator& calculation = chart.calculator();
    const double top = c.type == ChartType::StackedLine ? 20.0 : 10.0;
    if (c.widened) {
      EXPECT_GT(calculation.dataMax, top + 0.01);
    } else {
      EXPECT_DOUBLE_EQ(calculation.dataMax, top);
    }
    EXPECT_LE(calculation.dataMin, 0.0);
  }
}

}  // namespace
}  // namespace chart::test
