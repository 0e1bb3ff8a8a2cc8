/*
 * Paints lines stacked on each other: each series runs at the sum of its own values and those of
 * the series painted before it. A first pass adds up the totals for label percentages. The main
 * loop then takes the visible series in paint order and walks the points twice, first to add to
 * the sums and draw the line, then to place markers, hit regions and labels on those sums. The
 * sums are shared by all series, so the paint order decides the stack. Labels are only queued in
 * the context; drawing them is left to the caller.
 */
#include "painters/series/StackedLineChart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ChartProperties.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartCalculator.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/LinePen.h"
#include "paint/LineStylePen.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/SeriesPathBuilder.h"
#include "paint/ValueColors.h"
#include "paint/ValuePixelMapping.h"
#include "painters/isometric/SettledFaceRows.h"
#include "painters/series/SeriesPaintContext.h"
#include "painters/series/ValueMarks.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int32_t kWholeSeries = -2;
constexpr int32_t kLineRepresentation = 1;
/// The last host version on which negative values stack on the same sums as positive ones.
constexpr int32_t kCommonSumsUpTo = kVersion8_3_11;
/// The last host version whose series pens keep the platform's default joins and caps.
constexpr int32_t kPlainLinePensUpTo = kVersion8_3_12;

/// A double as a number for a label; a value that is not finite has none and reads as 0.
core::Numeric numericOf(double value) {
  return std::isfinite(value) ? core::Numeric(value) : core::Numeric();
}

// One infinite or undefined value would otherwise spoil the sums of every later series at its
// point.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

/// Whether the markers of a series of count values may be held back so that those hidden under
/// later ones are left out (ValueMarks): on a target that keeps nothing but its pixels, without
/// markup groups, hit regions (whose order would change) or a running reveal's clip, for more
/// values than the plot has pixel columns.
bool thinsMarkers(const PaintContext& paint, bool pixelsOnly, const AnimationTransform& transform,
                  std::size_t count) {
  // On a plot 800 pixels wide, 801 values qualify and 800 do not. A negative width is raised to 0
  // first, as the cast would turn it into a huge limit.
  return pixelsOnly && !paint.tagger && !isRecordingHits(paint) &&
         !(transform.factor1 < kFullyRevealed) &&
         count > static_cast<std::size_t>(std::max(paint.calculation->plotRect.width(), 0));
}

}  // namespace

bool drawStackedLineChart(const PaintContext& paint, SeriesPaintContext& context) {
  grphcs::IGraphics* target = context.target;
  // Having nothing to draw on counts as done; false is kept for an expired deadline.
  if (!target) return true;
  const ChartSource& chart = *paint.chart;
  const ChartCalculator& calculation = *paint.calculation;
  const ChartProperties& props = chart.properties();
  const ValueColors colors(paint);
  const int32_t count = std::max(chart.pointCountInUse(), 0);
  const std::size_t n = static_cast<std::size_t>(count);
  const int32_t version = chart.hostCompatibilityVersion();
  const bool commonSums = version <= kCommonSumsUpTo;
  const bool plainPens = version <= kPlainLinePensUpTo;
  const double scale = chart.scaleFactor();
  const bool interactive = paint.records && chart.isInteractive();
  const tql::WString language = chart.currentLanguage();

  // The total of the values drawn as stacks at each point, for the labels' percentages; without
  // labels no percentage is asked for.
  const bool labels = context.labelsEnabled;
  // Empty without labels, like percents below; both may be indexed only where labels is true.
  std::vector<double> totals(labels ? n : 0, 0.0);
  const int32_t displayed = labels ? chart.displayedSeriesCount() : 0;
  for (int32_t s = 0; s < displayed; ++s) {
    const SeriesData* record = getSeriesData(paint, s);
    if (!record || record->GraphicalRepresentationType == kLineRepresentation) continue;
    for (int32_t p = 0; p < count; ++p) {
      double v = 0.0;
      // Magnitudes are added, so 30 and -10 at one point total 40, and their percentages come out
      // as 75 and -25.
      if (calculation.getPointValue(s, p, v))
        totals[static_cast<std::size_t>(p)] += std::fabs(finiteOrZero(v));
    }
  }

  std::vector<double> positive(n, 0.0);
  std::vector<double> negative(n, 0.0);
  std::vector<core::Point> points(n);
  std::vector<core::Point> marked(n);
  std::vector<double> stacked(n, 0.0);
  std::vector<core::Numeric> percents(labels ? n : 0);
  std::vector<int32_t> order;
  colors.buildSeriesPaintOrder(order);
  PaintContext drawing = paint;
  // The builder gets a copy whose target is the one of the series context; the caller's paint
  // stays unchanged.
  drawing.target = target;
  const SeriesPathBuilder builder(drawing);
  const ValuePixelMapping mapping(paint);
  const bool pixelsOnly = SettledFaceRows::pixelReaderOf(target) != nullptr;

  for (const int32_t s : order) {
    if (isPaintDeadlineExpired(paint)) return false;
    AnimationTransform transform;
    chart.animationTransform(s, kWholeSeries, transform);
    // Skipped before its values reach the sums, so an invisible series does not lift the ones
    // painted after it.
    if (!transform.visible) continue;
    const SeriesData* record = getSeriesData(paint, s);
    if (!record) continue;
    const SeriesMarkupScope group(paint.tagger, s);
    GraphicsClipGuard reveal;
    clipSeriesReveal(paint, reveal, target, s, transform);

    uint32_t color = context.monochrome ? kOpaqueBlack : colors.highlightedSeriesColor(s);
    applyOpacity(color, transform);
    grphcs::PenSpec pen;
    const bool line = !record->Line.isNone() && drawsPointConnections(paint);
    if (line) {
      makeLinePen(record->Line.kind(), record->Line.width(), color, pen, scale);
      if (!plainPens) resetDrawParams(pen);
    }
    const grphcs::BrushSpec brush(color);
    // Serves as the marker size and, rounded, as the label's distance, even when the line itself
    // is not drawn.
    const double size = static_cast<uint32_t>(record->Line.width()) * scale;
    const int32_t lift = roundPixel(size);

    auto coordinate = [&](double sum) { return mapping.offsetOf(transform.factor3, sum); };
    auto isNegativeStack = [&](double v) { return !commonSums && v < 0.0; };
    double x = calculation.originX;
    for (std::size_t p = 0; p < n; ++p, x += calculation.categoryStep) {
      double v = 0.0;
      calculation.getPointValue(s, static_cast<int32_t>(p), v);
      v = finiteOrZero(v);
      // A reference, so the addition below stays for later series. Values 5, -3 and 4 at one point
      // give sums of 5, -3 and 9, or 5, 2 and 6 on hosts that use common sums.
      double& sum = isNegativeStack(v) ? negative[p] : positive[p];
      sum += v;
      points[p] =
          core::Point(roundPixel(x + transform.offsetX),
                      roundPixel(calculation.originY - coordinate(sum) + transform.offsetY));
      if (interactive) paint.records->addDrawnPoint(points[p], s, static_cast<int32_t>(p));
    }
    if (line) {
      const com::ComPtr<grphcs::GraphicsPath> path =
          props.SplineMode == 0 ? builder.buildStraightSeriesPath(points, interactive, s)
                                : builder.buildSplineSeriesPath(points, interactive, s);
      if (path) target->drawPath(&pen, path.get());
    }

    // Comes after the line is stroked, so that the markers lie on top of it.
    ValueMarks marks(paint, *target, *record, s, brush, size);
    if (thinsMarkers(paint, pixelsOnly, transform, n)) marks.holdBackPlainMarkers(color, count);
    const bool holds = marks.holdsBackEveryMarker();
    const int32_t model = calculation.toModelSeriesIndex(s);
    const tql::WString seriesText = record->getText(language);
    // Finishes value q: marker, hit region, then label. It reads marked, stacked and percents at
    // q, so these must be filled before the call.
    auto complete = [&](std::size_t q, bool above) {
      const int32_t point = static_cast<int32_t>(q);
      if (holds)
        marks.hold(marked[q], point);
      else
        drawValueMarker(paint, *target, *record, s, point, marked[q].x, marked[q].y, brush, size);
      // Added whether or not a marker was drawn, so a value of a markerless series gets a region
      // too.
      addPointHitRegion(paint, marked[q], s, point);
      if (!labels) return;
      const PointData* pointRecord = chart.pointInUse(point);
      LabelRecord label;
      label.text =
          chart.valueLabelText(model, props.LabelType, seriesText,
                               pointRecord ? pointRecord->getText(language) : tql::WString(),
                               numericOf(stacked[q]), percents[q]);
      label.x = marked[q].x;
      label.y = addPixels(marked[q].y, above ? -int64_t{lift} : int64_t{lift});
      label.above = above;
      context.labels.push_back(std::move(label));
    };
    // Back to the first category: the pass above has moved x past the last one.
    x = calculation.originX;
    for (std::size_t p = 0; p < n; ++p, x += calculation.categoryStep) {
      const int32_t point = static_cast<int32_t>(p);
      double v = 0.0;
      const bool present = calculation.getPointValue(s, point, v);
      v = finiteOrZero(v);
      if (labels) {
        core::Numeric value;
        // The array is reused from series to series; without this a missing value would show the
        // percentage of the series before.
        percents[p] = core::Numeric();
        const double hundredth = totals[p] / 100.0;
        // A total beyond the double range, as one of no values, gives no percentages.
        if (present && hundredth > 0.0 && std::isfinite(hundredth) &&
            calculation.getPointNumeric(s, point, value))
          percents[p] = value / numericOf(hundredth);
      }
      // The first pass has already added this series' value; v is read again for its sign, which
      // picks the sum, and must not be added twice.
      stacked[p] = isNegativeStack(v) ? negative[p] : positive[p];
      // Rounds the offset before taking it from the origin, whereas the line's point rounds the
      // difference. With the origin at 100 and an offset of 10.5, the marker sits at 89 and the
      // line at 90, so the two arrays are not interchangeable.
      marked[p] =
          core::Point(roundPixel(x),
                      addPixels(calculation.originY, -int64_t{roundPixel(coordinate(stacked[p]))}));
      offsetBy(marked[p], transform);
      // A label's side depends on the next value, so each value is finished one step late. From y
      // 50 to y 80 the line falls and the first label goes above; where the line rises, it goes
      // below.
      if (p > 0) complete(p - 1, marked[p].y >= marked[p - 1].y);
    }
    // The last value is judged by the one before it: above when it is level or higher. Testing n <
    // 2 first puts a lone label above and keeps n - 2 from wrapping around.
    if (n > 0) complete(n - 1, n < 2 || marked[n - 1].y <= marked[n - 2].y);
    // Runs before the next series starts, so that held markers keep their place in the paint
    // order.
    marks.flush();
  }
  return true;
}

}  // namespace chart
