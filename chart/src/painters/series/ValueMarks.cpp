/*
 * Decides for each value of a line series that is reached whether it gets a marker, a small dot or
 * nothing. Marking draws at once or, after holdBackPlainMarkers has switched holding on, queues
 * plain markers as two parallel lists, positions and point indices. flush() draws the queue
 * without the markers that the coverage selection rules out; a selection made earlier can be
 * handed over before that and may even supply the queue's positions. An outlined value empties the
 * queue before it is drawn, which keeps the drawing order, and the destructor flushes what is
 * left.
 */
#include "painters/series/ValueMarks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <span>

#include "engine/ChartProperties.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartMarkupTagger.h"
#include "paint/MarkerCoverage.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PointMarker.h"
#include "paint/ValueColors.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// PointsConnectionAcrossSkippedValues.
constexpr int32_t kSkipAuto = 0;
constexpr int32_t kSkipNone = 1;
constexpr int32_t kSkipConnect = 2;
/// The last host version that leaves values no segment reaches without a mark.
constexpr int32_t kNoIsolatedDotsUpTo = kVersion8_3_12;

/// The markup groups of covered values, which draw nothing: a run of them at a time where the
/// tagger takes runs, each as a value group otherwise. The groups come out in the order added.
class EmptyValueGroups {
 public:
  // m_runs stays null when there is no tagger or the tagger does not offer runs; add() then falls
  // back to one group per value.
  EmptyValueGroups(ChartMarkupTagger* tagger, int32_t series)
      : m_tagger(tagger),
        m_runs(tagger ? com::queryInterface<ChartMarkupValueRuns>(tagger) : nullptr),
        m_series(series) {}
  ~EmptyValueGroups() { send(); }
  EmptyValueGroups(const EmptyValueGroups&) = delete;
  EmptyValueGroups& operator=(const EmptyValueGroups&) = delete;

  void add(int32_t point) {
    if (!m_tagger) return;
    if (!m_runs) {
      const ValueMarkupScope value(m_tagger, m_series, point);
      return;
    }
    m_points[m_count++] = point;
    if (m_count == kRun) send();
  }

 private:
  static constexpr std::size_t kRun = 256;
  void send() {
    // Also keeps the destructor off a null m_runs, since m_count grows only where runs are taken.
    if (m_count == 0) return;
    m_runs->emptyValues(m_series, std::span<const int32_t>(m_points, m_count));
    m_count = 0;
  }

  ChartMarkupTagger* m_tagger;
  com::ComPtr<ChartMarkupValueRuns> m_runs;
  int32_t m_series;
  int32_t m_points[kRun];
  std::size_t m_count = 0;
};

}  // namespace

bool everyPresent(const std::vector<MappedValue>& values) {
  return std::all_of(values.begin(), values.end(),
                     [](const MappedValue& value) { return value.present; });
}

ValueMarks::ValueMarks(const PaintContext& paint, grphcs::IGraphics& target,
                       const SeriesData& record, int32_t series, const grphcs::BrushBase& brush,
                       double size)
    : m_paint(paint),
      m_target(target),
      m_series(series),
      m_brush(brush),
      m_size(size),
      m_markers(paint, target, record, series, brush, size),
      m_mode(paint.chart->properties().PointsConnectionAcrossSkippedValues),
      m_dots(paint.chart->hostCompatibilityVersion() > kNoIsolatedDotsUpTo) {}

// May still paint, so the target, brush and context given to the constructor have to outlive this
// object.
ValueMarks::~ValueMarks() { flush(); }

// Leaving out a covered marker is invisible only if the one above hides it fully, hence the test
// for alpha 0xFF: 0x80FF0000 has alpha 0x80 and is not held back. The kind must lie between Square
// and Rhombus in MarkerKind's numbering, and count must not be negative, as it is cast to an
// unsigned size.
void ValueMarks::holdBackPlainMarkers(uint32_t color, int32_t count) {
  const int32_t kind = m_markers.kind();
  m_holdBack = (color >> 24) == 0xFFu && kind >= static_cast<int32_t>(MarkerKind::Square) &&
               kind <= static_cast<int32_t>(MarkerKind::Rhombus) && std::isfinite(m_size);
  if (!m_holdBack) return;
  m_heldPositions.reserve(static_cast<std::size_t>(count));
  m_heldPoints.reserve(static_cast<std::size_t>(count));
}

void ValueMarks::mark(const core::Point& p, int32_t point, bool followedByAbsent,
                      bool reachedFromBefore, bool pathHasSegments) {
  if (m_holdBack) {
    if (!m_markers.mayOutline() || !hasOutline(point)) {
      hold(p, point);
      return;
    }
    // An outlined marker lies over the plain ones before it and under those after it.
    flush();
  }
  if (m_markers.draw(point, p.x, p.y)) return;
  // The dot is for a value with no line on either side: one followed by a present value is left to
  // the segment that starts there.
  if (!m_dots || !followedByAbsent || reachesBySegment(reachedFromBefore, pathHasSegments)) return;
  drawIsolatedValueDot(m_paint, m_target, m_brush, p.x, p.y, m_size / 2.0, m_series, point);
}

void ValueMarks::hold(const core::Point& p, int32_t point) {
  m_heldPositions.push_back(p);
  m_heldPoints.push_back(point);
}

// The lists must pair up, one flag per position, because flush() walks the flags and uses the same
// index for positions and points.
void ValueMarks::useSelection(std::vector<core::Point> positions, std::vector<uint8_t> drawn) {
  m_selectedPositions = std::move(positions);
  m_selected = std::move(drawn);
}

bool ValueMarks::holdSelection(const std::vector<MappedValue>& values) {
  if (!m_heldPositions.empty() || m_selectedPositions.empty()) return false;
  std::vector<int32_t> points;
  if (everyPresent(values)) {
    points.resize(values.size());
    std::iota(points.begin(), points.end(), 0);
  } else {
    // Rebuilds the point indices that belong to the positions: with values present, absent,
    // present the list is 0, 2.
    points.reserve(m_selectedPositions.size());
    for (std::size_t k = 0; k < values.size(); ++k)
      if (values[k].present) points.push_back(static_cast<int32_t>(k));
  }
  // Nothing has been moved yet, so after this refusal the selection is still there for flush() to
  // compare with.
  if (points.size() != m_selectedPositions.size()) return false;
  m_heldPositions = std::move(m_selectedPositions);
  m_heldPoints = std::move(points);
  // The positions have moved into the queue, so flush() can no longer recognise the selection by
  // comparing lists and relies on this flag.
  m_heldAreSelected = true;
  return true;
}

void ValueMarks::flush() {
  // With nothing held the selection is kept, so an outlined first value does not use it up.
  if (m_heldPositions.empty()) return;
  std::vector<uint8_t> drawn;
  if (m_heldAreSelected || m_heldPositions == m_selectedPositions) {
    drawn = std::move(m_selected);
  } else {
    const MarkerCoverage coverage(m_paint.calculation->plotRect, m_markers.kind(),
                                  roundPixel(2.0 * m_size));
    drawn = coverage.select(m_heldPositions);
  }
  // A selection serves one flush; markers held later are selected anew.
  m_selectedPositions.clear();
  m_selected.clear();
  m_heldAreSelected = false;
  const int32_t kind = m_markers.kind();
  // Without markup groups of their own the squares after the first are filled as one path.
  com::ComPtr<grphcs::GraphicsPath> figures;
  // Winding fill keeps overlapping squares solid where the alternate rule would leave holes. If
  // the path cannot be made or set up, figures is null and the loop draws each marker singly.
  if (!m_paint.tagger && kind == static_cast<int32_t>(MarkerKind::Square) &&
      (FAILED(m_target.createPath(figures.put())) || !figures ||
       FAILED(figures->setFillMode(grphcs::kFillModeWinding))))
    figures = nullptr;
  bool hasFigures = false;
  MarkerHitShape shape;
  core::Point shapeAt;
  bool hasShape = false;
  // The hit shapes of the markers after the first are moved copies of its shape.
  const bool hits = isRecordingHits(m_paint);
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    if (!drawn[k]) continue;
    const core::Point& p = m_heldPositions[k];
    if (hasShape && figures && add_square_marker_figure(*figures, kind, p.x, p.y, m_size)) {
      hasFigures = true;
      if (hits)
        addMarkerHitRegion(m_paint, movedMarkerHitShape(shape, shapeAt, p), m_series,
                           m_heldPoints[k]);
      continue;
    }
    // Only values without an outline are held back.
    m_markers.drawPlain(m_heldPoints[k], p.x, p.y, hasShape ? nullptr : &shape);
    // Remembers where the shape was taken, as copies are moved relative to it: from (10, 20) to
    // (14, 19) is a move by (4, -1).
    if (!hasShape) shapeAt = p;
    hasShape = true;
  }
  if (hasFigures) m_target.fillPath(&m_brush, figures.get(), nullptr);
  if (hasShape && (hits || m_paint.tagger)) {
    // Covered values draw nothing but keep their markup group and hit region. The last, partly
    // filled run is sent when groups goes out of scope.
    EmptyValueGroups groups(m_paint.tagger, m_series);
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      if (drawn[k]) continue;
      groups.add(m_heldPoints[k]);
      if (hits)
        addMarkerHitRegion(m_paint, movedMarkerHitShape(shape, shapeAt, m_heldPositions[k]),
                           m_series, m_heldPoints[k]);
    }
  }
  // Makes a second flush, such as the destructor's, return at once.
  m_heldPositions.clear();
  m_heldPoints.clear();
}

// Only the answer counts here; the pen that is filled in is dropped.
bool ValueMarks::hasOutline(int32_t point) const {
  grphcs::PenSpec outline;
  return ValueColors(m_paint).valueOutlinePen(m_series, point, outline, nullptr);
}

// Under Auto and None only a present value directly before counts, while under Connect any segment
// in the path does. Other modes answer true, which suppresses the dot.
bool ValueMarks::reachesBySegment(bool reachedFromBefore, bool pathHasSegments) const {
  switch (m_mode) {
    case kSkipAuto:
    case kSkipNone:
      return reachedFromBefore;
    case kSkipConnect:
      return pathHasSegments;
    default:
      return true;
  }
}

}  // namespace chart
