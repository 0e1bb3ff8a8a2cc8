// The automatic value scale: bounds on whole steps of the 1-2-5 sequence, fixed bounds, given
// steps, legacy headroom, and the scale a chart's recalculation derives from its data.
#include "paint/ChartScaleRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ChartWithValuesFixture.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "paint/ChartCalculator.h"
#include "platform/core/Value.h"

namespace chart {
namespace {

core::Numeric num(const char* text) { return core::Numeric::fromString(std::string_view(text)); }

// Inputs and expected results are decimal text parsed by num, so a value such as 0.1 reaches
// Numeric without a double literal in between. The expected min, max and step are what the in-out
// arguments hold after the call.
struct RangeCase {
  const char* name;
  const char* min;
  const char* max;
  const char* step;  // given step, or "" for automatic
  // Headroom moves the minimum of the 0 to 37 case one step of 5 down, to -5. With a fixed maximum
  // of 100 and step 20 the minimum is 0 with or without it.
  bool legacy;
  bool maxFixed;
  bool minFixed;
  // No base and a base of 0 are different inputs: with headroom, 0 to 37 starts at -5 without a
  // base and at 0 with base 0.
  std::optional<const char*> base;
  const char* expectMin;
  const char* expectMax;
  const char* expectStep;
  const char* expectMaxSteps;
  // The minimum divided by the step, which may be fractional: a fixed minimum of 3 with step 2
  // gives 1.5.
  const char* expectMinSteps;
  // From 3 to 18 by 2 there are 7.5 steps, and both the count and the span are expected to be 8.
  int32_t expectCount;
  double expectSpan;
};

TEST(ChartScaleRangeTest, BoundsStepsAndSpans) {
  const RangeCase cases[] = {
      {"0 to 37", "0", "37", "", false, false, false, std::nullopt, "0", "40", "5", "8", "0", 8,
       8.0},
      {"0 to 37 with headroom", "0", "37", "", true, false, false, std::nullopt, "-5", "40", "5",
       "8", "-1", 9, 9.0},
      {"0 to 37 with headroom at base 0", "0", "37", "", true, false, false, "0", "0", "40", "5",
       "8", "0", 8, 8.0},
      {"-3.4 to 12", "-3.4", "12", "", false, false, false, std::nullopt, "-4", "12", "2", "6",
       "-2", 8, 8.0},
      {"equal bounds", "5", "5", "", false, false, false, std::nullopt, "5", "5.8", "0.1", "58",
       "50", 8, 8.0},
      {"fixed max steps down", "13", "100", "20", false, true, false, std::nullopt, "0", "100",
       "20", "5", "0", 5, 5.0},
      {"fixed max steps down with headroom", "13", "100", "20", true, true, false, std::nullopt,
       "0", "100", "20", "5", "0", 5, 5.0},
      {"fixed min ends between steps", "3", "17.4", "", false, false, true, std::nullopt, "3", "18",
       "2", "9", "1.5", 8, 8.0},
      {"given step wider than a free range", "2", "3", "5", false, false, false, std::nullopt, "0",
       "5", "5", "1", "0", 1, 1.0},
      {"given step widens from the fixed max", "8", "10", "5", false, true, false, std::nullopt,
       "5", "10", "5", "2", "1", 1, 1.0},
      {"zero given step is automatic", "0", "37", "0", false, false, false, std::nullopt, "0", "40",
       "5", "8", "0", 8, 8.0},
      {"reversed bounds with fixed max", "20", "10", "", false, true, false, std::nullopt, "0",
       "10", "1", "10", "0", 10, 10.0},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    core::Numeric min = num(c.min), max = num(c.max);
    core::Numeric step = *c.step ? num(c.step) : core::Numeric();
    core::Numeric maxSteps, minSteps;
    // No case expects -1, so a call that leaves the count or the span unwritten fails the checks
    // below.
    int32_t count = -1;
    double span = -1.0;
    // This local owns the base while the call runs, since computeScaleRange takes it as a pointer
    // and null means no base.
    const std::optional<core::Numeric> base = c.base ? std::optional(num(*c.base)) : std::nullopt;
    // The flag for a given step is false for the empty text and for "0" alike, so both leave the
    // step to be chosen: 0 to 37 gets 5 either way. The call overwrites min, max and step, so each
    // case parses its own.
    computeScaleRange(min, max, step, c.legacy, c.maxFixed, c.minFixed,
                      *c.step != '\0' && !step.isZero(), maxSteps, minSteps, count, span,
                      base ? &*base : nullptr);
    EXPECT_EQ(min, num(c.expectMin)) << min.toStdString();
    EXPECT_EQ(max, num(c.expectMax)) << max.toStdString();
    EXPECT_EQ(step, num(c.expectStep)) << step.toStdString();
    EXPECT_EQ(maxSteps, num(c.expectMaxSteps)) << maxSteps.toStdString();
    EXPECT_EQ(minSteps, num(c.expectMinSteps)) << minSteps.toStdString();
    EXPECT_EQ(count, c.expectCount);
    EXPECT_DOUBLE_EQ(span, c.expectSpan);
  }
}

// From 1e12 down to 0 by 1 there are 1e12 steps, more than an int32_t can hold, so the count stops
// at its largest value. The minimum must still land exactly on 0, the whole step below 0.5.
TEST(ChartScaleRangeTest, FixedMaxFarAboveTheMinimumIsCountedNotLooped) {
  core::Numeric min = num("0.5"), max = num("1e12"), step = num("1");
  core::Numeric maxSteps, minSteps;
  int32_t count = 0;
  double span = 0;
  computeScaleRange(min, max, step, false, true, false, true, maxSteps, minSteps, count, span,
                    nullptr);
  EXPECT_EQ(min, num("0"));
  EXPECT_EQ(max, num("1e12"));
  EXPECT_EQ(count, 2147483647) << "the step count saturates";
}

// The results are those of putting the step on the 1-2-5 sequence and then moving it n places up,
// so n = 0 only rounds: 3.7 becomes 5 and 0.13 becomes 0.1. 7 counts as 10 rather than the nearer
// 5, and two places further is 50. Zero stays zero whatever n is here.
TEST(ChartScaleRangeTest, NiceStepsAdvanceAlongTheSequence) {
  const struct {
    const char* step;
    int32_t n;
    const char* expected;
  } cases[] = {{"0.5", 1, "1"},    {"10", 1, "20"},    {"7", 2, "50"},   {"3.7", 0, "5"},
               {"0.17", 0, "0.2"}, {"0.13", 0, "0.1"}, {"50", 3, "500"}, {"0", 2, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " by " + std::to_string(c.n));
    core::Numeric step = num(c.step);
    advanceNiceStep(step, c.n);
    EXPECT_EQ(step, num(c.expected)) << step.toStdString();
  }
}


using ChartValueScaleTest = test::ChartWithValuesFixture;

// The base 0 belongs to the range, so a single 7 gives 0 to 7 and negative values give a range
// that ends at 0. Two zeros leave no range at all, and the scale widens to eight steps of 0.1, as
// it does for equal bounds in BoundsStepsAndSpans.
TEST_F(ChartValueScaleTest, AutomaticRangesOfValueSets) {
  const struct {
    const char* name;
    std::vector<double> values;
    const char* min;
    const char* max;
    const char* step;
  } cases[] = {
      {"all positive", {3, 12, 37}, "0", "40", "5"},
      {"all negative", {-3, -12, -37}, "-40", "0", "5"},
      {"mixed", {-3.4, 5, 12}, "-4", "12", "2"},
      {"single value", {7}, "0", "7", "1"},
      {"all equal", {5, 5, 5}, "0", "5", "1"},
      {"zero range at the base", {0, 0}, "0", "0.8", "0.1"},
      {"huge", {2e12, 9.1e12}, "0", "1e13", "1e12"},
      {"tiny", {2e-9, 3.7e-9}, "0", "4e-9", "5e-10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(ChartType::Column, {c.values});
    chart.calculator().recalculate(nullptr);
    const ChartCalculator& calc = chart.calculator();
    EXPECT_EQ(calc.scaleMin, num(c.min)) << calc.scaleMin.toStdString();
    EXPECT_EQ(calc.scaleMax, num(c.max)) << calc.scaleMax.toStdString();
    EXPECT_EQ(calc.scaleStep, num(c.step)) << calc.scaleStep.toStdString();
    // This covers the two zeros as well: the widened range of 0.8 leaves a length that can be
    // divided into steps.
    EXPECT_FALSE(calc.scaleDegenerate);
    EXPECT_GT(calc.stepLength, 0.0);
  }
}

TEST_F(ChartValueScaleTest, StackedAndNormalizedScales) {
  {
    SCOPED_TRACE("stacked columns sum the positive values");
    Chart& chart = makeChart(ChartType::StackedColumn, {{10, 20}, {15, 25}});
    chart.calculator().recalculate(nullptr);
    const ChartCalculator& calc = chart.calculator();
    // Values are summed for each point across the series: 10 + 15 = 25 and 20 + 25 = 45. Without
    // stacking the largest value would be 25.
    EXPECT_DOUBLE_EQ(calc.dataMax, 45.0);
    EXPECT_EQ(calc.scaleMax, num("45"));
    EXPECT_EQ(calc.scaleMin, num("0"));
  }
  {
    SCOPED_TRACE("normalized columns fix the scale at 0 to 100");
    Chart& chart = makeChart(ChartType::NormalizedColumn, {{10, 20}, {15, 25}});
    chart.calculator().recalculate(nullptr);
    const ChartCalculator& calc = chart.calculator();
    // The bounds follow from the chart type and not from the sums 25 and 45, so both count as
    // fixed.
    EXPECT_TRUE(calc.scaleMaxFixed);
    EXPECT_TRUE(calc.scaleMinFixed);
    EXPECT_EQ(calc.scaleMax, num("100"));
    EXPECT_EQ(calc.scaleMin, num("0"));
    EXPECT_EQ(calc.scaleStep, num("10"));
    EXPECT_EQ(calc.scaleStepCount, 10);
  }
}

TEST_F(ChartValueScaleTest, AGivenValuesScaleStepIsKept) {
  Chart& chart = makeChart(ChartType::Line, {{1, 9}});
  com::ComPtr<IChartScale> values = com::queryInterface<IChartScale>(chart.getValuesScale());
  ASSERT_TRUE(values);
  // The step has to be set before the recalculation, which derives the bounds from it: 9 goes up
  // to 12 and 1 goes down to 0, the multiples of 4 that enclose the data.
  values->setScaleStep(num("4"));
  chart.calculator().recalculate(nullptr);
  const ChartCalculator& calc = chart.calculator();
  EXPECT_TRUE(calc.scaleStepGiven);
  EXPECT_EQ(calc.scaleStep, num("4"));
  EXPECT_EQ(calc.scaleMax, num("12"));
  EXPECT_EQ(calc.scaleMin, num("0"));
}

}  // namespace
}  // namespace chart
