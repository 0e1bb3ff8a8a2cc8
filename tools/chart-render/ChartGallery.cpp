/*
 * Returns a fixed list of four named charts, each paired with a function that sets up a chart
 * handed to it. A builder first sets the type, title and legend, then fills in series, points and
 * values, and last applies any colours or flags of its own. Nothing is built until the caller runs
 * a builder.
 */
#include "ChartGallery.h"

#include <cstdint>

#include "engine/IChart.h"
#include "platform/core/Color.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"

namespace chartrender {

namespace {

core::LocalWString english(const char16_t* text) { return core::LocalWString(u"en", tql::WString(text)); }

/// Series and points with their titles, and one value per cell.
struct Data {
  std::vector<const char16_t*> series;
  std::vector<const char16_t*> points;
  std::vector<std::vector<double>> values;  // [series][point]
};

// The counts are set first because the texts and values below address series and points by index.
// They come from the titles, so values must have no more rows than series and no more cells in a
// row than points.
void fill(chart::IChart& chart, const Data& data) {
  chart.setSeriesCountNotify(static_cast<int32_t>(data.series.size()));
  chart.setPointCountNotify(static_cast<int32_t>(data.points.size()));
  for (std::size_t s = 0; s < data.series.size(); ++s)
    chart.setSeriesTextAt(static_cast<int32_t>(s), english(data.series[s]));
  for (std::size_t p = 0; p < data.points.size(); ++p)
    chart.setPointTextAt(static_cast<int32_t>(p), english(data.points[p]));
  // The table is indexed series first, but the setter takes the point first: values[1][2], which
  // is 13, goes to point 2 of series 1, South in Q3.
  for (std::size_t s = 0; s < data.values.size(); ++s)
    for (std::size_t p = 0; p < data.values[s].size(); ++p)
      chart.setValueNotify(static_cast<int32_t>(p), static_cast<int32_t>(s), core::Value(data.values[s][p]),
                           core::Value(), tql::WString(), false);
}

void titled(chart::IChart& chart, int32_t type, const char16_t* title) {
  chart.setChartTypeNotify(type);
  chart.setTitleTextNotify(english(title));
  chart.setShowTitleNotify(true);
  chart.setShowLegendNotify(true);
}

const Data kQuarterlySales{{u"North", u"South", u"West"},
                           {u"Q1", u"Q2", u"Q3", u"Q4"},
                           {{12, 15, 11, 18}, {9, 7, 13, 10}, {5, 8, 9, 14}}};

}  // namespace

std::vector<GalleryChart> galleryCharts() {
  return {
      {"column",
       [](chart::IChart& chart) {
         titled(chart, 4, u"Quarterly sales by region");
         fill(chart, kQuarterlySales);
       }},
      {"line-monochrome",
       [](chart::IChart& chart) {
         titled(chart, 0, u"Sales trend, black and white");
         fill(chart, kQuarterlySales);
         chart.setPaintPassFlag(true);
       }},
      {"stacked-bar",
       [](chart::IChart& chart) {
         titled(chart, 9, u"Stacked bars, legend in reverse");
         fill(chart, kQuarterlySales);
         chart.setPlotAreaBackColorNotify(core::Color(0x00F4EDE6u));
         chart.setLegendAreaTransparentNotify(false);
         chart.setLegendAreaBackColorNotify(core::Color(0x00FFF8F0u));
       }},
      {"pie",
       [](chart::IChart& chart) {
         titled(chart, 12, u"Market share");
         // One series makes one pie; its four points add up to 100, so the values also read as
         // percentages.
         fill(chart, Data{{u"Share"}, {u"Alpha", u"Beta", u"Gamma", u"Delta"}, {{40, 25, 20, 15}}});
       }},
  };
}

}  // namespace chartrender
