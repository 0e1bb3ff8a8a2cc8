// The folding of small series into the summary series (MaxSeries) and the separation of pie and
// donut sectors (AutoSeriesSeparation, the active point of pies).
#include "interactive/RenderModelConverter.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/SeriesData.h"
#include "interactive/RenderModelConverterSource.h"
#include "paint/ChartSource.h"
#include "platform/core/Numeric.h"
#include "platform/core/Value.h"
#include "render_model/PiePointView.h"
#include "render_model/PlotAreaView.h"
#include "render_model/SeriesView.h"

namespace chart {

namespace {

/// MaxSeries: 1 Limited, 2 Percent.
constexpr int32_t kMaxSeriesLimited = 1;
constexpr int32_t kMaxSeriesPercent = 2;
/// AutoSeriesSeparation: 1 All, 2 Maximum, 3 Minimum.
constexpr int32_t kSeparateAll = 1;
constexpr int32_t kSeparateMaximum = 2;
constexpr int32_t kSeparateMinimum = 3;
/// ShowInChart items of the series' visibility fields.
constexpr int32_t kShowAuto = 0;
constexpr int32_t kShow = 1;
constexpr int32_t kDontShow = 2;

/// The view's values (its value column); empty when it has none.
ValueColumn valuesOf(SeriesView& view) { return view.columnAt(view.valueDimension()).toColumn(); }

// A view without a value dimension reports a negative one, so its values go to column 0.
void setValuesOf(SeriesView& view, ValueColumn values) {
  view.setColumn(std::max(view.valueDimension(), 0), std::move(values));
}

PiePointView* pieOf(SeriesView& view) { return dynamic_cast<PiePointView*>(view.pointView()); }

}  // namespace

// Only pies have an active point; donuts and empty charts give none. A stored index outside the
// points in use falls back to 0: with 5 points, a stored 7 gives 0. The values, the categories and
// the separation all ask here, so they agree on the same point.
std::optional<int32_t> RenderModelConverter::activePoint() const {
  const ChartType type = chartTypeOf(chartType());
  const int32_t count = pointCount();
  if (!isPieType(type) || count == 0) return std::nullopt;
  const int32_t active = m_chart.storedActivePoint();
  return active >= 0 && active < count ? active : 0;
}

// Leaves out the last view, which has to be the summary. The map sorts by each series' greatest
// value, smallest first, and keeps equal values as separate entries, so callers can fold from the
// front.
std::multimap<double, std::size_t> RenderModelConverter::collectSeriesMaxima(
    const std::vector<SeriesView*>& views) const {
  std::multimap<double, std::size_t> candidates;
  for (std::size_t k = 0; k + 1 < views.size(); ++k) {
    SeriesView& view = *views[k];
    if (!view.isShown()) continue;
    const SeriesData* record = m_chart.renderSeriesById(view.key());
    // A series explicitly set to be shown is never folded and does not count towards the limit.
    if (record && record->ShowGraphicalDataRepresentationInChart == kShow) continue;
    std::optional<double> greatest;
    for (const ValueCell& cell : valuesOf(view))
      if (cell && (!greatest || *cell > *greatest)) greatest = *cell;
    // A series without a single value is no candidate either.
    if (greatest) candidates.emplace(*greatest, k);
  }
  return candidates;
}

// Adds cell by cell, where a blank changes nothing: 1, blank, 3 and 4, 5, blank give 5, 5, 3. A
// cell stays blank only when it is blank in every folded series. The series is then hidden.
void RenderModelConverter::foldIntoSummary(SeriesView& series, ValueColumn& summary) const {
  const ValueColumn values = valuesOf(series);
  if (summary.size() < values.size()) summary.resize(values.size());
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (!values[k]) continue;
    summary[k] = summary[k] ? *summary[k] + *values[k] : *values[k];
  }
  series.setShown(false);
  // An explicit legend setting of Show keeps the entry of a folded series; otherwise it leaves the
  // legend along with the chart.
  const SeriesData* record = m_chart.renderSeriesById(series.key());
  if (!record || record->ShowGraphicalDataRepresentationInChartLegend != kShow)
    series.setShownInLegend(false);
}

// Called once the sums are complete. Visibility is set before the legend entry, whose automatic
// case copies it.
void RenderModelConverter::finishSummarySeries(SeriesView& summary, const ValueColumn& values) {
  const SeriesData* record = m_source.renderSeries(kSummarySeriesIndex);
  if (!record || record->ShowGraphicalDataRepresentationInChart != kDontShow)
    summary.setShown(true);
  applyLegendSetting(summary,
                     record ? record->ShowGraphicalDataRepresentationInChartLegend : kShowAuto);
  setValuesOf(summary, values);
  // The chart's summary record holds what the summary view draws (its cells exist only for the
  // chart's points, so a longer summary writes what fits).
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (!values[k]) continue;
    // Keeps the cast below within the range of int32_t.
    if (k > static_cast<std::size_t>(INT32_MAX)) break;
    m_summary.setSummaryCell(static_cast<int32_t>(k), *values[k]);
  }
}

// Folds each candidate whose greatest value lies strictly below the given percentage of the
// largest candidate's. With 10 percent and a largest value of 200 the threshold is 20, so a series
// reaching exactly 20 stays.
void RenderModelConverter::foldByPercent(const std::vector<SeriesView*>& views, int32_t percent,
                                         ValueColumn& summary) {
  const std::multimap<double, std::size_t> candidates = collectSeriesMaxima(views);
  if (candidates.empty()) return;
  const double greatest = candidates.rbegin()->first;
  const double threshold = static_cast<double>(percent) * greatest / 100.0;
  bool folded = false;
  for (const auto& [maximum, position] : candidates) {
    // The candidates ascend, so the first one that reaches the threshold ends the search.
    if (!(maximum < threshold)) break;
    foldIntoSummary(*views[position], summary);
    folded = true;
  }
  // When nothing was folded, the summary keeps the empty values foldSmallSeries gave it.
  if (folded) finishSummarySeries(*views.back(), summary);
}

// Needs the summary as the last view and at least one other series to fold.
void RenderModelConverter::foldSmallSeries(PlotAreaView& view) {
  const std::vector<SeriesView*> views = convertedSeriesViews(view);
  if (views.size() < 2) return;
  SeriesView& summary = *views.back();
  // View and chart cells are emptied before the mode is looked at, so every early return below
  // leaves a blank summary and no sums from an earlier conversion.
  setValuesOf(summary, ValueColumn());
  m_summary.clearSummaryCells();
  ValueColumn sums;
  const int32_t mode = props().MaxSeries;
  if (mode == kMaxSeriesLimited) {
    const int32_t limit = props().MaxSeriesCount;
    if (limit <= 0) return;
    const std::multimap<double, std::size_t> candidates = collectSeriesMaxima(views);
    // With 5 candidates and a limit of 3, the loop folds while 5, 4 and 3 remain; the 2 largest
    // and the summary make 3.
    int64_t remaining = static_cast<int64_t>(candidates.size());
    if (limit >= remaining) return;
    // Counting the summary series, limit series stay shown among the candidates.
    for (auto entry = candidates.begin(); entry != candidates.end() && remaining >= limit;
         ++entry, --remaining)
      foldIntoSummary(*views[entry->second], sums);
    finishSummarySeries(summary, sums);
  } else if (mode == kMaxSeriesPercent) {
    foldByPercent(views, props().MaxSeriesPercent, sums);
  }
}

// Only series shown at this moment take part, so folding has to have hidden its series already,
// and styling has to have set the kinds.
void RenderModelConverter::applyAutoSeparation(PlotAreaView& view) {
  const ChartType type = chartTypeOf(chartType());
  const int32_t count = pointCount();
  if (!isPieOrDonutType(type) || count == 0) return;
  std::vector<SeriesView*> pies;
  for (SeriesView* series : convertedSeriesViews(view))
    if (series->isShown() &&
        (series->seriesKind() == SeriesView::Pie || series->seriesKind() == SeriesView::Pie3D))
      pies.push_back(series);
  // For a donut this is empty, and passing it on clears the exploded point of each view.
  const std::optional<int32_t> active = activePoint();
  for (SeriesView* series : pies)
    if (PiePointView* pie = pieOf(*series)) pie->setExplodedPoint(active);
  // With an active point every pie view holds that point's value alone, at element 0.
  const int32_t element = active ? 0 : count - 1;
  switch (props().AutoSeriesSeparation) {
    case kSeparateAll:
      for (SeriesView* series : pies)
        if (PiePointView* pie = pieOf(*series)) pie->setExploded(true);
      break;
    case kSeparateMaximum:
      separateExtremeSeries(pies, element, true);
      break;
    case kSeparateMinimum:
      separateExtremeSeries(pies, element, false);
      break;
    default:
      break;
  }
}

// A view that shows magnitudes has lost the sign, so it is read back from the series record: a
// cell of -5 is held as 5 and comes back as -5. With an active point, element 0 stands for that
// point's cell. Without a matching record or cell the value is returned unchanged.
double RenderModelConverter::signedValue(const SeriesView& view, int32_t element,
                                         double value) const {
  if (!view.showsMagnitudes()) return value;
  const SeriesData* record = m_chart.renderSeriesById(view.key());
  const std::optional<int32_t> active = activePoint();
  const std::size_t cell = static_cast<std::size_t>(active ? *active : element);
  if (!record || cell >= record->Values.size()) return value;
  const ChartValueData& data = record->Values[cell];
  return data.hasNumber() && data.NumberCache < 0.0 ? -value : value;
}

// Marks the one series with the greatest or least value at the given point. A lone series is left
// as it is, since there is nothing to compare it with.
void RenderModelConverter::separateExtremeSeries(const std::vector<SeriesView*>& views,
                                                 int32_t point, bool maximum) const {
  if (views.size() == 1) return;
  // The search for the greatest value starts at the smallest positive double: a point whose
  // values are all 0 or negative has no greatest sector to separate.
  double best = std::numeric_limits<double>::min();
  double least = std::numeric_limits<double>::max();
  const SeriesView* maxView = nullptr;
  const SeriesView* minView = nullptr;
  for (SeriesView* series : views) {
    if (PiePointView* pie = pieOf(*series)) pie->setExploded(false);
    const ValueColumn values = valuesOf(*series);
    // A view too short for the point, or blank there, cannot be chosen.
    if (point < 0 || static_cast<std::size_t>(point) >= values.size() ||
        !values[static_cast<std::size_t>(point)])
      continue;
    // Comparing signed values lets a sector of -5 count as smaller than one of 2, although it is
    // drawn larger.
    const double value = signedValue(*series, point, *values[static_cast<std::size_t>(point)]);
    // Both comparisons are strict, so the first of several equal series wins.
    if (value > best) {
      best = value;
      maxView = series;
    }
    if (value < least) {
      least = value;
      minView = series;
    }
  }
  // When no series qualified the chosen pointer is null and matches no view, so none is separated.
  for (SeriesView* series : views)
    if (PiePointView* pie = pieOf(*series))
      pie->setExploded(series == (maximum ? maxView : minView));
}

}  // namespace chart
