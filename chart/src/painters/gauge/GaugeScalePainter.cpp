/*
 * Draws a gauge's ring, ticks and value labels from the geometry of the current context.
 * drawGaugeScale paints the ring first and then walks the divisions from the low end of the scale,
 * giving each a tick and a label. Straight labels get their box from placeGaugeScaleLabel, and
 * bent ones go to the arc text routine with a stretch one division wide. The label location
 * decides on which side of the scale radius both ticks and labels lie.
 */
#include "painters/gauge/GaugeScalePainter.h"

#include <cmath>

#include "engine/ChartProperties.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartStyleView.h"
#include "paint/LinePen.h"
#include "paint/PaintContext.h"
#include "paint/PixelRounding.h"
#include "paint/ServiceDrawing.h"
#include "painters/gauge/GaugeGeometry.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr double kAngleEpsilon = 1.1920928955078125e-07;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int32_t kLabelsOnScale = 0;

// Division angles are computed in floating point and may miss a quarter turn by a tiny amount, so
// exact comparison would pick the wrong label case.
bool near(double a, double b) { return std::fabs(a - b) < kAngleEpsilon; }

grphcs::PenSpec scalePen(const PaintContext& context) {
  const ChartSource& chart = *context.chart;
  const core::KyLine& line = chart.properties().ScaleLines;
  grphcs::PenSpec pen;
  // The caller tests the same kind and never draws with this default pen.
  if (line.kind() == 0) return pen;
  uint32_t color = kOpaqueBlack;
  if (!context.monochrome) {
    core::Color scaleColor = chart.properties().ScaleColor;
    // An automatic scale colour is the default grey of scales.
    if (scaleColor.isAutomatic()) scaleColor = core::Color(0xA9A9A9u);
    chart.styleObject().resolveColor(color, scaleColor);
  }
  makeLinePen(line.kind(), line.width(), color, pen, chart.scaleFactor());
  return pen;
}

void drawRing(grphcs::IGraphics& target, const GaugeGeometry& g, const grphcs::PenSpec& pen) {
  const int32_t R = g.outerRadius;
  const int32_t rS = g.scaleRadius;
  // The ring is two arcs joined by a straight edge at each end. On a full circle the ends meet,
  // and the edges would show as a seam.
  if (!g.fullCircle) target.drawLine(&pen, g.pointAt(R, g.beginAngle), g.pointAt(rS, g.beginAngle));
  const core::Rect outer = g.circleBox(R);
  target.drawArc(&pen, outer.left, outer.top, outer.width(), outer.height(),
                 toDegrees(g.beginAngle), toDegrees(g.endAngle - g.beginAngle));
  if (!g.fullCircle) target.drawLine(&pen, g.pointAt(R, g.endAngle), g.pointAt(rS, g.endAngle));
  const core::Rect inner = g.circleBox(rS);
  target.drawArc(&pen, inner.left, inner.top, inner.width(), inner.height(), toDegrees(g.endAngle),
                 toDegrees(g.beginAngle - g.endAngle));
}

}  // namespace

// The width is measured from the text, but the height is the layout's common labelHeight. The
// comparisons take the angle to lie between 0 and 2 pi; it is not wrapped here.
core::Rect placeGaugeScaleLabel(grphcs::IGraphics& target, const GaugeGeometry& g, int32_t location,
                                const core::KyLogFont& font, const tql::WString& text, double a) {
  core::Rect cell;
  target.measureTextCell(text.data(), static_cast<int32_t>(text.size()), 0, 0, font, 1, &cell);
  const int32_t w = cell.width();
  const int32_t H = g.labelHeight;
  const bool onScale = location == kLabelsOnScale;
  const core::Point anchor =
      g.pointAt(onScale ? g.scaleRadius + g.tickLength : g.scaleRadius - g.tickLength, a);
  const int32_t x0 = anchor.x;
  const int32_t y0 = anchor.y;
  // Labels on the scale stand outward from their anchor, labels inside it inward.
  auto toRight = [&](bool outwardIsRight) {
    // Only left and right are meaningful; the callers set top and bottom themselves. With outward
    // to the right, a label on the scale spans x0 to x0 + w and one inside it x0 - w to x0.
    return onScale == outwardIsRight ? core::Rect(x0, 0, addPixels(x0, w), 0)
                                     : core::Rect(addPixels(x0, -int64_t{w}), 0, x0, 0);
  };
  // Gives the top edge of the box: the anchor itself when the label hangs below it, otherwise one
  // label height higher.
  auto below = [&](bool outwardIsDown) {
    return onScale == outwardIsDown ? y0 : addPixels(y0, -int64_t{H});
  };
  core::Rect box;
  // At the far left and right the label is centred vertically. Taking the top from the bottom
  // keeps the full height when it is odd: 15 gives y0 - 8 to y0 + 7.
  if (near(a, 0.0) || near(a, 2 * M_PI) || near(a, M_PI)) {
    const core::Rect across = toRight(!near(a, M_PI));
    box.left = across.left;
    box.right = across.right;
    box.bottom = addPixels(y0, H / 2);
    box.top = addPixels(box.bottom, -int64_t{H});
  } else if (near(a, M_PI / 2) || near(a, 3 * M_PI / 2)) {
    // Straight up and straight down the label is centred horizontally on its anchor.
    box.left = addPixels(x0, -int64_t{w / 2});
    box.right = addPixels(box.left, w);
    box.top = below(near(a, 3 * M_PI / 2));
    box.bottom = addPixels(box.top, H);
  } else {
    // Elsewhere a corner of the box sits on the anchor. At pi/4 on the scale it is the lower left
    // one, so the label stands up and to the right.
    const core::Rect across = toRight(a <= M_PI / 2 || a >= 3 * M_PI / 2);
    box.left = across.left;
    box.right = across.right;
    box.top = below(a >= M_PI);
    box.bottom = addPixels(box.top, H);
  }
  return box;
}

void drawGaugeScale(const PaintContext& context) {
  if (!context.target || !context.chart || !context.calculation) return;
  grphcs::IGraphics& target = *context.target;
  const ChartSource& chart = *context.chart;
  const ChartProperties& settings = chart.properties();
  const GaugeGeometry g = GaugeGeometry::of(context);
  const bool hasLine = settings.ScaleLines.kind() != 0;
  const grphcs::PenSpec pen = scalePen(context);
  if (hasLine) drawRing(target, g, pen);

  ChartScaleView scale = chart.scale(ChartScaleRole::Values);
  core::KyLogFont font;
  // If the scale or its font is unavailable, ring and ticks are still drawn.
  const bool hasFont = scale && SUCCEEDED(chart.scaleLabelFont(context.target, scale, 0.0, font));
  const uint32_t textColor = chart.scaleLabelColor(scale, context.monochrome);
  const grphcs::BrushSpec brush(textColor);
  const int32_t location = settings.GaugeChartValuesScaleLabelsLocation;
  const bool onScale = location == kLabelsOnScale;
  // The radius for bent labels: with a scale radius of 100, a labelWidth of 12 gives 112 on the
  // scale, and a labelHeight of 14 gives 86 inside it.
  const int32_t rho = onScale ? addPixels(g.scaleRadius, g.labelWidth)
                              : addPixels(g.scaleRadius, -int64_t{g.labelHeight});
  for (int32_t k = 0; k <= g.divisionCount; ++k) {
    // Five divisions have six boundaries, but on a full circle the last falls on the first and
    // would be drawn twice.
    if (k == g.divisionCount && g.fullCircle) break;
    // Counts down from endAngle, where the lowest value stands: with endAngle pi and divisions of
    // pi/4, k = 2 points straight up.
    const double a = g.endAngle - k * g.divisionAngle;
    if (hasLine) {
      // Labels on the scale take up the ring, so their ticks point inward from it; with labels
      // inside, the ticks cross the ring instead.
      if (onScale)
        target.drawLine(&pen, g.pointAt(g.scaleRadius - g.tickLength, a),
                        g.pointAt(g.scaleRadius, a));
      else
        target.drawLine(&pen, g.pointAt(g.outerRadius, a), g.pointAt(g.scaleRadius, a));
    }
    if (!g.labelsShown || !hasFont) continue;
    const tql::WString text = chart.formatScaleNumber(
        scale->getLabelFormat(), (g.firstDivision + core::Numeric(k)) * g.divisionStep);
    if (!settings.GaugeChartValuesScaleLabelsArcDirection) {
      const core::Rect box = placeGaugeScaleLabel(target, g, location, font, text, a);
      target.drawTextAtN(text.data(), static_cast<int32_t>(text.size()), box.left, box.top, font,
                         &brush, 1);
    } else {
      // Centres the text on its tick: at pi/2 with divisions of pi/4 it may run from 5 pi/8 to 3
      // pi/8.
      double start = a + g.divisionAngle / 2;
      double end = a - g.divisionAngle / 2;
      ServiceDrawing::drawTextOnArc(target, font, textColor, g.cx, g.cy, rho, start, end, text, 0.5,
                                    true);
    }
  }
}

}  // namespace chart
