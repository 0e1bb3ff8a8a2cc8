/*
 * Finds the values of a category that belong to a pointer position and sets the anchor rectangle
 * and placement for their tooltip. hitTestCategory chooses the route: it gathers spans for all
 * values or only for those near the point, and addSpanHitRecords turns spans into hits. A span
 * covers a value's extent in scale units, piled on earlier ones in stacked and share charts. Loops
 * run over display indices while spans carry model indices, so the code converts between the two.
 * Line series within column and bar charts take no slot and add nothing to the stack.
 */
#include "interactive/ChartValueHits.h"

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/ChartValueData.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChart.h"
#include "engine/SeriesData.h"
#include "interactive/ChartHitSource.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartSource.h"
#include "paint/HitRecord.h"
#include "paint/PixelRounding.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr double kFarAway = 3.4028234663852886e38;
constexpr int32_t kNonnumericSkip = 2;

ChartType typeOf(int32_t number) { return chartTypeOf(number); }

bool isNormalizedColumnBar(ChartType t) {
  return isColumnOrBarType(t) && !isColumnOrBarNonNormalizedType(t);
}
bool isStackedColumnBar(ChartType t) {
  return isColumnOrBarNonNormalizedType(t) && isStackedType(t);
}
bool isNormalizedType(ChartType t) {
  return isNormalizedOrDonutType(t) && t != ChartType::Donut && t != ChartType::Donut3D;
}
// Relies on ChartType listing the column types from Column to StackedColumn3D in one unbroken run;
// a type inserted between them would count as a flat column too.
bool isFlatColumnFamily(ChartType t) {
  using enum ChartType;
  return (t >= Column && t <= StackedColumn3D) || t == NormalizedColumn || t == NormalizedColumn3D;
}

/// The span nearest v: one holding v, else the least distance to either end; a later span
/// replaces an earlier one only when strictly nearer.
std::size_t nearestSpan(const std::vector<ValueSpan>& spans, double v, bool backwards) {
  // The size serves as "none found", so callers must compare the result with it before indexing.
  std::size_t best = spans.size();
  double bestDistance = kFarAway;
  for (std::size_t n = 0; n < spans.size(); ++n) {
    // Direction decides ties. For spans 0 to 10 and 10 to 25, the value 10 lies in both: forwards
    // returns the first, backwards the second.
    const std::size_t k = backwards ? spans.size() - 1 - n : n;
    const ValueSpan& s = spans[k];
    if (std::min(s.lower, s.upper) <= v && v <= std::max(s.lower, s.upper)) return k;
    const double distance = std::min(std::fabs(s.lower - v), std::fabs(s.upper - v));
    if (distance < bestDistance) {
      best = k;
      bestDistance = distance;
    }
  }
  return best;
}

core::Rect markerSquare(int32_t x, int32_t y, int32_t r) {
  return core::Rect(addPixels(x, -int64_t{r}), addPixels(y, -int64_t{r}), addPixels(x, r),
                    addPixels(y, r));
}

// A value below the base has its upper end left of or beneath the lower one, so edges computed
// from a span can arrive swapped.
core::Rect normalized(core::Rect r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

}  // namespace

ChartValueHits::ChartValueHits(ChartHitSource& chart)
    : m_chart(chart),
      m_source(chart.paintSource()),
      m_interface(chart.chartInterface()),
      m_calculation(chart.currentCalculator()) {}

int32_t ChartValueHits::type() const { return m_source.properties().ChartType; }

// Takes a display index. Outside non-normalized column and bar charts the answer is false, even if
// the series record asks for a line.
bool ChartValueHits::isLineSeries(int32_t d) const {
  if (!isColumnOrBarNonNormalizedType(typeOf(type()))) return false;
  const SeriesData* record = m_source.renderSeries(m_calculation.toModelSeriesIndex(d));
  return record && record->GraphicalRepresentationType == 1;
}

// Equals the number of column slots that a cluster is divided into.
int32_t ChartValueHits::nonLineSeriesCount() const {
  int32_t n = 0;
  for (int32_t d = 0; d < m_calculation.displaySeriesCount; ++d)
    if (!isLineSeries(d)) ++n;
  return n;
}

// Returns false when the value is to be left out. A non-numeric cell is skipped or read as 0
// depending on the properties, and that 0 is then still subject to HideBaseValue when the base
// value is 0.
bool ChartValueHits::readValue(int32_t d, int32_t i, double& v) const {
  const ChartValueData* cell = m_calculation.getPointRecord(d, i);
  if (!cell || !cell->hasNumber()) {
    if (m_source.properties().NonnumericValueUse == kNonnumericSkip) return false;
    v = 0.0;
  } else {
    v = cell->NumberCache;
  }
  return !(m_source.properties().HideBaseValue && v == m_source.baseValue().toDouble());
}

// Converts the pixel distance from the origin into scale units. With a scale minimum of 0, a step
// of 10 and 50 pixels per step, a point 75 pixels above the origin gives 0 + 10 * 1.5 = 15. Bars
// measure along x, radar charts by radius, and the rest upwards, against the direction of y.
double ChartValueHits::valueAtPoint(const core::Point& point) const {
  const ChartType t = typeOf(type());
  const ChartCalculator& c = m_calculation;
  double d = 0.0;
  if (isBarType(t)) {
    d = point.x - double(c.originX);
  } else if (isRadarType(t)) {
    d = std::hypot(point.x - double(c.originX), point.y - double(c.originY));
  } else {
    d = double(c.originY) - point.y;
  }
  if (c.stepLength == 0.0) return c.scaleMin.toDouble();
  return (c.scaleMin + c.scaleStep * core::Numeric(d / c.stepLength)).toDouble();
}

void ChartValueHits::collectValueSpans(int32_t i, std::vector<ValueSpan>& spans) const {
  spans.clear();
  const ChartType t = typeOf(type());
  const int32_t count = m_calculation.displaySeriesCount;
  const bool shares = isNormalizedOrDonutType(t);
  double total = 0.0;
  if (shares) {
    // The total covers every numeric cell of the displayed series, including values that readValue
    // leaves out below, so hiding a value does not enlarge the shares of the others.
    for (int32_t d = 0; d < count; ++d) {
      const ChartValueData* cell = m_calculation.getPointRecord(d, i);
      if (cell && cell->hasNumber()) total += std::fabs(cell->NumberCache);
    }
  }
  using enum ChartType;
  const bool baseZero = t == StackedArea || t == Pie || t == Pie3D || t == StackedLine ||
                        isNormalizedType(t) || isDonutType(t) || isRadarType(t);
  const double base = baseZero ? 0.0 : m_source.baseValue().toDouble();
  const bool stacked = isStackedType(t);
  const bool negativeStack = m_source.hostCompatibilityVersion() >= kVersion8_3_12;
  double pos = 0.0, neg = 0.0;
  for (int32_t d = 0; d < count; ++d) {
    double v = 0.0;
    if (!readValue(d, i, v)) continue;
    const int32_t series = m_calculation.toModelSeriesIndex(d);
    if (isLineSeries(d)) {
      spans.push_back({series, v, v, 0.0});
    } else if (shares) {
      // A category whose values are all zero has no shares: its values count as no share at all
      // rather than a division by zero.
      const double p =
          total == 0.0 ? 0.0
                       : (core::Numeric(std::fabs(v)) * core::Numeric(100) / core::Numeric(total))
                             .toDouble();
      // Shares pile up from 0: values 30, 10 and 60 give the spans 0 to 30, 30 to 40 and 40 to
      // 100.
      spans.push_back({series, pos + p, pos, p});
      pos += p;
    } else if (stacked) {
      // With base 0 and values 5, -3 and 4, a separate negative stack gives 0 to 5, 0 to -3 and 5
      // to 9. In a single stack the second span goes from 5 back to 2, and the third from 2 to 6.
      const double step = v - base;
      if (negativeStack && step < 0.0) {
        spans.push_back({series, neg + step, neg, 0.0});
        neg += step;
      } else {
        spans.push_back({series, pos + step, pos, 0.0});
        pos += step;
      }
    } else {
      spans.push_back({series, v, base, 0.0});
    }
  }
}

void ChartValueHits::collectStackSpans(int32_t i, std::vector<ValueSpan>& spans,
                                       bool includeLineSeries) const {
  spans.clear();
  const double base = m_source.baseValue().toDouble();
  const bool negativeStack = m_source.hostCompatibilityVersion() > kVersion8_3_11;
  double pos = 0.0, neg = 0.0;
  for (int32_t d = 0; d < m_calculation.displaySeriesCount; ++d) {
    const int32_t series = m_calculation.toModelSeriesIndex(d);
    if (isLineSeries(d)) {
      double v = 0.0;
      // A line series is a span of zero length at its value and leaves both running sums
      // untouched.
      if (includeLineSeries && readValue(d, i, v)) spans.push_back({series, v, v, 0.0});
      continue;
    }
    // Every stacked segment stays in the stack, whatever the skip rules say of its value.
    const ChartValueData* cell = m_calculation.getPointRecord(d, i);
    const double v = cell && cell->hasNumber() ? cell->NumberCache : 0.0;
    const double step = v - base;
    if (negativeStack && step < 0.0) {
      spans.push_back({series, neg + step, neg, 0.0});
      neg += step;
    } else {
      spans.push_back({series, pos + step, pos, 0.0});
      pos += step;
    }
  }
}

void ChartValueHits::selectSpansNearValue(int32_t i, std::vector<ValueSpan>& spans,
                                          double v) const {
  std::vector<ValueSpan> all;
  collectValueSpans(i, all);
  spans.clear();
  // Segments of a normalized column fill it without overlapping, so the single nearest span is
  // enough here.
  if (isNormalizedColumnBar(typeOf(type()))) {
    const std::size_t k = nearestSpan(all, v, false);
    if (k < all.size()) spans.push_back(all[k]);
    return;
  }
  const double perUnit = m_calculation.stepLength;
  // The tolerance is two pixels in scale units: a step of 10 over 50 pixels gives 0.4.
  const double tolerance =
      perUnit == 0.0 ? kFarAway : 2.0 * m_calculation.scaleStep.toDouble() / perUnit;
  // best is a signed distance, so ends on opposite sides of v are not mistaken for equal. For v =
  // 15, tolerance 0.4 and ends 14, 15.2 and 15.3, the first is replaced by the second, and the
  // third joins it because the two distances differ by only 0.1.
  double best = kFarAway;
  for (const ValueSpan& span : all) {
    const double d = span.upper - v;
    if (std::fabs(d - best) < tolerance) {
      spans.push_back(span);
      if (std::fabs(d) < std::fabs(best)) best = d;
    } else if (std::fabs(d) < std::fabs(best)) {
      spans.assign(1, span);
      best = d;
    }
  }
}

// c is the category's position in pixels, or its angle in a radar chart. Hits are appended, but
// each span overwrites anchor and placement, so the last span determines them. An empty list
// leaves result as it was.
void ChartValueHits::addSpanHitRecords(int32_t i, const std::vector<ValueSpan>& spans,
                                       HitTestResult& result, double c) const {
  const ChartType t = typeOf(type());
  const ChartCalculator& calc = m_calculation;
  const double base = m_source.baseValue().toDouble();
  const double x0 = calc.originX, y0 = calc.originY, bw = calc.columnWidth;
  for (const ValueSpan& span : spans) {
    HitRecord record;
    record.item.setSeriesPoint(m_interface.getSeriesIdAt(span.seriesIndex),
                               m_interface.getPointIdAt(i));
    result.hits.push_back(record);
    int32_t display = 0;
    const bool lineSpan =
        calc.findDisplaySeriesIndex(span.seriesIndex, display) && isLineSeries(display);
    const int32_t r = roundPixel(m_chart.markerHitRadius(span.seriesIndex, i) + 0.5);
    // Placement depends on which side of the base value the end of the span lies, so it differs
    // between columns or bars above and below the base.
    const bool aboveBase = span.upper > base;
    const double upper = calc.valueToCoordinate(nullptr, span.upper);
    if (isBarType(t)) {
      if (lineSpan) {
        result.anchor = markerSquare(roundPixel(x0 + upper), roundPixel(c), r);
      } else {
        const double lower = calc.valueToCoordinate(nullptr, span.lower);
        result.anchor = normalized(core::Rect(roundPixel(x0 + lower), roundPixel(c - bw / 2),
                                              roundPixel(x0 + upper), roundPixel(c + bw / 2)));
      }
      result.placement = aboveBase ? 3 : 2;
    } else if (isRadarType(t)) {
      result.anchor = markerSquare(roundPixel(x0 + std::cos(c) * upper),
                                   roundPixel(y0 + std::sin(c) * upper), r);
      result.placement = 0;
    } else if (isFlatColumnFamily(t) && !lineSpan) {
      // y0 - upper is the edge at the value, since y grows downwards. The rectangle is one pixel
      // wider on both sides than the column.
      const double lower = calc.valueToCoordinate(nullptr, span.lower);
      result.anchor =
          normalized(core::Rect(addPixels(roundPixel(c - bw / 2), -1), roundPixel(y0 - upper),
                                addPixels(roundPixel(c + bw / 2), 1), roundPixel(y0 - lower)));
      result.placement = aboveBase ? 1 : 0;
    } else {
      result.anchor = markerSquare(roundPixel(c), roundPixel(y0 - upper), r);
      result.placement = 0;
    }
  }
}

void ChartValueHits::hitTestColumnOrBarValue(const core::Point& point, int32_t i,
                                             HitTestResult& result, double c) const {
  const ChartType t = typeOf(type());
  // Line series are tested before the columns, so a line wins over a column beneath it. If its
  // value is to be left out, the search goes on among the columns.
  if (nonLineSeriesCount() < m_calculation.displaySeriesCount) {
    if (const ChartHitRegion* region = m_chart.findLineSeriesRegionAt(point)) {
      double v = 0.0;
      if (readValue(region->series, i, v)) {
        addSpanHitRecords(i, {{m_calculation.toModelSeriesIndex(region->series), v, v, 0.0}},
                          result, c);
        return;
      }
    }
  }
  if (isStackedColumnBar(t)) {
    std::vector<ValueSpan> spans;
    collectStackSpans(i, spans, false);
    // Backwards: on the boundary of two segments the later series wins.
    const std::size_t k = nearestSpan(spans, valueAtPoint(point), true);
    if (k < spans.size()) addSpanHitRecords(i, {spans[k]}, result, c);
    return;
  }
  hitTestClusterBar(point, i, result, c);
}

// The group spans categoryStep around c. With c = 100, w = 60 and bw = 20, slot 0 is centred at
// 100 - 30 + 10 = 80 and slot 2 at 120. Bars that do not run top down count from the opposite
// edge, so there slot 0 is at 120.
double ChartValueHits::clusterBarCentre(double c, int32_t k) const {
  const double w = m_calculation.categoryStep, bw = m_calculation.columnWidth;
  if (isBarType(typeOf(type())) && !m_source.isBarPointsOrderTopDown())
    return c + w / 2 - k * bw - bw / 2;
  return c - w / 2 + k * bw + bw / 2;
}

void ChartValueHits::hitTestClusterBar(const core::Point& point, int32_t i, HitTestResult& result,
                                       double c) const {
  const ChartType t = typeOf(type());
  const double w = m_calculation.categoryStep, bw = m_calculation.columnWidth;
  // d is the distance from the edge where slot 0 begins, mirroring clusterBarCentre. With c = 100,
  // w = 60 and bw = 20, x = 95 gives d = 25 and slot 1, which covers 80 to 100.
  double d = 0.0;
  if (isBarType(t))
    d = m_source.isBarPointsOrderTopDown() ? (w / 2 + point.y) - c : (w / 2 - point.y) + c;
  else
    d = (w / 2 + point.x) - c;
  const int32_t last = nonLineSeriesCount() - 1;
  if (last < 0 || bw <= 0.0) return;
  const double slots = std::trunc(d / bw);
  // A point beside the group falls to the first or last slot. Clamping happens on the double,
  // before the cast, because converting an out-of-range double to int32_t is undefined.
  const int32_t k = slots < 0.0 ? 0 : slots > last ? last : static_cast<int32_t>(slots);
  int32_t seen = -1;
  for (int32_t s = 0; s < m_calculation.displaySeriesCount; ++s) {
    // The short circuit keeps line series from advancing seen, so k counts columns only.
    if (isLineSeries(s) || ++seen != k) continue;
    double v = 0.0;
    if (readValue(s, i, v))
      addSpanHitRecords(
          i, {{m_calculation.toModelSeriesIndex(s), v, m_source.baseValue().toDouble(), 0.0}},
          result, clusterBarCentre(c, k));
    return;
  }
}

void ChartValueHits::addClusterHitRecords(int32_t i, HitTestResult& result, double c) const {
  int32_t n = 0;
  for (int32_t s = 0; s < m_calculation.displaySeriesCount; ++s) {
    double v = 0.0;
    if (!readValue(s, i, v)) continue;
    const int32_t series = m_calculation.toModelSeriesIndex(s);
    // A line marker sits at the category centre c, while columns get a centre of their own and
    // move n on.
    if (isLineSeries(s)) {
      addSpanHitRecords(i, {{series, v, v, 0.0}}, result, c);
      continue;
    }
    addSpanHitRecords(i, {{series, v, m_source.baseValue().toDouble(), 0.0}}, result,
                      clusterBarCentre(c, n));
    ++n;
  }
}

void ChartValueHits::hitTestCategory(const core::Point& point, int32_t i, double c,
                                     bool allPointValues, HitTestResult& result) {
  const ChartType t = typeOf(type());
  std::vector<ValueSpan> spans;
  if (!allPointValues) {
    // Non-normalized columns and bars are hit by slot or stack segment. The other types,
    // normalized columns among them, compare the value under the pointer with the spans.
    if (isColumnOrBarNonNormalizedType(t)) {
      hitTestColumnOrBarValue(point, i, result, c);
      return;
    }
    selectSpansNearValue(i, spans, valueAtPoint(point));
  } else if (!isColumnOrBarNonNormalizedType(t)) {
    collectValueSpans(i, spans);
  } else if (isStackedColumnBar(t)) {
    // All values are wanted here, so line series are included, unlike in the hit test of a single
    // stack segment.
    collectStackSpans(i, spans, true);
  } else {
    // Clustered columns each need their own centre, which the shared call below cannot give
    // because it passes one c for all spans.
    addClusterHitRecords(i, result, c);
    return;
  }
  addSpanHitRecords(i, spans, result, c);
}

}  // namespace chart
