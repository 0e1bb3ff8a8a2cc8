/*
 * Strokes a slice label's frame along an elliptical band and supplies the angle, arc length and
 * hit test helpers that go with it. paint takes a snapshot of the geometry and colours, then picks
 * the drawing routine by the kind last given to setBorder. Those routines compose their paths from
 * two pieces, an inner arc and an outer rim whose ends are pushed out along the ellipse's normal.
 * Angles are in radians with y up, so points computed by hand subtract their y from the centre's,
 * and arcs are handed over in degrees.
 */
#include "render_model/BoxShapeEx.h"

#include <boost/math/special_functions/ellint_2.hpp>

#include <cmath>

#include "module/ColorShading.h"
#include "paint/HitGeometry.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"
#include "render_model/RenderTransform.h"

namespace chart {

namespace {

constexpr float kTurn = 6.2831855f;
constexpr float kFloatEpsilon = 1.1920929e-07f;
constexpr double kDoubleEpsilon = 2.220446049250313e-16;
constexpr double kHalfPi = 1.5707963267948966;
constexpr int32_t kReliefShade = 30;

double degrees(double radians) { return radians * 180.0 / 3.141592653589793; }

/// t moved by whole turns into the turn of reference.
float intoTurnOf(float t, float reference) {
  // The result lies within half a turn of reference. With t = -3 and reference 3.5 the quotient is
  // about -1.03 and rounds to -1, so one turn is added and t becomes about 3.28.
  return t - std::roundf((t - reference) / kTurn) * kTurn;
}

float toParametricAngle(float angle, float ratio) {
  // atan2 only answers between -pi and pi, so the result is moved back to the turn of angle;
  // otherwise sweeps taken as differences could jump by a whole turn. With ratio 1, angle 7 comes
  // out of atan2 as about 0.72 and is returned to 7.
  return intoTurnOf(std::atan2(ratio * std::sin(angle), std::cos(angle)), angle);
}

/// The point at angle on the ellipse pushed by thickness along the outward normal, relative to
/// the centre with y up.
PointF pushedPoint(float rx, float ry, float thickness, float angle) {
  // The atan2 gives the direction of the tangent (-rx sin, ry cos), and phi is its negative, which
  // makes (-sin phi, -cos phi) the outward unit normal. For rx 2, ry 1, thickness 1 and angle 0,
  // phi is -pi/2 and the point (2, 0) moves to (3, 0).
  const float phi = -std::atan2(ry * std::cos(angle), -rx * std::sin(angle));
  // The length of a unit vector, so 1 apart from rounding; dividing by it keeps the push equal to
  // thickness.
  const float n = std::hypotf(-std::sin(phi), std::cos(phi));
  return PointF(rx * std::cos(angle) - (thickness / n) * std::sin(phi),
                ry * std::sin(angle) - (thickness / n) * std::cos(phi));
}

grphcs::PenSpec framePen(uint32_t color, int32_t width, uint32_t alignment) {
  grphcs::PenSpec pen(color, width);
  pen.alignment = alignment;
  return pen;
}

/// A new path of target, or null when the target makes none.
com::ComPtr<grphcs::GraphicsPath> newPath(grphcs::IGraphics& target) {
  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(target.createPath(path.put()))) path.reset();
  return path;
}

/// The arc of the ellipse (rx, ry) about the frame's centre between the parametric conversions of
/// the polar angles a and b.
void addInnerArc(grphcs::GraphicsPath& path, const BoxFrameGeometry& f, float rx, float ry, float a,
                 float b) {
  float ta = a;
  float tb = b;
  // The angles are passed as b, a because the helper swaps them, which leaves ta belonging to a
  // and tb to b. With rx 0 there is no axis ratio, and the angles are used unconverted.
  if (rx != 0.0f) toEllipseParametricAngles(ta, tb, b, a, static_cast<double>(ry) / rx);
  path.addArcF(f.cx - rx, f.cy - ry, 2 * rx, 2 * ry, degrees(ta), degrees(tb - ta));
}

/// The outer rim from the pushed start angle to the pushed end angle, or backwards.
void addOuterArc(grphcs::GraphicsPath& path, const BoxFrameGeometry& f, bool backwards) {
  // The rim's ends are not simply the inner angles: on an ellipse the normal does not point away
  // from the centre, so a pushed point generally has another polar angle. Both angles stay in the
  // turn of their originals, which keeps the sweep's sign and size right.
  const float ua = offsetEllipseAngle(f.cx, f.cy, f.rx, f.ry, f.thickness, f.startAngle);
  const float ub = offsetEllipseAngle(f.cx, f.cy, f.rx, f.ry, f.thickness, f.endAngle);
  const float d = f.thickness;
  const double start = backwards ? degrees(ub) : degrees(ua);
  const double sweep = backwards ? -degrees(ub - ua) : degrees(ub - ua);
  path.addArcF(f.cx - f.rx - d, f.cy - f.ry - d, 2 * (f.rx + d), 2 * (f.ry + d), start, sweep);
}

void stroke(grphcs::IGraphics& target, const grphcs::PenSpec& pen, grphcs::GraphicsPath* path) {
  if (path) target.drawPath(&pen, path);
}

}  // namespace

void toEllipseParametricAngles(float& first, float& second, float firstAngle, float secondAngle,
                               double ratio) {
  // A circle needs no conversion, but the swap still takes place, so callers can rely on one
  // order: angles 0 and 1.5 give first 1.5 and second 0.
  if (std::fabs(ratio - 1.0) < kDoubleEpsilon) {
    first = secondAngle;
    second = firstAngle;
    return;
  }
  const float r = static_cast<float>(ratio);
  first = toParametricAngle(secondAngle, r);
  second = toParametricAngle(firstAngle, r);
}

float offsetEllipseAngle(float, float, float rx, float ry, float thickness, float angle) {
  // The centre parameters are unused because the pushed point is already relative to the centre.
  // On a circle of radius 10, a push of 5 at angle 1 lands at radius 15, still at angle 1.
  const PointF p = pushedPoint(rx, ry, thickness, angle);
  return intoTurnOf(std::atan2(p.y, p.x), angle);
}

double ellipseArcLength(double rx, double ry, double startAngle, double endAngle) {
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx < kDoubleEpsilon || ry < kDoubleEpsilon) return 0.0;
  if (!std::isfinite(startAngle) || !std::isfinite(endAngle)) return 0.0;
  // The rim (rx cos t, ry sin t) has ds = a sqrt(1 - k^2 sin^2 u) dt over the longer semi-axis a,
  // with the eccentricity as the modulus k (below 1, so the integral is defined) and u = t + pi/2
  // when that axis is rx.
  const bool wide = rx >= ry;
  const double a = wide ? rx : ry;
  const double b = wide ? ry : rx;
  // For semi-axes 5 and 3 this is 0.8, whichever of them is rx. For a circle it is 0, and the
  // length reduces to radius times angle: radius 10 from 0 to 1.5 gives 15.
  const double k = std::sqrt(1.0 - (b / a) * (b / a));
  const double shift = wide ? kHalfPi : 0.0;
  // The absolute difference makes the length independent of the order of the two angles.
  return a * std::fabs(boost::math::ellint_2(k, endAngle + shift) -
                       boost::math::ellint_2(k, startAngle + shift));
}

bool isPointInBoxBand(const BoxGeometry& g, const PointF& point) {
  const float rx = g[2], ry = g[3], band = g[4], start = g[5], sweep = g[6] - g[5];
  const float outerX = rx + band;
  // Written as a negated comparison so that NaN is rejected along with zero and negative radii,
  // before outerX becomes a divisor.
  if (!(outerX > 0.0f)) return false;
  const RingSector outer{start, sweep, (ry + band) / outerX, g[0], g[1], 0.0f, outerX};
  if (!isPointInRingSector(outer, point)) return false;
  // Without an inner radius there is no hole to cut out, so the outer sector alone decides. With
  // radii of 100 and a band of 20, a point 110 from the centre within the angles hits, while one
  // at 90 falls in the inner sector and misses.
  if (!(rx > 0.0f)) return true;
  const RingSector inner{start, sweep, ry / rx, g[0], g[1], 0.0f, rx};
  return !isPointInRingSector(inner, point);
}

bool BoxShapeEx::frameGeometry(BoxFrameGeometry& out) const {
  const BoxGeometry& g = geometry();
  bool degenerate = true;
  // One value beyond the epsilon is enough to count as a geometry, even if it is only the
  // centre's.
  for (float value : g) degenerate = degenerate && std::fabs(value) < kFloatEpsilon;
  if (degenerate) return false;
  // Only the centre is snapped to whole pixels, 12.5 becoming 13; radii, thickness and angles keep
  // their fractions.
  out.cx = static_cast<int32_t>(std::lroundf(g[0]));
  out.cy = static_cast<int32_t>(std::lroundf(g[1]));
  out.rx = g[2];
  out.ry = g[3];
  out.thickness = g[4];
  out.startAngle = g[5];
  out.endAngle = g[6];
  return true;
}

bool BoxShapeEx::frameColours(uint32_t& brushColor, uint32_t& penColor) const {
  brushColor = drawStyle().brush().color;
  penColor = drawStyle().pen().color;
  return true;
}

void BoxShapeEx::strokeBand(grphcs::IGraphics& target, const grphcs::PenSpec& pen,
                            const BoxFrameGeometry& f) const {
  com::ComPtr<grphcs::GraphicsPath> path = newPath(target);
  if (!path) return;
  addInnerArc(*path, f, f.rx, f.ry, f.startAngle, f.endAngle);
  // Backwards, because the inner arc ended at the end angle; a forward rim would make the
  // connecting lines cross the band.
  addOuterArc(*path, f, true);
  path->closeFigure();
  stroke(target, pen, path.get());
}

void BoxShapeEx::drawRelief(grphcs::IGraphics& target, uint32_t penColor, uint32_t brushColor,
                            const BoxFrameGeometry& f) const {
  uint32_t base = brushColor;
  const uint32_t light = shadeColorLighter(base, kReliefShade);
  // Reloaded so that the dark shade also starts from the brush colour, whatever the first shading
  // did to base.
  base = brushColor;
  const uint32_t dark = shadeColorDarker(base, kReliefShade);
  // A raised frame has its start edge and outer rim light and its inner arc and end edge dark; a
  // sunken one exchanges the two shades.
  const bool raised = m_kind == kRaised;
  auto rimPoint = [&](float angle) {
    return grphcs::PointF(f.cx + f.rx * std::cos(angle), f.cy - f.ry * std::sin(angle));
  };
  auto pushed = [&](float angle) {
    const PointF p = pushedPoint(f.rx, f.ry, f.thickness, angle);
    return grphcs::PointF(f.cx + p.x, f.cy - p.y);
  };
  // Stroked first because startEdge runs along the same rim with the same width and alignment, and
  // so paints its shade over this line.
  if (com::ComPtr<grphcs::GraphicsPath> rim = newPath(target)) {
    addOuterArc(*rim, f, false);
    stroke(target, framePen(penColor, m_width, grphcs::kPenCenter), rim.get());
  }
  if (com::ComPtr<grphcs::GraphicsPath> startEdge = newPath(target)) {
    startEdge->addLinePointsF(rimPoint(f.startAngle), pushed(f.startAngle));
    addOuterArc(*startEdge, f, false);
    stroke(target, framePen(raised ? light : dark, m_width, grphcs::kPenCenter), startEdge.get());
  }
  if (com::ComPtr<grphcs::GraphicsPath> endEdge = newPath(target)) {
    addInnerArc(*endEdge, f, f.rx, f.ry, f.startAngle, f.endAngle);
    // The inner arc stops at the end angle, the point where this line sets out to the outer rim.
    endEdge->addLinePointsF(rimPoint(f.endAngle), pushed(f.endAngle));
    stroke(target, framePen(raised ? dark : light, m_width, grphcs::kPenCenter), endEdge.get());
  }
}

void BoxShapeEx::drawDoubleUnderline(grphcs::IGraphics& target, uint32_t penColor,
                                     uint32_t brushColor, const BoxFrameGeometry& f) const {
  // The unsigned step turns a negative width into a huge value, so the room tests below fail and
  // only the first arc is drawn.
  const float w = static_cast<float>(static_cast<uint32_t>(m_width));
  auto arc = [&](float rx, float ry, uint32_t color) {
    if (com::ComPtr<grphcs::GraphicsPath> path = newPath(target)) {
      addInnerArc(*path, f, rx, ry, f.startAngle, f.endAngle);
      stroke(target, framePen(color, m_width, grphcs::kPenCenter), path.get());
    }
  };
  arc(f.rx, f.ry, penColor);
  // Further arcs step towards the centre by one width each, as long as the thickness has room and
  // the radii stay positive. With width 2, the brush-coloured gap needs a thickness of at least 4
  // and the second line at least 6; a thickness of 5 gives the line and the gap only.
  if (!(2 * w <= f.thickness && f.rx - w > 0 && f.ry - w > 0)) return;
  arc(f.rx - w, f.ry - w, brushColor);
  if (3 * w <= f.thickness && f.rx - 2 * w > 0 && f.ry - 2 * w > 0)
    arc(f.rx - 2 * w, f.ry - 2 * w, penColor);
}

void BoxShapeEx::drawOverline(grphcs::IGraphics& target, uint32_t penColor,
                              const BoxFrameGeometry& f) const {
  com::ComPtr<grphcs::GraphicsPath> path = newPath(target);
  if (!path) return;
  addOuterArc(*path, f, false);
  stroke(target, framePen(penColor, m_width, grphcs::kPenInset), path.get());
}

void BoxShapeEx::drawDouble(grphcs::IGraphics& target, uint32_t penColor, uint32_t brushColor,
                            const BoxFrameGeometry& f) const {
  const grphcs::PenSpec outline = framePen(penColor, m_width, grphcs::kPenInset);
  strokeBand(target, outline, f);
  const float w = static_cast<float>(static_cast<uint32_t>(m_width));
  const double length = ellipseArcLength(f.rx, f.ry, f.startAngle, f.endAngle);
  // Both the thickness and the rim's length must hold the extra strokes. With width 2, the
  // brush-coloured band needs at least 8 of each and the second outline at least 12.
  if (!(4 * w <= f.thickness && 4 * w <= length)) return;
  // The distances from the centre to the rim's two ends turn a pixel offset into an angle in
  // inset. They are divisors there, hence the check for zero.
  const float r0 = std::hypotf(f.rx * std::cos(f.startAngle), f.ry * std::sin(f.startAngle));
  const float r1 = std::hypotf(f.rx * std::cos(f.endAngle), f.ry * std::sin(f.endAngle));
  if (!(r0 > 0.0f) || !(r1 > 0.0f)) return;
  auto inset = [&](float k) {
    BoxFrameGeometry band = f;
    band.rx = f.rx - k * w;
    band.ry = f.ry - k * w;
    // Moves the start edge k widths along the rim, and the end edge moves the same way towards it.
    // With r0 100, width 2 and k 1 the start angle grows by 0.02.
    band.startAngle = f.startAngle + k * w / r0;
    band.endAngle = f.endAngle - k * w / r1;
    band.thickness = f.thickness + 2 * k * w;
    return band;
  };
  strokeBand(target, framePen(brushColor, m_width, grphcs::kPenInset), inset(1));
  // Comes after the brush-coloured band so that the second outline lies on top where the two
  // strokes touch.
  if (6 * w <= f.thickness && 6 * w <= length) strokeBand(target, outline, inset(2));
}

void BoxShapeEx::paint(const RenderTransform& context) {
  BoxFrameGeometry frame;
  // Without a usable geometry frame holds only its defaults, so nothing may be drawn from it.
  if (!frameGeometry(frame)) return;
  uint32_t brushColor = 0;
  uint32_t penColor = 0;
  frameColours(brushColor, penColor);
  if (!context.target) return;
  grphcs::IGraphics& target = *context.target;
  switch (m_kind) {
    case kSingle:
      strokeBand(target, framePen(penColor, m_width, grphcs::kPenInset), frame);
      break;
    case kRaised:
    case kSunken:
      drawRelief(target, penColor, brushColor, frame);
      break;
    case kUnderline:
      if (com::ComPtr<grphcs::GraphicsPath> path = newPath(target)) {
        addInnerArc(*path, frame, frame.rx, frame.ry, frame.startAngle, frame.endAngle);
        stroke(target, framePen(penColor, m_width, grphcs::kPenInset), path.get());
      }
      break;
    case kDoubleUnderline:
      drawDoubleUnderline(target, penColor, brushColor, frame);
      break;
    case kOverline:
      drawOverline(target, penColor, frame);
      break;
    case kDouble:
      drawDouble(target, penColor, brushColor, frame);
      break;
    default:
      break;
  }
}

}  // namespace chart
