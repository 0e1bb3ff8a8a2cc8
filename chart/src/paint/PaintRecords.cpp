/*
 * Keeps what a paint records and turns drawn shapes into hit regions. The add functions do nothing
 * unless isRecordingHits holds; otherwise they fill a ChartHitRegion, whose coordinate layout
 * depends on its kind, and hand it to the context's records. Hit tests read the regions through an
 * index that is built on first request and kept until it is dropped.
 */
#include "paint/PaintRecords.h"

#include <algorithm>

#include "paint/PaintContext.h"
#include "paint/PointMarker.h"

namespace chart {

void PaintRecords::restartDrawnPoints(int32_t points, int32_t series) {
  m_drawnPoints.clear();
  // The old points are gone even when there is nothing to reserve. The test also keeps a negative
  // count from turning into a huge unsigned one in the product below.
  if (points <= 0 || series <= 0) return;
  // The product of two outside counts may exceed any sensible reserve: the reserve stops at a
  // bound and the list grows past it only as far as points are really drawn.
  const uint64_t wanted = static_cast<uint64_t>(points) * static_cast<uint64_t>(series);
  m_drawnPoints.reserve(static_cast<std::size_t>(std::min<uint64_t>(wanted, kMaxReservedPoints)));
}

const HitRegionIndex& PaintRecords::hitRegionIndex() {
  // A flag marks the index as built, so an empty region list is not indexed again on each call.
  if (!m_hasHitRegionIndex) {
    m_hitRegionIndex.build(m_hitRegions);
    m_hasHitRegionIndex = true;
  }
  return m_hitRegionIndex;
}

void PaintRecords::clear() {
  // The index is built from the hit regions and must go with them, or a later hit test would still
  // be answered from the cleared list.
  dropHitRegionIndex();
  m_hitRegions.clear();
  m_drawnPoints.clear();
  m_legendRegions.clear();
  m_expandButtons.clear();
  m_bandSectors.clear();
  m_textRegions.clear();
}

ChartHitRegion segmentHitRegion(double x1, double y1, double x2, double y2, int32_t series,
                                int32_t point) {
  ChartHitRegion region;
  region.kind = ChartHitRegion::kSegment;
  region.coordinates[0] = x1;
  region.coordinates[1] = y1;
  region.coordinates[2] = x2;
  region.coordinates[3] = y2;
  region.series = series;
  region.point = point;
  region.secondPoint = point;
  return region;
}

bool isRecordingHits(const PaintContext& context) {
  return context.records && context.chart && context.chart->isInteractive();
}

// This has its own condition: text regions depend on the collecting of secondary regions, not on
// the chart being interactive. A null result tells the caller to record nothing; otherwise the
// list still belongs to the records.
std::vector<TextQuadRecord>* textRegionsToRecord(const PaintContext& context) {
  const bool records =
      context.records && context.chart && context.chart->isCollectingSecondaryRegions();
  return records ? &context.records->textRegions() : nullptr;
}

ChartHitRegion quadrilateralHitRegion(const core::Point (&corners)[4], int32_t series,
                                      int32_t point) {
  ChartHitRegion region;
  region.kind = ChartHitRegion::kQuadrilateral;
  for (std::size_t i = 0; i < 4; ++i) {
    // The four x values come first, then the four y values: corner 1 lies at indexes 1 and 5.
    region.coordinates[i] = corners[i].x;
    region.coordinates[4 + i] = corners[i].y;
  }
  region.series = series;
  region.point = point;
  return region;
}

void addSegmentHitRegions(const PaintContext& context, const core::Point& p1, const core::Point& p2,
                          int32_t series, int32_t point1, int32_t point2) {
  if (!isRecordingHits(context)) return;
  // The line is split at its middle so that each half answers for the data point at its own end.
  // Doubles keep the exact middle: (0, 0) and (5, 10) meet at (2.5, 5).
  const double mx = (static_cast<double>(p1.x) + p2.x) * 0.5;
  const double my = (static_cast<double>(p1.y) + p2.y) * 0.5;
  context.records->addHitRegion(segmentHitRegion(p1.x, p1.y, mx, my, series, point1));
  context.records->addHitRegion(segmentHitRegion(p2.x, p2.y, mx, my, series, point2));
}

void addSegmentHitRegion(const PaintContext& context, const core::Point& p1, const core::Point& p2,
                         int32_t series, int32_t point) {
  if (!isRecordingHits(context)) return;
  context.records->addHitRegion(segmentHitRegion(p1.x, p1.y, p2.x, p2.y, series, point));
}

void addQuadHitRegion(const PaintContext& context, const core::Point (&corners)[4], int32_t series,
                      int32_t point) {
  if (!isRecordingHits(context)) return;
  context.records->addHitRegion(quadrilateralHitRegion(corners, series, point));
}

void addRectHitRegion(const PaintContext& context, const core::Rect& rect, int32_t series,
                      int32_t point) {
  // The corners go round the rectangle, so neighbours in the array share an edge. The recording
  // check is left to addQuadHitRegion.
  const core::Point corners[4] = {rect.topLeft(), rect.bottomLeft(), rect.bottomRight(),
                                  rect.topRight()};
  addQuadHitRegion(context, corners, series, point);
}

void addAreaSegmentHitRegions(const PaintContext& context, const core::Point& p1,
                              const core::Point& p2, int32_t baseY, int32_t series, int32_t point1,
                              int32_t point2) {
  if (!isRecordingHits(context)) return;
  // The middle is a whole number here because the corners are integer points: 0 and 5 give 2. The
  // sum is taken in 64 bits so that it cannot overflow.
  const int32_t mx = static_cast<int32_t>((int64_t{p1.x} + p2.x) / 2);
  const int32_t my = static_cast<int32_t>((int64_t{p1.y} + p2.y) / 2);
  // Each half reaches from the base line up to the drawn line. Both use the same middle edge at
  // mx, so no gap opens between them.
  const core::Point first[4] = {core::Point(p1.x, baseY), p1, core::Point(mx, my),
                                core::Point(mx, baseY)};
  const core::Point second[4] = {core::Point(p2.x, baseY), p2, core::Point(mx, my),
                                 core::Point(mx, baseY)};
  context.records->addHitRegion(quadrilateralHitRegion(first, series, point1));
  context.records->addHitRegion(quadrilateralHitRegion(second, series, point2));
}

void addMarkerHitRegion(const PaintContext& context, const MarkerHitShape& shape, int32_t series,
                        int32_t point, int32_t itemKind, int64_t seriesKey) {
  if (shape.kind == MarkerHitShape::Kind::None || !isRecordingHits(context)) return;
  ChartHitRegion region;
  if (shape.kind == MarkerHitShape::Kind::Quadrilateral) {
    region.kind = ChartHitRegion::kQuadrilateral;
    for (std::size_t i = 0; i < 4; ++i) {
      region.coordinates[i] = shape.cornerX[i];
      region.coordinates[4 + i] = shape.cornerY[i];
    }
  } else {
    // Whatever is neither None nor a quadrilateral is recorded as a sector, so a new marker kind
    // would need its own branch.
    region.kind = ChartHitRegion::kSector;
    region.coordinates[0] = shape.centerX;
    region.coordinates[1] = shape.centerY;
    // Centre, the two angles, then the outer radii (a marker has no inner ones).
    region.coordinates[2] = shape.startAngle;
    region.coordinates[3] = shape.endAngle;
    region.coordinates[4] = shape.radiusX;
    region.coordinates[5] = shape.radiusY;
  }
  region.series = series;
  region.point = point;
  region.secondPoint = point;
  region.itemKind = itemKind;
  region.seriesKey = seriesKey;
  context.records->addHitRegion(region);
}

}  // namespace chart
