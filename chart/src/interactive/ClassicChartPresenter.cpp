#include "interactive/ClassicChartPresenter.h"

#include <algorithm>

#include "Chart.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/ReferenceInterfaces.h"
#include "engine/SeriesTitleProvider.h"
#include "interactive/ChartHitTest.h"
#include "interactive/HoverEffect.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartMarkupTagger.h"
#include "paint/GaugeBandTexts.h"
#include "paint/PaintLayers.h"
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
  PaintRequestScope(Chart& chart, RenderTransform& last, const RenderTransform& request)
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
  Chart& m_chart;
  RenderTransform& m_last;
  const RenderTransform& m_request;
};

ChartSelectedObjects* selectionOf(Chart& chart) {
  return static_cast<ChartSelectedObjects*>(chart.selectedObjects());
}

/// The one element of a reference collection, or null when it holds none or several.
IUnknown* singleReference(IUnknown* collection) {
  com::ComPtr<IReferenceItemCollection> references = com::queryInterface<IReferenceItemCollection>(collection);
  if (!references || references->count() != 1) return nullptr;
  return references->item(0);
}

}  // namespace

ClassicChartPresenter::ClassicChartPresenter() = default;

ClassicChartPresenter::~ClassicChartPresenter() {
  if (m_hoverClock) m_hoverClock->stop();
}

Chart* ClassicChartPresenter::body() const { return static_cast<Chart*>(m_chart); }

int32_t ClassicChartPresenter::zoomPercent(double scale) {
  const double percent = scale * 100.0;
  return static_cast<int32_t>(percent >= 0.0 ? percent + 0.5 : percent - 0.5);
}

void ClassicChartPresenter::setChart(IChart* chart) {
  m_chart = chart;
  if (Chart* engine = body()) engine->selectActiveDataSet();
  m_isCalculated = false;
}

void ClassicChartPresenter::paint(const RenderTransform& context) {
  Chart* chart = body();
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
  Chart& chart = *body();
  chart.setZoom(zoomPercent(context.fontScale), true);
  chart.recalculateAndRefresh(false, context.target);
  chart.setPaintPassFlag(context.monochrome);
  // Without a target the request only lays the chart out.
  if (context.target) chart.draw(context.target, context.area, 100, true);
}

void ClassicChartPresenter::paintInteractive(const RenderTransform& context) {
  Chart& chart = *body();
  chart.animationTick(0, &context.area);
  const int32_t zoom = zoomPercent(context.fontScale);
  const core::Rect* own = chart.getBounds();
  const bool isCurrent = m_isCalculated && m_lastRequest.area == context.area && own && *own == context.area &&
                         chart.getZoom() == zoom;
  if (!isCurrent) {
    chart.setZoom(zoom, true);
    chart.dropPaintLayers();
    chart.setBounds(context.area);
    if (!m_isCalculated) {
      chart.calculator().recalculate(nullptr);
      m_isCalculated = true;
    }
  }

  IUnknown* pointsLine = singleReference(chart.referenceCollection(ReferenceCollectionRole::InteractivePointBands));
  if (!pointsLine) pointsLine = singleReference(chart.referenceCollection(ReferenceCollectionRole::InteractivePointLines));
  IUnknown* valuesLine = singleReference(chart.referenceCollection(ReferenceCollectionRole::InteractiveValueLines));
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
  Chart* chart = body();
  if (!chart) return core::kEmptyRect;
  core::Rect rect;
  chart->getAreaFrameRect(area, rect.left, rect.top, rect.right, rect.bottom);
  rect.normalize();
  return rect;
}

core::Rect ClassicChartPresenter::plotAreaRect() { return areaRect(kAreaPlot); }
core::Rect ClassicChartPresenter::legendAreaRect() { return areaRect(kAreaLegend); }
core::Rect ClassicChartPresenter::titleAreaRect() { return areaRect(kAreaTitle); }

HitTestResult ClassicChartPresenter::hitTest(const core::Point& point, bool allPointValues, bool hoverOnly) {
  HitTestResult result;
  Chart* chart = body();
  // While the entrance animation is still to come, nothing stands where it will be drawn.
  if (!chart || chart->getAnimationRunningState()) return result;
  chart->hitTest(point, result, allPointValues, hoverOnly);
  return result;
}

bool ClassicChartPresenter::plotItemAt(const core::Point& point, ChartItemRef& out) {
  Chart* chart = body();
  if (!chart) return false;
  ChartHitRegion region;
  if (!chart->findValueAtPoint(point, region.series, region.point, region.itemKind)) return false;
  const ChartItemRef item = chart->itemRefForRegion(region);
  if (item.kind == ChartItemRef::None) return false;
  out = item;
  return true;
}

bool ClassicChartPresenter::clearSelection() {
  ChartSelectedObjects* selection = selectionOf(*body());
  if (!selection || selection->isEmpty()) return false;
  selection->clear();
  return true;
}

void ClassicChartPresenter::selectionPreview(const core::Rect& rect,
                                             std::vector<std::shared_ptr<ShapeElement>>& out) {
  out.clear();
  Chart* chart = body();
  if (!chart || isClickRect(rect)) return;
  chart->selectValuesInRect(rect, true, false, &out);
}

bool ClassicChartPresenter::addToSelection(const core::Rect& rect) {
  Chart* chart = body();
  if (!chart) return false;
  if (isClickRect(rect)) return chart->selectValueAt(rect.center(), false);
  return chart->selectValuesInRect(rect, false, false, nullptr);
}

bool ClassicChartPresenter::toggleSelection(const core::Rect& rect) {
  Chart* chart = body();
  if (!chart) return false;
  if (isClickRect(rect)) return chart->selectValueAt(rect.center(), false);
  return chart->selectValuesInRect(rect, false, true, nullptr);
}

bool ClassicChartPresenter::replaceSelection(const core::Rect& rect) {
  if (!body()) return false;
  const bool cleared = clearSelection();
  const bool added = addToSelection(rect);
  return cleared || added;
}

bool ClassicChartPresenter::selectItemAt(const core::Point& point) {
  Chart* chart = body();
  return chart && chart->selectValueAt(point, true);
}

bool ClassicChartPresenter::scaleArea(core::Rect& rect, bool& isVertical) {
  Chart* chart = body();
  if (!chart || !chart->isPointsAxisCategorical()) return false;
  chart->getPresenterPlotRect(rect);
  isVertical = isBarType(chartTypeOf(chart->getChartType()));
  return true;
}

bool ClassicChartPresenter::replacePointSelection(const core::Rect& rect) {
  Chart* chart = body();
  if (!chart) return false;
  const bool cleared = clearSelection();
  const bool changed =
      isClickRect(rect) ? chart->selectLabelAt(rect.center(), false) : chart->addPointsInRect(rect);
  return cleared || changed;
}

bool ClassicChartPresenter::addPointsToSelection(const core::Rect& rect) {
  Chart* chart = body();
  return chart && chart->addPointsInRect(rect);
}

bool ClassicChartPresenter::togglePointsInRect(const core::Rect& rect) {
  Chart* chart = body();
  if (!chart) return true;
  const int32_t count = chart->pointCountInUse();
  ChartSelectedObjects* selection = selectionOf(*chart);
  if (count <= 0 || !selection) return true;
  const ChartHitTest hits(*chart);
  double unused = 0.0;
  int32_t first = std::clamp(hits.categoryAtPoint(rect.topLeft(), unused), 0, count - 1);
  int32_t last = std::clamp(hits.categoryAtPoint(rect.bottomRight(), unused), 0, count - 1);
  if (first > last) std::swap(first, last);
  for (int32_t i = first; i <= last; ++i) selection->togglePoint(chart->getPointIdAt(i));
  return true;
}

bool ClassicChartPresenter::selectLabelAt(const core::Point& point) {
  Chart* chart = body();
  return chart && chart->selectLabelAt(point, true);
}

void ClassicChartPresenter::refreshSelection() {
  if (Chart* chart = body()) chart->invalidateLayersAndNotifyOp();
}

std::vector<ChartHitRegion> ClassicChartPresenter::plotHitRegions() {
  std::vector<ChartHitRegion> out;
  if (Chart* chart = body()) chart->getHitRegions(out);
  return out;
}

std::vector<ChartHitRegion> ClassicChartPresenter::legendHitRegions() {
  std::vector<ChartHitRegion> out;
  if (Chart* chart = body()) chart->getSecondaryHitRegions(out);
  return out;
}

std::vector<DrawnPoint> ClassicChartPresenter::drawnPoints() {
  std::vector<DrawnPoint> out;
  if (Chart* chart = body()) chart->getDrawnPoints(out);
  return out;
}

void ClassicChartPresenter::axisGeometry(double* pointStart, double* pointEnd, core::GenericValue* firstPoint,
                                         core::GenericValue* lastPoint, double* valueStart, double* valueEnd,
                                         double* valueMin, double* valueMax, double* columnWidth, double* originX,
                                         double* originY) {
  if (Chart* chart = body())
    chart->getAxisGeometry(pointStart, pointEnd, firstPoint, lastPoint, valueStart, valueEnd, valueMin, valueMax,
                           columnWidth, originX, originY);
}

std::vector<SeriesInfo> ClassicChartPresenter::seriesInfos() {
  std::vector<SeriesInfo> out;
  Chart* chart = body();
  if (!chart) return out;
  out.resize(static_cast<std::size_t>(std::max(0, chart->seriesCountInUse())));
  for (std::size_t s = 0; s < out.size(); ++s) chart->getSeriesInfo(static_cast<int32_t>(s), out[s]);
  return out;
}

std::vector<PointInfo> ClassicChartPresenter::pointInfos() {
  std::vector<PointInfo> out;
  Chart* chart = body();
  if (!chart) return out;
  out.resize(static_cast<std::size_t>(std::max(0, chart->pointCountInUse())));
  for (std::size_t p = 0; p < out.size(); ++p) chart->getPointInfo(static_cast<int32_t>(p), out[p]);
  return out;
}

core::Rect ClassicChartPresenter::scaleAreaRect() {
  core::Rect rect;
  if (Chart* chart = body()) chart->getPresenterPlotRect(rect);
  return rect;
}

bool ClassicChartPresenter::pieGeometry(double& left, double& top, double& right, double& bottom) {
  Chart* chart = body();
  return chart && chart->getPieEllipse(left, top, right, bottom);
}

bool ClassicChartPresenter::scatterSeriesRoles(int32_t& axisSeries, std::vector<int32_t>& bubbleSizeSeries,
                                               std::vector<core::GenericValue>& pointsAxisValues) {
  Chart* chart = body();
  return chart && chart->getScatterRoles(axisSeries, bubbleSizeSeries, pointsAxisValues);
}

tql::WString ClassicChartPresenter::tooltipTextAt(const core::Point& point) {
  Chart* chart = body();
  if (!chart) return tql::WString();
  const tql::WString language = chart->currentLanguage();
  tql::WString text;
  if (const std::optional<LegendRegion> label = chart->findLabelRegionAt(point)) {
    // Only a label whose text did not fit its box offers its full text.
    if (!label->textClipped) return text;
    switch (label->kind) {
      case kLabelTrendline:
        if (com::ComPtr<ITrendline> line =
                com::queryInterface<ITrendline>(chart->getTrendline(label->seriesKey, label->first).get()))
          text = line->legendText();
        break;
      case kLabelPoint:
        chart->getPointTitle(text, label->first);
        break;
      case kLabelSeries:
        if (SeriesTitleProvider* provider = chart->seriesTitleProvider())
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
  Chart* chart = body();
  if (!chart || chart->getAnimationRunningState()) return false;
  const std::optional<LegendRegion> label = chart->findLabelRegionAt(point);
  if (!label) return false;
  switch (label->kind) {
    case kLabelSeries:
      // A tree legend names its entries by the provider's item numbers.
      if (chart->seriesTitleProvider())
        out = ChartItemRef{ChartItemRef::Series, static_cast<int64_t>(static_cast<uint32_t>(label->first)), 0};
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
