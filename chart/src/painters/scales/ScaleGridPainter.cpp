/*
 * Draws a chart's grid lines in three independent passes: at the value steps, at the categories
 * and, for the 3-D graphs, at the series positions. Each pass returns early when a scale it needs,
 * the grid pen or the grid mode rules it out, then branches by chart type; a type that no branch
 * takes gets no lines. The calculation must be complete before a pass runs, as it is only read
 * here. Lines that would fall on a drawn scale line are mostly left out, and plots with depth get
 * extra slanted segments running d pixels right and up.
 */
#include "painters/scales/ScaleGridPainter.h"

#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/IsometricElement.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "painters/scales/ScaleLabelGenerator.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr double kDoubleEpsilon = 2.220446049250313e-16;
constexpr int32_t kGridShow = 0;
constexpr int32_t kGridDontShow = 1;
constexpr int32_t kScaleAuto = 0;
constexpr int32_t kScaleAtBaseValue = 1;
constexpr int32_t kScaleAtEdge = 2;
constexpr int32_t kRadarPolygonScale = 1;
constexpr int32_t kMirroredOrientation = 1;

core::Point at(double x, double y) { return core::Point(roundPixel(x), roundPixel(y)); }

core::Point shifted(const core::Point& p, int32_t dx, int32_t dy) {
  return core::Point(addPixels(p.x, dx), addPixels(p.y, dy));
}

core::Point firstPoint(const PaintContext& context, ChartScaleView scale) {
  core::Point first;
  core::Point second;
  context.calculation->result().scaleLine(*context.chart, scale, first, second);
  return first;
}

/// The families of the value grid: the value axis upright or lying (bars).
bool hasUprightValueAxis(ChartType type) {
  // NormalizedArea counts as a line or area type but does not take the upright branch, while
  // drawPointGridLines tests isLineOrAreaAxisType alone and still gives it category lines.
  return (isLineOrAreaAxisType(type) && type != ChartType::NormalizedArea) || isColumnType(type) ||
         isStockType(type);
}

bool hasColumnCategories(ChartType type) { return isColumnType(type) || isStockType(type); }

/// What every grid reads of the calculation: the value step S, the span E in steps, the
/// category step C, the origin, the 3-D depth d and whether the plot has depth.
struct GridGeometry {
  // The member order matters: the drawing methods unpack this struct by position into S, E, C, ox,
  // oy, d and is3D.
  double S;
  // May have a fraction: with S 40 and E 4.5 the scale is 180 pixels long, while with a step count
  // of 4 the last value line lies at 160.
  double E;
  double C;
  int32_t ox;
  int32_t oy;
  int32_t d;
  bool is3D;
};

GridGeometry geometryOf(const ChartCalculator& calc) {
  return GridGeometry{
      calc.stepLength, calc.scaleSpanSteps, calc.categoryStep + calc.categoryGroupGap,
      calc.originX,    calc.originY,        calc.tenPixelsScaledWhenEnabled(),
      calc.columns3D};
}

}  // namespace

ChartScaleView ScaleGridPainter::scale(ChartScaleRole role) const {
  return m_context.chart->scale(role);
}

bool ScaleGridPainter::hasScaleLine(ChartScaleView scale) const {
  grphcs::PenSpec pen;
  return m_context.chart->makeScaleLinePen(scale, m_context.monochrome, pen);
}

// The role serves as the index into isometricElements, so the slots must follow the numbering of
// ChartScaleRole. The fallback counts only when that slot is absent or empty; without either the
// step is 1.
int32_t ScaleGridPainter::gridStep(ChartScaleRole role, ChartScaleView fallback) const {
  const auto& elements = m_context.calculation->isometricElements;
  const std::size_t slot = static_cast<std::size_t>(role);
  double step = 1.0;
  if (slot < elements.size() && elements[slot])
    step = elements[slot]->effectiveStep();
  else if (fallback)
    step = fallback->getScaleStep().toDouble();
  // The grid loops advance by this value, so a step of 0 would never end them; 0.3 rounds to 0 and
  // is returned as 1.
  const int32_t rounded = roundPixel(step);
  return rounded < 1 ? 1 : rounded;
}

bool ScaleGridPainter::isNearPointsAxis(int32_t i, double position, int32_t axisCoordinate,
                                        bool pointsHaveLine) const {
  const int32_t location = scale(ChartScaleRole::Points)->getScaleLocation();
  if (location < kScaleAuto || location > kScaleAtEdge) return false;
  if (location == kScaleAtEdge) return pointsHaveLine && i == 0;
  if (!pointsHaveLine) return false;
  return i == m_context.calculation->baseStepIndex ||
         std::fabs(static_cast<float>(position) - static_cast<float>(axisCoordinate)) < 2.0f;
}

// k is a category index, not a count of drawn lines, so with a grid step above 1 the walk can pass
// the axis category without ever matching it.
bool ScaleGridPainter::isOnValuesAxis(int32_t k, bool valuesHaveLine) const {
  switch (scale(ChartScaleRole::Values)->getScaleLocation()) {
    case kScaleAuto:
    case kScaleAtEdge:
      return valuesHaveLine && k == 0;
    case kScaleAtBaseValue:
      return valuesHaveLine && k == m_context.calculation->valueAxisCategoryPosition;
    default:
      return false;
  }
}

// The pen comes by value, so the square caps stay out of the caller's pen and the lines it draws
// next.
void ScaleGridPainter::drawSideSegment(grphcs::PenSpec pen, const core::Point& from,
                                       const core::Point& to) const {
  pen.startCap = grphcs::kCapSquare;
  pen.endCap = grphcs::kCapSquare;
  m_context.target->drawLine(&pen, from, to);
}

void ScaleGridPainter::drawValueGridLines() const {
  const ChartSource& chart = *m_context.chart;
  const ChartCalculator& calc = *m_context.calculation;
  grphcs::IGraphics& target = *m_context.target;
  ChartScaleView values = scale(ChartScaleRole::Values);
  ChartScaleView points = scale(ChartScaleRole::Points);
  if (!values || !points) return;
  const int32_t pointCount = chart.pointCountInUse();
  if (chart.seriesCountInUse() <= 0 || pointCount <= 0) return;
  grphcs::PenSpec pen;
  if (!chart.makeScaleGridPen(values, m_context.monochrome, pen)) return;
  if (values->getGridLinesShowMode() == kGridDontShow) return;
  const int32_t steps = calc.scaleStepCount;
  // Up to steps + 1 lines are drawn, so this is the same bound that makeValueLabels puts on its
  // labels: a scale too long to label gets no value grid either.
  if (steps < 0 || steps >= ScaleLabelGenerator::kMaxValueLabels) return;
  const bool pointsHaveLine = hasScaleLine(points);
  const bool valuesHaveLine = hasScaleLine(values);
  const ChartType type = chartTypeOf(chart.properties().ChartType);
  const auto [S, E, C, ox, oy, d, is3D] = geometryOf(calc);
  // The top line is the scale's end only when the scale ends on a whole step.
  const bool endsBetweenSteps = std::fabs(E - steps) > kDoubleEpsilon;
  const core::Point pointsAxis = firstPoint(m_context, points);
  const core::Point valuesAxis = firstPoint(m_context, values);

  if (hasUprightValueAxis(type)) {
    const double x1 = ox + C * calc.getCategorySlotCount();
    double y = oy;
    for (int32_t i = 0; i <= steps; ++i, y -= S) {
      if (isNearPointsAxis(i, y, pointsAxis.y, pointsHaveLine)) continue;
      target.drawLine(&pen, shifted(at(ox, y), d, -d), shifted(at(x1, y), d, -d));
      if (!is3D) continue;
      if ((i != 0 && (i != steps || endsBetweenSteps)) || !valuesHaveLine) {
        const core::Point from(valuesAxis.x, roundPixel(y));
        drawSideSegment(pen, from, shifted(from, d, -d));
      }
    }
    return;
  }
  if (isBarType(type)) {
    const double y1 = oy - C * calc.getCategorySlotCount();
    double x = ox;
    for (int32_t i = 0; i <= steps; ++i, x += S) {
      const bool isSkipped = isNearPointsAxis(i, x, pointsAxis.x, pointsHaveLine);
      if (!isSkipped) target.drawLine(&pen, shifted(at(x, oy), d, -d), shifted(at(x, y1), d, -d));
      // Differs from the upright case: the two ends never get a segment, whether or not the values
      // scale has a line, and a line skipped beside the points axis still goes on to its segment.
      if (!is3D || i == 0 || (i == steps && !endsBetweenSteps)) continue;
      // A drawn line gets its wall segment only beside a drawn points scale line.
      if (!isSkipped && !pointsHaveLine) continue;
      const core::Point from(roundPixel(x), valuesAxis.y);
      drawSideSegment(pen, from, shifted(from, d, -d));
    }
    return;
  }
  if (isIsometricType(type)) {
    const bool mirrored = chart.properties().Orientation != 0;
    const double depthX = calc.isoDepthCos * calc.isoDepthLength;
    // Screen y grows downwards, so with positive depth values the depth edge runs down from the
    // origin, to the left normally and to the right when mirrored; the front edge goes the
    // opposite way.
    const int32_t backX = addPixels(ox, roundPixel(mirrored ? depthX : -depthX));
    const int32_t backY = addPixels(oy, roundPixel(calc.isoDepthSin * calc.isoDepthLength));
    const int32_t rightX =
        addPixels(ox, roundPixel(mirrored ? -calc.isoFrontWidth : calc.isoFrontWidth));
    for (int32_t i = 0; i <= steps; ++i) {
      const double h = i * S;
      const core::Point line[3] = {core::Point(backX, roundPixel(backY - h)),
                                   core::Point(ox, roundPixel(oy - h)),
                                   core::Point(rightX, roundPixel(oy - h))};
      target.drawPolyline(&pen, line, 3);
    }
    return;
  }
  if (isRadarType(type) && calc.radarAngles) {
    if (chart.properties().RadarChartScaleType == kRadarPolygonScale) {
      for (int32_t ring = 1; ring <= steps; ++ring) {
        const double rho = ring * S;
        double from = 0.0;
        for (int32_t k = 0; k < pointCount; ++k) {
          const double to = from + calc.radarAngleStep;
          // Angle 0 points straight up and angles grow clockwise on screen: rho 50 at a quarter
          // turn gives (ox + 50, oy). Carrying the end angle over as the next start makes
          // neighbouring sides share their corner exactly.
          target.drawLine(&pen, at(ox + rho * std::sin(from), oy - rho * std::cos(from)),
                          at(ox + rho * std::sin(to), oy - rho * std::cos(to)));
          from = to;
        }
      }
      return;
    }
    for (int32_t ring = 1; ring <= steps; ++ring) {
      const int32_t rho = roundPixel(ring * S);
      target.drawEllipseRect(&pen,
                             core::Rect(addPixels(ox, -int64_t{rho}), addPixels(oy, -int64_t{rho}),
                                        addPixels(ox, rho), addPixels(oy, rho)));
    }
  }
}

void ScaleGridPainter::drawPointGridLines() const {
  const ChartSource& chart = *m_context.chart;
  const ChartCalculator& calc = *m_context.calculation;
  grphcs::IGraphics& target = *m_context.target;
  ChartScaleView points = scale(ChartScaleRole::Points);
  ChartScaleView values = scale(ChartScaleRole::Values);
  ChartScaleView series = scale(ChartScaleRole::Series);
  if (!points || !values) return;
  if (points->getGridLinesShowMode() != kGridShow) return;
  grphcs::PenSpec pen;
  if (!chart.makeScaleGridPen(points, m_context.monochrome, pen)) return;
  const bool pointsHaveLine = hasScaleLine(points);
  const bool valuesHaveLine = hasScaleLine(values);
  const ChartType type = chartTypeOf(chart.properties().ChartType);
  const int32_t P = chart.pointCountInUse();
  const int32_t n = gridStep(ChartScaleRole::Points, hasColumnCategories(type) ? points : series);
  const auto [S, E, C, ox, oy, d, is3D] = geometryOf(calc);
  const core::Point axis = firstPoint(m_context, points);

  if (isLineOrAreaAxisType(type)) {
    for (int64_t k = 0; k < P; k += n) {
      const int32_t category = static_cast<int32_t>(k);
      if (isOnValuesAxis(category, valuesHaveLine)) continue;
      // Line and area categories lie categoryStep apart, without the group gap that C includes.
      const double x = ox + k * calc.categoryStep;
      target.drawLine(&pen, at(x, oy), at(x, oy - S * E));
    }
    return;
  }
  if (hasColumnCategories(type)) {
    const int32_t bottom = is3D ? addPixels(oy, -int64_t{d}) : oy;
    const int32_t top = addPixels(truncatePixel(oy - S * E + 0.5), is3D ? -int64_t{d} : 0);
    const double left = is3D ? double(ox) + d : double(ox);
    // P categories have P + 1 edges. Stock types hold four records per category, so 20 records
    // give 21 / 4 = 5 lines, one at the start of each category and none at the far end.
    const int64_t m = isStockType(type) ? (int64_t{P} + 1) / 4 : int64_t{P} + 1;
    for (int64_t k = 0; k < m; k += n) {
      const int32_t category = static_cast<int32_t>(k);
      const int32_t front = roundPixel(ox + k * C);
      if (!isOnValuesAxis(category, valuesHaveLine)) {
        const int32_t x = roundPixel(left + k * C);
        target.drawLine(&pen, core::Point(x, bottom), core::Point(x, top));
        // With a data table and a points axis more than a pixel off the floor, the floor gets its
        // own slanted line, joining the front edge to the foot of the grid line on the back wall.
        if (calc.showDataTable && is3D && std::abs(int64_t{axis.y} - oy) > 1)
          target.drawLine(&pen, core::Point(front, oy),
                          core::Point(addPixels(front, d), addPixels(oy, -int64_t{d})));
      }
      if (is3D && pointsHaveLine && k > 0 && k < m - 1) {
        const core::Point from(front, axis.y);
        drawSideSegment(pen, from, shifted(from, d, -d));
      }
    }
    return;
  }
  if (isBarType(type)) {
    const int32_t y0 = is3D ? addPixels(oy, -int64_t{d}) : oy;
    const int32_t x0 = is3D ? addPixels(ox, d) : ox;
    const int32_t right = addPixels(truncatePixel(ox + S * E + 0.5), is3D ? d : 0);
    const int64_t m = int64_t{P} + 1;
    const bool isTopDown = chart.isBarPointsOrderTopDown();
    for (int64_t k = 0; k < m; k += n) {
      // Top-down order walks the edges from the far end, so a step above 1 picks different ones:
      // for P 5 and n 2, j is 5, 3, 1 instead of 0, 2, 4.
      const int32_t j = static_cast<int32_t>(isTopDown ? m - 1 - k : k);
      const int32_t front = roundPixel(oy - double(j) * C);
      if (!isOnValuesAxis(j, valuesHaveLine)) {
        const int32_t y = roundPixel(y0 - double(j) * C);
        target.drawLine(&pen, core::Point(x0, y), core::Point(right, y));
        if (calc.showDataTable && is3D && std::abs(int64_t{axis.x} - ox) > 1)
          target.drawLine(&pen, core::Point(ox, front),
                          core::Point(addPixels(ox, d), addPixels(front, -int64_t{d})));
      }
      // Testing k rather than j is enough, since the reversed order only swaps the two end edges.
      if (is3D && pointsHaveLine && k > 0 && k < m - 1) {
        const core::Point from(axis.x, front);
        const core::Point to = shifted(from, d, -d);
        target.drawLine(&pen, from, to);
        drawSideSegment(pen, from, to);
      }
    }
    return;
  }
  if (isIsometricType(type)) {
    const int32_t orientation = chart.properties().Orientation;
    float px = -static_cast<float>(calc.isoDepthCos * C);
    if (orientation == kMirroredOrientation) px = -px;
    const float py = static_cast<float>(calc.isoDepthSin * C);
    const int32_t rightX =
        addPixels(ox, roundPixel(orientation != 0 ? -calc.isoFrontWidth : calc.isoFrontWidth));
    const int32_t top = addPixels(oy, -int64_t{roundPixel(S * E)});
    const int64_t m = calc.categoryColumns ? int64_t{P} + 1 : P;
    for (int64_t k = 0; k < m; k += n) {
      // The offset is rounded once per category and applied to all end points, so both lines meet
      // at the corner and stay parallel to those of the other categories.
      const int32_t qx = roundPixel(static_cast<float>(k) * px);
      const int32_t qy = roundPixel(static_cast<float>(k) * py);
      const core::Point corner = shifted(core::Point(ox, oy), qx, qy);
      target.drawLine(&pen, corner, shifted(core::Point(rightX, oy), qx, qy));
      target.drawLine(&pen, corner, shifted(core::Point(ox, top), qx, qy));
    }
  }
}

void ScaleGridPainter::drawSeriesGridLines() const {
  const ChartSource& chart = *m_context.chart;
  const ChartCalculator& calc = *m_context.calculation;
  if (!isIsometricType(chartTypeOf(chart.properties().ChartType))) return;
  ChartScaleView series = scale(ChartScaleRole::Series);
  ChartScaleView points = scale(ChartScaleRole::Points);
  if (!series || !points || series->getGridLinesShowMode() != kGridShow) return;
  grphcs::PenSpec pen;
  if (!chart.makeScaleGridPen(series, m_context.monochrome, pen)) return;
  const bool pointsHaveLine = hasScaleLine(points);
  const int32_t orientation = chart.properties().Orientation;
  const int32_t ox = calc.originX;
  const int32_t oy = calc.originY;
  const double depthX = calc.isoDepthCos * calc.isoDepthLength;
  const core::Point back(addPixels(ox, roundPixel(orientation != 0 ? depthX : -depthX)),
                         addPixels(oy, roundPixel(calc.isoDepthSin * calc.isoDepthLength)));
  const int32_t top = addPixels(oy, -int64_t{roundPixel(calc.stepLength * calc.scaleSpanSteps)});
  float step = static_cast<float>(calc.isoSeriesGroupGap + calc.columnWidth);
  if (orientation == kMirroredOrientation) step = -step;
  const int32_t n = gridStep(ChartScaleRole::Series, series);
  const int32_t positions = calc.displaySeriesCount;
  // The last depth line lies on the points scale's line when that stands on the floor.
  const bool isLastOnFloor = calc.pointsAxisValue == calc.scaleMin && pointsHaveLine;
  // The end is inclusive because the series positions have one more edge than their count. The
  // last edge is reached only when n divides positions: for 5 positions and n 2 the walk is 0, 2,
  // 4.
  for (int64_t k = 0; k <= positions; k += n) {
    const int32_t q = roundPixel(static_cast<float>(k) * step);
    const core::Point front(addPixels(ox, q), oy);
    if (!(k == positions && isLastOnFloor))
      m_context.target->drawLine(&pen, front, core::Point(addPixels(back.x, q), back.y));
    m_context.target->drawLine(&pen, front, core::Point(front.x, top));
  }
}

}  // namespace chart
