#include "interactive/RenderModelConverter.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "interactive/AreaViewHolder.h"
#include "interactive/RenderModelConverterSource.h"
#include "paint/ChartSource.h"
#include "platform/com/ComPtr.h"
#include "render_model/Column3DPointView.h"
#include "render_model/Pie3DPointView.h"
#include "render_model/PiePointView.h"
#include "render_model/PlotAreaView.h"
#include "render_model/PointViewBase.h"
#include "render_model/ScaleView.h"
#include "render_model/SeriesView.h"

namespace chart {

namespace {

/// Depths of 3-D columns and pies when the chart sets none.
constexpr int32_t kDefaultColumnDepth = 10;
constexpr int32_t kDefaultPieDepth = 50;

}  // namespace

std::size_t RenderModelConverter::TextHash::operator()(const tql::WString& text) const noexcept {
  std::size_t hash = 0;
  for (const char16_t unit : text.view()) hash = 5 * hash + unit;
  return hash;
}

std::vector<SeriesView*> convertedSeriesViews(const PlotAreaView& view) {
  std::vector<SeriesView*> out;
  out.reserve(view.seriesViews().size());
  for (const auto& series : view.seriesViews())
    if (SeriesView* converted = asSeriesView(series.get())) out.push_back(converted);
  return out;
}

RenderModelConverter::RenderModelConverter(const RenderModelConverterSource& chart,
                                           RenderModelSummaryCells& summary)
    : m_chart(chart), m_source(chart.paintSource()), m_summary(summary) {}

RenderModelConverter::~RenderModelConverter() = default;

const ChartProperties& RenderModelConverter::props() const { return m_source.properties(); }

int32_t RenderModelConverter::seriesCount() const {
  return std::max(m_source.seriesCountInUse(), 0);
}

int32_t RenderModelConverter::pointCount() const { return std::max(m_source.pointCountInUse(), 0); }

const SeriesData* RenderModelConverter::series(int32_t index) const {
  return m_source.renderSeries(index);
}

const PointData* RenderModelConverter::point(int32_t index) const {
  return m_source.pointInUse(index);
}

tql::WString RenderModelConverter::language() const { return m_source.currentLanguage(); }

int32_t RenderModelConverter::chartType() const { return props().ChartType; }

int32_t RenderModelConverter::depthOr(int32_t fallback) const {
  const std::optional<int32_t>& depth = props().Chart3DDepth;
  return depth.has_value() ? *depth : fallback;
}

bool RenderModelConverter::additionalScaleShown() const { return m_chart.additionalScaleShown(); }

void RenderModelConverter::convertChartToRenderModel(PlotAreaView& view,
                                                     const AreaViewHolder& owner) {
  const std::vector<std::shared_ptr<ScaleView>> scales = view.scaleViews();
  for (const auto& scale : scales) scale->detachAllSeries();
  collectSeries(owner);
  buildSeriesViews(view);
  indexAndSortSeriesViews(view);
  if (!m_usesAdditionalAxis && !additionalScaleShown())
    view.removeScaleView(kAdditionalValuesScaleKey);
  buildScales(view);
  foldSmallSeries(view);
  applyAutoSeparation(view);
  spreadNormalizedStacks(view);
}

void RenderModelConverter::collectSeries(const AreaViewHolder& owner) {
  m_stackGroupNames.clear();
  m_seriesByTitle.clear();
  const tql::WString lang = language();
  const int32_t count = seriesCount();
  for (int32_t i = kSummarySeriesIndex; i < count; ++i) {
    const SeriesData* record = series(i);
    if (!record) continue;
    m_stackGroupNames.insert(record->StackGroup);
    m_seriesByTitle.emplace_back(record->getText(lang.view()), record->Id);
  }
  m_autoStackName = makeAutoStackName(0);
  mapPreviousCategories(owner);
}

void RenderModelConverter::matchSeriesViews(PlotAreaView& view) {
  // Each title keeps the queue of its series ids in series order; a view takes the first one left.
  std::unordered_map<tql::WString, std::deque<int64_t>, TextHash> remaining;
  remaining.reserve(m_seriesByTitle.size());
  for (const auto& [title, id] : m_seriesByTitle) remaining[title].push_back(id);
  std::vector<std::pair<SeriesView*, int64_t>> matched;
  std::vector<int64_t> unmatched;
  for (SeriesView* series : convertedSeriesViews(view)) {
    auto found = remaining.find(series->title());
    if (found == remaining.end() || found->second.empty()) {
      unmatched.push_back(series->key());
      continue;
    }
    matched.emplace_back(series, found->second.front());
    found->second.pop_front();
  }
  // Removed by their old keys before any view takes a new one, so that a key handed to a kept
  // view never removes that view instead.
  view.removeSeriesViews(unmatched);
  for (const auto& [series, id] : matched) series->setKey(id);
  view.seriesKeysChanged();
  // The entries left over get views of their own, in series order.
  for (const auto& [title, id] : m_seriesByTitle) {
    auto found = remaining.find(title);
    if (found == remaining.end() || found->second.empty() || found->second.front() != id) continue;
    found->second.pop_front();
    view.seriesView(id);
  }
}

void RenderModelConverter::buildSeriesViews(PlotAreaView& view) {
  matchSeriesViews(view);
  applyLabelArea(view);
  const ChartType type = chartTypeOf(chartType());
  const int32_t count = seriesCount();
  for (int32_t i = kSummarySeriesIndex; i < count; ++i) {
    const SeriesData* record = series(i);
    if (!record) continue;
    SeriesView* seriesView = asSeriesView(view.seriesView(record->Id).get());
    if (!seriesView) continue;
    fillSeriesData(*seriesView, *record);
    styleSeries(view, *seriesView, *record);
    seriesView->update();
    PointViewBase* points = seriesView->pointView();
    // An empty index means no point moved: the point view keeps its elements as they are.
    if (points && !m_previousCategoryIndex.empty()) points->remapPoints(m_previousCategoryIndex);
    if (i == kSummarySeriesIndex) {
      seriesView->setShown(false);
      seriesView->setShownInLegend(false);
    }
    if (auto* columns = dynamic_cast<Column3DPointView*>(points))
      columns->setDepth(depthOr(kDefaultColumnDepth));
    else if (auto* pie = dynamic_cast<Pie3DPointView*>(points))
      pie->setDepth(depthOr(kDefaultPieDepth));
    if (isPieOrDonutType(type)) {
      if (PiePointView* pie = dynamic_cast<PiePointView*>(points))
        pie->setExploded(record->Separate);
    }
  }
}

void RenderModelConverter::indexAndSortSeriesViews(PlotAreaView& view) {
  for (SeriesView* series : convertedSeriesViews(view)) {
    int32_t index = -2;
    if (!m_chart.findSeriesIndex(series->key(), index)) index = -2;
    series->setSeriesIndex(index);
  }
  auto indexOf = [](const PlotSeries& plotSeries) {
    const SeriesView* series = dynamic_cast<const SeriesView*>(&plotSeries);
    return series ? series->seriesIndex() : -2;
  };
  // The summary series (-1) goes last; the others by index.
  view.sortSeriesViews([&indexOf](const PlotSeries& a, const PlotSeries& b) {
    const int32_t ia = indexOf(a);
    const int32_t ib = indexOf(b);
    return ia != kSummarySeriesIndex && (ib == kSummarySeriesIndex || ia < ib);
  });
}

void RenderModelConverter::spreadNormalizedStacks(PlotAreaView& view) {
  std::unordered_set<ScaleView*> normalizedScales;
  for (SeriesView* series : convertedSeriesViews(view))
    if (series->isShown() && series->stackMode() == SeriesView::Normalized && series->valueScale())
      normalizedScales.insert(series->valueScale());
  for (ScaleView* scale : normalizedScales)
    for (const SeriesPair& pair : scale->seriesPairs())
      if (SeriesView* series = dynamic_cast<SeriesView*>(pair.first))
        series->setStackMode(SeriesView::Normalized);
}

}  // namespace chart
