/*
 * Resets the looks of the views and rebuilds them from the current items and the chart's
 * selection. setCurrentItems() stores its list before anything else, because the series states and
 * the popup markers are computed from the stored copy; refreshSelection() reads the selection from
 * the chart and keeps none of it. Both go through applySeriesStates(), since a series' state
 * depends on the two inputs together. Set 1 of a point view follows the current items and set 2
 * the selection, so one can change without disturbing the other. Dragging a value bypasses all
 * this and drives only the value scale's marker.
 */
#include "render_model/PlotAreaHighlighter.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "engine/ChartSelectedObjects.h"
#include "paint/ChartSource.h"
#include "platform/core/Int32Conversion.h"
#include "render_model/AreaViewSource.h"
#include "render_model/NumberText.h"
#include "render_model/PlotAreaView.h"
#include "render_model/PointViewBase.h"
#include "render_model/ScaleDrawElement.h"
#include "render_model/ScaleView.h"
#include "render_model/SeriesView.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

/// ShowChartPopupReferenceLine and ChartValuesToolTipFillType items.
constexpr int32_t kPopupAuto = 0;
constexpr int32_t kPopupShow = 1;
constexpr int32_t kFillAllPointValues = 2;

PopupReferenceSettings popupSettings(const AreaViewSource* chart) {
  return chart ? chart->popupReferenceSettings() : PopupReferenceSettings{};
}

bool namesSeries(const ChartItemRef& item) {
  return item.kind == ChartItemRef::Series || item.kind == ChartItemRef::SeriesItem;
}

/// The point's coordinate in a column of the series; none outside the coordinates.
std::optional<double> coordinateOf(SeriesView& series, int32_t dimension, int32_t index) {
  // An empty cell and a NaN or infinite value both count as no coordinate, so callers need only
  // one test before placing a marker.
  const ValueCell cell = series.columnAt(dimension).cellOr(index);
  if (!cell || !std::isfinite(*cell)) return std::nullopt;
  return cell;
}

/// Decimals that show a value on a scale spanning span: four orders of magnitude below it.
int32_t popupDecimals(double span) {
  if (span == 0.0 || !std::isfinite(span)) return 0;
  // A span of 250 gives log10 of about 2.4, less 4 is -1.6, rounded to -2 and negated to 2
  // decimals; a span of 1,000,000 gives -2, which the clamp raises to 0.
  const double x = std::log10(std::fabs(span)) - 4.0;
  return std::clamp(-core::roundHalfAway(x), 0, 30);
}

int32_t pointIndexOf(const AreaViewSource* chart, int64_t pointId) {
  int32_t index = -1;
  if (!chart || !chart->findPointIndex(pointId, index)) return -1;
  return index;
}

}  // namespace

PlotAreaHighlighter::PlotAreaHighlighter(PlotAreaView& owner) : m_owner(owner) {}

PlotAreaHighlighter::~PlotAreaHighlighter() = default;

const ChartSelectedObjects* PlotAreaHighlighter::selectedObjects() const {
  return m_owner.chart() ? m_owner.chart()->selectedObjects() : nullptr;
}

SeriesView* PlotAreaHighlighter::seriesWithPoints(int64_t seriesId) const {
  // A view of another kind, or one without a point view, comes back as null, so callers may use
  // pointView() of a non-null result unchecked.
  SeriesView* series = asSeriesView(m_owner.findSeriesView(seriesId));
  return series && series->pointView() ? series : nullptr;
}

void PlotAreaHighlighter::repaintHost() const {
  if (ViewContext* presenter = m_owner.presenter()) presenter->invalidateHostView();
}

void PlotAreaHighlighter::setCurrentItems(const std::vector<ChartItemRef>& items) {
  if (items == m_currentItems) return;
  m_currentItems = items;
  applySeriesStates();
  // Set 1 is emptied on every series view, not just on those the new list names, so that points of
  // the previous list lose their look.
  for (const std::shared_ptr<PlotSeries>& view : m_owner.seriesViews()) {
    SeriesView* series = asSeriesView(view.get());
    if (PointViewBase* points = series ? series->pointView() : nullptr) points->clearSet1();
  }
  // For a Value item, first is the series id and second carries the point index in its low 32
  // bits, which the two casts recover.
  for (const ChartItemRef& item : m_currentItems) {
    if (item.kind != ChartItemRef::Value) continue;
    if (SeriesView* series = seriesWithPoints(item.first))
      series->pointView()->addToSet1(static_cast<int32_t>(static_cast<uint32_t>(item.second)));
  }
  updatePopupReferenceLines();
  repaintHost();
}

void PlotAreaHighlighter::refreshSelection() {
  applySeriesStates();
  applySelectedValues();
  applySelectedPoints();
  repaintHost();
}

void PlotAreaHighlighter::showDragValue(double value, SeriesView& series, int32_t index) {
  // Auto is not enough here, and unlike updatePopupReferenceLines() the fill type plays no part.
  if (popupSettings(m_owner.chart()).showValues != kPopupShow) return;
  ScaleView* scale = series.valueScale();
  if (!scale) return;
  scale->drawElement()->showMarker(value, popupValueText(*scale, series, index, value));
}

void PlotAreaHighlighter::hideDragValue(SeriesView& series) {
  if (ScaleView* scale = series.valueScale()) scale->drawElement()->hideMarker(true);
}

void PlotAreaHighlighter::applySeriesStates() {
  // Each view with points is first put back to the neutral look, which is also the final result
  // when the early return below is taken.
  std::vector<std::pair<SeriesView*, PointViewBase*>> views;
  for (const std::shared_ptr<PlotSeries>& view : m_owner.seriesViews()) {
    SeriesView* series = asSeriesView(view.get());
    PointViewBase* points = series ? series->pointView() : nullptr;
    if (!points) continue;
    points->setState(0);
    points->setHighlighted(false);
    points->setSelected(false);
    views.emplace_back(series, points);
  }
  const ChartSelectedObjects* selection = selectedObjects();
  // Selected points do not count: with only points selected, the series are treated as if nothing
  // were selected.
  const bool nothingSelected = !selection || (selection->hasNoSeries() && selection->hasNoValues());
  const bool currentSeries = std::any_of(m_currentItems.begin(), m_currentItems.end(), namesSeries);
  const auto isCurrent = [this](int64_t seriesId) {
    return std::any_of(m_currentItems.begin(), m_currentItems.end(),
                       [seriesId](const ChartItemRef& item) {
                         return namesSeries(item) && item.first == seriesId;
                       });
  };
  if (nothingSelected && !currentSeries) return;
  for (const auto& [series, points] : views) {
    const int64_t id = series->key();
    const bool current = isCurrent(id);
    if (nothingSelected) {
      points->setState(current ? 0 : 2);
      points->setSelected(current);
      continue;
    }
    const bool selected = selection->containsSeries(id);
    points->setHighlighted(selected);
    points->setSelected(current);
    // A selected, involved or current series gets 0; the rest get 2 while some series is current,
    // else 1. With A selected, B current and neither B nor C involved, C gets 2; once B is no
    // longer current, B and C both get 1.
    points->setState(
        selected || selection->involvesSeries(id) || current ? 0 : (currentSeries ? 2 : 1));
  }
}

void PlotAreaHighlighter::applySelectedValues() {
  for (const std::shared_ptr<PlotSeries>& view : m_owner.seriesViews()) {
    SeriesView* series = asSeriesView(view.get());
    if (PointViewBase* points = series ? series->pointView() : nullptr) points->clearSet2();
  }
  const ChartSelectedObjects* selection = selectedObjects();
  if (!selection) return;
  std::vector<SelectedValue> values(selection->values().begin(), selection->values().end());
  // Sorting brings the values of one series together, so that one view lookup serves the whole
  // run.
  std::sort(values.begin(), values.end());
  PointViewBase* points = nullptr;
  bool first = true;
  int64_t lookedUp = 0;
  for (const SelectedValue& value : values) {
    if (first || value.first != lookedUp || !points) {
      SeriesView* series = seriesWithPoints(value.first);
      points = series ? series->pointView() : nullptr;
      lookedUp = value.first;
      first = false;
    }
    if (!points) continue;
    // Here second is a point id, not an index as in the current items, so the chart has to
    // translate it; an id it does not know gives -1 and is skipped.
    const int32_t index = pointIndexOf(m_owner.chart(), value.second);
    if (index >= 0) points->addToSet2(index);
  }
}

void PlotAreaHighlighter::applySelectedPoints() {
  ScaleView* scale = m_owner.findScaleView(kPointsScaleKey);
  if (!scale) return;
  std::vector<std::pair<double, double>> ranges;
  const ChartSelectedObjects* selection = selectedObjects();
  if (!selection || selection->points().empty()) {
    scale->setHighlightRanges(ranges);
    return;
  }
  std::vector<int32_t> positions;
  for (int64_t pointId : selection->points()) {
    const int32_t index = pointIndexOf(m_owner.chart(), pointId);
    if (index >= 0) positions.push_back(index + 1);
  }
  std::sort(positions.begin(), positions.end());
  for (int32_t position : positions) {
    // Only the last range is compared, which is why the positions must be sorted. Positions 1, 2,
    // 2, 3, 6 become the ranges 1 to 3 and 6 to 6; the repeated 2 equals the end of the last range
    // and adds nothing.
    if (!ranges.empty() && ranges.back().second + 1.0 == position) {
      ranges.back().second = position;
    } else if (ranges.empty() || ranges.back().second != position) {
      ranges.emplace_back(position, position);
    }
  }
  scale->setHighlightRanges(ranges);
}

void PlotAreaHighlighter::updatePopupReferenceLines() {
  const std::vector<std::shared_ptr<ScaleView>>& scales = m_owner.scaleViews();
  if (m_currentItems.empty()) {
    for (const std::shared_ptr<ScaleView>& scale : scales) scale->drawElement()->hideMarker(false);
    return;
  }
  std::unordered_set<ScaleView*> showing;
  const PopupReferenceSettings settings = popupSettings(m_owner.chart());
  // Auto shows point markers only with the fill type for all point values, while value markers
  // need an explicit Show and are left out with that fill type.
  const bool showPoints =
      settings.showPoints == kPopupShow ||
      (settings.showPoints == kPopupAuto && settings.fillType == kFillAllPointValues);
  const bool showValues =
      settings.showValues == kPopupShow && settings.fillType != kFillAllPointValues;
  for (const ChartItemRef& item : m_currentItems) {
    if (item.kind != ChartItemRef::Value) continue;
    SeriesView* series = seriesWithPoints(item.first);
    if (!series) continue;
    const int32_t index = static_cast<int32_t>(static_cast<uint32_t>(item.second));
    ScaleView* pointScale = series->pointScale();
    const std::optional<double> position = coordinateOf(*series, series->pointColumn(), index);
    if (showPoints && pointScale && position) {
      pointScale->drawElement()->showMarker(*position,
                                            pointScale->positionLabel(core::Numeric(*position)));
      showing.insert(pointScale);
    }
    ScaleView* valueScale = series->valueScale();
    const std::optional<double> value = coordinateOf(*series, series->valueDimension(), index);
    if (showValues && valueScale && value) {
      valueScale->drawElement()->showMarker(*value,
                                            popupValueText(*valueScale, *series, index, *value));
      showing.insert(valueScale);
    }
  }
  // Hiding waits until all items are handled, because a scale can be shared by several series and
  // must keep its marker if just one item has set it.
  for (const std::shared_ptr<ScaleView>& scale : scales)
    if (!showing.count(scale.get())) scale->drawElement()->hideMarker(!showing.empty());
}

tql::WString PlotAreaHighlighter::popupValueText(ScaleView& scale, SeriesView& series, int32_t,
                                                 double value) const {
  const ScaleView::VisibleRange range = scale.visibleRange();
  if (!range.valid || !std::isfinite(value)) return tql::WString();
  const bool percent = scale.isPercent();
  const core::LocalWString format = percent ? series.percentFormat() : series.valueFormat();
  const ChartSource* chart = series.chart();
  const tql::WString language = chart ? chart->currentLanguage() : tql::WString();
  core::Numeric number(value);
  if (format.selectString(language.view()).empty()) {
    // Without a format text for the language, the scale's range decides the precision: on a range
    // from 0 to 250 there are 2 decimals, so 0.004 rounds to zero and reads "0".
    number = number.round(popupDecimals(range.maximum - range.minimum));
    if (number.isZero()) return tql::WString(u"0");
  }
  tql::WString text = formatValueWithLocalFormat(format, number, language.view());
  if (percent) text += u"%";
  return text;
}

}  // namespace chart
