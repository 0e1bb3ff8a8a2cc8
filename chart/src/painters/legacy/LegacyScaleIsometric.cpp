/*
 * Draws the box of the 3-D graph types from three floor corners: O at the back, Q at the end of
 * the back wall and R at the front of the side wall. isometricFrame computes the corners, draws
 * steps, value labels and edges, and then passes the corners on to the label and grid methods.
 * Orientation mirrors everything left to right, through a sign on horizontal distances and a
 * choice of box sides. The front edges of the base plane are a separate call, which works out its
 * own corners.
 */
#include "painters/legacy/LegacyScalePainter.h"

// The older scale frame of the 3-D graph types: the value steps up the back walls with their
// labels, the box edges, the point labels along the front and the series labels along the side,
// the points and series grids, and the front edges of the base value's plane.

#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "paint/TextFitting.h"
#include "paint/TextInRect.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

using ct = ChartType;

constexpr int32_t kGridShow = 0;
constexpr int32_t kLabelsNone = 1;

bool isTapeType(ChartType type) {
  return type == ct::CeilGraph || type == ct::TapeGraph || type == ct::Waterfall;
}


core::Point shifted(const core::Point& p, int32_t dx, int32_t dy) {
  return core::Point(p.x + dx, p.y + dy);
}

}  // namespace

// The depth runs down the screen and away from the side of Q. With origin (200, 100), front width
// 150, depth length 50, cosine 0.6 and sine 0.8, orientation 0 gives Q = (350, 100) and R = (170,
// 140); otherwise they are (50, 100) and (230, 140).
void LegacyScalePainter::isometricCorners(core::Point& O, core::Point& Q, core::Point& R) const {
  const ChartCalculator& c = *m_context.calculation;
  const double sigma = m_context.chart->properties().Orientation == 0 ? 1.0 : -1.0;
  O = core::Point(c.originX, c.originY);
  Q = core::Point(c.originX + roundPixel(sigma * c.isoFrontWidth), c.originY);
  R = core::Point(c.originX + roundPixel(-sigma * c.isoDepthCos * c.isoDepthLength),
                  c.originY + roundPixel(c.isoDepthSin * c.isoDepthLength));
}

// Returns false for a base on the first step, where the plane is the floor itself; the output
// points are then not set. Otherwise R, F and Q come back raised to the base value.
bool LegacyScalePainter::isometricBasePlane(core::Point& R, core::Point& F, core::Point& Q) const {
  const ChartCalculator& c = *m_context.calculation;
  if (c.baseStepIndex == 0) return false;
  core::Point O;
  isometricCorners(O, Q, R);
  int32_t rise = 0;
  if (c.baseStepIndex > 0) {
    double y = c.originY;
    // Subtracts step by step, as isometricFrame does, so that the sum rounds to the same pixel as
    // the grid line of that step.
    for (int32_t i = 0; i < c.baseStepIndex; ++i) y -= c.stepLength;
    rise = c.originY - roundPixel(y);
  } else {
    rise = roundPixel(c.clampedBaseCoordinate);
  }
  // F is the fourth corner of the parallelogram. It takes its height from R, so it must be
  // computed before R is raised.
  F = core::Point(R.x - O.x + Q.x, R.y - rise);
  R.y -= rise;
  Q.y -= rise;
  return true;
}

void LegacyScalePainter::isometricFrame() const {
  const ChartCalculator& c = *m_context.calculation;
  const ChartSource& chart = *m_context.chart;
  const bool southWest = chart.properties().Orientation == 0;
  ChartScaleView series = chart.scale(ChartScaleRole::Series);
  Pen seriesLine;
  seriesLine.present = chart.makeScaleLinePen(series, m_context.monochrome, seriesLine.spec);
  core::Point O, Q, R;
  isometricCorners(O, Q, R);
  const int32_t hV = c.valuesScaleFontHeight;
  const grphcs::TextOptions options =
      grphcs::TextOptions{southWest ? 2 : 0, 0, false, true, false, 0, 1};
  const grphcs::BrushSpec brush(m_valuesColor);
  const bool showLabels = !labelsOff(m_values) && m_hasValuesFont;
  const bool hidden = valuesGridHidden();
  LegacyStepThinning thinning;
  int32_t firstTop = 0;
  int32_t rise = 0;
  double y = c.originY;
  for (int32_t i = 0; i <= c.scaleStepCount; ++i, y -= c.stepLength) {
    // One whole-pixel rise is applied to all three corners, which keeps the step's lines parallel
    // to the floor edges.
    rise = c.originY - roundPixel(y);
    const core::Point Ri = shifted(R, 0, -rise), Oi = shifted(O, 0, -rise),
                      Qi = shifted(Q, 0, -rise);
    // A hidden grid keeps the lowest and highest steps as the outline of the walls.
    if (!hidden || i == 0 || i == c.scaleStepCount) {
      line(m_valuesGrid, Ri.x, Ri.y, Oi.x, Oi.y);
      line(m_valuesGrid, Oi.x, Oi.y, Qi.x, Qi.y);
    }
    // Centres a box of one font height on the step's line at R, in the space between the plot's
    // edge and the side wall.
    const int32_t bottom = Ri.y + hV / 2;
    const core::Rect box(southWest ? c.plotRect.left : R.x + 1, bottom - hV,
                         southWest ? R.x - 1 : c.plotRect.right, bottom);
    bool drawn = true;
    if (i == 0)
      firstTop = box.top;
    else
      drawn = thinning.keep(box.bottom > firstTop);
    if (drawn && showLabels) {
      const tql::WString text = stepText(i);
      m_context.target->drawText(text.data(), -1, box, m_valuesFont, &brush, options);
    }
  }
  // The box's vertical edges from the top step down to the floor, then the floor's front edges.
  const int32_t H = rise;
  for (const core::Point& corner : {R, O, Q})
    line(m_valuesLine, corner.x, corner.y - H, corner.x, corner.y);
  const core::Point F(R.x - O.x + Q.x, R.y);
  line(seriesLine, R.x, R.y, F.x, F.y);
  line(m_pointsLine, Q.x, Q.y, F.x, F.y);
  isometricPointLabels(Q);
  isometricSeriesLabels(R, F);
  isometricGrids(R);
}

// Walks from Q along the front edge of the floor, with each label's box starting just outside that
// edge.
void LegacyScalePainter::isometricPointLabels(const core::Point& Q) const {
  const ChartCalculator& c = *m_context.calculation;
  if (labelsOff(m_points) || !m_hasPointsFont) return;
  const bool southWest = m_context.chart->properties().Orientation == 0;
  const bool tape = isTapeType(m_type);
  const int32_t hP = c.pointsScaleFontHeight;
  LegacyStepThinning thinning;
  int32_t firstBottom = 0;
  double offset = c.categoryGap;
  for (int32_t j = 0; j < m_pointCount; ++j, offset += c.categoryStep + c.categoryGroupGap) {
    core::Rect box;
    const int32_t along = roundPixel(c.isoDepthCos * offset);
    box.left = southWest ? Q.x - along + 1 : c.plotRect.left;
    box.right = southWest ? c.plotRect.right : Q.x + along - 1;
    box.top = Q.y + 1 + roundPixel(c.isoDepthSin * offset);
    // A box is as tall as its category's share of the edge, but at least one line of text. The
    // last label of the tape types gets exactly one line.
    box.bottom =
        (tape && j == m_pointCount - 1)
            ? box.top + hP
            : std::max(Q.y + roundPixel((c.categoryStep + offset) * c.isoDepthSin), box.top + hP);
    if (j == 0) {
      firstBottom = box.bottom;
    } else if (!thinning.keep(box.top < firstBottom)) {
      continue;
    }
    TextFitting::drawWrappedText(*m_context.target, m_pointsFont, m_pointsColor, false,
                                 tape ? 0 : 1, southWest ? 0 : 2, pointTitle(j), box.left, box.top,
                                 box.right, box.bottom);
  }
}

void LegacyScalePainter::isometricSeriesLabels(const core::Point& R, const core::Point& F) const {
  const ChartCalculator& c = *m_context.calculation;
  const ChartSource& chart = *m_context.chart;
  ChartScaleView series = chart.scale(ChartScaleRole::Series);
  if (!series || series->getScaleLabelLocation() == kLabelsNone) return;
  const bool southWest = chart.properties().Orientation == 0;
  const double sigma = southWest ? 1.0 : -1.0;
  const double u = c.isoSeriesGroupGap + c.columnWidth;
  const int32_t hS = c.seriesScaleFontHeight;
  const bool turned = c.pointLabelsTurned;
  // Here t is how many series apart labels are, and span how many slots wide each box is. An
  // arrangement of 3 labels every third series across three slots; -1 labels all of them in two
  // staggered rows, each box two slots wide.
  int32_t m = c.pointLabelArrangement;
  int32_t t = m == -1 ? 1 : m;
  int32_t span = m == -1 ? 2 : m;
  if (turned) {
    // As many series as one turned label is high; a slot of no width leaves the first label.
    const double labels = u > 0.0 ? std::ceil(hS / u) : HUGE_VAL;
    const int32_t count = std::max(c.displaySeriesCount, 1);
    // Comparing before the cast keeps the infinite value from being converted to an integer. A
    // label 14 high over slots of 6 gives ceil(2.33) = 3, so series 0, 3, 6 and so on are
    // labelled.
    t = span = labels < count ? std::max(1, static_cast<int32_t>(labels)) : count;
  }
  core::KyLogFont font;
  if (FAILED(chart.scaleLabelFont(m_context.target, series, turned ? 90.0 : 0.0, font))) return;
  const uint32_t color = chart.scaleLabelColor(series, m_context.monochrome);
  const grphcs::BrushSpec brush(color);
  grphcs::TextOptions options{m == 1 ? 1 : (southWest ? 0 : 2), 0, false, true, false, 0, 4};
  const int32_t top = R.y + 1;
  // Turned labels may use the height down to the plot's bottom, less the data table if one is
  // shown.
  const int32_t bottom =
      turned ? c.plotRect.bottom - (c.showDataTable ? roundPixel(c.computeDataTableHeight()) : 0)
             : R.y + 1 + hS;
  const tql::WString language = chart.currentLanguage();
  double x = R.x;
  for (int32_t k = 0; k < c.displaySeriesCount; ++k, x += sigma * u) {
    // A t of 0 must be tested first, as it would otherwise divide by zero; it skips no series.
    if (t != 0 && k % t != 0) continue;
    core::Rect box;
    const int32_t width = roundPixel(u * span);
    box.left = southWest ? roundPixel(x) : roundPixel(x) - width;
    box.right = box.left + width;
    box.top = top;
    box.bottom = bottom;
    // k is the display position and has to be translated to the model's index. A series without a
    // record gets an empty title.
    const SeriesData* record = chart.renderSeries(c.toModelSeriesIndex(k));
    const tql::WString title = record ? record->getText(language.view()) : tql::WString();
    if (turned) {
      TextFitting::drawWrappedText(*m_context.target, font, color, true, 1, 2, title, box.left,
                                   box.top + 2, box.right, box.bottom);
      continue;
    }
    // A box several slots wide can reach past the front corner. It is dropped only if the text
    // itself would: with F.x = 310 and a left side at 290, a title 25 wide ends at 315 and is
    // skipped.
    const bool pastFront = southWest ? box.right > F.x : box.left < F.x;
    if ((m > 1 || (m == -1 && k % 2 == 0)) && pastFront) {
      const int32_t w = textWidth(title, font);
      if (southWest ? box.left + w > F.x : box.right - w < F.x) continue;
    }
    // Odd series go to the second row, one text height and 4 pixels lower.
    if (m == -1 && k % 2 == 1) {
      box.top += 4 + hS;
      box.bottom += 4 + hS;
    }
    drawTextInRect(m_context.target, &brush, font, title.data(), -1, &box, &options);
  }
}

void LegacyScalePainter::isometricGrids(const core::Point& R) const {
  const ChartCalculator& c = *m_context.calculation;
  const ChartSource& chart = *m_context.chart;
  const float sigma = chart.properties().Orientation == 0 ? 1.0f : -1.0f;
  // Height of the walls up to the true end of the scale, which can lie above the last whole step.
  const int32_t wall = truncatePixel(c.stepLength * c.scaleSpanSteps + 0.5);
  if (m_points && m_points->getGridLinesShowMode() == kGridShow && m_pointsGrid.present) {
    const core::Point F(R.x + roundPixel(sigma * c.isoFrontWidth), R.y);
    const core::Point T(R.x, R.y - wall);
    const float p = static_cast<float>(c.categoryStep + c.categoryGroupGap);
    // The offset for one category, leading from R back towards O: the opposite direction to the
    // one isometricCorners takes from O to R.
    const float vx = sigma * static_cast<float>(c.isoDepthCos) * p;
    const float vy = -static_cast<float>(c.isoDepthSin) * p;
    // The tape types get one line fewer: five points give three lines, against four for the
    // others.
    const int32_t n = isTapeType(m_type) ? m_pointCount - 1 : m_pointCount;
    for (int32_t j = 1; j <= n - 1; ++j) {
      // The same rounded offset moves both ends of the floor line and of the wall line, so the two
      // meet at the foot of the side wall.
      const int32_t wx = roundPixel(vx * j);
      const int32_t wy = roundPixel(vy * j);
      line(m_pointsGrid, R.x + wx, R.y + wy, F.x + wx, F.y + wy);
      line(m_pointsGrid, R.x + wx, R.y + wy, T.x + wx, T.y + wy);
    }
  }
  ChartScaleView series = chart.scale(ChartScaleRole::Series);
  Pen grid;
  // This return comes after the points grid, which does not depend on the series scale.
  if (!series || series->getGridLinesShowMode() != kGridShow) return;
  grid.present = chart.makeScaleGridPen(series, m_context.monochrome, grid.spec);
  grid.spec.dashCap = grphcs::kCapFlat;
  const core::Point O(c.originX, c.originY);
  const core::Point T(c.originX, c.originY - wall);
  const float u = sigma * static_cast<float>(c.isoSeriesGroupGap + c.columnWidth);
  for (int32_t k = 1; k <= c.displaySeriesCount - 1; ++k) {
    const int32_t wx = roundPixel(u * k);
    // Each series boundary crosses the floor from front to back and then climbs the back wall from
    // the same point.
    line(grid, R.x + wx, R.y, O.x + wx, O.y);
    line(grid, O.x + wx, O.y, T.x + wx, T.y);
  }
}

// Uses the same pens as the frame's front floor edges: the series line from R to F and the points
// line from F to Q. Nothing is drawn when the base lies on the floor, as the frame has those edges
// already.
void LegacyScalePainter::isometricBaseEdges() const {
  core::Point R, F, Q;
  if (!isometricBasePlane(R, F, Q)) return;
  Pen seriesLine;
  seriesLine.present = m_context.chart->makeScaleLinePen(
      m_context.chart->scale(ChartScaleRole::Series), m_context.monochrome, seriesLine.spec);
  line(seriesLine, R.x, R.y, F.x, F.y);
  line(m_pointsLine, F.x, F.y, Q.x, Q.y);
}

}  // namespace chart
