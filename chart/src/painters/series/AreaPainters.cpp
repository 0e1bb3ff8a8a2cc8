/*
 * Fills the three area chart kinds: plain, stacked and normalized to 100 percent. Each drawing
 * routine reads the chart and its calculated geometry from the paint context, turns values into
 * screen points whose y grows downwards, and fills one shape per series or run with a brush and an
 * edge pen. Series are handled one at a time inside their own markup scope and reveal clip, and a
 * routine stops between series once the paint deadline has expired. Stacking depends on series
 * order: the stacked routine works out the positions bottom up before it fills top down, while the
 * normalized one carries the lower line of one series into the next. Selection marks are drawn
 * after the fill they belong to.
 */
#include "painters/series/AreaPainters.h"

#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/CompatibilityVersions.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartCalculator.h"
#include "paint/FillBrush.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/SeriesPathBuilder.h"
#include "paint/SeriesShadeLevel.h"
#include "paint/ValueColors.h"
#include "paint/ValuePixelMapping.h"
#include "painters/series/AreaColumnPainters.h"
#include "painters/series/SeriesPaintContext.h"
#include "painters/series/SeriesValueAccess.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// Magnitudes up to this count as zero when the runs of a stacked area are searched.
constexpr double kZeroValue = 2.220446049250313e-16;
// A category total at or below this is not divided by; the lower corner then falls to level 0.
constexpr double kNoTotal = 1e-06;
constexpr int32_t kWindingFill = 1;
constexpr int32_t kAreaPathMode = 1;

// The null test comes first, and callers rely on it before they dereference paint.records.
bool recordsHits(const PaintContext& paint) {
  return paint.records && paint.chart->isInteractive();
}

// The transform of point 0 stands for the whole series, because an area is one shape and cannot
// move point by point.
AnimationTransform seriesTransform(const PaintContext& paint, int32_t series) {
  AnimationTransform transform;
  paint.chart->animationTransform(series, 0, transform);
  return transform;
}

/// The colour's alpha byte replaced in pen.
void takeAlpha(grphcs::PenSpec& pen, uint32_t color) {
  // Alpha is the top byte of the colour, so 0x80FF0000 gives the pen alpha 0x80 and leaves its
  // other settings alone.
  pen.setAlpha(static_cast<uint8_t>(color >> 24));
}

/// Two quadrilaterals of the band between p1 and p2, split at the middle, each bounded by the
/// upper and the lower line of its end.
void addBandSegmentHitRegions(const PaintContext& paint, const core::Point& upper1,
                              const core::Point& lower1, const core::Point& upper2,
                              const core::Point& lower2, int32_t series, int32_t point1,
                              int32_t point2) {
  if (!recordsHits(paint)) return;
  // Each half belongs to its nearer end: with ends at x 10 and 30 the split is at 20, so 10 to 20
  // answers for point1 and 20 to 30 for point2.
  const int32_t mx = midpoint(upper1.x, upper2.x);
  const core::Point upperMiddle(mx, midpoint(upper1.y, upper2.y));
  const core::Point lowerMiddle(mx, midpoint(lower1.y, lower2.y));
  // The corners run round the outline; swapping two of them would make the sides cross.
  const core::Point first[4] = {lower1, upper1, upperMiddle, lowerMiddle};
  const core::Point second[4] = {lower2, upper2, upperMiddle, lowerMiddle};
  paint.records->addHitRegion(quadrilateralHitRegion(first, series, point1));
  paint.records->addHitRegion(quadrilateralHitRegion(second, series, point2));
}

}  // namespace

AreaSeriesStyle prepareAreaSeriesStyle(const PaintContext& paint, bool monochrome, int32_t series,
                                       double opacity) {
  const ValueColors colors(paint);
  // The highlight is looked up by model index, whereas the colour, shade and outline calls take
  // the display index.
  const int32_t model = paint.calculation->toModelSeriesIndex(series);
  uint32_t fill = colors.applySelectionHighlight(colors.seriesColor(series), model, false);
  const int32_t shade = seriesShadeLevel(paint, series, &fill);
  // The shade replaces the alpha byte and keeps the RGB part: shade 128 on 0xFF102030 gives
  // 0x80102030. The fade has to follow, or this line would overwrite it.
  fill = (fill & 0x00FFFFFFu) | (static_cast<uint32_t>(shade & 0xFF) << 24);
  AnimationTransform fade;
  fade.opacity = opacity;
  applyOpacity(fill, fade);

  AreaSeriesStyle style;
  style.monochrome = monochrome;
  style.plainPen = grphcs::PenSpec(fill, 1);
  style.hasOutline = colors.seriesOutlinePen(series, style.outlinePen);
  // Without an outline the pen goes back to its default state, yet it still matters: edgePen()
  // returns it in monochrome output.
  if (!style.hasOutline) style.outlinePen = grphcs::PenSpec();
  // The outline takes the faded alpha of the fill, so that both fade together.
  takeAlpha(style.outlinePen, fill);
  style.brush = makeFillBrush(paint, monochrome, fill);
  return style;
}

std::vector<std::pair<int32_t, int32_t>> findNonZeroRuns(const PaintContext& paint,
                                                         int32_t series) {
  const int32_t n = paint.chart->pointCountInUse();
  std::vector<std::pair<int32_t, int32_t>> runs;
  // With so few points no runs are searched: the range covers them all, zeros included. A negative
  // count becomes the empty range 0 to 0.
  if (n < 4) {
    runs.emplace_back(0, std::max(n, 0));
    return runs;
  }
  std::vector<bool> zero(static_cast<std::size_t>(n));
  // The comparison is negated so that a NaN counts as zero too; testing for "at most" would let it
  // through as a value.
  for (int32_t i = 0; i < n; ++i)
    zero[static_cast<std::size_t>(i)] =
        !(std::fabs(recordValue(*paint.calculation, series, i)) > kZeroValue);
  auto isZero = [&](int32_t i) { return zero[static_cast<std::size_t>(i)]; };
  std::size_t open = 0;
  bool isOpen = false;
  // The values 0, 5, 3, 0, 0, 2 give the ranges 0 to 4 and 4 to 6. With 5, 0, 2, 0 they are 0 to 2
  // and 1 to 4, sharing the zero at point 1. The closing test must come before the opening one, or
  // the shared zero would close the run it has just opened. All zeros give no range.
  for (int32_t i = 0; i < n; ++i) {
    // A run ends before the next one starts at the same zero, which both take in.
    if (isOpen && ((i == n - 1 && !isZero(i)) || (i >= 1 && isZero(i) && !isZero(i - 1)))) {
      runs[open].second = i + 1;
      isOpen = false;
    }
    if ((i == 0 && !isZero(i)) || (isZero(i) && i + 1 < n && !isZero(i + 1))) {
      runs.emplace_back(i, n);
      // The run is remembered by index because a later emplace_back may move the vector's
      // elements.
      open = runs.size() - 1;
      isOpen = true;
    }
  }
  return runs;
}

void drawAreaChart(const PaintContext& paint, SeriesPaintContext& context) {
  grphcs::IGraphics* target = context.target;
  const bool monochrome = context.monochrome;
  if (!target) return;
  const ChartSource& chart = *paint.chart;
  const ChartCalculator& calculation = *paint.calculation;
  // Coordinates count upwards from the origin, so they are subtracted: origin 300 and base
  // coordinate 40 give y 260.
  const int32_t baseY = roundPixel(calculation.originY - calculation.getBaseCoordinate());
  const int32_t points = chart.pointCountInUse();
  const ChartSelectedObjects* selection = chart.selectedObjects();
  const bool marksSelection = selection && (!selection->hasNoPoints() || !selection->hasNoValues());
  const bool splines = chart.properties().SplineMode != 0 && points >= 3;
  const SeriesPathBuilder builder(paint);

  std::vector<int32_t> order;
  ValueColors(paint).buildSeriesPaintOrder(order);
  for (int32_t series : order) {
    if (isPaintDeadlineExpired(paint)) return;
    const AnimationTransform transform = seriesTransform(paint, series);
    if (!transform.visible || !getSeriesData(paint, series)) continue;
    SeriesMarkupScope group(paint.tagger, series);
    // The guard lives for one pass of the loop, so one series' reveal clip is not carried to the
    // next.
    GraphicsClipGuard reveal;
    clipSeriesReveal(paint, reveal, target, series, transform);
    const AreaSeriesStyle style =
        prepareAreaSeriesStyle(paint, monochrome, series, transform.opacity);

    std::vector<core::Point> drawn;
    // Slots start as the empty point, so a point the builder does not fill in cannot be mistaken
    // for a real position. Without a selection the vector stays empty and the marks call below
    // gets a count of 0.
    if (marksSelection)
      drawn.assign(static_cast<std::size_t>(std::max(points, 0)), core::kEmptyPoint);
    SeriesPathRequest request;
    request.base = baseY;
    request.series = series;
    request.area = true;
    request.recordHits = chart.isInteractive();
    request.points = marksSelection ? &drawn : nullptr;
    request.start = calculation.originX;
    request.step = calculation.categoryStep;
    bool empty = true;
    com::ComPtr<grphcs::GraphicsPath> path = splines ? builder.buildSeriesPath(request, empty)
                                                     : builder.buildSeriesLinePath(request, empty);
    // The builder can return no path or report an empty one; neither is filled.
    if (path && !empty) {
      path->setFillMode(kAreaPathMode);
      target->fillPath(style.brush.get(), path.get(), &style.edgePen());
    }
    drawSelectedPointMarks(paint, target, drawn.data(), static_cast<int32_t>(drawn.size()), series,
                           0);
  }
}

// Each series is filled from its stacked line right down to the base, not as a band. What shows of
// it is the part that the series below, filled later, leave uncovered.
void drawStackedAreaChart(const PaintContext& paint, SeriesPaintContext& context) {
  const ChartSource& chart = *paint.chart;
  const ChartCalculator& calculation = *paint.calculation;
  grphcs::IGraphics* target = context.target;
  const int32_t seriesCount = chart.displayedSeriesCount();
  const int32_t points = chart.pointCountInUse();
  if (seriesCount < 1 || points < 2 || !target) return;
  const bool before80312 = chart.hostCompatibilityVersion() < kVersion8_3_12;
  // The pixel offset of value 0. Stacking adds only c0 - c, the height of the value itself, to the
  // line below.
  const int32_t c0 = roundPixel(calculation.valueToCoordinate(nullptr, 0.0));
  const int32_t baseY = addPixels(calculation.originY, -int64_t{c0});
  const std::size_t n = static_cast<std::size_t>(points);

  std::vector<int32_t> xs(n);
  // Each x is worked out from the origin instead of adding up rounded steps, so rounding errors do
  // not grow along the axis.
  for (std::size_t i = 0; i < n; ++i)
    xs[i] = roundPixel(calculation.originX + static_cast<double>(i) * calculation.categoryStep);
  // Screen y of every (series, point), series after series.
  std::vector<int32_t> ys(n * static_cast<std::size_t>(seriesCount));
  auto yAt = [&](int32_t series, std::size_t i) -> int32_t& {
    // One row of n entries per series: with 5 points, series 2 and point 3 are at index 13.
    return ys[static_cast<std::size_t>(series) * n + i];
  };
  std::vector<bool> visible(static_cast<std::size_t>(seriesCount));
  const ValuePixelMapping mapping(paint);
  for (int32_t s = 0; s < seriesCount; ++s) {
    const AnimationTransform transform = seriesTransform(paint, s);
    visible[static_cast<std::size_t>(s)] = transform.visible;
    for (std::size_t i = 0; i < n; ++i) {
      if (!transform.visible) {
        // An invisible series adds nothing: it lies where the stack below it ends.
        yAt(s, i) = s == 0 ? baseY : yAt(s - 1, i);
        continue;
      }
      const double v = recordValue(calculation, s, static_cast<int32_t>(i));
      const int32_t c = roundPixel(mapping.offsetOf(transform.factor3, v));
      int32_t y = addPixels(calculation.originY, -int64_t{c});
      // Older compatibility versions stack on the series directly below, whatever its sign: with
      // c0 = 0, c = 30 and that line at y 200, the result is 170.
      if (s > 0 && before80312) {
        y = addPixels(yAt(s - 1, i), int64_t{c0} - c);
      } else if (s > 0) {
        // Otherwise the nearest earlier series on the same side of the base is searched, so
        // positive and negative values stack apart. With base 200 and heights 10, -5 and 8, the
        // lines lie at 190, 205 and 182: the third skips 205 and builds on 190. If none matches, y
        // stays as measured from the axis.
        for (int32_t earlier = s - 1; earlier >= 0; --earlier) {
          const int32_t below = yAt(earlier, i);
          if ((below > baseY) == (v < 0.0)) {
            y = addPixels(below, int64_t{c0} - c);
            break;
          }
        }
      }
      yAt(s, i) = y;
      if (recordsHits(paint))
        paint.records->addDrawnPoint(core::Point(xs[i], y), s, static_cast<int32_t>(i));
    }
  }

  const bool splines = chart.properties().SplineMode != 0;
  const SeriesPathBuilder builder(paint);
  // The lower series are filled last, so that they cover the lower parts of the upper ones.
  for (int32_t s = seriesCount - 1; s >= 0; --s) {
    if (isPaintDeadlineExpired(paint)) return;
    if (!visible[static_cast<std::size_t>(s)]) continue;
    const AnimationTransform transform = seriesTransform(paint, s);
    SeriesMarkupScope group(paint.tagger, s);
    GraphicsClipGuard reveal;
    clipSeriesReveal(paint, reveal, target, s, transform);
    const AreaSeriesStyle style =
        prepareAreaSeriesStyle(paint, context.monochrome, s, transform.opacity);
    // The base moves with the points, so that an animated offset shifts the shape without
    // stretching it.
    const int32_t base = addPixels(baseY, transform.offsetY);
    for (const auto& [first, end] : findNonZeroRuns(paint, s)) {
      if (end - first < 2) continue;
      std::vector<core::Point> run;
      // Room for the two base corners that the straight-line branch appends.
      run.reserve(static_cast<std::size_t>(end - first) + 2);
      for (int32_t i = first; i < end; ++i)
        run.emplace_back(addPixels(xs[static_cast<std::size_t>(i)], transform.offsetX),
                         addPixels(yAt(s, static_cast<std::size_t>(i)), transform.offsetY));
      const int32_t count = end - first;
      if (!splines) {
        // Run positions are turned back into chart points by adding first: in a run starting at 4,
        // j = 1 joins points 4 and 5.
        for (int32_t j = 1; j < count; ++j)
          addAreaSegmentHitRegions(paint, run[static_cast<std::size_t>(j - 1)],
                                   run[static_cast<std::size_t>(j)], base, s, first + j - 1,
                                   first + j);
        // These are copies because run grows on the next lines, which could invalidate references
        // into it.
        const core::Point firstPoint = run.front();
        const core::Point lastPoint = run.back();
        // The shape is closed along the base: a run from x 10 to x 30 with base 100 gains (30,100)
        // and then (10,100).
        run.emplace_back(lastPoint.x, base);
        run.emplace_back(firstPoint.x, base);
        target->fillPolygon(style.brush.get(), run.data(), static_cast<int32_t>(run.size()),
                            kWindingFill, &style.edgePen());
      } else {
        com::ComPtr<grphcs::GraphicsPath> path;
        if (SUCCEEDED(target->createPath(path.put())) && path) {
          builder.buildSmoothedSeriesPath(path.get(), run, base, s, first);
          const core::Point& firstPoint = run.front();
          const core::Point& lastPoint = run.back();
          path->addLine(lastPoint.x, lastPoint.y, lastPoint.x, base);
          path->addLine(lastPoint.x, base, firstPoint.x, base);
          path->addLine(firstPoint.x, base, firstPoint.x, firstPoint.y);
          path->closeFigure();
          target->fillPath(style.brush.get(), path.get(), &style.edgePen());
        }
      }
      // The count leaves out the appended base corners, which are not data points.
      drawSelectedPointMarks(paint, target, run.data(), count, s, first);
    }
  }
}

// Works from the top series down. In a category of 20, 30 and 50 the last series spans 100 to 50,
// the middle one 50 to 20 and the first 20 to 0.
void drawNormalizedAreaChart(const PaintContext& paint, SeriesPaintContext& context) {
  const ChartSource& chart = *paint.chart;
  const ChartCalculator& calculation = *paint.calculation;
  grphcs::IGraphics* target = context.target;
  const int32_t seriesCount = chart.displayedSeriesCount();
  const int32_t points = chart.pointCountInUse();
  if (seriesCount < 1 || points < 1 || !target) return;
  const bool before80311 = chart.hostCompatibilityVersion() < kVersion8_3_11;
  const bool splines = chart.properties().SplineMode != 0;
  const double scale = valueScaleFactor(calculation);
  const int32_t plotBottom = calculation.originY;
  const std::size_t n = static_cast<std::size_t>(points);
  // Turns a percent level into a screen y. Older compatibility versions scale it linearly; later
  // ones go through the axis mapping.
  auto levelY = [&](double level) {
    return addPixels(
        plotBottom,
        -int64_t{roundPixel(before80311 ? level * scale
                                        : calculation.valueToCoordinate(nullptr, level))});
  };

  std::vector<double> remaining(n, 100.0);
  std::vector<double> total(n, 0.0);
  for (std::size_t p = 0; p < n; ++p)
    for (int32_t s = 0; s < seriesCount; ++s) {
      double v = 0.0;
      if (calculation.getPointValue(s, static_cast<int32_t>(p), v)) total[p] += std::fabs(v);
    }

  const SeriesPathBuilder builder(paint);
  const ValueColors colors(paint);
  // Lower and upper corners of every point, run round as one polygon: lower of 0, the upper line
  // forward, the lower line back to point 1.
  std::vector<core::Point> polygon(2 * n);
  std::vector<core::Point> upper(n);
  for (int32_t s = seriesCount - 1; s >= 0; --s) {
    if (isPaintDeadlineExpired(paint)) return;
    const AnimationTransform transform = seriesTransform(paint, s);
    if (!transform.visible) continue;
    SeriesMarkupScope group(paint.tagger, s);
    GraphicsClipGuard reveal;
    clipSeriesReveal(paint, reveal, target, s, transform);

    uint32_t color = colors.highlightedSeriesColor(s);
    applyOpacity(color, transform);
    AreaSeriesStyle style;
    style.monochrome = context.monochrome;
    style.plainPen = grphcs::PenSpec(color, 1);
    style.hasOutline = colors.seriesOutlinePen(s, style.outlinePen);
    takeAlpha(style.outlinePen, color);
    style.brush = makeFillBrush(paint, context.monochrome, color);

    double x = calculation.originX;
    core::Point previousUpper;
    core::Point previousLower;
    for (std::size_t p = 0; p < n; ++p, x += calculation.categoryStep) {
      double v = 0.0;
      calculation.getPointValue(s, static_cast<int32_t>(p), v);
      double lower = 0.0;
      // Series 0 ends exactly at level 0, so no rounding remainder is left under the stack. When
      // the total is negligible, the first series drawn takes the whole band and those below it
      // collapse to level 0.
      if (total[p] > kNoTotal && s > 0) lower = remaining[p] - std::fabs(v) * 100.0 / total[p];
      lower *= transform.factor3;
      const int32_t xp = addPixels(roundPixel(x), transform.offsetX);
      const core::Point upperCorner(xp, addPixels(levelY(remaining[p]), transform.offsetY));
      const core::Point lowerCorner(xp, addPixels(levelY(lower), transform.offsetY));
      // The lower level is stored after scaling by factor3, so the next series starts exactly
      // where this one ends, even during an animation.
      remaining[p] = lower;
      upper[p] = upperCorner;
      if (p == 0) {
        polygon[0] = lowerCorner;
        polygon[1] = upperCorner;
      } else {
        // With 3 points the upper corners take slots 1, 2, 3 and the lower ones 0, 5, 4, which
        // closes the ring without crossing.
        polygon[p + 1] = upperCorner;
        polygon[2 * n - p] = lowerCorner;
        // Point 0 is registered only once a second point exists, so a chart with one point gets no
        // hit region here.
        if (p == 1) addPointHitRegion(paint, previousUpper, s, 0);
        addPointHitRegion(paint, upperCorner, s, static_cast<int32_t>(p));
        // Straight quadrilaterals would not follow a smoothed edge, so with splines only the point
        // regions are added.
        if (!splines)
          addBandSegmentHitRegions(paint, previousUpper, previousLower, upperCorner, lowerCorner, s,
                                   static_cast<int32_t>(p) - 1, static_cast<int32_t>(p));
      }
      previousUpper = upperCorner;
      previousLower = lowerCorner;
    }
    // A single point spans no area.
    if (n < 2) continue;
    const uint32_t count = static_cast<uint32_t>(2 * n);
    if (com::ComPtr<grphcs::GraphicsPath> path =
            builder.buildStackedAreaPath(polygon.data(), count, s)) {
      // The band from level 0 to level 100: bottom 300 and scale 2 give a top of 100. The clip
      // guard ends with this branch, so the selection marks are drawn outside its scope.
      const core::Rect band(calculation.plotRect.left, plotBottom - roundPixel(scale * 100.0),
                            calculation.plotRect.right, plotBottom);
      GraphicsClipGuard clip(band, target);
      target->fillPath(style.brush.get(), path.get(), &style.edgePen());
    } else {
      // Without a path the same ring of corners is filled directly, with straight edges.
      target->fillPolygon(style.brush.get(), polygon.data(), static_cast<int32_t>(count),
                          kWindingFill, &style.edgePen());
    }
    drawSelectedPointMarks(paint, target, upper.data(), points, s, 0);
  }
}

}  // namespace chart
