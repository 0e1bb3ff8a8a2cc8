#include "Chart.h"

// The layered paint that the host's control composes: the six paint layers, the callbacks of
// the four light layers, the preparation of the data for the body, the single-pass paints, and
// the chart's painting entry points, which hand a paint context to the painter of each part.

#include <memory>

#include "engine/ChartCustomModel.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "module/ProcessServices.h"
#include "paint/AreaBorderPainter.h"
#include "paint/PaintLayers.h"
#include "paint/TypeDispatch.h"
#include "painters/LegendPainter.h"
#include "painters/PlotAreaPainter.h"
#include "painters/ScaleTitlePainter.h"
#include "painters/ShadedFramePainter.h"
#include "painters/TitlePainter.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

constexpr std::size_t kLegendScrollBar = static_cast<std::size_t>(host::kScrollBarLegend);

/// Offscreen surfaces draw with the best anti-aliasing and the text rendering of layers.
constexpr int32_t kSurfaceTextRenderingMode = 4;

/// A surface of the paint rectangle's size that carries the target's host object; empty when
/// the size is refused.
com::ComPtr<grphcs::IGraphics> createLayerSurface(const core::Rect& rect, IUnknown* attached, bool offscreen) {
  com::ComPtr<grphcs::IGraphics> surface = createGraphics(rect.right - rect.left, rect.bottom - rect.top, offscreen);
  if (!surface) return surface;
  if (attached) surface->attachObject(attached);
  surface->setDrawingMode(grphcs::kDrawingModePicture);
  surface->setTextRenderingMode(kSurfaceTextRenderingMode);
  // The chart paints in its own coordinates; the layer moves the surface back by the corner.
  surface->setTransform(grphcs::Matrix::translation(static_cast<float>(-static_cast<double>(rect.left)),
                                                    static_cast<float>(-static_cast<double>(rect.top))));
  return surface;
}

}  // namespace

const PaintLayerTable* Chart::paintFrame(grphcs::IGraphics* target, const core::Rect* rect, void*) {
  refreshPaintState();
  if (!target || !rect) return &m_paintLayers;
  if (m_interactive) m_frameOrigin = core::Point(rect->left, rect->top);
  IUnknown* attached = target->attachedObject();
  com::ComPtr<grphcs::AttachedPaintSite> site = com::queryInterface<grphcs::AttachedPaintSite>(attached);
  if (site) site->paintStarting();
  paint(target, *rect, attached);
  if (site) site->paintFinished(true);
  return &m_paintLayers;
}

void Chart::paint(grphcs::IGraphics* target, const core::Rect& rect, IUnknown* attached) {
  bool offscreen = false;
  if (com::ComPtr<grphcs::GraphicsOffscreenFlag> flag = com::queryInterface<grphcs::GraphicsOffscreenFlag>(target))
    offscreen = flag->isOffscreen();

  auto callback = [this](void (Chart::*member)(grphcs::IGraphics*, bool)) {
    const bool monochrome = isMonochrome();
    return std::make_shared<CallbackLayer>(
        [this, member, monochrome](grphcs::IGraphics* layerTarget) { (this->*member)(layerTarget, monochrome); });
  };

  const bool customPaints = m_CustomModel && m_CustomModel->paintsItself();
  if (customPaints) {
    if (!m_paintLayers[kLayerScales]) m_paintLayers[kLayerScales] = callback(&Chart::paintLayerCustom);
  } else {
    if (!m_paintLayers[kLayerPlotBackground]) {
      com::ComPtr<grphcs::IGraphics> surface = createLayerSurface(rect, attached, offscreen);
      if (surface) paintPlotBackground(surface.get(), isMonochrome());
      m_paintLayers[kLayerPlotBackground] =
          std::make_shared<SurfaceLayer>(std::move(surface), core::Point(rect.left, rect.top));
    }
    if (!m_paintLayers[kLayerUnderData]) m_paintLayers[kLayerUnderData] = callback(&Chart::paintLayerUnderData);
    if (!m_paintLayers[kLayerBody]) {
      com::ComPtr<grphcs::IGraphics> surface = createLayerSurface(rect, attached, offscreen);
      if (surface) paintBody(surface.get(), isMonochrome());
      m_paintLayers[kLayerBody] = std::make_shared<SurfaceLayer>(std::move(surface), core::Point(rect.left, rect.top));
    }
    if (!m_paintLayers[kLayerScales]) m_paintLayers[kLayerScales] = callback(&Chart::paintLayerScales);
  }
  if (!m_paintLayers[kLayerTitleAndLegend])
    m_paintLayers[kLayerTitleAndLegend] = callback(&Chart::paintLayerTitleAndLegend);
  if (!m_paintLayers[kLayerOverData]) m_paintLayers[kLayerOverData] = callback(&Chart::paintLayerOverData);
}

void Chart::paintBody(grphcs::IGraphics* surface, bool monochrome) {
  prepareDataForPaint();
  if (m_interactive) m_paintRecords.restartDrawnPoints(getStoredPointCount(), m_currentCalculator->displaySeriesCount);
  if (paintOwnerPlot(surface, monochrome, m_interactive)) return;
  const PaintContext context = paintContext(surface, monochrome);
  const ChartPainters& painters = *m_painters;
  if (isScatterOrBubbleType(chartTypeOf(m_props.ChartType))) {
    if (painters.scatterPlot) painters.scatterPlot(context);
  } else {
    chart::drawByChartType(context);
  }
  // The reference lines and the borders of the reference bands lie on top of the series.
  if (painters.referenceLines)
    painters.referenceLines(context, m_ValuesReferenceBands.get(), m_PointsReferenceBands.get(),
                            m_ValuesReferenceLines.get(), m_PointsReferenceLines.get());
}

void Chart::refreshPaintState() {
  // Regions are recorded once after each recalculation, which clears them, and only while no
  // animation runs.
  const bool running = refreshAnimationState();
  const bool collects = m_CustomModel ? m_CustomModel->collectsHitRegionsNow() : !m_paintRecords.hasRegions();
  m_interactive = collects && !running;
  m_monochromeBrushes.reset();
}

void Chart::prepareDataForPaint() {
  // The drawn colours of the series are resolved by every recalculation; here the cached numbers
  // of the cells follow their stored values.
  auto refresh = [](SeriesData& series) {
    for (ChartValueData& cell : series.Values) cell.refreshNumber();
  };
  // Only object values are converted again; a series whose cells the calculator has just scanned
  // and found without one is passed over.
  for (int32_t i = 0; i < m_data.inUse().Series.size(); ++i)
    if (!m_currentCalculator->scannedWithoutObjectValues(i, m_data.inUse().Series[i])) refresh(m_data.inUse().Series.edit(i));
  refresh(m_data.inUse().Summary);
  syncItemTracker();
}

void Chart::paintLayerUnderData(grphcs::IGraphics* target, bool monochrome) {
  if (const auto bands = m_painters->referenceBands)
    bands(paintContext(target, monochrome), nullptr, m_overlayReferenceBands.get());
}

void Chart::paintLayerScales(grphcs::IGraphics* target, bool monochrome) {
  PlotAreaPainter(paintContext(target, monochrome)).paintOverData();
  if (m_interactive) {
    m_LayoutPassPending = false;
    m_LegendLayoutPending = true;
  }
}

void Chart::paintLayerTitleAndLegend(grphcs::IGraphics* target, bool monochrome) {
  if (getShowLegend()) paintLegend(target, monochrome);
  if (getShowTitle()) paintTitle(target, monochrome);
  if (m_paintMode != 2) drawAreaSelection(target);
}

void Chart::paintLayerOverData(grphcs::IGraphics* target, bool monochrome) {
  const PaintContext context = paintContext(target, monochrome);
  const ChartPainters& painters = *m_painters;
  if (painters.referenceLines)
    painters.referenceLines(context, nullptr, m_overlayReferenceBands.get(), m_overlayReferenceLines2.get(),
                            m_overlayReferenceLines.get());
  if (painters.referenceLabels)
    painters.referenceLabels(context, plotArea().outerRect, nullptr, m_overlayReferenceBands.get(),
                             m_overlayReferenceLines2.get(), m_overlayReferenceLines.get());
}

void Chart::paintLayerCustom(grphcs::IGraphics* target, bool monochrome) {
  if (!m_CustomModel) return;
  core::Rect area;
  getPlotViewRect(area);
  m_CustomModel->paint(target, monochrome ? 1 : 0, m_interactive ? 1 : 0, area, m_calculatorModelContext);
  if (m_interactive) {
    m_LayoutPassPending = false;
    m_LegendLayoutPending = true;
  }
}

void Chart::paintPlotAreaOnce(grphcs::IGraphics* target) { paintPlotArea(target, m_paintPassFlag); }
void Chart::paintLegendOnce(grphcs::IGraphics* target) { paintLegend(target, m_paintPassFlag); }
void Chart::paintTitleOnce(grphcs::IGraphics* target) { paintTitle(target, m_paintPassFlag); }

void Chart::monochromeBrushFor(uint32_t color, std::unique_ptr<grphcs::BrushBase>& brush) {
  m_monochromeBrushes.brushFor(color, brush);
}

void Chart::getMonochromeBrush(uint32_t color, std::unique_ptr<grphcs::BrushBase>& brush) {
  monochromeBrushFor(color, brush);
}

void Chart::paintTitle(grphcs::IGraphics* target, bool monochrome) {
  TitlePainter(paintContext(target, monochrome)).paint();
}

void Chart::paintLegend(grphcs::IGraphics* target, bool monochrome) {
  if (!target) return;
  LegendPainter(paintContext(target, monochrome)).paint();
  m_LegendLayoutPending = false;
}

void Chart::legendItemsRect(core::Rect& out, const core::Rect* source) {
  out = LegendPainter::itemsRect(*this, source);
}

bool Chart::computeLegendScrolling() {
  ScrollBarState& bar = m_scrollBars[kLegendScrollBar];
  const LegendScrollRange range = LegendPainter(paintContext(nullptr, false)).computeScrolling();
  // Rows that fit reset only the first item; the last index and the page stay as they were.
  if (range.measured && !range.needed) {
    bar.first = 0;
    return false;
  }
  bar.last = range.last;
  bar.page = range.page;
  bar.first = range.first;
  return range.needed;
}

int32_t Chart::twoPixelsScaled() { return LegendPainter::twoPixelsScaled(*this); }

bool Chart::measureLegendItems(int32_t, int32_t& maxTextWidth, int32_t& lineHeight, grphcs::IGraphics* target) {
  return LegendPainter(paintContext(target, false)).measureItems(maxTextWidth, lineHeight);
}

void Chart::measureLegendItemHeight(int32_t textWidth, int32_t, int32_t& maxHeight, grphcs::IGraphics* target) {
  LegendPainter(paintContext(target, false)).measureItemHeight(textWidth, maxHeight);
}

void Chart::paintPlotArea(grphcs::IGraphics* target, bool monochrome) {
  // A picture of a chart object's chart shows the owner's plot, as its body layer does.
  if (paintOwnerPlot(target, monochrome, m_interactive)) return;
  const bool painted = PlotAreaPainter(paintContext(target, monochrome)).paint();
  if (painted && m_interactive) {
    m_LayoutPassPending = false;
    m_LegendLayoutPending = true;
  }
}

void Chart::paintPlotBackground(grphcs::IGraphics* target, bool monochrome) {
  PlotAreaPainter(paintContext(target, monochrome)).paintBackground();
}

void Chart::drawAreaBorder(grphcs::IGraphics* target, const core::KyBorderDescription& border, const core::Rect& rect,
                           uint32_t background, uint32_t borderColor, double angle) {
  AreaBorderPainter(target).draw(border, rect, background, borderColor, angle);
}

void Chart::drawShadedFrame(grphcs::IGraphics* target, const core::Rect* rects, int32_t count, uint32_t color,
                            int32_t percent) {
  ShadedFramePainter(target).draw(rects, count, color, percent);
}

void Chart::drawByChartType(grphcs::IGraphics* target, bool monochrome) {
  chart::drawByChartType(paintContext(target, monochrome));
}

void Chart::paintScaleTitles(grphcs::IGraphics* target, bool monochrome) {
  ScaleTitlePainter(paintContext(target, monochrome)).paint();
}

}  // namespace chart
