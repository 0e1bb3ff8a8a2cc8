// The 3-D half of the pie painter: top faces, outer and inner walls and cut faces, drawn so that
// the sectors nearest the viewer come last: clockwise from twelve o'clock the sectors that end
// before six, then from the last sector back the ones that reach past six.
#include <algorithm>
#include <array>
#include <cmath>

#include "paint/ChartHitRegion.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "painters/pie/PieGeometry.h"
#include "painters/pie/PiePainter.h"
#include "painters/pie/PiePainterParts.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

using namespace pie_parts;

namespace {

/// Strictly inside the front half of the arc angles.
bool onFront(double degrees) { return degrees > -180.0 && degrees < 0.0; }

}  // namespace

// For a pie the answer is true in each pass. For a donut it takes both an exploded sector and the
// last point, whose ring is the outermost. Callers add their own tests for the full circle and for
// the side the face looks to.
bool PiePainter::showsCutFaces(const Pass& pass, bool exploded) const {
  // The rings of a donut are drawn from the inside out, so a cut face of an outer ring that
  // stands where no sector moved away would lie over the inner rings; only the exploded sectors
  // of the outermost ring leave a gap to see one through.
  return !m_donut || (exploded && pass.point == m_pointCount - 1);
}

// With m_depth 20 and factor4 0.5 the solid shows 10 pixels of height. Cut faces lower their top
// edge by the other 10, so the bottom edge stays in place while the height changes.
int32_t PiePainter::depthShown(const AnimationTransform& transform) const {
  return roundPixel(m_depth * transform.factor4);
}

// Takes arc angles in degrees, as pie_arc_angles and pieSweepClip leave them, and turns them back
// into the radians that add_sector_to_path expects. The result is empty when no path could be
// made, so callers test it before fillFace.
com::ComPtr<grphcs::GraphicsPath> PiePainter::buildPieTopPath(double startDegrees,
                                                              double endDegrees, double innerRadius,
                                                              double outerRadius,
                                                              const core::Point& offset) const {
  // The offset counts y upwards while pixel rows grow downwards, hence the minus.
  const grphcs::PointF centre(static_cast<float>(m_cx + offset.x),
                              static_cast<float>(m_cy - offset.y));
  return add_sector_to_path(m_context.target, centre, startDegrees / kDegrees,
                            endDegrees / kDegrees, innerRadius, outerRadius, m_squash);
}

// Callers pass the lower arc angle as first and the higher as second, and clamp the range to the
// visible part beforehand; nothing is clipped here. A wall whose path could not be made is
// skipped.
void PiePainter::fillWall(const SectorStyle& style, double radius, const core::Point& offset,
                          double first, double second) {
  const grphcs::PointF centre(static_cast<float>(m_cx + offset.x),
                              static_cast<float>(m_cy - offset.y));
  com::ComPtr<grphcs::GraphicsPath> wall =
      buildPieWallPath(m_context.target, centre, radius, m_squash * radius, m_depth, first, second);
  if (wall) m_context.target->fillPath(style.wallBrush(), wall.get(), &style.wallPen());
}

void PiePainter::drawPieCutFace(const AnimationTransform& transform, const grphcs::BrushBase* brush,
                                const grphcs::PenSpec& pen, const core::Point& offset,
                                int32_t innerRadius, int32_t outerRadius, int32_t series,
                                int32_t point, double arcDegrees) const {
  const double u = arcDegrees / kDegrees * kArcSquash;
  const double c = std::cos(u);
  const double s = std::sin(u);
  const int32_t shown = depthShown(transform);
  const int32_t top = m_cy - offset.y + (m_depth - shown);
  auto at = [&](int32_t radius, int32_t down) {
    return core::Point(m_cx + roundPixel(radius * c) + offset.x,
                       top - roundPixel(radius * m_squash * s) + down);
  };
  // The corners go round the outline: inner top, outer top, outer bottom, inner bottom. Swapping
  // two neighbours would make the polygon cross itself. The hit region below reuses these points,
  // so it matches what was painted.
  const std::array<core::Point, 4> face{at(innerRadius, 0), at(outerRadius, 0),
                                        at(outerRadius, shown), at(innerRadius, shown)};
  m_context.target->fillPolygon(brush, face.data(), 4, grphcs::kFillModeWinding, &pen);
  if (!recording()) return;
  ChartHitRegion region;
  region.kind = ChartHitRegion::kQuadrilateral;
  // The four x values come first and the four y values after them: corner k sits at k and k + 4.
  for (std::size_t k = 0; k < 4; ++k) {
    region.coordinates[k] = face[k].x;
    region.coordinates[k + 4] = face[k].y;
  }
  region.series = series;
  region.point = point;
  region.secondPoint = point;
  m_context.records->addHitRegion(region);
}

// Here first and second are sector angles in radians, unlike the arc degrees that fillWall takes.
// The caller must have checked recording(), because the records are used without a test.
void PiePainter::addWallRegion(int32_t kind, const core::Point& offset, double first, double second,
                               double radius, const AnimationTransform& transform, int32_t series,
                               int32_t point) const {
  const int32_t rx = truncatePixel(radius);
  const int32_t ry = truncatePixel(m_squash * radius);
  auto top = [&](double angle) {
    const double a = pieScreenAngle(angle);
    return core::Point(m_cx + offset.x + roundPixel(radius * std::cos(a)),
                       m_cy - offset.y - roundPixel(m_squash * radius * std::sin(a)));
  };
  const core::Point a = top(first);
  const core::Point b = top(second);
  const int32_t shown = depthShown(transform);
  ChartHitRegion region;
  region.kind = kind;
  // The slots hold the centre, the two sector angles, the two radii, the rim points at both angles
  // and the height shown. A quadrilateral region fills the same array with corner points, so kind
  // decides how it is read.
  region.coordinates = {double(m_cx + offset.x),
                        double(m_cy - offset.y + (m_depth - shown)),
                        first,
                        second,
                        double(rx),
                        double(ry),
                        double(a.x),
                        double(a.y),
                        double(b.x),
                        double(b.y),
                        double(shown)};
  region.series = series;
  region.point = point;
  region.secondPoint = point;
  m_context.records->addHitRegion(region);
}

// Draws one sector of the forward pass, or leaves it to drawPie3DBackSectors. The sector starts at
// state.lastEndAngle, where the previous one ended, and not at its slice's own start.
void PiePainter::drawSolidSector(Pass& pass, PieDrawState& state, const SectorStyle& style,
                                 const AnimationTransform& transform, double end, double mid,
                                 bool exploded, bool fullCircle) {
  const int32_t n = m_sectorCount;
  const int32_t i = state.sectorIndex;
  const int32_t p = pass.point;
  core::Point offset(0, 0);
  // A donut's exploded sector gets no offset here, since sectorRadii has already pushed its radii
  // outwards; the slide is its one shift of centre.
  if (state.displaced && exploded && !m_donut)
    offset = explodeOffset(mid, state.explodeX, state.explodeY);
  const core::Point slide = pieSlideOffset(m_calculation.plotRect, m_calculation.pieSeparationX,
                                           m_calculation.pieSeparationY, transform, mid);
  if (m_donut)
    offset = slide;
  else
    offset = core::Point(offset.x + slide.x, offset.y + slide.y);
  // The flag stays in the state for the sectors that follow, because a sector that moved uncovers
  // the sides of its neighbours. While effect 1 keeps it clear, no sector is deferred.
  if (slide.x != 0 || slide.y != 0) state.displaced = true;
  if (transform.effect == 1) state.displaced = false;
  // Stored before the early returns below: drawPieSectors places the label with this offset even
  // when the sector itself is deferred.
  state.offsetX = offset.x;
  state.offsetY = offset.y;
  const core::Point rim = rimPoint(pieScreenAngle(end));
  const bool cutFaces = showsCutFaces(pass, exploded);
  const int32_t hidden = state.depthHidden;
  const int32_t shown = state.depthShown;

  // A sector that ends before six turns its end face to the viewer: one from twelve to three shows
  // the face along the three o'clock radius. It is painted now so that the next sector, which
  // stands in front, can cover it.
  if (!m_donut && !pass.wallsOnly && state.displaced && n > 1 && end < kPi) {
    // The face from the centre to the end of a sector pulled away from the next one.
    const std::array<core::Point, 4> face{
        core::Point(m_cx + offset.x, m_cy - offset.y + hidden),
        core::Point(rim.x + offset.x, rim.y - offset.y + hidden),
        core::Point(rim.x + offset.x, rim.y - offset.y + hidden + shown),
        core::Point(m_cx + offset.x, m_cy - offset.y + hidden + shown)};
    m_context.target->fillPolygon(style.wallBrush(), face.data(), 4, grphcs::kFillModeWinding,
                                  &style.wallPen());
    if (recording()) {
      ChartHitRegion region;
      region.kind = ChartHitRegion::kQuadrilateral;
      for (std::size_t k = 0; k < 4; ++k) {
        region.coordinates[k] = face[k].x;
        region.coordinates[k + 4] = face[k].y;
      }
      region.series = i;
      region.point = p;
      region.secondPoint = p;
      m_context.records->addHitRegion(region);
    }
  }
  // Past six the order turns round. With sectors ending at pi/2, 5 pi/4 and 2 pi, the first is
  // drawn now, then the back pass draws the third and at last the second, which is nearest the
  // viewer. A lone sector is drawn here, as drawPie runs the back pass only for two or more.
  if (state.displaced && n > 1 && end >= kPi) {
    pass.deferred[static_cast<std::size_t>(i)] = true;
    return;
  }
  const PieArcAngles arc = pie_arc_angles(state.lastEndAngle, end, kArcSquash);
  double s = arc.first;
  double e = arc.second;
  bool full = fullCircle;
  // The clip may pull e back to the sweep front, clear full and set state.stop, which ends the
  // loop in drawPieSectors. With full cleared, a cut face can appear at the front of the sweep.
  if (transform.factor1 < kFinished && !pieSweepClip(state.stop, full, s, e, transform.factor1))
    return;
  const double inner = state.innerRadius;
  const double outer = state.outerRadius;
  if (!pass.wallsOnly) {
    // Both radii shrink by the smaller factor, so the hole keeps its proportion to the ring.
    const double r = std::min(transform.factor3, transform.factor4);
    com::ComPtr<grphcs::GraphicsPath> top = buildPieTopPath(s, e, inner * r, outer * r, offset);
    if (top) fillFace(pass, style, top);
    // The outer wall shows where the sector overlaps the arc angles from -180 to 0. A sector from
    // 45 down to -60 gets a wall from -60 to 0; one from 80 down to 10 gets none. The region makes
    // the same clamp in sector angles, pi/2 to 3 pi/2.
    if (e < 0.0 && s > -180.0) {
      fillWall(style, outer, offset, std::max(-180.0, e), std::min(0.0, s));
      if (recording())
        addWallRegion(ChartHitRegion::kOuterWall, offset, std::max(state.lastEndAngle, kPi / 2.0),
                      std::min(end, 3.0 * kPi / 2.0), outer, transform, i, p);
    }
    if (!full && state.displaced && cutFaces)
      drawPieCutFace(transform, style.wallBrush(), style.wallPen(), offset, truncatePixel(inner),
                     truncatePixel(outer), i, p, e);
  } else if (!(onFront(s) && onFront(e))) {
    // Through the hole only the back half of the inner wall shows.
    fillWall(style, inner, offset, onFront(e) ? 0.0 : e, onFront(s) ? -180.0 : s);
    // An e of 0 or more means the sector ends between twelve and three o'clock, on the back half
    // that is seen through the hole.
    if (e >= 0.0 && !full && cutFaces)
      drawPieCutFace(transform, style.wallBrush(), style.wallPen(), offset, truncatePixel(inner),
                     truncatePixel(outer), i, p, e);
    if (recording())
      addWallRegion(ChartHitRegion::kInnerWall, offset, state.lastEndAngle, end, inner, transform,
                    i, p);
  }
  if (recording())
    addSectorRegion(core::Point(m_cx + offset.x, m_cy - offset.y), state.lastEndAngle, end, outer,
                    inner, m_squash, i, p);
}

// Draws the sectors that the forward pass deferred, so it must run after drawPieSectors with the
// same pass. Walking backwards, it takes each sector's end from the start of the one visited
// before; the walk begins at twelve o'clock, counted as 2 pi. An expired deadline leaves the
// remaining sectors undrawn.
void PiePainter::drawPie3DBackSectors(Pass& pass) {
  const int32_t n = m_sectorCount;
  const int32_t p = pass.point;
  const bool lastRing = m_donut && p == m_pointCount - 1;
  core::Point lastRim(m_cx, m_cy - m_ry);
  double lastScreenAngle = kPi / 2.0;
  double lastStart = 2.0 * kPi;
  for (int32_t i = n - 1; i >= 0; --i) {
    if (m_context.chart->isPaintDeadlineExpired()) return;
    const PieSlice& slice = pass.slices[static_cast<std::size_t>(i)];
    const double start = slice.sliceStart;
    const double end = slice.sliceEnd;
    if (std::fabs(end - start) < kAngleEpsilon) continue;
    AnimationTransform transform;
    m_context.chart->animationTransform(i, p, transform);
    const double a = pieScreenAngle(start);
    const core::Point rim = rimPoint(a);
    // Twelve o'clock has one screen angle for both 0 and 2 pi, so the distance in sector angles
    // decides. A start of 0 after a lastStart of 2 pi is a whole circle; a start equal to
    // lastStart leaves no width.
    const bool degenerate =
        std::fabs(lastScreenAngle - a) < kAngleEpsilon && std::fabs(lastStart - start) <= kPi;
    const bool fullCircle = rim == lastRim && std::fabs(lastStart - start) > kPi;
    const double sectorEnd = lastStart;
    // Moved on before the test below, so that a sector that is hidden or already drawn still
    // bounds the next one.
    lastRim = rim;
    lastScreenAngle = a;
    lastStart = start;
    if (!transform.visible || !pass.deferred[static_cast<std::size_t>(i)] || degenerate) continue;

    const double mid = pie_label_mid_angle(end, start);
    const bool exploded = slice.sliceSeparated;
    SeriesMarkupScope seriesGroup(m_context.tagger, i);
    ValueMarkupScope valueGroup(m_context.tagger, i, p);
    const SectorStyle style = styleOf(i, p, transform);
    core::Point offset(0, 0);
    // These distances must equal state.explodeX and state.explodeY of drawPie, with which the
    // forward pass placed the label.
    if (exploded && !m_donut)
      offset = explodeOffset(mid, m_calculation.pieSeparationX * pass.pieTransform.progress2,
                             m_calculation.pieSeparationY * pass.pieTransform.progress2);
    const core::Point slide = pieSlideOffset(m_calculation.plotRect, m_calculation.pieSeparationX,
                                             m_calculation.pieSeparationY, transform, mid);
    offset = m_donut ? slide : core::Point(offset.x + slide.x, offset.y + slide.y);
    double inner = 0.0;
    double outer = 0.0;
    sectorRadii(pass, slice, transform.progress2, inner, outer);
    const PieArcAngles arc = pie_arc_angles(start, sectorEnd, kArcSquash);
    double s = arc.first;
    double e = arc.second;
    bool full = fullCircle;
    bool stop = false;
    // The local stop is dropped on purpose: going backwards, the sectors still to come lie nearer
    // the start of the sweep, so one beyond its front is passed over and the loop goes on.
    if (transform.factor1 < kFinished && !pieSweepClip(stop, full, s, e, transform.factor1))
      continue;
    const bool displaced = transform.effect != 1;
    const bool cutFaces = showsCutFaces(pass, exploded);
    if (!pass.wallsOnly) {
      // The start face comes before the top and the wall. Where the sector starts before six, this
      // face looks away from the viewer and those two paint over it.
      if (!full && displaced && cutFaces &&
          (!m_donut || (lastRing && start > kPi / 2.0 && start < 3.0 * kPi / 2.0)))
        drawPieCutFace(transform, style.wallBrush(), style.wallPen(), offset, truncatePixel(inner),
                       truncatePixel(outer), i, p, s);
      const double r = std::min(transform.factor3, transform.factor4);
      com::ComPtr<grphcs::GraphicsPath> top = buildPieTopPath(s, e, inner * r, outer * r, offset);
      if (top) fillFace(pass, style, top);
      // A deferred sector ends at pi or later, so a start below 3 pi/2 keeps the clamped range in
      // order. At squash 1, a sector from pi/4 to 5 pi/4 gets the wall from -135 to 0.
      if (start < 3.0 * kPi / 2.0 && displaced) {
        const PieArcAngles front = pie_front_arc_angles(start, end, kArcSquash);
        fillWall(style, outer, offset, front.second, front.first);
        if (recording())
          addWallRegion(ChartHitRegion::kOuterWall, offset, std::max(start, kPi / 2.0),
                        std::min(end, 3.0 * kPi / 2.0), outer, transform, i, p);
      }
    } else {
      if (onFront(s) && onFront(e)) continue;
      // Below -90 the sector starts past six, where its start face turns to the viewer; a start at
      // nine o'clock gives -180.
      if (!full && s < -90.0 && cutFaces && (lastRing || displaced))
        drawPieCutFace(transform, style.wallBrush(), style.wallPen(), offset, truncatePixel(inner),
                       truncatePixel(outer), i, p, s);
      fillWall(style, inner, offset, onFront(e) ? 0.0 : e, onFront(s) ? -180.0 : s);
      if (recording())
        addWallRegion(ChartHitRegion::kInnerWall, offset, start, end, inner, transform, i, p);
    }
    if (recording())
      addSectorRegion(core::Point(m_cx + offset.x, m_cy - offset.y), start, end, outer, inner,
                      m_squash, i, p);
  }
}

}  // namespace chart
