/*
 * Checks the shade level a series is painted with, from 255 for opaque down to the base level of
 * its chart type. Each test makes a chart, sets its type and semitransparency mode, and passes the
 * resulting paint context to seriesShadeLevel with a series index and an optional colour. The
 * level follows from the type, the mode, the position among the series shown and, for a type
 * without a step, the colour's lightness.
 */
#include "paint/SeriesShadeLevel.h"

#include <gtest/gtest.h>

#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartTypes.h"
#include "paint/TypeRenderer.h"

namespace chart {
namespace {

class SeriesShadeLevelTest : public test::ChartPaintTest {};

// With four area series the step of 155 is spread in reverse order: the first gets 100 + (3 * 155
// * 225 / 4) / 255 = 100 + 102 = 202, the last gets the bare base of 100. Integer division
// truncates at each stage, so the order of the operations matters. Mode 1 skips the step and mode
// 0 yields 255.
TEST_F(SeriesShadeLevelTest, LevelsByTypeModeAndSeries) {
  // SemitransparencyMode: 0 DontUse, 1 Use, 2 Auto, 3 AutoCalculate.
  struct Case {
    const char* name;
    ChartType type;
    int32_t mode;
    int32_t series;
    int32_t level;
  };
  const Case cases[] = {
      {"area, first of four", ChartType::Area, 2, 0, 202},
      {"area, last of four", ChartType::Area, 2, 3, 100},
      {"area, used as is", ChartType::Area, 1, 0, 100},
      {"area, not used", ChartType::Area, 0, 0, 255},
      {"tape graph, first of four", ChartType::TapeGraph, 3, 0, 220},
      {"tape graph, last of four", ChartType::TapeGraph, 3, 3, 200},
      {"columns are never semitransparent", ChartType::Column, 2, 0, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(4, 3, core::Rect(0, 0, 300, 200));
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    chart->setSemitransparencyModeNotify(c.mode);
    EXPECT_EQ(seriesShadeLevel(body(chart).paintContext(nullptr, false), c.series, nullptr),
              c.level);
  }
}

TEST_F(SeriesShadeLevelTest, WithoutAStepTheColoursLightnessShadesTheLevel) {
  // Bubble: base level 180, no step. Blue is dark (lightness -99), white light (128).
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 300, 200));
  chart->setChartTypeNotify(chartTypeNumber(ChartType::Bubble));
  const PaintContext paint = body(chart).paintContext(nullptr, false);
  const uint32_t blue = 0xFF0000FFu;
  const uint32_t white = 0xFFFFFFFFu;
  // A dark colour lowers the level in proportion to the base: -17820 / 400 truncates to -44,
  // giving 136. A light one raises it in proportion to the 75 left up to 255: 9600 / 400 = 24,
  // giving 204. Without a colour the base stays.
  EXPECT_EQ(seriesShadeLevel(paint, -1, &blue), 180 + (-99 * 180) / 400);
  EXPECT_EQ(seriesShadeLevel(paint, -1, &white), 180 + (75 * 128) / 400);
  EXPECT_EQ(seriesShadeLevel(paint, -1, nullptr), 180);
}

// The 3-D funnels take their base level (120) and step (-128) from their renderer, and the
// automatic mode draws them opaque for hosts up to 8.2.14 as it draws every type.
TEST_F(SeriesShadeLevelTest, FunnelsShadeByTheirRendererUnderTheVersionRule) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t version;
    int32_t mode;
    int32_t series;
    int32_t level;
  };
  const Case cases[] = {
      {"3-D funnel, first of four", ChartType::Funnel3D, test::kClassicVersion, 2, 0, 136},
      {"3-D funnel, last of four", ChartType::Funnel3D, test::kClassicVersion, 2, 3, 187},
      {"normalized 3-D funnel, used as is", ChartType::NormalizedFunnel3D, test::kClassicVersion, 1,
       0, 120},
      {"flat funnel, never semitransparent", ChartType::Funnel, test::kClassicVersion, 2, 0, 255},
      {"3-D funnel, automatic before 8.2.15", ChartType::Funnel3D, 80214, 2, 0, 255},
      {"3-D funnel, computed before 8.2.15", ChartType::Funnel3D, 80214, 3, 0, 136},
      {"3-D funnel, automatic from 8.2.15", ChartType::Funnel3D, 80215, 2, 0, 136},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case sets its version, so none inherits the one of the case before it.
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = makeChart(4, 3, core::Rect(0, 0, 300, 200));
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    chart->setSemitransparencyModeNotify(c.mode);
    const PaintContext paint = body(chart).paintContext(nullptr, false);
    EXPECT_EQ(seriesShadeLevel(paint, c.series, nullptr), c.level);
    // The overload that is handed a renderer must agree with the one that gets only the context.
    const TypeRendererRef renderer = body(chart).findTypeRenderer();
    EXPECT_EQ(seriesShadeLevel(paint, renderer.get(), c.series, nullptr), c.level)
        << "with the renderer the painter holds";
  }
}

// The step spreads over the series shown: with the first of four area series hidden, the first
// shown is the first of three.
TEST_F(SeriesShadeLevelTest, AHiddenSeriesLeavesTheStep) {
  com::ComPtr<IChart> chart = makeChart(4, 3, core::Rect(0, 0, 300, 200));
  chart->setChartTypeNotify(chartTypeNumber(ChartType::Area));
  test::editSeries(body(chart), 0,
                   [](SeriesData& r) { r.ShowGraphicalDataRepresentationInChart = 2; });
  // The hidden flag reaches displaySeriesCount through this recalculation, and the step is divided
  // by that count.
  body(chart).calculator().recalculate(nullptr);
  ASSERT_EQ(body(chart).calculator().displaySeriesCount, 3);
  const PaintContext paint = body(chart).paintContext(nullptr, false);
  // The index counts shown series: 0 gives 69750 / 3 = 23250, / 255 = 91, so 191, and 2 is the
  // last of three.
  EXPECT_EQ(seriesShadeLevel(paint, 0, nullptr), ((2 * 155 * 225 / 3) / 255) + 100);
  EXPECT_EQ(seriesShadeLevel(paint, 2, nullptr), 100);
}

}  // namespace
}  // namespace chart
