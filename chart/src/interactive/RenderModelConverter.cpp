#include "interactive/RenderModelConverter.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChart.h"
#include "engine/IChartScale.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "interactive/AreaViewHolder.h"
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

/// ShowInChart of a scale: 1 Show.
constexpr int32_t kScaleShow = 1;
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

RenderModelConverter::RenderModelConverter(IChart* chart)
    : m_chart(chart), m_source(dynamic_cast<const ChartSource*>(chart)) {
  if (m_chart && !m_source) {
    // A chart without the paint-side source: its own point records stand for the points in use.
    const int32_t count = std::max(m_chart->getStoredPointCount(), 0);
    m_pointCopies.resize(static_cast<std::size_t>(count));
    for (int32_t j = 0; j < count; ++j)
      m_chart->getPointDataAt(j, m_pointCopies[static_cast<std::size_t>(j)]);
  }
}

RenderModelConverter::~RenderModelConverter() = default;

int32_t RenderModelConverter::seriesCount() const {
  const int32_t count = m_source ? m_source->seriesCountInUse() : -1;
  return count >= 0 ? count : std::max(m_chart->getStoredSeriesCount(), 0);
}

int32_t RenderModelConverter::pointCount() const {
  const int32_t count =
      m_source ? m_source->pointCountInUse() : static_cast<int32_t>(m_pointCopies.size());
  return std::max(count, 0);
}

const SeriesData* RenderModelConverter::series(int32_t index) const {
  return m_chart->getRenderSeries(index);
}

const PointData* RenderModelConverter::point(int32_t index) const {
  if (m_source) return m_source->pointInUse(index);
  if (index < 0 || static_cast<std::size_t>(index) >= m_pointCopies.size()) return nullptr;
  return &m_pointCopies[static_cast<std::size_t>(index)];
}

tql::WString RenderModelConverter::language() const {
  return m_source ? m_source->currentLanguage() : tql::WString();
}

int32_t RenderModelConverter::chartType() const { return m_chart->getChartType(); }

int32_t RenderModelConverter::depthOr(int32_t fallback) const {
  const std::optional<int32_t>* depth = m_chart->getChart3DDepth();
  return depth && depth->has_value() ? **depth : fallback;
}

bool RenderModelConverter::additionalScaleShown() const {
  com::ComPtr<IChartScale> scale =
      com::queryInterface<IChartScale>(m_chart->getAdditionalValuesScale());
  return scale && scale->getShowInChart() == kScaleShow;
}

void RenderModelConverter::convertChartToRenderModel(PlotAreaView& view,
                                                     const AreaViewHolder& owner) {
  if (!m_chart) return;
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
    if (!m_chart->findSeriesIndexById(series->key(), index)) index = -2;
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
