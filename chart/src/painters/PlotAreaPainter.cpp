#include "painters/PlotAreaPainter.h"

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "paint/AreaFrame.h"
#include "paint/ChartAreasLayout.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/TypeDispatch.h"

namespace chart {

namespace {

using ct = ChartType;

constexpr int32_t kInPlaceMode = 2;

AreaAppearance plotAppearance(const ChartSource& chart) {
  const ChartProperties& props = chart.properties();
  return AreaAppearance{props.PlotAreaTransparent, props.PlotAreaBackColor, props.PlotAreaBorder,
                        props.PlotAreaBorderColor, chart.plotArea().outerRect};
}

}  // namespace

bool PlotAreaPainter::paint() const {
  grphcs::IGraphics* target = m_context.target;
  if (!target) return false;
  const ChartSource& chart = *m_context.chart;
  const ChartType type = chartTypeOf(chart.properties().ChartType);
  const int32_t points = chart.pointCountInUse();
  if (chart.seriesCountInUse() <= 0 || points <= 0) return false;
  if ((type == ct::Stock || type == ct::OpenHighLowClose) && points / 4 == 0) return false;
  // The markup group of the plot area comes from the markup tagger, not built yet.
  const core::Rect outer = chart.plotArea().outerRect;
  GraphicsClipGuard clip(target, &outer);

  const bool framed = chart.paintMode() != kInPlaceMode;
  fillAndFrameArea(chart, target, plotAppearance(chart), m_context.monochrome, MonochromeBorder::KeepAlpha, framed,
                   framed);

  // Scales and grid, reference bands and lines, scale labels, the data table, reference labels,
  // point overlays and scale titles come from painters that are not built yet; of the data,
  // the series are drawn by their chart type (the scatter plot is not built either).
  const int32_t mode = chart.paintMode();
  if (mode == 0 || mode == 1 || mode == kInPlaceMode) {
    if (type != ct::Scatter && type != ct::Bubble) drawByChartType(m_context);
  }
  return true;
}

void PlotAreaPainter::paintBackground() const {
  grphcs::IGraphics* target = m_context.target;
  if (!target) return;
  const ChartSource& chart = *m_context.chart;
  fillAndFrameArea(chart, target, plotAppearance(chart), m_context.monochrome, MonochromeBorder::KeepAlpha,
                   chart.paintMode() != kInPlaceMode, true);
  // Scales, grid, reference bands and the highlight bands of selected points belong to painters
  // and annotations that are not built yet.
}

}  // namespace chart
