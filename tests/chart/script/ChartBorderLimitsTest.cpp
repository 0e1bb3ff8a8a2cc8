// Borders and lines of extreme widths written by scripts: the areas inset by them lie at the edge
// of the int range, and painting the chart again and again stays free of overflow; at full size
// every object paints such a border on both routes and in both formats.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "chart/dendrogram/DendrogramTestSupport.h"
#include "chart/gantt/GanttFullChart.h"
#include "chart/script/ScriptValueLimitsTestSupport.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "gantt/GanttChart.h"
#include "platform/core/Picture.h"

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

TEST_F(ChartBorderLimitsTest, PlotAreaBordersBelowTheIntRangeEdgePaintAtFullSizeOnEveryObject) {
  constexpr int64_t kEdge = int64_t{1} << 31;
  // Below 2^31 - 64 a width is a float below 2^31, too wide for the rasteriser all the same: the
  // window the full-size picture crashed in (2^31 - 301 to 2^31 - 101) at and across its edges,
  // values inside it, widths far beyond any picture, and the edge itself.
  const int64_t widths[] = {kEdge - 302,      kEdge - 301, kEdge - 300, kEdge - 256,
                            kEdge - 200,      kEdge - 128, kEdge - 102, kEdge - 101,
                            kEdge - 100,      kEdge - 64,  kEdge - 1,   int64_t{1} << 30,
                            int64_t{1} << 24, 65536};
  struct Object {
    const char* name;
    std::function<core::Value(host::ScriptDriver&)> make;
  };
  const Object objects[] = {
      {"line chart",
       [](host::ScriptDriver& d) {
         const core::Value chart = d.create(u"Chart");
         d.set(chart, u"PointCount", core::Value(3));
         d.set(chart, u"SeriesCount", core::Value(2));
         return chart;
       }},
      {"column chart",
       [](host::ScriptDriver& d) {
         const core::Value chart = d.create(u"Chart");
         d.set(chart, u"PointCount", core::Value(3));
         d.set(chart, u"SeriesCount", core::Value(2));
         d.set(chart, u"ChartType", d.enumValue(u"ChartType", u"Column"));
         return chart;
       }},
      {"Gantt chart", [](host::ScriptDriver& d) { return d.create(u"GanttChart"); }},
      {"dendrogram", [](host::ScriptDriver& d) { return scriptBuiltDendrogram(d); }},
      {"pivot chart", [](host::ScriptDriver& d) { return d.create(u"PivotChart"); }},
  };
  // All sides, the double frame and an underline: a rectangle and lines.
  const int32_t styles[] = {1, 200, 4};
  for (const Object& object : objects) {
    // Built where every property is there, painted on the route of each version.
    setCompatibilityVersion(kVersion8_3_24);
    const core::Value chart = object.make(driver());
    com::ComPtr<IChartObject> owner = chart.queryObject<IChartObject>();
    IChart& engine = owner ? *owner->getChart() : *chart.queryObject<IChart>().get();
    for (int64_t width : widths) {
      for (int32_t style : styles) {
        setCompatibilityVersion(kVersion8_3_24);
        driver().set(driver().get(chart, u"PlotArea"), u"Border",
                     borderValue(core::KyBorder(style, static_cast<int32_t>(width))));
        for (int32_t version : kRouteVersions) {
          setCompatibilityVersion(version);
          for (int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
            SCOPED_TRACE(std::string(object.name) + ", width " + std::to_string(width) +
                         ", style " + std::to_string(style) + ", version " +
                         std::to_string(version) + ", format " + std::to_string(format));
            core::KyPicture picture;
            EXPECT_NO_THROW(
                engine.getPicture(picture, 640, 420, format, false, nullptr, nullptr, nullptr));
            EXPECT_FALSE(picture.data().empty());
          }
        }
      }
    }
  }
}

TEST_F(ChartBorderLimitsTest, GanttScaleAndLinkLinesOfTheWidestWidthPaintOnBothRoutes) {
  // Rows with intervals and links, so that both kinds of line are laid out and drawn.
  setCompatibilityVersion(kVersion8_3_24);
  com::ComPtr<IGanttChart> gantt = GanttChart::create();
  fillFullGanttChart(static_cast<GanttChart&>(*gantt));
  const core::Value chart(com::queryInterface<core::IValue>(gantt.get()));
  IChart& engine = *chart.queryObject<IChartObject>()->getChart();
  const core::Value plotArea = driver().get(chart, u"PlotArea");
  constexpr int32_t kWidest = std::numeric_limits<int32_t>::max();
  // Rows stretched to the plot, alone or with their bars, lay the lanes out beside the lines,
  // also at the largest zoom (a negative one read as unsigned), which scales every margin.
  for (int32_t stretch : {0, 1, 2, -2}) {
    engine.setZoom(stretch < 0 ? -1 : 100, false);
    gantt->setVerticalStretch(stretch < 0 ? -stretch : stretch);
    for (const char16_t* lines : {u"ScaleLines", u"LinkLines"}) {
      for (int32_t width : {kWidest, kWidest - 1, kWidest / 2 + 1, kWidest / 3 + 1}) {
        setCompatibilityVersion(kVersion8_3_24);
        driver().set(plotArea, lines, lineValue(core::KyLine(1, width)));
        for (int32_t version : kRouteVersions) {
          setCompatibilityVersion(version);
          for (int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
            SCOPED_TRACE(utf8(tql::WString(lines)) + ", width " + std::to_string(width) +
                         ", stretch " + std::to_string(stretch) + ", version " +
                         std::to_string(version) + ", format " + std::to_string(format));
            core::KyPicture picture;
            EXPECT_NO_THROW(
                engine.getPicture(picture, 640, 420, format, false, nullptr, nullptr, nullptr));
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace chart::test
