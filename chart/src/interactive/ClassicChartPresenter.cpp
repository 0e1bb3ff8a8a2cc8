/*
 * Stands between a chart and its host: paint, hit-test, selection and text requests go on to the
 * chart that setChart borrowed, and without a chart they come back empty or do nothing. setChart
 * fills the three chart pointers together, and hasChart tests all of them before they are used. A
 * paint with renderFlag lays out and draws in one go; any other reuses the previous layout while
 * area and zoom still match, then glides the popup lines, paints the layers and steps the hover
 * effects, in that order. The request kept at the end of each paint is what the next one is
 * compared with.
 */
#include "interactive/ClassicChartPresenter.h"

#include <algorithm>

#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/ReferenceInterfaces.h"
#include "engine/SeriesTitleProvider.h"
#include "interactive/ChartPresenterSource.h"
#include "interactive/ClassicPresenterChart.h"
#include "interactive/HoverEffect.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartMarkupTagger.h"
#include "paint/ChartSource.h"
#include "paint/GaugeBandTexts.h"
#include "paint/PaintLayers.h"
#include "paint/SeriesTitleProviderView.h"
#include "platform/core/Int32Conversion.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// The kinds of the chart's label regions.
constexpr int32_t kLabelSeries = 0;
// For this kind the region's `first` is a point index; for a series label it is a series index or,
// with a title provider, the provider's item number.
constexpr int32_t kLabelPoint = 1;
// Needs two fields to be named: `seriesKey` for the series and `first` for the trendline within
// it.
constexpr int32_t kLabelTrendline = 2;
// What a classic paint tells the target it works for.
constexpr int32_t kClassicRenderVersion = kVersion8_3_15;

/// The chart's markup tagger is detached and the request kept when a paint ends, also by an
/// exception.
class PaintRequestScope {
 public:
  // Only references are kept, so the request and the stored copy must outlive the scope. `last` is
  // not written here: the paint still has to compare the new request with the previous one.
  PaintRequestScope(ClassicPresenterSink& sink, RenderTransform& last,
                    const RenderTransform& request)
      : m_sink(sink), m_last(last), m_request(request) {
    m_sink.setMarkupTagger(request.markupTagger);
  }
  ~PaintRequestScope() {
    m_sink.setMarkupTagger(nullptr);
    // Copied only after the paint has done its comparison. The target is then cleared, so the
    // stored request never carries the drawing target of a paint that has ended.
    m_last = m_request;
    m_last.target = nullptr;
  }
  // A copied scope would detach the tagger and overwrite the stored request a second time.
  PaintRequestScope(const PaintRequestScope&) = delete;
  PaintRequestScope& operator=(const PaintRequestScope&) = delete;

 private:
  ClassicPresenterSink& m_sink;
  RenderTransform& m_last;
  const RenderTransform& m_request;
};

}  // namespace

// Defined here and not in the header, where ClassicPresenterChart is only declared and the
// unique_ptr to it could not be destroyed.
ClassicChartPresenter::ClassicChartPresenter() = default;

// The clock has this presenter as its listener, so it is stopped before the presenter goes and no
// tick reaches a dead object.
ClassicChartPresenter::~ClassicChartPresenter() {
  if (m_hoverClock) m_hoverClock->stop();
}

int32_t ClassicChartPresenter::zoomPercent(double scale) {
  // A scale of 1.5 gives 150; 0.125 gives 12.5 and so 13.
  return core::roundHalfAway(scale * 100.0);
}

void ClassicChartPresenter::setChart(IChart* chart) {
  // Borrowed as the chart is: the chart's own object answers it.
  m_presenterSource = chart ? com::queryInterface<ChartPresenterSource>(chart).get() : nullptr;
  m_chartAnswers = m_presenterSource ? std::make_unique<ClassicPresenterChart>(*chart) : nullptr;
  // Source and sink are two interfaces of the one object that m_chartAnswers owns. Both must be
  // renewed whenever that object is replaced, or they would point at the destroyed one.
  m_source = m_chartAnswers.get();
  m_sink = m_chartAnswers.get();
  // The popup lines shown in another chart are not this one's.
  m_pointsReference = nullptr;
  m_valuesLine = nullptr;
  if (hasChart()) m_sink->selectActiveDataSet();
  // Makes the next interactive paint recalculate even when the new chart has the same area and
  // zoom as the old one.
  m_isCalculated = false;
}

void ClassicChartPresenter::paint(const RenderTransform& context) {
  if (!hasChart()) return;
  if (context.target) {
    if (com::ComPtr<grphcs::GraphicsRenderVersion> version =
            com::queryInterface<grphcs::GraphicsRenderVersion>(context.target))
      version->setRenderVersion(kClassicRenderVersion);
  }
  // Must stand before either way of painting: it attaches the markup tagger, and its destructor
  // stores the request also when paintInteractive returns early for want of a target.
  PaintRequestScope scope(*m_sink, m_lastRequest, context);
  if (context.renderFlag)
    paintOnce(context);
  else
    paintInteractive(context);
}

// Recalculates at each call and leaves m_isCalculated alone. An interactive paint that follows
// decides by area, bounds and zoom whether the layout still holds.
void ClassicChartPresenter::paintOnce(const RenderTransform& context) {
  m_sink->setZoom(zoomPercent(context.fontScale), true);
  m_sink->recalculateAndRefresh(false, context.target);
  m_sink->setPaintPassFlag(context.monochrome);
  // Without a target the request only lays the chart out.
  if (context.target) m_presenterSource->draw(context.target, context.area, 100, true);
}

void ClassicChartPresenter::paintInteractive(const RenderTransform& context) {
  m_sink->animationTick(context.area);
  const int32_t zoom = zoomPercent(context.fontScale);
  // Null when the chart has no bounds yet; that counts as not current below.
  const core::Rect* own = m_source->bounds();
  // The chart's own bounds and zoom are compared besides the last request, so a change made to the
  // chart directly is noticed too. For example, the same area at font scale 1.25 after 1.0 asks
  // for zoom 125 against 100 and lays the chart out again.
  const bool isCurrent = m_isCalculated && m_lastRequest.area == context.area && own &&
                         *own == context.area && m_source->zoom() == zoom;
  if (!isCurrent) {
    m_sink->setZoom(zoom, true);
    m_sink->dropPaintLayers();
    m_sink->setBounds(context.area);
    // A new size or zoom alone only drops the layers and sets the bounds. The calculator runs here
    // just for the first paint after setChart or invalidate.
    if (!m_isCalculated) {
      m_presenterSource->calculator().recalculate(nullptr);
      m_isCalculated = true;
    }
  }

  // The popup lines glide as the chart shows them: the presenter's own objects.
  stepPopupReferenceLines(m_pointsReference.get(), m_valuesLine.get());

  // Without a target the request has still brought layout and popup lines up to date, but no layer
  // is painted and no hover effect moves on.
  if (!context.target) return;
  if (const PaintLayerTable* layers = m_sink->paintFrame(context.target, context.area)) {
    for (const std::shared_ptr<PaintLayer>& layer : *layers)
      if (layer) layer->paint(context.target, &context.area);
  }
  // Stepped after the layers, so that what the effects draw lies above the chart, with the markers
  // above the areas.
  stepEffects(m_areaEffects, context);
  stepEffects(m_markerEffects, context);
}

void ClassicChartPresenter::stepEffects(std::vector<std::shared_ptr<HoverEffect>>& effects,
                                        const RenderTransform& context) {
  // Every effect is stepped in list order first, and the finished ones are removed afterwards from
  // the back, so the remaining indexes stay valid. With step results true, false, false the marks
  // are 0, 1, 1: entry 2 goes, then entry 1, and entry 0 stays.
  std::vector<bool> finished(effects.size());
  for (std::size_t i = 0; i < effects.size(); ++i) finished[i] = !effects[i]->step(context.target);
  for (std::size_t i = effects.size(); i-- > 0;)
    if (finished[i]) effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
}

core::Rect ClassicChartPresenter::areaRect(int32_t area) const {
  if (!hasChart()) return core::kEmptyRect;
  core::Rect rect = m_source->areaFrame(area);
  // Puts the edges in order, so callers need not handle a frame with negative width or height.
  rect.normalize();
  return rect;
}

core::Rect ClassicChartPresenter::plotAreaRect() { return areaRect(kAreaPlot); }
core::Rect ClassicChartPresenter::legendAreaRect() { return areaRect(kAreaLegend); }
core::Rect ClassicChartPresenter::titleAreaRect() { return areaRect(kAreaTitle); }

HitTestResult ClassicChartPresenter::hitTest(const core::Point& point, bool allPointValues,
                                             bool hoverOnly) {
  HitTestResult result;
  // While the entrance animation is still to come, nothing stands where it will be drawn.
  if (!hasChart() || m_source->isAnimationRunning()) return result;
  m_source->hitTest(point, result, allPointValues, hoverOnly);
  return result;
}

// Goes from pixel to series and point indexes and from there to an item reference. `out` is
// written only when the answer is true.
bool ClassicChartPresenter::plotItemAt(const core::Point& point, ChartItemRef& out) {
  if (!hasChart()) return false;
  ChartHitRegion region;
  if (!m_source->findValueAtPoint(point, region.series, region.point, region.itemKind))
    return false;
  const ChartItemRef item = m_presenterSource->itemRefForRegion(region);
  if (item.kind == ChartItemRef::None) return false;
  out = item;
  return true;
}

// True only when the set held something, so callers can pass the answer on as "the selection
// changed".
bool ClassicChartPresenter::clearSelection() {
  ChartSelectedObjects* selection = hasChart() ? m_presenterSource->selection() : nullptr;
  if (!selection || selection->isEmpty()) return false;
  selection->clear();
  return true;
}

void ClassicChartPresenter::selectionPreview(const core::Rect& rect,
                                             std::vector<std::shared_ptr<ShapeElement>>& out) {
  // Emptied before the checks, so a click or a missing chart leaves no outlines of an earlier
  // preview in the list.
  out.clear();
  if (!hasChart() || isClickRect(rect)) return;
  m_presenterSource->selectValuesInRect(rect, true, false, &out);
}

bool ClassicChartPresenter::addToSelection(const core::Rect& rect) {
  if (!hasChart()) return false;
  // A rectangle without extent selects the value under its centre. The edges should come in order:
  // a drag up and to the left with width -30 and height -20 would pass isClickRect as well.
  if (isClickRect(rect)) return m_presenterSource->selectValueAt(rect.center(), false);
  return m_presenterSource->selectValuesInRect(rect, false, false, nullptr);
}

bool ClassicChartPresenter::toggleSelection(const core::Rect& rect) {
  if (!hasChart()) return false;
  // A click makes the same call as in addToSelection; only a real rectangle passes the toggling
  // flag.
  if (isClickRect(rect)) return m_presenterSource->selectValueAt(rect.center(), false);
  return m_presenterSource->selectValuesInRect(rect, false, true, nullptr);
}

bool ClassicChartPresenter::replaceSelection(const core::Rect& rect) {
  if (!hasChart()) return false;
  // Both steps go into variables because `||` on the calls themselves would skip the adding once
  // the clearing had changed something. Choosing the same value again therefore also reports a
  // change.
  const bool cleared = clearSelection();
  const bool added = addToSelection(rect);
  return cleared || added;
}

bool ClassicChartPresenter::selectItemAt(const core::Point& point) {
  return hasChart() && m_presenterSource->selectValueAt(point, true);
}

// On false, `rect` and `isVertical` stay as they were. Bar types report vertical because their
// categories run down the side of the plot.
bool ClassicChartPresenter::scaleArea(core::Rect& rect, bool& isVertical) {
  if (!hasChart() || !m_source->isPointsAxisCategorical()) return false;
  rect = m_source->presenterPlotRect();
  isVertical = isBarType(chartTypeOf(m_source->chartType()));
  return true;
}

bool ClassicChartPresenter::replacePointSelection(const core::Rect& rect) {
  if (!hasChart()) return false;
  const bool cleared = clearSelection();
  // A click picks the label at that place, while a rectangle adds the points it spans.
  const bool changed = isClickRect(rect) ? m_presenterSource->selectLabelAt(rect.center(), false)
                                         : m_presenterSource->addPointsInRect(rect);
  return cleared || changed;
}

bool ClassicChartPresenter::addPointsToSelection(const core::Rect& rect) {
  return hasChart() && m_presenterSource->addPointsInRect(rect);
}

// Answers true in every case, also without a chart or when nothing was toggled, unlike the other
// selection operations.
bool ClassicChartPresenter::togglePointsInRect(const core::Rect& rect) {
  if (!hasChart()) return true;
  const int32_t count = m_presenterSource->paintSource().pointCountInUse();
  ChartSelectedObjects* selection = m_presenterSource->selection();
  // The count must be above 0 before the clamps below, since std::clamp needs an upper bound that
  // is not less than the lower.
  if (count <= 0 || !selection) return true;
  double unused = 0.0;
  // Corners outside the categories are drawn in to the nearest one: with 12 points, categories -1
  // and 14 become 0 and 11.
  int32_t first =
      std::clamp(m_presenterSource->categoryAtPoint(rect.topLeft(), unused), 0, count - 1);
  int32_t last =
      std::clamp(m_presenterSource->categoryAtPoint(rect.bottomRight(), unused), 0, count - 1);
  // On an axis that runs backwards the top left corner can yield the higher category.
  if (first > last) std::swap(first, last);
  // Both ends are included, and the set is given point ids, not the indexes that the loop counts.
  for (int32_t i = first; i <= last; ++i) selection->togglePoint(m_source->pointIdAt(i));
  return true;
}

bool ClassicChartPresenter::selectLabelAt(const core::Point& point) {
  return hasChart() && m_presenterSource->selectLabelAt(point, true);
}

void ClassicChartPresenter::refreshSelection() {
  if (hasChart()) m_sink->refreshSelection();
}

std::vector<ChartHitRegion> ClassicChartPresenter::plotHitRegions() {
  return hasChart() ? m_source->plotHitRegions() : std::vector<ChartHitRegion>();
}

std::vector<ChartHitRegion> ClassicChartPresenter::legendHitRegions() {
  return hasChart() ? m_source->legendHitRegions() : std::vector<ChartHitRegion>();
}

std::vector<DrawnPoint> ClassicChartPresenter::drawnPoints() {
  return hasChart() ? m_source->drawnPoints() : std::vector<DrawnPoint>();
}

void ClassicChartPresenter::axisGeometry(double* pointStart, double* pointEnd,
                                         core::GenericValue* firstPoint,
                                         core::GenericValue* lastPoint, double* valueStart,
                                         double* valueEnd, double* valueMin, double* valueMax,
                                         double* columnWidth, double* originX, double* originY) {
  // Without a chart none of the outputs is written, so callers must have set them beforehand.
  if (hasChart())
    m_presenterSource->getAxisGeometry(pointStart, pointEnd, firstPoint, lastPoint, valueStart,
                                       valueEnd, valueMin, valueMax, columnWidth, originX, originY);
}

std::vector<SeriesInfo> ClassicChartPresenter::seriesInfos() {
  std::vector<SeriesInfo> out;
  if (!hasChart()) return out;
  // The lower bound of 0 keeps a negative count from turning into a huge unsigned size.
  out.resize(
      static_cast<std::size_t>(std::max(0, m_presenterSource->paintSource().seriesCountInUse())));
  for (std::size_t s = 0; s < out.size(); ++s)
    m_source->seriesInfo(static_cast<int32_t>(s), out[s]);
  return out;
}

std::vector<PointInfo> ClassicChartPresenter::pointInfos() {
  std::vector<PointInfo> out;
  if (!hasChart()) return out;
  out.resize(
      static_cast<std::size_t>(std::max(0, m_presenterSource->paintSource().pointCountInUse())));
  for (std::size_t p = 0; p < out.size(); ++p) m_source->pointInfo(static_cast<int32_t>(p), out[p]);
  return out;
}

// The classic presenter drags no values and describes no scales.

ValueDragInfo ClassicChartPresenter::valueDragInfoAt(const core::Point&) { return ValueDragInfo(); }
void ClassicChartPresenter::beginValueDrag(const ValueDragInfo&) {}
bool ClassicChartPresenter::dragValueTo(const ValueDragInfo&, const core::Point&) { return false; }
void ClassicChartPresenter::endValueDrag(const ValueDragInfo&, bool) {}
std::vector<ScaleInfo> ClassicChartPresenter::scaleInfos() { return {}; }

core::Rect ClassicChartPresenter::scaleAreaRect() {
  return hasChart() ? m_source->presenterPlotRect() : core::Rect();
}

bool ClassicChartPresenter::pieGeometry(double& left, double& top, double& right, double& bottom) {
  return hasChart() && m_source->pieEllipse(left, top, right, bottom);
}

bool ClassicChartPresenter::scatterSeriesRoles(int32_t& axisSeries,
                                               std::vector<int32_t>& bubbleSizeSeries,
                                               std::vector<core::GenericValue>& pointsAxisValues) {
  return hasChart() && m_source->scatterRoles(axisSeries, bubbleSizeSeries, pointsAxisValues);
}

tql::WString ClassicChartPresenter::tooltipTextAt(const core::Point& point) {
  if (!hasChart()) return tql::WString();
  const ChartSource& source = m_presenterSource->paintSource();
  const tql::WString language = source.currentLanguage();
  tql::WString text;
  // Labels come first: once one is hit, the gauge bands are not asked, even if the label offers no
  // text.
  if (const std::optional<LegendRegion> label = m_presenterSource->findLabelRegionAt(point)) {
    // Only a label whose text did not fit its box offers its full text.
    if (!label->textClipped) return text;
    switch (label->kind) {
      case kLabelTrendline:
        text = m_source->trendlineLegendText(label->seriesKey, label->first);
        break;
      case kLabelPoint:
        text = m_source->pointTitle(label->first);
        break;
      case kLabelSeries:
        if (const SeriesTitleProviderView provider = source.seriesTitleProvider())
          text = provider->itemPresentation(label->first, language);
        else
          text = m_source->seriesTitle(label->first);
        break;
      default:
        break;
    }
    return text;
  }
  int32_t band = 0;
  uint8_t coversBand = 0;
  if (!m_source->findSectorAtPoint(point, band, coversBand)) return text;
  com::ComPtr<IGaugeQualityBandCollection> bands = m_source->gaugeQualityBands();
  // No collection, or a band number outside it, gives an empty text.
  if (!bands || band < 0 || static_cast<uint32_t>(band) >= bands->count()) return text;
  IGaugeQualityBand* item = bands->item(band);
  if (!item) return text;
  // `coversBand` chooses between the band's tooltip and its plain text.
  return coversBand ? shownBandToolTip(*item, language) : shownBandText(*item, language);
}

bool ClassicChartPresenter::legendItemAt(const core::Point& point, ChartItemRef& out) {
  if (!hasChart() || m_source->isAnimationRunning()) return false;
  const std::optional<LegendRegion> label = m_presenterSource->findLabelRegionAt(point);
  if (!label) return false;
  switch (label->kind) {
    case kLabelSeries:
      // A tree legend names its entries by the provider's item numbers.
      if (m_presenterSource->paintSource().seriesTitleProvider())
        out = ChartItemRef{ChartItemRef::Series,
                           static_cast<int64_t>(static_cast<uint32_t>(label->first)), 0};
      else
        out = ChartItemRef{ChartItemRef::Series, m_source->seriesIdAt(label->first), 0};
      return true;
    case kLabelTrendline:
      // Going through uint32_t widens the number with zero bits instead of its sign: -1 becomes
      // 4294967295.
      out = ChartItemRef{ChartItemRef::SeriesItem, label->seriesKey,
                         static_cast<int64_t>(static_cast<uint32_t>(label->first))};
      return true;
    // Point labels are found by the same lookup but are no legend items.
    default:
      return false;
  }
}

// Moves nothing itself, because stepPopupReferenceLines reads the clock's progress when the chart
// is painted.
bool ClassicChartPresenter::onTick(double, double) { return true; }

}  // namespace chart
