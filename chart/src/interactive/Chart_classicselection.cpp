// The chart's selection by point and by rectangle for the classic presenter, over what the last
// paint recorded, and the copies of its recorded label regions.
#include <algorithm>

#include "Chart.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/NotImplemented.h"
#include "interactive/ChartHitTest.h"
#include "interactive/ChartSelectedObjects.h"
#include "interactive/HitRegionSearch.h"

namespace chart {

namespace {

constexpr int32_t kLabelSeries = 0;
constexpr int32_t kLabelPoint = 1;
constexpr int32_t kLabelTrendline = 2;
// Fills the series or point slot of an exported label region that has no such index. It is
// negative, so it cannot be confused with a real index, which counts from 0.
constexpr int32_t kNoIndex = -2;

/// The types whose values the classic presenter finds by their hover markers and selects by
/// their drawn points: those drawn with markers or point grids.
bool isMarkedPointType(ChartType type) {
  // Scatter and bubble types are taken out of the connected-points half because selectValueAt
  // looks for their values in the hit regions, not in the hover markers. selectValuesInRect
  // selects by drawn points for them too, so it has to name them next to this predicate.
  return (isConnectedPointsType(type) && !isScatterOrBubbleType(type)) || isTypeInCeilTapeWaterfallSurfaceSet(type);
}

/// The first label region in store order that holds the point and whose kind accept lets through.
template <class Accept>
const LegendRegion* findLabelRegion(const std::vector<LegendRegion>& regions, const core::Point& at, Accept accept) {
  // The kind is tested before the geometry, so a region of a refused kind does not hide an
  // accepted one that overlaps it. The answer points into the vector passed in and is good only
  // while that vector stays unchanged.
  for (const LegendRegion& region : regions)
    if (accept(region.kind) && quadContainsPoint(region.x, region.y, at.x, at.y)) return &region;
  return nullptr;
}

/// Exclusive: the item becomes the only selected object unless it is selected already;
/// otherwise it is toggled and the answer is true.
template <class Contains, class Add, class Toggle>
bool selectItem(ChartSelectedObjects& selection, bool exclusive, Contains contains, Add add, Toggle toggle) {
  // Toggling reports a change whether the item was added or removed. In exclusive mode an item
  // that is already selected leaves the whole selection alone: with A and B selected, an exclusive
  // pick of A keeps both and answers false. The contains test must come before clear, which would
  // make it fail each time.
  if (!exclusive) {
    toggle();
    return true;
  }
  if (contains()) return false;
  selection.clear();
  return add();
}

// The selection holds ids, not indexes, so callers translate with getSeriesIdAt or getPointIdAt
// first.
bool selectSeries(ChartSelectedObjects& selection, int64_t id, bool exclusive) {
  return selectItem(
      selection, exclusive, [&] { return selection.containsSeries(id); }, [&] { return selection.addSeries(id); },
      [&] { selection.toggleSeries(id); });
}

bool selectPoint(ChartSelectedObjects& selection, int64_t id, bool exclusive) {
  return selectItem(
      selection, exclusive, [&] { return selection.containsPoint(id); }, [&] { return selection.addPoint(id); },
      [&] { selection.togglePoint(id); });
}

// A value is identified by its series id and point id together, in that order. Both are plain
// int64_t, so the compiler will not notice if they are swapped.
bool selectValue(ChartSelectedObjects& selection, int64_t series, int64_t point, bool exclusive) {
  return selectItem(
      selection, exclusive, [&] { return selection.containsValue(series, point); },
      [&] { return selection.addValue(series, point); }, [&] { selection.toggleValue(series, point); });
}

}  // namespace

// Accepts every kind of label, trend line labels included, unlike the selection methods, which
// filter by kind.
const LegendRegion* Chart::findLabelRegionAt(const core::Point& point) const {
  return findLabelRegion(m_paintRecords.legendRegions(), point, [](int32_t) { return true; });
}

// Only series and point labels can be selected here; the filter passes over a trend line label, so
// a series label beneath it is still found. The region's first field is a point index or a series
// index depending on its kind, which is why the kind is checked before the id is looked up.
bool Chart::selectLabelAt(const core::Point& point, bool exclusive) {
  ChartSelectedObjects* selection = selectedObjects();
  if (!selection) return false;
  const LegendRegion* region = findLabelRegion(m_paintRecords.legendRegions(), point, [](int32_t kind) {
    return kind == kLabelSeries || kind == kLabelPoint;
  });
  if (!region) return false;
  if (region->kind == kLabelPoint) return selectPoint(*selection, getPointIdAt(region->first), exclusive);
  return selectSeries(*selection, getSeriesIdAt(region->first), exclusive);
}

bool Chart::addPointsInRect(const core::Rect& rect) {
  const int32_t count = *m_pointCountInUse;
  ChartSelectedObjects* selection = selectedObjects();
  // The count test also protects the clamps below: with no points their upper bound would be -1,
  // under the lower bound 0, which std::clamp does not allow.
  if (count <= 0 || !selection) return false;
  // A rectangle without width and height is a click, and toggles the label under it. One that is
  // flat in a single direction still goes on to select a range of categories.
  if (rect.width() <= 0 && rect.height() <= 0) return selectLabelAt(rect.center(), false);
  ChartHitTest hits(*this);
  double unused = 0.0;
  // Corners outside the categories are pulled to the nearest end, and the two are swapped if they
  // come in descending order. With 12 points, corner answers of 14 and 3 become 11 and 3, and the
  // loop runs from 3 to 11.
  int32_t first = std::clamp(hits.categoryAtPoint(rect.topLeft(), unused), 0, count - 1);
  int32_t last = std::clamp(hits.categoryAtPoint(rect.bottomRight(), unused), 0, count - 1);
  if (first > last) std::swap(first, last);
  const bool stock = isStockType(chartTypeOf(m_props.ChartType));
  bool changed = false;
  // Points are added to what is already selected, and the result is true if at least one addPoint
  // reported a change. On a stock chart a range of 4 to 11 adds points 4 and 8.
  for (int32_t i = first; i <= last; ++i) {
    // Stock points come in records of four; the first of each stands for the category.
    if (stock && i % 4 != 0) continue;
    if (selection->addPoint(getPointIdAt(i))) changed = true;
  }
  return changed;
}

bool Chart::selectValueAt(const core::Point& point, bool exclusive) {
  ChartSelectedObjects* selection = selectedObjects();
  if (!selection) return false;
  // Series labels take precedence over values, so a click on a label drawn across a column selects
  // the series. Point and trend line labels are ignored here and do not block the value below
  // them.
  if (const LegendRegion* label = findLabelRegion(m_paintRecords.legendRegions(), point,
                                                  [](int32_t kind) { return kind == kLabelSeries; }))
    return selectSeries(*selection, getSeriesIdAt(label->first), exclusive);

  int32_t series = 0;
  int32_t pointIndex = 0;
  if (isMarkedPointType(chartTypeOf(m_props.ChartType))) {
    // On these types a value is found only when it is the hovered one.
    if (!findHighlightMarkerAt(m_paintRecords.highlightMarkers(), point, series, pointIndex)) return false;
    // Hover markers carry display series indexes, while getSeriesIdAt is called with model indexes
    // throughout, so the index is mapped first.
    series = m_calculator.toModelSeriesIndex(series);
  } else {
    // The role of the region decides how its series is read: a value region holds a display index
    // that needs mapping, a scatter line region is used as it stands. A region with another role
    // selects nothing.
    const ChartHitRegion* region = findRegionAtPoint(point);
    if (!region) return false;
    if (region->itemKind == ChartHitRegion::kRoleValue)
      series = m_calculator.toModelSeriesIndex(region->series);
    else if (region->itemKind == ChartHitRegion::kRoleScatterLine)
      series = region->series;
    else
      return false;
    pointIndex = region->point;
  }
  return selectValue(*selection, getSeriesIdAt(series), getPointIdAt(pointIndex), exclusive);
}

bool Chart::selectValuesInRect(const core::Rect& rect, bool collect, bool toggle,
                               std::vector<std::shared_ptr<ShapeElement>>* outlines) {
  if (collect && outlines) notImplemented("outline shapes of a rectangle selection preview");
  ChartSelectedObjects* selection = selectedObjects();
  // With collect set, the selection is not touched and the answer is false, whatever the rectangle
  // covers.
  if (collect || !selection) return false;
  const ChartType type = chartTypeOf(m_props.ChartType);
  bool changed = false;
  // Turns a recorded pair into ids and applies it. Toggling always counts as a change, adding
  // counts when addValue reports one. Nothing is cleared first, so values selected earlier stay
  // selected.
  auto select = [&](int32_t displaySeries, int32_t point, bool mapSeries) {
    const int32_t model = mapSeries ? m_calculator.toModelSeriesIndex(displaySeries) : displaySeries;
    const int64_t s = getSeriesIdAt(model);
    const int64_t p = getPointIdAt(point);
    if (toggle) {
      selection->toggleValue(s, p);
      changed = true;
    } else if (selection->addValue(s, p)) {
      changed = true;
    }
  };
  // Goes over the regions recorded by the last paint, keeping value regions that pass accept and
  // intersect the rectangle; a partly covered column is enough.
  auto selectRegions = [&](auto accept) {
    for (const ChartHitRegion& region : m_paintRecords.hitRegions())
      if (region.itemKind == ChartHitRegion::kRoleValue && accept(region) && region.intersectsRect(rect))
        select(region.series, region.point, true);
  };
  auto selectDrawnPoints = [&] {
    std::vector<DrawnPoint> inside;
    drawnPointsInRect(m_paintRecords.drawnPoints(), rect, inside);
    for (const DrawnPoint& drawn : inside) select(drawn.series, drawn.point, true);
  };

  if (isColumnOrBarType(type)) {
    // Series drawn as lines inside a flat or 3-D column chart are selected by their points.
    const bool hasLineSeries = isColumnOrBarNonNormalizedType(type);
    selectRegions([&](const ChartHitRegion& region) {
      if (!hasLineSeries) return true;
      // The region's series is a display index and has to be mapped before the render series is
      // fetched. A series without data is treated as a column, so its regions still count.
      const SeriesData* series = getRenderSeries(m_calculator.toModelSeriesIndex(region.series));
      return !series || series->GraphicalRepresentationType != 1;
    });
    if (hasLineSeries) selectDrawnPoints();
  } else if (isScatterOrBubbleType(type) || isMarkedPointType(type)) {
    selectDrawnPoints();
  } else if (isPieOrDonutType(type)) {
    selectRegions([](const ChartHitRegion& region) { return region.kind == ChartHitRegion::kSector; });
  } else {
    selectRegions([](const ChartHitRegion&) { return true; });
  }
  return changed;
}

// Replaces the contents of out with one quadrilateral per recorded label, in store order.
void Chart::getSecondaryHitRegions(std::vector<ChartHitRegion>& out) {
  out.clear();
  for (const LegendRegion& label : m_paintRecords.legendRegions()) {
    ChartHitRegion region;
    region.kind = ChartHitRegion::kQuadrilateral;
    for (std::size_t i = 0; i < 4; ++i) {
      // The four x values come first and the four y values after them: corner 2 goes to slots 2
      // and 6.
      region.coordinates[i] = label.x[i];
      region.coordinates[i + 4] = label.y[i];
    }
    switch (label.kind) {
      case kLabelSeries:
        region.series = label.first;
        region.point = kNoIndex;
        region.itemKind = ChartHitRegion::kRoleValue;
        break;
      case kLabelPoint:
        region.series = kNoIndex;
        region.point = label.first;
        region.itemKind = ChartHitRegion::kRolePoint;
        break;
      case kLabelTrendline:
        // The trend line's number and its series' key.
        region.series = label.first;
        region.point = label.second;
        region.itemKind = ChartHitRegion::kRoleTrendline;
        break;
      // A label of another kind passes its own kind on as the role, with neither a series nor a
      // point index.
      default:
        region.series = kNoIndex;
        region.point = kNoIndex;
        region.itemKind = label.kind;
        break;
    }
    out.push_back(region);
  }
}

}  // namespace chart
