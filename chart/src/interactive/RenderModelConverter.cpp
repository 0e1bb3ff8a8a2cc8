#include "interactive/RenderModelConverter.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_set>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "interactive/AreaViewHolder.h"
#include "interactive/RenderModelConverterSource.h"
#include "interactive/TextQueues.h"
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
  // Names that differ only in their last digits ("Series 12", ".kyAutoStack3f") must spread:
  // a hash that folds them into few buckets makes every lookup walk a chain that grows with the
  // series.
  return std::hash<std::u16string_view>()(text.view());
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
  m_autoStackNumbers.clear();
  m_seriesByTitle.clear();
  const tql::WString lang = language();
  const int32_t count = seriesCount();
  // A name a series, most often: sized once, the table of a million numbers is not made again
  // some twenty times.
  m_autoStackNumbers.reserve(static_cast<std::size_t>(count) + 2);
  for (int32_t i = kSummarySeriesIndex; i < count; ++i) {
    const SeriesData* record = series(i);
    if (!record) continue;
    if (isAutoStackForm(record->StackGroup)) m_stackGroupNames.insert(record->StackGroup);
    m_seriesByTitle.emplace_back(record->getText(lang.view()), record->Id);
  }
  m_autoStackName = makeAutoStackName(0);
  mapPreviousCategories(owner);
}

void RenderModelConverter::matchSeriesViews(PlotAreaView& view) {
  const std::vector<SeriesView*> views = convertedSeriesViews(view);
  if (views.empty()) {
    // Nothing to match (every first picture): each entry is the first of its title left when
    // its turn comes, so all get views of their own in series order, as below.
    view.seriesKeysChanged();
    for (const auto& entry : m_seriesByTitle) view.seriesView(entry.second);
    return;
  }
  // Each title's series in series order; a view takes the first one left.
  TextQueues remaining(m_seriesByTitle.size(),
                       [this](std::size_t i) { return m_seriesByTitle[i].first.view(); });
  std::vector<std::pair<SeriesView*, int64_t>> matched;
  std::vector<int64_t> unmatched;
  for (SeriesView* series : views) {
    const std::size_t entry = remaining.take(series->title().view());
    if (entry == TextQueues::kNone) {
      unmatched.push_back(series->key());
      continue;
    }
    matched.emplace_back(series, m_seriesByTitle[entry].second);
  }
  // Removed by their old keys before any view takes a new one, so that a key handed to a kept
  // view never removes that view instead.
  view.removeSeriesViews(unmatched);
  for (const auto& [series, id] : matched) series->setKey(id);
  view.seriesKeysChanged();
  // The entries left over get views of their own, in series order.
  for (std::size_t i = 0; i < m_seriesByTitle.size(); ++i) {
    const std::u16string_view title = m_seriesByTitle[i].first.view();
    if (remaining.front(title) != i) continue;
    remaining.take(title);
    view.seriesView(m_seriesByTitle[i].second);
  }
}

void RenderModelConverter::buildSeriesViews(PlotAreaView& view) {
  matchSeriesViews(view);
  applyLabelArea(view);
  const ChartType type = chartTypeOf(chartType());
  const int32_t count = seriesCount();
  // The series come in the order collectSeries took their titles: each view shares its title's
  // text rather than composing it again.
  std::size_t entry = 0;
  for (int32_t i = kSummarySeriesIndex; i < count; ++i) {
    const SeriesData* record = series(i);
    if (!record) continue;
    const std::size_t titled = entry++;
    SeriesView* seriesView = asSeriesView(view.seriesView(record->Id).get());
    if (!seriesView) continue;
    fillSeriesData(*seriesView, *record);
    const bool collected =
        titled < m_seriesByTitle.size() && m_seriesByTitle[titled].second == record->Id;
    styleSeries(view, *seriesView, *record,
                collected ? m_seriesByTitle[titled].first : record->getText(language().view()));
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
  // The summary series (-1) goes last; the others by index.
  view.sortSeriesViewsByKey([](const PlotSeries& plotSeries) -> int64_t {
    const SeriesView* series = dynamic_cast<const SeriesView*>(&plotSeries);
    const int32_t index = series ? series->seriesIndex() : -2;
    return index == kSummarySeriesIndex ? INT64_MAX : index;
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
