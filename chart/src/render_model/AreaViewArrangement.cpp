/*
 * Works out the title, legend and plot rectangles inside the chart rectangle and hands each to its
 * area's content view. An area placed by coordinates is cut from the chart by its fractions; any
 * other visible title or legend goes through placeTitleAndLegend, which receives two measuring
 * callbacks and also yields the plot's rectangle. The plot's own coordinates are applied last and
 * override that result.
 */
#include "render_model/AreaViewArrangement.h"

#include <algorithm>

#include "paint/AreaAutoPlacement.h"
#include "paint/PixelRounding.h"
#include "render_model/ChartView.h"
#include "render_model/LegendAreaView.h"
#include "render_model/PlotAreaView.h"
#include "render_model/TitleAreaView.h"

namespace chart {

namespace {

/// Placement modes.
constexpr int32_t kTitleCoords = 1;
constexpr int32_t kTitleNone = 8;
constexpr int32_t kLegendCoords = 5;
constexpr int32_t kLegendNone = 6;
constexpr int32_t kPlotCoords = 1;

core::Rect rectOf(const core::Rect& r, const AreaPlacement& placement) {
  return rectFromFractions(r, placement.left, placement.top, placement.width, placement.height);
}

}  // namespace

core::Rect rectFromFractions(const core::Rect& r, float left, float top, float width,
                             float height) {
  const double w = rectWidth(r);
  const double h = rectHeight(r);
  // Each edge is rounded from its own exact position, not as a rounded left plus a rounded width,
  // so rounding errors do not add up. From left 0 and width 101, fractions 0.5 and 0.5 give 50.5
  // and 101, so x runs from 51 to 101.
  const int32_t x1 = roundPixel(r.left + double(left) * w);
  const int32_t y1 = roundPixel(r.top + double(top) * h);
  const int32_t x2 = roundPixel(r.left + (double(left) + width) * w);
  const int32_t y2 = roundPixel(r.top + (double(top) + height) * h);
  // A negative width or height fraction puts the second edge before the first; min and max restore
  // the order.
  return core::Rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

ArrangedAreas arrangeAreaViews(const RenderTransform& context, const core::Rect& chartRect,
                               PlotAreaView& plot, LegendAreaView& legend, TitleAreaView& title) {
  int32_t legendMode = legend.isEmpty() ? kLegendNone : legend.placement();
  int32_t titleMode = title.isHidden() ? kTitleNone : title.placement();
  core::Rect legendRect;
  core::Rect titleRect;
  if (legendMode == kLegendCoords) legendRect = rectOf(chartRect, legend.placementFractions());
  if (titleMode == kTitleCoords) titleRect = rectOf(chartRect, title.placementFractions());
  const bool legendAuto = legendMode != kLegendCoords && legendMode != kLegendNone;
  const bool titleAuto = titleMode != kTitleCoords && titleMode != kTitleNone;

  // Stays the whole chart when neither the title nor the legend is placed automatically.
  core::Rect plotRect = chartRect;
  if (legendAuto || titleAuto) {
    auto measureTitle = [&](int32_t maxWidth) {
      return title.measure(context, core::Size(maxWidth, chartRect.height()));
    };
    auto measureLegend = [&](int32_t mode, int32_t limit) {
      // A limit of 0 stands for the chart's height. In a 400 by 300 chart it allows a legend 100
      // by 300 at a side, or 400 by 75 at the top or bottom.
      if (limit == 0) limit = chartRect.height();
      const bool vertical = mode == 1 || mode == 2;
      const core::Size maxSize = vertical
                                     ? core::Size(roundPixel(0.25 * rectWidth(chartRect)), limit)
                                     : core::Size(rectWidth(chartRect), roundPixel(0.25 * limit));
      return legend.measure(context, vertical, maxSize);
    };
    const AutoPlacement placed = placeTitleAndLegend(chartRect, legendMode, titleMode, legendAuto,
                                                     titleAuto, measureTitle, measureLegend);
    if (titleAuto) titleRect = placed.title;
    if (legendAuto) legendRect = placed.legend;
    plotRect = placed.plotRect(chartRect);
  }
  if (plot.placement() == kPlotCoords) plotRect = rectOf(chartRect, plot.placementFractions());

  // An area placed None gets the default rectangle here, which replaces the bounds of an earlier
  // arrangement.
  title.content().setBounds(titleRect);
  legend.content().setBounds(legendRect);
  if (ChartView* content = plot.content()) content->setBounds(plotRect);
  return {titleRect, legendRect, plotRect};
}

}  // namespace chart
