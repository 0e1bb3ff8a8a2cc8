/*
 * Answers what lies at a position by searching the records that a paint left in ownRecords(): item
 * regions, highlight markers, legend and text quadrilaterals, and ring sectors. The searches
 * therefore depend on an earlier paint, and empty records give no hit. A found region carries
 * indices as painted, which itemRefForRegion turns into an item reference with ids and
 * overlayItemToolTip into a text. For value regions the series index must pass through
 * toModelSeriesIndex before it can address the model. Questions about categories and values go to
 * ChartHitTest and ChartValueHits objects created for the call.
 */
#include "interactive/ChartInteractionSlots.h"

// The operations of the main interface that ask what lies under a point of the chart as the last
// interactive paint drew it, and the hit helpers the classic presenter shares.

#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/ReferenceInterfaces.h"
#include "interactive/ChartHitTest.h"
#include "interactive/ChartValueHits.h"
#include "interactive/HitRegionSearch.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartItemRef.h"
#include "paint/HitRecord.h"
#include "paint/PaintRecords.h"
#include "paint/TrendlineToolTip.h"
#include "painters/scatter/ScatterPlot.h"

#include <cmath>

namespace chart {

namespace {

// Both reaches are multiplied by scaleFactor() in markerHitRadius; the second also grows with the
// series' line width.
constexpr double kAreaMarkerReach = 8.0;
constexpr double kMarkerReachPerWidth = 4.0;

/// The point's id, or -1 for an index before the first point (the id lookup refuses those).
int64_t pointIdOf(IChart& chart, int32_t point) {
  return point >= 0 ? chart.getPointIdAt(point) : -1;
}

}  // namespace

void ChartInteractionSlots::hitTest(const core::Point& point, HitTestResult& result,
                                    bool allPointValues, bool hoverOnly) {
  ChartHitTest(*this).run(point, result, allPointValues, hoverOnly);
}

double ChartInteractionSlots::categoryCoordinate(int32_t j, int32_t k) {
  return ChartHitTest(*this).categoryCoordinate(j, k);
}

int32_t ChartInteractionSlots::categoryAtPoint(const core::Point& point, double& centre) {
  return ChartHitTest(*this).categoryAtPoint(point, centre);
}

ChartValueHits ChartInteractionSlots::valueHits() { return ChartValueHits(*this); }

// The meaning of region.series and region.point depends on itemKind, so each case reads them its
// own way. A kind without a case gives a default-constructed reference.
ChartItemRef ChartInteractionSlots::itemRefForRegion(const ChartHitRegion& region) {
  ChartItemRef item;
  switch (region.itemKind) {
    case ChartHitRegion::kRoleValue: {
      // A value region holds the series' painted position, which can differ from its model index;
      // looking up the id without the conversion could name another series.
      const int64_t series = getSeriesIdAt(currentCalculator().toModelSeriesIndex(region.series));
      if (region.point == ChartHitRegion::kWholeSeries)
        item.setSeries(series);
      else
        item.setSeriesPoint(series, pointIdOf(*this, region.point));
      break;
    }
    case ChartHitRegion::kRolePoint:
      item = ChartItemRef{ChartItemRef::Point, pointIdOf(*this, region.point), 0};
      break;
    case ChartHitRegion::kRoleTrendline:
    case ChartHitRegion::kRoleTrendlineLabel:
      // Trend lines are identified by the whole series key, with region.point holding the trend
      // line's number rather than a data point, so no id lookup takes place.
      item = ChartItemRef{ChartItemRef::SeriesItem, region.seriesKey, region.point};
      break;
    case ChartHitRegion::kRoleScatterLine:
      // Unlike a value region, a scatter line's series index goes to the id lookup without
      // conversion.
      item.setSeriesPoint(getSeriesIdAt(region.series), pointIdOf(*this, region.point));
      break;
    case ChartHitRegion::kRoleReferenceBand:
      item = ChartItemRef{ChartItemRef::ReferenceBand, region.series, region.point};
      break;
    case ChartHitRegion::kRoleReferenceLine:
      item = ChartItemRef{ChartItemRef::ReferenceLine, region.series, region.point};
      break;
    default:
      break;
  }
  return item;
}

// Takes a model series index, since renderSeries is asked with it directly. The result is 0 for a
// bubble chart without a plot and for a series without a record.
double ChartInteractionSlots::markerHitRadius(int32_t series, int32_t point) {
  using enum ChartType;
  const ChartType type = chartTypeOf(props().ChartType);
  if (isAreaType(type) || type == Step || isTypeInCeilTapeWaterfallSurfaceSet(type))
    return kAreaMarkerReach * scaleFactor();
  if (type == Bubble)
    return scatterPlot() ? std::fabs(scatterPlot()->getBubbleDiameter(series, point)) : 0.0;
  const SeriesData* record = renderSeries(series);
  if (!record) return 0.0;
  // A line width of 2 at a scale factor of 1.5 gives 4 * 2 * 1.5 = 12.
  return kMarkerReachPerWidth * static_cast<uint32_t>(record->Line.width()) * scaleFactor();
}

ChartHitRegion* ChartInteractionSlots::findRegionAtPoint(const core::Point& point) {
  // The namespace must be spelled out: inside the class the unqualified name finds this
  // one-argument method and hides the free function.
  return chart::findRegionAtPoint(ownRecords(), point);
}

// Finds a series drawn with representation type 1 inside a column or bar chart. Regions of other
// series are passed over by the predicate, so one lying on top does not block the search.
ChartHitRegion* ChartInteractionSlots::findLineSeriesRegionAt(const core::Point& point) {
  if (!isColumnOrBarNonNormalizedType(chartTypeOf(props().ChartType))) return nullptr;
  const ChartCalculator& calculation = currentCalculator();
  return findRegionAt(ownRecords(), point, [&](const ChartHitRegion& region) {
    if (region.itemKind != ChartHitRegion::kRoleValue) return false;
    // The region's index is converted first because renderSeries expects model order; a series
    // without a record is no match.
    const SeriesData* record = renderSeries(calculation.toModelSeriesIndex(region.series));
    return record && record->GraphicalRepresentationType == 1;
  });
}

bool ChartInteractionSlots::findMarkerAt(const core::Point& point, int32_t& series,
                                         int32_t& point2) {
  return findHighlightMarkerAt(ownRecords().highlightMarkers(), point, series, point2);
}

tql::WString ChartInteractionSlots::trendlineToolTip(int64_t seriesKey, int32_t number,
                                                     bool secondText) {
  // If there is no such trend line, or it does not offer ITrendline, the text is empty.
  com::ComPtr<ITrendline> line =
      com::queryInterface<ITrendline>(getTrendline(seriesKey, number).get());
  return line ? trendlineToolTipText(*line, secondText) : tql::WString();
}

tql::WString ChartInteractionSlots::overlayItemToolTip(const ChartHitRegion& region) {
  switch (region.itemKind) {
    case ChartHitRegion::kRoleTrendline:
    case ChartHitRegion::kRoleTrendlineLabel:
      // The curve and its label share one key and number; the item kind alone decides which of the
      // two texts is shown.
      return trendlineToolTip(region.seriesKey, region.point,
                              region.itemKind == ChartHitRegion::kRoleTrendlineLabel);
    case ChartHitRegion::kRoleReferenceBand:
    case ChartHitRegion::kRoleReferenceLine: {
      // Reference items deliver a text in several languages, from which the current one is picked.
      core::LocalWString text;
      getItemToolTip(text, region.series, region.point, region.itemKind);
      return text.selectString(currentLanguage());
    }
    default:
      return {};
  }
}

bool ChartInteractionSlots::findValueAtPoint(const core::Point& point, int32_t& series,
                                             int32_t& pointIndex, int32_t& kind) {
  const ChartType type = chartTypeOf(props().ChartType);
  // Connected-point charts and the types of this set are hit through their markers, not their
  // regions. A marker search yields no item kind, so 0 is reported.
  if (chart::isConnectedPointsType(type) || isTypeInCeilTapeWaterfallSurfaceSet(type)) {
    if (!findMarkerAt(point, series, pointIndex)) return false;
    kind = 0;
    return true;
  }
  const ChartHitRegion* region = findRegionAtPoint(point);
  if (!region) return false;
  // The series index is handed out as painted; a caller that needs model order must convert it.
  series = region->series;
  pointIndex = region->point;
  kind = region->itemKind;
  return true;
}

// The first recorded quadrilateral that contains the position wins. The flag may be null;
// otherwise it tells whether the entry's text was clipped.
bool ChartInteractionSlots::findSecondaryRegionAtPoint(int32_t x, int32_t y, int32_t& kind,
                                                       int32_t& series, int32_t& point,
                                                       uint8_t* flag) {
  for (const LegendRegion& region : secondaryHitRegions(ownRecords())) {
    if (!quadContainsPoint(region.x, region.y, x, y)) continue;
    kind = region.kind;
    series = region.first;
    point = region.second;
    if (flag) *flag = region.textClipped ? 1 : 0;
    return true;
  }
  return false;
}

bool ChartInteractionSlots::hitTestQuadRegions(int32_t x, int32_t y, int32_t& provider,
                                               int32_t& itemIndex) {
  // Legend items are recorded as the series title provider's items only while it draws the legend.
  if (!seriesTitleProvider()) return false;
  for (const LegendRegion& region : ownRecords().legendRegions()) {
    if (!quadContainsPoint(region.x, region.y, x, y)) continue;
    // For provider items the record's second number is the provider and its first the item, so the
    // two are read in reverse order.
    provider = region.second;
    itemIndex = region.first;
    return true;
  }
  return false;
}

void ChartInteractionSlots::getHitRegions(std::vector<ChartHitRegion>& out) {
  // The caller gets copies that replace its old contents, so clearing the records later does not
  // affect them.
  out.assign(ownRecords().hitRegions().begin(), ownRecords().hitRegions().end());
}

bool ChartInteractionSlots::findSectorAtPoint(int32_t x, int32_t y, int32_t& band, uint8_t& flag) {
  for (const BandSectorHit& sector : ownRecords().bandSectors()) {
    const double dx = static_cast<double>(x) - sector.cx;
    const double dy = static_cast<double>(y) - sector.cy;
    const double distance = std::hypot(dx, dy);
    // Clockwise from straight up, as the sectors are kept.
    double angle = std::atan2(dx, -dy);
    // atan2 returns negative angles for the left half, while the sectors count from 0 to a full
    // turn: a point straight left gives -pi/2, which becomes 3*pi/2.
    if (angle < 0) angle += 2 * M_PI;
    // The outer radius belongs to the ring and the inner one does not: with radii 40 and 60,
    // distance 60 hits and 40 misses. Two rings that meet at a radius thus never both claim it.
    if (distance > sector.outerRadius || distance <= sector.innerRadius) continue;
    // Both end angles count as inside, so on an edge shared by two sectors the one recorded first
    // is returned.
    if (angle < sector.startAngle || angle > sector.endAngle) continue;
    band = sector.band;
    flag = sector.coversBand ? 1 : 0;
    return true;
  }
  return false;
}

}  // namespace chart
