#include "interactive/ClassicChartPresenter.h"

#include <algorithm>

#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChart.h"
#include "engine/ReferenceInterfaces.h"
#include "engine/SeriesTitleProvider.h"
#include "interactive/ChartPresenterSource.h"
#include "interactive/HoverEffect.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartMarkupTagger.h"
#include "paint/ChartSource.h"
#include "paint/GaugeBandTexts.h"
#include "paint/PaintLayers.h"
#include "platform/core/Int32Conversion.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// The kinds of the chart's label regions.
constexpr int32_t kLabelSeries = 0;
constexpr int32_t kLabelPoint = 1;
constexpr int32_t kLabelTrendline = 2;
// What a classic paint tells the target it works for.
constexpr int32_t kClassicRenderVersion = kVersion8_3_15;

/// The chart's markup tagger is detached and the request kept when a paint ends, also by an
/// exception.
class PaintRequestScope {
 public:
  PaintRequestScope(IChart& chart, RenderTransform& last, const RenderTransform& request)
      : m_chart(chart), m_last(last), m_request(request) {
    m_chart.setMarkupTagger(request.markupTagger);
  }
  ~PaintRequestScope() {
    m_chart.setMarkupTagger(nullptr);
    m_last = m_request;
    m_last.target = nullptr;
  }
  PaintRequestScope(const PaintRequestScope&) = delete;
  PaintRequestScope& operator=(const PaintRequestScope&) = delete;

 private:
  IChart& m_chart;
  RenderTransform& m_last;
  const RenderTransform& m_request;
};

/// The one element of a reference collection, or null when it holds none or several.
IUnknown* singleReference(IUnknown* collection) {
  com::ComPtr<IReferenceItemCollection> references =
      com::queryInterface<IReferenceItemCollection>(collection);
  if (!references || references->count() != 1) return nullptr;
  return references->item(0);
}

}  // namespace

ClassicChartPresenter::ClassicChartPresenter() = default;

ClassicChartPresenter::~ClassicChartPresenter() {
  if (m_hoverClock) m_hoverClock->stop();
}

int32_t ClassicChartPresenter::zoomPercent(double scale) {
  return core::roundHalfAway(scale * 100.0);
}

void ClassicChartPresenter::setChart(IChart* chart) {
  m_chart = chart;
  // Borrowed as the chart is: the chart's own object answers it.
  m_source = chart ? com::queryInterface<ChartPresenterSource>(chart).get() : nullptr;
  if (IChart* engine = body()) engine->selectActiveDataSetOp();
  m_isCalculated = false;
}

void ClassicChartPresenter::paint(const RenderTransform& context) {
  IChart* chart = body();
  if (!chart) return;
  if (context.target) {
    if (com::ComPtr<grphcs::GraphicsRenderVersion> version =
            com::queryInterface<grphcs::GraphicsRenderVersion>(context.target))
      version->setRenderVersion(kClassicRenderVersion);
  }
  PaintRequestScope scope(*chart, m_lastRequest, context);
  if (context.renderFlag)
    paintOnce(context);
  else
    paintInteractive(context);
}

void ClassicChartPresenter::paintOnce(const RenderTransform& context) {
  IChart& chart = *body();
  chart.setZoom(zoomPercent(context.fontScale), true);
  chart.recalculateAndRefresh(false, context.target);
  chart.setPaintPassFlag(context.monochrome);
  // Without a target the request only lays the chart out.
  if (context.target) m_source->draw(context.target, context.area, 100, true);
}

void ClassicChartPresenter::paintInteractive(const RenderTransform& context) {
  IChart& chart = *body();
  chart.animationTick(0, &context.area);
  const int32_t zoom = zoomPercent(context.fontScale);
  const core::Rect* own = chart.getBounds();
  const bool isCurrent = m_isCalculated && m_lastRequest.area == context.area && own &&
                         *own == context.area && chart.getZoom() == zoom;
  if (!isCurrent) {
    chart.setZoom(zoom, true);
    chart.dropPaintLayers();
    chart.setBounds(context.area);
    if (!m_isCalculated) {
      m_source->calculator().recalculate(nullptr);
      m_isCalculated = true;
    }
  }

  const ChartSource& source = m_source->paintSource();
  IUnknown* pointsLine =
      singleReference(source.referenceCollection(ReferenceCollectionRole::InteractivePointBands));
  if (!pointsLine)
    pointsLine =
        singleReference(source.referenceCollection(ReferenceCollectionRole::InteractivePointLines));
  IUnknown* valuesLine =
      singleReference(source.referenceCollection(ReferenceCollectionRole::InteractiveValueLines));
  stepPopupReferenceLines(pointsLine, valuesLine);

  if (!context.target) return;
  if (const PaintLayerTable* layers = chart.paintFrame(context.target, &context.area, nullptr)) {
    for (const std::shared_ptr<PaintLayer>& layer : *layers)
      if (layer) layer->paint(context.target, &context.area);
  }
  stepEffects(m_areaEffects, context);
  stepEffects(m_markerEffects, context);
}

void ClassicChartPresenter::stepEffects(std::vector<std::shared_ptr<HoverEffect>>& effects,
                                        const RenderTransform& context) {
  std::vector<bool> finished(effects.size());
  for (std::size_t i = 0; i < effects.size(); ++i) finished[i] = !effects[i]->step(context.target);
  for (std::size_t i = effects.size(); i-- > 0;)
    if (finished[i]) effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
}

core::Rect ClassicChartPresenter::areaRect(int32_t area) const {
  IChart* chart = body();
  if (!chart) return core::kEmptyRect;
  core::Rect rect;
  chart->getAreaFrameRect(area, rect.left, rect.top, rect.right, rect.bottom);
  rect.normalize();
  return rect;
}

core::Rect ClassicChartPresenter::plotAreaRect() { return areaRect(kAreaPlot); }
core::Rect ClassicChartPresenter::legendAreaRect() { return areaRect(kAreaLegend); }
core::Rect ClassicChartPresenter::titleAreaRect() { return areaRect(kAreaTitle); }

HitTestResult ClassicChartPresenter::hitTest(const core::Point& point, bool allPointValues,
                                             bool hoverOnly) {
  HitTestResult result;
  IChart* chart = body();
  // While the entrance animation is still to come, nothing stands where it will be drawn.
  if (!chart || chart->getAnimationRunningState()) return result;
  chart->hitTest(point, result, allPointValues, hoverOnly);
  return result;
}

bool ClassicChartPresenter::plotItemAt(const core::Point& point, ChartItemRef& out) {
  IChart* chart = body();
  if (!chart) return false;
  ChartHitRegion region;
  if (!chart->findValueAtPoint(point, region.series, region.point, region.itemKind)) return false;
  const ChartItemRef item = m_source->itemRefForRegion(region);
  if (item.kind == ChartItemRef::None) return false;
  out = item;
  return true;
}

bool ClassicChartPresenter::clearSelection() {
  ChartSelectedObjects* selection = body() ? m_source->paintSource().selectedObjects() : nullptr;
  if (!selection || selection->isEmpty()) return false;
  selection->clear();
  return true;
}

void ClassicChartPresenter::selectionPreview(const core::Rect& rect,
                                             std::vector<std::shared_ptr<ShapeElement>>& out) {
  out.clear();
  IChart* chart = body();
  if (!chart || isClickRect(rect)) return;
  m_source->selectValuesInRect(rect, true, false, &out);
}

bool ClassicChartPresenter::addToSelection(const core::Rect& rect) {
  IChart* chart = body();
  if (!chart) return false;
  if (isClickRect(rect)) return m_source->selectValueAt(rect.center(), false);
  return m_source->selectValuesInRect(rect, false, false, nullptr);
}

bool ClassicChartPresenter::toggleSelection(const core::Rect& rect) {
  IChart* chart = body();
  if (!chart) return false;
  if (isClickRect(rect)) return m_source->selectValueAt(rect.center(), false);
  return m_source->selectValuesInRect(rect, false, true, nullptr);
}

bool ClassicChartPresenter::replaceSelection(const core::Rect& rect) {
  if (!body()) return false;
  const bool cleared = clearSelection();
  const bool added = addToSelection(rect);
  return cleared || added;
}

bool ClassicChartPresenter::selectItemAt(const core::Point& point) {
  IChart* chart = body();
  return chart && m_source->selectValueAt(point, true);
}

bool ClassicChartPresenter::scaleArea(core::Rect& rect, bool& isVertical) {
  IChart* chart = body();
  if (!chart || !chart->isPointsAxisCategorical()) return false;
  chart->getPresenterPlotRect(rect);
  isVertical = isBarType(chartTypeOf(chart->getChartType()));
  return true;
}

bool ClassicChartPresenter::replacePointSelection(const core::Rect& rect) {
  IChart* chart = body();
  if (!chart) return false;
  const bool cleared = clearSelection();
  const bool changed = isClickRect(rect) ? m_source->selectLabelAt(rect.center(), false)
                                         : m_source->addPointsInRect(rect);
  return cleared || changed;
}

bool ClassicChartPresenter::addPointsToSelection(const core::Rect& rect) {
  IChart* chart = body();
  return chart && m_source->addPointsInRect(rect);
}

bool ClassicChartPresenter::togglePointsInRect(const core::Rect& rect) {
  IChart* chart = body();
  if (!chart) return true;
  const int32_t count = m_source->paintSource().pointCountInUse();
  ChartSelectedObjects* selection = m_source->paintSource().selectedObjects();
  if (count <= 0 || !selection) return true;
  double unused = 0.0;
  int32_t first = std::clamp(m_source->categoryAtPoint(rect.topLeft(), unused), 0, count - 1);
  int32_t last = std::clamp(m_source->categoryAtPoint(rect.bottomRight(), unused), 0, count - 1);
  if (first > last) std::swap(first, last);
  for (int32_t i = first; i <= last; ++i) selection->togglePoint(chart->getPointIdAt(i));
  return true;
}

bool ClassicChartPresenter::selectLabelAt(const core::Point& point) {
  IChart* chart = body();
  return chart && m_source->selectLabelAt(point, true);
}

void ClassicChartPresenter::refreshSelection() {
  if (IChart* chart = body()) chart->invalidateLayersAndNotifyOp();
}

std::vector<ChartHitRegion> ClassicChartPresenter::plotHitRegions() {
  std::vector<ChartHitRegion> out;
  if (IChart* chart = body()) chart->getHitRegions(out);
  return out;
}

std::vector<ChartHitRegion> ClassicChartPresenter::legendHitRegions() {
  std::vector<ChartHitRegion> out;
  if (IChart* chart = body()) chart->getSecondaryHitRegions(out);
  return out;
}

std::vector<DrawnPoint> ClassicChartPresenter::drawnPoints() {
  std::vector<DrawnPoint> out;
  if (IChart* chart = body()) chart->getDrawnPoints(out);
  return out;
}

void ClassicChartPresenter::axisGeometry(double* pointStart, double* pointEnd,
                                         core::GenericValue* firstPoint,
                                         core::GenericValue* lastPoint, double* valueStart,
                                         double* valueEnd, double* valueMin, double* valueMax,
                                         double* columnWidth, double* originX, double* originY) {
  if (body())
    m_source->getAxisGeometry(pointStart, pointEnd, firstPoint, lastPoint, valueStart, valueEnd,
                              valueMin, valueMax, columnWidth, originX, originY);
}

std::vector<SeriesInfo> ClassicChartPresenter::seriesInfos() {
  std::vector<SeriesInfo> out;
  IChart* chart = body();
  if (!chart) return out;
  out.resize(static_cast<std::size_t>(std::max(0, m_source->paintSource().seriesCountInUse())));
  for (std::size_t s = 0; s < out.size(); ++s)
    chart->getSeriesInfo(static_cast<int32_t>(s), out[s]);
  return out;
}

std::vector<PointInfo> ClassicChartPresenter::pointInfos() {
  std::vector<PointInfo> out;
  IChart* chart = body();
  if (!chart) return out;
  out.resize(static_cast<std::size_t>(std::max(0, m_source->paintSource().pointCountInUse())));
  for (std::size_t p = 0; p < out.size(); ++p) chart->getPointInfo(static_cast<int32_t>(p), out[p]);
  return out;
}

// The classic presenter drags no values and describes no scales.

ValueDragInfo ClassicChartPresenter::valueDragInfoAt(const core::Point&) { return ValueDragInfo(); }
void ClassicChartPresenter::beginValueDrag(const ValueDragInfo&) {}
bool ClassicChartPresenter::dragValueTo(const ValueDragInfo&, const core::Point&) { return false; }
void ClassicChartPresenter::endValueDrag(const ValueDragInfo&, bool) {}
std::vector<ScaleInfo> ClassicChartPresenter::scaleInfos() { return {}; }

core::Rect ClassicChartPresenter::scaleAreaRect() {
  core::Rect rect;
  if (IChart* chart = body()) chart->getPresenterPlotRect(rect);
  return rect;
}

bool ClassicChartPresenter::pieGeometry(double& left, double& top, double& right, double& bottom) {
  IChart* chart = body();
  return chart && chart->getPieEllipse(left, top, right, bottom);
}

bool ClassicChartPresenter::scatterSeriesRoles(int32_t& axisSeries,
                                               std::vector<int32_t>& bubbleSizeSeries,
                                               std::vector<core::GenericValue>& pointsAxisValues) {
  IChart* chart = body();
  return chart && chart->getScatterRoles(axisSeries, bubbleSizeSeries, pointsAxisValues);
}

tql::WString ClassicChartPresenter::tooltipTextAt(const core::Point& point) {
  IChart* chart = body();
  if (!chart) return tql::WString();
  const ChartSource& source = m_source->paintSource();
  const tql::WString language = source.currentLanguage();
  tql::WString text;
  if (const std::optional<LegendRegion> label = m_source->findLabelRegionAt(point)) {
    // Only a label whose text did not fit its box offers its full text.
    if (!label->textClipped) return text;
    switch (label->kind) {
      case kLabelTrendline:
        if (com::ComPtr<ITrendline> line = com::queryInterface<ITrendline>(
                chart->getTrendline(label->seriesKey, label->first).get()))
          text = line->legendText();
        break;
      case kLabelPoint:
        chart->getPointTitle(text, label->first);
        break;
      case kLabelSeries:
        if (SeriesTitleProvider* provider = source.seriesTitleProvider())
          text = provider->itemPresentation(label->first, language);
        else
          chart->getSeriesTitle(text, label->first);
        break;
      default:
        break;
    }
    return text;
  }
  int32_t band = 0;
  uint8_t coversBand = 0;
  if (!chart->findSectorAtPoint(point.x, point.y, band, coversBand)) return text;
  com::ComPtr<IGaugeQualityBandCollection> bands =
      com::queryInterface<IGaugeQualityBandCollection>(chart->getGaugeChartQualityBands());
  if (!bands || band < 0 || static_cast<uint32_t>(band) >= bands->count()) return text;
  IGaugeQualityBand* item = bands->item(band);
  if (!item) return text;
  return coversBand ? shownBandToolTip(*item, language) : shownBandText(*item, language);
}

bool ClassicChartPresenter::legendItemAt(const core::Point& point, ChartItemRef& out) {
  IChart* chart = body();
  if (!chart || chart->getAnimationRunningState()) return false;
  const std::optional<LegendRegion> label = m_source->findLabelRegionAt(point);
  if (!label) return false;
  switch (label->kind) {
    case kLabelSeries:
      // A tree legend names its entries by the provider's item numbers.
      if (m_source->paintSource().seriesTitleProvider())
        out = ChartItemRef{ChartItemRef::Series,
                           static_cast<int64_t>(static_cast<uint32_t>(label->first)), 0};
      else
        out = ChartItemRef{ChartItemRef::Series, chart->getSeriesIdAt(label->first), 0};
      return true;
    case kLabelTrendline:
      out = ChartItemRef{ChartItemRef::SeriesItem, label->seriesKey,
                         static_cast<int64_t>(static_cast<uint32_t>(label->first))};
      return true;
    default:
      return false;
  }
}

bool ClassicChartPresenter::onTick(double, double) { return true; }

}  // namespace chart
