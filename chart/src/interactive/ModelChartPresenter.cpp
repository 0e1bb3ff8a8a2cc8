#include "interactive/ModelChartPresenter.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/ChartTypePredicates.h"
#include "interactive/ChartPresenterSite.h"
#include "interactive/ChartPresenterSource.h"
#include "interactive/ModelPresenterChart.h"
#include "paint/ChartMarkupTagger.h"
#include "paint/ChartSource.h"
#include "platform/host/ElementFactory.h"
#include "render_model/AreaViewArrangement.h"
#include "render_model/ChartView.h"
#include "render_model/CompositeView.h"
#include "render_model/LegendAreaView.h"
#include "render_model/PlotAreaHost.h"
#include "render_model/PlotAreaView.h"
#include "render_model/PlotContentBase.h"
#include "render_model/SceneOrder.h"
#include "render_model/ShapeElement.h"
#include "render_model/TitleAreaView.h"

namespace chart {

namespace {

// Animation DontUse.
constexpr int32_t kAnimationDontUse = 2;
// The timing the presenter gives views once it has a site: half a second, exponential ease-out.
constexpr AnimationTiming kSiteTiming{0.0, 0.5, 3, 2, false};
// Before a site, elements change without easing.
constexpr AnimationTiming kNoSiteTiming{0.0, 0.0, 4, 0, false};

bool holds(const core::Rect& r, const core::Point& p) {
  return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

PointF pointOf(const core::Point& p) { return PointF::fromPoint(p); }

/// Sets the flag for its lifetime, also when an exception passes.
class PaintingScope {
 public:
  explicit PaintingScope(bool& flag) : m_flag(flag) { m_flag = true; }
  ~PaintingScope() { m_flag = false; }
  PaintingScope(const PaintingScope&) = delete;
  PaintingScope& operator=(const PaintingScope&) = delete;

 private:
  bool& m_flag;
};

/// What a paint's arrangement measured of the legend serves that paint's layout of it only: a
/// later paint may draw on a target that measures otherwise. Forgets it when the paint ends.
class LegendMeasureScope {
 public:
  explicit LegendMeasureScope(const std::shared_ptr<LegendAreaView>& legend) : m_legend(legend) {}
  ~LegendMeasureScope() {
    if (m_legend) m_legend->content().forgetMeasuredMetrics();
  }
  LegendMeasureScope(const LegendMeasureScope&) = delete;
  LegendMeasureScope& operator=(const LegendMeasureScope&) = delete;

 private:
  const std::shared_ptr<LegendAreaView>& m_legend;
};

/// The plot content of an axis chart or of a pie; null for any other content.
PlotContentBase* plotContentOf(const PlotAreaView* plot) {
  return plot ? dynamic_cast<PlotContentBase*>(plot->content()) : nullptr;
}

}  // namespace

ModelChartPresenter::ModelChartPresenter() {
  m_context.setDefaultTimings(kNoSiteTiming);
  m_context.setFreeSpaceLabels(&m_freeSpaceLabels);
}

ModelChartPresenter::~ModelChartPresenter() {
  m_overlays.clear();
  m_titleArea.reset();
  m_legendArea.reset();
  m_plotArea.reset();
  m_plotHost.reset();
}

void ModelChartPresenter::setChart(IChart* chart) {
  // Borrowed as the chart is: the chart's own object answers it.
  ChartPresenterSource* source =
      chart ? com::queryInterface<ChartPresenterSource>(chart).get() : nullptr;
  std::unique_ptr<ModelPresenterChart> answers =
      source ? std::make_unique<ModelPresenterChart>(*chart, *source) : nullptr;
  setSource(answers.get(), answers.get());
  m_chartAnswers = std::move(answers);
}

void ModelChartPresenter::setSource(const ModelPresenterSource* source, ModelPresenterSink* sink) {
  m_source = source;
  m_sink = sink;
  std::unique_ptr<AreaViewSource> viewSource =
      hasChart() ? m_source->makeAreaViewSource() : nullptr;
  for (ChartAreaView* view : {static_cast<ChartAreaView*>(m_plotArea.get()),
                              static_cast<ChartAreaView*>(m_legendArea.get()),
                              static_cast<ChartAreaView*>(m_titleArea.get())}) {
    if (view) view->setChart(viewSource.get());
  }
  if (m_plotHost) m_plotHost->setChart(hasChart() ? &m_source->paintSource() : nullptr);
  // The views no longer reach the old answers once they are released.
  m_viewSource = std::move(viewSource);
  if (hasChart()) {
    m_sink->selectActiveDataSet();
    m_context.setStyleSource(m_source->style(), m_source->hostDpi());
  }
  m_built = false;
}

void ModelChartPresenter::setSite(ChartPresenterSite* site) {
  m_site = site;
  m_context.setDefaultTimings(kSiteTiming);
  com::ComPtr<IUnknown> timeline = site ? site->getTimeline() : com::ComPtr<IUnknown>();
  m_context.setTimelineFactory(com::queryInterface<host::ElementFactory>(timeline.get()));
  // What the views change between paints (hover, selection) is repainted by the site; what they
  // change while a paint builds them, that paint shows.
  m_context.setRepaintHandler(site ? std::function<void()>([this, site] {
    if (!m_painting) site->invalidateRect(core::kEmptyRect);
  })
                                   : std::function<void()>());
}

bool ModelChartPresenter::buildAreaViews() {
  return buildPlotAreaView() && buildLegendAreaView() && buildTitleAreaView();
}

bool ModelChartPresenter::buildPlotAreaView() {
  if (!hasChart()) return false;
  const ChartSource& source = m_source->paintSource();
  const ChartType type = chartTypeOf(m_source->chartType());
  if (isConnectedPointsType(type) || isColumnOrBarType(type) || isPieOrDonutType(type)) {
    if (!m_plotArea) {
      m_plotArea = std::make_shared<PlotAreaView>(m_viewSource.get(), &m_context);
      m_plotHost = std::make_unique<PlotAreaHost>(*m_plotArea, &source);
    }
    m_source->convertToRenderModel(*m_plotArea, *this);
    const int64_t pairs =
        int64_t{std::max(source.seriesCountInUse(), 0)} * std::max(source.pointCountInUse(), 0);
    m_context.setAnimationsOff(pairs > kMaxAnimatedPairs ||
                               m_source->animation() == kAnimationDontUse);
    m_plotArea->refreshSelection();
  }
  if (!m_plotArea) return false;
  return m_plotArea->update();
}

bool ModelChartPresenter::buildLegendAreaView() {
  if (!m_legendArea)
    m_legendArea = std::make_shared<LegendAreaView>(m_viewSource.get(), &m_context);
  m_legendArea->setPlotArea(m_plotArea.get());
  m_legendArea->setReverseOrder(hasChart() && m_source->isLegendOrderReversed());
  return m_legendArea->update();
}

bool ModelChartPresenter::buildTitleAreaView() {
  if (!m_titleArea) m_titleArea = std::make_shared<TitleAreaView>(m_viewSource.get(), &m_context);
  return m_titleArea->update();
}

bool ModelChartPresenter::ensureLayout(const RenderTransform& context) {
  if (!m_built) {
    if (!buildAreaViews()) return false;
    arrange(context);
    return true;
  }
  if (!(context.area == m_lastContext.area) ||
      context.lineWidthScale != m_lastContext.lineWidthScale)
    arrange(context);
  return true;
}

void ModelChartPresenter::arrange(const RenderTransform& context) {
  const ArrangedAreas areas =
      arrangeAreaViews(context, context.area, *m_plotArea, *m_legendArea, *m_titleArea);
  ++m_arrangements;
  if (hasChart()) {
    // Each area's rectangle, and the selection frame while an area is selected.
    const std::pair<int32_t, core::Rect> frames[] = {{ChartAreaView::kTitle, areas.title},
                                                     {ChartAreaView::kLegend, areas.legend},
                                                     {ChartAreaView::kPlot, areas.plot}};
    for (const auto& [kind, rect] : frames) {
      m_sink->setAreaFrame(kind, rect);
      if (m_source->selectedArea() != 0) m_sink->syncSelectionFrame();
    }
  }
  // The chart's own functions (selection frames, its hit test by area) see the same rectangles.
  if (hasChart()) {
    auto placed = [](const ChartView* view) {
      return view ? PlacedArea{view->bounds(), view->contentBounds()} : PlacedArea();
    };
    m_sink->placeAreas(context.area, placed(m_plotArea->content()),
                       placed(&m_legendArea->content()), placed(&m_titleArea->content()));
  }
  m_lastContext = context;
  m_lastContext.target = nullptr;
  m_lastContext.markupTagger = nullptr;
  if (hasChart()) {
    m_builtSeriesCount = m_source->paintSource().seriesCountInUse();
    m_builtPointCount = m_source->paintSource().pointCountInUse();
  }
  m_built = true;
}

std::vector<ChartView*> ModelChartPresenter::contentViews() const {
  std::vector<ChartView*> views;
  if (m_plotArea && m_plotArea->content()) views.push_back(m_plotArea->content());
  if (m_legendArea) views.push_back(&m_legendArea->content());
  if (m_titleArea) views.push_back(&m_titleArea->content());
  return views;
}

bool ModelChartPresenter::layOutForPaint(const RenderTransform& context) {
  PaintingScope painting(m_painting);
  return ensureLayout(context);
}

void ModelChartPresenter::placeFreeSpaceLabels(const RenderTransform& context,
                                               const std::vector<ShapeElement*>& sorted) {
  // A label that looks for empty space (a trend line's equation) finds it among what is drawn
  // under it, once everything stands in painting order.
  if (!m_freeSpaceLabels.empty()) m_freeSpaceLabels.placeAll(context, sorted);
}

void ModelChartPresenter::paint(const RenderTransform& context) {
  const LegendMeasureScope measureOnce(m_legendArea);
  if (!layOutForPaint(context)) return;
  std::vector<ShapeElement*> elements;
  for (ChartView* view : contentViews()) view->collectElements(context, elements);
  sortByZValue(elements);
  if (!m_overlays.empty()) {
    const std::vector<ChartView*> overlays(m_overlays.begin(), m_overlays.end());
    for (ChartView* overlay : overlays) overlay->collectElements(context, elements);
  }
  placeFreeSpaceLabels(context, elements);
  if (context.markupTagger)
    paintTagged(context, elements);
  else
    paintElements(context, elements);
  if (hasChart() && context.target) m_sink->drawAreaSelection(context.target);
}

void ModelChartPresenter::paintPlotContent(const RenderTransform& context) {
  const LegendMeasureScope measureOnce(m_legendArea);
  if (!layOutForPaint(context)) return;
  ChartView* content = m_plotArea ? m_plotArea->content() : nullptr;
  if (!content) return;
  std::vector<ShapeElement*> elements;
  content->collectElements(context, elements);
  sortByZValue(elements);
  // The labels find their room beside the area's fill as they do in a whole paint.
  placeFreeSpaceLabels(context, elements);
  if (const auto* area = dynamic_cast<const CompositeView*>(content))
    std::erase_if(elements,
                  [area](const ShapeElement* element) { return area->ownsElement(element); });
  paintElements(context, elements);
}

void ModelChartPresenter::paintTagged(const RenderTransform& context,
                                      const std::vector<ShapeElement*>& elements) {
  // Legend entries are named as legend items, every other element by the item it stands for. An
  // element that draws nothing gets no group: a dense series would otherwise fill the document
  // with an empty group for each of its covered markers.
  std::vector<ShapeElement*> legendElements;
  if (m_legendArea) m_legendArea->content().collectElements(m_lastContext, legendElements);
  const std::unordered_set<ShapeElement*> legend(legendElements.begin(), legendElements.end());
  ChartMarkupTagger& tagger = *context.markupTagger;
  const auto isLegend = [&legend](const ShapeElement* element) {
    return legend.count(const_cast<ShapeElement*>(element)) != 0;
  };
  for (ShapeElement* whole : elements) {
    // An element of parts is named part by part, as the elements they stand for.
    const std::size_t parts = whole->partCount();
    if (parts != 0 && whole->paintPartsTagged(context, isLegend)) continue;
    for (std::size_t k = 0; k < std::max<std::size_t>(parts, 1); ++k) {
      if (parts != 0 && whole->partDrawsNothing(k)) {
        whole->paintHiddenPart(context, k);
        continue;
      }
      ShapeElement* element = parts != 0 ? whole->part(k) : whole;
      const ChartItemRef& item = element->itemRef();
      if (item.kind == ChartItemRef::None || element->drawsNothing()) {
        element->paint(context);
        continue;
      }
      const bool isLegend = legend.count(element) != 0;
      if (isLegend)
        tagger.beginLegendItemQuoted(item);
      else
        tagger.beginItem(item);
      element->paint(context);
      if (isLegend)
        tagger.endLegendItemQuoted();
      else
        tagger.endItem();
    }
  }
}

core::Rect ModelChartPresenter::plotAreaRect() {
  const ChartView* content = m_plotArea ? m_plotArea->content() : nullptr;
  return content ? content->contentBounds() : core::kEmptyRect;
}

core::Rect ModelChartPresenter::legendAreaRect() {
  return m_legendArea ? m_legendArea->content().contentBounds() : core::kEmptyRect;
}

core::Rect ModelChartPresenter::titleAreaRect() {
  return m_titleArea ? m_titleArea->content().contentBounds() : core::kEmptyRect;
}

std::vector<ShapeElement*> ModelChartPresenter::sortedElementsOf(ChartView& view) const {
  std::vector<ShapeElement*> elements;
  view.collectElements(m_lastContext, elements);
  sortByZValue(elements);
  return elements;
}

tql::WString ModelChartPresenter::tooltipTextAt(const core::Point& point) {
  std::vector<ChartView*> views = contentViews();
  // Title over legend over plot.
  std::reverse(views.begin(), views.end());
  for (ChartView* view : views) {
    if (!holds(view->contentBounds(), point)) continue;
    const std::vector<ShapeElement*> elements = sortedElementsOf(*view);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
      if (std::optional<tql::WString> text = (*it)->toolTipAt(pointOf(point))) return *text;
    return tql::WString();
  }
  return tql::WString();
}

HitTestResult ModelChartPresenter::hitTest(const core::Point& point, bool allPointValues,
                                           bool hoverOnly) {
  PlotContentBase* content = plotContentOf(m_plotArea.get());
  if (!content) return HitTestResult();
  return content->hitTest(pointOf(point), allPointValues, hoverOnly);
}

bool ModelChartPresenter::legendItemAt(const core::Point& point, ChartItemRef& out) {
  if (!m_legendArea) return false;
  const std::vector<ChartItemRef> items = m_legendArea->content().itemsAt(pointOf(point), true);
  if (items.empty()) return false;
  out = items.front();
  return true;
}

bool ModelChartPresenter::plotItemAt(const core::Point& point, ChartItemRef& out) {
  PlotContentBase* content = plotContentOf(m_plotArea.get());
  if (!content) return false;
  const std::vector<ChartItemRef> items = content->itemsAt(pointOf(point), true);
  if (items.empty()) return false;
  out = items.front();
  if (out.kind == ChartItemRef::Value && hasChart())
    out.second = m_source->pointIdAt(static_cast<int32_t>(out.second));
  return true;
}

}  // namespace chart
