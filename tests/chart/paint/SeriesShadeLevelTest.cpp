#include "paint/SeriesShadeLevel.h"

#include <gtest/gtest.h>

#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartTypes.h"

namespace chart {
namespace {

class SeriesShadeLevelTest : public test::ChartPaintTest {};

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
  EXPECT_EQ(seriesShadeLevel(paint, -1, &blue), 180 + (-99 * 180) / 400);
  EXPECT_EQ(seriesShadeLevel(paint, -1, &white), 180 + (75 * 128) / 400);
  EXPECT_EQ(seriesShadeLevel(paint, -1, nullptr), 180);
}

}  // namespace
}  // namespace chart
