/*
 * Fills the pipeline's scatter slots with functions that look up the chart's scatter plot and
 * forward to it. They capture nothing and find the plot anew at each paint, so registering once is
 * enough; a context without a chart or scatter plot paints nothing.
 */
#include "painters/scatter/ScatterPainters.h"

#include "paint/ChartPainters.h"
#include "paint/PaintContext.h"
#include "painters/scatter/ScatterPlot.h"

namespace chart {

namespace {

const ScatterPlot* plotOf(const PaintContext& context) {
  return context.chart ? context.chart->scatterPlot() : nullptr;
}

}  // namespace

void registerScatterPainters(ChartPainters& painters) {
  painters.scatterPlot = [](const PaintContext& context) {
    if (const ScatterPlot* plot = plotOf(context)) plot->paint(context);
  };
  painters.scatterAxisBackground = [](const PaintContext& context) {
    if (const ScatterPlot* plot = plotOf(context)) plot->paintAxisBackground(context);
  };
  painters.scatterScaleMarks = [](const PaintContext& context) {
    if (const ScatterPlot* plot = plotOf(context)) plot->paintScaleMarks(context);
  };
  // This slot ends in the scale labels; the axis lines themselves come from scatterScaleMarks.
  painters.scatterAxisLines = [](const PaintContext& context) {
    if (const ScatterPlot* plot = plotOf(context)) plot->paintAxisLines(context);
  };
}

}  // namespace chart
