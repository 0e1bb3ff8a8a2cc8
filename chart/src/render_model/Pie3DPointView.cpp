/*
 * Gives the slices of a tilted pie their bodies: m_parts holds, per point, the wall pieces and cut
 * faces that stand under the base view's slice. Layout runs through setSliceGeometry, which tilts
 * the geometry, hands it to the pie view, then derives the body records from that same geometry
 * and animates the parts to them. Wall records come from splitting the arc at most once and
 * trimming each piece to the half that shows. m_parts is indexed like the base's points, so
 * overrides that extend a base method call it first and then bring the parts into step.
 */
#include "render_model/Pie3DPointView.h"

#include <cmath>

#include "engine/ChartProperties.h"
#include "module/ModuleStatics.h"
#include "paint/ChartSource.h"
#include "render_model/DepthFaceStyle.h"
#include "render_model/SeriesView.h"

namespace chart {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kThreeHalfPi = 4.712389f;
constexpr float kTurn = 6.2831855f;
constexpr float kQuarterPi = 0.7853982f;
constexpr int32_t kWallShade = 25;

/// Where the wall of a slice from a to e is split: at split when the slice crosses it, else at
/// split less a turn when it crosses that, else not at all (at e).
float splitAngle(float a, float e, float split) {
  // The product is negative only when a and e lie strictly on either side of split, whichever way
  // the slice runs. A slice that merely ends at split stays whole.
  if ((a - split) * (e - split) < 0.0f) return split;
  if ((a - split + kTurn) * (e - split + kTurn) < 0.0f) return split - kTurn;
  return e;
}

}  // namespace

std::optional<float> angleInRange(float theta, float a, float b) {
  const float lo = std::min(a, b), hi = std::max(a, b);
  float candidate = theta;
  // Moves theta by whole turns to the last position not above hi, or, when theta is not below hi,
  // to the first one not below lo. For theta 0 and the range 5 to 7, floor(7 / 6.283) is 1, giving
  // 6.283, which lies inside. For 1 to 2 it stays 0 and the test below rejects it.
  if (hi > theta)
    candidate =
        theta + static_cast<float>(std::floor(static_cast<double>((hi - theta) / kTurn))) * kTurn;
  else if (theta > lo)
    candidate =
        theta + static_cast<float>(std::ceil(static_cast<double>((lo - theta) / kTurn))) * kTurn;
  // The product is negative between lo and hi and 0 at either end; the epsilon lets a boundary
  // that rounding pushed slightly outside still count.
  if ((candidate - lo) * (candidate - hi) < kGeometryEpsilon) return candidate;
  return std::nullopt;
}

void Pie3DPointView::collectElements(const RenderTransform& context,
                                     std::vector<ShapeElement*>& elements, bool withChildren) {
  PiePointView::collectElements(context, elements, withChildren);
  if (!owner()->isShown()) return;
  // partList makes missing parts, so even a point not yet styled contributes its six shapes. The
  // pointers stay owned by m_parts.
  for (std::size_t i = 0; i < m_parts.size(); ++i)
    for (ShapeElement* part : partList(static_cast<int32_t>(i))) elements.push_back(part);
}

void Pie3DPointView::invalidate() {
  PiePointView::invalidate();
  // Without a chart the light flag keeps its last value.
  if (const ChartSource* chart = owner()->chart()) setLight(chart->properties().Light);
}

void Pie3DPointView::remapPoints(const std::vector<int32_t>& order) {
  PiePointView::remapPoints(order);
  // Uses the same order as the base, so that entry i still belongs to slice i afterwards.
  remapEntries(m_parts, order);
}

void Pie3DPointView::resizePoints(int32_t n) {
  PiePointView::resizePoints(n);
  // New entries are null until ensureParts fills them; shrinking drops this view's hold on the
  // parts of the removed points.
  m_parts.resize(static_cast<std::size_t>(n));
}

Pie3DSliceParts* Pie3DPointView::parts(int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_parts.size()) return nullptr;
  return m_parts[static_cast<std::size_t>(index)].get();
}

Pie3DSliceParts& Pie3DPointView::ensureParts(int32_t index) {
  // The index is not checked here: a caller must have the point within m_parts already.
  std::shared_ptr<Pie3DSliceParts>& slot = m_parts[static_cast<std::size_t>(index)];
  if (!slot) slot = std::make_shared<Pie3DSliceParts>();
  return *slot;
}

DrawStyle Pie3DPointView::cutFaceStyle(int32_t index, float angle) const {
  const float c = std::cos(angle - kQuarterPi);
  // The absolute cosine gives faces half a turn apart the same shade. At angle pi/4 the cosine is
  // 1, so 12.5 rounds to 13 percent; at 3 pi/4 it is about 0, giving the full 25; at angle 0 it is
  // 0.707, giving 16.
  const int32_t percent = static_cast<int32_t>(std::lround((1.0 - std::fabs(c) * 0.5) * 25.0));
  return litStyle(pointStyle(index), hasLight(), percent);
}

DrawStyle Pie3DPointView::wallStyle(int32_t index) const {
  return litStyle(pointStyle(index), hasLight(), kWallShade);
}

void Pie3DPointView::styleParts(int32_t index, Pie3DSliceParts& parts,
                                const SliceGeometry& g) const {
  const ChartItemRef item{ChartItemRef::Value, owner()->key(), index};
  const DrawStyle wall = wallStyle(index);
  for (PieWallShape* piece : parts.walls()) configureDepthFace(*piece, context(), item, wall);
  configureDepthFace(parts.startFace, context(), item, cutFaceStyle(index, g.startAngle));
  configureDepthFace(parts.endFace, context(), item, cutFaceStyle(index, g.startAngle + g.sweep));
}

SliceShape& Pie3DPointView::sliceElement(int32_t index, bool& created) {
  SliceShape& slice = PiePointView::sliceElement(index, created);
  // Shades the faces by the geometry the slice is heading for, not by the one it shows in
  // mid-animation.
  styleParts(index, ensureParts(index), slice.targetGeometry());
  return slice;
}

void Pie3DPointView::hideSlice(int32_t index) {
  PiePointView::hideSlice(index);
  if (index < 0 || static_cast<std::size_t>(index) >= m_parts.size()) return;
  // The parts are faded, not removed: they keep their place in m_parts and are still collected.
  for (ShapeElement* part : partList(index)) part->animateDrawStyleTo(defaultDrawStyle());
}

void Pie3DPointView::refreshPoint(int32_t index) {
  PiePointView::refreshPoint(index);
  if (!isLaidOut()) return;
  if (index < 0 || static_cast<std::size_t>(index) >= m_parts.size()) {
    // No entry exists for this point yet, so there is nothing to restyle; a new layout has to
    // create it.
    invalidateLayout();
    return;
  }
  const SliceShape* top = slice(index);
  // A point without a slice falls back to the default geometry, so its faces still get a defined
  // shade.
  const SliceGeometry g = top ? top->geometry() : SliceGeometry();
  Pie3DSliceParts& parts = ensureParts(index);
  const DrawStyle wall = wallStyle(index);
  for (PieWallShape* piece : parts.walls()) piece->animateDrawStyleTo(wall);
  parts.startFace.animateDrawStyleTo(cutFaceStyle(index, g.startAngle));
  parts.endFace.animateDrawStyleTo(cutFaceStyle(index, g.startAngle + g.sweep));
}

float Pie3DPointView::bodyHeight(const RenderTransform& context) const {
  return static_cast<float>(m_depth * context.lineWidthScale);
}

PieCutFaceGeometry Pie3DPointView::startFaceGeometry(const RenderTransform& context,
                                                     const SliceGeometry& g) const {
  return PieCutFaceGeometry{g.centerX, g.centerY,           g.innerRadius, g.outerRadius,
                            g.yScale,  bodyHeight(context), g.startAngle};
}

PieCutFaceGeometry Pie3DPointView::endFaceGeometry(const RenderTransform& context,
                                                   const SliceGeometry& g) const {
  PieCutFaceGeometry face = startFaceGeometry(context, g);
  face.angle = g.startAngle + g.sweep;
  return face;
}

std::pair<PieWallGeometry, PieWallGeometry> Pie3DPointView::innerWallGeometry(
    const RenderTransform& context, const SliceGeometry& g) const {
  const float a = g.startAngle, e = g.startAngle + g.sweep;
  // The inner wall shows between 0 and pi, so a slice crossing the middle of the hidden half, 3
  // pi/2, can show at both ends. From 2.5 to 7 the split at 4.712 gives one piece trimmed to 2.5
  // to 3.142 and another trimmed to 6.283 to 7. Without a split m equals e, and the second piece
  // has no extent.
  const float m = splitAngle(a, e, kThreeHalfPi);
  return {innerWallPiece(context, g, a, m), innerWallPiece(context, g, m, e)};
}

std::pair<PieWallGeometry, PieWallGeometry> Pie3DPointView::outerWallGeometry(
    const RenderTransform& context, const SliceGeometry& g) const {
  const float a = g.startAngle, e = g.startAngle + g.sweep;
  // Mirrors the inner wall: the hidden half is the upper one, with its middle at pi/2. From -0.5
  // to 3.6 the pieces show -0.5 to 0 and 3.142 to 3.6.
  const float m = splitAngle(a, e, kHalfPi);
  return {outerWallPiece(context, g, a, m), outerWallPiece(context, g, m, e)};
}

PieWallGeometry Pie3DPointView::innerWallPiece(const RenderTransform& context,
                                               const SliceGeometry& g, float from, float to) const {
  return wallPiece(context, g, from, to, true);
}

PieWallGeometry Pie3DPointView::outerWallPiece(const RenderTransform& context,
                                               const SliceGeometry& g, float from, float to) const {
  return wallPiece(context, g, from, to, false);
}

PieWallGeometry Pie3DPointView::wallPiece(const RenderTransform& context, const SliceGeometry& g,
                                          float from, float to, bool inner) const {
  // The inner wall shows its upper (far) half through the hole, the outer wall its lower half.
  auto visible = [inner](float angle) { return isInUpperHalf(angle) == inner; };
  const bool fromVisible = visible(from), toVisible = visible(to);
  // Visibility changes only at 0 and pi, give or take whole turns, so these two crossings decide
  // how the piece is trimmed.
  const std::optional<float> c0 = angleInRange(0.0f, from, to);
  const std::optional<float> cPi = angleInRange(kPi, from, to);
  float start = 0.0f, end = 0.0f;
  if (c0 && cPi) {
    // With both crossings inside, the visible arc lies between them, and the sign of q tells which
    // one the piece meets first. An outer piece from 3 to 6.5 has pi at 3.142 and 0 at 6.283, so q
    // is negative and the arc runs from 3.142 to 6.283.
    const float q = (*cPi - *c0) * (to - from);
    const bool forwards = inner ? q < 0.0f : q > 0.0f;
    start = forwards ? *c0 : *cPi;
    end = forwards ? *cPi : *c0;
  } else if (cPi) {
    // With one crossing, the part on the side of the visible end is kept.
    start = toVisible ? *cPi : from;
    end = toVisible ? to : *cPi;
  } else if (c0) {
    start = fromVisible ? from : *c0;
    // Without any crossing the piece lies in one half and is shown whole or, with start and end
    // left at 0, not at all.
    end = fromVisible ? *c0 : to;
  } else if (fromVisible || toVisible) {
    start = from;
    end = to;
  }
  const float r = inner ? g.innerRadius : g.outerRadius;
  return PieWallGeometry{g.centerX, g.centerY, r, g.yScale * r, bodyHeight(context), start, end};
}

void Pie3DPointView::bodyRecords(const RenderTransform& context, const SliceGeometry& g,
                                 std::array<PieWallGeometry, 4>& walls,
                                 std::array<PieCutFaceGeometry, 2>& faces) const {
  const auto inner = innerWallGeometry(context, g);
  const auto outer = outerWallGeometry(context, g);
  walls = {inner.first, inner.second, outer.first, outer.second};
  faces = {startFaceGeometry(context, g), endFaceGeometry(context, g)};
}

void Pie3DPointView::setSliceGeometry(const RenderTransform& context, int32_t index,
                                      const SliceGeometry& flat) {
  // The caller's geometry is flat; the tilt must be in place before the slice and the body both
  // take it, or the walls would leave the rim of the top.
  SliceGeometry g = flat;
  g.yScale = kTilt;
  bool created = false;
  applySliceGeometry(index, g, &created);
  Pie3DSliceParts& parts = ensureParts(index);
  // The slice styled its cut faces by the angles it had before: a new slice had none, a moved one
  // the old ones. The faces take the shade of the angles they now go to.
  parts.startFace.animateDrawStyleTo(cutFaceStyle(index, g.startAngle));
  parts.endFace.animateDrawStyleTo(cutFaceStyle(index, g.startAngle + g.sweep));
  const std::array<PieWallShape*, 4> walls = parts.walls();
  std::array<PieWallGeometry, 4> wallRecords;
  std::array<PieCutFaceGeometry, 2> faceRecords;
  if (created) {
    // The body grows out of the neighbour's edge with the top surface.
    SliceGeometry seed = g;
    seed.startAngle = growStartAngle(index);
    seed.sweep = 0.0f;
    bodyRecords(context, seed, wallRecords, faceRecords);
    // Set at once, not animated, so that the animation started below has this zero-sweep body as
    // its starting point.
    for (std::size_t k = 0; k < walls.size(); ++k) walls[k]->setGeometry(wallRecords[k]);
    parts.startFace.setGeometry(faceRecords[0]);
    parts.endFace.setGeometry(faceRecords[1]);
  }
  bodyRecords(context, g, wallRecords, faceRecords);
  for (std::size_t k = 0; k < walls.size(); ++k) walls[k]->animateGeometryTo(wallRecords[k]);
  parts.startFace.animateGeometryTo(faceRecords[0]);
  parts.endFace.animateGeometryTo(faceRecords[1]);
  for (PieWallShape* piece : walls) {
    // The z value must be below kTopZ for the top to cover the body; the depth range then lets
    // each part shift its own z value. The range follows the plot area, so it is renewed at every
    // layout.
    piece->setZValue(kBodyZ);
    piece->setDepthRange(context.area.top, context.area.bottom);
  }
  for (PieCutFaceShape* face : {&parts.startFace, &parts.endFace}) {
    face->setZValue(kBodyZ);
    face->setDepthRange(context.area.top, context.area.bottom);
  }
}

}  // namespace chart
