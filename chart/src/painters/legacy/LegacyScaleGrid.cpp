/*
 * Draws the value steps and category lines of the older scales straight onto the target, using
 * pens, fonts and counts that the constructor takes once from the chart and its calculation.
 * paintScalesLegacy picks one value routine by chart type and then, for the axis types, adds the
 * category lines over it. The routines walk the scale in unrounded pixels and round each position
 * on its own, so rounding errors do not add up. In the 3-D variants a step is a bent line through
 * three points: along the side wall by the depth, then across the back wall.
 */
#include "painters/legacy/LegacyScalePainter.h"

// The grid of the older scales: value steps, category lines, the back walls of the 3-D columns
// and bars and the radar rings.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

using ct = ChartType;

constexpr int32_t kLabelsNone = 1;
constexpr int32_t kGridShow = 0;
constexpr int32_t kGridDontShow = 1;
constexpr int32_t kRadarPolygon = 1;

bool isPercentType(ChartType type) {
  return type == ct::NormalizedArea || type == ct::NormalizedColumn ||
         type == ct::NormalizedColumn3D || type == ct::NormalizedBar || type == ct::NormalizedBar3D;
}

}  // namespace

// Picks the percent step for labels of size s when 100 percent is P pixels long. Each test is
// reached only if the steps of its result have room for a label: with s = 12 and P = 200, 10 * 12
// fits but 20 * 12 does not, so the step is 10, or 20 pixels. Every result is at least 1 and
// divides 100, so the loops that add it end exactly on 100.
int32_t legacyPercentStep(double s, double P) {
  if (2 * s > P) return 100;
  if (4 * s > P) return 50;
  if (5 * s > P) return 25;
  if (10 * s > P) return 20;
  if (20 * s > P) return 10;
  if (50 * s > P) return 5;
  if (100 * s > P) return 2;
  return 1;
}

LegacyScalePainter::LegacyScalePainter(const PaintContext& context)
    : m_context(context), m_type(ChartType::Line) {
  // Without all three pointers the members below are not filled in; paintScalesLegacy repeats the
  // test before it uses any of them.
  if (!context.chart || !context.calculation || !context.target) return;
  const ChartSource& chart = *context.chart;
  const ChartCalculator& c = *context.calculation;
  m_type = chartTypeOf(chart.properties().ChartType);
  m_values = chart.scale(ChartScaleRole::Values);
  m_points = chart.scale(ChartScaleRole::Points);
  m_valuesGrid.present = chart.makeScaleGridPen(m_values, context.monochrome, m_valuesGrid.spec);
  m_valuesLine.present = chart.makeScaleLinePen(m_values, context.monochrome, m_valuesLine.spec);
  m_pointsGrid.present = chart.makeScaleGridPen(m_points, context.monochrome, m_pointsGrid.spec);
  m_pointsLine.present = chart.makeScaleLinePen(m_points, context.monochrome, m_pointsLine.spec);
  // The edge pens are copies of the line pens, present flag included, so this has to run after the
  // line pens are made. Square caps run past the end points and close the corners where wall edges
  // meet.
  for (auto [from, to] :
       {std::pair{&m_valuesLine, &m_valuesEdge}, std::pair{&m_pointsLine, &m_pointsEdge}}) {
    *to = *from;
    to->spec.startCap = to->spec.endCap = grphcs::kCapSquare;
    to->spec.dashCap = grphcs::kCapRound;
  }
  m_hasValuesFont =
      m_values && SUCCEEDED(chart.scaleLabelFont(context.target, m_values, 0.0, m_valuesFont));
  m_hasPointsFont =
      m_points && SUCCEEDED(chart.scaleLabelFont(context.target, m_points, 0.0, m_pointsFont));
  // The font turned by 90 degrees is requested only when the calculation has turned the point
  // labels.
  m_hasPointsTurnedFont =
      c.pointLabelsTurned && m_points &&
      SUCCEEDED(chart.scaleLabelFont(context.target, m_points, 90.0, m_pointsTurnedFont));
  m_valuesColor = chart.scaleLabelColor(m_values, context.monochrome);
  m_pointsColor = chart.scaleLabelColor(m_points, context.monochrome);
  m_seriesCount = chart.seriesCountInUse();
  m_pointCount = chart.pointCountInUse();
  // Zero for flat types, so code that adds the depth without testing for 3-D still lands on the
  // flat position.
  m_depth = c.columns3D ? c.tenPixelsScaledWhenEnabled() : 0;
  // The scale may run on past its last whole step, and the wall edges are lengthened by this much.
  // With a span of 5.5 steps, 5 whole steps and 30 pixels per step it is 15 pixels.
  m_beyondLastStep = roundPixel((c.scaleSpanSteps - c.scaleStepCount) * c.stepLength);
}

// Tests the pen here, so callers can pass a pen that is not present and get no line.
void LegacyScalePainter::line(const Pen& pen, int32_t x1, int32_t y1, int32_t x2,
                              int32_t y2) const {
  if (pen.present) m_context.target->drawLine(&pen.spec, core::Point(x1, y1), core::Point(x2, y2));
}

void LegacyScalePainter::polyline(const Pen& pen, const core::Point& a, const core::Point& b,
                                  const core::Point& c) const {
  line(pen, a.x, a.y, b.x, b.y);
  line(pen, b.x, b.y, c.x, c.y);
}

// True only for the explicit hide mode; a chart without a values scale counts as not hidden.
// Hiding does not remove all lines: the axis routines keep ticks or the outer steps.
bool LegacyScalePainter::valuesGridHidden() const {
  return m_values && m_values->getGridLinesShowMode() == kGridDontShow;
}

// A missing scale counts as labels off, so callers need no null test of their own.
bool LegacyScalePainter::labelsOff(ChartScaleView scale) const {
  return !scale || scale->getScaleLabelLocation() == kLabelsNone;
}

// Works from the step number, not from a running sum. With scaleMinSteps = -2 and scaleStep = 5,
// step 3 reads (-2 + 3) * 5 = 5.
tql::WString LegacyScalePainter::stepText(int32_t i) const {
  const ChartCalculator& c = *m_context.calculation;
  if (!m_values) return tql::WString();
  return m_context.chart->formatScaleNumber(m_values->getLabelFormat(),
                                            (c.scaleMinSteps + core::Numeric(i)) * c.scaleStep);
}

tql::WString LegacyScalePainter::percentText(int32_t value) const {
  if (!m_values) return tql::WString();
  return m_context.chart->formatScaleNumber(m_values->getLabelFormat(), core::Numeric(value)) +
         u"%";
}

// Empty text and a failed measurement both give 0, which callers take as a label that needs no
// room.
int32_t LegacyScalePainter::textWidth(const tql::WString& text, const core::KyLogFont& font) const {
  core::Rect box;
  if (text.empty() || FAILED(m_context.target->measureText(text.data(), -1, 0, 0, font, 1, &box)))
    return 0;
  return box.width();
}

void LegacyScalePainter::paintScalesLegacy() const {
  if (!m_context.chart || !m_context.calculation || !m_context.target) return;
  // Without series or points there is nothing to lay out, so not even the frame is drawn.
  if (m_seriesCount <= 0 || m_pointCount <= 0) return;
  switch (m_type) {
    case ct::Bar:
    case ct::StackedBar:
      valuesGridBars();
      break;
    case ct::Column3D:
    case ct::StackedColumn3D:
      valuesGridColumns3D();
      break;
    case ct::NormalizedArea:
    case ct::NormalizedColumn:
    case ct::NormalizedColumn3D:
      valuesGridPercentColumns();
      break;
    case ct::Bar3D:
    case ct::StackedBar3D:
      valuesGridBars3D();
      break;
    case ct::NormalizedBar:
    case ct::NormalizedBar3D:
      valuesGridPercentBars();
      break;
    // These tests are not exclusive by form: each family predicate is asked in turn, and the flat
    // grid serves the axis types that have no case above.
    default:
      if (isAxisFamilyType(m_type)) valuesGridFlat();
      if (isRadarType(m_type)) radarRings();
      if (isIsometricType(m_type)) isometricFrame();
      break;
  }
  // Runs after the value grid, so category lines lie on top where the two cross.
  if (isAxisFamilyType(m_type)) pointsGrid();
}

void LegacyScalePainter::valuesGridFlat() const {
  if (!m_valuesGrid.present) return;
  const ChartCalculator& c = *m_context.calculation;
  const int32_t x1 = c.originX - 1;
  const int32_t x2 = c.plotRect.right - 1 - c.lastLabelMargin;
  // With the grid hidden, each step shrinks to a tick one pixel long, just left of the origin.
  const bool hidden = valuesGridHidden();
  double y = c.originY;
  for (int32_t i = 0; i <= c.scaleStepCount; ++i, y -= c.stepLength) {
    // The base step gets no line here, not even a tick.
    if (i == c.baseStepIndex) continue;
    const int32_t Y = roundPixel(y);
    line(m_valuesGrid, x1, Y, hidden ? x1 + 1 : x2, Y);
  }
}

// The flat bar version has its values running to the right, so the lines are upright and reach
// over the height of all categories. They start one pixel below the origin.
void LegacyScalePainter::valuesGridBars() const {
  const ChartCalculator& c = *m_context.calculation;
  const int32_t top = c.originY - roundPixel((c.categoryStep + c.categoryGroupGap) * m_pointCount);
  const bool hidden = valuesGridHidden();
  double x = c.originX;
  for (int32_t i = 0; i <= c.scaleStepCount; ++i, x += c.stepLength) {
    const int32_t X = roundPixel(x);
    // The base step keeps its tick but loses the long line, unlike in valuesGridFlat, which skips
    // it altogether.
    const int32_t end = (hidden || i == c.baseStepIndex) ? c.originY - 1 : top;
    line(m_valuesGrid, X, c.originY + 1, X, end);
  }
}

void LegacyScalePainter::valuesGridColumns3D() const {
  const ChartCalculator& c = *m_context.calculation;
  const int32_t d = m_depth;
  const int32_t N = c.scaleStepCount;
  const bool hidden = valuesGridHidden();
  const int32_t right = c.plotRect.right - 1;
  // A is on the front at the axis, B is the same height on the back wall, moved right and up by
  // the depth, and C is the right end of the back wall. With origin x 50, depth 10 and Y = 200, A
  // is (50, 200) and B is (60, 190).
  auto corners = [&](int32_t Y, core::Point& A, core::Point& B, core::Point& C) {
    A = core::Point(c.originX, Y);
    B = core::Point(c.originX + d, Y - d);
    C = core::Point(right, Y - d);
  };
  core::Point A, B, C, C0, BN, CN;
  double y = c.originY;
  for (int32_t i = 0; i <= N; ++i, y -= c.stepLength) {
    corners(roundPixel(y), A, B, C);
    if (i == 0) C0 = C;
    if (i == N) {
      BN = B;
      CN = C;
    }
    // A hidden grid still shows the first, last and base steps. The test stands after the corners
    // are saved, since the wall edges below need them.
    if (hidden && i != 0 && i != N && i != c.baseStepIndex) continue;
    polyline(i == c.baseStepIndex && m_pointsEdge.present ? m_pointsEdge : m_valuesGrid, A, B, C);
  }
  // The two upright edges of the back wall, from the lowest step up past the last one to the true
  // end of the scale.
  line(m_valuesEdge, C0.x, C0.y, CN.x, CN.y - m_beyondLastStep);
  line(m_valuesEdge, BN.x, C0.y, BN.x, BN.y - m_beyondLastStep);
  // An index of -1 matches no step in the loop, so the base line is drawn here on its own, at its
  // pixel distance from the origin.
  if (c.baseStepIndex == -1 && m_pointsEdge.present) {
    corners(c.originY - roundPixel(c.clampedBaseCoordinate), A, B, C);
    polyline(m_pointsEdge, A, B, C);
  }
}

// For percent types stepLength is the length of one percent, hence the factors 100 and k. The flat
// types share the code with a depth of 0, where A and B coincide and the bent line becomes a
// straight one.
void LegacyScalePainter::valuesGridPercentColumns() const {
  const ChartCalculator& c = *m_context.calculation;
  const int32_t d = c.columns3D ? m_depth : 0;
  const int32_t k = legacyPercentStep(c.valuesScaleFontHeight, 100 * c.stepLength);
  const bool hidden = valuesGridHidden();
  const int32_t right = c.plotRect.right - 1;
  core::Point B0, C0, BL, CL;
  double y = c.originY;
  for (int32_t v = 0; v <= 100; v += k, y -= k * c.stepLength) {
    const int32_t Y = roundPixel(y);
    const core::Point A(c.originX, Y), B(c.originX + d, Y - d), C(right, Y - d);
    if (v == 0) {
      B0 = B;
      C0 = C;
    }
    // Overwritten on each pass, so after the loop these hold the corners of the 100 percent line.
    BL = B;
    CL = C;
    if (hidden && v != 0 && v != 100) continue;
    polyline(v == 0 && c.columns3D && m_pointsEdge.present ? m_pointsEdge : m_valuesGrid, A, B, C);
  }
  if (!c.columns3D) return;
  line(m_valuesEdge, C0.x, C0.y, CL.x, CL.y);
  line(m_valuesEdge, B0.x, C0.y, BL.x, BL.y);
}

void LegacyScalePainter::valuesGridBars3D() const {
  const ChartCalculator& c = *m_context.calculation;
  const int32_t d = m_depth;
  const int32_t N = c.scaleStepCount;
  const int32_t h = roundPixel((c.categoryStep + c.categoryGroupGap) * m_pointCount);
  const bool hidden = valuesGridHidden();
  // The columns' corners turned on their side: A is on the front of the floor, B at the back of
  // it, and C at the top of the back wall.
  auto corners = [&](int32_t X, core::Point& A, core::Point& B, core::Point& C) {
    A = core::Point(X, c.originY);
    B = core::Point(X + d, c.originY - d);
    C = core::Point(X + d, c.originY - h - d);
  };
  core::Point A, B, C, B0, C0, CN;
  double x = c.originX;
  for (int32_t i = 0; i <= N; ++i, x += c.stepLength) {
    corners(roundPixel(x), A, B, C);
    if (i == 0) {
      B0 = B;
      C0 = C;
    }
    if (i == N) CN = C;
    if (hidden && i != 0 && i != N && i != c.baseStepIndex) continue;
    // The first step is drawn with the category pen as well as the base step, because the side
    // wall stands there.
    const bool base = i == 0 || i == c.baseStepIndex;
    polyline(base && m_pointsEdge.present ? m_pointsEdge : m_valuesGrid, A, B, C);
  }
  // The slanting top edge of the side wall, from front to back. The next two lines are the top and
  // bottom edges of the back wall.
  line(m_pointsEdge, C0.x - d, C0.y + d, C0.x, C0.y);
  line(m_valuesEdge, C0.x, C0.y, CN.x + m_beyondLastStep, CN.y);
  line(m_valuesEdge, B0.x, B0.y, CN.x + m_beyondLastStep, B0.y);
  if (c.baseStepIndex == -1 && m_pointsEdge.present) {
    corners(c.originX + roundPixel(c.clampedBaseCoordinate), A, B, C);
    polyline(m_pointsEdge, A, B, C);
  }
}

void LegacyScalePainter::valuesGridPercentBars() const {
  const ChartCalculator& c = *m_context.calculation;
  const int32_t d = c.columns3D ? m_depth : 0;
  const int32_t h = roundPixel((c.categoryStep + c.categoryGroupGap) * m_pointCount);
  double size = c.valuesScaleFontHeight;
  // Labels stand side by side here, so their width decides the step, and 100% is the widest that
  // is measured. Font height remains the size when labels are off or there is no font. A 30 pixel
  // label on a 200 pixel scale gives a step of 20, or 40 pixels.
  if (!labelsOff(m_values) && m_hasValuesFont) size = textWidth(percentText(100), m_valuesFont);
  const int32_t k = legacyPercentStep(size, 100 * c.stepLength);
  const bool hidden = valuesGridHidden();
  core::Point B0, C0, CL;
  double x = c.originX;
  for (int32_t v = 0; v <= 100; v += k, x += k * c.stepLength) {
    const int32_t X = roundPixel(x);
    const core::Point A(X, c.originY), B(X + d, c.originY - d), C(X + d, c.originY - h - d);
    if (v == 0) {
      B0 = B;
      C0 = C;
    }
    CL = C;
    if (hidden && v != 0 && v != 100) continue;
    // With a category pen the zero line belongs to that pen: it is drawn for 3-D and left out for
    // flat bars.
    if (v == 0 && m_pointsEdge.present) {
      if (c.columns3D) polyline(m_pointsEdge, A, B, C);
      continue;
    }
    polyline(m_valuesGrid, A, B, C);
  }
  if (c.columns3D) {
    line(m_pointsEdge, C0.x - d, C0.y + d, C0.x, C0.y);
    line(m_valuesEdge, C0.x, C0.y, CL.x, CL.y);
  }
  // Outside the 3-D test on purpose of layout: with a depth of 0 this line runs along the origin's
  // height.
  line(m_valuesEdge, B0.x, B0.y, CL.x, B0.y);
}

// Lines go between categories, so there is one fewer than there are categories. The grid needs the
// explicit show mode, whereas the value grid only tests for the hide mode.
void LegacyScalePainter::pointsGrid() const {
  if (!m_points || m_points->getGridLinesShowMode() != kGridShow || !m_pointsGrid.present) return;
  const ChartCalculator& c = *m_context.calculation;
  const double pitch = c.categoryStep + c.categoryGroupGap;
  const double span = isPercentType(m_type) ? 100 * c.stepLength : c.stepLength * c.scaleSpanSteps;
  const int32_t d = m_depth;
  // Line and area types space their lines by categoryStep alone, without the group gap. Five
  // points at 40 pixels give four lines, 40, 80, 120 and 160 pixels from the origin.
  if (isLineOrAreaAxisType(m_type)) {
    const int32_t x0 = truncatePixel(c.originX + c.categoryStep + 0.5);
    const int32_t top = truncatePixel(c.originY - span + 0.5);
    for (int32_t j = 0; j <= m_pointCount - 2; ++j) {
      // The product is taken in float, which can fall on another pixel than double would near a
      // half.
      const int32_t dx = roundPixel(static_cast<float>(j) * static_cast<float>(c.categoryStep));
      line(m_pointsGrid, x0 + dx, c.originY, x0 + dx, top);
    }
    return;
  }
  if (isBarType(m_type)) {
    int32_t ay = truncatePixel(c.originY - c.categoryStep - c.categoryGroupGap + 0.5);
    int32_t xR = truncatePixel(c.originX + span + 0.5);
    const int32_t xB = isPercentType(m_type)
                           ? c.originX
                           : truncatePixel(c.clampedBaseCoordinate + c.originX + 0.5);
    int32_t xL = c.originX;
    // The long lines lie on the back wall, so their ends move right and up by the depth.
    if (c.columns3D) {
      xL += d;
      xR += d;
      ay -= d;
    }
    for (int32_t j = 0; j <= m_pointCount - 2; ++j) {
      const int32_t Y = truncatePixel(ay - j * pitch + 0.5);
      line(m_pointsGrid, xL, Y, xR, Y);
      if (!c.columns3D || !m_pointsEdge.present) continue;
      // Carries the line along the depth at the base value, from front to back. If the base is
      // away from the origin, the side wall gets such a line too.
      line(m_pointsGrid, xB, Y + d, xB + d, Y);
      if (!isPercentType(m_type) && xB != c.originX)
        line(m_pointsGrid, c.originX, Y + d, c.originX + d, Y);
    }
    return;
  }
  const double ax = c.originX + c.categoryStep + c.categoryGroupGap;
  int32_t top = truncatePixel(c.originY - span + 0.5);
  const int32_t yB =
      isPercentType(m_type) ? c.originY : truncatePixel(c.originY - c.clampedBaseCoordinate + 0.5);
  if (c.columns3D) top -= d;
  // Stock types count four points to a group: 20 points give 19 / 4 = 4 lines, which separate five
  // groups.
  const int32_t n = isStockType(m_type) ? (m_pointCount - 1) / 4 : m_pointCount - 1;
  for (int32_t j = 0; j < n; ++j) {
    const int32_t X = truncatePixel(ax + j * pitch + 0.5);
    line(m_pointsGrid, X, c.originY, X, top);
    if (c.columns3D && m_pointsEdge.present) line(m_pointsGrid, X - d, yB, X, yB - d);
  }
}

void LegacyScalePainter::radarRings() const {
  const ChartCalculator& c = *m_context.calculation;
  if (!c.radarAngles || m_pointCount <= 0 || valuesGridHidden() || !m_valuesGrid.present) return;
  const bool polygon = m_context.chart->properties().RadarChartScaleType == kRadarPolygon;
  const double cx = c.originX;
  const double cy = c.originY;
  // Angle 0 points straight up and growing angles turn clockwise, since y grows downwards.
  auto at = [&](double a, double r) {
    return core::Point(roundPixel(cx + r * std::sin(a)), roundPixel(cy - r * std::cos(a)));
  };
  // For polygons this draws one side, from this spoke to the next, and the loop over the spokes
  // closes the ring. For circles one call draws the whole ring, so a single pass is enough.
  auto ring = [&](double a, double r) {
    if (polygon) {
      const core::Point p = at(a, r), q = at(a + c.radarAngleStep, r);
      line(m_valuesGrid, p.x, p.y, q.x, q.y);
    } else {
      const int32_t R = roundPixel(r);
      m_context.target->drawArc(&m_valuesGrid.spec, c.originX - R, c.originY - R, 2 * R, 2 * R, 0.0,
                                360.0);
    }
  };
  const int32_t spokes = polygon ? m_pointCount : 1;
  double a = 0.0;
  for (int32_t j = 0; j < spokes; ++j, a += c.radarAngleStep) {
    if (m_type == ct::RadarNormalizedArea) {
      // The radius is the length of 100 percent here. The loop starts at k, as a ring at 0 would
      // be a point.
      const int32_t k = legacyPercentStep(c.valuesScaleFontHeight, c.radarRadius);
      double r = k * c.stepLength;
      for (int32_t v = k; v <= 100; v += k, r += k * c.stepLength) ring(a, r);
      continue;
    }
    // Made anew for each spoke: the same sequence of flags then selects the same rings on every
    // spoke, and the polygon sides join up.
    LegacyStepThinning thinning;
    double r = c.stepLength;
    for (int32_t i = 1; i <= c.scaleStepCount; ++i, r += c.stepLength)
      if (thinning.keep(r < c.valuesScaleFontHeight)) ring(a, r);
  }
}

void paintLegacyScales(const PaintContext& context) {
  LegacyScalePainter(context).paintScalesLegacy();
}

}  // namespace chart
