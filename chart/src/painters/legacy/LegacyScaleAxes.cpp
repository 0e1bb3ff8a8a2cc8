/*
 * Draws the value axis, its labels and the base line for the chart type at hand, or the spokes and
 * labels of a radar. paintAxesLegacy checks the input and chooses the method; the column and bar
 * methods then step along the value axis from the origin and hand over to paintPointScaleTexts for
 * the category labels. Columns do this at the base line's height, bars after the value axis is
 * finished. Positions are summed unrounded and rounded for each step, and the last rounded one
 * fixes where the axis line ends.
 */
#include "painters/legacy/LegacyScalePainter.h"

// The older scales over the grid: value axes with their marks and thinned labels, base lines, the
// radar spokes with point and value labels.

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/PixelRounding.h"
#include "paint/TextInRect.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

using ct = ChartType;

constexpr double kPi = 3.141592653589793;
constexpr int32_t kFarLeft = -65535;


}  // namespace

void LegacyScalePainter::paintAxesLegacy() const {
  if (!m_context.chart || !m_context.calculation || !m_context.target) return;
  if (m_seriesCount <= 0 || m_pointCount <= 0) return;
  // Stock categories are made of four points, so fewer than four give nothing to label.
  if (isStockType(m_type) && m_pointCount < 4) return;
  switch (m_type) {
    case ct::Bar:
    case ct::StackedBar:
    case ct::Bar3D:
    case ct::StackedBar3D:
      axesBars();
      break;
    case ct::NormalizedArea:
    case ct::NormalizedColumn:
    case ct::NormalizedColumn3D:
      axesPercentColumns();
      break;
    case ct::NormalizedBar:
    case ct::NormalizedBar3D:
      axesPercentBars();
      break;
    default:
      if (isAxisFamilyType(m_type)) axesColumns();
      if (isRadarType(m_type)) axesRadar();
      if (isIsometricType(m_type)) isometricBaseEdges();
      break;
  }
}

// Ends one pixel inside the plot and short of the last label's margin: a right edge of 500 and a
// margin of 10 give 489. With 3-D columns the line goes on to the right and upwards by the depth.
void LegacyScalePainter::baseLine(int32_t x1, int32_t y) const {
  const ChartCalculator& c = *m_context.calculation;
  const int32_t xR = c.plotRect.right - 1 - c.lastLabelMargin;
  line(m_pointsLine, x1, y, xR, y);
  if (c.columns3D) line(m_pointsLine, xR, y, xR + m_depth, y - m_depth);
}

void LegacyScalePainter::axesColumns() const {
  const ChartCalculator& c = *m_context.calculation;
  const grphcs::TextOptions options = grphcs::TextOptions{2, 0, false, true, false, 0, 1};
  const grphcs::BrushSpec brush(m_valuesColor);
  const bool showLabels = !labelsOff(m_values) && m_hasValuesFont;
  const bool hidden = valuesGridHidden();
  const int32_t hV = c.valuesScaleFontHeight;
  const int32_t x1 = c.originX - 1;
  // Over a data table the first label stands only where the base line is.
  const bool tableOverColumns = isColumnType(m_type) && c.showDataTable;
  LegacyStepThinning thinning;
  int32_t firstTop = 0;
  int32_t lastY = c.originY;
  double y = c.originY;
  for (int32_t i = 0; i <= c.scaleStepCount; ++i, y -= c.stepLength) {
    const int32_t Y = roundPixel(y);
    lastY = Y;
    // Subtracting hV from the bottom keeps the box exactly hV high for odd heights too: 13 gives Y
    // - 7 to Y + 6.
    const core::Rect box(c.plotRect.left, Y + hV / 2 - hV, c.originX - 2, Y + hV / 2);
    bool drawn = false;
    if (i == 0) {
      firstTop = box.top;
      drawn = !tableOverColumns || c.baseStepIndex == 0;
    } else {
      // Tells the thinning whether this label still overlaps the first one. With a height of 13
      // and steps of 5 pixels, steps 1 and 2 do and step 3 is clear. firstTop is set even when the
      // first label is withheld, so the spacing is still counted from the axis start.
      drawn = thinning.keep(box.bottom > firstTop);
    }
    if (drawn && showLabels) {
      const tql::WString text = stepText(i);
      m_context.target->drawText(text.data(), -1, box, m_valuesFont, &brush, options);
    }
    if (i == c.baseStepIndex) {
      baseLine(x1, Y);
      paintPointScaleTexts(Y, c.originX);
    } else if (i == 0 && (c.showDataTable || c.customLayoutGiven)) {
      // Closes the lower edge over a data table or in a custom layout when the base line belongs
      // elsewhere; the category labels stay with the base line.
      baseLine(x1, Y);
    } else if (c.columns3D || hidden) {
      line(m_valuesLine, x1, Y, c.originX, Y);
    }
  }
  line(m_valuesLine, c.originX, lastY - m_beyondLastStep, c.originX, c.originY);
  // An index of -1 matches no step in the loop, so the base line and its category labels are
  // placed here, at the clamped coordinate's distance above the origin.
  if (c.baseStepIndex == -1) {
    const int32_t Y0 = c.originY - roundPixel(c.clampedBaseCoordinate);
    baseLine(c.originX, Y0);
    paintPointScaleTexts(Y0, c.originX);
  }
}

void LegacyScalePainter::axesBars() const {
  const ChartCalculator& c = *m_context.calculation;
  grphcs::TextOptions options = grphcs::TextOptions{0, 0, true, true, false, 0, 1};
  const grphcs::BrushSpec brush(m_valuesColor);
  const bool showLabels = !labelsOff(m_values) && m_hasValuesFont;
  const int32_t d = m_depth;
  const int32_t H = roundPixel((c.categoryStep + c.categoryGroupGap) * m_pointCount);
  const int32_t gap = roundPixel(10 * m_context.chart->scaleFactor());
  int32_t lastEnd = kFarLeft;
  int32_t lastX = c.originX;
  double x = c.originX;
  for (int32_t i = 0; i <= c.scaleStepCount; ++i, x += c.stepLength) {
    const int32_t X = roundPixel(x);
    lastX = X;
    // In 3-D the base step gets the slanted edge at the far end of the categories, H pixels above
    // the origin; the other steps get a short mark across the axis.
    if (c.columns3D) {
      if (i != c.baseStepIndex)
        line(m_valuesLine, X, c.originY + 1, X, c.originY - 1);
      else
        line(m_pointsLine, X, c.originY - H, X + d, c.originY - H - d);
    }
    if (!showLabels) continue;
    const tql::WString text = stepText(i);
    const int32_t left = X + 1;
    // A label is drawn only clear of the last one drawn.
    if (left <= lastEnd + 1) continue;
    // Moves only when a label is drawn, so a skipped one does not block its successors. A label at
    // 101 with a width of 30 ends at 131, and the next may start at 133. The gap added to the box
    // is spare room for the text and does not count here.
    lastEnd = left + textWidth(text, m_valuesFont);
    const core::Rect box(left, c.originY + 1, lastEnd + gap,
                         c.originY + 1 + c.valuesScaleFontHeight);
    drawTextInRect(m_context.target, &brush, m_valuesFont, text.data(), -1, &box, &options);
  }
  if (m_valuesLine.present)
    m_context.target->drawLineXY(&m_valuesLine.spec, c.originX, c.originY, lastX + m_beyondLastStep,
                                 c.originY);
  if (c.baseStepIndex == -1) {
    const int32_t X0 = c.originX + roundPixel(c.clampedBaseCoordinate);
    line(m_pointsLine, X0, c.originY + 1, X0, c.originY - H);
    if (c.columns3D) line(m_pointsLine, X0, c.originY - H, X0 + d, c.originY - H - d);
  }
  paintPointScaleTexts(0, 0);
}

void LegacyScalePainter::axesPercentColumns() const {
  const ChartCalculator& c = *m_context.calculation;
  const grphcs::TextOptions options = grphcs::TextOptions{2, 0, true, true, false, 0, 1};
  const grphcs::BrushSpec brush(m_valuesColor);
  const bool showLabels = !labelsOff(m_values) && m_hasValuesFont;
  const int32_t hV = c.valuesScaleFontHeight;
  // Here stepLength is the length of one percent, so 100 of them make the whole axis. With k = 25
  // and 2 pixels a percent, labels stand 50 pixels apart at 0, 25, 50, 75 and 100. k has to be
  // positive for the loop to end.
  const int32_t k = legacyPercentStep(hV, 100 * c.stepLength);
  const int32_t x1 = c.originX - 1;
  int32_t lastY = c.originY;
  double y = c.originY;
  for (int32_t v = 0; v <= 100; v += k, y -= k * c.stepLength) {
    const int32_t Y = roundPixel(y);
    lastY = Y;
    if (showLabels) {
      const tql::WString text = percentText(v);
      const core::Rect box(c.plotRect.left, Y + hV / 2 - hV, c.originX - 2, Y + hV / 2);
      m_context.target->drawText(text.data(), -1, box, m_valuesFont, &brush, options);
    }
    if (v == 0) {
      baseLine(x1, Y);
      paintPointScaleTexts(Y, c.originX);
    } else if (!c.columns3D && valuesGridHidden()) {
      line(m_valuesLine, x1, Y, c.originX, Y);
    }
  }
  line(m_valuesLine, c.originX, lastY, c.originX, c.originY);
}

void LegacyScalePainter::axesPercentBars() const {
  const ChartCalculator& c = *m_context.calculation;
  grphcs::TextOptions options = grphcs::TextOptions{0, 0, true, true, false, 0, 1};
  const grphcs::BrushSpec brush(m_valuesColor);
  const bool showLabels = !labelsOff(m_values) && m_hasValuesFont;
  const int32_t hV = c.valuesScaleFontHeight;
  const int32_t H = roundPixel((c.categoryStep + c.categoryGroupGap) * m_pointCount);
  // The width of the 100 percent text serves as the box width for every label and sets their
  // spacing. Without labels the font height stands in, because the loop still has to run to find
  // the axis line's end.
  const int32_t size = showLabels ? textWidth(percentText(100), m_valuesFont) : hV;
  const int32_t k = legacyPercentStep(size, 100 * c.stepLength);
  int32_t lastX = c.originX;
  double x = c.originX;
  for (int32_t v = 0; v <= 100; v += k, x += k * c.stepLength) {
    const int32_t X = roundPixel(x);
    lastX = X;
    if (c.columns3D && v == 0)
      line(m_pointsLine, X, c.originY - H, X + m_depth, c.originY - H - m_depth);
    if (!showLabels) continue;
    const tql::WString text = percentText(v);
    const core::Rect box(X + 1, c.originY + 1, X + 1 + size, c.originY + 1 + hV);
    drawTextInRect(m_context.target, &brush, m_valuesFont, text.data(), -1, &box, &options);
  }
  line(m_valuesLine, c.originX, c.originY, lastX, c.originY);
  paintPointScaleTexts(0, 0);
}

void LegacyScalePainter::axesRadar() const {
  const ChartCalculator& c = *m_context.calculation;
  if (!c.radarAngles) return;
  const grphcs::TextOptions options = grphcs::TextOptions{0, 0, false, true, false, 0, 4};
  const grphcs::BrushSpec pointsBrush(m_pointsColor);
  const grphcs::BrushSpec valuesBrush(m_valuesColor);
  const core::Rect& plot = c.plotRect;
  const int32_t cx = c.originX;
  const int32_t cy = c.originY;
  const int32_t R = c.radarRadius;
  const int32_t hP = c.pointsScaleFontHeight;
  const int32_t hV = c.valuesScaleFontHeight;
  const int32_t n = m_pointCount;
  // Angle 0 points straight up and angles grow clockwise, as y grows downwards: a quarter turn
  // gives (cx + r, cy).
  auto at = [&](double a, double r) {
    return core::Point(roundPixel(cx + r * std::sin(a)), roundPixel(cy - r * std::cos(a)));
  };
  double a = 0.0;
  for (int32_t j = 0; j < n; ++j, a += c.radarAngleStep) {
    const core::Point tip = at(a, R);
    line(m_pointsLine, cx, cy, tip.x, tip.y);
    if (!c.radarPointLabels || !m_hasPointsFont) continue;
    const tql::WString title = pointTitle(j);
    const int32_t W = textWidth(title, m_pointsFont);
    core::Rect box;
    // Spokes on the vertical and horizontal are found by index, since the summed angle may miss an
    // exact quarter turn. With 8 points, 0 and 4 are centred above and below, 2 and 6 sit beside
    // the circle, and the rest take the general case.
    if (j == 0 || (n % 2 == 0 && j == n / 2)) {
      const int32_t half = (W + 2) / 2;
      box.left = std::max(cx - half, plot.left);
      box.right = std::min(cx + half, plot.right);
      if (j == 0) {
        box.bottom = roundPixel(cy - R - 2.0);
        box.top = box.bottom - hP;
      } else {
        box.top = roundPixel(cy + R + 2.0);
        box.bottom = box.top + hP;
      }
    } else if (n % 4 == 0 && (j == n / 4 || j == 3 * n / 4)) {
      box.top = cy - hP / 2;
      box.bottom = box.top + hP;
      if (j == n / 4) {
        box.left = cx + R + 2;
        box.right = std::min(box.left + W + 2, plot.right);
      } else {
        box.right = cx - R - 2;
        box.left = std::max(box.right - W - 2, plot.left);
      }
    } else {
      // The box touches a point 2 pixels beyond the spoke's tip with the corner nearest the
      // centre. With 6 points, spoke 1 at 60 degrees has its label above and to the right of that
      // point, spoke 2 at 120 degrees below and to the right.
      const core::Point anchor = at(a, R + 2);
      const bool above = a <= kPi / 2 || a >= 3 * kPi / 2;
      box.top = above ? anchor.y - hP : anchor.y;
      box.bottom = above ? anchor.y : anchor.y + hP;
      if (a < kPi) {
        box.left = anchor.x;
        box.right = std::min(anchor.x + W + 2, plot.right);
      } else {
        box.right = anchor.x;
        box.left = std::max(anchor.x - W - 2, plot.left);
      }
    }
    m_context.target->drawText(title.data(), -1, box, m_pointsFont, &pointsBrush, options);
  }
  if (labelsOff(m_values) || !m_hasValuesFont) return;
  // Keeps the value labels clear of the upright spoke: 2 pixels plus half the line width, so a
  // width of 4 starts them at cx + 4.
  const int32_t indent =
      cx + 2 + static_cast<int32_t>(m_context.chart->properties().ScaleLines.width()) / 2;
  auto label = [&](const tql::WString& text, double r) {
    const int32_t bottom = roundPixel(cy - r) + hV / 2;
    const core::Rect box(indent, bottom - hV, indent + textWidth(text, m_valuesFont), bottom);
    m_context.target->drawText(text.data(), -1, box, m_valuesFont, &valuesBrush, options);
  };
  if (m_type == ct::RadarNormalizedArea) {
    const int32_t k = legacyPercentStep(hV, R);
    double r = k * c.stepLength;
    // The 100 percent label is centred on the top spoke's tip, where the first point's label ends
    // only 2 pixels higher, so it gives way when point labels are shown.
    for (int32_t v = k; v <= 100; v += k, r += k * c.stepLength)
      if (v < 100 || !c.radarPointLabels) label(percentText(v), r);
    return;
  }
  const core::Numeric start = c.scaleMin.round(8);
  LegacyStepThinning thinning;
  double r = c.stepLength;
  // Starts at 1, so the minimum at the centre gets no label. Each value is multiplied out from the
  // start: a minimum of 10 and a step of 5 give 25 at step 3.
  for (int32_t i = 1; i <= c.scaleStepCount; ++i, r += c.stepLength) {
    // The thinning is asked once for every step in order, before the outermost label is left out
    // in favour of the first point's label.
    if (!thinning.keep(r < hV)) continue;
    if (i == c.scaleStepCount && c.radarPointLabels) continue;
    label(m_context.chart->formatScaleNumber(m_values->getLabelFormat(),
                                             start + core::Numeric(i) * c.scaleStep),
          r);
  }
}

void paintLegacyAxes(const PaintContext& context) { LegacyScalePainter(context).paintAxesLegacy(); }

}  // namespace chart
