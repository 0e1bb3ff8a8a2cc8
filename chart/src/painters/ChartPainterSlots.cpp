/*
 * Fills the table of paint layers for one frame and paints the parts of the chart for it. Plot
 * background and body are painted at once into surfaces of their own, while the other layers are
 * callbacks that paint when they are run on a target. A slot that is already filled is kept, so
 * only empty ones cost work. Painters get a context built from the shared paint state, and the
 * paints of plot and legend hand layout progress to each other through two flags in that state.
 * The entry points for a single part bypass the table and paint straight to their target.
 */
#include "painters/ChartPainterSlots.h"

// The layered paint that the host's control composes: the six paint layers, the callbacks of
// the four light layers, the preparation of the data for the body, the single-pass paints, and
// the chart's painting entry points, which hand a paint context to the painter of each part.

#include <memory>

#include "engine/ChartCustomModel.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "module/ProcessServices.h"
#include "paint/AreaBorderPainter.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintLayers.h"
#include "paint/ScatterAxisContext.h"
#include "paint/ScatterDataModel.h"
#include "paint/TypeDispatch.h"
#include "painters/LegendPainter.h"
#include "painters/PlotAreaPainter.h"
#include "painters/ShadedFramePainter.h"
#include "painters/TitlePainter.h"
#include "painters/scatter/ScatterPlot.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

/// Offscreen surfaces draw with the best anti-aliasing and the text rendering of layers.
constexpr int32_t kSurfaceTextRenderingMode = 4;

/// A surface of the paint rectangle's size that carries the target's host object; empty when
/// the size is refused.
com::ComPtr<grphcs::IGraphics> createLayerSurface(const core::Rect& rect, IUnknown* attached,
                                                  bool offscreen) {
  // The surface is as large as rect, not as its far corner: a rect from (100, 50) to (500, 350)
  // gives 400 by 300.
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

ChartPainterSlots::ChartPainterSlots() = default;
ChartPainterSlots::~ChartPainterSlots() = default;

const PaintLayerTable* ChartPainterSlots::paintFrame(grphcs::IGraphics* target,
                                                     const core::Rect* rect, void*) {
  // Comes before the null check, so a call without target or rectangle still refreshes the state
  // and returns its table. The table belongs to the paint state, not to the caller.
  refreshPaintState();
  if (!target || !rect) return &paintState().layers;
  IUnknown* attached = target->attachedObject();
  com::ComPtr<grphcs::AttachedPaintSite> site =
      com::queryInterface<grphcs::AttachedPaintSite>(attached);
  // An attached host object that offers this interface is told before and after the layers are
  // filled; callback layers that paint later fall outside this bracket.
  if (site) site->paintStarting();
  paint(target, *rect, attached);
  if (site) site->paintFinished(true);
  return &paintState().layers;
}

// The context points into this object through m_cornerLabelFlow, so it must not outlive it.
// Contexts made here share that one flow, whichever part they paint.
PaintContext ChartPainterSlots::painterContext(grphcs::IGraphics* target, bool monochrome) {
  PaintContext context = paintStateContext(target, monochrome);
  context.cornerLabelFlow = &m_cornerLabelFlow;
  return context;
}

void ChartPainterSlots::paint(grphcs::IGraphics* target, const core::Rect& rect,
                              IUnknown* attached) {
  // Stays false for a target that does not offer the flag.
  bool offscreen = false;
  if (com::ComPtr<grphcs::GraphicsOffscreenFlag> flag =
          com::queryInterface<grphcs::GraphicsOffscreenFlag>(target))
    offscreen = flag->isOffscreen();

  // Builds a layer that calls the given member when it is run. The monochrome setting is fixed
  // when the layer is made, while the rest of the paint state is read when it runs. The layer
  // holds a bare this pointer, so it must not be run after this object is gone.
  auto callback = [this](void (ChartPainterSlots::*member)(grphcs::IGraphics*, bool)) {
    const bool monochrome = isMonochrome();
    return std::make_shared<CallbackLayer>(
        [this, member, monochrome](grphcs::IGraphics* layerTarget) {
          (this->*member)(layerTarget, monochrome);
        });
  };

  ChartCustomModel* const custom = customModel();
  // A custom model that paints itself takes the scales slot for its whole picture; background,
  // under-data and body slots are left as they are. Title, legend and over-data layers are filled
  // in both cases.
  const bool customPaints = custom && custom->paintsItself();
  if (customPaints) {
    if (!paintState().layers[kLayerScales])
      paintState().layers[kLayerScales] = callback(&ChartPainterSlots::paintLayerCustom);
  } else {
    if (!paintState().layers[kLayerPlotBackground]) {
      // The slot is filled even if the surface was refused, with a layer that holds none, so the
      // next frame does not try again while the slot stays filled. The surface is moved into the
      // layer only after painting is done with it.
      com::ComPtr<grphcs::IGraphics> surface = createLayerSurface(rect, attached, offscreen);
      if (surface) paintPlotBackground(surface.get(), isMonochrome());
      paintState().layers[kLayerPlotBackground] =
          std::make_shared<SurfaceLayer>(std::move(surface), core::Point(rect.left, rect.top));
    }
    if (!paintState().layers[kLayerUnderData])
      paintState().layers[kLayerUnderData] = callback(&ChartPainterSlots::paintLayerUnderData);
    if (!paintState().layers[kLayerBody]) {
      com::ComPtr<grphcs::IGraphics> surface = createLayerSurface(rect, attached, offscreen);
      // Paints the series now. The callbacks for under-data and scales are only stored by this
      // method, so whatever paintBody leaves in the paint state is there when they run.
      if (surface) paintBody(surface.get(), isMonochrome());
      paintState().layers[kLayerBody] =
          std::make_shared<SurfaceLayer>(std::move(surface), core::Point(rect.left, rect.top));
    }
    if (!paintState().layers[kLayerScales])
      paintState().layers[kLayerScales] = callback(&ChartPainterSlots::paintLayerScales);
  }
  if (!paintState().layers[kLayerTitleAndLegend])
    paintState().layers[kLayerTitleAndLegend] =
        callback(&ChartPainterSlots::paintLayerTitleAndLegend);
  if (!paintState().layers[kLayerOverData])
    paintState().layers[kLayerOverData] = callback(&ChartPainterSlots::paintLayerOverData);
}

void ChartPainterSlots::paintBody(grphcs::IGraphics* surface, bool monochrome) {
  // Comes first because the painters below read the cells' cached numbers and the settled
  // emphasis; the owner's plot is also tried only after it.
  prepareDataForPaint();
  // The record of drawn points is restarted for interactive paints alone, sized by stored points
  // and displayed series. A paint that is not interactive leaves the previous record in place.
  if (paintState().interactive)
    ownRecords().restartDrawnPoints(getStoredPointCount(), paintCalculation().displaySeriesCount);
  // True means the owner's plot was painted in place of this chart's, so neither series nor
  // reference lines follow.
  if (paintOwnerPlot(surface, monochrome, paintState().interactive)) return;
  const PaintContext context = painterContext(surface, monochrome);
  const ChartPainters& painters = paintState().painters();
  if (isScatterOrBubbleType(chartTypeOf(props().ChartType))) {
    if (painters.scatterPlot) painters.scatterPlot(context);
  } else {
    // The qualifier is needed: inside this class the plain name finds the member drawByChartType,
    // which takes a target and a flag, and hides the free function that takes a context.
    chart::drawByChartType(context);
  }
  // The reference lines and the borders of the reference bands lie on top of the series.
  if (painters.referenceLines)
    painters.referenceLines(context, subObjects().references(SubObjectReferences::ValuesBands),
                            subObjects().references(SubObjectReferences::PointsBands),
                            subObjects().references(SubObjectReferences::ValuesLines),
                            subObjects().references(SubObjectReferences::PointsLines));
}

void ChartPainterSlots::prepareDataForPaint() {
  // The drawn colours of the series are resolved by every recalculation; here the cached numbers
  // of the cells follow their stored values.
  auto refresh = [](SeriesData& series) {
    for (ChartValueData& cell : series.Values) cell.refreshNumber();
  };
  // Only object values are converted again; a series whose cells the calculator has just scanned
  // and found without one is passed over.
  for (int32_t i = 0; i < dataSets().inUse().Series.size(); ++i)
    if (!paintCalculation().scannedWithoutObjectValues(i, dataSets().inUse().Series[i]))
      refresh(editDataSets().editInUse().Series.edit(i));
  // The summary is refreshed without asking the calculator, unlike the series above, which are
  // skipped when its scan found no object values in them.
  refresh(editDataSets().editInUse().Summary);
  // Told last, when the numbers are current and no series has been drawn yet. The listener is
  // optional.
  if (m_bodyPaintListener) m_bodyPaintListener->bodyPaintStarting();
}

// Paints the overlay point bands themselves; paintLayerOverData passes the same bands to the
// painters of lines and labels. The null stands where value bands would go, as this layer has
// none.
void ChartPainterSlots::paintLayerUnderData(grphcs::IGraphics* target, bool monochrome) {
  if (const auto bands = paintState().painters().referenceBands)
    bands(painterContext(target, monochrome), nullptr,
          subObjects().references(SubObjectReferences::OverlayPointBands));
}

void ChartPainterSlots::paintLayerScales(grphcs::IGraphics* target, bool monochrome) {
  PlotAreaPainter(painterContext(target, monochrome)).paintOverData();
  // An interactive paint of the scales completes the layout pass and makes the legend's layout
  // due; paintLegend clears that second flag. Paints that are not interactive leave both flags
  // alone, so a picture does not disturb the state of the screen.
  if (paintState().interactive) {
    paintState().layoutPassPending = false;
    paintState().legendLayoutPending = true;
  }
}

// The order decides what covers what: the title lies over the legend, and the mark of a selected
// area over both. Paint mode 2 leaves the mark out.
void ChartPainterSlots::paintLayerTitleAndLegend(grphcs::IGraphics* target, bool monochrome) {
  if (getShowLegend()) paintLegend(target, monochrome);
  if (getShowTitle()) paintTitle(target, monochrome);
  if (paintState().paintMode != 2) drawAreaSelection(target);
}

void ChartPainterSlots::paintLayerOverData(grphcs::IGraphics* target, bool monochrome) {
  const PaintContext context = painterContext(target, monochrome);
  const ChartPainters& painters = paintState().painters();
  if (painters.referenceLines)
    painters.referenceLines(context, nullptr,
                            subObjects().references(SubObjectReferences::OverlayPointBands),
                            subObjects().references(SubObjectReferences::OverlayValueLines),
                            subObjects().references(SubObjectReferences::OverlayPointLines));
  // Labels follow the lines and so lie over them. They get the plot's outer rectangle as well, and
  // each of the two painters may be absent without affecting the other.
  if (painters.referenceLabels)
    painters.referenceLabels(context, plotArea().outerRect, nullptr,
                             subObjects().references(SubObjectReferences::OverlayPointBands),
                             subObjects().references(SubObjectReferences::OverlayValueLines),
                             subObjects().references(SubObjectReferences::OverlayPointLines));
}

void ChartPainterSlots::paintLayerCustom(grphcs::IGraphics* target, bool monochrome) {
  // Asked for again instead of being kept from paint, because this runs later as a callback and
  // the model may no longer be set by then.
  ChartCustomModel* const custom = customModel();
  if (!custom) return;
  core::Rect area;
  getPlotViewRect(area);
  custom->paint(target, monochrome ? 1 : 0, paintState().interactive ? 1 : 0, area,
                paintState().calculatorModelContext);
  // This layer stands in the scales slot, so it settles the same two flags that paintLayerScales
  // does.
  if (paintState().interactive) {
    paintState().layoutPassPending = false;
    paintState().legendLayoutPending = true;
  }
}

// The single-part paints take the monochrome setting stored in the paint state; the layers take
// what isMonochrome() gives when they are made.
void ChartPainterSlots::paintPlotAreaOnce(grphcs::IGraphics* target) {
  paintPlotArea(target, paintState().monochrome);
}
void ChartPainterSlots::paintLegendOnce(grphcs::IGraphics* target) {
  paintLegend(target, paintState().monochrome);
}
void ChartPainterSlots::paintTitleOnce(grphcs::IGraphics* target) {
  paintTitle(target, paintState().monochrome);
}

void ChartPainterSlots::paintTitle(grphcs::IGraphics* target, bool monochrome) {
  TitlePainter(painterContext(target, monochrome)).paint();
}

void ChartPainterSlots::paintLegend(grphcs::IGraphics* target, bool monochrome) {
  // Without a target the pending flag stays set, since nothing has been laid out; otherwise it is
  // cleared after any legend paint, interactive or not.
  if (!target) return;
  LegendPainter(painterContext(target, monochrome)).paint();
  paintState().legendLayoutPending = false;
}


int32_t ChartPainterSlots::twoPixelsScaled() { return LegendPainter::twoPixelsScaled(*this); }


void ChartPainterSlots::paintPlotArea(grphcs::IGraphics* target, bool monochrome) {
  // A picture of a chart object's chart shows the owner's plot, as its body layer does.
  if (paintOwnerPlot(target, monochrome, paintState().interactive)) return;
  const bool painted = PlotAreaPainter(painterContext(target, monochrome)).paint();
  // The flags move on only if the painter reports that it painted. After the owner's plot, handled
  // above, they are left as they were.
  if (painted && paintState().interactive) {
    paintState().layoutPassPending = false;
    paintState().legendLayoutPending = true;
  }
}

void ChartPainterSlots::paintPlotBackground(grphcs::IGraphics* target, bool monochrome) {
  // The painter reads the chart only; the bands it draws over the selected points, which are
  // attached to the chart, are made here for this paint and dropped after it however it ends.
  struct DropBands {
    ChartPaintState& state;
    ~DropBands() { state.selectedPointBands.reset(); }
  } drop{paintState()};
  // Bands are made only if there is a painter to draw them. The guard above already exists at this
  // point, so it also covers the making of the bands.
  if (target && paintState().painters().referenceBands)
    paintState().selectedPointBands = makeSelectedPointBands();
  PlotAreaPainter(painterContext(target, monochrome)).paintBackground();
}

void ChartPainterSlots::drawAreaBorder(grphcs::IGraphics* target,
                                       const core::KyBorderDescription& border,
                                       const core::Rect& rect, uint32_t background,
                                       uint32_t borderColor, double angle) {
  AreaBorderPainter(target).draw(border, rect, background, borderColor, angle);
}

void ChartPainterSlots::drawShadedFrame(grphcs::IGraphics* target, const core::Rect* rects,
                                        int32_t count, uint32_t color, int32_t percent) {
  ShadedFramePainter(target).draw(rects, count, color, percent);
}

// Draws the series alone: unlike paintBody it does not refresh the cells' numbers, restart the
// drawn points or add reference lines, so a caller that needs current numbers must have prepared
// the data first.
void ChartPainterSlots::drawByChartType(grphcs::IGraphics* target, bool monochrome) {
  chart::drawByChartType(painterContext(target, monochrome));
}


}  // namespace chart
