// The older layout pass of hosts up to 80310: which hosts get it, the label bands and reruns of
// the axis types, category steps by space mode, the isometric projection, the 3-D pie depth, the
// radar label room and the data table band.
#include "paint/LegacyLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "../engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "module/ProcessServices.h"
#include "paint/ChartCalculator.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {
namespace {

using test::ChartEngineTest;

// Checks the older layout pass by the numbers it leaves in the calculator: origins, steps, gaps,
// radii and label bands. A chart is built with fixed values and with legend and title switched
// off, so that they take no room from the plot. A full recalculation then prepares the data, after
// which a test either reads the results or sets a plot rectangle of its own and runs the layout
// step again. That order matters, because the second step works on the data the first one
// prepared. The constant is the highest host version that still gets this pass.
constexpr int32_t kLegacyHost = 80310;

class ChartLegacyLayoutTest : public ChartEngineTest {
 protected:
  // The chart is returned without having been laid out, so a test can still change its
  // type-specific settings before the first recalculation. Values are 10 * (series + 1) + point:
  // the first series holds 10, 11, 12 and the second 20, 21, 22.
  Chart& makeChart(ChartType type, int32_t series, int32_t points, int32_t version = kLegacyHost,
                   const core::Rect& rect = core::Rect(0, 0, 400, 300)) {
    setCompatibilityVersion(version);
    m_charts.push_back(createChart());
    Chart& chart = body(m_charts.back());
    test::ChartBuilder(chart).data(series, points);
    chart.setChartType(chartTypeNumber(type), SetOptions::silent());
    for (int32_t i = 0; i < series; ++i)
      for (int32_t p = 0; p < points; ++p)
        test::editSeries(chart, i, [&](SeriesData& record) {
          record.Values[static_cast<std::size_t>(p)].setValue(core::Value(10.0 * (i + 1) + p));
        });
    chart.areasLayout().chartRectHolder().outerRect = rect;
    chart.areasLayout().setPlacementMode(kAreaLegend, kLegendPlacementNone);
    chart.areasLayout().setPlacementMode(kAreaTitle, kTitlePlacementNone);
    return chart;
  }
  // Gives every stored point the same text, so that all labels are equally wide and the crowding
  // depends on the number of points and the size of the plot.
  void titlePoints(Chart& chart, const char16_t* text) {
    for (int32_t p = 0; p < chart.getStoredPointCount(); ++p)
      test::editPoint(chart, p, [&](PointData& record) {
        record.Text = core::LocalWString(chart.currentLanguage().view(), text);
      });
  }
  /// Lays out again on a plot rectangle of its own, after a recalculation prepared the data.
  void layoutOn(Chart& chart, const core::Rect& plot) {
    com::ComPtr<grphcs::IGraphics> target = createGraphics(1, 1, 0);
    ASSERT_TRUE(target);
    chart.calculator().plotRect = plot;
    chart.calculator().layoutLegacy(target.get());
  }
  // The fixture keeps a reference to each scale it hands out, so the raw pointer stays valid until
  // the test ends.
  IChartScale* scaleOf(Chart& chart, ChartScaleRole role) {
    m_scales.push_back(com::queryInterface<IChartScale>(
        role == ChartScaleRole::Points ? chart.getPointsScale() : chart.getValuesScale()));
    return m_scales.back().get();
  }
  std::vector<com::ComPtr<IChart>> m_charts;
  std::vector<com::ComPtr<IChartScale>> m_scales;
};

TEST_F(ChartLegacyLayoutTest, HostsUpTo80310GetTheOlderPass) {
  const struct {
    int32_t version;
    // The rows lie on both sides of the limit: 80310 still gets the older pass and 80311 no longer
    // does.
    bool legacy;
  } cases[] = {{80309, true}, {80310, true}, {80311, false}, {80315, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    Chart& chart = makeChart(ChartType::Column, 2, 4, c.version);
    chart.calculator().recalculate(nullptr);
    const ChartCalculator& calc = chart.calculator();
    // Only the current pass measures the scales through scale elements, and it keeps a margin of
    // at least 3 pixels on every side; the older one reserves a label height and 3 pixels below a
    // row of titles that fits.
    EXPECT_EQ(calc.isometricElements[0] == nullptr, c.legacy);
    if (c.legacy) {
      EXPECT_EQ(calc.pointLabelArrangement, 1);
      EXPECT_EQ(calc.pointLabelHeight, calc.pointsScaleFontHeight + 3);
      EXPECT_EQ(calc.originY, calc.plotRect.bottom - calc.pointLabelHeight);
      EXPECT_GT(calc.stepLength, 0.0);
      EXPECT_GT(calc.categoryStep, 0.0);
    }
  }
}

// The 300 free pixels are shared by 10 categories, 30 for each. The mode sets the space between
// groups to none, half or all of a step: 30 + 0, 20 + 10 or 15 + 15. The plain gap is half the
// group gap, and with a single series the column is as wide as the step.
TEST_F(ChartLegacyLayoutTest, CategoryStepsBySpaceMode) {
  const struct {
    const char* name;
    int32_t mode;
    double step, groupGap, gap;
  } cases[] = {
      {"none", 0, 30.0, 0.0, 0.0}, {"half", 1, 20.0, 10.0, 5.0}, {"full", 2, 15.0, 15.0, 7.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(ChartType::Column, 1, 10);
    // Hiding the scales takes their labels out of the width, which makes the free space a round
    // number.
    chart.setShowScale(false, SetOptions::silent());
    chart.setSpaceMode(c.mode, SetOptions::silent());
    chart.calculator().recalculate(nullptr);
    // Without scales the value labels keep their 2 pixels and the free width is W - 1 - 2 = 300.
    layoutOn(chart, core::Rect(0, 0, 303, 200));
    const ChartCalculator& calc = chart.calculator();
    EXPECT_EQ(calc.valueLabelWidth, 2);
    EXPECT_DOUBLE_EQ(calc.categoryStep, c.step);
    EXPECT_DOUBLE_EQ(calc.categoryGroupGap, c.groupGap);
    EXPECT_DOUBLE_EQ(calc.categoryGap, c.gap);
    EXPECT_DOUBLE_EQ(calc.columnWidth, c.step);
  }
}

TEST_F(ChartLegacyLayoutTest, IsometricProjectionAndItsEmptyCounts) {
  Chart& chart = makeChart(ChartType::BarGraph, 2, 4);
  chart.setShowScale(false, SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  // A free front width of 700: 400 in front and 300 to the side.
  layoutOn(chart, core::Rect(0, 0, 703 + chart.calculator().lastLabelMargin, 300));
  ChartCalculator& calc = chart.calculator();
  EXPECT_DOUBLE_EQ(calc.isoFrontWidth, 400.0);
  // The depth edge runs to the side and up, so its length is the hypotenuse of the half height and
  // the 300 pixels to the side.
  EXPECT_DOUBLE_EQ(calc.isoDepthLength,
                   std::sqrt(calc.isoHalfHeight * calc.isoHalfHeight + 300.0 * 300.0));
  EXPECT_GT(calc.columnWidth, 0.0);

  // No series left to show: zero widths rather than a division by zero.
  calc.displaySeriesCount = 0;
  layoutOn(chart, core::Rect(0, 0, 703, 300));
  EXPECT_EQ(calc.columnWidth, 0.0);
  EXPECT_EQ(calc.isoSeriesGroupGap, 0.0);
}

// The plot height stays at 100 while the width changes, so the difference in depth comes from the
// width. The box is two horizontal radii wide, and the depth is drawn below it and must still end
// within the plot.
TEST_F(ChartLegacyLayoutTest, ThreeDimensionalPieDepth) {
  const struct {
    int32_t width;
    int32_t depth;
  } cases[] = {{300, 28}, {400, 33}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    Chart& chart = makeChart(ChartType::Pie3D, 3, 1);
    // Label type 0 shows no slice labels, so the whole plot is left to the pie.
    chart.setLabelType(0, SetOptions::silent());
    chart.calculator().recalculate(nullptr);
    ASSERT_TRUE(chart.calculator().pieSlicesValid);
    layoutOn(chart, core::Rect(0, 0, c.width, 100));
    const ChartCalculator& calc = chart.calculator();
    EXPECT_FALSE(calc.pieLabelsFit) << "no slice label takes room";
    EXPECT_EQ(calc.pieDepth, c.depth);
    EXPECT_EQ(calc.pieBoxRight - calc.pieBoxLeft, 2 * calc.pieRadiusX);
    EXPECT_LE(calc.pieBoxBottom + calc.pieDepth, 100);
  }
}

// The plot is 300 by 200. The shorter side gives a radius of 200 / 2 - 1 = 99, and the 100 pixels
// left over in the width are split evenly, which moves the centre 50 further to the right.
TEST_F(ChartLegacyLayoutTest, FlatPieWithoutLabelsTakesTheShorterSide) {
  Chart& chart = makeChart(ChartType::Pie, 3, 1);
  chart.setLabelType(0, SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  layoutOn(chart, core::Rect(10, 20, 310, 220));
  const ChartCalculator& calc = chart.calculator();
  EXPECT_EQ(calc.pieRadiusX, 99);
  EXPECT_EQ(calc.pieRadiusY, 99);
  EXPECT_EQ(calc.originX, 10 + 99 + 50);
  EXPECT_EQ(calc.originY, 20 + 99);
}

// Twenty titles share a plot at most 400 wide, so each has 20 pixels or less and the long text
// cannot stand side by side. The automatic setting, 2, turns the labels when the plot is high
// enough and keeps them level at a height of 90, where turned ones would be cut off.
TEST_F(ChartLegacyLayoutTest, AutomaticPointLabelsTurnOnlyWhenTheyFitTurned) {
  const struct {
    const char* name;
    int32_t orientation;
    int32_t height;
    bool turned;
  } cases[] = {
      {"vertical: turned without reruns", 1, 300, true},
      {"automatic, crowded, room for turned labels", 2, 400, true},
      {"automatic, crowded, turned ones clipped", 2, 90, false},
      {"horizontal", 0, 400, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(ChartType::Line, 1, 20, kLegacyHost, core::Rect(0, 0, 400, c.height));
    titlePoints(chart, u"Long category");
    // The orientation is set before the recalculation, which is when the arrangement is chosen.
    scaleOf(chart, ChartScaleRole::Points)->setLabelOrientation(c.orientation);
    chart.calculator().recalculate(nullptr);
    const ChartCalculator& calc = chart.calculator();
    EXPECT_EQ(calc.pointLabelsTurned, c.turned);
    if (c.turned) {
      EXPECT_EQ(calc.pointLabelArrangement, 1);
    }
    if (c.orientation == 0) {
      EXPECT_GE(calc.pointLabelArrangement, 2) << "every k-th label";
    }
  }
}

// The result is a code: 1 shows each label, -1 puts them in two rows, k above 1 keeps every k-th
// label and 0 shows none. A label as wide as its step still fits. Two rows give each label two
// steps, so 30 fits into 2 * 20, but 70 does not fit into 2 * 30 and needs three steps, 90.
TEST_F(ChartLegacyLayoutTest, LabelArrangementTable) {
  const struct {
    const char* name;
    std::vector<int32_t> widths;
    double est;
    bool stagger;
    int32_t expected;
  } cases[] = {
      {"all fit", {10, 20, 20}, 20.0, true, 1},
      {"two rows", {10, 30, 20}, 20.0, true, -1},
      {"two rows not allowed", {10, 30, 20}, 20.0, false, 2},
      {"every third", {70, 10, 10, 10, 10, 10}, 30.0, true, 3},
      {"no room", {10}, 0.0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(
        chooseLabelArrangement(c.widths, c.est, c.stagger, static_cast<int32_t>(c.widths.size())),
        c.expected);
  }
}

// All four points carry the same text, so the room taken on the left equals that on the right. The
// labels above and below also take height, which is why the diameter must stay below the height of
// the plot.
TEST_F(ChartLegacyLayoutTest, RadarLabelRoomBySide) {
  Chart& chart = makeChart(ChartType::RadarLine, 1, 4);
  titlePoints(chart, u"North");
  chart.calculator().recalculate(nullptr);
  const ChartCalculator& calc = chart.calculator();
  ASSERT_TRUE(calc.radarAngles);
  EXPECT_TRUE(calc.radarPointLabels);
  // Points 0 and 2 count on both sides, point 1 on the right and point 3 on the left (3 more
  // each), so the radar stays centred across the plot.
  const int32_t middle = (calc.plotRect.left + calc.plotRect.right) / 2;
  EXPECT_NEAR(calc.originX, middle, 1);
  EXPECT_LT(2 * calc.radarRadius, calc.plotRect.height());
  EXPECT_DOUBLE_EQ(calc.stepLength, calc.radarRadius / calc.scaleSpanSteps);
}

// The sides are close to the largest 32-bit number, 2147483647. Doubling 2000000000 or adding two
// such edges would exceed it, so sums like these cannot be formed in 32 bits.
TEST_F(ChartLegacyLayoutTest, HugePlotsLayOutWithoutOverflow) {
  const ChartType types[] = {ChartType::Column, ChartType::Bar,       ChartType::BarGraph,
                             ChartType::Pie,    ChartType::RadarArea, ChartType::Gauge,
                             ChartType::Line};
  for (ChartType type : types) {
    SCOPED_TRACE(chartTypeNumber(type));
    Chart& chart = makeChart(type, 2, 4, kLegacyHost, core::Rect(0, 0, 2000000000, 1500000000));
    // The data table is switched on as well, so that its height takes part in the large sums.
    chart.setShowDataTable(true, SetOptions::silent());
    chart.calculator().recalculate(nullptr);
    EXPECT_GE(chart.calculator().stepLength, 0.0);
  }
}

TEST_F(ChartLegacyLayoutTest, DataTableBandUnderColumns) {
  Chart& chart = makeChart(ChartType::Column, 2, 3);
  chart.setShowDataTable(true, SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  const ChartCalculator& calc = chart.calculator();
  ASSERT_TRUE(calc.showDataTable);
  EXPECT_EQ(calc.dataTableLayout, 0);
  // The table height is a fraction and is rounded to whole pixels by adding a half before the
  // cast. The table then starts that many rows of pixels and one more above the lower edge of the
  // plot.
  const int32_t rows = static_cast<int32_t>(calc.computeDataTableHeight() + 0.5);
  EXPECT_EQ(calc.dataTableTop, calc.plotRect.bottom - rows - 1);
  // The band below the plot holds the table, so it must be at least as high.
  EXPECT_GE(calc.pointLabelHeight, rows);

  // A table taller than two thirds of the plot is dropped.
  Chart& crowded = makeChart(ChartType::Column, 12, 3, kLegacyHost, core::Rect(0, 0, 400, 150));
  crowded.setShowDataTable(true, SetOptions::silent());
  crowded.calculator().recalculate(nullptr);
  EXPECT_FALSE(crowded.calculator().showDataTable);
}

}  // namespace
}  // namespace chart
