// The chart's selection by point and by rectangle for the classic presenter, over what the last
// paint recorded, and the copies of its recorded label regions.
#include <algorithm>
#include <cmath>

#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "interactive/ChartHitTest.h"
#include "interactive/ChartInteractionSlots.h"
#include "interactive/HitRegionSearch.h"
#include "interactive/SelectionOutlines.h"
#include "module/ProcessServices.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartServiceTables.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/ValueColors.h"
#include "painters/pie/PieGeometry.h"
#include "painters/scatter/ScatterPlot.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// Compared with the kind of a recorded label region, which decides whether its first field is read
// as a series or as a point index.
constexpr int32_t kLabelSeries = 0;
constexpr int32_t kLabelPoint = 1;
constexpr int32_t kLabelTrendline = 2;
// Written into a copied region for the index that its label kind does not have.
constexpr int32_t kNoIndex = -2;
constexpr int32_t kCircleMarker = 2;
constexpr int32_t kShadedBallMarker = 6;
// The circle that stands for a value drawn without a marker.
constexpr double kPointMarkerSize = 2.0;
// Turns slice angles into those of the sector path, which run the other way round from a
// perpendicular axis.
constexpr double kHalfPi = 1.57079632679489661923;

/// The types whose values the classic presenter finds by their hover markers and selects by
/// their drawn points: those drawn with markers or point grids.
bool isMarkedPointType(ChartType type) {
  // Scatter and Bubble are left out because a click finds their values through hit regions, and a
  // rectangle handles them in a branch of its own.
  return (isConnectedPointsType(type) && !isScatterOrBubbleType(type)) ||
         isTypeInCeilTapeWaterfallSurfaceSet(type);
}

/// The first label region in store order that holds the point and whose kind accept lets through.
template <class Accept>
const LegendRegion* findLabelRegion(const std::vector<LegendRegion>& regions, const core::Point& at,
                                    Accept accept) {
  // Where labels overlap, the one stored earlier wins. The result points into the caller's vector,
  // so that vector has to outlive it.
  for (const LegendRegion& region : regions)
    if (accept(region.kind) && quadContainsPoint(region.x, region.y, at.x, at.y)) return &region;
  return nullptr;
}

/// Exclusive: the item becomes the only selected object unless it is selected already;
/// otherwise it is toggled and the answer is true.
template <class Contains, class Add, class Toggle>
bool selectItem(ChartSelectedObjects& selection, bool exclusive, Contains contains, Add add,
                Toggle toggle) {
  // The three callables let points, series and values share this rule.
  if (!exclusive) {
    toggle();
    return true;
  }
  // An exclusive pick of an already selected item changes nothing, not even the others: with A and
  // B selected, picking A keeps both and answers false.
  if (contains()) return false;
  selection.clear();
  return add();
}

bool selectSeries(ChartSelectedObjects& selection, int64_t id, bool exclusive) {
  return selectItem(
      selection, exclusive, [&] { return selection.containsSeries(id); },
      [&] { return selection.addSeries(id); }, [&] { selection.toggleSeries(id); });
}

bool selectPoint(ChartSelectedObjects& selection, int64_t id, bool exclusive) {
  return selectItem(
      selection, exclusive, [&] { return selection.containsPoint(id); },
      [&] { return selection.addPoint(id); }, [&] { selection.togglePoint(id); });
}

// A value is identified by the pair of its series id and point id, so both are needed to find, add
// or toggle it.
bool selectValue(ChartSelectedObjects& selection, int64_t series, int64_t point, bool exclusive) {
  return selectItem(
      selection, exclusive, [&] { return selection.containsValue(series, point); },
      [&] { return selection.addValue(series, point); },
      [&] { selection.toggleValue(series, point); });
}

}  // namespace

std::optional<LegendRegion> ChartInteractionSlots::findLabelRegionAt(
    const core::Point& point) const {
  // Held in a local because the search returns a pointer into it; the region found is then copied
  // into the result before the vector goes.
  const std::vector<LegendRegion> regions = secondaryHitRegions(ownRecords());
  const LegendRegion* found = findLabelRegion(regions, point, [](int32_t) { return true; });
  return found ? std::optional<LegendRegion>(*found) : std::nullopt;
}

bool ChartInteractionSlots::selectLabelAt(const core::Point& point, bool exclusive) {
  // The qualified call is needed: the local variable hides the method of the same name, even in
  // its own initializer.
  ChartSelectedObjects* selection = ChartPaintSlots::selection();
  if (!selection) return false;
  const std::vector<LegendRegion> regions = secondaryHitRegions(ownRecords());
  // Other kinds are refused inside the search, not after it, so a trend line's label does not
  // block a series or point label that it overlaps.
  const LegendRegion* region = findLabelRegion(
      regions, point, [](int32_t kind) { return kind == kLabelSeries || kind == kLabelPoint; });
  if (!region) return false;
  // The label holds an index while the selection keeps ids, hence the lookup. The index goes in
  // directly, without the display-to-model mapping that recorded values need.
  if (region->kind == kLabelPoint)
    return selectPoint(*selection, getPointIdAt(region->first), exclusive);
  return selectSeries(*selection, getSeriesIdAt(region->first), exclusive);
}

// Adds the categories spanned by the rectangle's corners to the selection and keeps what was
// selected before. The answer is true when at least one point was newly added.
bool ChartInteractionSlots::addPointsInRect(const core::Rect& rect) {
  const int32_t count = dataSets().inUse().PointCount;
  ChartSelectedObjects* selection = ChartPaintSlots::selection();
  if (count <= 0 || !selection) return false;
  // A rectangle without extent in both directions counts as a click and toggles the label under
  // it. With extent in just one direction it still selects a range.
  if (rect.width() <= 0 && rect.height() <= 0) return selectLabelAt(rect.center(), false);
  ChartHitTest hits(*this);
  double unused = 0.0;
  // Clamping turns a corner outside the categories into the nearest end one. It needs a count of
  // at least 1, which the early return ensures, since the upper bound would otherwise lie below 0.
  int32_t first = std::clamp(hits.categoryAtPoint(rect.topLeft(), unused), 0, count - 1);
  int32_t last = std::clamp(hits.categoryAtPoint(rect.bottomRight(), unused), 0, count - 1);
  // The corners can yield categories in descending order; 5 and 2 become the range 2 to 5, which
  // the loop needs.
  if (first > last) std::swap(first, last);
  const bool stock = isStockType(chartTypeOf(props().ChartType));
  bool changed = false;
  // For a stock chart a range of 0 to 9 adds points 0, 4 and 8.
  for (int32_t i = first; i <= last; ++i) {
    // Stock points come in records of four; the first of each stands for the category.
    if (stock && i % 4 != 0) continue;
    if (selection->addPoint(getPointIdAt(i))) changed = true;
  }
  return changed;
}

bool ChartInteractionSlots::selectValueAt(const core::Point& point, bool exclusive) {
  ChartSelectedObjects* selection = ChartPaintSlots::selection();
  if (!selection) return false;
  // Series labels are tried before the values, so a label drawn over a value takes the click. A
  // point's label is ignored here and the search goes on to the values.
  const std::vector<LegendRegion> labels = secondaryHitRegions(ownRecords());
  if (const LegendRegion* label =
          findLabelRegion(labels, point, [](int32_t kind) { return kind == kLabelSeries; }))
    return selectSeries(*selection, getSeriesIdAt(label->first), exclusive);

  int32_t series = 0;
  int32_t pointIndex = 0;
  if (isMarkedPointType(chartTypeOf(props().ChartType))) {
    // On these types a value is found only when it is the hovered one.
    if (!findHighlightMarkerAt(ownRecords().highlightMarkers(), point, series, pointIndex))
      return false;
    // Markers record the series by its display position, while ids are looked up by model index.
    series = calculator().toModelSeriesIndex(series);
  } else {
    // A value region carries a display position that must be mapped; a scatter line region's
    // series is used as the model index as it stands. Regions of other roles select nothing.
    const ChartHitRegion* region = findRegionAtPoint(point);
    if (!region) return false;
    if (region->itemKind == ChartHitRegion::kRoleValue)
      series = calculator().toModelSeriesIndex(region->series);
    else if (region->itemKind == ChartHitRegion::kRoleScatterLine)
      series = region->series;
    else
      return false;
    pointIndex = region->point;
  }
  return selectValue(*selection, getSeriesIdAt(series), getPointIdAt(pointIndex), exclusive);
}

bool ChartInteractionSlots::selectValuesInRect(
    const core::Rect& rect, bool collect, bool toggle,
    std::vector<std::shared_ptr<ShapeElement>>* outlines) {
  ChartSelectedObjects* selection = ChartPaintSlots::selection();
  // Two modes share the geometry below: collecting appends outlines and leaves the selection
  // alone, otherwise the selection is changed. Asking to collect without a list falls back to
  // selecting. The selection may be null only while collecting, so the select helper must not be
  // called in that mode.
  const bool collecting = collect && outlines;
  if (!collecting && !selection) return false;
  // Outline paths are made on a measuring target of the host's kind.
  com::ComPtr<grphcs::IGraphics> target;
  if (collect) target = createGraphics(1, 1, 0);
  const ChartType type = chartTypeOf(props().ChartType);
  const ValueColors colors(paintContext(nullptr, false));
  bool changed = false;
  auto select = [&](int32_t displaySeries, int32_t point, bool mapSeries) {
    const int32_t model =
        mapSeries ? calculator().toModelSeriesIndex(displaySeries) : displaySeries;
    const int64_t s = getSeriesIdAt(model);
    const int64_t p = getPointIdAt(point);
    // A toggle counts as a change each time, whereas adding counts only when the value was not yet
    // selected.
    if (toggle) {
      selection->toggleValue(s, p);
      changed = true;
    } else if (selection->addValue(s, p)) {
      changed = true;
    }
  };
  auto selectRegions = [&](auto accept, auto outline) {
    std::deque<ChartHitRegion>& regions = ownRecords().hitRegions();
    // Marks regions already outlined, so that an item made of several regions is not outlined
    // again when the loop reaches its next one.
    std::vector<bool> visited(regions.size(), false);
    auto sameItem = [&](std::size_t a, std::size_t b) {
      return regions[a].itemKind == regions[b].itemKind && regions[a].series == regions[b].series &&
             regions[a].point == regions[b].point;
    };
    for (std::size_t i = 0; i < regions.size(); ++i) {
      const ChartHitRegion& region = regions[i];
      if (visited[i] || region.itemKind != ChartHitRegion::kRoleValue || !accept(region) ||
          !region.intersectsRect(rect))
        continue;
      if (!collecting) {
        select(region.series, region.point, true);
        continue;
      }
      // The regions recorded next to this one for the same item are one outline with it.
      std::size_t first = i;
      while (first > 0 && !visited[first - 1] && sameItem(first - 1, i)) --first;
      std::size_t last = i;
      while (last + 1 < regions.size() && sameItem(last + 1, i)) ++last;
      // If regions 4, 5 and 6 belong to one item and only 5 touches the rectangle, all three are
      // outlined, giving the item's whole shape.
      for (std::size_t k = first; k <= last; ++k) {
        visited[k] = true;
        outline(regions[k]);
      }
    }
  };
  auto regionOutline = [&](const ChartHitRegion& region) {
    appendRegionOutline(target.get(), region, *outlines);
  };
  auto markerOutline = [&](const DrawnPoint& drawn, int32_t kind, double size, uint32_t color) {
    outlines->push_back(std::make_shared<MarkerOutline>(drawn.position.x, drawn.position.y, size,
                                                        kind, grphcs::BrushSpec(color)));
  };
  // Automatic markers are chosen by display position, as the legend entries do, so the outline has
  // the same marker as the legend's sample.
  auto seriesMarkerKind = [&](int32_t display, int32_t marker) {
    return marker == kMarkerAuto || marker == kMarkerAuto + 1
               ? ChartServiceTables::cycleCode(display)
               : marker;
  };
  // Colours are asked for by display position but series records by model index; mixing the two
  // would go wrong once the orders differ. Step series and those not drawn as lines get the small
  // circle.
  auto pointOutline = [&](const DrawnPoint& drawn) {
    const int32_t model = calculator().toModelSeriesIndex(drawn.series);
    const SeriesData* series = getRenderSeries(model);
    if (series && isLineSeries(model) && type != ChartType::Step)
      markerOutline(drawn, seriesMarkerKind(drawn.series, series->Marker), series->Line.width(),
                    colors.seriesColor(drawn.series));
    else
      markerOutline(drawn, kCircleMarker, kPointMarkerSize, colors.seriesColor(drawn.series));
  };
  auto scatterOutline = [&](const DrawnPoint& drawn) {
    const int32_t model = calculator().toModelSeriesIndex(drawn.series);
    // Unlike in the other outlines, the colour first passes through the selection highlight, which
    // takes the model index.
    uint32_t color = colors.applySelectionHighlight(colors.seriesColor(drawn.series), model, false);
    if (type != ChartType::Bubble) {
      const SeriesData* series = getRenderSeries(model);
      if (series)
        markerOutline(drawn, seriesMarkerKind(drawn.series, series->Marker), series->Line.width(),
                      color);
      return;
    }
    double size = scatterPlot() ? scatterPlot()->getBubbleDiameter(drawn.series, drawn.point) /
                                      getScaleFactor()
                                : 0.0;
    // A negative diameter is drawn at its absolute size with colour 0: -12 becomes 12.
    if (size < 0) {
      size = -size;
      color = 0;
    }
    markerOutline(drawn, props().Gradient ? kShadedBallMarker : kCircleMarker, size, color);
  };
  auto pieOutline = [&](const ChartHitRegion& region) {
    const PieSlice* slice = calculator().pieSlice(calculator().toModelSeriesIndex(region.series));
    // The horizontal radius is also the divisor of the path's last argument, so it must be
    // positive. Radii of 100 and 60 give a ratio of 0.6.
    if (!slice || !target || calculator().pieRadiusX <= 0) return;
    const core::Point centre = pieSliceCentre(calculator(), *slice);
    com::ComPtr<grphcs::GraphicsPath> path = add_sector_to_path(
        target.get(), grphcs::PointF{static_cast<float>(centre.x), static_cast<float>(centre.y)},
        kHalfPi - slice->sliceStart, kHalfPi - slice->sliceEnd, 0.0, calculator().pieRadiusX,
        static_cast<double>(calculator().pieRadiusY) / calculator().pieRadiusX);
    if (path) outlines->push_back(std::make_shared<PathOutline>(std::move(path)));
  };
  auto selectDrawnPoints = [&](auto outline) {
    std::vector<DrawnPoint> inside;
    drawnPointsInRect(ownRecords().drawnPoints(), rect, inside);
    for (const DrawnPoint& drawn : inside) {
      if (collecting)
        outline(drawn);
      else
        select(drawn.series, drawn.point, true);
    }
  };

  if (isColumnOrBarType(type)) {
    // Series drawn as lines inside a flat or 3-D column chart are selected by their points.
    const bool hasLineSeries = isColumnOrBarNonNormalizedType(type);
    // On types that allow line series, those with representation 1 are refused here and left to
    // the drawn points below. A series without a record counts as a column.
    selectRegions(
        [&](const ChartHitRegion& region) {
          if (!hasLineSeries) return true;
          const SeriesData* series =
              getRenderSeries(calculator().toModelSeriesIndex(region.series));
          return !series || series->GraphicalRepresentationType != 1;
        },
        regionOutline);
    if (hasLineSeries) selectDrawnPoints(pointOutline);
  } else if (isScatterOrBubbleType(type)) {
    selectDrawnPoints(scatterOutline);
  } else if (isMarkedPointType(type)) {
    selectDrawnPoints(pointOutline);
  } else if (isPieOrDonutType(type)) {
    selectRegions(
        [](const ChartHitRegion& region) { return region.kind == ChartHitRegion::kSector; },
        pieOutline);
  } else {
    selectRegions([](const ChartHitRegion&) { return true; }, regionOutline);
  }
  // Collecting answers false even when outlines were appended, because the selection did not
  // change.
  return !collecting && changed;
}

void ChartInteractionSlots::getSecondaryHitRegions(std::vector<ChartHitRegion>& out) {
  out.clear();
  for (const LegendRegion& label : secondaryHitRegions(ownRecords())) {
    ChartHitRegion region;
    region.kind = ChartHitRegion::kQuadrilateral;
    // The four x values come first, then the four y values: corner 2 is at coordinates 2 and 6.
    for (std::size_t i = 0; i < 4; ++i) {
      region.coordinates[i] = label.x[i];
      region.coordinates[i + 4] = label.y[i];
    }
    switch (label.kind) {
      case kLabelSeries:
        // A series label becomes a value region without a point, which is how a reader tells it
        // from a single value.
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
        region.seriesKey = label.seriesKey;
        region.itemKind = ChartHitRegion::kRoleTrendline;
        break;
      default:
        // Other kinds pass through unchanged as the item kind, with neither index set.
        region.series = kNoIndex;
        region.point = kNoIndex;
        region.itemKind = label.kind;
        break;
    }
    out.push_back(region);
  }
}

}  // namespace chart
