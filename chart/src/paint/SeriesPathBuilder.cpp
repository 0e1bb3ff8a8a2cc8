/*
 * Turns the values of a series into a graphics path and records the matching hit regions along the
 * way. The builders that take a request sample value after value through a Sampler, which uses the
 * painter's mapped values where they exist and has the rest computed; the other builders start
 * from finished pixel points. Straight lines of a request pass through ColumnRunPath, which can
 * thin dense runs. Curves pass through a PolyLine, whose records supply the control points.
 * collectSeriesOutlinePoints goes the other way and turns recorded curve regions into polygons.
 */
#include "paint/SeriesPathBuilder.h"

#include <algorithm>

#include "engine/ChartProperties.h"
#include "engine/CompatibilityVersions.h"
#include "paint/AnimationTransform.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/CubicBezier.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PolyLine.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// PointsConnectionAcrossSkippedValues.
constexpr int32_t kSkipAuto = 0;
// The line breaks at an absent value and starts again at the next present one.
constexpr int32_t kSkipNone = 1;
// The present values on both sides of a gap are joined directly.
constexpr int32_t kSkipConnect = 2;
// The line drops to the base line before a gap and rises from it after the gap.
constexpr int32_t kSkipToBase = 3;
/// The last host version whose smoothed lines also bend toward the positions of absent values.
constexpr int32_t kSplinesThroughAbsentUpTo = kVersion8_3_12;
/// How far a flattened hit curve may leave its chords, in pixels.
constexpr double kFlatteningTolerance = 0.5;

// The order of the two tests matters: an area in automatic mode goes from 0 to 1 and then to 3. An
// area therefore never comes out as kSkipNone, while a line in automatic mode does.
int32_t effectiveSkipMode(int32_t mode, bool area) {
  if (mode == kSkipAuto) mode = kSkipNone;
  if (area && mode == kSkipNone) mode = kSkipToBase;
  return mode;
}

/// Hands connected segments to the path with every run of points that share one x (or one y
/// along a horizontal series) reduced to its first, extreme and last points. A run of collinear
/// back-and-forth segments strokes as the one segment between its extremes. Runs are reduced as
/// the points arrive, so a dense series holds no more than one run's extremes.
class ColumnRunPath {
 public:
  using HiddenSegment = std::function<bool(const core::Point&, const core::Point&)>;
  // The predicate is kept by reference, so the std::function passed in must outlive this object; a
  // temporary would dangle.
  ColumnRunPath(grphcs::GraphicsPath* path, bool horizontal, bool enabled,
                const HiddenSegment& hidden)
      : m_path(path), m_horizontal(horizontal), m_enabled(enabled), m_hidden(hidden) {}
  // Writes out a polyline still being collected; after an explicit flush this does nothing. The
  // path must still exist at this point.
  ~ColumnRunPath() { flush(); }
  // A copy would hold the same collected run and write it to the path a second time when
  // destroyed.
  ColumnRunPath(const ColumnRunPath&) = delete;
  ColumnRunPath& operator=(const ColumnRunPath&) = delete;

  // Points by value: a point passed by reference lives in memory, where its two halves stored
  // apart and read back as one stall the dense loop.
  void addLine(core::Point from, core::Point to) {
    // Most segments of a dense series continue the run of their pixel column: that case stays
    // small enough to inline into the builder's loop.
    if (m_enabled && m_open && m_run.last == from && across(to) == across(m_run.first)) {
      // The segment starts where the run ended and stays in its column, so recording its end point
      // is enough; nothing reaches the path yet.
      extendRun(to);
      return;
    }
    addOtherLine(from, to);
  }
  /// Ends the polyline collected; due before any other path operation.
  void flush() {
    if (!m_open) return;
    // The open run has to be reduced first, because it may add the points that decide whether the
    // polyline has just one.
    endRun();
    // A polyline of one point still strokes as a dot.
    if (m_keptCount == 1) segment(m_kept, m_kept);
    // The last segment was hidden, so a new figure is opened here; otherwise whatever the caller
    // adds next would be joined to the point before the hidden part.
    if (m_broken) m_path->startFigure();
    m_open = false;
    m_broken = false;
    m_keptCount = 0;
  }

 private:
  /// A point of a run and its place in it.
  struct Placed {
    core::Point point;
    // Position within the run, from 0 for its first point; endRun uses it to put the two extremes
    // back in drawing order.
    uint32_t index;
  };
  // The points met so far that share one across coordinate. It has a fixed size however many
  // points arrive, and low and high may both be the first point.
  struct Run {
    core::Point first;
    Placed low;
    Placed high;
    core::Point last;
    uint32_t count;
  };

  // The pixel coordinate that a run has in common; along is the other one, in which its extremes
  // are sought.
  int32_t across(const core::Point& p) const { return m_horizontal ? p.y : p.x; }
  int32_t along(const core::Point& p) const { return m_horizontal ? p.x : p.y; }

  [[gnu::noinline]] void addOtherLine(core::Point from, core::Point to) {
    // Without reduction the segment goes straight to the path: nothing is collected, flush has
    // nothing to do and the hidden predicate is not asked.
    if (!m_enabled) {
      m_path->addLinePoints(from, to);
      return;
    }
    // A segment that does not start at the last point begins a new polyline. The flush clears
    // m_open, so addPoint opens a fresh run for from even if it lies in the same column as the old
    // one.
    if (!m_open || !(m_run.last == from)) {
      flush();
      addPoint(from);
    }
    addPoint(to);
  }
  void addPoint(const core::Point& p) {
    if (m_open && across(p) == across(m_run.first)) {
      extendRun(p);
      return;
    }
    // The finished run must be written out before m_run is overwritten, or its points would be
    // lost.
    if (m_open) endRun();
    m_open = true;
    m_run = Run{p, {p, 0}, {p, 0}, p, 1};
  }
  void extendRun(const core::Point& p) {
    // The count before the increment is the point's index, so the second point of a run gets 1.
    const Placed placed{p, m_run.count++};
    // The strict comparisons keep the earliest of several equal extremes.
    if (along(p) < along(m_run.low.point)) m_run.low = placed;
    if (along(p) > along(m_run.high.point)) m_run.high = placed;
    m_run.last = p;
  }
  /// The run's first, extreme (in their order along the run) and last points.
  void endRun() {
    // For along values 10, 3, 7, 20, 8 the low point has index 1 and the high point index 3, so
    // 10, 3, 20, 8 are kept and 7 is dropped. A rising run 1, 2, 3 comes down to 1 and 3, since
    // keep ignores immediate repeats.
    const bool lowFirst = m_run.low.index <= m_run.high.index;
    keep(m_run.first);
    keep(lowFirst ? m_run.low.point : m_run.high.point);
    keep(lowFirst ? m_run.high.point : m_run.low.point);
    keep(m_run.last);
  }
  void keep(const core::Point& p) {
    if (m_keptCount > 0) {
      // A repeat adds neither a segment nor to the count, so a polyline whose points all coincide
      // ends with a count of 1 and flush can draw it as a dot.
      if (m_kept == p) return;
      segment(m_kept, p);
    }
    m_kept = p;
    ++m_keptCount;
  }
  void segment(const core::Point& from, const core::Point& to) {
    // The predicate sees the reduced segments, not the original ones between neighbouring values.
    // An empty function hides nothing.
    if (m_hidden && m_hidden(from, to)) {
      m_broken = true;
      return;
    }
    // A line added after a gap would join the figure's last point.
    if (m_broken) m_path->startFigure();
    m_broken = false;
    m_path->addLinePoints(from, to);
  }

  grphcs::GraphicsPath* m_path;
  bool m_horizontal;
  bool m_enabled;
  const HiddenSegment& m_hidden;
  /// Whether a polyline is being collected, and its run so far.
  bool m_open = false;
  Run m_run{};
  /// The last point kept of the polyline, and how many were kept.
  core::Point m_kept;
  std::size_t m_keptCount = 0;
  // Set while the latest segment was hidden; the next visible one, or the flush, must then open a
  // new figure.
  bool m_broken = false;
};

// The foot of a point on the base line: base replaces the value coordinate, which is x for
// horizontal series and y for vertical ones.
core::Point baseProjection(const core::Point& p, int32_t base, bool horizontal) {
  return horizontal ? core::Point(base, p.y) : core::Point(p.x, base);
}

}  // namespace

// One value of a series on its way to the path. The unrounded pixel feeds the spline calculation,
// so that rounding does not disturb the curve, and the rounded point serves straight lines and
// recording.
struct SeriesPathBuilder::Sample {
  bool present = false;
  PointD pixel;
  core::Point point;
};

// Pixel y grows downward, so the offset is subtracted from the origin here, whereas pointValueToX
// adds it.
bool SeriesPathBuilder::pointValueToY(int32_t series, int32_t point,
                                      const AnimationTransform& transform, double& y) const {
  const ChartCalculator& calculation = *m_context.calculation;
  bool present = true;
  y = calculation.originY - m_mapping.pointOffset(series, point, transform.factor3, present);
  return present;
}

bool SeriesPathBuilder::pointValueToX(int32_t series, int32_t point,
                                      const AnimationTransform& transform, double& x) const {
  const ChartCalculator& calculation = *m_context.calculation;
  bool present = true;
  x = calculation.originX + m_mapping.pointOffset(series, point, transform.factor3, present);
  return present;
}

// The slow way for a point without a mapped value: it asks the chart for the point's animation and
// computes the offset anew. The rounded point is left unset, because sample fills it in for both
// ways.
SeriesPathBuilder::Sample SeriesPathBuilder::unmappedSample(const SeriesPathRequest& request,
                                                            int32_t point, double position) const {
  Sample out;
  AnimationTransform transform;
  m_context.chart->animationTransform(request.series, point, transform);
  double coordinate = 0.0;
  out.present = request.horizontal ? pointValueToX(request.series, point, transform, coordinate)
                                   : pointValueToY(request.series, point, transform, coordinate);
  out.pixel = (request.horizontal ? PointD(coordinate, position) : PointD(position, coordinate)) +
              PointD(transform.offsetX, transform.offsetY);
  return out;
}

/// What sampling reads for every point of a series, fetched once: the builders' loops call out to
/// the path between points, after which the request's fields would have to be read again.
struct SeriesPathBuilder::Sampler {
  // A reference, so the request must outlive the sampler. The mapped and points vectors must not
  // be resized meanwhile either, since their storage is held by raw pointer.
  const SeriesPathRequest& request;
  const MappedValue* mapped;
  std::size_t mappedCount;
  core::Point* points;
  std::size_t pointCount;
  double originX;
  double originY;
  bool horizontal;
  bool allPresent;
  /// Whether drawn points are recorded (what recording() answers).
  bool record;
};

SeriesPathBuilder::Sampler SeriesPathBuilder::samplerFor(const SeriesPathRequest& request) const {
  const ChartCalculator& calculation = *m_context.calculation;
  // A missing vector becomes a null pointer with a count of 0, so the index tests made while
  // sampling also cover the null case.
  return Sampler{request,
                 request.mapped ? request.mapped->data() : nullptr,
                 request.mapped ? request.mapped->size() : 0,
                 request.points ? request.points->data() : nullptr,
                 request.points ? request.points->size() : 0,
                 static_cast<double>(calculation.originX),
                 static_cast<double>(calculation.originY),
                 request.horizontal,
                 request.allPresent,
                 recording()};
}

// With originY 300, an offset of 120 and no shift, a vertical series gets y = 180; a horizontal
// one with originX 50 gets x = 170. The shift is added in pixels after the mapping, as
// unmappedSample does with the animation's offsets.
inline PointD SeriesPathBuilder::mappedPixel(const Sampler& sampler, const MappedValue& value,
                                             double position) {
  const PointD shift(value.shiftX, value.shiftY);
  return (sampler.horizontal ? PointD(sampler.originX + value.offset, position)
                             : PointD(position, sampler.originY - value.offset)) +
         shift;
}

// Inline: the line builders take it once per point of series that may be far denser than the
// pixels, and a value the painter mapped already comes to a few additions and two roundings.
inline SeriesPathBuilder::Sample SeriesPathBuilder::sample(const Sampler& sampler, int32_t point,
                                                           double position) const {
  const std::size_t k = static_cast<std::size_t>(point);
  Sample out;
  if (k < sampler.mappedCount) {
    const MappedValue& value = sampler.mapped[k];
    out.present = value.present;
    out.pixel = mappedPixel(sampler, value, position);
  } else {
    out = unmappedSample(sampler.request, point, position);
  }
  // This overrides the absent state from either way, and the value is then drawn at the pixel
  // computed for it.
  if (sampler.allPresent) out.present = true;
  out.point = roundPoint(out.pixel);
  if (out.present) {
    if (sampler.record) m_context.records->addDrawnPoint(out.point, sampler.request.series, point);
    // Entries of absent values keep what the caller put there, and points beyond the vector's size
    // are not stored.
    if (k < sampler.pointCount) sampler.points[k] = out.point;
  }
  return out;
}

bool SeriesPathBuilder::recording() const {
  // The null tests come first, so callers may use m_context.records without a test of their own
  // once this returns true.
  return m_context.records && m_context.chart && m_context.chart->isInteractive();
}

void SeriesPathBuilder::recordSegment(double x1, double y1, double x2, double y2, int32_t series,
                                      int32_t point) const {
  if (recording()) m_context.records->addHitRegion(segmentHitRegion(x1, y1, x2, y2, series, point));
}

// The four points are stored as x and y in turn, filling coordinates 0 to 7. Both point fields get
// the same index, as the curve is filed under the value at which it starts.
void SeriesPathBuilder::recordCurve(int32_t kind, const core::Point (&points)[4], double base,
                                    int32_t series, int32_t point) const {
  if (!recording()) return;
  ChartHitRegion region;
  region.kind = kind;
  for (std::size_t i = 0; i < 4; ++i) {
    region.coordinates[2 * i] = points[i].x;
    region.coordinates[2 * i + 1] = points[i].y;
  }
  region.base = base;
  region.series = series;
  region.point = point;
  region.secondPoint = point;
  m_context.records->addHitRegion(region);
}

// A strain of 30 gives 0.7 and 100 gives 0; 150 gives -0.5 and is refused. The cast turns a
// negative strain into a huge number, so it is refused as well. On false the callers do not call
// setSmoothing.
bool SeriesPathBuilder::smoothingFactorOf(int32_t strain, double& factor) {
  factor = 1.0 - static_cast<uint32_t>(strain) / 100.0;
  return factor >= 0.0;
}

bool SeriesPathBuilder::smoothingFactor(double& factor) const {
  return smoothingFactorOf(m_context.chart->properties().SplineStrain, factor);
}

com::ComPtr<grphcs::GraphicsPath> SeriesPathBuilder::buildStraightSeriesPath(
    const std::vector<core::Point>& points, bool recordHits, int32_t series) const {
  com::ComPtr<grphcs::GraphicsPath> path;
  if (!m_context.target || FAILED(m_context.target->createPath(path.put())) || !path) return {};
  // Adding 1 to i instead of subtracting 1 from the size keeps an empty vector from wrapping
  // around. With fewer than two points the path is returned without any segment.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    path->addLinePoints(points[i], points[i + 1]);
    if (recordHits) {
      const int32_t point = addPixels(0, static_cast<int64_t>(i));
      addSegmentHitRegions(m_context, points[i], points[i + 1], series, point, addPixels(point, 1));
    }
  }
  return path;
}

com::ComPtr<grphcs::GraphicsPath> SeriesPathBuilder::buildSplineSeriesPath(
    const std::vector<core::Point>& points, bool recordHits, int32_t series) const {
  // Two points or fewer have no bend to smooth, so they are joined by a straight line.
  if (points.size() < 3) return buildStraightSeriesPath(points, recordHits, series);
  PolyLine line;
  for (const core::Point& p : points) line.append(PointD(p.x, p.y), true);
  double factor = 0.0;
  if (smoothingFactor(factor)) {
    const double factors[] = {0.0, factor};
    line.setSmoothing(factors);
  }
  line.ensureControlPoints(0);
  com::ComPtr<grphcs::GraphicsPath> path;
  if (!m_context.target || FAILED(m_context.target->createPath(path.put())) || !path) return {};
  // Each record holds its point and the two control points toward the next record, so n points
  // give n - 1 curves and the last record serves only as an end.
  for (std::size_t k = 0; k + 1 < line.size(); ++k) {
    const core::Point curve[4] = {roundPoint(line[k].point), roundPoint(line[k].first),
                                  roundPoint(line[k].second), roundPoint(line[k + 1].point)};
    path->addBezier(curve[0], curve[1], curve[2], curve[3]);
    if (recordHits)
      recordCurve(ChartHitRegion::kBezier, curve, 0.0, series,
                  addPixels(0, static_cast<int64_t>(k)));
  }
  return path;
}

// For the values present, absent, present in base mode, a line series draws the first value down
// to its foot, opens a new figure and goes from the third value's foot up to it. An area also
// rises from the first foot, closes the first figure at the gap and closes the second one at the
// end.
com::ComPtr<grphcs::GraphicsPath> SeriesPathBuilder::buildSeriesLinePath(
    const SeriesPathRequest& request, bool& empty) const {
  // Turns false as soon as a segment is handed on, even if the hidden predicate later drops it.
  empty = true;
  com::ComPtr<grphcs::GraphicsPath> path;
  if (!m_context.target || FAILED(m_context.target->createPath(path.put())) || !path) return {};
  const int32_t mode = effectiveSkipMode(
      m_context.chart->properties().PointsConnectionAcrossSkippedValues, request.area);
  const int32_t count = m_context.chart->pointCountInUse();
  const bool hits = request.recordHits;
  // Areas are passed on unreduced, so here the hidden predicate affects simplified lines alone.
  ColumnRunPath lines(path.get(), request.horizontal, request.simplify && !request.area,
                      request.hiddenSegment);
  core::Point previous;
  int32_t previousIndex = 0;
  bool started = false;
  // Starts true so that the first present value is handled as the beginning of a piece rather than
  // joined to the unset previous point.
  bool gap = true;
  auto lineFromPrevious = [&](const core::Point& to, int32_t index) {
    lines.addLine(previous, to);
    empty = false;
    if (!hits) return;
    if (request.area)
      addAreaSegmentHitRegions(m_context, previous, to, request.base, request.series, previousIndex,
                               index);
    else
      addSegmentHitRegions(m_context, previous, to, request.series, previousIndex, index);
  };
  const Sampler sampler = samplerFor(request);
  // Nothing is recorded per point: a run of mapped present values can take the short way below.
  const bool plain = !hits && !sampler.record;
  const std::size_t mappedEnd =
      std::min(static_cast<std::size_t>(std::max(count, 0)), sampler.mappedCount);
  double position = request.start;
  for (int32_t i = 0; i < count; ++i, position += request.step) {
    if (plain && started && !gap) {
      // A present value right after a present one continues the line under every rule for
      // skipped values, so the dense common case needs none of the tests below; it hands back
      // at the first value that is absent or not mapped.
      std::size_t k = static_cast<std::size_t>(i);
      for (; k < mappedEnd; ++k, position += request.step) {
        const MappedValue& value = sampler.mapped[k];
        if (!value.present && !sampler.allPresent) break;
        const core::Point pixel = roundPoint(mappedPixel(sampler, value, position));
        if (k < sampler.pointCount) sampler.points[k] = pixel;
        lines.addLine(previous, pixel);
        previous = pixel;
      }
      // k is the first value not taken and position already belongs to it, so the general way
      // resumes there. If i was 5 and value 9 is absent, i becomes 9 and previousIndex 8. If
      // nothing was taken, both stay as they were.
      if (k > static_cast<std::size_t>(i)) {
        empty = false;
        i = static_cast<int32_t>(k);
        previousIndex = i - 1;
      }
      // The short way may have used up the values, and then there is nothing left to sample.
      if (i >= count) break;
    }
    const Sample s = sample(sampler, i, position);
    if (!s.present) {
      gap = true;
      continue;
    }
    const core::Point& pixel = s.point;
    const core::Point foot = baseProjection(pixel, request.base, request.horizontal);
    if (mode == kSkipNone) {
      if (!gap) {
        lineFromPrevious(pixel, i);
      } else {
        // The collected points belong to the figure before the gap, so they must reach the path
        // before the new figure starts.
        lines.flush();
        path->startFigure();
      }
    } else if (mode == kSkipConnect) {
      // Gaps are ignored here: previous is the last present value, however many absent ones lie
      // between.
      if (started) {
        lineFromPrevious(pixel, i);
      } else if (request.area) {
        lines.addLine(foot, pixel);
        empty = false;
      }
    } else if (mode == kSkipToBase) {
      // A line's first present value merely sets the starting point, without a rise from the base
      // line, even when absent values come before it. An area's first value takes the other branch
      // and rises from its foot.
      if (!gap || (!started && !request.area)) {
        if (started) lineFromPrevious(pixel, i);
      } else {
        if (started) {
          const core::Point previousFoot =
              baseProjection(previous, request.base, request.horizontal);
          lines.addLine(previous, previousFoot);
          empty = false;
          if (request.area) {
            lines.flush();
            path->closeFigure();
          }
          if (hits)
            recordSegment(previousFoot.x, previousFoot.y, previous.x, previous.y, request.series,
                          previousIndex);
        }
        lines.flush();
        path->startFigure();
        lines.addLine(foot, pixel);
        empty = false;
        if (hits) recordSegment(foot.x, foot.y, pixel.x, pixel.y, request.series, i);
      }
    }
    previous = pixel;
    previousIndex = i;
    started = true;
    gap = false;
  }
  // An area has to return to the base line to enclose its surface. A line does so only in base
  // mode when absent values follow its last present one.
  if (started && (request.area || (mode == kSkipToBase && gap))) {
    lines.addLine(previous, baseProjection(previous, request.base, request.horizontal));
    empty = false;
    if (request.area) {
      lines.flush();
      path->closeFigure();
    }
  }
  lines.flush();
  return path;
}

// Returns null, with empty still true, when smoothing is off or there are fewer than two values.
// All present values share one PolyLine, so the control points beside a gap also depend on the
// values across it; the breaks are made later, when the curves are added.
com::ComPtr<grphcs::GraphicsPath> SeriesPathBuilder::buildSeriesPath(
    const SeriesPathRequest& request, bool& empty) const {
  empty = true;
  const ChartSource& chart = *m_context.chart;
  const int32_t count = chart.pointCountInUse();
  if (chart.properties().SplineMode == 0 || count < 2 || !m_context.target) return {};
  const int32_t mode =
      effectiveSkipMode(chart.properties().PointsConnectionAcrossSkippedValues, request.area);
  // Older hosts let the curve bend toward the positions of absent values as well.
  const bool throughAbsent =
      chart.hostCompatibilityVersion() <= kSplinesThroughAbsentUpTo && mode == kSkipNone;

  PolyLine line;
  std::vector<bool> present(static_cast<std::size_t>(count), false);
  // Maps a value's index to its PolyLine record, as the two differ once absent values are left
  // out. For present, absent, present the entries are 0, npos, 1, so the curve that starts at
  // value 0 ends at value 2 in connect mode.
  std::vector<std::size_t> record(static_cast<std::size_t>(count), PolyLine::npos);
  std::vector<core::Point> pixels(static_cast<std::size_t>(count));
  const Sampler sampler = samplerFor(request);
  double position = request.start;
  for (int32_t i = 0; i < count; ++i, position += request.step) {
    const Sample s = sample(sampler, i, position);
    const std::size_t k = static_cast<std::size_t>(i);
    present[k] = s.present;
    if (!s.present && !throughAbsent) continue;
    record[k] = line.size();
    line.append(s.pixel, s.present);
    pixels[k] = s.point;
  }
  double factor = 0.0;
  if (smoothingFactor(factor)) {
    // The smoothing factor goes to the value direction, so the pair is swapped for horizontal
    // series.
    const double factors[] = {request.horizontal ? factor : 0.0, request.horizontal ? 0.0 : factor};
    line.setSmoothing(factors);
  }
  line.ensureControlPoints(0);
  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(m_context.target->createPath(path.put())) || !path) return {};

  const bool hits = request.recordHits;
  const bool toBase = mode == kSkipToBase;
  bool anyCurve = false;
  core::Point last;
  for (int32_t i = 0; i + 1 < count; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (!present[k]) continue;
    const core::Point foot = baseProjection(pixels[k], request.base, request.horizontal);
    // Values in throughAbsent mode have records too, but they influence just the bend; the curve
    // still breaks at them here.
    if (!present[k + 1] && (mode == kSkipNone || toBase)) {
      // The curve breaks before an absent value (dropping to the base line first).
      if (toBase) {
        path->addLinePoints(pixels[k], foot);
        empty = false;
        if (hits) recordSegment(pixels[k].x, pixels[k].y, foot.x, foot.y, request.series, i);
      }
      path->startFigure();
      continue;
    }
    const std::size_t r = record[k];
    // Reached in connect mode when only absent values follow: the last present value has no later
    // record to run to, and neither has anything after it.
    if (r == PolyLine::npos || r + 1 >= line.size()) break;
    const PolyLine::Record& from = line[r];
    const core::Point curve[4] = {roundPoint(from.point), roundPoint(from.first),
                                  roundPoint(from.second), roundPoint(line[r + 1].point)};
    if (!anyCurve && request.area)
      path->addLinePoints(baseProjection(curve[0], request.base, request.horizontal), curve[0]);
    // After a gap the curve rises from the base line first, the counterpart of the drop made
    // before the gap.
    if (toBase && i > 0 && !present[k - 1]) {
      path->addLinePoints(foot, pixels[k]);
      if (hits) recordSegment(foot.x, foot.y, pixels[k].x, pixels[k].y, request.series, i);
    }
    path->addBezier(curve[0], curve[1], curve[2], curve[3]);
    empty = false;
    anyCurve = true;
    last = curve[3];
    if (hits)
      recordCurve(request.area ? ChartHitRegion::kBezierArea : ChartHitRegion::kBezier, curve,
                  request.base, request.series, i);
  }
  bool closing = false;
  if (toBase) {
    // The early return for fewer than two values keeps n - 2 in range.
    const std::size_t n = static_cast<std::size_t>(count);
    if (!present[n - 1]) {
      closing = true;
    } else if (!present[n - 2]) {
      closing = true;
      // The last value stands alone after a gap, so no curve ended at it and last still holds an
      // earlier point.
      last = pixels[n - 1];
    }
  }
  if (anyCurve && (request.area || closing)) {
    path->addLinePoints(last, baseProjection(last, request.base, request.horizontal));
    if (request.area) path->closeFigure();
  }
  return path;
}

// Expects the outline in one round: the lower edge's first point, the m upper points, then the
// remaining lower points in reverse. With count 6, point 0 is the lower start, 1 to 3 are the
// upper edge and 4 and 5 the lower edge backwards. An odd count ignores the last point.
com::ComPtr<grphcs::GraphicsPath> SeriesPathBuilder::buildStackedAreaPath(const core::Point* points,
                                                                          uint32_t count,
                                                                          int32_t series) const {
  const uint32_t m = count / 2;
  if (!points || m_context.chart->properties().SplineMode == 0 || m < 3 || !m_context.target)
    return {};
  PolyLine upper;
  for (uint32_t i = 1; i <= m; ++i) upper.append(PointD(points[i].x, points[i].y), true);
  PolyLine lower;
  lower.append(PointD(points[0].x, points[0].y), true);
  // Collects the lower edge in the same direction as the upper one, for six points as 0, 5, 4.
  // Curve k of both edges then spans the same pair of values, which the band regions rely on.
  for (uint32_t i = 2 * m - 1; i >= m + 1; --i)
    lower.append(PointD(points[i].x, points[i].y), true);
  double factor = 0.0;
  if (smoothingFactor(factor)) {
    const double factors[] = {0.0, factor};
    upper.setSmoothing(factors);
    lower.setSmoothing(factors);
  }
  upper.ensureControlPoints(0);
  lower.ensureControlPoints(0);
  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(m_context.target->createPath(path.put())) || !path) return {};
  auto curveOf = [](const PolyLine& line, std::size_t k, core::Point(&out)[4]) {
    out[0] = roundPoint(line[k].point);
    out[1] = roundPoint(line[k].first);
    out[2] = roundPoint(line[k].second);
    out[3] = roundPoint(line[k + 1].point);
  };
  path->addLinePoints(points[0], points[1]);
  for (std::size_t k = 0; k + 1 < upper.size(); ++k) {
    core::Point curve[4];
    curveOf(upper, k, curve);
    path->addBezier(curve[0], curve[1], curve[2], curve[3]);
    if (recording() && k + 1 < lower.size()) {
      core::Point bottom[4];
      curveOf(lower, k, bottom);
      ChartHitRegion region;
      region.kind = ChartHitRegion::kBezierBandBetween;
      for (std::size_t i = 0; i < 4; ++i) {
        region.coordinates[2 * i] = curve[i].x;
        region.coordinates[2 * i + 1] = curve[i].y;
        // The lower curve follows the upper one in coordinates 8 to 15, where
        // collectSeriesOutlinePoints reads it back.
        region.coordinates[8 + 2 * i] = bottom[i].x;
        region.coordinates[8 + 2 * i + 1] = bottom[i].y;
      }
      region.series = series;
      region.point = static_cast<int32_t>(k);
      region.secondPoint = region.point;
      m_context.records->addHitRegion(region);
    }
  }
  path->addLinePoints(points[m], points[m + 1]);
  // Walks the lower edge backwards to complete the round; with three lower points k takes 1 and
  // then 0. Testing before the decrement lets the unsigned index stop at 0.
  for (std::size_t k = lower.size() - 1; k-- > 0;) {
    core::Point curve[4];
    curveOf(lower, k, curve);
    // A Bezier curve with its four points reversed has the same shape, drawn from the other end.
    path->addBezier(curve[3], curve[2], curve[1], curve[0]);
  }
  path->closeFigure();
  path->setFillMode(grphcs::kFillModeWinding);
  return path;
}

// Appends curves to a path the caller owns and neither starts nor closes a figure. The coordinates
// go on as floats without rounding, unlike in the other spline builders, and regions are recorded
// whenever the chart is interactive.
void SeriesPathBuilder::buildSmoothedSeriesPath(grphcs::GraphicsPath* path,
                                                const std::vector<core::Point>& points,
                                                int32_t base, int32_t series,
                                                int32_t firstPoint) const {
  if (!path) return;
  PolyLine line;
  for (const core::Point& p : points) line.append(PointD(p.x, p.y), true);
  double factor = 0.0;
  if (smoothingFactor(factor)) {
    const double factors[] = {0.0, factor};
    line.setSmoothing(factors);
  }
  if (!line.ensureControlPoints(0)) return;
  auto toFloat = [](const PointD& p) {
    return grphcs::PointF(static_cast<float>(p.x), static_cast<float>(p.y));
  };
  for (std::size_t k = 0; k + 1 < line.size(); ++k) {
    const grphcs::PointF curve[4] = {toFloat(line[k].point), toFloat(line[k].first),
                                     toFloat(line[k].second), toFloat(line[k + 1].point)};
    path->addBezierF(curve[0], curve[1], curve[2], curve[3]);
    if (!recording()) continue;
    ChartHitRegion region;
    region.kind = ChartHitRegion::kBezierArea;
    for (std::size_t i = 0; i < 4; ++i) {
      region.coordinates[2 * i] = curve[i].x;
      region.coordinates[2 * i + 1] = curve[i].y;
    }
    region.base = base;
    region.series = series;
    // k counts from the start of this piece, so firstPoint is added: the third curve of a piece
    // that starts at value 10 is filed under 12.
    region.point = addPixels(firstPoint, static_cast<int64_t>(k));
    region.secondPoint = region.point;
    m_context.records->addHitRegion(region);
  }
}

// Adds one curve region, or half of it, to the outline of the value it belongs to. Regions of
// other kinds are ignored. The polygon is approximate, made of the flattened curve and a way back.
void collectSeriesOutlinePoints(std::vector<std::shared_ptr<SeriesOutline>>& outlines,
                                const ChartHitRegion& region, bool secondHalf, double width) {
  if (region.kind < ChartHitRegion::kBezier || region.kind > ChartHitRegion::kBezierBandBetween)
    return;
  double t0 = 0.0;
  double t1 = 1.0;
  int32_t point = region.secondPoint;
  // A curve joins two values and is shared at its middle: for point 4, the first half (0 to 0.5)
  // belongs to value 4 and the second (0.5 to 1) to value 5. With a negative point the whole curve
  // goes to secondPoint.
  if (region.point >= 0) {
    point = secondHalf ? addPixels(region.point, 1) : region.point;
    t0 = secondHalf ? 0.5 : 0.0;
    t1 = secondHalf ? 1.0 : 0.5;
  }
  std::shared_ptr<SeriesOutline> outline;
  // Only the latest outline is considered for joining, so regions of one value must arrive one
  // after another to share an outline. With itemKind 2 or 3 the series alone decides.
  if (!outlines.empty() && outlines.back() && outlines.back()->series == region.series &&
      (outlines.back()->point == point || region.itemKind == 2 || region.itemKind == 3)) {
    outline = outlines.back();
  } else {
    outline = std::make_shared<SeriesOutline>();
    outline->series = region.series;
    outline->point = point;
    outlines.push_back(outline);
  }
  auto curve = [&](std::size_t offset) {
    const auto& c = region.coordinates;
    return CubicBezier(PointD(c[offset], c[offset + 1]), PointD(c[offset + 2], c[offset + 3]),
                       PointD(c[offset + 4], c[offset + 5]), PointD(c[offset + 6], c[offset + 7]));
  };
  std::vector<PointD> flat;
  CubicBezier first = curve(0);
  first.appendFlattened(flat, t0, t1, 1.0, kFlatteningTolerance);
  std::vector<core::Point>& out = outline->points;
  if (region.kind == ChartHitRegion::kBezier) {
    // A bare curve has no surface, so it is traced once shifted by minus half the width in x and y
    // and then backwards shifted by plus half. A width of 4 shifts by 2 pixels each way.
    const double h = width / 2.0;
    for (const PointD& p : flat) out.push_back(roundPoint(p - PointD(h, h)));
    for (auto it = flat.rbegin(); it != flat.rend(); ++it)
      out.push_back(roundPoint(*it + PointD(h, h)));
    return;
  }
  for (const PointD& p : flat) out.push_back(roundPoint(p));
  const int32_t base = roundPixel(region.base);
  // Taken by value, because the push_back calls below may move the vector's storage.
  const core::Point firstPoint = out.front();
  // For this kind the base is an x coordinate, so the way back runs along a vertical line; for
  // kBezierArea it is a y coordinate.
  if (region.kind == 4) {
    out.push_back(core::Point(base, out.back().y));
    out.push_back(core::Point(base, firstPoint.y));
  } else if (region.kind == ChartHitRegion::kBezierArea) {
    out.push_back(core::Point(out.back().x, base));
    out.push_back(core::Point(firstPoint.x, base));
  } else {
    std::vector<PointD> second;
    CubicBezier other = curve(8);
    other.appendFlattened(second, t0, t1, 1.0, kFlatteningTolerance);
    // The second curve is followed backwards, so the polygon continues from the end of the first
    // curve instead of jumping back across the band.
    for (auto it = second.rbegin(); it != second.rend(); ++it) out.push_back(roundPoint(*it));
  }
}

}  // namespace chart
