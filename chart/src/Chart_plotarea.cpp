#include "Chart.h"

// The plot area, painted in one pass or as the background layer of the layered paint, and the
// frames of the title, legend and plot areas.

#include <array>
#include <cmath>

#include "engine/ChartTypes.h"
#include "module/ColorShading.h"
#include "paint/AreaFrame.h"
#include "paint/BorderFigure.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/PixelRounding.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

namespace ct = chart_type;

constexpr int32_t kInPlaceMode = 2;

}  // namespace

void Chart::drawAreaBorder(grphcs::IGraphics* target, const core::KyBorderDescription& border, const core::Rect& rect,
                           uint32_t background, uint32_t borderColor, double angle) {
  drawBorderFigure(target, border.style, border.width, rect, background, borderColor, angle);
}

void Chart::paintPlotArea(grphcs::IGraphics* target, bool monochrome) {
  if (!target) return;
  const int32_t type = m_props.ChartType;
  const int32_t points = pointCountInUse();
  if (seriesCountInUse() <= 0 || points <= 0) return;
  if ((type == ct::Stock || type == ct::OpenHighLowClose) && points / 4 == 0) return;
  // The markup group of the plot area comes from the markup tagger, not built yet.
  const core::Rect outer = m_AreasLayout.plotHolder().outerRect;
  GraphicsClipGuard clip(target, &outer);

  const AreaAppearance area{m_props.PlotAreaTransparent, m_props.PlotAreaBackColor, m_props.PlotAreaBorder,
                            m_props.PlotAreaBorderColor, outer};
  const bool framed = m_paintMode != kInPlaceMode;
  fillAndFrameArea(*this, target, area, monochrome, MonochromeBorder::KeepAlpha, framed, framed);

  // Scales and grid, reference bands and lines, scale labels, the data table, reference labels,
  // point overlays and scale titles come from painters that are not built yet; of the data,
  // the series are drawn by their chart type (the scatter plot is not built either).
  if (m_paintMode == 0 || m_paintMode == 1 || m_paintMode == kInPlaceMode) {
    if (type != ct::Scatter && type != ct::Bubble) drawByChartType(target, monochrome);
  }
  if (m_interactive) {
    m_LayoutPassPending = false;
    m_LegendLayoutPending = true;
  }
}

void Chart::paintPlotBackground(grphcs::IGraphics* target, bool monochrome) {
  if (!target) return;
  const AreaAppearance area{m_props.PlotAreaTransparent, m_props.PlotAreaBackColor, m_props.PlotAreaBorder,
                            m_props.PlotAreaBorderColor, m_AreasLayout.plotHolder().outerRect};
  fillAndFrameArea(*this, target, area, monochrome, MonochromeBorder::KeepAlpha, m_paintMode != kInPlaceMode, true);
  // Scales, grid, reference bands and the highlight bands of selected points belong to painters
  // and annotations that are not built yet.
}

}  // namespace chart
