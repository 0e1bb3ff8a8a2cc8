/*
 * Turns plotRect into the positions and sizes a paint needs, chart-type family by family.
 * layoutCurrent clears the previous result, reserves the scale titles, passes control to one
 * family method and lets finishLayout apply the common minimums. The methods return nothing:
 * margins, origin, radii and step lengths are left in the calculator's members. Scale labels are
 * measured by elements kept in isometricElements, created anew for a layout and initialised before
 * they are measured. The Rect that measure returns holds the room needed on each of four sides,
 * not a place on the canvas. pieSlicesValid, radarAngles and gaugeAngles must be set beforehand,
 * and clearing one ends its family's layout early.
 */
#include "paint/ChartCalculator.h"

// The layout of the plot by chart-type family for hosts from 8.3.11 on: the room of the scales and
// the data table, the pie ellipse, the radar and the gauge.

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculationSink.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/GaugeAngleWindow.h"
#include "paint/IsometricElement.h"
#include "paint/NumberFormatting.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "platform/core/Exception.h"
#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace chart {

namespace {

// Tolerance for deciding that scaleSpanSteps and scaleStepCount really differ, as they are
// compared after floating-point arithmetic.
constexpr double kDoubleEpsilon = 2.220446049250313e-16;
constexpr int32_t kLabelsNone = 1;
constexpr int32_t kScaleAtBaseValue = 1;
constexpr int32_t kScaleAtEdge = 2;

// Indices into isometricElements, used by flat charts as well. A data table takes the slot of the
// scale it replaces: the points slot in the axis family, the series slot in the isometric one.
enum Slot : std::size_t { kPointsElement = 0, kValuesElement = 1, kSeriesElement = 2 };

bool labelsShown(ChartScaleView scale) {
  // A null scale counts as having no labels, and the test before && keeps the location from being
  // read through a null view. Callers rely on this and dereference the scale once this has
  // returned true.
  return scale && scale->getScaleLabelLocation() != kLabelsNone;
}

/// The margins of the plot while the rounds settle them.
struct Margins {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

int32_t atLeastZero(int32_t value) { return std::max(value, 0); }

/// Numeric to int without raising: saturated toward zero.
int32_t numericToInt(const core::Numeric& value) { return value.toInt32(); }

// Compares Numeric values directly, so a bound comes back exactly as given, without a trip through
// double. With low above high, a value below low still gives low.
core::Numeric limitTo(const core::Numeric& value, const core::Numeric& low,
                      const core::Numeric& high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

/// The text of a scale bound by the scale's label format, or its own text without one.
tql::WString formatBound(const core::Numeric& value, ChartScaleView scale,
                         const tql::WString& language) {
  // A null scale yields an empty format, which falls through to the plain text of the number.
  const tql::WString format =
      scale ? scale->getLabelFormat().getString(language.view()) : tql::WString();
  if (format.empty()) return value.toString();
  return formatNumberOrPlain(format, value);
}

}  // namespace

void ChartCalculator::layoutCurrent(grphcs::IGraphics* target) {
  if (plotRect.width() <= 0 || plotRect.height() <= 0) {
    // With no area to lay out, all three flags are dropped together, whatever the chart type, so
    // that none of them still vouches for an earlier layout.
    radarAngles = gaugeAngles = pieSlicesValid = false;
    return;
  }
  const ChartProperties& settings = props();
  const ChartType type = chartTypeOf(settings.ChartType);
  // The table needs visible scales, a supporting chart type and at least one point and one series.
  // This is only the request: the axis and isometric families set showDataTable back to false when
  // the table cannot be measured or takes too much room.
  showDataTable = settings.ShowDataTable && settings.ShowScale &&
                  isTypeInColumnBarGraphSurfaceSet(type) && m_source.dataSetPointCount() > 0 &&
                  displaySeriesCount > 0;
  // Elements of the previous layout are released here, because the family methods test a slot for
  // null to see whether a data table has already claimed it.
  for (std::shared_ptr<IsometricElement>& element : isometricElements) element.reset();
  categoryColumns = typeHasCategoryColumns(type);
  customLayoutGiven = false;
  pointLabelArrangement = 0;
  pointLabelsClipped = false;
  reserveScaleTitleAreas(target);
  // Reserving the titles can use up plotRect, so its size is checked again before a family method
  // divides or halves it.
  if (plotRect.width() <= 0 || plotRect.height() <= 0) return;

  if (isAxisFamilyType(type)) {
    layoutAxisFamily(target);
  } else if (isPieOrDonutType(type)) {
    if (!pieSlicesValid) return;
    layoutPieFamily(target);
    // The pie layout clears the flag when no height is left for the ellipse. Returning here keeps
    // finishLayout from working on radii that were not assigned.
    if (!pieSlicesValid) return;
  } else if (isIsometricType(type)) {
    layoutIsometricFamily(target);
  } else if (isRadarType(type)) {
    layoutRadarFamily(target);
    if (!radarAngles) return;
  } else if (type == ChartType::Gauge) {
    layoutGaugeFamily(target);
    if (!gaugeAngles) return;
  } else if (isScatterOrBubbleType(type)) {
    // Scatter and bubble plots are laid out wholly by the sink, so neither the minimum margins nor
    // the category steps of finishLayout apply to them.
    m_sink.layoutScatterPlot(target, plotRect);
    return;
  } else {
    valueLabelWidth = lastLabelMargin = bottomMargin = topMargin = 0;
  }
  finishLayout(target);
}

// Finds the four margins by repeated measuring: the labels' room depends on the length of the
// axes, and that length depends on the margins. Bar charts run categories vertically and values
// horizontally, so the two lengths and the sides they affect swap roles throughout.
void ChartCalculator::layoutAxisFamily(grphcs::IGraphics* target) {
  const bool bar = isBarType(chartTypeOf(props().ChartType));
  const int32_t W = plotRect.width();
  const int32_t H = plotRect.height();
  const int32_t points = m_source.dataSetPointCount();
  const bool showScale = props().ShowScale;
  ChartScaleView pointScale = pointsScale();
  ChartScaleView valueScale = valuesScale();
  Margins m;
  baseStepIndex = -1;
  valueAxisCategoryPosition = 0;
  pointsAxisValue = core::Numeric();
  // Half a category as a fraction of the axis length, handed to measure for charts whose points
  // stand in the middle of a column. With 4 points it is 0.125; for charts without category
  // columns it is 0.
  const double h = categoryColumns && points > 0 ? 0.5 / points : 0.0;

  std::shared_ptr<IsometricElement>& pointElement = isometricElements[kPointsElement];
  std::shared_ptr<IsometricElement>& valueElement = isometricElements[kValuesElement];
  if (showDataTable) {
    pointElement = createScaleElement(ScaleElementKind::DataTable);
    if (pointElement) {
      pointElement->init(m_source, *this, pointScale, target);
      // First measured over the full length to learn how much the table's own headings take, then
      // over what remains. The table is kept only if the second result leaves a third of the plot:
      // with H = 300 in a column chart, a table up to 200 pixels high stays.
      core::Rect e = pointElement->measure(plotRect, bar ? H : W, 0.0, target, 0.0);
      const int32_t remaining = bar ? H - e.bottom : W - e.left;
      bool keep = remaining > 0;
      if (keep) {
        e = pointElement->measure(plotRect, remaining, 0.0, target, 0.0);
        keep = bar ? e.left <= (2 * W) / 3 : e.bottom <= (2 * H) / 3;
      }
      if (!keep) pointElement.reset();
    }
    // Without an element to measure the table with, the table cannot be laid out.
    if (!pointElement) showDataTable = false;
  }
  valueElement =
      createScaleElement(bar ? ScaleElementKind::Horizontal : ScaleElementKind::Vertical);
  // Only an empty slot gets an ordinary points scale; a data table that survived the checks above
  // already shows the categories.
  if (!pointElement)
    pointElement =
        createScaleElement(bar ? ScaleElementKind::Vertical : ScaleElementKind::Horizontal);
  if (pointElement) pointElement->init(m_source, *this, pointScale, target);
  if (valueElement) valueElement->init(m_source, *this, valueScale, target);

  if (valueScale && valueScale->getScaleLocation() == kScaleAtBaseValue) {
    // The last position the value axis can take: the far edge after the last column, or the last
    // point itself when points lie on the grid. Without points this can be -1, and the inner max
    // keeps the upper bound of clamp from falling below the lower one.
    const int32_t highest = categoryColumns ? points : points - 1;
    valueAxisCategoryPosition =
        std::clamp(roundPixel(m_source.pointsAxisBaseValue().toDouble()), 0, std::max(highest, 0));
  }

  core::Rect valueExtents;
  core::Rect pointExtents;
  const int32_t n1 = categoryColumns ? points : points - 1;
  // Caps each side at half the plot, or at two thirds for the bottom under a data table, matching
  // the height at which the table was accepted.
  auto limitMargins = [&] {
    m.left = std::min(m.left, W / 2);
    m.right = std::min(m.right, W / 2);
    m.top = std::min(m.top, H / 2);
    m.bottom = std::min(m.bottom, showDataTable ? (2 * H) / 3 : H / 2);
  };
  // Margins are rebuilt from the latest extents of both scales, not accumulated, so a side can
  // shrink again when a later round measures less.
  auto merge = [&] {
    m.left = std::max(valueExtents.left, pointExtents.left);
    m.top = std::max(valueExtents.top, pointExtents.top);
    m.right = std::max(valueExtents.right, pointExtents.right);
    m.bottom = std::max(valueExtents.bottom, pointExtents.bottom);
    limitMargins();
  };
  // Three rounds let the margins settle: each starts from the margins the previous one left, and
  // the first starts from zero. The number is fixed, so the loop ends even if the extents keep
  // changing.
  for (int round = 0; round < 3; ++round) {
    const int32_t categoryLength = bar ? H - m.top - m.bottom : W - m.left - m.right;
    const int32_t valueLength = bar ? W - m.left - m.right : H - m.top - m.bottom;
    const double est =
        points > 0 ? std::max(0.0, static_cast<double>(categoryLength) / points) : 0.0;
    if (showScale && labelsShown(valueScale) && valueElement) {
      core::Rect e = valueElement->measure(plotRect, valueLength, 0.0, target, 0.0);
      // The value axis may stand inside the plot, where its labels overlap the categories and need
      // a margin only for what sticks out. In a column chart with 50 pixels of labels, position 2
      // and categories 15 pixels wide, 30 pixels lie inside and the left margin needs 20.
      const int32_t p = valueAxisCategoryPosition;
      const int32_t before = roundPixel(p * est);
      const int32_t after = roundPixel((n1 - p) * est);
      if (bar) {
        e.bottom = atLeastZero(e.bottom - before);
        e.top = atLeastZero(e.top - after);
      } else {
        e.left = atLeastZero(e.left - before);
        e.right = atLeastZero(e.right - after);
      }
      // When the axis spans more steps than it has whole ones, the last label lies short of the
      // axis end and needs less room beyond it. For a length of 200, a span of 5 and a count of 4,
      // that is 200 * 1 / 5 = 40 pixels less. A zero span is excluded because it is the divisor.
      if (std::fabs(scaleSpanSteps - scaleStepCount) > kDoubleEpsilon && scaleSpanSteps != 0.0) {
        const int32_t less =
            roundPixel(valueLength * (scaleSpanSteps - scaleStepCount) / scaleSpanSteps);
        if (bar)
          e.right = atLeastZero(e.right - less);
        else
          e.top = atLeastZero(e.top - less);
      }
      valueExtents = e;
    }
    merge();
    // Recomputed after merge, since the value labels may just have changed the margins and the
    // points scale must be placed on the axis as it is now.
    const int32_t valueLengthNow = bar ? W - m.left - m.right : H - m.top - m.bottom;
    const double pps = scaleSpanSteps != 0.0 ? valueLengthNow / scaleSpanSteps : 0.0;
    if (const auto heights = m_source.customPointLabelHeights(m_temporary, est)) {
      // The model draws the point labels itself; its band takes the room beside the category
      // axis that the points scale's labels would have taken.
      customLayoutGiven = true;
      const auto [a, b, c] = *heights;
      // Takes c if it fits in half the plot height, else b, else a without a test. With H = 300
      // and heights of 40, 90 and 170, c exceeds 150 and b gives 90. An oversized a is still cut
      // by limitMargins.
      pointLabelHeight = c <= H / 2 ? c : (b <= H / 2 ? b : a);
      const int32_t band = std::max(pointLabelHeight, 0);
      pointExtents = bar ? core::Rect(band, 0, 0, 0) : core::Rect(0, 0, 0, band);
      merge();
    } else if (showScale && labelsShown(pointScale) && points > 0 && pointElement) {
      pointsAxisValue =
          (pointScale->getScaleLocation() == kScaleAtEdge) ? scaleMin : m_source.baseValue();
      // The base value may lie outside the visible range; limiting it keeps the axis on the plot
      // and both distances below from going negative.
      pointsAxisValue = limitTo(pointsAxisValue, scaleMin, scaleMax);
      const int32_t lengthNow = bar ? H - m.top - m.bottom : W - m.left - m.right;
      core::Rect e = pointElement->measure(plotRect, lengthNow, h, target, 0.0);
      // The point labels may use the part of the plot between their axis and its edge. With a
      // scale from -50 to 50, the axis at 0, a step of 25 and 30 pixels per step, one unit is 1.2
      // pixels, so 60 pixels are available below and a 20 pixel label row needs no bottom margin.
      // A data table is not placed at the axis value, so its extents stay whole.
      if (!showDataTable && !scaleStep.isZero()) {
        const core::Numeric perStep = core::Numeric(pps) / scaleStep;
        const int32_t low = numericToInt((pointsAxisValue - scaleMin) * perStep);
        const int32_t high = roundPixel(((scaleMax - pointsAxisValue) * perStep).toDouble());
        if (bar) {
          e.left = atLeastZero(e.left - low);
          e.right = atLeastZero(e.right - high);
        } else {
          e.bottom = atLeastZero(e.bottom - low);
          e.top = atLeastZero(e.top - high);
        }
      }
      pointExtents = e;
      merge();
    }
  }
  // Applied after the rounds, so this minimum at the top and right is not subject to the half-plot
  // cap.
  const int32_t ten = tenPixelsScaledWhenEnabled();
  m.top = std::max(m.top, ten);
  m.right = std::max(m.right, ten);
  valueLabelWidth = m.left;
  topMargin = m.top;
  lastLabelMargin = m.right;
  bottomMargin = m.bottom;
}

// Places the ellipse, first deciding whether slice labels fit around it. In the volume types the
// radii keep a ratio of 3.5 to 1 and the depth is taken off the height beforehand. Both early
// returns happen before the origin, radii and box are written.
void ChartCalculator::layoutPieFamily(grphcs::IGraphics* target) {
  const ChartType type = chartTypeOf(props().ChartType);
  const bool pie3D = type == ChartType::Pie3D || type == ChartType::Donut3D;
  const int32_t W = plotRect.width();
  const int32_t H = plotRect.height();
  const int32_t L = plotRect.left;
  const int32_t T = plotRect.top;

  core::KyLogFont font;
  const bool fontMade = props().LabelFont.isAutomatic()
                            ? SUCCEEDED(m_source.createFont(target, false, nullptr, font))
                            : SUCCEEDED(m_source.createLabelFont(target, font));
  // Stays 0 when there is no font, no target or no measurable label; W2 and H2 are then 0 and the
  // layout without labels is chosen.
  int32_t widest = 0;
  if (fontMade && target) {
    for (int32_t i = 0; i < displaySeriesCount; ++i) {
      const PieSlice* slice = pieSlice(toModelSeriesIndex(i));
      if (!slice || slice->sliceLabel.empty()) continue;
      core::Rect box;
      if (FAILED(target->measureText(slice->sliceLabel.data(),
                                     static_cast<int32_t>(slice->sliceLabel.size()), 0, 0, font, 1,
                                     &box)))
        continue;
      if (box.width() == 0) continue;
      widest = std::max(widest, box.width() + 2);
    }
  }
  if (widest > 0) widest += 6;
  // Label room for both sides together: a column of the widest label left and right, and one text
  // line above and below. A widest text of 42 pixels gives 44, then 50 with the extra gap, so W2
  // is 100.
  int32_t W2 = 2 * widest;
  const int32_t H2 = W2 > 0 ? 2 * plotFontHeight : 0;
  pieDepth = 0;
  const bool fit = W2 != 0 && H2 != 0 && H2 <= H / 2 && H - 6 > H2 + 8 && 2 * W > W2 + 8 &&
                   (!pie3D || H - 1 > H2 + 8);
  int32_t rx = 0, ry = 0, cx = 0, cy = 0;
  if (fit) {
    pieLabelsFit = true;
    // Capping the label columns at half the width leaves the pie at least the other half, however
    // long a label is.
    W2 = std::min(W2, W / 2);
    const int32_t Ha = H - H2;
    // The depth is a third of the height of an ellipse 3.5 times as wide as high: derived from the
    // width when the width is the tighter limit, else from the height. W = 400 and Ha = 276 give
    // 400 / 3.5 / 3, truncated to 38.
    pieDepth = W <= 3.5 * Ha ? truncatePixel(W / 3.5 / 3.0) : Ha / 3;
    const int32_t Wa = W - W2;
    if (pie3D) {
      const int32_t Hd = H - pieDepth;
      if (Hd <= 0) {
        pieSlicesValid = false;
        return;
      }
      const int32_t a = Hd - H2;
      // The tighter direction sets its radius and the other follows by the ratio, with the spare
      // room split evenly. For W = 400, H = 300, W2 = 100, H2 = 24 and depth 38, Wa is 300 and a
      // is 238: rx = 145, ry = 41, and the centre lies at L + 199, T + 131.
      if (Wa <= 3.5 * a) {
        rx = truncatePixel((Wa - 8) / 2.0) - 1;
        cx = L + 4 + W2 / 2 + rx;
        ry = truncatePixel(rx / 3.5);
        cy = T + 4 + H2 / 2 + ry + (a - 8 - 2 * ry) / 2;
      } else {
        ry = truncatePixel((a - 8) / 2.0) - 1;
        cy = T + 4 + H2 / 2 + ry;
        rx = truncatePixel(3.5 * ry);
        cx = L + 4 + W2 / 2 + rx + (Wa - 8 - 2 * rx) / 2;
      }
    } else {
      int32_t r = 0;
      if (Ha < Wa) {
        r = truncatePixel((Ha - 8) / 2.0) - 1;
        cy = T + 4 + H2 / 2 + r;
        cx = L + 4 + W2 / 2 + r + (Wa - Ha) / 2;
      } else {
        r = truncatePixel((Wa - 8) / 2.0) - 1;
        cx = L + 4 + W2 / 2 + r;
        cy = T + 4 + H2 / 2 + r + (Ha - Wa) / 2;
      }
      rx = ry = r;
    }
  } else {
    // Without labels the same placement is made over the whole plot, with neither label columns
    // nor the 4 pixel inset.
    pieLabelsFit = false;
    pieDepth = W <= 3.5 * H ? truncatePixel(W / 3.5 / 3.0) : H / 3;
    if (pie3D) {
      const int32_t Hd = H - pieDepth;
      if (Hd <= 0) {
        pieSlicesValid = false;
        return;
      }
      if (W <= 3.5 * Hd) {
        rx = W / 2 - 1;
        cx = L + rx;
        ry = truncatePixel(rx / 3.5);
        cy = T + ry + (Hd - 2 * ry) / 2;
      } else {
        ry = Hd / 2 - 1;
        cy = T + ry;
        rx = truncatePixel(3.5 * ry);
        cx = L + rx + (W - 2 * rx) / 2;
      }
    } else {
      int32_t r = 0;
      if (H < W) {
        r = H / 2 - 1;
        cy = T + r;
        cx = L + r + (W - H) / 2;
      } else {
        r = W / 2 - 1;
        cx = L + r;
        cy = T + r + (H - W) / 2;
      }
      rx = ry = r;
    }
  }
  pieSeparationX = pieSeparationY = 0;
  // Pulled-out slices need room to move, so 17 percent of each radius is given up: rx = 145 yields
  // a shift of 24 and leaves 121. If either shift truncates to 0, as with ry = 5, the radii stay
  // whole and pieHasSeparatedSlice is cleared.
  if (pieHasSeparatedSlice) {
    pieSeparationX = truncatePixel(0.17 * rx);
    pieSeparationY = truncatePixel(0.17 * ry);
    if (pieSeparationX < 1 || pieSeparationY < 1) {
      pieSeparationX = pieSeparationY = 0;
      pieHasSeparatedSlice = false;
    } else {
      rx -= pieSeparationX;
      ry -= pieSeparationY;
    }
  }
  originX = cx;
  originY = cy;
  pieRadiusX = rx;
  pieRadiusY = ry;
  // The box encloses the ellipse after the reduction for separation; it includes neither the depth
  // nor the room into which slices move.
  pieBoxTop = cy - ry;
  pieBoxBottom = cy + ry;
  pieBoxLeft = cx - rx;
  pieBoxRight = cx + rx;
  valueLabelWidth = lastLabelMargin = bottomMargin = topMargin = 0;
}

// Works like the axis family but with three scales: series along the front, points into the depth,
// values upwards. As several scales share a side, each remembers its last extents, and the order
// values, series, points matters because later steps use margins set by earlier ones.
void ChartCalculator::layoutIsometricFamily(grphcs::IGraphics* target) {
  const int32_t W = plotRect.width();
  const int32_t H = plotRect.height();
  const bool showScale = props().ShowScale;
  const int32_t points = m_source.dataSetPointCount();
  ChartScaleView valueScale = valuesScale();
  ChartScaleView pointScale = pointsScale();
  ChartScaleView seriesScaleObject = seriesScale();
  Margins m;
  baseStepIndex = -1;
  valueAxisCategoryPosition = 0;
  pointsAxisValue = seriesAxisValue = core::Numeric();

  std::shared_ptr<IsometricElement>& seriesElement = isometricElements[kSeriesElement];
  if (showDataTable) {
    seriesElement = createScaleElement(ScaleElementKind::DataTable);
    if (seriesElement) {
      seriesElement->init(m_source, *this, seriesScaleObject, target);
      // The table stands under the front edge only, hence four sevenths of the width, the same
      // share that F takes below.
      const core::Rect e = seriesElement->measure(plotRect, (4 * W) / 7, 0.0, target, 0.0);
      if (e.bottom > (2 * H) / 3) seriesElement.reset();
    }
    if (!seriesElement) showDataTable = false;
  }
  std::shared_ptr<IsometricElement>& valueElement = isometricElements[kValuesElement];
  std::shared_ptr<IsometricElement>& pointElement = isometricElements[kPointsElement];
  valueElement = createScaleElement(ScaleElementKind::Vertical);
  pointElement = createScaleElement(ScaleElementKind::Depth);
  if (!seriesElement) seriesElement = createScaleElement(ScaleElementKind::Horizontal);
  if (valueElement) valueElement->init(m_source, *this, valueScale, target);
  if (pointElement) pointElement->init(m_source, *this, pointScale, target);
  if (seriesElement) seriesElement->init(m_source, *this, seriesScaleObject, target);

  if (valueScale && valueScale->getScaleLocation() == kScaleAtBaseValue)
    valueAxisCategoryPosition = std::clamp(roundPixel(m_source.pointsAxisBaseValue().toDouble()), 0,
                                           std::max(displaySeriesCount, 0));

  // Each scale's extents of the previous round; a smaller new extent gives way to the latest
  // extents of the scales that share that side.
  core::Rect previousValues, previousSeries, previousPoints;
  const bool orientation1 = props().Orientation == 1;
  auto bottomLimit = [&] { return showDataTable ? (2 * H) / 3 : H / 2; };
  for (int round = 0; round < 3; ++round) {
    // The front takes 4/7 of the inner width and the depth the remaining 3/7; half the height goes
    // to the wall and half to the rise of the depth. An inner area of 700 by 400 gives F = 400, D
    // = 300 and V = 200.
    const double F = (W - m.left - m.right) * 4.0 / 7.0;
    const double D = (W - m.left - m.right) - F;
    const int32_t V = (H - m.top - m.bottom) / 2;
    const double est =
        (points > 0 && displaySeriesCount > 0) ? std::max(0.0, F / displaySeriesCount) : 0.0;
    // A growing or equal extent can only raise the margin. A smaller one replaces it, but not
    // below the fallback from the scales sharing that side: margin 40, previous 40, new 30 and
    // fallback 10 give 30.
    auto mergeSide = [](int32_t& margin, int32_t extent, int32_t previous, int32_t fallback) {
      margin = extent >= previous ? std::max(margin, extent) : std::max(extent, fallback);
    };
    if (showScale && labelsShown(valueScale) && valueElement) {
      core::Rect e = valueElement->measure(plotRect, V, 0.0, target, 0.0);
      const int32_t p = valueAxisCategoryPosition;
      e.left = atLeastZero(e.left - roundPixel(p * est));
      e.right = atLeastZero(e.right - roundPixel((displaySeriesCount - p) * est));
      if (std::fabs(scaleSpanSteps - scaleStepCount) > kDoubleEpsilon && scaleSpanSteps != 0.0)
        e.top = atLeastZero(e.top - roundPixel((scaleSpanSteps - scaleStepCount) *
                                               (H - m.top - m.bottom) / scaleSpanSteps));
      // The receding depth already leaves space above and to the right of the front wall, so
      // labels need a margin only beyond it.
      e.top = atLeastZero(e.top - V);
      e.right = atLeastZero(e.right - roundPixel(W - F));
      mergeSide(m.left, e.left, previousValues.left, previousPoints.left);
      mergeSide(m.top, e.top, previousValues.top, previousPoints.top);
      mergeSide(m.right, e.right, previousValues.right, previousPoints.right);
      mergeSide(m.bottom, e.bottom, previousValues.bottom,
                std::max(previousSeries.bottom, previousPoints.bottom));
      m.left = std::min(m.left, W / 2);
      m.right = std::min(m.right, W / 4);
      m.top = std::min(m.top, H / 4);
      m.bottom = std::min(m.bottom, bottomLimit());
      previousValues = e;
    }
    const double pps = scaleSpanSteps != 0.0 ? V / scaleSpanSteps : 0.0;
    // Pixels per unit of value on the wall. A zero step gives zero here instead of a division, and
    // the axis offsets below then subtract nothing.
    const core::Numeric perStep =
        scaleStep.isZero() ? core::Numeric() : core::Numeric(pps) / scaleStep;
    if (showScale && labelsShown(seriesScaleObject) && displaySeriesCount > 0 && seriesElement) {
      seriesAxisValue = (seriesScaleObject->getScaleLocation() == kScaleAtBaseValue)
                            ? m_source.baseValue()
                            : scaleMin;
      seriesAxisValue = limitTo(seriesAxisValue, scaleMin, scaleMax);
      core::Rect e =
          seriesElement->measure(plotRect, roundPixel(F), 0.5 / displaySeriesCount, target, 0.0);
      if (!showDataTable) {
        e.bottom =
            atLeastZero(e.bottom - roundPixel(((seriesAxisValue - scaleMin) * perStep).toDouble()));
        e.top =
            atLeastZero(e.top - roundPixel(((scaleMax - seriesAxisValue) * perStep).toDouble()));
      }
      e.right = atLeastZero(e.right - roundPixel(D));
      e.top = atLeastZero(e.top - V);
      mergeSide(m.left, e.left, previousSeries.left, previousValues.left);
      mergeSide(m.top, e.top, previousSeries.top, previousValues.top);
      mergeSide(m.right, e.right, previousSeries.right, previousPoints.right);
      mergeSide(m.bottom, e.bottom, previousSeries.bottom, previousValues.bottom);
      // Front scales may claim up to half the width on the left but a quarter on the right; the
      // depth scale below has these two caps reversed.
      m.left = std::min(m.left, W / 2);
      m.right = std::min(m.right, W / 4);
      m.top = std::min(m.top, H / 4);
      m.bottom = std::min(m.bottom, bottomLimit());
      previousSeries = e;
    }
    if (showScale && labelsShown(pointScale) && points > 0 && pointElement) {
      pointsAxisValue =
          (pointScale->getScaleLocation() == kScaleAtBaseValue) ? m_source.baseValue() : scaleMin;
      pointsAxisValue = limitTo(pointsAxisValue, scaleMin, scaleMax);
      isoHalfHeight = V;
      // The depth axis is the diagonal of D and V. With D = 300 and V = 200 it is 361 pixels long
      // at 0.588 radians, and angle becomes pi + 0.588 after the shift into the positive range.
      // Orientation 1 mirrors it to 2 pi - 0.588.
      const int32_t depthLength = roundPixel(std::sqrt(static_cast<double>(V) * V + D * D));
      isoDepthAngle = std::atan2(static_cast<double>(V), D);
      double angle = std::atan2(-static_cast<float>(V), -static_cast<float>(D));
      if (angle < 0) angle += 2 * M_PI;
      if (orientation1) angle = 3 * M_PI - angle;
      core::Rect e = pointElement->measure(plotRect, depthLength, 0.5 / points, target, angle);
      e.bottom =
          atLeastZero(e.bottom - roundPixel(((pointsAxisValue - scaleMin) * perStep).toDouble()));
      e.top = atLeastZero(e.top - roundPixel(((scaleMax - pointsAxisValue) * perStep).toDouble()));
      // The mirrored angle measures the labels with left and right exchanged; swapping them back
      // must precede the left-side reduction and the merging.
      if (orientation1) std::swap(e.left, e.right);
      e.left = atLeastZero(e.left - roundPixel(F));
      // The fallback includes this scale's own previous extent, so on the left a smaller result
      // does not pull the margin below the earlier one, apart from the cap that follows.
      mergeSide(m.left, e.left, previousPoints.left,
                std::max(previousValues.left, previousPoints.left));
      mergeSide(m.top, e.top, previousPoints.top, previousValues.top);
      mergeSide(m.right, e.right, previousPoints.right, previousSeries.right);
      mergeSide(m.bottom, e.bottom, previousPoints.bottom, previousSeries.bottom);
      m.left = std::min(m.left, W / 4);
      m.right = std::min(m.right, W / 2);
      m.top = std::min(m.top, H / 4);
      m.bottom = std::min(m.bottom, bottomLimit());
      previousPoints = e;
    }
  }
  valueLabelWidth = m.left;
  topMargin = m.top;
  lastLabelMargin = m.right;
  bottomMargin = m.bottom;
}

// Starts from the largest centred circle, then shrinks and shifts it until the point labels fit,
// and finally makes room for the top label of the value scale.
void ChartCalculator::layoutRadarFamily(grphcs::IGraphics* target) {
  const int32_t W = plotRect.width();
  const int32_t H = plotRect.height();
  const int32_t m = roundPixel(20 * scaleFactor());
  if (W < m || H < m) radarAngles = false;
  if (!radarAngles) return;
  ChartScaleView pointScale = pointsScale();
  ChartScaleView valueScale = valuesScale();
  std::shared_ptr<IsometricElement>& pointElement = isometricElements[kPointsElement];
  pointElement = createScaleElement(ScaleElementKind::Radar);
  if (pointElement) pointElement->init(m_source, *this, pointScale, target);
  radarRadius = std::min(W, H) / 2;
  originX = plotRect.left + W / 2;
  originY = plotRect.top + H / 2;
  radarPointLabels = props().ShowScale && labelsShown(pointScale);
  int32_t oL = 0, oR = 0, oT = 0, oB = 0;
  if (radarPointLabels && pointElement) {
    for (int round = 0; round < 2; ++round) {
      core::Rect e = pointElement->measure(plotRect, radarRadius, 0.0, target, 0.0);
      const core::Rect box(originX - radarRadius, originY - radarRadius, originX + radarRadius,
                           originY + radarRadius);
      // Labels may take at most half the width together, and are scaled in proportion: with W =
      // 400, 150 and 100 become 120 and 80. Otherwise long texts could use up the radius.
      if (e.left + e.right > W / 2) {
        const double k = (0.5 * W) / (e.left + e.right);
        e.left = roundPixel(e.left * k);
        e.right = roundPixel(e.right * k);
      }
      if (e.top + e.bottom > H / 2) {
        const double k = (0.5 * H) / (e.top + e.bottom);
        e.top = roundPixel(e.top * k);
        e.bottom = roundPixel(e.bottom * k);
      }
      // How far the circle plus its labels passes each plot edge. For a 400 by 300 plot with
      // radius 150 and label room of 90 left and 70 right, this gives 40 and 20.
      oL = std::max(0, plotRect.left + e.left - box.left);
      oR = std::max(0, box.right + e.right - plotRect.right);
      oT = std::max(0, plotRect.top + e.top - box.top);
      oB = std::max(0, box.bottom + e.bottom - plotRect.bottom);
      // Shrinking by half the larger total overhang frees s pixels on each side, so the overhangs
      // drop by s and may turn negative, meaning slack. Overhangs of 40 and 20 across and 20 and
      // 20 down give s = 30 and a radius of 120.
      const int32_t s = std::max(oL + oR, oT + oB) / 2;
      radarRadius -= s;
      oL -= s;
      oR -= s;
      oT -= s;
      oB -= s;
      // A side still overhanging pushes the centre away by that amount. With oL = 10 and oR = -10
      // the centre moves 10 right, and both label sides then touch their edges. When both sides
      // have slack, the centre moves by half the difference.
      if (oL * oR < 1)
        originX += oL >= 1 ? oL : -oR;
      else
        originX += (oL - oR) / 2;
      if (oT * oB < 1)
        originY += oT >= 1 ? oT : -oB;
      else
        originY += (oT - oB) / 2;
    }
  }
  std::shared_ptr<IsometricElement>& valueElement = isometricElements[kValuesElement];
  valueElement = createScaleElement(ScaleElementKind::Vertical);
  if (valueElement) valueElement->init(m_source, *this, valueScale, target);
  radarValueLabelRise = 0;
  if (labelsShown(valueScale) && valueElement) {
    const core::Rect e = valueElement->measure(plotRect, radarRadius, 0.0, target, 0.0);
    // Zero means there is neither overhang nor slack at the top, so the value label needs its full
    // height. Otherwise half a line of the points font is used, if the label is at least that
    // high.
    if (oT == 0)
      radarValueLabelRise = e.top;
    else if (pointsScaleFontHeight / 2 <= e.top)
      radarValueLabelRise = pointsScaleFontHeight / 2;
    if (W - oL - oR > H - oT - oB - radarValueLabelRise) {
      originY += radarValueLabelRise / 2;
      radarRadius -= radarValueLabelRise / 2;
      if (radarRadius < 0) radarRadius = 1;
    }
  }
  // Pixels per scale step. A step count of 0 uses 1 as the divisor, making the whole radius one
  // step.
  stepLength = radarRadius / (scaleStepCount == 0 ? 1.0 : scaleSpanSteps);
  valueLabelWidth = lastLabelMargin = bottomMargin = topMargin = 0;
}

int32_t ChartCalculator::gaugeSideMargin(
    grphcs::IGraphics* target, std::initializer_list<std::pair<int32_t, int32_t>> halfTurns) {
  const double low = (scaleStep * scaleMinSteps).toDouble();
  const double high = (scaleStep * scaleMaxSteps).toDouble();
  const int32_t begin = props().BeginGaugeAngle;
  const int32_t end = props().EndGaugeAngle;
  const GaugeQualityBandsView qualityBands = m_source.gaugeQualityBands();
  // Half a text line is the starting margin for a side; a quality band reaching into the side asks
  // for a whole line, and reference band labels can raise it further.
  int32_t margin = valuesScaleFontHeight / 2;
  for (const auto& [from, to] : halfTurns) {
    if (hasBandInAngleRange(qualityBands, begin, end, low, high, from, to))
      margin = valuesScaleFontHeight;
    margin =
        std::max(margin, measureReferenceBandLabelHeight(target, begin, end, low, high, from, to));
  }
  return margin;
}

void ChartCalculator::layoutGaugeFamily(grphcs::IGraphics* target) {
  const int32_t W = plotRect.width();
  const int32_t H = plotRect.height();
  const int32_t mT = gaugeSideMargin(target, {{0, 180}});
  const int32_t mL = gaugeSideMargin(target, {{90, 270}});
  const int32_t mB = gaugeSideMargin(target, {{180, 360}});
  // The right side straddles angle 0, so it is given as two ranges, while the other sides are one
  // range each.
  const int32_t mR = gaugeSideMargin(target, {{270, 360}, {0, 90}});
  const int32_t Ha = H - mT - mB;
  const int32_t Wa = W - mL - mR;
  if (Ha < 20 || Wa < 20) gaugeAngles = false;
  if (!gaugeAngles) return;
  const double b = gaugeBeginAngle;
  const double e = gaugeEndAngle;
  // Reach of the gauge's arc from its centre on each side, as a share of the radius: 1 where the
  // arc passes that direction, else the farther end of the arc, never below 0. The right side
  // needs no passing test as long as both angles lie within one turn from 0. An arc from 0 to pi
  // gives right, left and top 1 and bottom 0.
  double right = std::max({0.0, std::cos(b), std::cos(e)});
  double left = (b < M_PI && M_PI < e) ? 1.0 : std::max(0.0, -std::min(std::cos(b), std::cos(e)));
  double top = (b < M_PI / 2 && M_PI / 2 < e) ? 1.0 : std::max({0.0, std::sin(b), std::sin(e)});
  double bottom = (b < 3 * M_PI / 2 && 3 * M_PI / 2 < e)
                      ? 1.0
                      : std::max(0.0, -std::min(std::sin(b), std::sin(e)));
  const uint32_t bush = static_cast<uint32_t>(props().GaugeBushThickness);
  if (bush != 0) {
    // The bush surrounds the centre, so each side must reach at least its share of the radius,
    // even where the arc does not extend.
    const double least = bush / 100.0;
    right = std::max(right, least);
    left = std::max(left, least);
    top = std::max(top, least);
    bottom = std::max(bottom, least);
  }
  if (left + right == 0.0 || top + bottom == 0.0) {
    gaugeAngles = false;
    return;
  }
  // The largest radius each direction allows; the smaller wins and the other direction is centred.
  // A half circle in Wa = 300 and Ha = 200 gives 150 and 200, so R is 150 and the centre lies 150
  // + 25 pixels below the top margin.
  const double kW = Wa / (left + right);
  const double kH = Ha / (top + bottom);
  int32_t R = 0, cx = 0, cy = 0;
  if (kW <= kH) {
    R = roundPixel(kW);
    cx = plotRect.left + mL + roundPixel(R * left);
    cy = plotRect.top + mT + roundPixel(R * top) + (Ha - roundPixel((top + bottom) * R)) / 2;
  } else {
    R = roundPixel(kH);
    cy = plotRect.top + mT + roundPixel(R * top);
    cx = plotRect.left + mL + roundPixel(R * left) + (Wa - roundPixel((left + right) * R)) / 2;
  }
  radarRadius = R;
  originX = cx;
  originY = cy;
  // The ring's thickness counts twice against 95 percent of the radius: R = 200 with a thickness
  // of 15 leaves 65 percent, or 130 pixels.
  gaugeInnerRadius = roundPixel(R * (95.0 - 2.0 * props().GaugeThickness) / 100.0);
  ChartScaleView valueScale = valuesScale();
  gaugeLabelsShown = props().ShowScale && labelsShown(valueScale);
  const double spanSteps = scaleStepCount == 0 ? 1.0 : scaleSpanSteps;
  gaugeLabelWidth = 0;
  if (gaugeLabelsShown) {
    int32_t widest = 0;
    core::KyLogFont font;
    const core::Font& labelFont = valueScale->getLabelFont();
    const HRESULT made = labelFont.isAutomatic()
                             ? m_source.createFont(target, false, nullptr, font)
                             : m_source.createFont(target, false, &labelFont, font);
    if (SUCCEEDED(made) && target) {
      const tql::WString language = m_source.currentLanguage();
      // Only the two ends of the scale are measured, and the wider one stands for all labels in
      // the room checks below.
      for (const core::Numeric* bound : {&scaleMin, &scaleMax}) {
        const tql::WString text = formatBound(*bound, valueScale, language);
        core::Rect box;
        if (SUCCEEDED(target->measureText(text.data(), static_cast<int32_t>(text.size()), 0, 0,
                                          font, 1, &box)))
          widest = std::max(widest, box.width());
      }
    }
    gaugeLabelWidth = widest;
    gaugeTickLength = 4 * scaleFactor();
    const int32_t inner = gaugeInnerRadius;
    const bool atScale = props().GaugeChartValuesScaleLabelsLocation == 0;
    // Straight labels must fit the ring, or the disc inside it, with two tick lengths to spare.
    // With R = 200, inner 130 and ticks of 4, the ring offers 62 pixels, while inside it the label
    // must be narrower than 61.
    if (!props().GaugeChartValuesScaleLabelsArcDirection) {
      gaugeLabelsShown =
          atScale ? R - inner - 2 * gaugeTickLength > std::max(valuesScaleFontHeight, widest)
                  : inner - 2 * gaugeTickLength > 2.0 * widest;
    } else {
      // Labels along the arc are limited by the arc length of one step: radius 130, half a turn
      // and 10 steps leave about 40.8 pixels per label. On the ring, its thickness must also
      // exceed the text height.
      const double rho = atScale ? inner : inner - valuesScaleFontHeight;
      gaugeLabelsShown =
          rho * (e - b) / spanSteps > widest && (!atScale || R - inner > valuesScaleFontHeight);
    }
  }
  // For a gauge this is an angle in radians per step, while the radar stores a length in pixels in
  // the same member.
  stepLength = (e - b) / spanSteps;
  valueLabelWidth = lastLabelMargin = bottomMargin = topMargin = 0;
}

void ChartCalculator::finishLayout(grphcs::IGraphics* target) {
  // Every family that gets here keeps at least 3 scaled pixels on each side, including those that
  // set their margins to 0.
  const int32_t m = roundPixel(3 * scaleFactor());
  valueLabelWidth = std::max(valueLabelWidth, m);
  topMargin = std::max(topMargin, m);
  lastLabelMargin = std::max(lastLabelMargin, m);
  bottomMargin = std::max(bottomMargin, m);
  // The values below derive from the raised margins, so they must follow the maximums.
  // isoHalfHeight replaces the one left by the last isometric round, and the category steps come
  // last.
  pointLabelHeight = bottomMargin;
  isoHalfHeight = (plotRect.height() - topMargin - bottomMargin) / 2;
  computeCategorySteps(target);
}

}  // namespace chart
