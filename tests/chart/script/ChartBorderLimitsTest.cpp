// Borders of extreme widths written by scripts: the areas inset by them lie at the edge of the
// int range, and painting the chart again and again stays free of overflow.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "chart/dendrogram/DendrogramTestSupport.h"
#include "chart/script/ScriptValueLimitsTestSupport.h"

namespace chart::test {
namespace {

class ChartBorderLimitsTest : public ScriptValueLimitsTest {};

TEST_F(ChartBorderLimitsTest, HugeBordersPaintRepeatedlyInEveryAreaAndChartFamily) {
  constexpr int32_t kWidest = std::numeric_limits<int32_t>::max();
  struct Area {
    const char* name;
    std::u16string_view object;  // empty: the chart's own border
  };
  const Area areas[] = {{"plot area", u"PlotArea"},
                        {"legend area", u"LegendArea"},
                        {"title area", u"TitleArea"},
                        {"chart", u""}};
  // All sides, double lines (three widths), bottom only, top only.
  const int32_t styles[] = {1, 5, 200, 4, 7};
  // Line, bar, isometric column, pie, radar, gauge.
  const char16_t* types[] = {u"Line", u"Bar", u"Column3D", u"Pie", u"RadarLine", u"Gauge"};
  for (const Area& area : areas) {
    for (int32_t style : styles) {
      for (const char16_t* type : types) {
        SCOPED_TRACE(std::string(area.name) + ", style " + std::to_string(style) + ", " +
                     utf8(tql::WString(type)));
        const core::Value chart = newChart();
        driver().set(chart, u"PointCount", core::Value(3));
        driver().set(chart, u"SeriesCount", core::Value(2));
        driver().set(chart, u"ChartType", enumValue(u"ChartType", type));
        driver().set(driver().get(chart, u"TitleArea"), u"Text", core::Value(u"Title"));
        const core::Value target = area.object.empty() ? chart : driver().get(chart, area.object);
        driver().set(target, u"Border", borderValue(core::KyBorder(style, kWidest)));
        for (int k = 0; k < 3; ++k)
          EXPECT_NO_THROW(driver().call(chart, u"GetPicture", {core::Value(80), core::Value(60)}));
      }
    }
  }
}

TEST_F(ChartBorderLimitsTest, HugePlotAreaBordersPaintOnDendrogramsAndPivotChartsOnBothRoutes) {
  const int32_t widths[] = {std::numeric_limits<int32_t>::max(),
                            std::numeric_limits<int32_t>::max() - 1};
  const int32_t styles[] = {1, 5, 200, 4, 7};
  for (int32_t version : {kClassicVersion, 80324}) {
    for (bool dendrogram : {true, false}) {
      for (int32_t width : widths) {
        for (int32_t style : styles) {
          SCOPED_TRACE(std::string(dendrogram ? "dendrogram" : "pivot chart") + ", version " +
                       std::to_string(version) + ", width " + std::to_string(width) + ", style " +
                       std::to_string(style));
          // Built where every property is there, painted on the route of the version.
          setCompatibilityVersion(80324);
          const core::Value chart =
              dendrogram ? scriptBuiltDendrogram(driver()) : driver().create(u"PivotChart");
          driver().set(driver().get(chart, u"PlotArea"), u"Border",
                       borderValue(core::KyBorder(style, width)));
          setCompatibilityVersion(version);
          for (int k = 0; k < 2; ++k)
            EXPECT_NO_THROW(
                driver().call(chart, u"GetPicture", {core::Value(80), core::Value(60)}));
        }
      }
    }
  }
}

}  // namespace
}  // namespace chart::test
