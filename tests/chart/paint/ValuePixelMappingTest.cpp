// The double mapping of values to pixels gives the pixel of the calculation's decimal mapping,
// also for values whose offset lies on a half pixel.
#include "paint/ValuePixelMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "chart/paint/ChartWithValuesFixture.h"
#include "chart/paint/OddValueScales.h"
#include "engine/ChartProperties.h"
#include "paint/AnimationTransform.h"
#include "paint/ChartAnimationState.h"
#include "paint/ChartCalculator.h"
#include "paint/PixelRounding.h"
#include "platform/host/ManualElementFactory.h"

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
        for (const double nudge : {-1e-13, 0.0, 1e-13})
          values.push_back(low + (k + half) / perUnit + nudge);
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

TEST_F(ValuePixelMappingTest, TheDoubleOffsetLiesWithinItsBoundOfTheDecimalOne) {
  Chart& chart = makeChart(ChartType::Line, {{-3.0, 0.1, 7.25, 12.0}});
  recalculate(chart);
  const ChartCalculator& calculation = chart.calculator();
  const ValuePixelMapping mapping(chart.paintContext(nullptr, false));
  int32_t approximated = 0;
  for (const double factor : {1.0, 0.5, 1e-3})
    for (int32_t i = -400; i <= 1600; ++i) {
      const double value = i * 0.01 + 1e-13 * (i % 3);
      double offset = 0.0, error = 0.0;
      if (!mapping.approximateOffset(factor, value, offset, error)) continue;
      ++approximated;
      const double exact = calculation.recordValueToCoordinate(factor, nullptr, value);
      ASSERT_LE(std::fabs(offset - exact), error) << value << " at factor " << factor;
      ASSERT_EQ(mapping.exactOffset(factor, value), exact);
    }
  EXPECT_GT(approximated, 0);
  double offset = 0.0, error = 0.0;
  EXPECT_FALSE(mapping.approximateOffset(1.0, std::nan(""), offset, error));
  EXPECT_FALSE(
      mapping.approximateOffset(1.0, std::numeric_limits<double>::infinity(), offset, error));
}

TEST_F(ValuePixelMappingTest, APointsRowFromAnyOriginIsTheDecimalMappingsRow) {
  // Scales of odd spans, huge and tiny; values whose row from one of the origins falls on a half
  // pixel and a few units in the last place beside it, negative ones, the base and a missing one.
  const double origins[] = {0.0, 0.3, 200.0, -17.25, 1234.5678};
  for (const ChartType type : {ChartType::Line, ChartType::Column})
    for (const OddValueScale& scale : kOddValueScales) {
      SCOPED_TRACE(testing::Message() << chartTypeNumber(type) << " from " << scale.min);
      const core::Numeric low = scale.low();
      const double perUnit = scale.perUnit();
      std::vector<double> values = {low.toDouble(), 0.0, 0.0, -1.0, low.toDouble() - 1.0 / perUnit};
      for (const double origin : origins)
        for (int32_t k = -20; k < 60; ++k)
          for (const int32_t ulps : {-2, -1, 0, 1, 2}) {
            double value = low.toDouble() + (origin - (k + 0.5)) / perUnit;
            for (int32_t u = 0; u < std::abs(ulps); ++u)
              value = std::nextafter(value, ulps < 0 ? -INFINITY : INFINITY);
            values.push_back(value);
          }
      Chart& chart = makeChart(type, {values});
      test::editSeries(chart, 0,
                       [](SeriesData& record) { record.Values[1].setValue(core::Value(u"-")); });
      recalculate(chart);
      ChartCalculator& calculation = chart.calculator();
      scale.apply(calculation, 200);
      const ValuePixelMapping mapping(chart.paintContext(nullptr, false));
      int32_t approximated = 0;
      for (int32_t point = 0; point < static_cast<int32_t>(values.size()); ++point)
        for (const double origin : origins) {
          bool present = false, exactPresent = false;
          double offset = 0.0;
          if (!mapping.pointRowOffset(origin, 0, point, 1.0, present, offset)) continue;
          const double exact = calculation.pointToCoordinate(0, point, 1.0, &exactPresent, nullptr);
          ASSERT_EQ(roundPixel(origin - offset), roundPixel(origin - exact))
              << values[static_cast<std::size_t>(point)] << " from " << origin;
          ASSERT_EQ(roundPixel(offset - origin), roundPixel(exact - origin));
          ASSERT_EQ(present, exactPresent) << point;
          if (offset != exact) ++approximated;
        }
      // Many offsets are kept in doubles (one equal to the decimal offset is not counted).
      EXPECT_GT(approximated, static_cast<int32_t>(values.size()) / 10);
    }
}

TEST_F(ValuePixelMappingTest, ASeriesMapsWithinTheCalculatorsScanAsOutsideItAndPointByPoint) {
  // A whole series is mapped in one loop over its cells, within the calculator's scan and after
  // it; every point must come out as the chart gives it point by point.
  struct Case {
    const char* name;
    int32_t nonnumericValueUse;
    bool hideBaseValue;
    bool firstSeriesHidden;
  };
  const Case cases[] = {
      {"non-numbers count as zero", 0, false, false},
      {"non-numbers are left out", 2, false, false},
      {"values at the base are hidden", 0, true, false},
      {"a hidden series shifts the display order", 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart =
        makeChart(ChartType::Line, {{4.0, 0.0, 2.5, 9.0, 0.0}, {-1.0, 0.0, 6.0, 3.0, 7.5}});
    chart.setNonnumericValueUse(c.nonnumericValueUse, SetOptions::silent());
    chart.setHideBaseValue(c.hideBaseValue, SetOptions::silent());
    test::editSeries(chart, 0,
                     [&](SeriesData& record) { record.Values[2].setValue(core::Value(u"-")); });
    test::editSeries(chart, 1,
                     [&](SeriesData& record) { record.Values[3].setValue(core::Value(u"-")); });
    if (c.firstSeriesHidden)
      test::editSeries(
          chart, 0, [&](SeriesData& record) { record.ShowGraphicalDataRepresentationInChart = 2; });
    ChartCalculator& calculation = chart.calculator();
    const int32_t shown = c.firstSeriesHidden ? 1 : 2;
    std::vector<std::vector<MappedValue>> scanned;
    {
      const ChartCalculator::ScannedExtremesScope scope(calculation);
      recalculate(chart);
      ASSERT_EQ(calculation.displaySeriesCount, shown);
      const ValuePixelMapping mapping(chart.paintContext(nullptr, false));
      for (int32_t series = 0; series < shown; ++series) {
        // One point past the cells, which reads as a cell without a number.
        scanned.push_back(mapping.mapSeries(series, 6));
      }
    }
    const ValuePixelMapping mapping(chart.paintContext(nullptr, false));
    for (int32_t series = 0; series < shown; ++series) {
      const std::vector<MappedValue> fromCells = mapping.mapSeries(series, 6);
      for (std::size_t point = 0; point < fromCells.size(); ++point) {
        SCOPED_TRACE(testing::Message() << "series " << series << " point " << point);
        EXPECT_EQ(scanned[series][point].present, fromCells[point].present);
        EXPECT_EQ(scanned[series][point].offset, fromCells[point].offset);
        bool present = false;
        const double exact = calculation.pointToCoordinate(series, static_cast<int32_t>(point), 1.0,
                                                           &present, nullptr);
        EXPECT_EQ(fromCells[point].present, present);
        EXPECT_EQ(roundPixel(fromCells[point].offset), roundPixel(exact));
      }
    }
  }
}

TEST_F(ValuePixelMappingTest, ASeriesTakesItsAnimationsFactorOnlyWhileAnAnimationIsAttached) {
  // Without an animation the mapping asks no transform per value; with one, every value takes
  // its own (here a third of the way through the value-factor effect: 1/27 of the full value).
  const std::vector<double> values = {-3.0, 0.1, 7.25, 12.0};
  Chart& chart = makeChart(ChartType::Line, {values});
  chart.setAnimation(1, SetOptions::silent());
  recalculate(chart);
  const ValuePixelMapping still(chart.paintContext(nullptr, false));
  EXPECT_FALSE(chart.mayAnimateItems());
  const std::vector<MappedValue> unanimated = still.mapSeries(0, 4);
  for (std::size_t point = 0; point < values.size(); ++point)
    EXPECT_EQ(unanimated[point].offset, still.offsetOf(1.0, values[point])) << point;

  chart.startAnimation();
  ChartAnimationState* driver = chart.getAnimationDriver();
  ASSERT_NE(driver, nullptr);
  ChartAnimationParameters parameters;
  parameters.effect = 3;
  parameters.staggerBySeries = false;
  parameters.bounce = false;
  driver->setParameters(parameters);
  driver->setArea(1, 4, core::Rect(0, 0, 400, 300));
  driver->start();
  process().timelines().advance(driver->duration() / 3.0);
  EXPECT_TRUE(chart.mayAnimateItems());
  const ValuePixelMapping animated(chart.paintContext(nullptr, false));
  const std::vector<MappedValue> moving = animated.mapSeries(0, 4);
  AnimationTransform transform;
  chart.animationTransform(0, 0, transform);
  ASSERT_NE(transform.factor3, 1.0);
  for (std::size_t point = 0; point < values.size(); ++point)
    EXPECT_EQ(moving[point].offset, animated.offsetOf(transform.factor3, values[point])) << point;
  // The driver holds a timeline of the fixture's process, which ends before the charts do.
  chart.stopAnimation();
}

}  // namespace
}  // namespace chart::test
