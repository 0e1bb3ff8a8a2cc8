/*
 * Label room comes off the plot rectangle first, then the figure is fitted to the tighter
 * dimension of what is left and centred in the other. The results go into the shared
 * ChartCalculator as an origin, radii and, for radar and gauge, a step length. The flags
 * pieSlicesValid, radarAngles and gaugeAngles are both input and output: a cleared one ends the
 * method early, and a plot that cannot hold the figure clears it. Slices, angles and font heights
 * must therefore be ready beforehand, as recalculateLegacy arranges by computing them ahead of the
 * layout step.
 */
#include "paint/LegacyLayout.h"

// The round figures of the older layout step: the pie ellipse with the room of its slice labels
// and its 3-D depth, the radar with its point label room, and the gauge ring.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/ChartProperties.h"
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

constexpr double kPi = 3.141592653589793;
/// A 3-D pie is 3.5 times as wide as it is high.
constexpr double kPieAspect = 3.5;
/// Below this extent a radar or a gauge is not drawn.
constexpr int32_t kLeastRoundExtent = 20;

}  // namespace

// Fits the ellipse beside its slice labels when they leave enough room, otherwise over the whole
// plot with pieLabelsFit off. On an early return the origin, radii and box keep their former
// values, so readers must check pieSlicesValid first.
void LegacyLayout::layoutPie() {
  ChartCalculator& c = m_calc;
  if (!c.pieSlicesValid) return;
  const core::Rect& plot = c.plotRect;
  const int32_t W = plot.width();
  const int32_t H = plot.height();
  const bool threeD = m_type == ct::Pie3D || m_type == ct::Donut3D;

  core::KyLogFont labelFont = m_plotFont;
  bool hasLabelFont = m_hasPlotFont;
  // A label font of its own replaces the plot font; without a target, or when creation fails,
  // hasLabelFont turns false rather than falling back to the plot font.
  if (!c.props().LabelFont.isAutomatic())
    hasLabelFont = m_target && SUCCEEDED(m_source.createLabelFont(m_target, labelFont));
  int32_t widest = 0;
  for (int32_t i : drawnSeries()) {
    const PieSlice* slice = c.pieSlice(c.toModelSeriesIndex(i));
    const int32_t width = slice ? textWidth(slice->sliceLabel, labelFont, hasLabelFont) : 0;
    if (width > 0) widest = std::max(widest, width + 2);
  }
  if (widest > 0) widest += 6;
  // The widest label is reserved on both sides, and one font height above and below. With no label
  // text both sums are 0, which fails the fit test.
  int32_t Wc = 2 * widest;
  const int32_t Hc = Wc > 0 ? 2 * c.plotFontHeight : 0;
  c.pieDepth = 0;
  // The width sums are widened to 64 bits so that very long labels cannot overflow. Labels may ask
  // for almost twice the plot width here, because Wc is then capped at half of it.
  const bool fit =
      Wc != 0 && Hc != 0 && Hc <= H / 2 && Hc + 8 < H - 6 && int64_t{Wc} + 8 < int64_t{2} * W;
  int32_t cx = 0, cy = 0, rx = 0, ry = 0;
  if (fit) {
    c.pieLabelsFit = true;
    Wc = std::min(Wc, W / 2);
    const int32_t hA = H - Hc;
    const int32_t wA = W - Wc;
    // The depth is a third of the height a 3.5:1 ellipse would have. With W = 350 and hA = 180,
    // 350 is below 630, so the depth is 350 / 3.5 / 3, cut to 33. Flat types get a value too.
    c.pieDepth = W > kPieAspect * hA ? hA / 3 : truncatePixel(W / kPieAspect / 3.0);
    // The 4 pixels here and above are one side of the 8 taken off the extents below.
    const int32_t left = plot.left + 4 + Wc / 2;
    const int32_t top = plot.top + 4 + Hc / 2;
    if (!threeD) {
      if (wA > hA) {
        rx = ry = (hA - 8) / 2 - 1;
        cy = top + ry;
        cx = left + rx + (wA - hA) / 2;
      } else {
        rx = ry = (wA - 8) / 2 - 1;
        cx = left + rx;
        cy = top + ry + (hA - wA) / 2;
      }
    } else {
      if (H - c.pieDepth <= 0) {
        c.pieSlicesValid = false;
        return;
      }
      const int32_t hD = H - c.pieDepth - Hc;
      // Whichever side is tighter sets its radius and the aspect gives the other. With wA = 250
      // and hD = 147, the width rules: rx = 242 / 2 - 1 = 120 and ry = 34.
      if (wA > kPieAspect * hD) {
        ry = (hD - 8) / 2 - 1;
        cy = top + ry;
        rx = truncatePixel(kPieAspect * ry);
        cx = left + rx + (wA - 8 - 2 * rx) / 2;
      } else {
        rx = (wA - 8) / 2 - 1;
        cx = left + rx;
        ry = truncatePixel(rx / kPieAspect);
        cy = top + ry + (hD - 8 - 2 * ry) / 2;
      }
    }
  } else {
    c.pieLabelsFit = false;
    c.pieDepth = W > kPieAspect * H ? H / 3 : truncatePixel(W / kPieAspect / 3.0);
    if (!threeD) {
      if (W > H) {
        rx = ry = H / 2 - 1;
        cy = plot.top + ry;
        cx = plot.left + rx + (W - H) / 2;
      } else {
        rx = ry = W / 2 - 1;
        cx = plot.left + rx;
        cy = plot.top + ry + (H - W) / 2;
      }
    } else {
      const int32_t hD = H - c.pieDepth;
      if (hD <= 0) {
        c.pieSlicesValid = false;
        return;
      }
      if (W > kPieAspect * hD) {
        ry = hD / 2 - 1;
        cy = plot.top + ry;
        rx = truncatePixel(kPieAspect * ry);
        cx = plot.left + rx + (W - 2 * rx) / 2;
      } else {
        rx = W / 2 - 1;
        cx = plot.left + rx;
        ry = truncatePixel(rx / kPieAspect);
        cy = plot.top + ry + (hD - 2 * ry) / 2;
      }
    }
  }
  c.originX = cx;
  c.originY = cy;
  c.pieRadiusX = rx;
  c.pieRadiusY = ry;
  c.pieBoxTop = cy - ry;
  c.pieBoxBottom = cy + ry;
  c.pieBoxLeft = cx - rx;
  c.pieBoxRight = cx + rx;
}

// Reserves room for the point titles around the circle, then takes the largest radius that fits.
void LegacyLayout::layoutRadar() {
  ChartCalculator& c = m_calc;
  const core::Rect& plot = c.plotRect;
  const int32_t W = plot.width();
  const int32_t H = plot.height();
  if (H < kLeastRoundExtent || W < kLeastRoundExtent) c.radarAngles = false;
  if (!c.radarAngles) return;
  const int32_t hP = c.pointsScaleFontHeight;
  const int32_t points = m_source.dataSetPointCount();
  c.radarPointLabels = labelsShown(m_source.scale(ChartScaleRole::Points));
  if (c.radarPointLabels) {
    // Titles are dropped when their rows would take over half the height or the width is too small
    // for the font: hP = 12 needs H of at least 56 and W of at least 168.
    if (2 * hP + 4 > H / 2 || 6 * (hP + 2) > W / 2) {
      c.radarPointLabels = false;
    } else {
      bool anyTitle = false;
      for (int32_t j = 0; j < points && !anyTitle; ++j) anyTitle = !pointTitle(j).empty();
      c.radarPointLabels = anyTitle;
    }
  }
  int32_t top = 0, bottom = 0, left = 0, right = 0;
  if (c.radarPointLabels) {
    top = bottom = hP + 2;
    double angle = 0.0;
    for (int32_t j = 0; j < points; ++j, angle += c.radarAngleStep) {
      const int32_t w = textWidth(pointTitle(j), m_pointsFont, m_hasPointsFont);
      // The first point and, for an even count, the opposite one count towards both sides. The
      // index decides, since the summed angle may land just either side of kPi.
      if (j == 0 || (points % 2 == 0 && j == points / 2)) {
        left = std::max(left, w);
        right = std::max(right, w);
      } else if (angle < kPi) {
        right = std::max(right, w + 3);
      } else {
        left = std::max(left, w + 3);
      }
    }
    // Side room is limited to half the width less 6, shared in proportion: W = 200 with 60 and 80
    // scales by 94 / 140 to about 40 and 54. W is at least 20 here, so a zero sum never reaches
    // the division.
    if (left + right > W / 2 - 6) {
      const double f = (0.5 * W - 6.0) / (left + right);
      left = roundPixel(left * f);
      right = roundPixel(right * f);
    }
  }
  if (labelsShown(m_source.scale(ChartScaleRole::Values)))
    top = std::max(top, c.valuesScaleFontHeight / 2);
  const int32_t aW = W - right - left;
  const int32_t aH = H - bottom - top;
  if (aW > aH) {
    c.radarRadius = aH / 2;
    c.originY = plot.top + top + c.radarRadius;
    c.originX = plot.left + left + c.radarRadius + (aW - aH) / 2;
  } else {
    c.radarRadius = aW / 2;
    c.originX = plot.left + left + c.radarRadius;
    c.originY = plot.top + top + c.radarRadius + (aH - aW) / 2;
  }
  // Pixels of radius per scale step, whereas the gauge stores an angle in the same field.
  c.stepLength = c.radarRadius / (m_type == ct::RadarNormalizedArea ? 100.0 : spanSteps());
}

// Sizes the ring from the bounding box of its arc and centre, so a half circle can use a wide plot
// fully.
void LegacyLayout::layoutGauge() {
  ChartCalculator& c = m_calc;
  const ChartProperties& settings = c.props();
  const core::Rect& plot = c.plotRect;
  const int32_t hV = c.valuesScaleFontHeight;
  // Degrees run from the right through the top, matching the sines and cosines below; the right
  // side needs two ranges because it straddles 0.
  const int32_t mT = c.gaugeSideMargin(m_target, {{0, 180}});
  const int32_t mL = c.gaugeSideMargin(m_target, {{90, 270}});
  const int32_t mB = c.gaugeSideMargin(m_target, {{180, 360}});
  const int32_t mR = c.gaugeSideMargin(m_target, {{270, 360}, {0, 90}});
  const int32_t aH = plot.height() - mB - mT;
  const int32_t aW = plot.width() - mR - mL;
  if (aH < kLeastRoundExtent || aW < kLeastRoundExtent) c.gaugeAngles = false;
  if (!c.gaugeAngles) return;

  const double b = c.gaugeBeginAngle;
  const double e = c.gaugeEndAngle;
  // Extents are in units of the radius, and the 0.0 keeps the centre inside the box. An arc from 0
  // to kPi gives right, left and top 1 and bottom 0.
  double right = std::max({0.0, std::cos(b), std::cos(e)});
  double left = (b < kPi && kPi < e) ? 1.0 : std::max(0.0, -std::min(std::cos(b), std::cos(e)));
  double top = (b < kPi / 2 && kPi / 2 < e) ? 1.0 : std::max({0.0, std::sin(b), std::sin(e)});
  double bottom = (b < 3 * kPi / 2 && 3 * kPi / 2 < e)
                      ? 1.0
                      : std::max(0.0, -std::min(std::sin(b), std::sin(e)));
  // The thickness is a percentage of the radius: 10 keeps at least 0.1 on every side of the
  // centre.
  if (const uint32_t bush = static_cast<uint32_t>(settings.GaugeBushThickness); bush != 0) {
    const double least = bush / 100.0;
    for (double* extent : {&right, &left, &top, &bottom}) *extent = std::max(*extent, least);
  }
  const double wU = right + left;
  const double hU = top + bottom;
  if (wU == 0.0 || hU == 0.0) {
    c.gaugeAngles = false;
    return;
  }
  // The smaller quotient is the radius that fits both ways. For that half circle with aW = 300 and
  // aH = 200, kW = 150 wins over kH = 200, and the spare 50 pixels of height are split evenly.
  const double kH = aH / hU;
  const double kW = aW / wU;
  int32_t R = 0;
  if (kW > kH) {
    R = roundPixel(kH);
    c.originY = plot.top + mT + roundPixel(R * top);
    c.originX = plot.left + mL + roundPixel(R * left) + (aW - roundPixel(R * wU)) / 2;
  } else {
    R = roundPixel(kW);
    c.originX = plot.left + mL + roundPixel(R * left);
    c.originY = plot.top + mT + roundPixel(R * top) + (aH - roundPixel(R * hU)) / 2;
  }
  c.radarRadius = R;
  // With GaugeThickness 10 and R = 200 this gives 200 * 75 / 100 = 150.
  c.gaugeInnerRadius = roundPixel(R * (95.0 - 2.0 * settings.GaugeThickness) / 100.0);

  ChartScaleView values = m_source.scale(ChartScaleRole::Values);
  c.gaugeLabelsShown = labelsShown(values);
  if (c.gaugeLabelsShown) {
    int32_t lw = 0;
    for (const core::Numeric* bound : {&c.scaleMin, &c.scaleMax})
      lw = std::max(lw, textWidth(m_source.formatScaleNumber(values->getLabelFormat(), *bound),
                                  m_valuesFont, m_hasValuesFont));
    c.gaugeTickLength = 4 * m_source.scaleFactor();
    const int32_t inner = c.gaugeInnerRadius;
    const bool atScale = settings.GaugeChartValuesScaleLabelsLocation == 0;
    // Straight labels must fit across the ring, or within the inner circle, after two tick
    // lengths. Labels along the arc must fit one step's arc length: radius 150 over kPi in 10
    // steps allows about 47 pixels.
    if (!settings.GaugeChartValuesScaleLabelsArcDirection) {
      c.gaugeLabelsShown = atScale ? R - inner - 2 * c.gaugeTickLength > std::max(hV, lw)
                                   : inner - 2 * c.gaugeTickLength > 2.0 * lw;
    } else {
      const double along = atScale ? inner : inner - hV;
      c.gaugeLabelsShown = along * (e - b) / spanSteps() > lw && (!atScale || R - inner > hV);
    }
  }
  c.stepLength = (e - b) / spanSteps();
}

}  // namespace chart
