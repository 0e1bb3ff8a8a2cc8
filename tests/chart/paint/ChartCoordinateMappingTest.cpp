// Values to offsets along the value scale with the clamping rule, point access through the
// display order, and the offsets of the base value and the limits that finishScale keeps.
#include "paint/ChartCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "platform/core/Value.h"

namespace chart {
namespace {

using test::ChartEngineTest;

// The tests call the mapping methods on a scale written straight into the calculator. With 10
// units and 30 pixels per step, a unit takes 3 pixels and the whole scale 300, from which all the
// offsets expected below follow. The charts are kept in a vector, so several can be in use within
// one test.
class ChartCoordinateMappingTest : public ChartEngineTest {
 protected:
  /// A chart of type with the scale 0 .. 100 in steps of 10 at 30 pixels per step (no
  /// recalculation: the scale is set as a recalculation would leave it).
  Chart& makeChart(ChartType type, const std::vector<std::vector<double>>& values = {}) {
    // Hosts from 80316 on present axis charts (and from 80324 pies) through the render model,
    // which the chart's own calculation leaves alone.
    setCompatibilityVersion(80315);
    m_charts.push_back(createChart());
    Chart& chart = body(m_charts.back());
    const int32_t series = static_cast<int32_t>(values.size());
    const int32_t points = series ? static_cast<int32_t>(values[0].size()) : 0;
    // Creates the cells before the loops write to them; without values both counts are 0 and only
    // the scale is of use.
    test::ChartBuilder(chart).data(series, points);
    chart.setChartType(chartTypeNumber(type), SetOptions::silent());
    for (int32_t i = 0; i < series; ++i)
      for (int32_t p = 0; p < points; ++p) {
        const double v = values[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)];
        test::editSeries(chart, i, [&](SeriesData& record) {
          record.Values[static_cast<std::size_t>(p)].setValue(std::isnan(v) ? core::Value(u"-")
                                                                            : core::Value(v));
        });
      }
    ChartCalculator& calc = chart.calculator();
    calc.scaleMin = core::Numeric(0);
    calc.scaleMax = core::Numeric(100);
    calc.scaleStep = core::Numeric(10);
    calc.stepLength = 30.0;
    calc.scaleDegenerate = false;
    // Normally counted by a recalculation. Without a display order, display indexes equal model
    // indexes, so it is the plain series count.
    calc.displaySeriesCount = series;
    return chart;
  }
  /// Every chart of the test stays alive until the fixture ends.
  std::vector<com::ComPtr<IChart>> m_charts;
};

TEST_F(ChartCoordinateMappingTest, ValuesMapWithTheClampingOfTheType) {
  const struct {
    const char* name;
    ChartType type;
    double value;
    double expected;
    double expectedUnclamped;
  } cases[] = {
      {"inside the scale", ChartType::Column, 50.0, 150.0, 150.0},
      {"above the scale on a column chart", ChartType::Column, 120.0, 306.0, 360.0},
      {"above the scale on a line chart", ChartType::Line, 120.0, 360.0, 360.0},
      {"below the scale on a bar chart", ChartType::Bar, -10.0, -6.0, -30.0},
      {"normalized columns do not clamp", ChartType::NormalizedColumn, 120.0, 360.0, 360.0},
      {"normalized bars clamp", ChartType::NormalizedBar, 120.0, 306.0, 360.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartCalculator& calc = makeChart(c.type).calculator();
    double unclamped = 0.0;
    // The value 50 is five steps, hence 150. The value 120 gives 360, which clamping types cut to
    // 306, the 300 of the scale plus 2 %; -10 gives -30 and is cut to -6. The offset before
    // clamping is reported separately.
    EXPECT_DOUBLE_EQ(calc.valueToCoordinate(&unclamped, c.value), c.expected);
    EXPECT_DOUBLE_EQ(unclamped, c.expectedUnclamped);
    double recordUnclamped = 0.0;
    EXPECT_DOUBLE_EQ(calc.recordValueToCoordinate(1.0, &recordUnclamped, c.value), c.expected);
    EXPECT_DOUBLE_EQ(recordUnclamped, c.expectedUnclamped);
    // The factor applies after clamping: 120 on a column chart gives 306 / 2 = 153, whereas
    // halving the value first would give 60 and an offset of 180. A null pointer for the unclamped
    // offset is accepted.
    EXPECT_DOUBLE_EQ(calc.recordValueToCoordinate(0.5, nullptr, c.value), c.expected / 2)
        << "value factor";
  }
}

TEST_F(ChartCoordinateMappingTest, PointsMapThroughTheirCells) {
  Chart& chart = makeChart(ChartType::Column, {{50.0, NAN, 20.0}});
  ChartCalculator& calc = chart.calculator();
  bool present = false;
  double unclamped = 0.0;
  EXPECT_DOUBLE_EQ(calc.pointToCoordinate(0, 0, 1.0, &present, &unclamped), 150.0);
  EXPECT_TRUE(present);

  const struct {
    const char* name;
    int32_t nonnumeric;
    bool expectPresent;
  } uses[] = {{"auto counts as zero", 0, true}, {"as zero", 1, true}, {"skip", 2, false}};
  for (const auto& c : uses) {
    SCOPED_TRACE(c.name);
    chart.setNonnumericValueUse(c.nonnumeric, SetOptions::silent());
    // Starts at -1.0 to show that the value is written as 0.0 even when the call reports the point
    // as absent.
    double v = -1.0;
    EXPECT_EQ(calc.getPointValue(0, 1, v), c.expectPresent);
    EXPECT_DOUBLE_EQ(v, 0.0);
    // Set to the opposite of the expected answer, so a call that leaves the flag untouched fails.
    present = !c.expectPresent;
    EXPECT_DOUBLE_EQ(calc.pointToCoordinate(0, 1, 1.0, &present, nullptr), 0.0);
    EXPECT_EQ(present, c.expectPresent);
  }

  chart.setHideBaseValue(true, SetOptions::silent());
  // Written by hand, since no recalculation fills it here. It equals the 20.0 of the third point,
  // whose offset is two steps, or 60.
  calc.baseValueNumber = 20.0;
  EXPECT_DOUBLE_EQ(calc.pointToCoordinate(0, 2, 1.0, &present, nullptr), 60.0)
      << "the offset is still given";
  EXPECT_FALSE(present) << "a value at the base value is hidden";
  EXPECT_TRUE(calc.isPointValueAtBase(0, 2));
  EXPECT_EQ(calc.getPointRecord(0, 3), nullptr) << "a point past the data reads as no record";
}

TEST_F(ChartCoordinateMappingTest, DisplayIndexesReadThroughTheDisplayOrder) {
  Chart& chart = makeChart(ChartType::Column, {{1.0}, {2.0}, {3.0}});
  ChartCalculator& calc = chart.calculator();
  double v = 0.0;
  ASSERT_TRUE(calc.getPointValue(1, 0, v));
  EXPECT_DOUBLE_EQ(v, 2.0) << "without an order a display index is a model index";

  calc.seriesHidden = true;
  // Display index 0 reads series 2, index 1 reads series 0, and the -1 in the last place is the
  // summary series. Series 1 is missing and so counts as hidden.
  calc.displayOrder = {2, 0, -1};
  calc.summarySeriesShown = true;
  calc.displaySeriesCount = 3;
  ASSERT_TRUE(calc.getPointValue(0, 0, v));
  EXPECT_DOUBLE_EQ(v, 3.0);
  // Compares addresses: the record must be the summary's own cell, not a copy with an equal value.
  EXPECT_EQ(calc.getPointRecord(2, 0), &chart.summaryInUse().Values[0])
      << "last entry: summary series";
  // The argument is both the place to start and the result. From index 2 the search meets the
  // summary, wraps round to series 2 at index 0 and finds series 0 at index 1.
  int32_t position = 2;
  EXPECT_TRUE(calc.findDisplaySeriesIndex(0, position));
  EXPECT_EQ(position, 1) << "searched from 2 to the end, then from the start";
  position = -5;
  EXPECT_FALSE(calc.findDisplaySeriesIndex(1, position));
  EXPECT_EQ(position, 0) << "the start is clamped";
  EXPECT_TRUE(calc.findDisplaySeriesIndex(3, position))
      << "the series count stands for the summary";
  // The summary is reported as -1, not as its place 2 in the display order, so a caller must not
  // use this result as an index into the order.
  EXPECT_EQ(position, -1);
}

TEST_F(ChartCoordinateMappingTest, CategorySlotsByType) {
  const struct {
    const char* name;
    ChartType type;
    bool categoryColumns;
    int32_t expected;
  } cases[] = {{"stock groups of four", ChartType::Stock, true, 2},
               {"line points on ticks", ChartType::Line, false, 9},
               {"columns in slots", ChartType::Column, true, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(c.type, {std::vector<double>(10, 1.0)});
    chart.calculator().categoryColumns = c.categoryColumns;
    // For ten points, stock groups of four give 10 / 4 = 2 whole groups and the two points left
    // over get no slot. A line has nine intervals between its ten points, and columns have one
    // slot for each.
    EXPECT_EQ(chart.calculator().getCategorySlotCount(), c.expected);
  }
}

TEST_F(ChartCoordinateMappingTest, FinishScaleKeepsTheBaseAndLimitOffsets) {
  Chart& chart = makeChart(ChartType::Column);
  ChartCalculator& calc = chart.calculator();
  chart.setBaseValue(core::Numeric(150), SetOptions::silent());
  // Has to come after the base value and the scale are set, because the offsets read below are
  // computed here and kept. The base 150 is 15 steps of 30, or 450.
  calc.finishScale();
  EXPECT_FALSE(calc.scaleDegenerate);
  EXPECT_DOUBLE_EQ(calc.getBaseCoordinate(), 450.0) << "unclamped, beyond the scale";
  EXPECT_DOUBLE_EQ(calc.getClampedBaseCoordinate(), 300.0) << "the offset of scaleMax";
  EXPECT_DOUBLE_EQ(calc.getHighLimitCoordinate(), 306.0) << "clamping types end 2 % beyond";
  EXPECT_DOUBLE_EQ(calc.getLowLimitCoordinate(), -6.0);

  // A step of zero leaves nothing to divide by. finishScale must then mark the scale degenerate
  // and reset the offsets kept from the first call, which would otherwise still read 450, 300, 306
  // and -6.
  calc.scaleStep = core::Numeric();
  calc.finishScale();
  EXPECT_TRUE(calc.scaleDegenerate);
  EXPECT_DOUBLE_EQ(calc.getBaseCoordinate(), 0.0);
  EXPECT_DOUBLE_EQ(calc.getClampedBaseCoordinate(), 0.0);
  EXPECT_DOUBLE_EQ(calc.getHighLimitCoordinate(), 0.0);
  EXPECT_DOUBLE_EQ(calc.getLowLimitCoordinate(), 0.0);
  double unclamped = -1.0;
  EXPECT_DOUBLE_EQ(calc.valueToCoordinate(&unclamped, 50.0), 0.0);
  EXPECT_DOUBLE_EQ(unclamped, -1.0) << "not written on a degenerate scale";
}

}  // namespace
}  // namespace chart
