/*
 * Finds which chart items lie under a pointer position and where their tool tip belongs. run tries
 * the legend first, then the plot area, where overlay items come before values and the chart type
 * decides how values are found: by recorded shapes, by the nearest drawn point, or by turning the
 * position into a category. The hits, anchor and placement gather in one HitTestResult, from which
 * the tool tip texts are built last. The test reads the records and the calculation of the last
 * paint, so its answers match what that paint drew.
 */
#include "interactive/ChartHitTest.h"

#include "engine/ChartProperties.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChart.h"
#include "engine/ReferenceInterfaces.h"
#include "engine/SeriesData.h"
#include "interactive/ChartHitSource.h"
#include "interactive/ChartTooltipTexts.h"
#include "interactive/ChartValueHits.h"
#include "interactive/HitRegionSearch.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartSource.h"
#include "paint/HitRecord.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "painters/scatter/ScatterPlot.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kPi;
constexpr int32_t kNonnumericAuto = 0;
constexpr int32_t kNonnumericSkip = 2;
// One stock item takes four consecutive points, so its first point index is four times its slot
// number.
constexpr int32_t kStockRecords = 4;
constexpr double kDrawnPointReach = 12.0;

// Left and top edges belong to the rectangle, right and bottom do not, so of two adjoining areas
// only one claims a shared edge, and an empty rectangle holds nothing.
bool inside(const core::Rect& r, const core::Point& p) {
  return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

/// The types whose items are hit through their recorded shapes only.
bool isRegionType(ChartType t) {
  using enum ChartType;
  return isPieOrDonutType(t) || t == BarGraph || t == PyramidGraph || t == Honeycomb ||
         t == Gauge || t == Funnel || t == Funnel3D || t == NormalizedFunnel ||
         t == NormalizedFunnel3D;
}

// These types draw the columns of a category side by side, which is why categoryCoordinate has to
// shift them by series.
bool isClusteredColumnBar(ChartType t) {
  return isColumnOrBarNonNormalizedType(t) && !isStackedType(t);
}

uint32_t collectionCount(IUnknown* collection) {
  com::ComPtr<IReferenceItemCollection> items =
      com::queryInterface<IReferenceItemCollection>(collection);
  return items ? items->count() : 0;
}

}  // namespace

// The calculator is chosen once, here. It may be a draw's temporary one, so a test object should
// be made for the request at hand and not kept.
ChartHitTest::ChartHitTest(ChartHitSource& chart)
    : m_chart(chart),
      m_source(chart.paintSource()),
      m_interface(chart.chartInterface()),
      m_calculation(chart.currentCalculator()) {}

int32_t ChartHitTest::type() const { return m_source.properties().ChartType; }

void ChartHitTest::run(const core::Point& point, HitTestResult& result, bool allPointValues,
                       bool hoverOnly) {
  // Starts as an empty rectangle at the pointer, which is what remains when no later step finds a
  // better place.
  result.anchor = core::Rect(point.x, point.y, point.x, point.y);
  const bool inLegend = inside(m_source.legendArea().outerRect, point);
  // The legend may overlap the plot area, so a position in the legend that hits no item is still
  // tried against the plot.
  if (!(inLegend && hitTestLegendItems(point, result))) {
    if (!inside(m_source.plotArea().outerRect, point)) return;
    hitTestPlotArea(point, result, allPointValues, hoverOnly);
  }
  ChartTooltipTexts(m_chart).buildRecords(result);
}

bool ChartHitTest::hitTestLegendItems(const core::Point& point, HitTestResult& result) {
  const ChartType t = chartTypeOf(type());
  // Only pies answer through their legend, and only with valid slices, because the anchor below is
  // computed from the slice.
  if ((t != ChartType::Pie && t != ChartType::Pie3D) || !m_calculation.pieSlicesValid) return false;
  for (const LegendRegion& region : m_chart.paintRecords().legendRegions()) {
    if (region.kind != 0 || !quadContainsPoint(region.x, region.y, point.x, point.y)) continue;
    HitRecord record;
    // A pie slice is one series at the active point. A negative active point is read as the first
    // one.
    record.item.setSeriesPoint(m_interface.getSeriesIdAt(region.first),
                               m_interface.getPointIdAt(std::max(0, m_source.activePointInUse())));
    result.hits.push_back(record);
    if (const PieSlice* slice = m_calculation.pieSlice(region.first)) {
      // Slice angles run clockwise from the top, so the middle is turned into the usual
      // counterclockwise angle, and the anchor is put at 80% of the radii. For a slice from 0 to
      // pi/2, centre (200, 200) and radii of 100 the angle is pi/4 and the anchor about (257,
      // 143).
      const double a = kPi / 2 - (slice->sliceStart + slice->sliceEnd) / 2;
      result.anchor.left = result.anchor.right =
          roundPixel(m_calculation.originX + std::cos(a) * m_calculation.pieRadiusX * 0.8);
      result.anchor.top = result.anchor.bottom =
          roundPixel(m_calculation.originY - std::sin(a) * m_calculation.pieRadiusY * 0.8);
    }
    result.anchored = false;
    return true;
  }
  return false;
}

void ChartHitTest::hitTestPlotArea(const core::Point& point, HitTestResult& result,
                                   bool allPointValues, bool hoverOnly) {
  // Reference items and trend lines win over the values they cross; otherwise a thin line over a
  // column could not be hit.
  if (hitTestOverlayItems(point, result)) return;
  const ChartType t = chartTypeOf(type());
  if (isTypeInCeilTapeWaterfallSurfaceSet(t)) {
    hitTestDrawnPoints(point, result, hoverOnly);
    return;
  }
  // A plain hover needs an exact hit on a drawn shape. Region types always take this way, since a
  // pointer position in them does not lead to a category.
  if ((hoverOnly && !allPointValues) || isRegionType(t)) {
    result.placement = 4;
    if (const ChartHitRegion* region = findValueRegionAt(m_chart.paintRecords(), point)) {
      HitRecord record;
      record.item = m_chart.itemRefForRegion(*region);
      result.hits.push_back(record);
      result.anchor = core::Rect(point.x, point.y, point.x, point.y);
      result.anchored = false;
    }
    return;
  }
  if (isScatterOrBubbleType(t)) {
    if (const ScatterPlot* plot = m_source.scatterPlot())
      plot->collectHitRegions(point, result, allPointValues, m_chart.paintRecords().drawnPoints());
    return;
  }
  double c = 0.0;
  const int32_t i = categoryAtPoint(point, c);
  // categoryAtPoint returns -1 without a usable layout, and a position beyond the first or last
  // slot can give an index out of range; both end here with no hit.
  if (i < 0 || i >= m_source.pointCountInUse()) return;
  if (isStockType(t)) {
    hitTestStock(i, result, c);
    return;
  }
  if (!allPointValues) result.anchored = true;
  const std::size_t before = result.hits.size();
  ChartValueHits(m_chart).hitTestCategory(point, i, c, allPointValues, result);
  // Comparing with the earlier count makes sure that the anchor moves only when this category
  // added a hit.
  if (allPointValues && result.hits.size() > before) reduceAnchor(point, c, result);
}

void ChartHitTest::reduceAnchor(const core::Point& point, double c, HitTestResult& result) const {
  const ChartType t = chartTypeOf(type());
  result.anchored = false;
  result.placement = 4;
  // The anchor follows the pointer along the value direction and snaps to the category in the
  // other one, so bars snap in y and the remaining non-radar types in x.
  if (isBarType(t)) {
    result.anchor = core::Rect(point.x, roundPixel(c), point.x, roundPixel(c));
    return;
  }
  if (!isRadarType(t)) {
    result.anchor = core::Rect(roundPixel(c), point.y, roundPixel(c), point.y);
    return;
  }
  const double cx = m_calculation.originX, cy = m_calculation.originY;
  // The projection of the pointer on the category's axis.
  const double ux = std::cos(c), uy = std::sin(c);
  // The dot product with the axis' unit vector. With the centre at (100, 100), an axis pointing
  // right and the pointer at (150, 130) it is 50, so the anchor becomes (150, 100).
  const double along = (point.x - cx) * ux + (point.y - cy) * uy;
  const int32_t x = roundPixel(cx + along * ux), y = roundPixel(cy + along * uy);
  result.anchor = core::Rect(x, y, x, y);
  // fmod keeps the sign, so the first axis at -pi/2 must be shifted to 3 pi/2 before the
  // comparisons. These split the circle into quarters centred on right, down, left and up (y grows
  // downwards), giving placements 2, 1, 3 and 0; the right quarter spans zero and so appears
  // twice.
  double a = std::fmod(c, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  if (a > 7 * kPi / 4)
    result.placement = 2;
  else if (a > 5 * kPi / 4)
    result.placement = 0;
  else if (a > 3 * kPi / 4)
    result.placement = 3;
  else if (a > kPi / 4)
    result.placement = 1;
  else
    result.placement = 2;
}

bool ChartHitTest::hitTestOverlayItems(const core::Point& point, HitTestResult& result) {
  // Charts with neither references nor trend lines leave early and never walk the recorded
  // regions.
  const bool hasReferences = collectionCount(m_interface.getValuesReferenceLines()) > 0 ||
                             collectionCount(m_interface.getValuesReferenceBands()) > 0 ||
                             collectionCount(m_interface.getPointsReferenceLines()) > 0 ||
                             collectionCount(m_interface.getPointsReferenceBands()) > 0;
  bool hasTrendlines = false;
  for (const auto& [id, object] : m_source.trendlines()) {
    com::ComPtr<ITrendlines> lines = com::queryInterface<ITrendlines>(object.get());
    if (lines && lines->count() > 0) hasTrendlines = true;
  }
  if (!hasReferences && !hasTrendlines) return false;
  for (ChartHitRegion& region : m_chart.paintRecords().hitRegions()) {
    const int32_t role = region.itemKind;
    // Regions are kept in the order drawn with the reference items at the front; the trend lines
    // come after the values they are drawn over, so the values under them do not hide them.
    if (role != ChartHitRegion::kRoleTrendline && role != ChartHitRegion::kRoleTrendlineLabel &&
        role != ChartHitRegion::kRoleReferenceBand && role != ChartHitRegion::kRoleReferenceLine)
      continue;
    if (!region.containsPoint(point.x, point.y)) continue;
    // An item without a tool tip gives way to the values: the search ends at once and no further
    // overlay region is tried.
    if (m_chart.overlayItemToolTip(region).empty()) return false;
    result.anchor = core::Rect(point.x, point.y, point.x, point.y);
    result.placement = 4;
    result.anchored = false;
    HitRecord record;
    record.item = m_chart.itemRefForRegion(region);
    result.hits.push_back(record);
    return true;
  }
  return false;
}

void ChartHitTest::hitTestDrawnPoints(const core::Point& point, HitTestResult& result,
                                      bool hoverOnly) {
  result.placement = 4;
  PaintRecords& records = m_chart.paintRecords();
  bool direct = false;
  if (hoverOnly) {
    // A pointer inside a drawn value's shape counts as direct and is spared the distance limit
    // below, since the shape may be far larger than that limit.
    for (ChartHitRegion& region : records.hitRegions())
      if (region.itemKind == ChartHitRegion::kRoleValue && region.containsPoint(point.x, point.y)) {
        direct = true;
        break;
      }
  }
  // Sorts a copy, because the anchor search at the end walks the records in the order they were
  // drawn.
  std::vector<DrawnPoint> sorted = records.drawnPoints();
  if (sorted.empty()) return;
  auto distance = [&point](const DrawnPoint& p) {
    // Widened before subtracting, so coordinates far apart do not overflow int32. Squared
    // distances suffice for ordering and avoid a root.
    const int64_t dx = int64_t{p.position.x} - point.x, dy = int64_t{p.position.y} - point.y;
    return dx * dx + dy * dy;
  };
  // Stable, so points at equal distance stay in drawing order and the result does not vary between
  // calls.
  std::stable_sort(sorted.begin(), sorted.end(), [&](const DrawnPoint& a, const DrawnPoint& b) {
    return distance(a) < distance(b);
  });
  if (hoverOnly && !direct) {
    // At scale factor 1.5 the reach is 18 pixels, 324 squared: a point 10 across and 15 down is
    // 325 away and is missed. Testing the nearest point is enough, as the others are no closer.
    const int64_t reach = roundPixel(kDrawnPointReach * m_source.scaleFactor());
    if (reach * reach < distance(sorted.front())) return;
  }
  const DrawnPoint* hit = nullptr;
  // Takes the nearest point that no region covers at the pointer, so a value hidden behind another
  // item is passed over for the next one.
  for (const DrawnPoint& candidate : sorted) {
    if (findOccludingRegionAt(records, point, candidate)) continue;
    hit = &candidate;
    break;
  }
  if (!hit) return;
  // Drawn points carry the display index, while identifiers and marker radii are asked for by
  // model index; the two must not be mixed.
  const int32_t series = m_calculation.toModelSeriesIndex(hit->series);
  HitRecord record;
  record.item.setSeriesPoint(m_interface.getSeriesIdAt(series),
                             m_interface.getPointIdAt(std::max(0, hit->point)));
  result.hits.push_back(record);
  result.anchor = core::Rect(point.x, point.y, point.x, point.y);
  result.anchored = false;
  // Replaces the pointer anchor with a square around the first record of the same value. A hit
  // radius of 3.2 at (50, 60) gives r = 4 and the square from (46, 56) to (54, 64).
  for (const DrawnPoint& drawn : records.drawnPoints()) {
    if (drawn.series != hit->series || drawn.point != hit->point) continue;
    const int32_t r = roundPixel(m_chart.markerHitRadius(series, hit->point) + 0.5);
    result.anchor = core::Rect(addPixels(drawn.position.x, -int64_t{r}),
                               addPixels(drawn.position.y, -int64_t{r}),
                               addPixels(drawn.position.x, r), addPixels(drawn.position.y, r));
    result.anchored = true;
    result.placement = 0;
    break;
  }
}

void ChartHitTest::hitTestStock(int32_t i, HitTestResult& result, double c) {
  // All four points must exist: of 10 points, an item starting at 4 is complete and one starting
  // at 8 is not. The sum is 64-bit so that a large index cannot overflow.
  if (int64_t{i} + 3 >= m_source.pointCountInUse()) return;
  result.placement = 0;
  result.anchored = false;
  const int32_t use = m_source.properties().NonnumericValueUse;
  const bool allRequired =
      use == kNonnumericSkip ||
      (use == kNonnumericAuto && m_source.hostCompatibilityVersion() > kVersion8_3_12);
  const int32_t active = m_source.activeSeriesInUse();
  const SeriesData* series = m_source.renderSeries(active);
  double values[kStockRecords] = {0.0, 0.0, 0.0, 0.0};
  for (int32_t k = 0; k < kStockRecords; ++k) {
    const std::size_t p = static_cast<std::size_t>(i + k);
    const bool present = series && p < series->Values.size() && series->Values[p].hasNumber();
    // A missing value either cancels the hit or counts as 0, depending on the settings above. So
    // 10, nothing, 8, 9 gives no hit or a highest value of 10.
    if (!present && allRequired) return;
    values[k] = present ? series->Values[p].NumberCache : 0.0;
  }
  HitRecord record;
  // The whole item is identified by the first of its four points.
  record.item.setSeriesPoint(m_interface.getSeriesIdAt(active), m_interface.getPointIdAt(i));
  result.hits.push_back(record);
  const double highest = *std::max_element(values, values + kStockRecords);
  const int32_t x = roundPixel(c);
  // The value coordinate is measured upwards from the origin, hence the subtraction; the tool tip
  // then sits at the top of the item.
  const int32_t y =
      roundPixel(m_calculation.originY - m_calculation.valueToCoordinate(nullptr, highest));
  result.anchor = core::Rect(x, y, x, y);
}

// Returns the category nearest to the position and puts its centre in c: a pixel for most types,
// an angle for radar. When it returns -1, c is left unchanged.
int32_t ChartHitTest::categoryAtPoint(const core::Point& point, double& c) const {
  const ChartType t = chartTypeOf(type());
  const ChartCalculator& calc = m_calculation;
  const int32_t n = m_source.pointCountInUse();
  if (isRadarType(t)) {
    if (calc.radarAngleStep <= 0.0) return -1;
    // Adding pi/2 puts zero at the top, where the first axis is drawn, with angles growing
    // clockwise.
    double a = std::atan2(point.y - double(calc.originY), point.x - double(calc.originX)) + kPi / 2;
    if (a < 0.0) a += kTwoPi;
    int32_t i = roundPixel(a / calc.radarAngleStep);
    // Just before a full turn the nearest axis is the first again: with 6 axes, 340 degrees rounds
    // to 6 and becomes 0.
    if (i == n) i = 0;
    c = i * calc.radarAngleStep - kPi / 2;
    return i;
  }
  const double advance = calc.categoryStep + calc.categoryGroupGap;
  if (advance <= 0.0) return -1;
  // The slots start after the group gap; category columns are centred in their slots.
  const double offset = (calc.categoryColumns ? calc.categoryStep / 2 : 0.0) + calc.categoryGap;
  if (isBarType(t)) {
    // Slots are counted upwards from the origin. c is taken from this slot number before the
    // top-down order reverses the index, as the pixel position does not depend on the order.
    const int32_t i = roundPixel((calc.originY - point.y - offset) / advance);
    c = roundPixel(calc.originY - offset - i * advance);
    return m_source.isBarPointsOrderTopDown() ? n - i - 1 : i;
  }
  // With origin 100, advance 50 and offset 25, x = 230 gives 2.1, so slot 2 with its centre at
  // 225. For a stock chart that slot starts at point 8.
  const int32_t i = roundPixel((point.x - calc.originX - offset) / advance);
  c = roundPixel(calc.originX + offset + i * advance);
  return isStockType(t) ? kStockRecords * i : i;
}

// The way back from categoryAtPoint: the centre of category j, or of the column that series k has
// in it. Both must use the same offset and advance, or anchors and hits would drift apart.
double ChartHitTest::categoryCoordinate(int32_t j, int32_t k) const {
  const ChartType t = chartTypeOf(type());
  const ChartCalculator& calc = m_calculation;
  if (isRadarType(t)) return j * calc.radarAngleStep - kPi / 2;
  const double advance = calc.categoryStep + calc.categoryGroupGap;
  const double offset = (calc.categoryColumns ? calc.categoryStep / 2 : 0.0) + calc.categoryGap;
  const bool bars = isBarType(t);
  const bool topDown = m_source.isBarPointsOrderTopDown();
  // The index is reversed before the position is computed, mirroring categoryAtPoint, which
  // reverses it afterwards.
  if (bars && topDown) j = m_source.pointCountInUse() - j - 1;
  double c = bars ? roundPixel(calc.originY - offset - j * advance)
                  : roundPixel(calc.originX + offset + j * advance);
  if (!isClusteredColumnBar(t)) return c;
  const ChartValueHits values(m_chart);
  // Series drawn as lines, and series numbers out of range, have no column of their own and sit at
  // the category's centre.
  if (k < 0 || k >= calc.displaySeriesCount || values.isLineSeries(k)) return c;
  // Counts only the series that take up a column, as line series between them leave no gap.
  int32_t before = 0;
  for (int32_t s = 0; s < k; ++s)
    if (!values.isLineSeries(s)) ++before;
  const double w = calc.categoryStep, b = calc.columnWidth, half = b / 2;
  // Starts at the slot's left edge: with centre 225, step 40, column width 10 and two columns
  // before, this gives 225 - 20 + 20 + 5 = 230.
  if (!bars) return c - w / 2 + before * b + b / 2;
  // Top-down bars are stacked from the slot's upper edge downwards, others from the lower edge
  // upwards; the same numbers give 230 and 220.
  return topDown ? c - w / 2 + before * b + half : c + w / 2 - before * b - half;
}

}  // namespace chart
