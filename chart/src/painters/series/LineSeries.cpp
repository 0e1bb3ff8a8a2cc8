#include "painters/series/LineSeries.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/ChartProperties.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesData.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/LinePen.h"
#include "paint/LineStylePen.h"
#include "paint/MarkerCoverage.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PointMarker.h"
#include "paint/SeriesPathBuilder.h"
#include "paint/ValueColors.h"
#include "paint/ValuePixelMapping.h"
#include "painters/PolylineBatcher.h"
#include "painters/series/SeriesPaintContext.h"
#include "painters/series/ValueMarks.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// PointsConnectionAcrossSkippedValues.
constexpr int32_t kSkipConnect = 2;
constexpr int32_t kSkipToBase = 3;
/// How far past the reveal edge a value may lie and still count as revealed.
constexpr double kRevealSlack = 9.999999974752427e-07;
/// The last host version whose series pens keep the platform's default joins and caps.
constexpr int32_t kPlainLinePensUpTo = kVersion8_3_12;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int32_t kWholeSeries = -2;
constexpr int32_t kLineRepresentation = 1;

bool recording(const PaintContext& paint) { return paint.records && paint.chart->isInteractive(); }

int32_t baseLineY(const ChartCalculator& calculation) {
  return roundPixel(calculation.originY - calculation.getBaseCoordinate());
}

/// One placed value of a series.
struct Placed {
  bool present = false;
  core::Point point;
  /// The unrounded value coordinate, for a cut at the reveal edge.
  double y = 0.0;
  double x = 0.0;
};

/// A run of back-and-forth segments along one line strokes the same as the segment between its
/// extremes when the pen has no dashes to count along the path and its joins are round.
bool strokesRunsAsTheirExtremes(const grphcs::PenSpec& pen) {
  return pen.dashStyle == grphcs::kDashSolid && pen.lineJoin == grphcs::kJoinRound;
}

/// The series path by the chart's spline mode, else the straight polyline.
com::ComPtr<grphcs::GraphicsPath> seriesPath(const PaintContext& paint, grphcs::IGraphics* target,
                                             const SeriesPathRequest& request, bool& empty) {
  PaintContext drawing = paint;
  drawing.target = target;
  const SeriesPathBuilder builder(drawing);
  com::ComPtr<grphcs::GraphicsPath> path = builder.buildSeriesPath(request, empty);
  if (!path) path = builder.buildSeriesLinePath(request, empty);
  return path;
}

/// The pixel of a value at x along the category axis.
core::Point pixelOf(const ChartCalculator& calculation, const MappedValue& value, double x) {
  const core::Point at(roundPixel(x),
                       addPixels(calculation.originY, -int64_t{roundPixel(value.offset)}));
  // Values slide only under an entrance animation: the others skip two saturated sums.
  if ((value.shiftX | value.shiftY) == 0) return at;
  return core::Point(addPixels(at.x, value.shiftX), addPixels(at.y, value.shiftY));
}

/// For a series far denser than the pixels whose plain opaque markers (drawn after its line)
/// cover the line wholly in places: answers whether a segment of the line lies under such
/// markers, pixels of antialiased edges, caps and joins included, so that leaving it out of the
/// stroke changes no pixel. Empty when the markers are not plain or not tracked.
struct HiddenLine {
  std::function<bool(const core::Point&, const core::Point&)> hidden;
  /// The present values' marker positions and which of them MarkerCoverage draws.
  std::vector<core::Point> positions;
  std::vector<uint8_t> drawn;
};

HiddenLine lineHiddenUnderMarkers(const PaintContext& paint, const SeriesPaintContext& context,
                                  const std::vector<MappedValue>& values,
                                  const std::vector<core::Point>& pixels) {
  const ChartCalculator& calculation = *paint.calculation;
  const int32_t count = static_cast<int32_t>(values.size());
  const int32_t kind = seriesMarkerKind(*context.record, context.series);
  if (context.animating || count <= calculation.plotRect.width() ||
      (context.brush.color >> 24) != 0xFFu || kind < static_cast<int32_t>(MarkerKind::Square) ||
      kind > static_cast<int32_t>(MarkerKind::Rhombus) || !std::isfinite(context.lineWidth) ||
      !std::isfinite(context.pen.width) || context.pen.width > 64.0f ||
      ValueColors(paint).mayOutlineValues(context.series))
    return {};
  const MarkerCoverage coverage(calculation.plotRect, kind, roundPixel(2.0 * context.lineWidth));
  std::vector<core::Point> positions;
  if (everyPresent(values)) {
    positions = pixels;
  } else {
    positions.reserve(static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < values.size(); ++k)
      if (values[k].present) positions.push_back(pixels[k]);
  }
  HiddenLine out;
  MarkerCoverage::Covered covered;
  out.drawn = coverage.select(positions, &covered);
  out.hidden = coverage.hidesSegments(std::move(covered), context.pen.width);
  out.positions = std::move(positions);
  return out;
}

}  // namespace

void drawLineSeries(const PaintContext& paint, SeriesPaintContext& context) {
  grphcs::IGraphics* target = context.target;
  if (!target || !context.record) return;
  const ChartSource& chart = *paint.chart;
  const ChartCalculator& calculation = *paint.calculation;
  const int32_t series = context.series;
  const SeriesMarkupScope group(paint.tagger, series);

  SeriesPathRequest request;
  request.base = baseLineY(calculation);
  request.series = series;
  request.recordHits = recording(paint) && !context.noLine;
  request.start = calculation.originX;
  request.step = calculation.categoryStep;
  request.simplify = strokesRunsAsTheirExtremes(context.pen);
  // Each value is mapped once for the line, the markers hiding it and the markers; a value cut at
  // the reveal edge is interpolated from the exact mapping, which the path does not take.
  const std::vector<MappedValue> values =
      ValuePixelMapping(paint, context.animating).mapSeries(series, chart.pointCountInUse());
  if (!context.animating) request.mapped = &values;
  std::vector<core::Point> pixels(values.size());
  for (std::size_t k = 0; k < values.size(); ++k)
    pixels[k] = pixelOf(calculation, values[k],
                        calculation.originX + static_cast<int32_t>(k) * calculation.categoryStep);
  HiddenLine hiddenLine;
  if (request.simplify && !context.noLine)
    hiddenLine = lineHiddenUnderMarkers(paint, context, values, pixels);
  request.hiddenSegment = hiddenLine.hidden;
  bool empty = true;
  const com::ComPtr<grphcs::GraphicsPath> path = seriesPath(paint, target, request, empty);
  if (!context.noLine && path) {
    GraphicsClipGuard reveal;
    if (context.animating) reveal.resetToRect(context.revealRect, target);
    target->drawPath(&context.pen, path.get());
  }

  ValueMarks marks(paint, *target, *context.record, series, context.brush, context.lineWidth);
  const int32_t count = static_cast<int32_t>(values.size());
  if (count > calculation.plotRect.width()) marks.holdBackPlainMarkers(context.brush.color, count);
  marks.useSelection(std::move(hiddenLine.positions), std::move(hiddenLine.drawn));
  if (!context.animating && !context.labelsEnabled && marks.holdsBackEveryMarker()) {
    // What the loop below comes to when marking is holding and there are no labels or cuts: it
    // queries the deadline once per value and takes a value only after the next one's query.
    // Without a deadline installed none can expire, so nothing is asked.
    int32_t marked = count;
    if (hasPaintDeadline(paint))
      for (int32_t j = 0; j < count; ++j) {
        if (isPaintDeadlineExpired(paint)) {
          marked = std::max(j - 1, 0);
          break;
        }
      }
    if (marked < count || !marks.holdSelection(values))
      for (int32_t j = 0; j < marked; ++j)
        if (values[static_cast<std::size_t>(j)].present)
          marks.hold(pixels[static_cast<std::size_t>(j)], j);
    if (marked < count || count == 0 || !values.back().present) return;
    addPointHitRegion(paint, pixels.back(), series, count - 1);
    return;
  }
  Placed before;  // the value before the previous one
  Placed previous;
  int32_t reached = 0;  // values placed and not yet completed: previous is value reached - 1
  bool cut = false;
  // Completes value point (placed at value) once the next value is known.
  auto complete = [&](const Placed& value, int32_t point, const Placed* next, bool nextCut) {
    const bool followedByAbsent = !next || !next->present;
    marks.mark(value.point, point, followedByAbsent, point > 0 && before.present, !empty);
    if (!context.labelsEnabled) return;
    if (next && next->present) {
      if (!nextCut)
        queueValueLabel(paint, context, point + 1, value.point, !(next->point.y < value.point.y));
    } else {
      const bool below = point > 0 && before.present && before.point.y < value.point.y;
      queueValueLabel(paint, context, point + 1, value.point, !below);
    }
  };
  const bool deadlined = hasPaintDeadline(paint);
  for (int32_t j = 0; j < count; ++j) {
    if (deadlined && isPaintDeadlineExpired(paint)) return;
    const double x = calculation.originX + j * calculation.categoryStep;
    const MappedValue& value = values[static_cast<std::size_t>(j)];
    Placed current{value.present, pixels[static_cast<std::size_t>(j)],
                   calculation.originY - value.offset, x};
    if (context.animating && x > context.revealX + kRevealSlack) {
      if (j == 0 || x - previous.x <= kRevealSlack) break;
      // Cut the value at the reveal edge, on the line from the previous value.
      const double share = (context.revealX - previous.x) / (x - previous.x);
      const double y = previous.y + share * (current.y - previous.y);
      const int32_t dx = current.point.x - roundPixel(x);
      const int32_t dy = current.point.y - roundPixel(current.y);
      current.point =
          core::Point(addPixels(roundPixel(context.revealX), dx), addPixels(roundPixel(y), dy));
      cut = true;
    }
    if (j > 0 && previous.present) complete(previous, j - 1, &current, cut);
    before = previous;
    previous = current;
    reached = j + 1;
    if (cut) break;
  }
  if (cut || reached == 0 || !previous.present) return;
  complete(previous, reached - 1, nullptr, false);
  addPointHitRegion(paint, previous.point, series, reached - 1);
}

void drawStepSeries(const PaintContext& paint, SeriesPaintContext& context) {
  grphcs::IGraphics* target = context.target;
  if (!target || !context.record) return;
  const ChartSource& chart = *paint.chart;
  const ChartCalculator& calculation = *paint.calculation;
  const int32_t series = context.series;
  const SeriesMarkupScope group(paint.tagger, series);
  const int32_t count = chart.pointCountInUse();
  const ChartProperties& props = chart.properties();
  const int32_t mode = props.PointsConnectionAcrossSkippedValues;
  const bool toBase = mode == kSkipToBase;
  const bool connect = mode == kSkipConnect;
  const bool drawLine = !context.noLine;
  const bool hits = recording(paint) && (drawLine || !toBase);
  // Under ConnectWithBaseValue an undrawn line also queues no labels inside the loop.
  const bool loopLabels = drawLine || !toBase;
  const bool labelAtGap = props.NonnumericValueUse != 0 && props.NonnumericValueUse != 1;
  const int32_t base = baseLineY(calculation);

  const ValuePixelMapping mapping(paint);
  // Every step runs along x or along y.
  PolylineBatcher batch(*target, 2 * std::max(count, 0) + 2, true);
  std::vector<core::Point> positions;
  positions.reserve(static_cast<std::size_t>(std::max(count, 0)));
  auto segment = [&](const core::Point& from, const core::Point& to, int32_t point) {
    if (drawLine) batch.addSegment(context.pen, from, to);
    if (hits)
      paint.records->addHitRegion(segmentHitRegion(from.x, from.y, to.x, to.y, series, point));
  };
  auto label = [&](int32_t point, const core::Point& anchor, bool above) {
    if (loopLabels) queueValueLabel(paint, context, point + 1, anchor, above);
  };
  // Up or down at the earlier value's x, then across to the later value.
  auto step = [&](const core::Point& from, int32_t fromPoint, const core::Point& to,
                  int32_t toPoint) {
    const core::Point corner(from.x, to.y);
    segment(from, corner, fromPoint);
    segment(corner, to, toPoint);
    label(fromPoint, from, from.y <= to.y);
  };

  bool anyPresent = false;
  bool previousAbsent = false;
  core::Point last;
  int32_t lastIndex = -1;
  core::Point gapPoint;  // the absent value just before the current one
  bool cut = false;
  bool expired = false;
  const bool deadlined = hasPaintDeadline(paint);
  for (int32_t j = 0; j < count; ++j) {
    if (deadlined && isPaintDeadlineExpired(paint)) {
      expired = true;
      break;
    }
    const double x = calculation.originX + j * calculation.categoryStep;
    AnimationTransform transform;
    chart.animationTransform(series, j, transform);
    bool present = true;
    const double v = mapping.pointOffset(series, j, transform.factor3, present);
    core::Point raw(roundPixel(x), addPixels(calculation.originY, -int64_t{roundPixel(v)}));
    if (context.animating && x > context.revealX + kRevealSlack) {
      if (j == 0 || x - (calculation.originX + (j - 1) * calculation.categoryStep) <= kRevealSlack)
        break;
      raw.x = roundPixel(context.revealX);
      cut = true;
    }
    positions.push_back(raw);
    if (recording(paint)) paint.records->addDrawnPoint(raw, series, j);
    core::Point p = raw;
    offsetBy(p, transform);
    if (!present) {
      previousAbsent = true;
      gapPoint = p;
      if (cut) break;
      continue;
    }
    const bool neighbours = anyPresent && !previousAbsent;
    if (neighbours || (connect && anyPresent)) {
      step(last, lastIndex, p, j);
      if (neighbours && !connect && !toBase && labelAtGap && j + 1 < count) {
        double next = 0.0;
        if (!calculation.getPointValue(series, j + 1, next)) label(j, p, true);
      }
    } else if (toBase && previousAbsent) {
      // Drop to the base line after the last present value, rise again at the gap's end.
      if (anyPresent) {
        segment(last, core::Point(last.x, base), j - 1);
        label(lastIndex, last, true);
      }
      segment(core::Point(gapPoint.x, base), core::Point(gapPoint.x, p.y), j);
      segment(core::Point(gapPoint.x, p.y), p, j);
      label(j - 1, gapPoint, true);
    }
    anyPresent = true;
    previousAbsent = false;
    last = p;
    lastIndex = j;
    if (cut) break;
  }
  if (!cut && !expired && anyPresent) {
    const bool lastPresent = lastIndex == count - 1;
    if (lastPresent || connect) {
      const std::size_t k = static_cast<std::size_t>(lastIndex);
      const bool below = k > 0 && positions[k - 1].y < positions[k].y;
      queueValueLabel(paint, context, lastIndex + 1, last, !below);
    }
    if (toBase && !lastPresent) segment(last, core::Point(last.x, base), lastIndex);
  }
  batch.flush();
  if (expired) return;
  drawSelectedPointMarks(paint, target, positions.data(), static_cast<int32_t>(positions.size()),
                         series, 0);
}

void drawLineRepresentedSeries(const PaintContext& paint, grphcs::IGraphics* target,
                               bool monochrome, bool horizontal, bool reversed) {
  if (!target) return;
  const ChartSource& chart = *paint.chart;
  const ChartCalculator& calculation = *paint.calculation;
  const ValueColors colors(paint);
  const int32_t seriesCount = chart.displayedSeriesCount();
  const int32_t count = chart.pointCountInUse();
  const double scale = chart.scaleFactor();
  const bool old = chart.hostCompatibilityVersion() <= kPlainLinePensUpTo;
  const double advance = calculation.categoryStep + calculation.categoryGroupGap;
  double start = 0.0;
  double step = 0.0;
  int32_t base = 0;
  if (!horizontal) {
    start = calculation.originX + calculation.categoryGap + calculation.categoryStep / 2.0;
    step = advance;
    base = baseLineY(calculation);
  } else {
    start = calculation.originY - calculation.categoryGap - calculation.categoryStep / 2.0;
    step = -advance;
    if (reversed) {
      start -= (count - 1) * advance;
      step = advance;
    }
    base = roundPixel(calculation.originX + calculation.getBaseCoordinate());
  }
  for (int32_t s = 0; s < seriesCount; ++s) {
    if (isPaintDeadlineExpired(paint)) return;
    AnimationTransform transform;
    chart.animationTransform(s, kWholeSeries, transform);
    if (!transform.visible) continue;
    const SeriesData* record = getSeriesData(paint, s);
    if (!record || record->GraphicalRepresentationType != kLineRepresentation ||
        record->Values.empty())
      continue;
    const SeriesMarkupScope group(paint.tagger, s);
    uint32_t color = monochrome
                         ? kOpaqueBlack
                         : colors.applySelectionHighlight(colors.seriesColor(s),
                                                          calculation.toModelSeriesIndex(s), false);
    applyOpacity(color, transform);
    const bool line = !record->Line.isNone() && drawsPointConnections(paint);
    grphcs::PenSpec pen;
    if (line) {
      makeLinePen(record->Line.kind(), record->Line.width(), color, pen, scale);
      if (!old) resetDrawParams(pen);
    }
    const grphcs::BrushSpec brush(color);
    const double size = static_cast<uint32_t>(record->Line.width()) * scale;

    SeriesPathRequest request;
    request.base = base;
    request.series = s;
    request.horizontal = horizontal;
    request.recordHits = recording(paint) && line;
    request.start = start;
    request.step = step;
    bool empty = true;
    const com::ComPtr<grphcs::GraphicsPath> path = seriesPath(paint, target, request, empty);
    if (line && path) target->drawPath(&pen, path.get());

    // The values in category order, from the last one backwards when reversed.
    ValueMarks marks(paint, *target, *record, s, brush, size);
    const ValuePixelMapping mapping(paint);
    const bool selfRecorded = !path && recording(paint) && line;
    Placed before;
    Placed previous;
    int32_t previousPoint = -1;
    auto placed = [&](int32_t point) {
      AnimationTransform valueTransform;
      chart.animationTransform(s, point, valueTransform);
      Placed out;
      const double v = mapping.pointOffset(s, point, valueTransform.factor3, out.present);
      const int32_t along = roundPixel(start + point * step);
      out.point = horizontal
                      ? core::Point(addPixels(calculation.originX, roundPixel(v)), along)
                      : core::Point(along, addPixels(calculation.originY, -int64_t{roundPixel(v)}));
      offsetBy(out.point, valueTransform);
      return out;
    };
    const bool deadlined = hasPaintDeadline(paint);
    for (int32_t i = 0; i < count; ++i) {
      if (deadlined && isPaintDeadlineExpired(paint)) return;
      const int32_t point = reversed ? count - 1 - i : i;
      const Placed current = placed(point);
      if (i > 0 && previous.present) {
        marks.mark(previous.point, previousPoint, !current.present, i > 1 && before.present,
                   !empty);
        if (selfRecorded && current.present)
          addSegmentHitRegions(paint, previous.point, current.point, s, previousPoint, point);
      }
      before = previous;
      previous = current;
      previousPoint = point;
    }
    if (count > 0 && previous.present) {
      marks.mark(previous.point, previousPoint, true, count > 1 && before.present, !empty);
      addPointHitRegion(paint, previous.point, s, previousPoint);
    }
  }
}

}  // namespace chart
