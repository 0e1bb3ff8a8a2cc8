// The current layout pass: the plot rectangle and margins of an axis chart, category steps by
// space mode, the pie ellipse, the isometric projection, and the radar and gauge guards.
#include "paint/ChartCalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "module/ProcessServices.h"
#include "painters/scales/ScaleElementBase.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {
namespace {

using test::ChartEngineTest;

// The tests recalculate first, which prepares the data and the scale, and then either check the
// layout that came with it or call layoutOn to repeat the layout on a rectangle with handy
// numbers. Font-dependent sizes are compared with the measured labels instead of fixed pixels. The
// charts are kept alive together, so that one test can compare several.
class ChartCurrentLayoutTest : public ChartEngineTest {
 protected:
  Chart& makeChart(ChartType type, int32_t series, int32_t points,
                   const core::Rect& rect = core::Rect(0, 0, 400, 300)) {
    // Hosts from 80316 on present axis charts (and from 80324 pies) through the render model,
    // which the chart's own calculation leaves alone.
    setCompatibilityVersion(80315);
    m_charts.push_back(createChart());
    Chart& chart = body(m_charts.back());
    test::ChartBuilder(chart).data(series, points);
    chart.setChartType(chartTypeNumber(type), SetOptions::silent());
    for (int32_t i = 0; i < series; ++i)
      for (int32_t p = 0; p < points; ++p)
        test::editSeries(chart, i, [&](SeriesData& record) {
          // The cells rise by 10 per series and by 1 per point: series 0 holds 10, 11, 12 and
          // series 1 holds 20, 21, 22.
          record.Values[static_cast<std::size_t>(p)].setValue(core::Value(10.0 * (i + 1) + p));
        });
    chart.areasLayout().chartRectHolder().outerRect = rect;
    return chart;
  }
  void hideLegendAndTitle(Chart& chart) {
    chart.areasLayout().setPlacementMode(kAreaLegend, kLegendPlacementNone);
    chart.areasLayout().setPlacementMode(kAreaTitle, kTitlePlacementNone);
  }
  /// Lays out again on a plot rectangle of its own, after a recalculation prepared the data.
  void layoutOn(Chart& chart, const core::Rect& plot) {
    // One pixel is enough for the target, because the layout takes its geometry from plotRect and
    // not from the size of the target.
    com::ComPtr<grphcs::IGraphics> target = createGraphics(1, 1, 0);
    ASSERT_TRUE(target);
    // Must be set before the layout call, which reads it. A plain recalculation would derive it
    // from the chart areas and replace the chosen rectangle.
    chart.calculator().plotRect = plot;
    chart.calculator().layoutCurrent(target.get());
  }
  /// The label generator of the calculator's scale element in slot (0 points, 1 values).
  static const ScaleLabelGenerator& labelsOf(Chart& chart, std::size_t slot) {
    // Static, because the method returns a reference: a local fallback would be gone by the time
    // the caller reads it.
    static const ScaleLabelGenerator none;
    // The cast gives null for an empty slot or an element of another kind, and the caller then
    // gets the empty generator instead of a crash.
    const auto* element =
        dynamic_cast<const ScaleElementBase*>(chart.calculator().isometricElements[slot].get());
    return element && element->generator() ? *element->generator() : none;
  }
  /// Every chart of the test stays alive until the fixture ends.
  std::vector<com::ComPtr<IChart>> m_charts;
};

TEST_F(ChartCurrentLayoutTest, ColumnChartPlotRectangleWithAndWithoutLegendAndTitle) {
  Chart& bare = makeChart(ChartType::Column, 3, 4);
  hideLegendAndTitle(bare);
  bare.calculator().recalculate(nullptr);
  const core::Rect alone = bare.calculator().plotRect;
  EXPECT_EQ(alone, bare.areasLayout().plotHolder().contentRect)
      << "the plot area's content, no scroll strips";
  EXPECT_GT(alone.width(), 300);
  EXPECT_GT(alone.height(), 200);
  // The margins come from the measured labels: the values labels (flat, left of the axis) take
  // their widest label or a line, and half a line more; the category labels one and a half lines.
  const ScaleLabelGenerator& values = labelsOf(bare, 1);
  const ScaleLabelGenerator& categories = labelsOf(bare, 0);
  // Stops the test if the fallback generator came back. With no labels measured, the equalities
  // below could hold with zeros and prove nothing.
  ASSERT_GT(values.lineHeight(), 0);
  // The half line is rounded up: with a widest label of 30 and a line of 15 pixels the width is 30
  // + 16 / 2 = 38. The bottom margin is rounded down, 45 / 2 = 22.
  EXPECT_EQ(bare.calculator().valueLabelWidth,
            std::max(values.maxLabelWidth(), values.lineHeight()) + (values.lineHeight() + 1) / 2);
  EXPECT_EQ(bare.calculator().bottomMargin, (3 * categories.lineHeight()) / 2);
  EXPECT_EQ(bare.calculator().pointLabelHeight, bare.calculator().bottomMargin);
  // The origin is where the two axes meet, at the lower left of the plot inside the label margins;
  // y grows downwards, so the bottom margin is subtracted.
  EXPECT_EQ(bare.calculator().originX, alone.left + bare.calculator().valueLabelWidth);
  EXPECT_EQ(bare.calculator().originY, alone.bottom - bare.calculator().bottomMargin);

  Chart& legend = makeChart(ChartType::Column, 3, 4);
  hideLegendAndTitle(legend);
  legend.areasLayout().setPlacementMode(kAreaLegend, 0);
  legend.calculator().recalculate(nullptr);
  const core::Rect withLegend = legend.calculator().plotRect;
  EXPECT_EQ(withLegend, legend.areasLayout().plotHolder().contentRect);
  EXPECT_LT(withLegend.right, alone.right) << "the legend takes a strip right of the plot";
  EXPECT_EQ(withLegend.top, alone.top);
  // The same four categories share a narrower plot, so each gets less. With a title the height
  // shrinks instead, which shortens the value step.
  EXPECT_LT(legend.calculator().categoryStep, bare.calculator().categoryStep);

  Chart& titled = makeChart(ChartType::Column, 3, 4);
  hideLegendAndTitle(titled);
  titled.setTitleText(core::LocalWString(titled.currentLanguage().view(), u"Sales"),
                      SetOptions::silent());
  titled.areasLayout().setPlacementMode(kAreaTitle, 0);
  titled.calculator().recalculate(nullptr);
  const core::Rect withTitle = titled.calculator().plotRect;
  EXPECT_EQ(withTitle, titled.areasLayout().plotHolder().contentRect);
  EXPECT_EQ(withTitle.top, titled.areasLayout().titleHolder().outerRect.bottom)
      << "the title takes a strip above";
  EXPECT_GT(withTitle.top, alone.top);
  EXPECT_EQ(withTitle.width(), alone.width());
  EXPECT_EQ(titled.calculator().originY, withTitle.bottom - titled.calculator().bottomMargin);
  EXPECT_LT(titled.calculator().stepLength, bare.calculator().stepLength);
}

TEST_F(ChartCurrentLayoutTest, ScaleLinesAndThePresenterPlotRectangle) {
  const struct {
    const char* name;
    ChartType type;
  } cases[] = {{"column", ChartType::Column}, {"bar", ChartType::Bar}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(c.type, 2, 5);
    hideLegendAndTitle(chart);
    chart.calculator().recalculate(nullptr);
    const ChartCalculator& calc = chart.calculator();
    // The distance from one category to the next: the category itself and the gap that follows it.
    const double g = calc.categoryStep + calc.categoryGroupGap;
    const int32_t valueEnd = static_cast<int32_t>(calc.stepLength * calc.scaleSpanSteps + 0.5);
    core::Rect presenter;
    chart.getPresenterPlotRect(presenter);
    // A bar chart runs its values to the right and its categories upwards from the origin. The
    // other branch swaps the two directions.
    if (c.type == ChartType::Bar) {
      EXPECT_EQ(calc.originY, calc.plotRect.bottom - calc.bottomMargin);
      EXPECT_EQ(presenter,
                core::Rect(calc.originX, calc.originY - static_cast<int32_t>(g * 5 + 0.5),
                           calc.originX + valueEnd, calc.originY));
    } else {
      // The coordinate is rounded here, not the length. With an origin at 280 and a length of
      // 250.5 the top is 30, whereas rounding the length first to 251 would give 29.
      const int32_t valueTop =
          static_cast<int32_t>(calc.originY - calc.stepLength * calc.scaleSpanSteps + 0.5);
      EXPECT_EQ(
          presenter,
          core::Rect(calc.originX, valueTop,
                     calc.originX + static_cast<int32_t>(g * calc.getCategorySlotCount() + 0.5),
                     calc.originY));
    }
    EXPECT_GT(presenter.width(), 0);
    EXPECT_GT(presenter.height(), 0);
  }
}

TEST_F(ChartCurrentLayoutTest, AValuesScaleTitleInItsOwnAreaTakesAStrip) {
  const struct {
    const char* name;
    ChartType type;
    int32_t showTitle;
    const char16_t* text;
    bool reserved;
  } cases[] = {
      {"column: left strip", ChartType::Column, 2, u"Sales", true},
      {"bar: bottom strip", ChartType::Bar, 2, u"Sales", true},
      {"automatic with a text", ChartType::Column, 0, u"Sales", true},
      {"automatic without a text", ChartType::Column, 0, u"", false},
      {"not shown", ChartType::Column, 1, u"Sales", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(c.type, 2, 3);
    hideLegendAndTitle(chart);
    com::ComPtr<IChartScale> values = com::queryInterface<IChartScale>(chart.getValuesScale());
    ASSERT_TRUE(values);
    // The value 2 shows the title, 1 hides it and 0 leaves it to whether there is a text. A strip
    // is due only when the title is shown and placed in its own area, which the placement 2 below
    // asks for.
    values->setShowTitle(c.showTitle);
    values->setTitlePlacement(2);
    values->setTitleTextSource(1);
    values->setTitleTextString(tql::WString(c.text));
    chart.calculator().recalculate(nullptr);
    const core::Rect content = chart.areasLayout().plotHolder().contentRect;
    const core::Rect plot = chart.calculator().plotRect;
    const core::Rect title = chart.calculator().result().scaleTitleRect(ChartScaleRole::Values);
    if (!c.reserved) {
      EXPECT_EQ(plot, content);
    } else if (c.type == ChartType::Bar) {
      EXPECT_EQ(plot.bottom, content.bottom - title.height());
      EXPECT_EQ(title, core::Rect(content.left, plot.bottom, content.right, content.bottom));
      // An empty title rectangle would satisfy both equalities above, so the strip has to have a
      // size as well.
      EXPECT_GT(title.height(), 0);
    } else {
      EXPECT_EQ(plot.left, content.left + title.width());
      EXPECT_EQ(title, core::Rect(content.left, content.top, plot.left, content.bottom));
      EXPECT_GT(title.width(), 0);
    }
  }
}

TEST_F(ChartCurrentLayoutTest, ColumnCategoryStepsBySpaceMode) {
  Chart& chart = makeChart(ChartType::Column, 3, 4);
  // Makes the middle series an indicator, which leaves two of the three series to share the column
  // width.
  test::editSeries(chart, 1, [&](SeriesData& record) { record.GraphicalRepresentationType = 1; });
  hideLegendAndTitle(chart);
  // Without scales no labels take room, so the margins are the fixed 3 pixels and the expected
  // steps do not depend on a font.
  chart.setShowScale(false, SetOptions::silent());
  chart.setSpaceMode(1, SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  // W - R - L - 1 = 399 with the 3-pixel margins.
  layoutOn(chart, core::Rect(0, 0, 406, 300));
  const ChartCalculator& calc = chart.calculator();
  // The 399 pixels give 99.75 to each of four categories: 66.5 for the columns and half as much,
  // 33.25, for the gap between groups. Two columns share the 66.5, so each is 33.25 wide.
  EXPECT_DOUBLE_EQ(calc.categoryStep, 798.0 / 12.0);
  EXPECT_DOUBLE_EQ(calc.categoryGroupGap, 33.25);
  EXPECT_DOUBLE_EQ(calc.categoryGap, 16.625);
  EXPECT_DOUBLE_EQ(calc.columnWidth, 33.25) << "the indicator series takes no column";
  EXPECT_DOUBLE_EQ(calc.stepLength, (300.0 - 6.0) / calc.scaleSpanSteps);
}

TEST_F(ChartCurrentLayoutTest, LineStepsNeverGoNegative) {
  Chart& chart = makeChart(ChartType::Line, 1, 1);
  hideLegendAndTitle(chart);
  chart.calculator().recalculate(nullptr);
  // Smaller than the two 3-pixel margins together, so the room left is negative and has to be held
  // at zero. One point also means no interval between points, and the category step must come out
  // as 0 rather than as a division by zero.
  layoutOn(chart, core::Rect(0, 0, 4, 4));
  EXPECT_DOUBLE_EQ(chart.calculator().categoryStep, 0.0) << "one point";
  EXPECT_GE(chart.calculator().stepLength, 0.0);
}

TEST_F(ChartCurrentLayoutTest, PieEllipse) {
  Chart& chart = makeChart(ChartType::Pie, 3, 1);
  hideLegendAndTitle(chart);
  chart.calculator().recalculate(nullptr);
  ASSERT_TRUE(chart.calculator().pieSlicesValid);
  layoutOn(chart, core::Rect(10, 20, 410, 320));
  const ChartCalculator& calc = chart.calculator();
  EXPECT_FALSE(calc.pieLabelsFit);
  // The height of 300 limits the radius to 149. The 100 pixels by which the plot is wider are
  // split evenly, which moves the centre 50 to the right; the ellipse spans 2 * 149 = 298 both
  // ways.
  EXPECT_EQ(calc.pieRadiusX, 149);
  EXPECT_EQ(calc.pieRadiusY, 149);
  EXPECT_EQ(calc.originX, 10 + 149 + 50);
  EXPECT_EQ(calc.originY, 20 + 149);
  double left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_TRUE(chart.getPieEllipse(left, top, right, bottom));
  EXPECT_DOUBLE_EQ(left, 10 + 50);
  EXPECT_DOUBLE_EQ(top, 20);
  EXPECT_DOUBLE_EQ(right, 10 + 50 + 298);
  EXPECT_DOUBLE_EQ(bottom, 20 + 298);

  chart.setAutoSeriesSeparation(1, SetOptions::silent());
  // The setting was changed silently, so the slices are computed again before the layout, which
  // takes the room for separated slices from the radius: 149 - 25 = 124.
  chart.calculator().computePieSlices();
  layoutOn(chart, core::Rect(10, 20, 410, 320));
  EXPECT_EQ(calc.pieSeparationX, 25);
  EXPECT_EQ(calc.pieSeparationY, 25);
  EXPECT_EQ(calc.pieRadiusX, 124);

  Chart& column = makeChart(ChartType::Column, 1, 1);
  // A chart that is not a pie has no ellipse, so callers must check the return value before using
  // the four numbers.
  EXPECT_FALSE(column.getPieEllipse(left, top, right, bottom));
}

TEST_F(ChartCurrentLayoutTest, PieSlicesFollowTheDisplayOrder) {
  Chart& chart = makeChart(ChartType::Pie, 3, 1);
  const double values[] = {3.0, 1.0, 0.0};
  for (int32_t i = 0; i < 3; ++i)
    test::editSeries(
        chart, i, [&](SeriesData& record) { record.Values[0].setValue(core::Value(values[i])); });
  chart.setAutoSeriesSeparation(3, SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  const ChartCalculator& calc = chart.calculator();
  ASSERT_TRUE(calc.pieSlicesValid);
  // pieSlice returns a pointer that the following lines dereference, so a null here ends the test.
  ASSERT_NE(calc.pieSlice(0), nullptr);
  EXPECT_DOUBLE_EQ(calc.pieSlice(0)->slicePercent, 75.0);
  // The values 3, 1 and 0 add up to 4. The first slice takes three quarters of the turn and,
  // starting at angle 0, ends at 0.75 * 2 pi.
  EXPECT_DOUBLE_EQ(calc.pieSlice(0)->sliceEnd, 1.5 * M_PI);
  EXPECT_DOUBLE_EQ(calc.pieSlice(1)->slicePercent, 25.0);
  EXPECT_DOUBLE_EQ(calc.pieSlice(2)->slicePercent, 0.0);
  EXPECT_TRUE(calc.pieSlice(1)->sliceSeparated) << "the smallest value, the zero passed over";
  EXPECT_FALSE(calc.pieSlice(2)->sliceSeparated);
}

TEST_F(ChartCurrentLayoutTest, IsometricProjection) {
  Chart& chart = makeChart(ChartType::BarGraph, 2, 3);
  hideLegendAndTitle(chart);
  chart.setShowScale(false, SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  // 700 wide and 300 high between the 3-pixel margins.
  layoutOn(chart, core::Rect(0, 0, 706, 306));
  const ChartCalculator& calc = chart.calculator();
  EXPECT_DOUBLE_EQ(calc.isoHalfHeight, 150.0);
  // Of the 700 pixels the front takes 400, and the depth axis runs over the other 300 while
  // covering the half height of 150. Its length is the hypotenuse, about 335.4, and its angle
  // about 26.6 degrees.
  EXPECT_DOUBLE_EQ(calc.isoFrontWidth, 400.0);
  EXPECT_DOUBLE_EQ(calc.isoDepthLength, std::sqrt(150.0 * 150.0 + 300.0 * 300.0));
  EXPECT_DOUBLE_EQ(calc.isoDepthAngle, std::atan2(150.0, 300.0));
}

TEST_F(ChartCurrentLayoutTest, RadarAndGaugeNeedRoom) {
  Chart& radar = makeChart(ChartType::RadarLine, 1, 4);
  hideLegendAndTitle(radar);
  // Without point labels, which would take room around the circle.
  com::queryInterface<IChartScale>(radar.getPointsScale())->setScaleLabelLocation(1);
  radar.calculator().recalculate(nullptr);
  ASSERT_TRUE(radar.calculator().radarAngles);
  // Too low for a circle, so the layout clears the flag that the recalculation had set, and code
  // that draws the radar can rely on it.
  layoutOn(radar, core::Rect(0, 0, 300, 15));
  EXPECT_FALSE(radar.calculator().radarAngles) << "a plot 15 pixels high";
  layoutOn(radar, core::Rect(0, 0, 300, 200));
  EXPECT_FALSE(radar.calculator().radarAngles)
      << "the flag stays cleared until the next recalculation";
  // Sets the flag again without a whole recalculation, which would also replace the plot
  // rectangle.
  radar.calculator().computeRadarAngles();
  layoutOn(radar, core::Rect(0, 0, 300, 200));
  // The values labels rise above the top of the radius scale by three quarters of a line; the
  // circle moves down by half of that and shrinks as much.
  const int32_t rise = radar.calculator().radarValueLabelRise;
  EXPECT_EQ(rise, (3 * labelsOf(radar, 1).lineHeight()) / 4);
  EXPECT_GT(rise, 0);
  // With a line of 15 pixels the rise is 45 / 4 = 11 and its half 5, so the radius is 95 and the
  // centre lies at 105. The lower edge stays at 200 while the top moves from 0 to 10.
  EXPECT_EQ(radar.calculator().radarRadius, 100 - rise / 2);
  EXPECT_EQ(radar.calculator().originX, 150);
  EXPECT_EQ(radar.calculator().originY, 100 + rise / 2);
  core::Rect presenter;
  radar.getPresenterPlotRect(presenter);
  const int32_t r = radar.calculator().radarRadius;
  // For a radar the presenter gets the square around the circle, not the whole plot.
  EXPECT_EQ(presenter, core::Rect(150 - r, 100 + rise / 2 - r, 150 + r, 100 + rise / 2 + r));

  Chart& gauge = makeChart(ChartType::Gauge, 1, 1);
  hideLegendAndTitle(gauge);
  gauge.setBeginGaugeAngle(0, SetOptions::silent());
  gauge.setEndGaugeAngle(180, SetOptions::silent());
  gauge.setGaugeBushThickness(0, SetOptions::silent());
  gauge.calculator().recalculate(nullptr);
  ASSERT_TRUE(gauge.calculator().gaugeAngles);
  // Read after the recalculation that sets the font height. Half a line is kept free at each side
  // for the labels: a height of 20 leaves (400 - 20) / 2 = 190 for the radius.
  const int32_t half = gauge.calculator().valuesScaleFontHeight / 2;
  layoutOn(gauge, core::Rect(0, 0, 400, 300));
  const ChartCalculator& calc = gauge.calculator();
  ASSERT_TRUE(calc.gaugeAngles);
  // Unit extents right 1, left 1, top 1, bottom 0: the width decides.
  const double kW = (400.0 - 2 * half) / 2.0;
  EXPECT_EQ(calc.radarRadius, static_cast<int32_t>(kW + 0.5));
  // On a gauge the step length is an angle, not pixels: the half turn from 0 to 180 degrees is
  // divided by the steps of the scale.
  EXPECT_DOUBLE_EQ(calc.stepLength, M_PI / calc.scaleSpanSteps);
  layoutOn(gauge, core::Rect(0, 0, 400, 10));
  EXPECT_FALSE(calc.gaugeAngles);
}

}  // namespace
}  // namespace chart
