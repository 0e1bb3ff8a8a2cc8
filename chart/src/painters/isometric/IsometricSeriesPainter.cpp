/*
 * Draws the bands of CeilGraph, TapeGraph and Waterfall charts through an IsometricSeriesPaint
 * that lives for one call. Its paint() first sets the lane sizes, which projection and both
 * drawing paths read, then picks a path. Normally a series is finished before the next begins:
 * ProfileWalk turns its points into records, ProfileWindow shows the segment loop the neighbouring
 * records, and the loop projects, fills and registers hit regions. An unsmoothed TapeGraph with
 * indicator series goes category by category instead, because its tapes cross and their pieces
 * have to be ordered against each other.
 */
#include "painters/isometric/IsometricSeriesPainter.h"
#include "painters/isometric/SettledFaceRows.h"
#include "painters/isometric/SettledRepeat.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "engine/ColorShadingCompat.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesData.h"
#include "module/ColorShading.h"
#include "paint/AnimationTransform.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartSource.h"
#include "paint/ContainerPairRecord.h"
#include "paint/CubicBezier.h"
#include "paint/FillBrush.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PointMarker.h"
#include "paint/PolyLine.h"
#include "paint/SeriesShadeLevel.h"
#include "paint/ValueColors.h"
#include "paint/ValuePixelMapping.h"
#include "painters/series/SeriesPaintContext.h"
#include "painters/surface/SurfacePaintSupport.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr int32_t kShadePercent = 25;
constexpr int32_t kWindingFill = 1;
constexpr int32_t kWholeSeries = -2;
constexpr int32_t kIndicatorSeries = 1;
constexpr int32_t kCircleMarker = 2;
// Two heights closer than this count as one, so the point has no step. The test is absolute:
// neighbouring doubles from 1 upwards lie at least this far apart, so there it amounts to
// equality.
constexpr double kStepEpsilon = 2.220446049250313e-16;
constexpr uint32_t kBlack = 0xFF000000u;

using Quad = core::Point[4];

/// One point of a series' profile: a chart point, or a joint inserted where a step meets a slope.
/// Only what drawing reads: the start of a step is needed while the profile is built, and only
/// the last record's (the walk keeps it aside).
struct ProfileRecord {
  // Here x is the distance along the category axis, not a screen column, and y is the height that
  // project() subtracts from the row origin. For a step this is the end the profile leaves from.
  PointD end;
  int32_t pointIndex = 0;
  // False for joints, which keeps notePoint from recording or marking a place that belongs to no
  // chart point.
  bool isPoint = false;
  // Set on the point of a step and on the joint that leaves it. ProfileWalk::advance reads it from
  // the last record to choose the kind of joint the next point needs.
  bool hasStep = false;
  // Set when absent points were passed over just before this record. The drawing loop leaves out
  // the segment that ends here and begins a new run with this record.
  bool gapBefore = false;
};

// The clamp keeps an alpha outside 0 to 255 from spilling into other bits: 300 gives 255 and -5
// gives 0, while the lower 24 bits stay as they were.
uint32_t withAlpha(uint32_t color, int32_t alpha) {
  return (color & 0x00FFFFFFu) | (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24);
}

// The sum is taken in 64 bits, so two far coordinates cannot overflow. The division truncates
// towards zero: 3 and 8 give 5, -3 and 0 give -1.
core::Point midpoint(const core::Point& a, const core::Point& b) {
  return core::Point(static_cast<int32_t>((int64_t{a.x} + b.x) / 2),
                     static_cast<int32_t>((int64_t{a.y} + b.y) / 2));
}

/// The band geometry of the series axis: tape width, gap between series and the first offset.
struct SeriesLanes {
  // These are sizes without direction; m_sigma is applied where they are used. A lane starts at
  // first + s * (width + gap): with first 10, width 20 and gap 5 the third lane starts 60 from the
  // origin.
  double width = 0.0;
  double gap = 0.0;
  double first = 0.0;
};

// Keeps references into the context and reads the chart and the calculation while constructing, so
// both must be non-null and the context must outlive the object.
class IsometricSeriesPaint {
 public:
  explicit IsometricSeriesPaint(const PaintContext& context)
      : m_context(context),
        m_chart(*context.chart),
        m_props(context.chart->properties()),
        m_calc(*context.calculation),
        m_target(context.target),
        m_colors(context),
        m_type(chartTypeOf(m_props.ChartType)),
        m_sigma(m_props.Orientation == 1 ? -1.0 : 1.0),
        m_dx(m_props.Orientation == 1 ? m_calc.isoDepthCos : -m_calc.isoDepthCos),
        m_dy(m_calc.isoDepthSin),
        m_version(context.chart->hostCompatibilityVersion()),
        m_connection(surfaceConnectionOf(context, true)),
        m_outlined(m_props.Outline || context.monochrome) {}

  void paint();

 private:
  bool isIndicator(int32_t s) const {
    const SeriesData* series = seriesRecord(s);
    return series && series->GraphicalRepresentationType == kIndicatorSeries;
  }
  // Null when the display index maps to no model series or the chart has no record for it, so
  // callers test the result before using it.
  const SeriesData* seriesRecord(int32_t s) const {
    const int32_t model = m_calc.toModelSeriesIndex(s);
    return model < 0 ? nullptr : m_chart.renderSeries(model);
  }
  double categoryAt(int32_t point) const {
    return m_calc.categoryGap + point * m_calc.categoryStep;
  }
  /// The near-edge pixel of profile point (u, c) of the lane starting at laneX.
  core::Point project(const PointD& p, double laneX, const AnimationTransform& t) const {
    // The near edge lies one lane width from the lane's start, in the direction of m_sigma. With
    // laneX 100, width 20, m_sigma 1, m_dx -0.5 and u 40 the column is 40 * -0.5 + 100 + 20 = 100.
    // Rounding comes before the animation offset.
    core::Point out(roundPixel(p.x * m_dx + laneX + m_sigma * m_lanes.width),
                    roundPixel(rowOrigin(p.x) - p.y));
    offsetBy(out, t);
    return out;
  }
  /// The row of profile point (u, c) before rounding is rowOrigin(u) - c.
  double rowOrigin(double u) const { return u * m_dy + m_calc.originY; }
  // The row of the base under profile distance u: the same depth slope as project(), with the
  // base's height in place of the point's. Just the vertical offset is added, since callers take
  // the column from a point already projected.
  int32_t baseY(double u, const AnimationTransform& t) const {
    return addPixels(roundPixel(rowOrigin(u) - m_calc.baseCoordinate), t.offsetY);
  }

  class ProfileWalk;
  class ProfileWindow;
  /// A point drawn on a profile, to be marked after the profile.
  struct ProfilePoint {
    core::Point at;
    int32_t pointIndex = 0;
  };

  /// The offsets of a series' points and whether each counts, apart: a point's own record of
  /// both would take three times the memory.
  struct QuickHeights {
    // Left empty as a whole when the series needs the decimal mapping. ProfileWalk tests emptiness
    // to choose its source, so a partly filled vector must never be returned.
    std::vector<double> offsets;
    std::vector<bool> present;
  };

  void paintProfiles();
  void paintTapes();
  /// The heights of series s's points mapped in doubles, each drawing the row the decimal mapping
  /// draws; empty where the profile takes the decimal mapping: a curve through the points, or a
  /// value the scale clamps, whose step's joints meet the neighbours' heights between pixels.
  QuickHeights quickHeights(int32_t s, const AnimationTransform& transform) const;
  void paintProfile(int32_t s, double laneX, const AnimationTransform& transform);
  /// Whether point of series s is marked on the profile: recorded as drawn, or selected.
  bool marksPoint(int32_t s, int32_t point) const;
  void markPoints(int32_t s, const std::vector<ProfilePoint>& points);
  /// Two quadrilateral regions of the band s0-s1 (start edge) to e1-e0 (end edge), split at the
  /// middle of its long edges, for the points of its two ends.
  void addSplitQuadRegions(const core::Point& s0, const core::Point& s1, const core::Point& e1,
                           const core::Point& e0, int32_t s, int32_t pointStart,
                           int32_t pointEnd) const;
  void addCurveRegion(int32_t kind, const core::Point (&near)[4], const core::Point (&other)[4],
                      int32_t s, int32_t point) const;
  /// Tells faces the inside of a top face's rectangle: the columns its frame reaches not.
  static void beginTopFaces(SettledFaceRows& faces, const core::Rect& rect, uint32_t color,
                            const grphcs::PenSpec& pen);
  void fillQuad(const Quad& q, const grphcs::BrushBase* brush, const grphcs::PenSpec* pen) {
    m_target->fillPolygon(brush, q, 4, kWindingFill, pen);
  }

  const PaintContext& m_context;
  const ChartSource& m_chart;
  const ChartProperties& m_props;
  const ChartCalculator& m_calc;
  grphcs::IGraphics* m_target;
  ValueColors m_colors;
  ChartType m_type;
  // m_sigma and m_dx flip together with Orientation: -1 with +isoDepthCos for Orientation 1,
  // otherwise 1 with -isoDepthCos. Changing one alone would break the mirroring of lanes against
  // the depth direction.
  double m_sigma;
  double m_dx;
  double m_dy;
  int32_t m_version;
  SurfaceConnection m_connection;
  bool m_outlined;
  // Zero until paint() fills it; project() and the lane stepping depend on it.
  SeriesLanes m_lanes;
};

// Sets m_lanes and then chooses between paintProfiles and paintTapes. Without series or points it
// returns before anything is drawn, which also means the walk is never built for an empty series.
void IsometricSeriesPaint::paint() {
  if (m_chart.seriesCountInUse() == 0 || m_chart.pointCountInUse() == 0) return;
  if (m_type == ChartType::Waterfall) {
    // A width of zero makes the rounded tape width in paintProfile zero, and that ends each
    // segment after its front outline: Waterfall has no top faces, floors or caps.
    m_lanes = {0.0, m_calc.columnWidth, m_calc.columnWidth * 0.5};
  } else {
    m_lanes = {m_calc.columnWidth, m_calc.isoSeriesGroupGap, m_calc.isoSeriesGap};
  }
  int32_t indicators = 0;
  if (m_type == ChartType::TapeGraph && m_props.SplineMode == 0) {
    for (int32_t s = 0; s < m_calc.displaySeriesCount; ++s)
      if (isIndicator(s)) ++indicators;
  }
  if (indicators > 0) {
    // The ordinary series fill the front: the indicators run across it.
    const int32_t ordinary = m_calc.displaySeriesCount - indicators;
    // With four series of which one is an indicator, the scale is 4 / 3, so three lanes take the
    // room of four. When all are indicators the divisor falls back to 1 instead of zero.
    const double scale =
        static_cast<double>(m_calc.displaySeriesCount) / (ordinary > 0 ? ordinary : 1);
    m_lanes.width *= scale;
    m_lanes.gap *= scale;
    m_lanes.first *= scale;
    paintTapes();
    return;
  }
  paintProfiles();
}

/// Builds a series' profile a record at a time, so that a straight profile is drawn without
/// holding it whole (a record or three per point).
class IsometricSeriesPaint::ProfileWalk {
 public:
  ProfileWalk(const IsometricSeriesPaint& paint, int32_t s, const AnimationTransform& transform)
      : m_paint(paint),
        m_series(s),
        m_factor(transform.factor3),
        m_points(paint.m_chart.pointCountInUse()),
        m_connectUnskipped(paint.m_connection == SurfaceConnection::ConnectUnskippedValues),
        m_absentIsPresent(paint.m_version <= kVersion8_3_11),
        m_quick(paint.quickHeights(s, transform)) {}

  /// The next record into out; false past the last.
  bool next(ProfileRecord& out) {
    // A loop rather than a single test, because advance() returns true without making a record
    // when it passes an absent point.
    while (m_taken == m_made) {
      m_made = 0;
      m_taken = 0;
      if (!advance()) return false;
    }
    out = m_pending[m_taken++];
    return true;
  }

 private:
  /// The records of the next point, or the profile's end; false once the end was made.
  bool advance();
  // The one place that writes m_pending, so m_back and m_lastStart always describe the newest
  // record. There is no bounds check: advance() must not append more than two records per call.
  void append(const ProfileRecord& record, const PointD& start) {
    m_pending[m_made++] = record;
    m_back = record;
    m_hasBack = true;
    m_lastStart = start;
  }

  const IsometricSeriesPaint& m_paint;
  int32_t m_series;
  double m_factor;
  int32_t m_points;
  bool m_connectUnskipped;
  bool m_absentIsPresent;
  QuickHeights m_quick;
  int32_t m_next = 0;
  bool m_ended = false;
  bool m_gap = false;
  /// The last record made, and its start: a step's lower end, else its end.
  ProfileRecord m_back;
  bool m_hasBack = false;
  PointD m_lastStart;
  /// The records of the point last advanced over (two at most: a joint or a repeat, then the
  /// point), and how many were taken.
  ProfileRecord m_pending[2];
  std::size_t m_made = 0;
  std::size_t m_taken = 0;
};

// Handles one point per call. The repeat after a gap needs gapBefore and the two joints need its
// absence, so at most one extra record precedes the point and m_pending's two slots suffice.
bool IsometricSeriesPaint::ProfileWalk::advance() {
  if (m_ended) return false;
  if (m_next >= m_points) {
    m_ended = true;
    // A last point that stands alone after a gap has no partner to form a segment with. Repeating
    // it without the gap flag gives a segment of zero length, so it is still drawn.
    if (m_hasBack && m_back.gapBefore) {
      ProfileRecord again = m_back;
      again.gapBefore = false;
      append(again, m_lastStart);
    }
    return true;
  }
  const int32_t i = m_next++;
  const double u = m_paint.categoryAt(i);
  bool present = false;
  double lower = std::nan("");
  double c = 0.0;
  // The quick heights carry no lower end, so lower stays NaN and becomes c below: a series on that
  // path has no steps and no joints.
  if (m_quick.offsets.empty()) {
    c = m_paint.m_calc.pointToCoordinate(m_series, i, m_factor, &present, &lower);
  } else {
    c = m_quick.offsets[static_cast<std::size_t>(i)];
    present = m_quick.present[static_cast<std::size_t>(i)];
  }
  if (std::isnan(lower)) lower = c;
  // Absent points leave no record, just a pending gap. Up to version 8.3.11 they count as present
  // and are drawn at the height the mapping gave them.
  if (!present && !m_absentIsPresent) {
    m_gap = true;
    return true;
  }
  // With ConnectUnskippedValues the gap is dropped here, so no record carries gapBefore and the
  // band runs straight from one present point to the next.
  const bool gapBefore = m_gap && !m_connectUnskipped;
  m_gap = false;
  if (std::fabs(lower - c) < kStepEpsilon) {
    if (m_hasBack && m_back.hasStep && !gapBefore) {
      // Leave the step level along the slope towards this point.
      const ProfileRecord prev = m_back;
      const PointD prevStart = m_lastStart;
      // The joint lies where the line from the step's lower end to this point reaches the step's
      // height. With a step at u 10 from 20 to 30 and this point at u 20, height 60: rise 40, t =
      // 10 / 40 = 0.25, joint at u 12.5, height 30. Up to there the profile is level. A rise of
      // zero gives t 0 and avoids the division.
      const double rise = lower - prevStart.y;
      const double t = rise != 0.0 ? (prev.end.y - prevStart.y) / rise : 0.0;
      ProfileRecord joint;
      joint.hasStep = true;
      joint.pointIndex = prev.pointIndex;
      joint.end = PointD(prevStart.x + t * (u - prevStart.x), prev.end.y);
      append(joint, joint.end);
    }
    // Two gaps in a row leave the previous point isolated, so it is repeated before this one. With
    // points 0, 2 and 4 present the records are 0, 2 with a gap, 2 again, 4 with a gap, and 4
    // again at the end.
    if (gapBefore && m_hasBack && m_back.gapBefore) {
      ProfileRecord again = m_back;
      again.gapBefore = false;
      append(again, m_lastStart);
    }
    ProfileRecord record;
    record.isPoint = true;
    record.pointIndex = i;
    record.end = PointD(u, lower);
    record.gapBefore = gapBefore;
    append(record, record.end);
  } else {
    if (m_hasBack && !m_back.hasStep && !gapBefore) {
      // Reach the step through a joint at the previous point's height.
      const PointD prevEnd = m_back.end;
      // The profile stays level up to the joint, then runs parallel to the line from the previous
      // point to the lower end. With the previous point at u 10, height 60, and a step at u 20
      // from 20 to 30: rise -40, t = 0.75, joint at u 12.5, height 60. From there to (20, 30) the
      // slope is -4, as from (10, 60) to (20, 20).
      const double rise = lower - prevEnd.y;
      const double t = rise != 0.0 ? (c - prevEnd.y) / rise : 0.0;
      ProfileRecord joint;
      joint.pointIndex = m_back.pointIndex;
      joint.end = PointD(u + t * (prevEnd.x - u), c + t * (prevEnd.y - lower));
      append(joint, joint.end);
    }
    ProfileRecord record;
    record.isPoint = true;
    record.hasStep = true;
    record.pointIndex = i;
    record.end = PointD(u, c);
    record.gapBefore = gapBefore;
    append(record, PointD(u, lower));
  }
  return true;
}

/// The records of a profile as its drawing walks them: record k with the one before it and the
/// two after, taken as they are reached from the walk, or from the records kept when there is no
/// walk.
class IsometricSeriesPaint::ProfileWindow {
 public:
  ProfileWindow(ProfileWalk* walk, const std::vector<ProfileRecord>& kept)
      : m_walk(walk), m_kept(kept) {}
  // Reads ahead as far as k, so asking is not free of effect: reaching record k overwrites record
  // k - 4 in the ring.
  bool has(std::size_t k) {
    if (k >= m_count) reach(k);
    return k < m_count;
  }
  /// Record k, of the four last reached.
  const ProfileRecord& operator[](std::size_t k) {
    if (k >= m_count) reach(k);
    return m_ring[k % kSpan];
  }

 private:
  // Four slots hold records k - 1 to k + 2, the widest view the segment loop takes. Looking one
  // record further ahead would overwrite k - 1 while the start cap still needs it.
  static constexpr std::size_t kSpan = 4;
  // Records come strictly in order. Once the source runs dry m_ended stays set, so later questions
  // past the end return without asking the walk again.
  void reach(std::size_t k) {
    while (!m_ended && m_count <= k) {
      ProfileRecord& slot = m_ring[m_count % kSpan];
      if (m_walk ? m_walk->next(slot) : m_count < m_kept.size()) {
        if (!m_walk) slot = m_kept[m_count];
        ++m_count;
      } else {
        m_ended = true;
      }
    }
  }

  ProfileWalk* m_walk;
  const std::vector<ProfileRecord>& m_kept;
  ProfileRecord m_ring[kSpan];
  std::size_t m_count = 0;
  bool m_ended = false;
};

IsometricSeriesPaint::QuickHeights IsometricSeriesPaint::quickHeights(
    int32_t s, const AnimationTransform& transform) const {
  // One point the mapping refuses discards the heights of the whole series, so a profile never
  // mixes the two mappings. The row origin is passed in because the rounding to a pixel row
  // depends on it.
  if (m_props.SplineMode != 0) return {};
  const ValuePixelMapping mapping(m_context);
  const int32_t points = m_chart.pointCountInUse();
  const auto count = static_cast<std::size_t>(std::max(points, 0));
  QuickHeights heights;
  heights.offsets.resize(count);
  heights.present.resize(count);
  for (int32_t i = 0; i < points; ++i) {
    const auto at = static_cast<std::size_t>(i);
    bool present = false;
    if (!mapping.pointRowOffset(rowOrigin(categoryAt(i)), s, i, transform.factor3, present,
                                heights.offsets[at]))
      return {};
    heights.present[at] = present;
  }
  return heights;
}

void IsometricSeriesPaint::paintProfiles() {
  // The lane advances in the loop header, so a series that is invisible or has no record still
  // takes up its place and the others do not move.
  double laneX = m_calc.originX + m_sigma * m_lanes.first;
  for (int32_t s = 0; s < m_calc.displaySeriesCount;
       ++s, laneX += m_sigma * (m_lanes.width + m_lanes.gap)) {
    if (isPaintDeadlineExpired(m_context)) return;
    AnimationTransform transform;
    m_chart.animationTransform(s, kWholeSeries, transform);
    if (!transform.visible || !seriesRecord(s)) continue;
    SeriesMarkupScope seriesGroup(m_context.tagger, s);
    paintProfile(s, laneX, transform);
  }
}

// Each half of the band answers for the nearer point: the part next to the start edge belongs to
// pointStart, the rest to pointEnd. Corners go round the band, so s0 faces e0 and s1 faces e1.
void IsometricSeriesPaint::addSplitQuadRegions(const core::Point& s0, const core::Point& s1,
                                               const core::Point& e1, const core::Point& e0,
                                               int32_t s, int32_t pointStart,
                                               int32_t pointEnd) const {
  if (!isRecordingHits(m_context)) return;
  const core::Point m0 = midpoint(s0, e0);
  const core::Point m1 = midpoint(s1, e1);
  const Quad first = {s0, s1, m1, m0};
  const Quad second = {m0, m1, e1, e0};
  addQuadHitRegion(m_context, first, s, pointStart);
  addQuadHitRegion(m_context, second, s, pointEnd);
}

// Both curves must run in the same direction, start to end; near fills coordinates 0 to 7 and
// other 8 to 15. Unlike a straight band, the region is not split: all of it belongs to one point.
void IsometricSeriesPaint::addCurveRegion(int32_t kind, const core::Point (&near)[4],
                                          const core::Point (&other)[4], int32_t s,
                                          int32_t point) const {
  if (!isRecordingHits(m_context)) return;
  ChartHitRegion region;
  region.kind = kind;
  for (std::size_t i = 0; i < 4; ++i) {
    region.coordinates[2 * i] = near[i].x;
    region.coordinates[2 * i + 1] = near[i].y;
    region.coordinates[8 + 2 * i] = other[i].x;
    region.coordinates[8 + 2 * i + 1] = other[i].y;
  }
  region.series = s;
  region.point = point;
  region.secondPoint = point;
  m_context.records->addHitRegion(region);
}

// Draws one series in a fixed order: the faces segment by segment, then the collected front, then
// the closing wall, then the markers. Each step may cover what earlier ones drew.
void IsometricSeriesPaint::paintProfile(int32_t s, double laneX,
                                        const AnimationTransform& transform) {
  // A straight profile is drawn as it is walked, a record at a time; a smoothed one is kept whole
  // for the curve through all its points.
  std::optional<ProfileWalk> walk(std::in_place, *this, s, transform);
  std::vector<ProfileRecord> kept;
  const bool smoothing = m_props.SplineMode != 0;
  if (smoothing) {
    kept.reserve(static_cast<std::size_t>(std::max(m_chart.pointCountInUse(), 0)) + 2);
    for (ProfileRecord r; walk->next(r);) kept.push_back(r);
    walk.reset();
  }
  ProfileWindow profile(smoothing ? nullptr : &*walk, kept);
  if (!profile.has(0)) return;
  const bool smoothed = smoothing && kept.size() > 1;
  PolyLine line;
  if (smoothed) {
    // One append per record keeps the indices equal: line[k] is the smoothed place of record k,
    // which pointAt and the segment loop rely on.
    for (const ProfileRecord& r : kept) line.append(r.end, true);
    // A strain of 50 gives the factor 0.5, a strain of 100 gives 0.
    const double factors[] = {0.0, 1.0 - static_cast<uint32_t>(m_props.SplineStrain) / 100.0};
    line.setSmoothing(factors);
    line.ensureControlPoints(0);
  }
  const auto pointAt = [&](std::size_t k) -> const PointD& {
    return smoothed ? line[k].point : profile[k].end;
  };
  // The points to mark once the profile is drawn.
  const bool recording = isRecordingHits(m_context);
  std::vector<ProfilePoint> marked;
  // Keeps just the points somebody will need, so a long profile without recording or selection
  // collects nothing. It must run while record k is still in the window.
  const auto notePoint = [&](std::size_t k) {
    const ProfileRecord& r = profile[k];
    if (r.isPoint && (recording || marksPoint(s, r.pointIndex)))
      marked.push_back({project(pointAt(k), laneX, transform), r.pointIndex});
  };

  const bool monochrome = m_context.monochrome;
  uint32_t base = m_colors.highlightedSeriesColor(s);
  base = withAlpha(base, seriesShadeLevel(m_context, s, &base));
  applyOpacity(base, transform);
  // Both tints are copied after the opacity was applied to the base, so they start from the same
  // faded colour.
  uint32_t light = base;
  uint32_t dark = base;
  lightenColorCompat(light, kShadePercent, monochrome);
  darkenColorCompat(dark, kShadePercent, monochrome);
  const grphcs::PenSpec basePen(base, 1);
  const grphcs::PenSpec darkPen(dark, 1);
  const bool waterfall = m_type == ChartType::Waterfall;
  const bool ceil = m_type == ChartType::CeilGraph;
  const grphcs::PenSpec outlinePen =
      m_props.Outline || monochrome
          ? grphcs::PenSpec(withAlpha(kBlack, static_cast<int32_t>(base >> 24)), 1)
          : grphcs::PenSpec(waterfall ? light : base, 1);
  const std::unique_ptr<grphcs::BrushBase> baseBrush = makeFillBrush(m_context, monochrome, base);
  const std::unique_ptr<grphcs::BrushBase> darkBrush = makeFillBrush(m_context, monochrome, dark);
  const std::unique_ptr<grphcs::BrushBase> lightBrush = makeFillBrush(m_context, monochrome, light);

  com::ComPtr<grphcs::GraphicsPath> front;
  if (ceil || waterfall) {
    // Without a path the front is left out and the remaining faces are still drawn.
    if (FAILED(m_target->createPath(front.put()))) front = {};
  }
  const bool tape = m_type == ChartType::TapeGraph;
  const bool startCaps = tape && (m_connection == SurfaceConnection::ConnectUnskippedValues ||
                                  m_connection == SurfaceConnection::ConnectWithBaseValue);
  const bool endCaps = startCaps || ceil;
  const bool connectUnskipped = m_connection == SurfaceConnection::ConnectUnskippedValues;
  // Rounded once and carrying m_sigma's sign. Every far corner is its near corner shifted by this
  // same amount, so adjoining faces meet without a pixel of difference.
  const int32_t w = roundPixel(m_sigma * m_lanes.width);
  const auto far = [w](const core::Point& p) {
    return core::Point(addPixels(p.x, -int64_t{w}), p.y);
  };
  // Points within one pixel share their floor: it is stroked again only where something else
  // drawn since reached it. The top faces of points within one pixel column are upright
  // rectangles of one band of columns filled over one another, whose rows settle.
  SettledRepeat floors(m_target);
  SettledFaceRows faces(m_target);
  const auto reachOf = [](const core::Point* corners, int32_t count, const grphcs::PenSpec* pen) {
    return SettledFaceRows::reachOf(
        corners, count, SettledFaceRows::outlineReach(corners, count, pen ? pen->width : 0));
  };
  // Draws something other than a floor or a top face, told to both.
  const auto around = [&](const core::Point* corners, int32_t count, const grphcs::PenSpec* pen,
                          const auto& draw) {
    const core::Rect box = reachOf(corners, count, pen);
    floors.touch(box);
    faces.watch(box);
    draw();
    faces.unwatch();
  };

  std::size_t k = 0;
  // Segment k joins records k and k + 1. The loop ends with k at the last record, which is then
  // noted separately; a profile of a single record draws no segment.
  for (; profile.has(k + 1); ++k) {
    notePoint(k);
    if (profile[k + 1].gapBefore && !connectUnskipped) continue;
    const core::Point p0 = project(pointAt(k), laneX, transform);
    const core::Point p3 = project(pointAt(k + 1), laneX, transform);
    const core::Point p1 = smoothed ? project(line[k].first, laneX, transform) : p0;
    const core::Point p2 = smoothed ? project(line[k].second, laneX, transform) : p3;
    const int32_t yb0 = baseY(pointAt(k).x, transform);
    const int32_t yb3 = baseY(pointAt(k + 1).x, transform);
    const core::Point base0(p0.x, yb0);
    const core::Point base3(p3.x, yb3);
    const bool runStart = k == 0 || profile[k].gapBefore;
    const bool runEnd = !profile.has(k + 2) || profile[k + 2].gapBefore;
    const int32_t pointK = profile[k].pointIndex;
    const int32_t pointNext = profile[k + 1].pointIndex;
    const core::Point curve[4] = {p0, p1, p2, p3};

    // Each run between gaps becomes one closed figure: up from the base at its start, along the
    // top, down to the base at its end. Building it over several passes is why the fill waits
    // until after the loop.
    if (front) {
      if (runStart) {
        front->startFigure();
        front->addLinePoints(base0, p0);
      }
      if (smoothed) {
        front->addBezier(p0, p1, p2, p3);
        // Doubling the end points turns the base into a curve with four points, the form
        // addCurveRegion expects for either side.
        const core::Point baseLine[4] = {base0, base0, base3, base3};
        addCurveRegion(ChartHitRegion::kBezierBandBetween, curve, baseLine, s, pointK);
      } else {
        front->addLinePoints(p0, p3);
        addSplitQuadRegions(base0, p0, p3, base3, s, pointK, pointNext);
      }
      if (runEnd) {
        front->addLinePoints(p3, base3);
        front->closeFigure();
      }
    }
    if (w == 0) continue;

    const core::Point q0 = far(p0);
    const core::Point q3 = far(p3);
    const Quad floor = {base0, core::Point(q0.x, yb0), core::Point(q3.x, yb3), base3};
    if (ceil) {
      faces.watch(reachOf(floor, 4, &outlinePen));
      floors.drawPolygon(outlinePen, floor, 4);
      faces.unwatch();
    }

    // A tape reopening after a gap shows its start face. The index test demands that the next
    // record is the following point, so an isolated point, whose repeat has the same index, gets
    // no start cap.
    if (startCaps && k > 0 && profile[k].gapBefore && !profile[k - 1].gapBefore &&
        profile[k].pointIndex + 1 == profile[k + 1].pointIndex) {
      const Quad cap = {base0, core::Point(q0.x, yb0), q0, p0};
      const grphcs::PenSpec* capPen = m_outlined ? &outlinePen : &darkPen;
      around(cap, 4, capPen,
             [&] { fillQuad(cap, m_props.Light ? darkBrush.get() : baseBrush.get(), capPen); });
      if (isRecordingHits(m_context)) addQuadHitRegion(m_context, cap, s, pointK);
    }

    // The top face; the pen of its last piece frames the end cap.
    const grphcs::PenSpec* topPen = &basePen;
    const auto faceStyle = [&](int32_t startY, int32_t endY, const grphcs::BrushBase*& brush) {
      // Rows grow downwards, so a start row greater than the end row means that the face climbs on
      // the screen towards the next point. Such faces take the dark brush when Light is on.
      const bool rises = m_props.Light && startY > endY;
      brush = rises ? darkBrush.get() : baseBrush.get();
      topPen = m_outlined ? &outlinePen : (rises ? &darkPen : &basePen);
    };
    if (smoothed) {
      CubicBezier whole(PointD(p0.x, p0.y), PointD(p1.x, p1.y), PointD(p2.x, p2.y),
                        PointD(p3.x, p3.y));
      // The shade is chosen from a piece's two end rows, which tells its direction only if the
      // piece has no turn inside. Turns practically at an end are dropped, as they would make
      // empty pieces and a division by almost zero; adding 0 and 1 guarantees at least one piece.
      std::vector<double> turns;
      const int32_t extrema = whole.computeExtrema();
      for (int32_t e = 0; e < extrema; ++e) {
        const double t = whole.extremumParameter(e);
        if (t > 1e-9 && t < 1.0 - 1e-9) turns.push_back(t);
      }
      std::sort(turns.begin(), turns.end());
      turns.insert(turns.begin(), 0.0);
      turns.push_back(1.0);
      for (std::size_t j = 0; j + 1 < turns.size(); ++j) {
        const double from = turns[j];
        const double to = turns[j + 1];
        // The piece between two turns: cut the curve at the later one, then its head at the
        // earlier one.
        CubicBezier head = whole;
        CubicBezier unused;
        if (to < 1.0) {
          CubicBezier source = whole;
          source.split(&head, &unused, to);
        }
        CubicBezier piece = head;
        if (from > 0.0) {
          CubicBezier source = head;
          // The parameter is rescaled because the head covers just 0 to to of the whole curve. For
          // a piece from 0.25 to 0.5 the head ends at 0.5, and the earlier cut lies at 0.25 / 0.5
          // = 0.5 of it.
          source.split(&unused, &piece, from / to);
        }
        core::Point nearCurve[4];
        for (std::size_t i = 0; i < 4; ++i) nearCurve[i] = roundPoint(piece.point(i));
        const core::Point farCurve[4] = {far(nearCurve[0]), far(nearCurve[1]), far(nearCurve[2]),
                                         far(nearCurve[3])};
        com::ComPtr<grphcs::GraphicsPath> path;
        if (FAILED(m_target->createPath(path.put())) || !path) continue;
        path->addLinePoints(farCurve[0], nearCurve[0]);
        path->addBezier(nearCurve[0], nearCurve[1], nearCurve[2], nearCurve[3]);
        path->addLinePoints(nearCurve[3], farCurve[3]);
        path->addBezier(farCurve[3], farCurve[2], farCurve[1], farCurve[0]);
        path->closeFigure();
        const grphcs::BrushBase* brush = nullptr;
        faceStyle(nearCurve[0].y, nearCurve[3].y, brush);
        // The pieces lie within the hulls of their control points.
        const core::Point hull[8] = {nearCurve[0], nearCurve[1], nearCurve[2], nearCurve[3],
                                     farCurve[0],  farCurve[1],  farCurve[2],  farCurve[3]};
        around(hull, 8, topPen, [&] { m_target->fillPath(brush, path.get(), topPen); });
      }
      const core::Point farWhole[4] = {q0, far(p1), far(p2), q3};
      addCurveRegion(ChartHitRegion::kBezierBand, curve, farWhole, s, pointK);
    } else {
      const Quad top = {q0, p0, p3, q3};
      const grphcs::BrushBase* brush = nullptr;
      faceStyle(p0.y, p3.y, brush);
      floors.touch(reachOf(top, 4, topPen));
      // Both ends in one column make the top an upright rectangle, because far corners share the
      // rows of the near ones. A sloping or flat top goes through the general polygon call.
      if (faces.active() && p0.x == p3.x && p0.y != p3.y) {
        const core::Rect rect(std::min(q0.x, p0.x), std::min(p0.y, p3.y), std::max(q0.x, p0.x),
                              std::max(p0.y, p3.y));
        beginTopFaces(faces, rect, brush == darkBrush.get() ? dark : base, *topPen);
        faces.fillFramed(rect, brush, *topPen);
      } else {
        faces.fillOutlined(top, 4, brush, kWindingFill, *topPen);
      }
      addSplitQuadRegions(q0, p0, p3, q3, s, pointK, pointNext);
    }
    if (ceil) {
      // A floor along one pixel row has edges along the row alone, which fill nothing.
      if (floor[0].y != floor[1].y || floor[0].y != floor[2].y || floor[0].y != floor[3].y)
        around(floor, 4, nullptr, [&] { fillQuad(floor, baseBrush.get(), nullptr); });
      else
        fillQuad(floor, baseBrush.get(), nullptr);
      addSplitQuadRegions(floor[0], floor[1], floor[2], floor[3], s, pointK, pointNext);
    }

    // After the final segment there is no record to announce a gap, so the segment's own start
    // decides: it is capped if it opened after a gap, as a repeated last point does.
    const bool gapAhead = profile.has(k + 2) ? profile[k + 2].gapBefore : profile[k].gapBefore;
    if (endCaps && gapAhead) {
      const Quad cap = {base3, core::Point(q3.x, yb3), q3, p3};
      around(cap, 4, topPen, [&] { fillQuad(cap, baseBrush.get(), topPen); });
      if (isRecordingHits(m_context)) addQuadHitRegion(m_context, cap, s, pointK);
    }
  }

  notePoint(k);
  const ProfileRecord last = profile[k];
  // Frees the walk and its heights before the large front fill. The window still points at it, so
  // from here on the profile must not be asked for a record it has not reached.
  walk.reset();
  faces.forget();
  if (front) {
    // Waterfall fronts take the base colour from version 8.3.14 on; earlier versions and CeilGraph
    // use the light tint.
    const bool baseFill = waterfall && m_version >= kVersion8_3_14;
    m_target->fillPath(baseFill ? baseBrush.get() : lightBrush.get(), front.get(), &outlinePen);
  }
  if (ceil && w != 0) {
    // Closes the band at the last record with a wall from the base up to the profile, across the
    // width of the tape. It comes after the front fill and so lies over it.
    const core::Point nearTop = project(last.end, laneX, transform);
    const int32_t yb = baseY(last.end.x, transform);
    const Quad wall = {core::Point(addPixels(nearTop.x, -int64_t{w}), yb),
                       core::Point(nearTop.x, yb), nearTop, far(nearTop)};
    fillQuad(wall, baseBrush.get(), &outlinePen);
    if (isRecordingHits(m_context)) addQuadHitRegion(m_context, wall, s, last.pointIndex);
  }
  markPoints(s, marked);
}

void IsometricSeriesPaint::beginTopFaces(SettledFaceRows& faces, const core::Rect& rect,
                                         uint32_t color, const grphcs::PenSpec& pen) {
  // A hairline frame reaches no column beside its own: the inside runs from the column after
  // the left side up to the right side's.
  const bool isHairlined = SettledFaceRows::isHairline(pen);
  // The bounds are worked out in 64 bits, with the right one exclusive. A hairline rectangle from
  // column 10 to 20 gives 11 to 20; one from 10 to 11 gives 11 to 11, has no inside, and makes
  // faces forget instead.
  const int32_t margin = SettledFaceRows::uprightReach(pen.width) + 1;
  const int64_t left = int64_t{rect.left} + (isHairlined ? 1 : margin);
  const int64_t right = int64_t{rect.right} - (isHairlined ? 0 : margin);
  if (left >= right) {
    faces.forget();
    return;
  }
  faces.begin(color, static_cast<int32_t>(left), static_cast<int32_t>(right));
}

// Answers for selection alone; notePoint tests recording before it calls this.
bool IsometricSeriesPaint::marksPoint(int32_t s, int32_t point) const {
  grphcs::PenSpec pen;
  bool selected = false;
  return m_colors.valueOutlinePen(s, point, pen, &selected) && selected;
}

void IsometricSeriesPaint::markPoints(int32_t s, const std::vector<ProfilePoint>& points) {
  const bool recording = isRecordingHits(m_context);
  for (const ProfilePoint& point : points) {
    const core::Point at = point.at;
    // Drawn points are recorded whether selected or not, while a marker is drawn just for the
    // selected ones. Hence the selection is asked for again here.
    if (recording) m_context.records->addDrawnPoint(at, s, point.pointIndex);
    grphcs::PenSpec pen;
    bool selected = false;
    if (!m_colors.valueOutlinePen(s, point.pointIndex, pen, &selected) || !selected) continue;
    const uint32_t fill =
        m_context.monochrome ? kBlack : m_colors.valueColor(s, point.pointIndex, false);
    const grphcs::BrushSpec brush(fill);
    draw_marker(kCircleMarker, &brush, *m_target, at.x, at.y, 3.0 * m_chart.scaleFactor(), &pen,
                0.0);
  }
}

void IsometricSeriesPaint::paintTapes() {
  const int32_t points = m_chart.pointCountInUse();
  const int32_t count = m_calc.displaySeriesCount;
  const bool monochrome = m_context.monochrome;
  std::vector<double> laneXs(static_cast<std::size_t>(count));
  std::vector<AnimationTransform> transforms(static_cast<std::size_t>(count));
  std::vector<bool> indicator(static_cast<std::size_t>(count));
  double next = m_calc.originX + m_sigma * m_lanes.first;
  for (int32_t s = 0; s < count; ++s) {
    const auto i = static_cast<std::size_t>(s);
    indicator[i] = isIndicator(s);
    if (indicator[i]) {
      // Indicators all start at the first lane's edge and do not advance next, so the ordinary
      // series close up as if the indicators were not there.
      laneXs[i] = m_calc.originX + m_sigma * m_lanes.first;
    } else {
      laneXs[i] = next;
      next += m_sigma * (m_lanes.width + m_lanes.gap);
    }
    m_chart.animationTransform(s, kWholeSeries, transforms[i]);
  }
  // Spans the front less the scaled first offset on both sides: a front of 200 with an offset of
  // 10 leaves 180.
  const double indicatorWidth = m_sigma * (m_calc.isoFrontWidth - 2.0 * m_lanes.first);
  const auto heightOf = [&](int32_t s, int32_t point) {
    // A series without a record lies flat on the base. Presence is not asked for, so an absent
    // point does not interrupt a tape here; it is drawn at the height the mapping returns.
    if (!seriesRecord(s)) return m_calc.baseCoordinate;
    return m_calc.pointToCoordinate(s, point, transforms[static_cast<std::size_t>(s)].factor3,
                                    nullptr, nullptr);
  };
  std::vector<SegmentRecord> segments(static_cast<std::size_t>(count));
  for (int32_t i = 0; i + 1 < points; ++i) {
    if (isPaintDeadlineExpired(m_context)) return;
    const double u0 = categoryAt(i);
    const double u1 = u0 + m_calc.categoryStep;
    const double um = 0.5 * (u0 + u1);
    for (int32_t s = 0; s < count; ++s)
      segments[static_cast<std::size_t>(s)] = SegmentRecord{
          u0, heightOf(s, i), u1, heightOf(s, i + 1), !indicator[static_cast<std::size_t>(s)]};
    // The tapes of all series over one category interval are ordered together, and the pieces are
    // drawn in the order returned, each over those before it. Invisible series take part in the
    // ordering and are skipped when drawn.
    ContainerPairRecord order(m_calc.isoDepthAngle, 0.0);
    order.setSegments(segments.data(), count);
    order.orderSegments();
    for (const SegmentPiece& piece : order.pieces()) {
      if (isPaintDeadlineExpired(m_context)) return;
      const auto si = static_cast<std::size_t>(piece.series);
      const AnimationTransform& transform = transforms[si];
      if (!transform.visible) continue;
      uint32_t face = m_colors.highlightedSeriesColor(piece.series);
      int32_t alpha = seriesShadeLevel(m_context, piece.series, &face);
      const SeriesData* series = seriesRecord(piece.series);
      // An indicator without ColorPriority is thinned to two thirds, so what it crosses shows
      // through: 255 becomes 170.
      if (indicator[si] && !(series && series->ColorPriority)) alpha = alpha * 2 / 3;
      face = withAlpha(face, alpha);
      applyOpacity(face, transform);
      uint32_t darker = face;
      if (!(monochrome && m_version >= kVersion8_3_12)) shadeColorDarker(darker, kShadePercent);
      const grphcs::PenSpec facePen(face, 1);
      const grphcs::PenSpec darkerPen(darker, 1);
      const grphcs::PenSpec blackPen(withAlpha(kBlack, static_cast<int32_t>(face >> 24)), 1);
      const std::unique_ptr<grphcs::BrushBase> faceBrush =
          makeFillBrush(m_context, monochrome, face);
      const std::unique_ptr<grphcs::BrushBase> darkerBrush =
          m_props.Light ? makeFillBrush(m_context, monochrome, darker) : nullptr;

      const double laneX = laneXs[si];
      const int32_t width = roundPixel(indicator[si] ? indicatorWidth : m_sigma * m_lanes.width);
      // Unlike project() this gives the lane's start edge, without the width. The opposite edge is
      // reached by adding the signed width to the column.
      const auto at = [&](double u, double c) {
        core::Point p(roundPixel(u * m_dx + laneX), roundPixel(u * m_dy + m_calc.originY - c));
        offsetBy(p, transform);
        return p;
      };
      const core::Point a0 = at(piece.u0, piece.y0);
      const core::Point a1 = at(piece.u1, piece.y1);
      const core::Point b0(addPixels(a0.x, width), a0.y);
      const core::Point b1(addPixels(a1.x, width), a1.y);
      const Quad quad = {a0, b0, b1, a1};
      // As with the profiles' top faces, a greater start row means the piece climbs on the screen,
      // the slope of the depth axis included.
      const bool falls = m_props.Light && a0.y > a1.y;
      fillQuad(quad, falls && darkerBrush ? darkerBrush.get() : faceBrush.get(), nullptr);
      const grphcs::PenSpec& pen = m_outlined ? blackPen : (falls ? darkerPen : facePen);
      // The cross edges are drawn only where the piece still ends at the interval's own bounds. A
      // cut made by the ordering gets no line, so the pieces read as one tape.
      if (piece.u0 == u0) m_target->drawLine(&pen, a0, b0);
      if (piece.u1 == u1) m_target->drawLine(&pen, a1, b1);
      m_target->drawLine(&pen, a0, a1);
      m_target->drawLine(&pen, b0, b1);

      if (!isRecordingHits(m_context)) continue;
      if (piece.u0 < um && piece.u1 > um) {
        // A piece across the middle of the interval is divided there between the two points. For
        // an interval from 10 to 20 a piece from 12 to 18 splits at t = (15 - 12) / 6 = 0.5; one
        // from 10 to 14 belongs whole to point i, one from 16 to 20 to i + 1.
        const double t = (um - piece.u0) / (piece.u1 - piece.u0);
        const core::Point am = at(um, piece.y0 + t * (piece.y1 - piece.y0));
        const core::Point bm(addPixels(am.x, width), am.y);
        const Quad first = {a0, b0, bm, am};
        const Quad second = {am, bm, b1, a1};
        addQuadHitRegion(m_context, first, piece.series, i);
        addQuadHitRegion(m_context, second, piece.series, i + 1);
      } else {
        addQuadHitRegion(m_context, quad, piece.series, piece.u1 <= um ? i : i + 1);
      }
    }
  }
}

}  // namespace

bool drawsIsometricSeriesType(int32_t chartType) {
  const ChartType type = chartTypeOf(chartType);
  return type == ChartType::CeilGraph || type == ChartType::TapeGraph ||
         type == ChartType::Waterfall;
}

void drawIsometricSeries(const PaintContext& context) {
  // Must come first: the constructor dereferences the chart and the calculation, and drawing uses
  // the target without testing it.
  if (!context.chart || !context.calculation || !context.target) return;
  if (!drawsIsometricSeriesType(context.chart->properties().ChartType)) return;
  IsometricSeriesPaint(context).paint();
}

}  // namespace chart
