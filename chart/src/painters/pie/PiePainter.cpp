/*
 * Paints a pie, or one ring of a donut, from slices whose angles are already calculated.
 * drawPieChart gathers the slices and calls drawPie, which sets up a Pass for the whole ring and a
 * PieDrawState that each sector hands on to the next. drawPieSectors then walks clockwise and
 * gives each sector to the flat or the solid drawing, and the solid types may leave sectors to a
 * second walk backwards. Faces are filled at once, while outlines and labels are collected and
 * drawn after all faces, so that no later sector covers them.
 */
#include "painters/pie/PiePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "engine/ColorShadingCompat.h"
#include "paint/AnimationTransform.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartHitRegion.h"
#include "paint/MarkupScopes.h"
#include "paint/MonochromeBrushCache.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "paint/ValueColors.h"
#include "painters/pie/PieGeometry.h"
#include "painters/pie/PiePainterParts.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

using namespace pie_parts;

// Reads the chart and the calculation without a test, so both must be set; drawPieChart checks
// them first. The flat types get depth 0. A zero horizontal radius gives squash 0 instead of a
// division by zero, and drawPie then draws nothing.
PiePainter::PiePainter(const PaintContext& context)
    : m_context(context), m_calculation(*context.calculation) {
  const ChartType type = chartTypeOf(context.chart->properties().ChartType);
  m_threeD = type == ChartType::Pie3D || type == ChartType::Donut3D;
  m_donut = type == ChartType::Donut || type == ChartType::Donut3D;
  m_light = context.chart->properties().Light;
  m_animating = context.chart->isAnimationRunning();
  m_cx = m_calculation.originX;
  m_cy = m_calculation.originY;
  m_rx = m_calculation.pieRadiusX;
  m_ry = m_calculation.pieRadiusY;
  m_depth = m_threeD ? m_calculation.pieDepth : 0;
  m_squash = m_rx > 0 ? static_cast<double>(m_ry) / m_rx : 0.0;
  m_pointCount = context.chart->pointCountInUse();
}

PiePainter::~PiePainter() = default;

// Guards each use of the records: addSectorRegion and addWallRegion use the pointer untested and
// rely on their callers having asked here.
bool PiePainter::recording() const { return m_context.records && m_context.chart->isInteractive(); }

// With radii 100 and 50, screen angle 0 gives the point 100 pixels right of the centre and 3 pi/2
// the one 50 below it. The row is negated in 64 bits, where the negative of every 32-bit value
// fits.
core::Point PiePainter::rimPoint(double a) const {
  return core::Point(addPixels(m_cx, roundPixel(m_rx * std::cos(a))),
                     addPixels(m_cy, -int64_t{roundPixel(m_ry * std::sin(a))}));
}

// The result has y up, so callers subtract it from pixel rows: a mid angle of pi/2 with distance
// 10 gives (0, 10), which moves the sector up.
core::Point PiePainter::explodeOffset(double mid, double distanceX, double distanceY) const {
  return core::Point(roundPixel(std::cos(mid) * distanceX), roundPixel(std::sin(mid) * distanceY));
}

PiePainter::SectorStyle PiePainter::styleOf(int32_t series, int32_t point,
                                            const AnimationTransform& transform) const {
  const ValueColors colors(m_context);
  SectorStyle style;
  // Opacity goes in before the other colours are derived, so the outline and the side start from
  // the faded colour.
  uint32_t color = colors.valueColor(series, point, false);
  applyOpacity(color, transform);
  style.fillPen = grphcs::PenSpec(color, 1);
  // The mask keeps the alpha byte and clears the rest: 0x80336699 becomes 0x80000000, a black as
  // transparent as the fill. This is the pen that valueOutlinePen is given to start from.
  style.outlinePen = grphcs::PenSpec(color & 0xFF000000u, 1);
  style.outlined = colors.valueOutlinePen(series, point, style.outlinePen, nullptr);
  style.fillBrush = makeBrush(m_context, color);
  uint32_t side = color;
  darkenColorCompat(side, kSideDarkening, m_context.monochrome);
  style.sidePen = grphcs::PenSpec(side, 1);
  // Without light, or for a flat type, the side brush stays empty.
  if (m_threeD && m_light) style.sideBrush = makeBrush(m_context, side);
  return style;
}

// With queues given, the labels are left there for the caller to draw, so that those of several
// rings can come after the last ring; without them they are drawn at the end of this call. The
// diameters are halved into radii here.
void PiePainter::drawPie(bool wallsOnly, int32_t point, const std::vector<PieSlice>& slices,
                         CornerLabelQueues* queues, double innerDiameter, double outerDiameter) {
  if (!m_context.target || !m_calculation.pieSlicesValid || m_rx < 1) return;
  m_sectorCount = static_cast<int32_t>(slices.size());
  Pass pass(slices);
  pass.wallsOnly = wallsOnly;
  pass.point = point;
  pass.innerRadius = innerDiameter / 2.0;
  pass.outerRadius = outerDiameter / 2.0;
  pass.deferred.assign(slices.size(), false);
  // The ring as a whole follows the transform of series 0; the explode distances and the shown
  // depth come from it, while each sector asks for its own transform later.
  m_context.chart->animationTransform(0, point, pass.pieTransform);

  PieDrawState state;
  // The walk begins at twelve o'clock with end angle 0. A single non-empty sector therefore ends
  // at the rim point where it began but 2 pi further on, which marks it as a full circle.
  state.point = point;
  state.lastRimX = m_cx;
  state.lastRimY = m_cy - m_ry;
  state.lastScreenAngle = kPi / 2.0;
  state.lastEndAngle = 0.0;
  state.explodeX = m_calculation.pieSeparationX * pass.pieTransform.progress2;
  state.explodeY = m_calculation.pieSeparationY * pass.pieTransform.progress2;
  state.depth = m_depth;
  state.depthShown = roundPixel(m_depth * pass.pieTransform.factor4);
  state.depthHidden = m_depth - state.depthShown;
  state.innerRadius = pass.innerRadius;
  state.outerRadius = pass.outerRadius;
  state.squash = m_squash;

  // Labels are filed only when the calculation found room for them, never during the
  // animation, and in a donut's walls pass not at all.
  pass.labels = m_calculation.pieLabelsFit && !m_animating && !wallsOnly &&
                SUCCEEDED(pieLabelFont(m_context, pass.font));
  pass.box = pieLabelBox(m_context, m_calculation.valueLabelFontHeight);
  pass.place.centre = core::Point(m_cx, m_cy);
  pass.place.defaultRadius = m_rx;
  pass.place.squash = m_squash;
  // Uses the explode distance as scaled by progress2, not the full one.
  pass.place.labelDistance = state.explodeX;
  pass.place.depth = m_depth;
  pass.place.donut = m_donut;
  pass.place.threeD = m_threeD;
  pass.place.point = point;
  pass.place.pointCount = m_pointCount;
  pass.place.area = m_calculation.plotRect;
  CornerLabelQueues own;
  pass.queues = queues ? queues : &own;

  drawPieSectors(pass, state);
  // Needs the deferred flags that drawPieSectors has just set. A lone sector is not deferred, so
  // the second walk is left out for it.
  if (m_threeD && m_sectorCount > 1) drawPie3DBackSectors(pass);
  for (const SectorOutline& outline : pass.outlines)
    m_context.target->drawPath(&outline.pen, outline.path.get());
  // The labels lie over every sector and outline.
  if (pass.labels && !queues) own.drawLabels(m_context, pass.box);
}

// Besides the deadline, state.stop ends the walk once the sweep of the entrance has reached its
// front. A stop still hands the queues back; an expired deadline returns before that.
void PiePainter::drawPieSectors(Pass& pass, PieDrawState& state) {
  const int32_t n = m_sectorCount;
  const int32_t p = pass.point;
  // The pass files into a copy of the queues and hands it back only when it was not cut short,
  // so that an expired paint deadline leaves no labels of sectors that were not drawn.
  CornerLabelQueues filed;
  if (pass.labels) filed = *pass.queues;
  for (int32_t i = 0; i < n && !state.stop; ++i) {
    if (m_context.chart->isPaintDeadlineExpired()) return;
    state.sectorIndex = i;
    AnimationTransform transform;
    m_context.chart->animationTransform(i, p, transform);
    const PieSlice& slice = pass.slices[static_cast<std::size_t>(i)];
    const double end = slice.sliceEnd;
    // An empty slice leaves the state untouched, so the next sector joins the last one that had a
    // width.
    if (std::fabs(end - slice.sliceStart) < kAngleEpsilon) continue;
    const double a = pieScreenAngle(end);
    const core::Point rim = rimPoint(a);
    // Makes this sector's end the start of the next. It runs for hidden sectors too; otherwise the
    // next one would spread over their place.
    auto moveOn = [&] {
      state.lastRimX = rim.x;
      state.lastRimY = rim.y;
      state.lastScreenAngle = a;
      state.lastEndAngle = end;
    };
    if (!transform.visible) {
      moveOn();
      // A hidden sector leaves a gap, so the sectors after it count as displaced, which lets a 3-D
      // pie draw the sides seen through it.
      state.displaced = true;
      continue;
    }
    const double mid = pie_label_mid_angle(end, slice.sliceStart);
    const bool exploded = slice.sliceSeparated && n > 1;
    SeriesMarkupScope seriesGroup(m_context.tagger, i);
    ValueMarkupScope valueGroup(m_context.tagger, i, p);
    const SectorStyle style = styleOf(i, p, transform);
    // A sector that ends where the previous one did draws nothing; it only moves the pass on.
    if (std::fabs(state.lastScreenAngle - a) < kAngleEpsilon && n > 1 &&
        std::fabs(state.lastEndAngle - end) <= kPi) {
      moveOn();
      continue;
    }
    const bool fullCircle = n == 1 || (rim.x == state.lastRimX && rim.y == state.lastRimY &&
                                       std::fabs(state.lastEndAngle - end) > kPi);
    // Sets the radii in the state before drawing, because the drawing and the label below both
    // read them there.
    sectorRadii(pass, slice, transform.progress2, state.innerRadius, state.outerRadius);
    if (m_threeD)
      drawSolidSector(pass, state, style, transform, end, mid, exploded, fullCircle);
    else
      drawFlatSector(pass, state, style, transform, end, mid, exploded, fullCircle);
    if (pass.labels) {
      PieLabelPlace place = pass.place;
      place.innerRadius = state.innerRadius;
      place.outerRadius = state.outerRadius;
      place.offset = core::Point(state.offsetX, state.offsetY);
      filed.filePieLabel(m_context.target, pass.font, pass.box, place, slice.sliceLabel,
                         slice.sliceStart, end, slice.sliceSeparated, i);
    }
    moveOn();
  }
  if (pass.labels) *pass.queues = std::move(filed);
}

// Both radii move by the same distance, so the ring keeps its width: with a shift of 5 pixels,
// radii 60 and 80 become 65 and 85. Progress runs the shift in gradually.
void PiePainter::sectorRadii(const Pass& pass, const PieSlice& slice, double progress,
                             double& inner, double& outer) const {
  inner = pass.innerRadius;
  outer = pass.outerRadius;
  // Only the outermost ring of a donut explodes, outwards by a share of the radius.
  if (m_donut && pass.point == m_pointCount - 1 && slice.sliceSeparated) {
    const double width = outer - inner;
    inner += m_rx * kDonutExplodeShare * progress;
    outer = inner + width;
  }
}

// The sector runs from the state's last screen angle to its own end. The offset is kept in the
// state because drawPieSectors places the label with it.
void PiePainter::drawFlatSector(Pass& pass, PieDrawState& state, const SectorStyle& style,
                                const AnimationTransform& transform, double end, double mid,
                                bool exploded, bool fullCircle) {
  core::Point offset(0, 0);
  bool full = fullCircle;
  if (exploded && !fullCircle && (!m_donut || pass.point == m_pointCount - 1)) {
    // A pie sector moves along its middle; a donut's outer ring was pushed outwards instead.
    if (!m_donut) offset = explodeOffset(mid, state.explodeX, state.explodeY);
    full = false;
  }
  state.offsetX = offset.x;
  state.offsetY = offset.y;
  com::ComPtr<grphcs::GraphicsPath> path =
      buildFlatSectorPath(full, state.lastScreenAngle, pieScreenAngle(end), state.lastEndAngle, mid,
                          state.stop, offset, transform, state.innerRadius, state.outerRadius);
  if (path) fillFace(pass, style, path);
  if (recording())
    addSectorRegion(core::Point(m_cx + offset.x, m_cy - offset.y), state.lastEndAngle, end,
                    state.outerRadius, state.innerRadius, 1.0, state.sectorIndex, pass.point);
}

// The outline shares ownership of the path, which keeps it alive until drawPie strokes it. The
// path must not be empty.
void PiePainter::fillFace(Pass& pass, const SectorStyle& style,
                          const com::ComPtr<grphcs::GraphicsPath>& path) {
  // An outlined face is stroked once, in the final pass over all faces, which would cover a stroke
  // made here in full.
  if (style.outlined) pass.outlines.push_back(SectorOutline{style.outlinePen, path});
  m_context.target->fillPath(style.fillBrush.get(), path.get(), nullptr);
}

com::ComPtr<grphcs::GraphicsPath> PiePainter::buildFlatSectorPath(
    bool fullCircle, double startScreenAngle, double endScreenAngle, double lastEndAngle,
    double mid, bool& stop, const core::Point& offset, const AnimationTransform& transform,
    double innerRadius, double outerRadius) const {
  double s = startScreenAngle * kDegrees;
  double e = endScreenAngle * kDegrees;
  // The sector runs clockwise from s down to e.
  if (s >= 90.0 && lastEndAngle > 0.0) s -= 360.0;
  if (s < e) e -= 360.0;
  // An empty path tells drawFlatSector that the sweep has not reached this sector. When it is cut
  // instead, stop reaches the state through the reference and ends the walk.
  if (m_animating && transform.factor1 < 1.0 &&
      !pieSweepClip(stop, fullCircle, s, e, transform.factor1))
    return {};
  const double radiusFactor = std::min(transform.factor3, transform.factor4);
  const core::Point slide = pieSlideOffset(m_calculation.plotRect, m_calculation.pieSeparationX,
                                           m_calculation.pieSeparationY, transform, mid);
  // A donut leaves the explode offset out, as its radii already carry the move; the slide applies
  // to both types.
  const double dx = slide.x + (m_donut ? 0 : offset.x);
  const double dy = slide.y + (m_donut ? 0 : offset.y);
  const grphcs::PointF centre(static_cast<float>(m_cx + dx), static_cast<float>(m_cy - dy));
  return add_sector_to_path(m_context.target, centre, s / kDegrees, e / kDegrees,
                            innerRadius * radiusFactor, outerRadius * radiusFactor, m_squash);
}

void PiePainter::addSectorRegion(const core::Point& centre, double first, double second,
                                 double outer, double inner, double squash, int32_t series,
                                 int32_t point) const {
  ChartHitRegion region;
  region.kind = ChartHitRegion::kSector;
  // The slots hold the centre, the start and end as sector angles, then the horizontal and
  // vertical radii of the outer and the inner ellipse, cut to whole pixels.
  region.coordinates = {double(centre.x),
                        double(centre.y),
                        first,
                        second,
                        double(truncatePixel(outer)),
                        double(truncatePixel(squash * outer)),
                        double(truncatePixel(inner)),
                        double(truncatePixel(squash * inner))};
  region.series = series;
  region.point = point;
  region.secondPoint = point;
  m_context.records->addHitRegion(region);
}

void drawPieChart(const PaintContext& context, double innerDiameter, double outerDiameter) {
  if (!context.target || !context.chart || !context.calculation) return;
  const ChartCalculator& calculation = *context.calculation;
  // A negative series count gives an empty list, so nothing is drawn.
  std::vector<PieSlice> slices(
      static_cast<std::size_t>(std::max(calculation.displaySeriesCount, 0)));
  // Slices are stored by display order, which may differ from the model's, hence the index
  // translation. A series without a slice keeps its default entry, so position i still stands for
  // displayed series i in styles, labels and hit regions.
  for (std::size_t i = 0; i < slices.size(); ++i)
    if (const PieSlice* slice =
            calculation.pieSlice(calculation.toModelSeriesIndex(static_cast<int32_t>(i))))
      slices[i] = *slice;
  // The slices are those of the active point.
  const int32_t point = std::max(context.chart->activePointInUse(), 0);
  PiePainter(context).drawPie(false, point, slices, nullptr, innerDiameter, outerDiameter);
}

}  // namespace chart
