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
com::ComPtr<grphcs::IGraphics> createLayerSurface(const core::Rect& rect, IUnknown* attached,
                                                  bool offscreen) {
  com::ComPtr<grphcs::IGraphics> surface =
      createGraphics(rect.right - rect.left, rect.bottom - rect.top, offscreen);
  if (!surface) return surface;
  if (attached) surface->attachObject(attached);
  surface->setDrawingMode(grphcs::kDrawingModePicture);
  surface->setTextRenderingMode(kSurfaceTextRenderingMode);
  // The chart paints in its own coordinates; the layer moves the surface back by the corner.
  surface->setTransform(
      grphcs::Matrix::translation(static_cast<float>(-static_cast<double>(rect.left)),
                                  static_cast<float>(-static_cast<double>(rect.top))));
  return surface;
}

}  // namespace

const PaintLayerTable* Chart::paintFrame(grphcs::IGraphics* target, const core::Rect* rect, void*) {
  refreshPaintState();
  if (!target || !rect) return &m_paintState.layers;
  IUnknown* attached = target->attachedObject();
  com::ComPtr<grphcs::AttachedPaintSite> site =
      com::queryInterface<grphcs::AttachedPaintSite>(attached);
  if (site) site->paintStarting();
  paint(target, *rect, attached);
  if (site) site->paintFinished(true);
  return &m_paintState.layers;
}

void Chart::paint(grphcs::IGraphics* target, const core::Rect& rect, IUnknown* attached) {
  bool offscreen = false;
  if (com::ComPtr<grphcs::GraphicsOffscreenFlag> flag =
          com::queryInterface<grphcs::GraphicsOffscreenFlag>(target))
    offscreen = flag->isOffscreen();

  auto callback = [this](void (Chart::*member)(grphcs::IGraphics*, bool)) {
    const bool monochrome = isMonochrome();
    return std::make_shared<CallbackLayer>(
        [this, member, monochrome](grphcs::IGraphics* layerTarget) {
          (this->*member)(layerTarget, monochrome);
        });
  };

  const bool customPaints = m_CustomModel && m_CustomModel->paintsItself();
  if (customPaints) {
    if (!m_paintState.layers[kLayerScales])
      m_paintState.layers[kLayerScales] = callback(&Chart::paintLayerCustom);
  } else {
    if (!m_paintState.layers[kLayerPlotBackground]) {
      com::ComPtr<grphcs::IGraphics> surface = createLayerSurface(rect, attached, offscreen);
      if (surface) paintPlotBackground(surface.get(), isMonochrome());
      m_paintState.layers[kLayerPlotBackground] =
          std::make_shared<SurfaceLayer>(std::move(surface), core::Point(rect.left, rect.top));
    }
    if (!m_paintState.layers[kLayerUnderData])
      m_paintState.layers[kLayerUnderData] = callback(&Chart::paintLayerUnderData);
    if (!m_paintState.layers[kLayerBody]) {
      com::ComPtr<grphcs::IGraphics> surface = createLayerSurface(rect, attached, offscreen);
      if (surface) paintBody(surface.get(), isMonochrome());
      m_paintState.layers[kLayerBody] =
          std::make_shared<SurfaceLayer>(std::move(surface), core::Point(rect.left, rect.top));
    }
    if (!m_paintState.layers[kLayerScales])
      m_paintState.layers[kLayerScales] = callback(&Chart::paintLayerScales);
  }
  if (!m_paintState.layers[kLayerTitleAndLegend])
    m_paintState.layers[kLayerTitleAndLegend] = callback(&Chart::paintLayerTitleAndLegend);
  if (!m_paintState.layers[kLayerOverData])
    m_paintState.layers[kLayerOverData] = callback(&Chart::paintLayerOverData);
}

void Chart::paintBody(grphcs::IGraphics* surface, bool monochrome) {
  prepareDataForPaint();
  if (m_paintState.interactive)
    m_paintState.records().restartDrawnPoints(getStoredPointCount(),
                                              m_currentCalculator->displaySeriesCount);
  if (paintOwnerPlot(surface, monochrome, m_paintState.interactive)) return;
  const PaintContext context = paintContext(surface, monochrome);
  const ChartPainters& painters = m_paintState.painters();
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

void Chart::prepareDataForPaint() {
  // The drawn colours of the series are resolved by every recalculation; here the cached numbers
  // of the cells follow their stored values.
  auto refresh = [](SeriesData& series) {
    for (ChartValueData& cell : series.Values) cell.refreshNumber();
  };
  // Only object values are converted again; a series whose cells the calculator has just scanned
  // and found without one is passed over.
  for (int32_t i = 0; i < m_data.inUse().Series.size(); ++i)
    if (!m_currentCalculator->scannedWithoutObjectValues(i, m_data.inUse().Series[i]))
      refresh(m_data.inUse().Series.edit(i));
  refresh(m_data.inUse().Summary);
  syncItemTracker();
}

void Chart::paintLayerUnderData(grphcs::IGraphics* target, bool monochrome) {
  if (const auto bands = m_paintState.painters().referenceBands)
    bands(paintContext(target, monochrome), nullptr, m_overlayReferenceBands.get());
}

void Chart::paintLayerScales(grphcs::IGraphics* target, bool monochrome) {
  PlotAreaPainter(paintContext(target, monochrome)).paintOverData();
  if (m_paintState.interactive) {
    m_paintState.layoutPassPending = false;
    m_paintState.legendLayoutPending = true;
  }
}

void Chart::paintLayerTitleAndLegend(grphcs::IGraphics* target, bool monochrome) {
  if (getShowLegend()) paintLegend(target, monochrome);
  if (getShowTitle()) paintTitle(target, monochrome);
  if (m_paintState.paintMode != 2) drawAreaSelection(target);
}

void Chart::paintLayerOverData(grphcs::IGraphics* target, bool monochrome) {
  const PaintContext context = paintContext(target, monochrome);
  const ChartPainters& painters = m_paintState.painters();
  if (painters.referenceLines)
    painters.referenceLines(context, nullptr, m_overlayReferenceBands.get(),
                            m_overlayReferenceLines2.get(), m_overlayReferenceLines.get());
  if (painters.referenceLabels)
    painters.referenceLabels(context, plotArea().outerRect, nullptr, m_overlayReferenceBands.get(),
                             m_overlayReferenceLines2.get(), m_overlayReferenceLines.get());
}

void Chart::paintLayerCustom(grphcs::IGraphics* target, bool monochrome) {
  if (!m_CustomModel) return;
  core::Rect area;
  getPlotViewRect(area);
  m_CustomModel->paint(target, monochrome ? 1 : 0, m_paintState.interactive ? 1 : 0, area,
                       m_paintState.calculatorModelContext);
  if (m_paintState.interactive) {
    m_paintState.layoutPassPending = false;
    m_paintState.legendLayoutPending = true;
  }
}

void Chart::paintPlotAreaOnce(grphcs::IGraphics* target) {
  paintPlotArea(target, m_paintState.monochrome);
}
void Chart::paintLegendOnce(grphcs::IGraphics* target) {
  paintLegend(target, m_paintState.monochrome);
}
void Chart::paintTitleOnce(grphcs::IGraphics* target) {
  paintTitle(target, m_paintState.monochrome);
}

void Chart::paintTitle(grphcs::IGraphics* target, bool monochrome) {
  TitlePainter(paintContext(target, monochrome)).paint();
}

void Chart::paintLegend(grphcs::IGraphics* target, bool monochrome) {
  if (!target) return;
  LegendPainter(paintContext(target, monochrome)).paint();
  m_paintState.legendLayoutPending = false;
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


void Chart::paintPlotArea(grphcs::IGraphics* target, bool monochrome) {
  // A picture of a chart object's chart shows the owner's plot, as its body layer does.
  if (paintOwnerPlot(target, monochrome, m_paintState.interactive)) return;
  const bool painted = PlotAreaPainter(paintContext(target, monochrome)).paint();
  if (painted && m_paintState.interactive) {
    m_paintState.layoutPassPending = false;
    m_paintState.legendLayoutPending = true;
  }
}

void Chart::paintPlotBackground(grphcs::IGraphics* target, bool monochrome) {
  // The painter reads the chart only; the bands it draws over the selected points, which are
  // attached to the chart, are made here for this paint and dropped after it however it ends.
  struct DropBands {
    ChartPaintState& state;
    ~DropBands() { state.selectedPointBands.reset(); }
  } drop{m_paintState};
  if (target && m_paintState.painters().referenceBands)
    m_paintState.selectedPointBands = makeSelectedPointBands();
  PlotAreaPainter(paintContext(target, monochrome)).paintBackground();
}

void Chart::drawAreaBorder(grphcs::IGraphics* target, const core::KyBorderDescription& border,
                           const core::Rect& rect, uint32_t background, uint32_t borderColor,
                           double angle) {
  AreaBorderPainter(target).draw(border, rect, background, borderColor, angle);
}

void Chart::drawShadedFrame(grphcs::IGraphics* target, const core::Rect* rects, int32_t count,
                            uint32_t color, int32_t percent) {
  ShadedFramePainter(target).draw(rects, count, color, percent);
}

void Chart::drawByChartType(grphcs::IGraphics* target, bool monochrome) {
  chart::drawByChartType(paintContext(target, monochrome));
}


}  // namespace chart
