#pragma once
// What painters record while the chart is interactive, kept by the chart until the next
// recalculation clears it: hit regions, drawn points, legend regions and expand buttons.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "paint/ChartHitRegion.h"
#include "paint/HitRegionIndex.h"
#include "paint/TextQuadRecord.h"
#include "platform/core/Geometry.h"

namespace chart {

struct MarkerHitShape;
struct PaintContext;

class PaintRecords {
 public:
  /// The most drawn points one paint reserves room for; a larger product of points and series
  /// grows the list as points are drawn.
  static constexpr std::size_t kMaxReservedPoints = std::size_t{1} << 20;

  /// Regions are kept in the order drawn, so a search meets the first drawn item first.
  void addHitRegion(const ChartHitRegion& region) {
    dropHitRegionIndex();
    m_hitRegions.push_back(region);
  }
  /// Reference bands, lines and their labels go to the front: a search meets them before the
  /// data they annotate.
  void addReferenceHitRegion(const ChartHitRegion& region) {
    dropHitRegionIndex();
    m_hitRegions.push_front(region);
  }
  void addDrawnPoint(const core::Point& position, int32_t series, int32_t point) {
    m_drawnPoints.push_back(DrawnPoint{position, series, point});
  }
  void addLegendRegion(const LegendRegion& region) { m_legendRegions.push_back(region); }
  void addExpandButton(const ExpandButtonRegion& button) { m_expandButtons.push_back(button); }
  /// Band sectors are kept in the order drawn.
  void addBandSector(const BandSectorHit& sector) { m_bandSectors.push_back(sector); }
  /// The texts that the scale painting drew, in the order drawn; labels placed later avoid them.
  std::vector<TextQuadRecord>& textRegions() { return m_textRegions; }
  const std::vector<TextQuadRecord>& textRegions() const { return m_textRegions; }

  /// Empties the drawn points and reserves room for points x series records, limited to
  /// kMaxReservedPoints; negative counts reserve nothing.
  void restartDrawnPoints(int32_t points, int32_t series);
  /// Everything recorded, as a recalculation clears it.
  void clear();
  /// Some primary hit region was recorded since the last clear.
  bool hasHitRegions() const { return !m_hitRegions.empty(); }
  /// Some secondary region (a legend entry, a text of the scales or the data table) was recorded
  /// since the last clear.
  bool hasSecondaryRegions() const { return !m_legendRegions.empty() || !m_textRegions.empty(); }

  const std::deque<ChartHitRegion>& hitRegions() const { return m_hitRegions; }
  /// The hit test's view: point tests of curve regions write the nearer point into the region.
  /// The regions' shapes stay as recorded (the index over them would not see a change).
  std::deque<ChartHitRegion>& hitRegions() { return m_hitRegions; }
  /// The index over the hit regions' boxes, built at the first search after they changed.
  const HitRegionIndex& hitRegionIndex();
  const std::vector<DrawnPoint>& drawnPoints() const { return m_drawnPoints; }
  const std::vector<LegendRegion>& legendRegions() const { return m_legendRegions; }
  const std::vector<ExpandButtonRegion>& expandButtons() const { return m_expandButtons; }
  const std::vector<BandSectorHit>& bandSectors() const { return m_bandSectors; }

 private:
  std::deque<ChartHitRegion> m_hitRegions;
  std::vector<DrawnPoint> m_drawnPoints;
  std::vector<LegendRegion> m_legendRegions;
  std::vector<ExpandButtonRegion> m_expandButtons;
  std::vector<BandSectorHit> m_bandSectors;
  std::vector<TextQuadRecord> m_textRegions;
  HitRegionIndex m_hitRegionIndex;
  bool m_hasHitRegionIndex = false;

  void dropHitRegionIndex() {
    if (!m_hasHitRegionIndex) return;
    m_hitRegionIndex = HitRegionIndex();
    m_hasHitRegionIndex = false;
  }

 public:
  /// Markers the classic presenter draws over highlighted values; it empties them itself, so a
  /// recalculation keeps them.
  void addHighlightMarker(const HighlightMarker& marker) { m_highlightMarkers.push_back(marker); }
  void clearHighlightMarkers() { m_highlightMarkers.clear(); }
  const std::vector<HighlightMarker>& highlightMarkers() const { return m_highlightMarkers; }

 private:
  std::vector<HighlightMarker> m_highlightMarkers;
};

/// Whether painters record hit regions in this paint: the context has records and the chart is
/// interactive.
bool isRecordingHits(const PaintContext& context);
/// The list where this paint records its drawn texts; null when it records none: the context has
/// no records or the chart collects no secondary regions now.
std::vector<TextQuadRecord>* textRegionsToRecord(const PaintContext& context);

/// A segment region from (x1, y1) to (x2, y2) of series at point.
ChartHitRegion segmentHitRegion(double x1, double y1, double x2, double y2, int32_t series,
                                int32_t point);

/// A quadrilateral region of the four corners of a drawn shape of series at point.
ChartHitRegion quadrilateralHitRegion(const core::Point (&corners)[4], int32_t series,
                                      int32_t point);

/// Two segment regions from p1 and from p2 to their midpoint, with the point index of their end,
/// while the context records (interactive, with records).
void addSegmentHitRegions(const PaintContext& context, const core::Point& p1, const core::Point& p2,
                          int32_t series, int32_t point1, int32_t point2);
/// While the context records: one segment region from p1 to p2 of series at point.
void addSegmentHitRegion(const PaintContext& context, const core::Point& p1, const core::Point& p2,
                         int32_t series, int32_t point);
/// While the context records: the quadrilateral of the four corners, in their order, of series at
/// point.
void addQuadHitRegion(const PaintContext& context, const core::Point (&corners)[4], int32_t series,
                      int32_t point);
/// The quadrilateral of rect's corners (left, top), (left, bottom), (right, bottom), (right, top).
void addRectHitRegion(const PaintContext& context, const core::Rect& rect, int32_t series,
                      int32_t point);
/// Two quadrilaterals from each end down to baseY, split at the integer midpoint, with the point
/// index of their end, while the context records.
void addAreaSegmentHitRegions(const PaintContext& context, const core::Point& p1,
                              const core::Point& p2, int32_t baseY, int32_t series, int32_t point1,
                              int32_t point2);

/// The region of a drawn marker's shape for (series, point) with item kind itemKind, while the
/// context records: quadrilaterals as four x then four y; ellipses as centre, radii and the start
/// and end angles. A shape of nothing is no region. seriesKey is the whole series key of a trend
/// line's marker.
void addMarkerHitRegion(const PaintContext& context, const MarkerHitShape& shape, int32_t series,
                        int32_t point, int32_t itemKind = 0, int64_t seriesKey = 0);

}  // namespace chart
