/*
 * Turns points and rectangles of the chart's target into item references by asking the legend and
 * plot views, then applies them to the chart's selected-objects set or, for a drag, writes cell
 * values through the sink. Hit items name a point by index while the selection and a drag's cell
 * hold point ids, so pointIdAt stands between the two. The hit tests read the views as last laid
 * out and do no layout themselves. A value drag runs as valueDragInfoAt, beginValueDrag, repeated
 * dragValueTo and endValueDrag; the start value and the frozen value scales carry over between
 * these calls.
 */
#include "interactive/ModelChartPresenter.h"

// Selection by point, rectangle and category range through the render model's views, and the
// targets of value drags.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ChartSelectedObjects.h"
#include "engine/ChartValueData.h"
#include "engine/CompatibilityVersions.h"
#include "interactive/ChartPresenterSite.h"
#include "interactive/ChartPresenterSource.h"
#include "module/ProcessServices.h"
#include "paint/ChartSource.h"
#include "platform/core/Int32Conversion.h"
#include "render_model/LegendAreaView.h"
#include "render_model/PlotAreaView.h"
#include "render_model/PlotContentBase.h"
#include "render_model/PointScale.h"
#include "render_model/PointViewBase.h"
#include "render_model/ScaleDrawElement.h"
#include "render_model/SeriesView.h"
#include "render_model/ShapeElement.h"
#include "render_model/ValueScale.h"

namespace chart {

namespace {

/// Below this width and height (both) a selection rectangle is a click.
constexpr int32_t kClickSize = 3;

// Both sides must be small: 2 x 2 is a click, while 2 x 40 is still a rectangle, so a thin drag
// selects by area.
bool isClick(const core::Rect& rect) {
  return rect.width() < kClickSize && rect.height() < kClickSize;
}

/// The first and last zero-based category of the points scale that the rectangle spans.
struct PointRange {
  int32_t first = 0;
  // With last below first the default range is empty, and a loop from first to last does not run.
  int32_t last = -1;
};

/// Runs onSeries on each series item and onValue on each value item (with its point id), in
/// order; true when any run answered true.
template <class OnSeries, class OnValue>
bool applyToItems(const PresenterSource& source, const std::vector<ChartItemRef>& items,
                  OnSeries onSeries, OnValue onValue) {
  // The results are gathered with |=, which does not short-circuit, so the callbacks run for later
  // items even after one has answered true. Items of other kinds are passed over.
  bool any = false;
  for (const ChartItemRef& item : items) {
    if (item.kind == ChartItemRef::Series)
      any |= onSeries(item.first);
    else if (item.kind == ChartItemRef::Value)
      any |= onValue(item.first, source.pointIdAt(static_cast<int32_t>(item.second)));
  }
  return any;
}

}  // namespace

// The plot is asked only when the legend has nothing at the point, so a legend drawn over the plot
// takes the hit. Without area views the answer is empty.
std::vector<ChartItemRef> ModelChartPresenter::itemsAt(const core::Point& point) {
  const PointF at = PointF::fromPoint(point);
  std::vector<ChartItemRef> items;
  if (m_legendArea) items = m_legendArea->content().itemsAt(at, true);
  if (!items.empty()) return items;
  if (PlotContentBase* content =
          m_plotArea ? dynamic_cast<PlotContentBase*>(m_plotArea->content()) : nullptr)
    items = content->itemsAt(at, true);
  return items;
}

// Tests the elements of shown series against the rectangle; touching it is enough, an element need
// not lie inside.
std::vector<ChartItemRef> ModelChartPresenter::itemsInRect(const core::Rect& rect) {
  std::vector<ChartItemRef> items;
  if (!m_plotArea) return items;
  const grphcs::RectF area(static_cast<float>(rect.left), static_cast<float>(rect.top),
                           static_cast<float>(rect.width()), static_cast<float>(rect.height()));
  for (const std::shared_ptr<PlotSeries>& plotSeries : m_plotArea->seriesViews()) {
    auto* series = dynamic_cast<SeriesView*>(plotSeries.get());
    if (!series || !series->isShown()) continue;
    PointViewBase* points = series->pointView();
    if (!points) continue;
    std::vector<ShapeElement*> elements;
    // Collecting with the last layout's context keeps the tested geometry in step with what was
    // laid out for painting.
    points->collectElements(m_lastContext, elements, false);
    for (const ShapeElement* element : elements) {
      const ChartItemRef& item = element->itemRef();
      if (item.kind != ChartItemRef::Series && item.kind != ChartItemRef::Value) continue;
      if (!element->targetIntersects(area)) continue;
      // Several elements can stand for one item. Each item is kept once, in the order first met; a
      // duplicate would make toggleSelection flip it twice and leave it unchanged.
      if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
  }
  return items;
}

std::vector<ChartItemRef> ModelChartPresenter::itemsOfSelection(const core::Rect& rect) {
  return isClick(rect) ? itemsAt(rect.center()) : itemsInRect(rect);
}

// Works on the rectangle even at click size, whereas the selecting methods then take what lies
// under its centre.
void ModelChartPresenter::selectionPreview(const core::Rect& rect,
                                           std::vector<std::shared_ptr<ShapeElement>>& out) {
  if (!m_plotArea) return;
  SeriesView* series = nullptr;
  for (const ChartItemRef& item : itemsInRect(rect)) {
    // An item without a series id belongs to the series of the item before it.
    if (item.first != 0) series = dynamic_cast<SeriesView*>(m_plotArea->findSeriesView(item.first));
    if (!series) continue;
    if (PointViewBase* points = series->pointView()) points->highlightElement(item, out);
  }
}

// Answers true only when the set reports a change for at least one item; no items, or no selection
// set, gives false.
bool ModelChartPresenter::addToSelection(const core::Rect& rect) {
  // A non-null set implies a sink, and source and sink are given together, which is why m_source
  // is used below without its own test.
  ChartSelectedObjects* selection = selectedObjects();
  if (!selection) return false;
  return applyToItems(
      *m_source, itemsOfSelection(rect),
      [&](int64_t series) { return selection->addSeries(series); },
      [&](int64_t series, int64_t point) { return selection->addValue(series, point); });
}

// Toggling changes an item whichever state it was in, so one hit is enough to answer true.
bool ModelChartPresenter::toggleSelection(const core::Rect& rect) {
  ChartSelectedObjects* selection = selectedObjects();
  if (!selection) return false;
  return applyToItems(
      *m_source, itemsOfSelection(rect),
      [&](int64_t series) {
        selection->toggleSeries(series);
        return true;
      },
      [&](int64_t series, int64_t point) {
        selection->toggleValue(series, point);
        return true;
      });
}

// Emptying a filled selection counts as a change even when the rectangle hits nothing. Hitting the
// same items again also answers true, since the old set is not compared with the new.
bool ModelChartPresenter::replaceSelection(const core::Rect& rect) {
  ChartSelectedObjects* selection = selectedObjects();
  if (!selection) return false;
  bool changed = false;
  if (!selection->isEmpty()) {
    selection->clear();
    changed = true;
  }
  const bool added = applyToItems(
      *m_source, itemsOfSelection(rect),
      [&](int64_t series) {
        selection->addSeries(series);
        return true;
      },
      [&](int64_t series, int64_t point) {
        selection->addValue(series, point);
        return true;
      });
  return changed || added;
}

// An item that is already selected leaves the whole selection as it is, so a click on one member
// of a multiple selection keeps the others. Otherwise the set is cleared first, and after a change
// it holds a single entry.
bool ModelChartPresenter::selectItemAt(const core::Point& point) {
  ChartSelectedObjects* selection = selectedObjects();
  if (!selection) return false;
  bool changed = false;
  for (const ChartItemRef& item : itemsAt(point)) {
    if (item.kind == ChartItemRef::Value) {
      const int64_t pointId = m_source->pointIdAt(static_cast<int32_t>(item.second));
      if (selection->containsValue(item.first, pointId)) continue;
      selection->clear();
      selection->addValue(item.first, pointId);
      changed = true;
    } else if (item.kind == ChartItemRef::Series) {
      if (selection->containsSeries(item.first)) continue;
      selection->clear();
      selection->addSeries(item.first);
      changed = true;
    }
  }
  return changed;
}

namespace {

/// The category range of rect on the plot's points scale; false when there is none.
bool pointRangeIn(PlotAreaView* plot, const core::Rect& rect, PointRange& range) {
  if (!plot) return false;
  auto* scale = dynamic_cast<PointScale*>(plot->findScaleView(kPointsScaleKey));
  if (!scale) return false;
  const int32_t count = static_cast<int32_t>(scale->categoryCount());
  std::shared_ptr<ScaleDrawElement> axis = scale->drawElement();
  // On a circular axis the corners of a rectangle do not bound a run of categories, so no range is
  // given.
  if (!axis || axis->isCircular()) return false;
  const double a = axis->coordinateToValueAt(
      PointF(static_cast<float>(rect.left), static_cast<float>(rect.top)));
  const double b = axis->coordinateToValueAt(
      PointF(static_cast<float>(rect.right), static_cast<float>(rect.bottom)));
  // Categories sit at whole numbers from 1, and min and max make the corner order irrelevant on a
  // reversed axis. Corners at 1.6 and 3.4 round to 2 and 3, which become indices 1 and 2.
  const int32_t first = std::max(core::roundHalfAway(std::min(a, b)), 1);
  const int32_t last = std::min(core::roundHalfAway(std::max(a, b)), count);
  // Clamping one end only leaves first above last when the rectangle misses the categories: with 5
  // of them, corners at 6.6 and 7.9 give 7 and 5. An empty scale fails too, as first is at least 1
  // and last at most 0.
  if (first > last || first > count || last < 1) return false;
  range.first = first - 1;
  range.last = last - 1;
  return true;
}

}  // namespace

bool ModelChartPresenter::replacePointSelection(const core::Rect& rect) {
  ChartSelectedObjects* selection = selectedObjects();
  if (!selection) return false;
  const bool remembered = !selection->isEmpty();
  selection->clear();
  PointRange range;
  // The set is already cleared here, so a click or a rectangle off the categories deselects
  // everything and reports whether there was anything to deselect.
  if (isClick(rect) || !pointRangeIn(m_plotArea.get(), rect, range)) return remembered;
  bool added = false;
  for (int32_t i = range.first; i <= range.last; ++i)
    added |= selection->addPoint(m_source->pointIdAt(i));
  return remembered || added;
}

// There is no click test here: a rectangle one pixel wide whose ends both round to category 2 adds
// that one category.
bool ModelChartPresenter::addPointsToSelection(const core::Rect& rect) {
  ChartSelectedObjects* selection = selectedObjects();
  PointRange range;
  if (!selection || !pointRangeIn(m_plotArea.get(), rect, range)) return false;
  bool added = false;
  for (int32_t i = range.first; i <= range.last; ++i)
    added |= selection->addPoint(m_source->pointIdAt(i));
  return added;
}

bool ModelChartPresenter::togglePointsInRect(const core::Rect& rect) {
  ChartSelectedObjects* selection = selectedObjects();
  PointRange range;
  if (!selection || !pointRangeIn(m_plotArea.get(), rect, range)) return false;
  for (int32_t i = range.first; i <= range.last; ++i)
    selection->togglePoint(m_source->pointIdAt(i));
  // A range that was found holds at least one category, so something has been toggled.
  return true;
}

bool ModelChartPresenter::selectLabelAt(const core::Point& point) {
  ChartSelectedObjects* selection = selectedObjects();
  if (!selection) return false;
  bool changed = false;
  for (const ChartItemRef& item : itemsAt(point)) {
    // A Point item carries the point's id in first, not an index, so it goes to the set without
    // pointIdAt. Value items are ignored.
    if (item.kind == ChartItemRef::Point) {
      if (selection->containsPoint(item.first)) continue;
      selection->clear();
      selection->addPoint(item.first);
      changed = true;
    } else if (item.kind == ChartItemRef::Series) {
      if (selection->containsSeries(item.first)) continue;
      selection->clear();
      selection->addSeries(item.first);
      changed = true;
    }
  }
  return changed;
}

// The second argument has no effect in this presenter.
void ModelChartPresenter::setHighlightedItems(const std::vector<ChartItemRef>& items, int32_t) {
  if (m_plotArea) m_plotArea->setCurrentItems(items);
}

void ModelChartPresenter::refreshSelection() {
  if (m_plotArea) m_plotArea->refreshSelection();
}

ValueDragInfo ModelChartPresenter::valueDragInfoAt(const core::Point& point) {
  if (!hasChart() || !m_plotArea) return ValueDragInfo();
  // The edit lock is honoured only from this compatibility version on; charts running under an
  // older one can still be dragged.
  if (compatibilityVersion() >= kVersion8_3_18 && m_source->isValueEditLocked())
    return ValueDragInfo();
  const std::vector<ChartItemRef> items = itemsAt(point);
  // Only the first item counts: if it is a series or a label, no drag starts even when a value
  // lies further down the list.
  if (items.empty() || items.front().kind != ChartItemRef::Value) return ValueDragInfo();
  const ChartItemRef& item = items.front();
  auto* series = dynamic_cast<SeriesView*>(m_plotArea->findSeriesView(item.first));
  PointViewBase* points = series ? series->pointView() : nullptr;
  if (!points) return ValueDragInfo();
  const int32_t index = static_cast<int32_t>(item.second);
  ValueEditTarget target;
  if (!points->valueEditTarget(index, PointF::fromPoint(point), target)) return ValueDragInfo();
  ValueDragInfo info;
  info.element = target.item;
  // The cell stores the point's id, unlike the hit item with its index, so findDragCell can find
  // it again after points have moved.
  info.cell = ChartItemRef{ChartItemRef::Value, item.first, m_source->pointIdAt(index)};
  return info;
}

namespace {

/// The cell's value as a number; 0 when it holds none.
core::Numeric numberIn(const ChartValueData& cell) {
  if (cell.valueIsNumeric()) return cell.getValue().getNumeric();
  return cell.hasNumber() ? core::Numeric(cell.NumberCache) : core::Numeric(0);
}

/// The value at which the series is drawn at point p (for a stacked series the top of its
/// segment); 0 when it has none there.
double drawnValueAt(SeriesView& series, int32_t p) {
  const ValueCell cell = series.columnAt(series.valueColumn()).cellOr(p);
  return cell ? *cell : 0.0;
}

/// The series' base at point p: its entry, the last one beyond the end, 0 without any.
std::optional<double> baseAt(SeriesView& series, int32_t p) {
  const ValueColumn& bases = series.startValues();
  if (bases.empty()) return 0.0;
  // With three entries, p = 5 reads entry 2 and a negative p reads entry 0. The entry itself may
  // be empty, hence the optional result.
  const std::size_t i = std::min(static_cast<std::size_t>(std::max(p, 0)), bases.size() - 1);
  return bases[i];
}

/// Decimal places that the scale's span asks of a dragged value: three fewer than the span's
/// order of magnitude, never negative.
int32_t dragDecimals(ScaleView& scale) {
  const std::optional<std::pair<double, double>> range = scale.range();
  const double span = range ? std::fabs(range->second - range->first) : 0.0;
  // The logarithm of a zero span is not finite and could not be rounded to a number of places.
  if (span == 0.0 || !std::isfinite(span)) return 0;
  // A span of 50 gives 1.7 - 3 = -1.3, rounded to -1, so one decimal; 0.5 gives three; 20000 gives
  // -1, raised to 0.
  return std::max(0, -core::roundHalfAway(std::log10(span) - 3.0));
}

}  // namespace

// Looks the ids up anew on each call, since indices may shift during a drag. On false, series may
// already have been written.
bool ModelChartPresenter::findDragCell(const ValueDragInfo& drag, int32_t& series,
                                       int32_t& point) const {
  if (!hasChart() || drag.cell.kind != ChartItemRef::Value) return false;
  return m_source->findSeriesIndexById(drag.cell.first, series) &&
         m_source->findPointIndexById(drag.cell.second, point);
}

// If the range followed the edited value, the same pointer position would stand for a different
// value at each step of the drag.
void ModelChartPresenter::freezeValueScales(bool frozen) {
  if (!m_plotArea) return;
  for (const std::shared_ptr<ScaleView>& scale : m_plotArea->scaleViews())
    if (scale->scaleType() == 0) scale->setKeepRange(frozen);
}

void ModelChartPresenter::beginValueDrag(const ValueDragInfo& drag) {
  int32_t s = 0, p = 0;
  if (!findDragCell(drag, s, p)) return;
  const ChartValueData* cell = m_source->valueData(s, p);
  if (!cell) return;
  // Must be read before the first dragValueTo overwrites the cell, because a cancelled drag writes
  // this value back.
  m_dragStartValue = cell->getValue();
  freezeValueScales(true);
}

bool ModelChartPresenter::dragValueTo(const ValueDragInfo& drag, const core::Point& point) {
  int32_t s = 0, p = 0;
  if (!findDragCell(drag, s, p) || !m_plotArea) return false;
  auto* series = dynamic_cast<SeriesView*>(m_plotArea->findSeriesView(drag.cell.first));
  ScaleView* valueScale = series ? series->valueScale() : nullptr;
  std::shared_ptr<ScaleDrawElement> mapper = valueScale ? valueScale->drawElement() : nullptr;
  const ChartValueData* cell = m_source->valueData(s, p);
  if (!mapper || !cell) return false;
  const double drawn = drawnValueAt(*series, p);
  const double v = mapper->coordinateToValueAt(PointF::fromPoint(point));
  m_plotArea->showDragValue(v, *series, p);
  // The difference is taken from the drawn top, not from the cell's value, so it also fits stacked
  // series: a cell of 30 on a base of 50 is drawn at 80, and a pointer at 95 makes it 45.
  double delta = v - drawn;
  core::Numeric current = numberIn(*cell);
  // On a normalized scale the pointer moves a share; the points scale turns it into a value.
  if (auto* values = dynamic_cast<ValueScale*>(valueScale); values && values->isPercent())
    if (ScaleView* points = series->pointScale())
      delta = points->valueChangeForShare(series, p, delta);
  const core::Numeric moved = current + core::Numeric(delta);
  const bool crossesZero = (moved < core::Numeric(0)) != (current < core::Numeric(0));
  if (series->stackMode() != SeriesView::NotStacked && crossesZero) {
    // Across zero a stacked value changes stacks: store it, let the stacks be recomputed and move
    // it by what the pointer is still away from its new top.
    if (const std::optional<double> base = baseAt(*series, p)) delta += *base;
    // On a plain scale, take a cell of 10 on base 20 and a pointer at -10: the difference is -40,
    // plus the base -20, so -10 is stored on trial.
    m_sink->setValue(s, p, core::Value(current + core::Numeric(delta)));
    buildAreaViews();
    const double drawnAgain = drawnValueAt(*series, p);
    const double baseAgain = baseAt(*series, p).value_or(0.0);
    // If the negative stack already reaches -8, the trial value is drawn at -18. The pointer lies
    // between -8 and -18, so the excess of -8 is taken off and the cell becomes -2, whose end is
    // at -10. A pointer outside the new segment leaves current at its old value.
    if (std::min(drawnAgain, baseAgain) <= v && v <= std::max(drawnAgain, baseAgain))
      current = current + core::Numeric(delta - (drawnAgain - v));
  } else {
    current = current + core::Numeric(delta);
  }
  // This also replaces the trial value stored above. Rounding follows the scale's span, so on a
  // range of 0 to 50 a value of 12.34 is stored as 12.3.
  m_sink->setValue(s, p, core::Value(current.round(dragDecimals(*valueScale))));
  if (PointViewBase* points = series->pointView()) points->setEditing(p, true);
  if (m_site) m_site->valueEditNotify(drag.cell, 0);
  // Marked stale before the sink is told, so that a layout made in response to valuesEdited
  // rebuilds the views from the new value.
  m_built = false;
  m_sink->valuesEdited();
  return true;
}

void ModelChartPresenter::endValueDrag(const ValueDragInfo& drag, bool cancel) {
  int32_t s = 0, p = 0;
  if (!findDragCell(drag, s, p)) return;
  // A finished drag needs no write, as the last dragValueTo has already stored the value; only
  // cancelling changes the cell.
  if (cancel) {
    m_sink->setValue(s, p, m_dragStartValue);
    m_dragStartValue = core::Value();
  }
  if (auto* series = m_plotArea
                         ? dynamic_cast<SeriesView*>(m_plotArea->findSeriesView(drag.cell.first))
                         : nullptr) {
    if (PointViewBase* points = series->pointView()) points->clearEditing();
    m_plotArea->hideDragValue(*series);
  }
  // The scales are released before the views are marked stale, so the next build may fit their
  // ranges to the final value.
  freezeValueScales(false);
  // The site hears 0 for each move, 1 for a finished drag and 2 for a cancelled one.
  if (m_site) m_site->valueEditNotify(drag.cell, cancel ? 2 : 1);
  invalidate();
}

}  // namespace chart
