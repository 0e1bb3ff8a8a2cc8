/*
 * Paints radar charts: lines, areas, and stacked or normalized areas around one centre. drawRadar
 * checks the context and hands it to a RadarPaint that lives for one paint. Its paint method walks
 * the displayed series, turns each one's values into pixel vertices and draws them at once, except
 * that newer hosts' stacked areas are only stored and then filled in a second pass. Stacks build
 * up from series to series, so vertices must be computed exactly once per series and in paint
 * order. Hit regions are recorded along with the drawing, and marks for selected points come last.
 */
#include "painters/radar/RadarPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "engine/ChartValueData.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesData.h"
#include "paint/AnimationTransform.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartAnimationState.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/FillBrush.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/LinePen.h"
#include "paint/LineStylePen.h"
#include "paint/MarkerCoverage.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PointMarker.h"
#include "paint/ValueColors.h"
#include "paint/ValuePixelMapping.h"
#include "painters/series/SeriesPaintContext.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

using ct = ChartType;

// Passed in place of a point index to ask for the animation transform of the series as a whole.
constexpr int32_t kWholeSeries = -2;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
// Hosts from these versions stack from the position of 0 with a negative stack, map normalized
// percentages through the value scale, and style line pens.
constexpr int32_t kSignedStacksFrom = kVersion8_3_12;
constexpr int32_t kScaledPercentFrom = kVersion8_3_11;
constexpr int32_t kStyledLinePensFrom = kVersion8_3_13;
// The NonnumericValueUse setting under which a cell without a number counts as absent; under any
// other setting it counts as a present zero.
constexpr int32_t kSkip = 2;
// How a path treats absent points: kLinkNone breaks the line there, kLinkPresent joins the present
// neighbours directly, and kLinkBase goes through the centre.
constexpr int32_t kLinkNone = 1;
constexpr int32_t kLinkPresent = 2;
constexpr int32_t kLinkBase = 3;
// Wider markers than this are few enough to draw each.
constexpr double kThinnedMarkerSizeLimit = 64.0;
// Relative rounding of the few additions and subtractions that build a stack in doubles.
constexpr double kStackRoundoff = 1e-12;

// The sums are taken in 64 bits, so two large coordinates cannot overflow. The division drops the
// fraction towards zero: 3 and 6 give 4, -3 and 0 give -1.
core::Point midpoint(const core::Point& a, const core::Point& b) {
  return core::Point(static_cast<int32_t>((int64_t{a.x} + b.x) / 2),
                     static_cast<int32_t>((int64_t{a.y} + b.y) / 2));
}

// Dereferences context.records unchecked, so callers test isRecordingHits first. Repeating a
// corner turns the quadrilateral into a triangle.
void addQuad(const PaintContext& context, const core::Point& a, const core::Point& b,
             const core::Point& c, const core::Point& d, int32_t series, int32_t point) {
  const core::Point corners[4] = {a, b, c, d};
  context.records->addHitRegion(quadrilateralHitRegion(corners, series, point));
}

// A line's segment gets regions along the line itself, and centre is unused. An area's segment
// gets the triangle down to the centre, split at the segment's midpoint so that each half answers
// for its own end point.
void addRadarSegmentHitRegions(const PaintContext& context, const core::Point& p1,
                               const core::Point& p2, int32_t series, int32_t i1, int32_t i2,
                               int32_t last, bool area, const core::Point& centre) {
  if (!isRecordingHits(context)) return;
  // The vertex list ends with a copy of its first point, at index last. The remainder maps that
  // copy back to the real point: with 5 points, index 5 becomes 0. last must not be 0, which the
  // path builder ensures by refusing fewer than 3 vertices.
  i1 %= last;
  i2 %= last;
  if (!area) {
    addSegmentHitRegions(context, p1, p2, series, i1, i2);
    return;
  }
  const core::Point m = midpoint(p1, p2);
  addQuad(context, centre, p1, m, centre, series, i1);
  addQuad(context, centre, p2, m, centre, series, i2);
}

/// The per-paint state of one radar.
class RadarPaint {
 public:
  // Dereferences chart and calculation at once, so drawRadar must have checked both. The context
  // is kept by reference and has to outlive this object.
  explicit RadarPaint(const PaintContext& context)
      : m_context(context),
        m_chart(*context.chart),
        m_calculation(*context.calculation),
        m_colors(context),
        m_type(chartTypeOf(m_chart.properties().ChartType)),
        m_version(m_chart.hostCompatibilityVersion()),
        m_points(m_chart.pointCountInUse()),
        m_seriesCount(m_calculation.displaySeriesCount),
        m_centre(m_calculation.originX, m_calculation.originY) {}

  void paint();

 private:
  bool isStacked() const {
    return m_type == ct::RadarStackedLine || m_type == ct::RadarStackedArea || isNormalized();
  }
  bool isNormalized() const { return m_type == ct::RadarNormalizedArea; }
  bool isLineType() const { return m_type == ct::RadarLine || m_type == ct::RadarStackedLine; }
  // Bands fill only the space between one stack height and the next. Normalized areas use them for
  // every host version, stacked areas only before signed stacks.
  bool drawsBands() const {
    return isNormalized() || (m_type == ct::RadarStackedArea && m_version < kSignedStacksFrom);
  }
  // With signed stacks, stacked areas are filled as whole polygons, so they have to wait until all
  // vertices are known and the outermost can go first.
  bool drawsStackedAreasLater() const {
    return m_type == ct::RadarStackedArea && m_version >= kSignedStacksFrom;
  }

  /// The vertex of an unstacked value at point i from the value mapping in doubles, where that
  /// gives the pixel that the exact mapping gives; false, leaving vertex alone, elsewhere.
  bool nearVertex(const ValuePixelMapping& mapping, const AnimationTransform& transform, int32_t i,
                  double value, core::Point& vertex) const;
  /// Vertices and presence bits of display series s into m_vertices and m_present.
  void computeVertices(int32_t s);
  /// Puts offset r of a value on its stack at point k (the positive one but for a negative value
  /// where stacks are signed) and gives the stack's new height.
  double stackOn(double r, double value, std::size_t k, std::vector<double>& positive,
                 std::vector<double>& negative) const;
  /// Both stacks at point i as the decimal mapping builds them over the series stacked so far.
  void exactStacksAt(int32_t i);
  /// The height of the stack at point i with value put on it: built from offsets mapped in
  /// doubles while each stack's bound on its distance from the decimal one keeps its vertex on
  /// the same pixels, else rebuilt by the decimal mapping.
  /// A normalized radar's percent of the sum at point i that value is, the offset it maps.
  double percentAt(std::size_t k, double value) const;
  /// Gives too the sine and cosine of point i's angle, which place its vertex.
  double stackedOffset(const ValuePixelMapping& mapping, const AnimationTransform& transform,
                       int32_t i, double value, double& sine, double& cosine);
  void clipSeries(GraphicsClipGuard& guard, const AnimationTransform& transform) const;
  /// Per value, whether its marker is drawn: of a series far denser than the radar's rim whose
  /// markers are plain, opaque and of one kind, only those that others of the series do not
  /// cover wholly (see MarkerCoverage). Empty when every marker is drawn.
  std::vector<uint8_t> markersToDraw(int32_t s, int32_t kind, uint32_t color, double size,
                                     bool fullCircle) const;
  /// fullCircle: the series is clipped to the whole circle, not to a sector being revealed.
  void drawLineSeries(int32_t s, uint32_t color, bool fullCircle);
  void drawAreaSeries(int32_t s, uint32_t color);
  void drawBand(int32_t s, uint32_t color, bool first);
  void fillFromCentre(int32_t s, const std::vector<core::Point>& vertices, uint32_t color);
  void drawStackedAreasInwards(const std::vector<int32_t>& order);

  const PaintContext& m_context;
  const ChartSource& m_chart;
  const ChartCalculator& m_calculation;
  ValueColors m_colors;
  ct m_type;
  int32_t m_version;
  int32_t m_points;
  int32_t m_seriesCount;
  core::Point m_centre;
  // Vertices and presence of the series being drawn. Both hold one entry more than there are
  // points, the last repeating the first, so that walking the list closes the ring.
  std::vector<core::Point> m_vertices;
  std::vector<bool> m_present;
  // The outer ring of the last band drawn, which is the inner ring of the next one.
  std::vector<core::Point> m_previous;
  // Stack heights per point, in pixels from the centre. Before signed stacks the positive one
  // takes values of either sign, and the negative one stays empty and must not be indexed.
  std::vector<double> m_positiveStack;
  std::vector<double> m_negativeStack;
  // Sum of the numeric values at each point over all displayed series; filled only for normalized
  // radars.
  std::vector<double> m_columnSums;
  /// How far each stack may lie from the one the decimal mapping builds (stacks are built from
  /// offsets mapped in doubles), and the series stacked so far, in order.
  std::vector<double> m_positiveError;
  std::vector<double> m_negativeError;
  std::vector<int32_t> m_stackedSeries;
  // Vertices by display series index for the passes after the main loop. An empty entry means that
  // the series was not drawn or is of a line type.
  std::vector<std::vector<core::Point>> m_stored;
  // The coordinate of value 0, from which signed stacks start.
  double m_base = 0.0;
};

// While the entrance animation runs, the clip is a sector that grows from 90 degrees: at factor1
// 0.25 it starts at 90 - 90 = 0 degrees and covers a quarter. Once finished it is the full circle.
// The two extra pixels leave room for strokes on the outer rim.
void RadarPaint::clipSeries(GraphicsClipGuard& guard, const AnimationTransform& transform) const {
  const int32_t radius = addPixels(m_calculation.radarRadius, 2);
  if (transform.factor1 < ChartAnimationState::kFinishedProgress)
    guard.resetToSector(m_centre.x, m_centre.y, 90.0 - 360.0 * transform.factor1, radius,
                        m_context.target, 90.0);
  else
    guard.resetToCircle(m_centre.x, m_centre.y, radius, m_context.target);
}

bool RadarPaint::nearVertex(const ValuePixelMapping& mapping, const AnimationTransform& transform,
                            int32_t i, double value, core::Point& vertex) const {
  double r = 0.0, error = 0.0;
  // Without a usable approximation the caller falls back to the exact mapping.
  if (!mapping.approximateOffset(transform.factor3, value, r, error)) return false;
  // Angles run clockwise from twelve o'clock, hence sine for x and cosine for y. With a step of a
  // quarter turn, point 1 lies straight to the right of the centre.
  const double theta = i * m_calculation.radarAngleStep;
  const double x = std::sin(theta) * r;
  const double y = std::cos(theta) * r;
  // Each product lies within the offset's error of the exact one, and its own rounding.
  auto pixel = [error](double v, int32_t& out) {
    out = roundPixel(v);
    return ValuePixelMapping::rowRoundsAlike(0.0, -v, error);
  };
  int32_t dx = 0, dy = 0;
  // Both coordinates must pass before vertex is written, so a refusal leaves no half-updated point
  // behind.
  if (!pixel(x, dx) || !pixel(y, dy)) return false;
  // The animation's offset is added after rounding, so it plays no part in the rounding test. The
  // y offset is negated in 64 bits because the smallest 32-bit value has no 32-bit negative.
  vertex = core::Point(addPixels(addPixels(m_centre.x, dx), transform.offsetX),
                       addPixels(addPixels(m_centre.y, -int64_t{dy}), transform.offsetY));
  return true;
}

double RadarPaint::stackOn(double r, double value, std::size_t k, std::vector<double>& positive,
                           std::vector<double>& negative) const {
  std::vector<double>* stack = &positive;
  if (m_version >= kSignedStacksFrom) {
    // A mapped value already contains the position of 0, and so does the stack's start, so it is
    // taken off here to count once. With the base at 40, values mapped to 60 and 70 stack to 60
    // and then 90.
    r -= m_base;
    if (value < 0) stack = &negative;
  }
  r += (*stack)[k];
  (*stack)[k] = r;
  return r;
}

// Replays every series stacked so far at this one point through the decimal mapping and replaces
// both stacks. The series being computed is included, since computeVertices lists it before its
// first point.
void RadarPaint::exactStacksAt(int32_t i) {
  const std::size_t k = static_cast<std::size_t>(i);
  const double start = m_version >= kSignedStacksFrom ? m_base : 0.0;
  m_positiveStack[k] = start;
  if (m_version >= kSignedStacksFrom) m_negativeStack[k] = m_base;
  AnimationTransform transform;
  for (const int32_t s : m_stackedSeries) {
    m_chart.animationTransform(s, i, transform);
    // Hidden points add nothing, just as in computeVertices; the two must agree, or the rebuilt
    // stack would differ from the running one.
    if (!transform.visible) continue;
    const ChartValueData* cell = m_calculation.getPointRecord(s, i);
    const double value = cell && cell->hasNumber() ? cell->NumberCache : 0.0;
    const double mapped = isNormalized() ? percentAt(k, value) : value;
    stackOn(m_calculation.recordValueToCoordinate(transform.factor3, nullptr, mapped), value, k,
            m_positiveStack, m_negativeStack);
  }
  // The heights are now the decimal ones, so the bounds start again from nothing for the series
  // that follow.
  m_positiveError[k] = 0.0;
  if (m_version >= kSignedStacksFrom) m_negativeError[k] = 0.0;
}

// Values 30 and 10 sum to 40 and give 75 and 25 percent. A sum of 0 gives 0 percent and avoids the
// division.
double RadarPaint::percentAt(std::size_t k, double value) const {
  const double sum = m_columnSums[k];
  return sum != 0.0 ? std::fabs(value) * 100.0 / sum : 0.0;
}

double RadarPaint::stackedOffset(const ValuePixelMapping& mapping,
                                 const AnimationTransform& transform, int32_t i, double value,
                                 double& sine, double& cosine) {
  const std::size_t k = static_cast<std::size_t>(i);
  const double mapped = isNormalized() ? percentAt(k, value) : value;
  double r = 0.0, error = 0.0;
  if (!mapping.approximateOffset(transform.factor3, mapped, r, error))
    r = m_calculation.recordValueToCoordinate(transform.factor3, nullptr, mapped);
  // Has to pick the same stack as stackOn does, because the height and bound handled here belong
  // to the stack that stackOn changes.
  const bool negative = m_version >= kSignedStacksFrom && value < 0;
  std::vector<double>& stack = negative ? m_negativeStack : m_positiveStack;
  std::vector<double>& errors = negative ? m_negativeError : m_positiveError;
  // Read before stackOn overwrites the entry; the rounding bound needs the height from before and
  // after the addition.
  const double below = stack[k];
  r = stackOn(r, value, k, m_positiveStack, m_negativeStack);
  // The bound only grows from series to series until a rebuild clears it. Its rounding part
  // follows the size of the numbers involved: a height going from 100 to 150 with base 0 adds 301
  // * 1e-12.
  errors[k] += error + kStackRoundoff * (std::fabs(below) + std::fabs(m_base) + std::fabs(r) +
                                         std::fabs(r - below) + 1.0);
  const double theta = i * m_calculation.radarAngleStep;
  sine = std::sin(theta);
  cosine = std::cos(theta);
  // x and y are rounded separately, so both have to be certain. Sine and cosine are at most 1 in
  // size, so the bound on the height also covers the two products.
  if (!ValuePixelMapping::rowRoundsAlike(0.0, -(sine * r), errors[k]) ||
      !ValuePixelMapping::rowRoundsAlike(0.0, -(cosine * r), errors[k])) {
    exactStacksAt(i);
    // The rebuild has already put this value on the stack, so the height is read back and not
    // stacked a second time.
    r = stack[k];
  }
  return r;
}

// Adds the series to the running stacks as a side effect, so a second call for the same series
// would count its values twice.
void RadarPaint::computeVertices(int32_t s) {
  if (isStacked()) m_stackedSeries.push_back(s);
  const bool asZero = m_chart.properties().NonnumericValueUse != kSkip;
  const bool record = isRecordingHits(m_context);
  const ValuePixelMapping mapping(m_context);
  AnimationTransform transform;
  for (int32_t i = 0; i < m_points; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    m_chart.animationTransform(s, i, transform);
    if (!transform.visible) {
      // A point still hidden by the animation sits at the centre.
      m_vertices[k] = m_centre;
      // It leaves the stacks untouched too, so later series stack as if this point had no value
      // here.
      continue;
    }
    const ChartValueData* cell = m_calculation.getPointRecord(s, i);
    // A cell without a number still gets a vertex, placed as value 0. Whether a line or area
    // connects to it is decided later from m_present.
    double value = 0.0;
    if (cell && cell->hasNumber()) {
      value = cell->NumberCache;
      m_present[k] = true;
    } else {
      m_present[k] = asZero;
    }
    double r = 0.0;
    bool placed = false, angled = false;
    double sine = 0.0, cosine = 0.0;
    // Older hosts multiply the percentage by the step length directly: 75 percent at a step of 2
    // pixels gives 150 at full progress. No approximation is involved, so no bound is kept.
    if (isNormalized() && m_version < kScaledPercentFrom) {
      r = stackOn(m_calculation.stepLength * percentAt(k, value) * transform.factor3, value, k,
                  m_positiveStack, m_negativeStack);
    } else if (isStacked()) {
      r = stackedOffset(mapping, transform, i, value, sine, cosine);
      angled = true;
    } else {
      // On success nearVertex has written the vertex itself, and the general placement below is
      // skipped.
      placed = nearVertex(mapping, transform, i, value, m_vertices[k]);
      if (!placed) r = m_calculation.recordValueToCoordinate(transform.factor3, nullptr, value);
    }
    if (!placed) {
      if (!angled) {
        const double theta = i * m_calculation.radarAngleStep;
        sine = std::sin(theta);
        cosine = std::cos(theta);
      }
      // The distance is rounded before the centre is added, and y is subtracted because pixel rows
      // grow downwards. With the centre at (200, 200), a height of 100 at a quarter turn lands on
      // (300, 200).
      m_vertices[k] = core::Point(
          addPixels(addPixels(m_centre.x, roundPixel(sine * r)), transform.offsetX),
          addPixels(addPixels(m_centre.y, -int64_t{roundPixel(cosine * r)}), transform.offsetY));
    }
    // An absent value of a line series leaves no drawn point to hit; other series types record one
    // at the place of value 0.
    if (record && (m_present[k] || !m_chart.isLineSeries(m_calculation.toModelSeriesIndex(s))))
      m_context.records->addDrawnPoint(m_vertices[k], s, i);
  }
  // The closing copy is renewed for each series, as the path builder and the polygons take the
  // last entry for the first point.
  m_vertices[static_cast<std::size_t>(m_points)] = m_vertices[0];
  m_present[static_cast<std::size_t>(m_points)] = m_present[0];
}

// Any condition that fails returns an empty list, meaning that all markers are drawn. Translucent
// markers are excluded because hidden ones would still show through in the blend. With a radar
// radius of 200 the limit is 2 * 202, so thinning starts at 405 points.
std::vector<uint8_t> RadarPaint::markersToDraw(int32_t s, int32_t kind, uint32_t color, double size,
                                               bool fullCircle) const {
  const int32_t radius = addPixels(m_calculation.radarRadius, 2);
  if (!fullCircle || (color >> 24) != 0xFFu || kind < static_cast<int32_t>(MarkerKind::Square) ||
      kind > static_cast<int32_t>(MarkerKind::Rhombus) || !std::isfinite(size) ||
      size > kThinnedMarkerSizeLimit || m_colors.mayOutlineValues(s) ||
      int64_t{m_points} <= int64_t{radius} * 2)
    return {};
  const int32_t halfExtent = roundPixel(2.0 * size);
  const core::Rect box(addPixels(m_centre.x, -int64_t{radius}),
                       addPixels(m_centre.y, -int64_t{radius}), addPixels(m_centre.x, radius),
                       addPixels(m_centre.y, radius));
  const MarkerCoverage coverage(box, kind, halfExtent);
  // The markers drawn at all: an absent value of a line draws none.
  std::vector<core::Point> positions;
  // Maps a position back to its point index, as absent points leave the two out of step.
  std::vector<int32_t> points;
  positions.reserve(static_cast<std::size_t>(m_points));
  points.reserve(static_cast<std::size_t>(m_points));
  for (int32_t i = 0; i < m_points; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (m_type == ct::RadarLine && !m_present[k]) continue;
    positions.push_back(m_vertices[k]);
    points.push_back(i);
  }
  const std::vector<uint8_t> selected = coverage.select(positions);
  // Starts with every marker drawn. Absent points keep that value, which does no harm because
  // drawLineSeries skips them before it looks here.
  std::vector<uint8_t> drawn(static_cast<std::size_t>(m_points), 1);
  // The clip's antialiased rim blends a pixel once per shape over it: only pixels wholly inside
  // the clip count as covered, and a marker that reaches near the rim is drawn.
  const double inside = radius - 2.0;
  // Half the diagonal of the marker's square with two pixels to spare. For size 5 the half extent
  // is 10 and the reach about 17, so with inside at 200 only markers within about 183 pixels of
  // the centre can be left out.
  const double reach = (halfExtent + 2.0) * std::sqrt(2.0);
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const double dx = static_cast<double>(positions[k].x) - m_centre.x;
    const double dy = static_cast<double>(positions[k].y) - m_centre.y;
    // The first is drawn, so that the markers left out after it take its hit shape, moved.
    if (k > 0 && !selected[k] && std::hypot(dx, dy) + reach < inside)
      drawn[static_cast<std::size_t>(points[k])] = 0;
  }
  return drawn;
}

// Strokes the connections first and the markers over them. A line kind of 0 suppresses the
// connections but not the markers.
void RadarPaint::drawLineSeries(int32_t s, uint32_t color, bool fullCircle) {
  grphcs::IGraphics& target = *m_context.target;
  const int32_t model = m_calculation.toModelSeriesIndex(s);
  // A negative model index stands for the summary series, which is not in the list of ordinary
  // series.
  const SeriesData* series =
      model < 0 ? m_chart.summaryRenderSeries() : m_chart.renderSeries(model);
  if (!series) return;
  const double scale = m_chart.scaleFactor();
  if (series->Line.kind() != 0 && drawsPointConnections(m_context)) {
    grphcs::PenSpec pen;
    makeLinePen(series->Line.kind(), series->Line.width(),
                m_context.monochrome ? kOpaqueBlack : color, pen, scale);
    if (m_version >= kStyledLinePensFrom) resetDrawParams(pen);
    // Only the plain radar line respects gaps. A stacked line runs through every vertex, since a
    // missing value simply stays at the height of the stack below.
    if (com::ComPtr<grphcs::GraphicsPath> path = buildRadarSeriesPath(
            m_context, false, s, m_vertices, m_present, m_type == ct::RadarLine, m_centre))
      target.drawPath(&pen, path.get());
  }
  const grphcs::BrushSpec brush(m_context.monochrome ? kOpaqueBlack : color);
  const double size = static_cast<uint32_t>(series->Line.width()) * scale;
  const bool record = isRecordingHits(m_context);
  const std::vector<uint8_t> drawn =
      markersToDraw(s, seriesMarkerKind(*series, s), brush.color, size, fullCircle);
  // The hit shape of the first marker, which is always drawn.
  MarkerHitShape first;
  core::Point firstAt;
  bool hasFirst = false;
  for (int32_t i = 0; i < m_points; ++i) {
    if (m_type == ct::RadarLine && !m_present[static_cast<std::size_t>(i)]) continue;
    ValueMarkupScope group(m_context.tagger, s, i);
    const core::Point& at = m_vertices[static_cast<std::size_t>(i)];
    // A marker left out still needs its hit region. It borrows the first marker's shape, moved to
    // its own place, which works because the markers that remain candidates share kind and size.
    if (!drawn.empty() && !drawn[static_cast<std::size_t>(i)]) {
      if (record) addMarkerHitRegion(m_context, movedMarkerHitShape(first, firstAt, at), s, i);
      continue;
    }
    int32_t kind = seriesMarkerKind(*series, s);
    grphcs::PenSpec outline;
    const bool outlined = m_colors.valueOutlinePen(s, i, outline, nullptr);
    // An outline needs a shape to run along, so a value without a marker gets a circle when it is
    // outlined.
    if (outlined && kind == kMarkerNone) kind = static_cast<int32_t>(MarkerKind::Circle);
    const MarkerHitShape shape =
        draw_marker(kind, &brush, target, at.x, at.y, size, outlined ? &outline : nullptr, 0.0);
    if (record) addMarkerHitRegion(m_context, shape, s, i);
    if (!hasFirst) {
      first = shape;
      firstAt = at;
      hasFirst = true;
    }
  }
}

// Always asks for a gap-aware path, so absent points are handled by the link mode. The hit regions
// are recorded while the path is built.
void RadarPaint::drawAreaSeries(int32_t s, uint32_t color) {
  grphcs::PenSpec outline;
  const bool outlined = m_colors.seriesOutlinePen(s, outline);
  const grphcs::PenSpec seriesPen(color, 1);
  const auto brush =
      makeFillBrush(m_context, m_context.monochrome, color, UncachedMonochrome::OwnCache);
  if (com::ComPtr<grphcs::GraphicsPath> path =
          buildRadarSeriesPath(m_context, true, s, m_vertices, m_present, true, m_centre)) {
    path->setFillMode(1);
    m_context.target->fillPath(brush.get(), path.get(),
                               outlined || m_context.monochrome ? &outline : &seriesPen);
  }
}

// Fills the closed polygon of the vertices; the centre is a corner only of the hit triangles. The
// colour must already carry the animation's opacity.
void RadarPaint::fillFromCentre(int32_t s, const std::vector<core::Point>& vertices,
                                uint32_t color) {
  grphcs::PenSpec outline;
  const bool outlined = m_colors.seriesOutlinePen(s, outline);
  const grphcs::PenSpec seriesPen(color, 1);
  const auto brush =
      makeFillBrush(m_context, m_context.monochrome, color, UncachedMonochrome::OwnCache);
  m_context.target->fillPolygon(brush.get(), vertices.data(), static_cast<int32_t>(vertices.size()),
                                0, outlined || m_context.monochrome ? &outline : &seriesPen);
  if (!isRecordingHits(m_context)) return;
  for (int32_t i = 0; i < m_points; ++i) {
    // Wraps to point 0 by index and does not use the closing copy, because j is also recorded as
    // the point number of the second triangle.
    const int32_t j = i + 1 < m_points ? i + 1 : 0;
    const core::Point& a = vertices[static_cast<std::size_t>(i)];
    const core::Point& b = vertices[static_cast<std::size_t>(j)];
    const core::Point m = midpoint(a, b);
    addQuad(m_context, m_centre, a, m, m_centre, s, i);
    addQuad(m_context, m_centre, b, m, m_centre, s, j);
  }
}

// Depends on m_previous holding the ring of the series drawn before. The first series has no inner
// ring and is filled whole.
void RadarPaint::drawBand(int32_t s, uint32_t color, bool first) {
  if (first) {
    fillFromCentre(s, m_vertices, color);
  } else {
    const auto brush =
        makeFillBrush(m_context, m_context.monochrome, color, UncachedMonochrome::OwnCache);
    std::vector<core::Point> band(m_vertices);
    // The inner ring follows in reverse, making one polygon of the band. Both rings end on their
    // first point, so the seam runs out and back along the same spoke: 5 points give 6 + 6 = 12
    // corners.
    band.insert(band.end(), m_previous.rbegin(), m_previous.rend());
    m_context.target->fillPolygon(brush.get(), band.data(), static_cast<int32_t>(band.size()), 1,
                                  nullptr);
    if (isRecordingHits(m_context)) {
      for (int32_t i = 0; i < m_points; ++i) {
        const std::size_t a = static_cast<std::size_t>(i);
        const std::size_t b = static_cast<std::size_t>(i + 1 < m_points ? i + 1 : 0);
        const core::Point mV = midpoint(m_vertices[a], m_vertices[b]);
        const core::Point mP = midpoint(m_previous[a], m_previous[b]);
        addQuad(m_context, m_previous[a], m_vertices[a], mV, mP, s, i);
        addQuad(m_context, m_previous[b], m_vertices[b], mV, mP, s, static_cast<int32_t>(b));
      }
    }
    grphcs::PenSpec outline;
    // Both rings are stroked after the fill, since the fill covers half of the line that the
    // previous band left on the shared edge.
    if (m_colors.seriesOutlinePen(s, outline) || m_context.monochrome) {
      m_context.target->drawPolygon(&outline, m_previous.data(),
                                    static_cast<int32_t>(m_previous.size()));
      m_context.target->drawPolygon(&outline, m_vertices.data(),
                                    static_cast<int32_t>(m_vertices.size()));
    }
  }
  // Must come last: everything above still needs the previous ring.
  m_previous = m_vertices;
}

void RadarPaint::drawStackedAreasInwards(const std::vector<int32_t>& order) {
  // The outermost stack first, so that every inner series paints over it.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const int32_t s = *it;
    AnimationTransform transform;
    m_chart.animationTransform(s, kWholeSeries, transform);
    // Hidden series have no stored vertices, so they must not reach the fill.
    if (!transform.visible) continue;
    GraphicsClipGuard guard;
    clipSeries(guard, transform);
    SeriesMarkupScope group(m_context.tagger, s);
    uint32_t color = m_colors.highlightedSeriesColor(s);
    applyOpacity(color, transform);
    fillFromCentre(s, m_stored[static_cast<std::size_t>(s)], color);
  }
}

void RadarPaint::paint() {
  // Fewer than three points enclose no area.
  if (m_points < 3 || m_seriesCount < 1) return;
  const std::size_t n = static_cast<std::size_t>(m_points);
  m_vertices.assign(n + 1, m_centre);
  m_previous.assign(n + 1, m_centre);
  m_present.assign(n + 1, true);
  m_base = m_calculation.valueToCoordinate(nullptr, 0.0);
  if (isStacked()) {
    m_positiveStack.assign(n, m_version >= kSignedStacksFrom ? m_base : 0.0);
    if (m_version >= kSignedStacksFrom) m_negativeStack.assign(n, m_base);
    m_positiveError.assign(n, 0.0);
    if (m_version >= kSignedStacksFrom) m_negativeError.assign(n, 0.0);
  }
  if (isNormalized()) {
    m_columnSums.assign(n, 0.0);
    // Sums cover all displayed series whether or not the animation shows them yet, so the
    // percentages stay put while series appear.
    for (int32_t s = 0; s < m_seriesCount; ++s)
      for (int32_t i = 0; i < m_points; ++i) {
        const ChartValueData* cell = m_calculation.getPointRecord(s, i);
        if (cell && cell->hasNumber())
          m_columnSums[static_cast<std::size_t>(i)] += cell->NumberCache;
      }
  }
  std::vector<int32_t> order;
  // For area stacks the paint order is also the stacking order, so they go by display index. All
  // other types, stacked lines included, follow the order built by m_colors.
  if (m_type == ct::RadarStackedArea || isNormalized()) {
    for (int32_t s = 0; s < m_seriesCount; ++s) order.push_back(s);
  } else {
    m_colors.buildSeriesPaintOrder(order);
  }
  m_stored.assign(static_cast<std::size_t>(m_seriesCount), {});

  bool first = true;
  for (int32_t s : order) {
    // An expired deadline ends the paint, the later passes included.
    if (isPaintDeadlineExpired(m_context)) return;
    // Guards the indexing of m_stored and the record lookups against an order entry outside the
    // displayed series.
    if (s < 0 || s >= m_seriesCount) continue;
    AnimationTransform transform;
    m_chart.animationTransform(s, kWholeSeries, transform);
    if (!transform.visible) continue;
    SeriesMarkupScope group(m_context.tagger, s);
    // Declared inside the loop so that each series has its own clip, set from its own progress.
    GraphicsClipGuard guard;
    clipSeries(guard, transform);
    uint32_t color = m_colors.highlightedSeriesColor(s);
    applyOpacity(color, transform);
    computeVertices(s);
    if (isLineType()) {
      drawLineSeries(s, color, transform.factor1 >= ChartAnimationState::kFinishedProgress);
      continue;
    }
    if (m_type == ct::RadarArea)
      drawAreaSeries(s, color);
    else if (drawsBands())
      drawBand(s, color, first);
    // Reached only by series that were visible, so the first band is the first one shown, not
    // necessarily series 0.
    first = false;
    m_stored[static_cast<std::size_t>(s)] = m_vertices;
  }
  if (drawsStackedAreasLater()) drawStackedAreasInwards(order);
  // The line types keep no vertices: their markers show the selected values.
  for (int32_t s : order) {
    if (s < 0 || s >= m_seriesCount) continue;
    const std::vector<core::Point>& vertices = m_stored[static_cast<std::size_t>(s)];
    if (!vertices.empty())
      drawSelectedPointMarks(m_context, m_context.target, vertices.data(),
                             static_cast<int32_t>(vertices.size()), s, 0);
  }
}

}  // namespace

// Expects V and B to end with a copy of their first entry. Returns null for fewer than 3 entries,
// without a target or when the path cannot be created, so callers test the result. Hit regions are
// recorded as the segments are added.
com::ComPtr<grphcs::GraphicsPath> buildRadarSeriesPath(const PaintContext& context, bool area,
                                                       int32_t series,
                                                       const std::vector<core::Point>& V,
                                                       const std::vector<bool>& B, bool gapAware,
                                                       const core::Point& centre) {
  const int32_t M = static_cast<int32_t>(std::min(V.size(), B.size()));
  com::ComPtr<grphcs::GraphicsPath> path;
  if (M < 3 || !context.target || FAILED(context.target->createPath(path.put())) || !path)
    return nullptr;
  const int32_t last = M - 1;
  auto at = [&](int32_t i) { return V[static_cast<std::size_t>(i)]; };
  auto present = [&](int32_t i) { return static_cast<bool>(B[static_cast<std::size_t>(i)]); };
  auto segment = [&](const core::Point& a, const core::Point& b, int32_t ia, int32_t ib) {
    path->addLinePoints(a, b);
    addRadarSegmentHitRegions(context, a, b, series, ia, ib, last, area, centre);
  };
  auto closedThroughAll = [&](bool withClosingHits) {
    for (int32_t i = 1; i < M; ++i) segment(at(i - 1), at(i), i - 1, i);
    path->closeFigure();
    if (withClosingHits)
      addRadarSegmentHitRegions(context, at(M - 1), at(0), series, M - 1, 0, last, area, centre);
  };
  if (!gapAware) {
    closedThroughAll(true);
    return path;
  }
  // An unset mode means no link. An area cannot stay open at a gap, so for it no link becomes a
  // detour through the centre.
  int32_t mode = context.chart->properties().PointsConnectionAcrossSkippedValues;
  if (mode == 0) mode = kLinkNone;
  if (area && mode == kLinkNone) mode = kLinkBase;
  switch (mode) {
    case kLinkNone:
      // With 5 points and point 2 absent this draws 0-1, 3-4 and 4-0, the last through the closing
      // copy. startFigure keeps 1 and 3 from being joined.
      for (int32_t i = 1; i < M; ++i) {
        if (!present(i)) continue;
        if (present(i - 1))
          segment(at(i - 1), at(i), i - 1, i);
        else
          path->startFigure();
      }
      break;
    case kLinkPresent: {
      // Remembers the last present index, so a gap of any length is bridged by one segment: with
      // point 2 of 5 absent, 1 connects straight to 3.
      int32_t previous = -1;
      for (int32_t i = 0; i < M; ++i) {
        if (!present(i)) continue;
        if (previous >= 0) segment(at(previous), at(i), previous, i);
        previous = i;
      }
      break;
    }
    case kLinkBase: {
      // Starts the walk at the first absent entry, so that a run of present points passing over
      // index 0 is not cut in two. With 5 points and point 2 absent the entries are visited as 2,
      // 3, 4, 5, 0, 1, giving one wedge from the centre through 3, 4, 0 and 1 and back.
      int32_t k = 0;
      while (k < M && present(k)) ++k;
      if (k == M) {
        closedThroughAll(false);
        break;
      }
      int32_t runEnd = -1;
      bool inRun = false;
      for (int32_t t = 0; t < M; ++t) {
        int32_t i = k + t;
        if (i > M - 1) i -= M;
        if (!present(i)) {
          inRun = false;
          continue;
        }
        // A new run first closes the one before it back to the centre, then leaves the centre for
        // its own first point. These spokes pass the same index twice, so their hits belong to the
        // point at the rim.
        if (!inRun) {
          if (runEnd >= 0) {
            segment(at(runEnd), centre, runEnd, runEnd);
            path->startFigure();
          }
          segment(centre, at(i), i, i);
          inRun = true;
        } else {
          segment(at(runEnd), at(i), runEnd, i);
        }
        runEnd = i;
      }
      // Closes the last run. If no point is present, runEnd is still -1 and the path stays empty.
      if (runEnd >= 0) segment(at(runEnd), centre, runEnd, runEnd);
      break;
    }
    default:
      break;
  }
  return path;
}

// Does nothing without a target, chart or calculation, or when the calculation's radarAngles is
// not set; RadarPaint relies on these checks.
void drawRadar(const PaintContext& context) {
  if (!context.target || !context.chart || !context.calculation ||
      !context.calculation->radarAngles)
    return;
  RadarPaint(context).paint();
}

}  // namespace chart
