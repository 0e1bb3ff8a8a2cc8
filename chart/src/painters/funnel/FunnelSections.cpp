/*
 * Draws one funnel section, flat or as a frustum, and records where it can be hit. Both entry
 * points open a SectionScope first, which settles whether anything is drawn, and then use shapeOf
 * to apply the animation to the section's position and widths. The flat form fills one polygon or
 * path. The 3-D form builds two ellipses, finds where the side lines touch them, and paints from
 * back to front: back wall, lower cap, front wall, upper cap. Hit regions are added last, while
 * hits are being recorded, from the animated geometry.
 */
#include "painters/funnel/FunnelSections.h"

#include <array>
#include <cmath>

#include "engine/CompatibilityVersions.h"
#include "module/ColorShading.h"
#include "paint/AnimationTransform.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartHitRegion.h"
#include "paint/FillBrush.h"
#include "paint/MarkupScopes.h"
#include "paint/MonochromeBrushCache.h"
#include "paint/NearestPoint.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/SeriesShadeLevel.h"
#include "paint/ValueColors.h"
#include "painters/FunnelRenderers.h"
#include "painters/series/SeriesPaintContext.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

// Bits of FunnelSection::edgeMask; a cleared bit marks an end that joins another piece of the same
// series.
constexpr int32_t kBaseEdge = 1;
constexpr int32_t kFarEdge = 2;
constexpr int32_t kShadePercent = 25;
// Above this version monochrome 3-D sections use one pattern for all their faces.
constexpr int32_t kShadedMonochromeUpTo = kVersion8_3_11;

core::Point pixel(const PointD& p) { return core::Point(roundPixel(p.x), roundPixel(p.y)); }

AnimationTransform sectionTransform(const PaintContext& context, const FunnelRenderer& renderer,
                                    int32_t series) {
  AnimationTransform transform;
  const int32_t n = renderer.getSeriesCount(context.chart);
  // Counts from the bottom: of four series, series 3 animates with index 0 and series 0 with index
  // 3. The max keeps the index from going negative when series is not below the count.
  context.chart->animationTransform(std::max(0, n - 1 - series), 0, transform);
  return transform;
}

/// What every section does first: nothing after an expired paint deadline; else the animation of
/// its series (the bottom section animates as the first) and, when it is visible, its markup
/// groups (closed when the scope ends) and the check that its series and point records exist.
class SectionScope {
 public:
  // An expired deadline leaves the default transform and counts as not visible, so answer() gives
  // true. For a section that is not visible the markup scopes receive a null tagger and the record
  // lookups are skipped.
  SectionScope(const PaintContext& context, const FunnelRenderer& renderer,
               const FunnelSection& section)
      : m_expired(isPaintDeadlineExpired(context)),
        m_transform(m_expired ? AnimationTransform()
                              : sectionTransform(context, renderer, section.series)),
        m_visible(!m_expired && m_transform.visible),
        m_series(m_visible ? context.tagger : nullptr, section.series),
        m_value(m_visible ? context.tagger : nullptr, section.series, section.point),
        m_hasRecords(m_visible && renderer.getPointAt(context.chart, section.point) &&
                     renderer.getSeriesAt(context.chart, section.series)) {}

  /// The section is drawn.
  bool draws() const { return m_hasRecords; }
  /// What a section that is not drawn answers: false only for missing records.
  bool answer() const { return !m_visible; }
  const AnimationTransform& transform() const { return m_transform; }

 private:
  // The order of these members matters: they are initialized in declaration order, and each
  // initializer reads members above it. On destruction the order is reversed, so the value scope
  // ends before the series scope that encloses it.
  bool m_expired;
  AnimationTransform m_transform;
  bool m_visible;
  SeriesMarkupScope m_series;
  ValueMarkupScope m_value;
  bool m_hasRecords;
};

/// The section's side points in doubles: the right side, then the left, mirrored about bx.
struct SectionShape {
  double bx = 0.0;
  double by = 0.0;
  double height = 0.0;
  double bottomWidth = 0.0;
  double topWidth = 0.0;
  // The arrays right and left are filled only when this is set; straight sections are drawn from
  // the widths and the height.
  bool curved = false;
  std::array<PointD, 4> right;
  std::array<PointD, 4> left;
};

SectionShape shapeOf(const FunnelSection& section, const AnimationTransform& transform) {
  SectionShape shape;
  shape.bx = section.base.x + transform.offsetX;
  shape.by = section.base.y + transform.offsetY;
  // Scales widths only, about the section's axis; the height stays as given.
  const double s = transform.factor3;
  if (!section.curve) {
    shape.height = section.height;
    shape.bottomWidth = s * section.bottomWidth;
    shape.topWidth = s * section.topWidth;
    return shape;
  }
  const PointD* P = section.curve;
  // Moves the curve from where it was computed to the section's own base. With the base at 300,
  // P[0].y at 280 and P[3].y at 200, dy is 20, the far edge lands at 220 and the height is -80.
  const double dy = shape.by - P[0].y;
  shape.curved = true;
  for (std::size_t j = 0; j < 4; ++j) {
    shape.right[j] = PointD(shape.bx + s * P[j].x, P[j].y + dy);
    shape.left[j] = PointD(shape.bx - s * P[j].x, P[j].y + dy);
  }
  shape.height = P[3].y - P[0].y;
  shape.bottomWidth = s * 2 * P[0].x;
  shape.topWidth = s * 2 * P[3].x;
  return shape;
}

/// The edge pen: the value's outline when it has one or in monochrome output, else its colour.
grphcs::PenSpec edgePen(const PaintContext& context, const FunnelSection& section, uint32_t color) {
  grphcs::PenSpec pen;
  const bool outlined =
      ValueColors(context).valueOutlinePen(section.series, section.point, pen, nullptr);
  // In monochrome the pen is returned as valueOutlinePen left it, even when that reported no
  // outline, so the section's colour is not used there.
  if (outlined || context.monochrome) return pen;
  return grphcs::PenSpec(color, 1);
}

void addCurveRegion(const PaintContext& context, const std::array<PointD, 4>& left,
                    const std::array<PointD, 4>& right, const FunnelSection& section) {
  ChartHitRegion region;
  region.kind = ChartHitRegion::kBezierBand;
  // Elements 0 to 7 take the left side and 8 to 15 the right, as x, y pairs that both run from the
  // base edge to the far edge.
  for (std::size_t j = 0; j < 4; ++j) {
    region.coordinates[2 * j] = left[j].x;
    region.coordinates[2 * j + 1] = left[j].y;
    region.coordinates[8 + 2 * j] = right[j].x;
    region.coordinates[8 + 2 * j + 1] = right[j].y;
  }
  region.base = -1.0;
  region.series = section.series;
  region.point = section.point;
  // The band stands for its whole section, not for the points at its two ends.
  region.secondPoint = -1;
  context.records->addHitRegion(region);
}

/// An ellipse of a frustum: its integer box and, in doubles, its centre and semi-axes.
struct Ellipse {
  core::Rect box;
  PointD centre;
  double rx = 0.0;
  double ry = 0.0;

  Ellipse(double bx, double y, double width, double depth) {
    box.left = roundPixel(bx - width / 2);
    box.right = roundPixel(bx + width / 2);
    box.top = roundPixel(y - depth / 2);
    // Measured from the rounded top rather than from y, so that ellipses of equal depth get equal
    // boxes wherever they lie. With y 100.4 and depth 20.4 the top is 90 and the bottom 110;
    // rounding y + depth / 2 by itself would give 111.
    box.bottom = roundPixel(box.top + depth);
    centre = PointD((static_cast<double>(box.left) + box.right) / 2.0,
                    (static_cast<double>(box.top) + box.bottom) / 2.0);
    // Both edge pixels count: a box from 10 to 19 has radius 5. A section of zero width still has
    // radius 0.5, so a touching point can be computed for it.
    rx = (static_cast<double>(box.right) - box.left + 1) / 2.0;
    ry = (static_cast<double>(box.bottom) - box.top + 1) / 2.0;
  }

  /// The point of the ellipse whose tangent is parallel to the line from a to b; from when there
  /// is none (a radius or the line of length 0).
  PointD touching(const PointD& from, const PointD& a, const PointD& b) const {
    PointD out = from;
    ellipsePointNearestToLine(centre.x, centre.y, rx, ry, a.x, a.y, b.x, b.y, out);
    return out;
  }

  double degreesOf(const PointD& p) const {
    // Screen y grows downwards, so the sign is turned to make angles counterclockwise as seen: a
    // point straight above the centre gives 90. The result lies between -180 and 180, which is why
    // differences of two angles go through sweepUp or sweepDown.
    return -std::atan2(p.y - centre.y, p.x - centre.x) * 180.0 / M_PI;
  }

  ChartHitRegion hitRegion(int32_t series, int32_t point) const {
    ChartHitRegion region;
    region.kind = ChartHitRegion::kSector;
    // A sector from 0 over a full turn, which is the whole ellipse. The widths are subtracted in
    // 64 bits because the difference of two extreme coordinates would not fit in 32.
    region.coordinates = {static_cast<double>(midpoint(box.left, box.right)),
                          static_cast<double>(midpoint(box.top, box.bottom)),
                          0.0,
                          6.283185307179586,
                          static_cast<double>((int64_t{box.right} - box.left) / 2),
                          static_cast<double>((int64_t{box.bottom} - box.top) / 2),
                          0.0,
                          0.0};
    region.series = series;
    region.point = point;
    return region;
  }
};

// The same direction as a counterclockwise arc, in the range from 0 up to but not including 360:
// -160 becomes 200.
double sweepUp(double sweep) {
  while (sweep < 0) sweep += 360;
  while (sweep >= 360) sweep -= 360;
  return sweep;
}

// The opposite direction, above -360 and up to 0: 160 becomes -200.
double sweepDown(double sweep) {
  while (sweep > 0) sweep -= 360;
  while (sweep <= -360) sweep += 360;
  return sweep;
}

// The direction matters because the pieces of a path are joined in sequence. A curved side ignores
// from and to, so the curve's ends must already be those points.
void addSide(grphcs::GraphicsPath& path, bool curved, const PointD& from,
             const std::array<PointD, 4>& curve, bool forward, const PointD& to) {
  if (!curved) {
    path.addLinePoints(pixel(from), pixel(to));
    return;
  }
  if (forward)
    path.addBezier(pixel(curve[0]), pixel(curve[1]), pixel(curve[2]), pixel(curve[3]));
  else
    path.addBezier(pixel(curve[3]), pixel(curve[2]), pixel(curve[1]), pixel(curve[0]));
}

}  // namespace

bool drawFlatSection(const PaintContext& context, const FunnelRenderer& renderer,
                     const FunnelSection& section) {
  if (!context.target || !context.chart) return false;
  SectionScope scope(context, renderer, section);
  if (!scope.draws()) return scope.answer();
  grphcs::IGraphics& target = *context.target;
  const SectionShape shape = shapeOf(section, scope.transform());

  uint32_t color = ValueColors(context).valueColor(section.series, section.point, false);
  // Must come before the pens and the brush are made, since they take the colour by value of this
  // moment.
  applyOpacity(color, scope.transform());
  const grphcs::PenSpec edge = edgePen(context, section, color);
  // In colour the seam has the fill's own colour and disappears in it; in monochrome it is black
  // with the same alpha.
  const grphcs::PenSpec seam(context.monochrome ? color & 0xFF000000u : color, 1);
  const auto brush =
      makeFillBrush(context, context.monochrome, color, UncachedMonochrome::OwnCache);

  const double B = shape.bottomWidth;
  const double T = shape.topWidth;
  // Corners in order around the outline: base left, base right, far right, far left. The polygon,
  // the four edge lines and the hit region all rely on this order.
  const core::Point q[4] = {pixel(PointD(shape.bx - B / 2, shape.by)),
                            pixel(PointD(shape.bx + B / 2, shape.by)),
                            pixel(PointD(shape.bx + T / 2, shape.by + shape.height)),
                            pixel(PointD(shape.bx - T / 2, shape.by + shape.height))};
  const bool recordHits = isRecordingHits(context);
  if (!shape.curved) {
    target.fillPolygon(brush.get(), q, 4, 1, nullptr);
    target.drawLine(section.edgeMask & kBaseEdge ? &edge : &seam, q[0], q[1]);
    target.drawLine(&edge, q[1], q[2]);
    target.drawLine(&edge, q[0], q[3]);
    target.drawLine(section.edgeMask & kFarEdge ? &edge : &seam, q[2], q[3]);
    if (recordHits)
      context.records->addHitRegion(quadrilateralHitRegion(q, section.series, section.point));
    return true;
  }
  std::array<PointD, 4> right, left;
  for (std::size_t j = 0; j < 4; ++j) {
    // Rounded before use so that the drawn path and the hit region share the same points.
    right[j] = PointD(roundPixel(shape.right[j].x), roundPixel(shape.right[j].y));
    left[j] = PointD(roundPixel(shape.left[j].x), roundPixel(shape.left[j].y));
  }
  com::ComPtr<grphcs::GraphicsPath> path;
  if (SUCCEEDED(target.createPath(path.put())) && path) {
    path->addLinePoints(pixel(left[0]), pixel(right[0]));
    path->addBezier(pixel(right[0]), pixel(right[1]), pixel(right[2]), pixel(right[3]));
    path->addLinePoints(pixel(right[3]), pixel(left[3]));
    path->addBezier(pixel(left[3]), pixel(left[2]), pixel(left[1]), pixel(left[0]));
    // The edge pen goes round the whole path. Curved sections come from the proportional layout,
    // which leaves both bits of edgeMask set, so there is no seam to spare.
    target.fillPath(brush.get(), path.get(), &edge);
  }
  if (recordHits) addCurveRegion(context, left, right, section);
  return true;
}

bool drawSection3D(const PaintContext& context, const FunnelRenderer& renderer,
                   const FunnelSection& section, double depthRatio) {
  if (!context.target || !context.chart) return false;
  SectionScope scope(context, renderer, section);
  if (!scope.draws()) return scope.answer();
  grphcs::IGraphics& target = *context.target;
  SectionShape shape = shapeOf(section, scope.transform());

  const double W1 = shape.bottomWidth;
  const double W2 = shape.topWidth;
  const Ellipse baseEllipse(shape.bx, shape.by, W1, W1 * depthRatio);
  const Ellipse farEllipse(shape.bx, shape.by + shape.height, W2, W2 * depthRatio);

  PointD BL, TL, BR, TR;
  if (!shape.curved) {
    const PointD baseLeft(baseEllipse.box.left, baseEllipse.centre.y);
    const PointD farLeft(farEllipse.box.left, farEllipse.centre.y);
    const PointD baseRight(baseEllipse.box.right, baseEllipse.centre.y);
    const PointD farRight(farEllipse.box.right, farEllipse.centre.y);
    // A frustum's visible side is not the line between the outermost points of its ellipses but
    // the one that touches them. Each end therefore moves to the point where the ellipse runs
    // parallel to that line. For equal widths the line is vertical and the ends stay at the sides.
    BL = baseEllipse.touching(baseLeft, baseLeft, farLeft);
    TL = farEllipse.touching(farLeft, baseLeft, farLeft);
    BR = baseEllipse.touching(baseRight, baseRight, farRight);
    TR = farEllipse.touching(farRight, baseRight, farRight);
  } else {
    for (std::array<PointD, 4>* curve : {&shape.left, &shape.right}) {
      std::array<PointD, 4>& c = *curve;
      // The first and last legs of the control polygon give the cubic's direction at its ends, so
      // they serve as the lines to touch.
      const PointD movedBase = baseEllipse.touching(c[0], c[0], c[1]);
      const PointD movedFar = farEllipse.touching(c[3], c[2], c[3]);
      // The control point moves by the same amount as its end, which keeps the curve's direction
      // there. It has to move before the end is overwritten, because the shift is taken from the
      // old end; the far end below follows the same order.
      c[1] = c[1] + (movedBase - c[0]);
      c[0] = movedBase;
      c[2] = c[2] + (movedFar - c[3]);
      c[3] = movedFar;
    }
    BL = shape.left[0];
    TL = shape.left[3];
    BR = shape.right[0];
    TR = shape.right[3];
  }
  const double aBL = baseEllipse.degreesOf(BL);
  const double aBR = baseEllipse.degreesOf(BR);
  const double aTL = farEllipse.degreesOf(TL);
  const double aTR = farEllipse.degreesOf(TR);

  com::ComPtr<grphcs::GraphicsPath> back;
  com::ComPtr<grphcs::GraphicsPath> front;
  // Both paths are created before anything is painted, so a failure leaves neither a half-drawn
  // section nor a hit region.
  if (FAILED(target.createPath(back.put())) || !back || FAILED(target.createPath(front.put())) ||
      !front)
    return true;
  // The back wall runs over the upper arcs of both ellipses and the front wall over the lower
  // arcs. With the base points at -170 and -10 degrees, the back arc starts at -10 and sweeps 200,
  // the front one starts at -170 and sweeps 160; together they close the ellipse. The far arcs
  // sweep the other way so that each path returns to its start.
  back->addArcRect(baseEllipse.box, aBR, sweepUp(aBL - aBR));
  addSide(*back, shape.curved, BL, shape.left, true, TL);
  back->addArcRect(farEllipse.box, aTL, sweepDown(aTR - aTL));
  addSide(*back, shape.curved, TR, shape.right, false, BR);
  front->addArcRect(baseEllipse.box, aBL, sweepUp(aBR - aBL));
  addSide(*front, shape.curved, BR, shape.right, true, TR);
  front->addArcRect(farEllipse.box, aTR, sweepDown(aTL - aTR));
  addSide(*front, shape.curved, TL, shape.left, false, BL);

  uint32_t color = ValueColors(context).valueColor(section.series, section.point, false);
  const auto level = static_cast<uint32_t>(
      std::clamp(seriesShadeLevel(context, &renderer, section.series, &color), 0, 255));
  // The level replaces the alpha byte, so it is clamped to 0 to 255 first; 300 would wrap to 44.
  // The animation's opacity is applied afterwards, because this step would overwrite it.
  color = (color & 0x00FFFFFFu) | (level << 24);
  applyOpacity(color, scope.transform());
  uint32_t lighter = color;
  uint32_t darker = color;
  shadeColorLighter(lighter, kShadePercent);
  shadeColorDarker(darker, kShadePercent);
  const grphcs::PenSpec pen = edgePen(context, section, color);
  const bool shadedMonochrome = context.chart->hostCompatibilityVersion() <= kShadedMonochromeUpTo;
  const auto mainBrush =
      makeFillBrush(context, context.monochrome, color, UncachedMonochrome::OwnCache);
  const bool plainMonochrome = context.monochrome && !shadedMonochrome;
  // The back wall takes the darker shade, the upper cap the lighter one, and the front wall and
  // lower cap the plain colour.
  const auto backBrush = makeFillBrush(
      context, context.monochrome, plainMonochrome ? color : darker, UncachedMonochrome::OwnCache);
  const auto upperBrush = makeFillBrush(
      context, context.monochrome, plainMonochrome ? color : lighter, UncachedMonochrome::OwnCache);

  // A section normally extends upwards, making the far end the upper one, but a positive height
  // turns it round. Equal tops count as far end up.
  const bool farIsUpper = farEllipse.box.top <= baseEllipse.box.top;
  const Ellipse& upper = farIsUpper ? farEllipse : baseEllipse;
  const Ellipse& lower = farIsUpper ? baseEllipse : farEllipse;
  // Translates the base and far bits into upper and lower, the terms in which the painting order
  // is decided.
  const bool upperIsEdge = (section.edgeMask & (farIsUpper ? kFarEdge : kBaseEdge)) != 0;
  const bool lowerIsEdge = (section.edgeMask & (farIsUpper ? kBaseEdge : kFarEdge)) != 0;

  // A wall, then the cap of its end when that end is a real edge: outlined with the wall when
  // both ends are, else on its own.
  auto wallAndCap = [&](grphcs::GraphicsPath* wall, const grphcs::BrushBase* wallBrush, bool capped,
                        const Ellipse& cap, const grphcs::BrushBase* capBrush, bool otherCapped) {
    target.fillPath(wallBrush, wall, nullptr);
    if (!capped) return;
    target.fillEllipseRect(capBrush, cap.box, nullptr);
    if (otherCapped)
      target.drawPath(&pen, wall);
    else
      target.drawEllipseRect(&pen, cap.box);
  };
  // The front wall has to cover the back wall and the lower cap, and the upper cap has to lie over
  // both walls, so these two calls cannot be swapped.
  wallAndCap(back.get(), backBrush.get(), lowerIsEdge, lower, mainBrush.get(), upperIsEdge);
  wallAndCap(front.get(), mainBrush.get(), upperIsEdge, upper, upperBrush.get(), lowerIsEdge);
  // With a seam at one end, the walls were not outlined above. For straight sides just the two
  // side lines are added, leaving the seam without a line across it.
  if (!(upperIsEdge && lowerIsEdge)) {
    if (shape.curved) {
      target.drawPath(&pen, back.get());
      target.drawPath(&pen, front.get());
    } else {
      target.drawLine(&pen, pixel(BL), pixel(TL));
      target.drawLine(&pen, pixel(BR), pixel(TR));
    }
  }

  if (isRecordingHits(context)) {
    context.records->addHitRegion(baseEllipse.hitRegion(section.series, section.point));
    if (shape.curved) {
      addCurveRegion(context, shape.left, shape.right, section);
    } else {
      // The touching points bound the body only; the parts of the ellipses beyond them are covered
      // by the two ellipse regions.
      const core::Point corners[4] = {pixel(BL), pixel(BR), pixel(TR), pixel(TL)};
      context.records->addHitRegion(quadrilateralHitRegion(corners, section.series, section.point));
    }
    context.records->addHitRegion(farEllipse.hitRegion(section.series, section.point));
  }
  return true;
}

}  // namespace chart
