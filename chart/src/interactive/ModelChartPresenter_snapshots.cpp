#include "interactive/ModelChartPresenter.h"

// Copies of what the render model laid out, for the host's own hit tests and overlays. They are
// read from the views of the last paint; once the chart has changed since (the presenter is
// stale, or the chart's series or points are no longer those the views were built from) they
// are refused, so that no copy mixes the old geometry with the new chart.

#include <cmath>

#include "engine/SeriesData.h"
#include "engine/SeriesInfo.h"
#include "interactive/ChartPresenterSource.h"
#include "paint/ChartSource.h"
#include "render_model/HitShape.h"
#include "render_model/LegendAreaView.h"
#include "render_model/PlotAreaView.h"
#include "render_model/PointScale.h"
#include "render_model/PointViewBase.h"
#include "render_model/ScaleDrawElement.h"
#include "render_model/SeriesDescription.h"
#include "render_model/SeriesView.h"
#include "render_model/ShapeElement.h"
#include "render_model/VerticalScaleElement.h"

namespace chart {

namespace {

/// The straight axis element of the scale view, null for none or a circular one.
std::shared_ptr<ScaleDrawElement> straightElementOf(ScaleView* scale) {
  if (!scale) return nullptr;
  std::shared_ptr<ScaleDrawElement> element = scale->drawElement();
  return element && !element->isCircular() ? element : nullptr;
}

bool isVertical(const ScaleDrawElement& element) {
  return dynamic_cast<const VerticalScaleElement*>(&element) != nullptr;
}

/// The region's geometry from a hit shape; false for a kind no region holds.
bool setRegionShape(const HitShape& shape, ChartHitRegion& region) {
  switch (shape.kind) {
    case HitShape::Rectangle: {
      const double l = shape.rect.x, t = shape.rect.y, r = shape.rect.x + shape.rect.width,
                   b = shape.rect.y + shape.rect.height;
      region.kind = ChartHitRegion::kQuadrilateral;
      region.coordinates = {l, l, r, r, t, b, b, t};
      return true;
    }
    case HitShape::Quadrilateral:
      region.kind = ChartHitRegion::kQuadrilateral;
      for (std::size_t i = 0; i < 4; ++i) {
        region.coordinates[i] = shape.xs[i];
        region.coordinates[4 + i] = shape.ys[i];
      }
      return true;
    case HitShape::RingSector: {
      const HitShape::Sector& s = shape.sector;
      region.kind = ChartHitRegion::kSector;
      region.coordinates = {double(s.centerX),      double(s.centerY),     s.start,
                            s.start + s.sweep,      double(s.radiusX),     double(s.radiusY),
                            double(s.innerRadiusX), double(s.innerRadiusY)};
      return true;
    }
    case HitShape::Segment:
      region.kind = ChartHitRegion::kSegment;
      region.coordinates = {shape.xs[0], shape.ys[0], shape.xs[1], shape.ys[1]};
      return true;
    default:
      return false;
  }
}

}  // namespace

bool ModelChartPresenter::snapshotIsCurrent() const {
  if (!m_built || !hasChart()) return false;
  const ChartSource& source = m_source->paintSource();
  return source.seriesCountInUse() == m_builtSeriesCount &&
         source.pointCountInUse() == m_builtPointCount;
}

bool ModelChartPresenter::scaleArea(core::Rect& rect, bool& vertical) {
  if (!m_plotArea || !snapshotIsCurrent()) return false;
  ScaleView* points = m_plotArea->findScaleView(kPointsScaleKey);
  if (!dynamic_cast<PointScale*>(points)) return false;
  std::shared_ptr<ScaleDrawElement> element = straightElementOf(points);
  if (!element) return false;
  rect = element->areaRect();
  vertical = isVertical(*element);
  return true;
}

std::vector<ChartHitRegion> ModelChartPresenter::regionsOf(ChartView* view) const {
  std::vector<ChartHitRegion> regions;
  if (!view || !hasChart() || !snapshotIsCurrent()) return regions;
  const std::vector<ShapeElement*> elements = sortedElementsOf(*view);
  const int32_t pointCount = m_source->paintSource().pointCountInUse();
  std::vector<HitShape> shapes;
  auto add = [&](const ShapeElement& element) {
    const ChartItemRef& item = element.itemRef();
    if (item.kind == ChartItemRef::None || !element.isVisible()) return;
    ChartHitRegion region;
    switch (item.kind) {
      case ChartItemRef::Series:
      case ChartItemRef::Value: {
        int32_t series = 0;
        if (!m_source->findSeriesIndexById(item.first, series)) return;
        region.series = series;
        region.point = ChartHitRegion::kWholeSeries;
        if (item.kind == ChartItemRef::Value) {
          // A point the chart no longer has gives no region.
          if (item.second < 0 || item.second >= pointCount) return;
          region.point = static_cast<int32_t>(item.second);
        }
        region.itemKind = ChartHitRegion::kRoleValue;
        break;
      }
      case ChartItemRef::Point: {
        int32_t point = 0;
        if (!m_source->findPointIndexById(item.first, point)) return;
        region.series = -1;
        region.point = point;
        region.itemKind = ChartHitRegion::kRolePoint;
        break;
      }
      default:
        region.series = static_cast<int32_t>(item.first);
        region.point = static_cast<int32_t>(item.second);
        region.itemKind = item.kind == ChartItemRef::SeriesItem ? ChartHitRegion::kRoleTrendline
                          : item.kind == ChartItemRef::ReferenceLine
                              ? ChartHitRegion::kRoleReferenceLine
                              : ChartHitRegion::kRoleReferenceBand;
        // A trend line's series is named by its whole key, as the chart's own regions name it.
        if (item.kind == ChartItemRef::SeriesItem) region.seriesKey = item.first;
        break;
    }
    shapes.clear();
    element.appendHitShapes(shapes);
    for (const HitShape& shape : shapes)
      if (setRegionShape(shape, region)) regions.push_back(region);
  };
  // Topmost first: the parts of an element, as the elements they stand for, last first.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const ShapeElement& element = **it;
    for (std::size_t k = element.partCount(); k > 0; --k) add(*element.part(k - 1));
    if (element.partCount() == 0) add(element);
  }
  return regions;
}

std::vector<ChartHitRegion> ModelChartPresenter::plotHitRegions() {
  return regionsOf(m_plotArea ? m_plotArea->content() : nullptr);
}

std::vector<ChartHitRegion> ModelChartPresenter::legendHitRegions() {
  return regionsOf(m_legendArea ? &m_legendArea->content() : nullptr);
}

std::vector<DrawnPoint> ModelChartPresenter::drawnPoints() {
  std::vector<DrawnPoint> points;
  if (!m_plotArea || !snapshotIsCurrent()) return points;
  for (const std::shared_ptr<PlotSeries>& plotSeries : m_plotArea->seriesViews()) {
    auto* series = dynamic_cast<SeriesView*>(plotSeries.get());
    // A hidden series (the summary one among them) draws no points, whatever it laid out before.
    if (!series || series->seriesKind() != SeriesView::Line || !series->isShown()) continue;
    if (PointViewBase* view = series->pointView()) view->appendDrawnPoints(points);
  }
  return points;
}

void ModelChartPresenter::axisGeometry(double* pointStart, double* pointEnd,
                                       core::GenericValue* firstPoint,
                                       core::GenericValue* lastPoint, double* valueStart,
                                       double* valueEnd, double* valueMin, double* valueMax,
                                       double* columnWidth, double*, double*) {
  if (!m_plotArea || !snapshotIsCurrent()) return;
  ScaleView* points = m_plotArea->findScaleView(kPointsScaleKey);
  ScaleView* values = m_plotArea->findScaleView(kValuesScaleKey);
  std::shared_ptr<ScaleDrawElement> pointAxis = straightElementOf(points);
  std::shared_ptr<ScaleDrawElement> valueAxis = straightElementOf(values);
  if (!pointAxis || !valueAxis) return;
  const std::optional<std::pair<double, double>> pointRange = points->range();
  const double first = pointRange ? pointRange->first : 0.0;
  const double last = pointRange ? pointRange->second : 0.0;
  auto* categories = dynamic_cast<PointScale*>(points);
  // Categories are counted from 1 on the scale and from 0 by the host.
  const double shift = categories ? 1.0 : 0.0;
  if (pointStart) *pointStart = pointAxis->valueToCoordinate(first);
  if (pointEnd) *pointEnd = pointAxis->valueToCoordinate(last);
  if (firstPoint) *firstPoint = core::GenericValue(first - shift);
  if (lastPoint) *lastPoint = core::GenericValue(last - shift);
  if (const std::optional<std::pair<double, double>> range = values->range()) {
    if (valueMin) *valueMin = range->first;
    if (valueMax) *valueMax = range->second;
  }
  if (valueStart && valueMin) *valueStart = valueAxis->valueToCoordinate(*valueMin);
  if (valueEnd && valueMax) *valueEnd = valueAxis->valueToCoordinate(*valueMax);
  if (columnWidth)
    *columnWidth = categories ? std::fabs(double(pointAxis->valueToCoordinate(first + 1.0)) -
                                          pointAxis->valueToCoordinate(first))
                              : 0.0;
}

std::vector<SeriesInfo> ModelChartPresenter::seriesInfos() {
  std::vector<SeriesInfo> infos;
  if (!m_plotArea || !snapshotIsCurrent()) return infos;
  for (const std::shared_ptr<PlotSeries>& plotSeries : m_plotArea->seriesViews()) {
    auto* series = dynamic_cast<SeriesView*>(plotSeries.get());
    PointViewBase* view = series ? series->pointView() : nullptr;
    if (!view) continue;
    SeriesDescription drawn;
    view->describeSeries(drawn);
    // The record holds the series' attributes as the chart keeps them (as the classic presenter
    // hands them out) with what the render model decided written over them: the colour it
    // fills with, the marker it draws (None for columns and slices) and the stacking it used.
    SeriesInfo info;
    if (drawn.seriesIndex >= kSummarySeriesIndex) m_source->seriesInfo(drawn.seriesIndex, info);
    info.Color = core::Color(core::argbToColorRef(drawn.colour));
    info.Marker = drawn.hasMarker ? drawn.markerKind : 0;
    info.StackType = drawn.stackMode;
    infos.push_back(std::move(info));
  }
  return infos;
}

// The render-model presenter gives no point records, pie rectangle or scatter roles.

std::vector<PointInfo> ModelChartPresenter::pointInfos() { return {}; }
bool ModelChartPresenter::pieGeometry(double&, double&, double&, double&) { return false; }
bool ModelChartPresenter::scatterSeriesRoles(int32_t&, std::vector<int32_t>&,
                                             std::vector<core::GenericValue>&) {
  return false;
}

std::vector<ScaleInfo> ModelChartPresenter::scaleInfos() {
  std::vector<ScaleInfo> infos;
  if (!m_plotArea || !snapshotIsCurrent()) return infos;
  for (const std::shared_ptr<ScaleView>& scale : m_plotArea->scaleViews()) {
    ScaleInfo info;
    if (const std::optional<std::pair<double, double>> range = scale->range()) {
      info.minimum = range->first;
      info.maximum = range->second;
      info.hasRange = true;
    }
    if (std::shared_ptr<ScaleDrawElement> element = straightElementOf(scale.get())) {
      info.pixelStart = element->valueToCoordinate(info.minimum);
      info.pixelEnd = element->valueToCoordinate(info.maximum);
      info.axisRect = element->areaRect();
      info.orientation = isVertical(*element) ? 1 : 0;
    }
    infos.push_back(info);
  }
  return infos;
}

core::Rect ModelChartPresenter::scaleAreaRect() {
  if (!m_plotArea || m_plotArea->scaleViews().empty() || !snapshotIsCurrent())
    return core::kEmptyRect;
  std::shared_ptr<ScaleDrawElement> element =
      straightElementOf(m_plotArea->scaleViews().front().get());
  return element ? element->areaRect() : core::kEmptyRect;
}

}  // namespace chart
