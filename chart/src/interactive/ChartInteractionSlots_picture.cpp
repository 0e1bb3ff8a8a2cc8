#include "interactive/ChartInteractionSlots.h"

// Drawing a chart into a foreign target (printing, drawing at a size, the timed render) and
// into a picture, and the pointer-free operations beside them.

#include <algorithm>
#include <array>
#include <string>

#include "engine/ChartCustomModel.h"
#include "engine/IChartScale.h"
#include "interactive/ChartPresenter.h"
#include "interactive/GraphicsMarkupTagger.h"
#include "interactive/ModelChartPresenter.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "paint/ChartStyleView.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/PaintLayers.h"
#include "paint/PaintObjects.h"
#include "paint/ScrollBarReport.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/core/MODX_Process.h"
#include "platform/core/Picture.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/MarkupDocumentBytes.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/tql/Utf.h"

namespace chart {

namespace {

constexpr int32_t kInPlaceMode = 2;
constexpr int32_t kDefaultPictureWidth = 300;
constexpr int32_t kDefaultPictureHeight = 200;
constexpr int32_t kPictureTextRenderingMode = 3;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
/// The resolution at which a pixel is a pixel.
constexpr int32_t kScreenDpi = 96;

bool isEmpty(const core::Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

/// Runs a callable when the scope ends, also on an exception.
template <class F>
class AtExit {
 public:
  explicit AtExit(F f) : m_f(std::move(f)) {}
  ~AtExit() { m_f(); }
  AtExit(const AtExit&) = delete;
  AtExit& operator=(const AtExit&) = delete;

 private:
  F m_f;
};

}  // namespace

void ChartInteractionSlots::draw(grphcs::IGraphics* target, const core::Rect& rect, bool inPlace) {
  // The main interface's draw takes no zoom of its own: it draws at the chart's zoom.
  draw(target, rect, static_cast<int32_t>(paintState().zoom), inPlace);
}

void ChartInteractionSlots::draw(grphcs::IGraphics* target, const core::Rect& rect, int32_t zoom,
                                 bool inPlace) {
  if (inPlace)
    drawWithOwnLayout(target, rect, isMonochrome(), zoom);
  else
    drawWithTemporaryLayout(target, rect, isMonochrome(), zoom);
}

void ChartInteractionSlots::drawToSize(grphcs::IGraphics* target, const core::Rect& rect,
                                       bool monochrome, int32_t zoom) {
  com::ComPtr<grphcs::AttachedPaintSite> site =
      com::queryInterface<grphcs::AttachedPaintSite>(target ? target->attachedObject() : nullptr);
  if (site) site->paintStarting();
  const bool wholeChart = paintState().paintMode != kInPlaceMode;
  {
    AtExit reset([this] { paintState().paintMode = 0; });
    drawWithTemporaryLayout(target, rect, monochrome, zoom);
  }
  if (site) site->paintFinished(wholeChart);
}

void ChartInteractionSlots::drawInPlace(grphcs::IGraphics* target, const core::Rect& rect,
                                        bool monochrome, int32_t zoom) {
  paintState().paintMode = kInPlaceMode;
  AtExit reset([this] { paintState().paintMode = 0; });
  drawWithOwnLayout(target, rect, monochrome, zoom);
}

namespace {

/// The scale factor of a draw of the chart (bounds C) into T at zoom.
double foreignScaleFactor(uint32_t chartZoom, int32_t dpi, const core::Rect& chart,
                          const core::Rect& t, int32_t zoom) {
  const double base = static_cast<double>(chartZoom) * dpi / 96.0 / 100.0;
  const int64_t chartWidth = int64_t{chart.right} - chart.left;
  if (chartWidth == 0) return zoom / 100.0 * base;
  return base * (static_cast<double>(int64_t{t.right} - t.left) / static_cast<double>(chartWidth));
}

}  // namespace

void ChartInteractionSlots::drawWithTemporaryLayout(grphcs::IGraphics* target,
                                                    const core::Rect& rect, bool monochrome,
                                                    int32_t zoom) {
  if (!target || isEmpty(rect)) return;
  paintState().scaleFactor =
      foreignScaleFactor(static_cast<uint32_t>(paintState().zoom), ChartPaintSlots::getHostDpi(),
                         m_layout.own().bounds(), rect, zoom);
  paintState().drawingZoom = zoom;

  // The draw places a copy of the layout on the target and calculates on a calculation state of
  // its own, which starts from the chart's result: the chart's own rectangles, calculation and
  // result never change.
  ChartAreasLayout layout(compatibilityVersion());
  layout.assign(m_layout.own());
  ChartCalculator calculation(*this, *this, true);
  calculation.result().assignGeometry(calculator().result());
  paintState().foreignTarget = true;
  paintState().temporaryLayout = true;
  m_layout.useTemporary(layout);
  useCalculation(&calculation);
  AtExit restore([&] {
    m_layout.useOwn();
    useCalculation(nullptr);
    paintState().foreignTarget = false;
    paintState().temporaryLayout = false;
  });
  paintForeign(layout, target, rect, monochrome);
}

void ChartInteractionSlots::drawWithOwnLayout(grphcs::IGraphics* target, const core::Rect& rect,
                                              bool monochrome, int32_t zoom) {
  if (!target || isEmpty(rect)) return;
  paintState().scaleFactor =
      foreignScaleFactor(static_cast<uint32_t>(paintState().zoom), ChartPaintSlots::getHostDpi(),
                         m_layout.own().bounds(), rect, zoom);
  paintState().drawingZoom = zoom;
  paintState().foreignTarget = true;
  AtExit restore([this] { paintState().foreignTarget = false; });
  paintForeign(m_layout.own(), target, rect, monochrome);
}

void ChartInteractionSlots::fillForeignBackground(grphcs::IGraphics* target, const core::Rect& rect,
                                                  bool monochrome) {
  if (props().Transparent) return;
  uint32_t color = kOpaqueWhite;
  if (!monochrome) styleObject().resolveColor(color, props().BackColor);
  const grphcs::BrushSpec brush(color);
  target->fillRectangle(&brush, rect, nullptr);
}

void ChartInteractionSlots::paintForeign(ChartAreasLayout& layout, grphcs::IGraphics* target,
                                         const core::Rect& rect, bool monochrome) {
  const bool framed = paintState().paintMode != kInPlaceMode;
  if (!isClassicRendering()) {
    paintForeignThroughModel(target, rect, monochrome, framed);
    return;
  }
  // What the placement measures of the legend on target serves this paint's legend only.
  AtExit forget([this] { currentCalculator().result().setPlacedLegend(std::nullopt); });
  placeLayout(layout, rect, target);
  refreshPaintState();
  prepareDataForPaint();
  if (framed) fillForeignBackground(target, rect, monochrome);
  if (customModel() && customModel()->paintsItself()) {
    core::Rect area;
    getPlotViewRect(area);
    customModel()->paint(target, monochrome ? 1 : 0, 0, area, paintState().calculatorModelContext);
  } else {
    paintPlotArea(target, monochrome);
  }
  if (!framed) return;
  if (getShowLegend()) paintLegend(target, monochrome);
  if (getShowTitle()) paintTitle(target, monochrome);
  drawAreaSelection(target);
}

void ChartInteractionSlots::paintForeignThroughModel(grphcs::IGraphics* target,
                                                     const core::Rect& rect, bool monochrome,
                                                     bool whole) {
  // The chart's calculation and painters know nothing of a chart that the render model presents:
  // a presenter of its own lays the areas out on rect, into the layout this draw uses, and draws
  // what a picture of the chart shows.
  ModelChartPresenter presenter;
  presenter.setChart(static_cast<IChart*>(this));
  RenderTransform context;
  context.target = target;
  context.monochrome = monochrome;
  // Pens follow the zoom and the target's width against the chart's, as the painters' scale
  // factor does; the render model's pens know no dpi. Fonts follow the zoom.
  context.lineWidthScale =
      foreignScaleFactor(static_cast<uint32_t>(paintState().zoom), kScreenDpi,
                         currentAreasLayout().bounds(), rect, paintState().drawingZoom);
  context.fontScale = static_cast<double>(paintState().zoom) / 100.0;
  context.renderFlag = true;
  context.area = rect;
  context.secondArea = rect;
  // A picture ends at its edges; on a host's page the chart ends at the rectangle's.
  const GraphicsClipGuard clip(rect, target);
  if (!whole) {
    presenter.paintPlotContent(context);
    return;
  }
  fillForeignBackground(target, rect, monochrome);
  presenter.paint(context);
}

namespace {

bool pictureSizeIsSane(int32_t width, int32_t height) {
  if (width < 1 || height < 1) return false;
  if (width > grphcs::IGraphicsFactory::kMaxDimension ||
      height > grphcs::IGraphicsFactory::kMaxDimension)
    return false;
  return int64_t{width} * height <= grphcs::IGraphicsFactory::kMaxPixels;
}

}  // namespace

void ChartInteractionSlots::renderPictureOnce(grphcs::IGraphics* target, const core::Rect& rect) {
  // What a presenter's render-once request does for a chart that paints itself: a fresh zoom and
  // chart rectangle, a recalculation on the target, and an in-place draw of the whole chart.
  setZoom(100, true);
  paintState().renderingPicture = true;
  AtExit restore([this] { paintState().renderingPicture = false; });
  // Nothing changes the cells between the recalculation and the placement that recalculates again.
  const ChartCalculator::ScannedExtremesScope scannedOnce(currentCalculation());
  recalculateAndRefresh(false, target);
  drawWithOwnLayout(target, rect, paintState().monochrome, 100);
}

void ChartInteractionSlots::reportScrollBars(ScrollBarReport* horizontal, ScrollBarReport* vertical,
                                             ScrollBarReport* legend) {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  const int64_t h = extension ? extension->getHorizontalScrollBarHeight() : 0;
  const int64_t v = extension ? extension->getVerticalScrollBarWidth() : 0;
  const core::Rect& plot = m_layout.own().plotHolder().contentRect;
  const core::Rect& legendRect = m_layout.own().legendHolder().contentRect;
  auto less = [](int32_t edge, int64_t by, int32_t floor) {
    return static_cast<int32_t>(std::max<int64_t>(int64_t{edge} - by, floor));
  };
  const bool showsHorizontal = m_scrollBars[0].visible;
  const bool showsVertical = m_scrollBars[1].visible;
  ScrollBarReport bars[3];
  bars[0].shown = showsHorizontal;
  if (showsHorizontal) {
    bars[0].rect = core::Rect(plot.left, less(plot.bottom, h, INT32_MIN), plot.right, plot.bottom);
    if (showsVertical) bars[0].rect.right = less(plot.right, v, plot.left);
  }
  bars[1].shown = showsVertical;
  if (showsVertical) {
    bars[1].rect = core::Rect(less(plot.right, v, INT32_MIN), plot.top, plot.right, plot.bottom);
    if (showsHorizontal) bars[1].rect.bottom = less(plot.bottom, h, plot.top);
  }
  bars[2].shown = m_scrollBars[2].visible;
  if (bars[2].shown)
    bars[2].rect = core::Rect(less(legendRect.right, v, INT32_MIN), legendRect.top,
                              legendRect.right, legendRect.bottom);
  if (horizontal) *horizontal = bars[0];
  if (vertical) *vertical = bars[1];
  if (legend) *legend = bars[2];
}

void ChartInteractionSlots::getPicture(core::KyPicture& out, int32_t width, int32_t height,
                                       int32_t format, bool reportScrollBars,
                                       ScrollBarReport* horizontal, ScrollBarReport* vertical,
                                       ScrollBarReport* legend) {
  core::Rect size =
      (width != 0 && height != 0) ? core::Rect(0, 0, width, height) : m_layout.own().bounds();
  if (size.right - size.left == 0 || size.bottom - size.top == 0)
    size = core::Rect(0, 0, kDefaultPictureWidth, kDefaultPictureHeight);
  const int64_t pictureWidth = int64_t{size.right} - size.left;
  const int64_t pictureHeight = int64_t{size.bottom} - size.top;
  // A size no target can have is the caller's error, told as such before anything changes.
  if (pictureWidth > INT32_MAX || pictureHeight > INT32_MAX ||
      !pictureSizeIsSane(static_cast<int32_t>(pictureWidth), static_cast<int32_t>(pictureHeight)))
    throwChartError("IDS_CHART_BADPICTURESIZE");
  const core::Rect picture(0, 0, static_cast<int32_t>(pictureWidth),
                           static_cast<int32_t>(pictureHeight));
  // Told before anything is drawn, and as what it is: no target exports another format.
  if (format != core::kPictureFormatPng && format != core::kPictureFormatMarkup)
    throwChartError("IDS_CHART_ERR_PICTURE_FORMAT");
  if (format == core::kPictureFormatMarkup) {
    getMarkupPicture(out, picture);
    return;
  }
  // The PNG comes from the pixels: the target need not keep a recording of the drawing.
  com::ComPtr<grphcs::IGraphics> target =
      createGraphics(picture.right, picture.bottom, grphcs::kGraphicsTargetPixelsOnly);
  if (!target) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  target->setDrawingMode(grphcs::kDrawingModePicture);
  const int32_t savedTextMode = target->getTextRenderingMode();
  {
    AtExit restore([&] {
      target->setTextRenderingMode(savedTextMode);
      paintState().pictureScrollBars = false;
    });
    if (!props().PlotAreaTransparent) {
      const grphcs::BrushSpec white(kOpaqueWhite);
      target->fillRectangle(&white, picture, nullptr);
    } else {
      target->setTextRenderingMode(kPictureTextRenderingMode);
    }
    if (reportScrollBars) paintState().pictureScrollBars = true;
    if (isClassicRendering())
      renderPictureOnce(target.get(), picture);
    else
      renderPictureThroughPresenter(target.get(), picture, format, nullptr);
    if (reportScrollBars) this->reportScrollBars(horizontal, vertical, legend);
  }
  core::KyPicture exported;
  const HRESULT made = target->getPicture(&exported, format);
  // A target that keeps every call and could not keep them all says so: it is not a refusal of
  // the function itself.
  if (made == grphcs::kErrorTooManyDrawingCalls)
    throwChartError("IDS_CHART_ERR_PICTURE_DRAWING_CALLS");
  if (FAILED(made) || exported.isEmpty()) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  out = exported;
}

namespace {

/// Where a picture's presenter placed the areas: a layout that another paint moved since is
/// placed anew, so that what the chart's own functions read of it is the picture's again.
void copyAreaRects(const ChartAreasLayout& layout, std::array<core::Rect, 8>& out) {
  const AreaPlacementHolder* holders[] = {&layout.chartRectHolder(), &layout.plotHolder(),
                                          &layout.legendHolder(), &layout.titleHolder()};
  for (std::size_t i = 0; i < 4; ++i) {
    out[2 * i] = holders[i]->outerRect;
    out[2 * i + 1] = holders[i]->contentRect;
  }
}

}  // namespace

PictureSceneKey ChartInteractionSlots::pictureSceneKey(const core::Rect& rect, int32_t format,
                                                       bool monochrome) {
  PictureSceneKey key;
  key.width = rect.right;
  key.height = rect.bottom;
  key.format = format;
  key.version = chart::compatibilityVersion();
  key.dpi = ChartPaintSlots::getHostDpi();
  key.style = injectedStyle();
  key.language = currentLanguage();
  key.monochrome = monochrome;
  key.scrollBars = paintState().pictureScrollBars;
  copyAreaRects(m_layout.own(), key.areas);
  if (const ChartSelectedObjects* selection = selectedObjects()) {
    key.selectedPoints = selection->points();
    key.selectedSeries = selection->series();
    key.selectedValues = selection->values();
  }
  return key;
}

com::ComPtr<IUnknown> ChartInteractionSlots::renderPictureThroughPresenter(
    grphcs::IGraphics* target, const core::Rect& rect, int32_t format, ChartMarkupTagger* tagger) {
  // The markup picture has always been drawn in colour.
  const bool monochrome = tagger ? false : isMonochrome();
  // A picture cut short by the paint deadline leaves no scene to paint again.
  const bool keeps = !paintState().hasPaintDeadline();
  KeptPictureScene& kept = paintState().keptScene;
  com::ComPtr<ChartPresenter> presenter;
  if (keeps)
    presenter = com::queryInterface<ChartPresenter>(
        kept.presenterFor(pictureSceneKey(rect, format, monochrome)));
  // Which data set the chart shows follows the host's mode as well; a new presenter chooses it.
  if (presenter && selectActiveDataSet()) presenter = nullptr;
  // Kept again only once it painted whole; the scene of a large chart is not held twice.
  kept.drop();
  if (!presenter) {
    presenter = com::queryInterface<ChartPresenter>(createChartPresenter().get());
    if (!presenter) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
    presenter->setChart(this);
  }
  RenderTransform context;
  context.target = target;
  context.monochrome = monochrome;
  context.renderFlag = true;
  context.area = rect;
  context.secondArea = rect;
  context.markupTagger = tagger;
  // What the paint itself reports is in the scene it leaves.
  presenter->paint(context);
  if (keeps)
    kept.keep(com::ComPtr<IUnknown>(presenter.get()), pictureSceneKey(rect, format, monochrome));
  return com::ComPtr<IUnknown>(presenter.get());
}

void ChartInteractionSlots::getMarkupPicture(core::KyPicture& out, const core::Rect& picture) {
  com::ComPtr<grphcs::IGraphics> measuring = createGraphics(1, 1, 0);
  if (!measuring) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  measuring->setDrawingMode(grphcs::kDrawingModePicture);
  // A document of its own: charts are painted on the host's threads, several at once.
  const com::ComPtr<grphcs::IMarkupGraphics> markup = createMarkupGraphics();
  if (!markup) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  grphcs::IMarkupGraphics* document = markup.get();
  const com::ComPtr<grphcs::MarkupDocumentBytes> direct =
      com::queryInterface<grphcs::MarkupDocumentBytes>(document);
  if (direct) direct->expectDocumentSize(paintState().markupPictureSize);
  if (FAILED(document->beginDocument(measuring.get(), tql::WString(), picture, 0)))
    throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  if (FAILED(document->setMarkupOption(grphcs::kMarkupWriteGroups)))
    throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  // Both drawings bracket what they draw in markup groups, so a markup picture names its
  // series, values and legend items. A render that fails leaves its unfinished document to the
  // target, which goes with it.
  if (isClassicRendering()) {
    GraphicsMarkupTagger tagger(this, document);
    setMarkupTagger(static_cast<ChartMarkupTagger*>(&tagger));
    AtExit detach([this] { setMarkupTagger(nullptr); });
    renderPictureOnce(document, picture);
  } else {
    GraphicsMarkupTagger tagger(this, document);
    renderPictureThroughPresenter(document, picture, core::kPictureFormatMarkup, &tagger);
  }
  // The platform's markup target hands its document over as bytes, without a copy; another
  // one hands over text.
  std::vector<uint8_t> bytes;
  if (direct) {
    if (FAILED(direct->takeDocumentBytes(&bytes, grphcs::kMarkupTextWithDeclaration, 0)))
      throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  } else {
    std::string utf8;
    if (FAILED(document->takeDocumentUtf8(&utf8, grphcs::kMarkupTextWithDeclaration, 0)))
      throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
    bytes.assign(utf8.begin(), utf8.end());
  }
  paintState().markupPictureSize = bytes.size();
  core::KyPicture result;
  result.setData(std::move(bytes), core::kPictureFormatMarkup);
  out = result;
}

}  // namespace chart
