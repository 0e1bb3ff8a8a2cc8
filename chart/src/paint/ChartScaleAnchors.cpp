/*
 * The steps share plotRect: title strips are cut off its edges, the origin is derived from what is
 * left, and the axis lines are drawn up from that origin. reserveScaleTitleAreas therefore has to
 * run before computeAxisAnchors, and computeAxisAnchors before publishScaleAxisLines. Text is
 * measured in its font and then grown by the border and marker of its label area through the
 * painter table. Title rectangles and axis lines go to m_result, the directions of the scale lines
 * to m_sink.
 */
#include "paint/ChartCalculator.h"

// What surrounds the plot of an axis chart: the own areas of the scale titles, the origin of the
// axes, the axis line of each scale and the height of the data table.

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChartLabelArea.h"
#include "engine/PointData.h"
#include "paint/ChartCalculationSink.h"
#include "paint/ChartPainters.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/GaugeAngleWindow.h"
#include "paint/PaintContext.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "paint/ReferenceItemViews.h"
#include "platform/core/Font.h"
#include "platform/core/Line.h"
#include "platform/core/Value.h"
#include "platform/grphcs/IGraphics.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace chart {

namespace {

constexpr int32_t kShowTitleNo = 1;
constexpr int32_t kShowTitleAuto = 0;
constexpr int32_t kTitleInOwnArea = 2;
constexpr int32_t kLabelsNone = 1;
// Pixels added to a measured point title when its margin is computed; used alone when a chart of
// several points hides its labels.
constexpr int32_t kLastLabelGap = 4;

// Bars belong to the axis types too, but their categories run vertically, so they are taken out
// here and get branches of their own.
bool isLineColumnFamily(ChartType type) { return isAxisFamilyType(type) && !isBarType(type); }

/// A point rounded as single-precision coordinates are rounded for drawing.
core::Point roundPoint(float x, float y) { return core::Point(roundPixel(x), roundPixel(y)); }

}  // namespace

// An automatic title needs both a text and a host of at least kVersion8_3_10. A title switched on
// explicitly passes even with an empty text, which measureScaleTitle then has to give a size.
bool ChartCalculator::isScaleTitleInOwnArea(ChartScaleView scale) const {
  if (!scale) return false;
  const int32_t show = scale->getShowTitle();
  if (show == kShowTitleNo) return false;
  if (show == kShowTitleAuto) {
    tql::WString text;
    scale->getEffectiveTitleText(text);
    if (text.empty() || hostVersion < kVersion8_3_10) return false;
  }
  return scale->getTitlePlacement() == kTitleInOwnArea;
}

// Gives the upright rectangle that encloses the title's label box after it is turned. A missing
// target or scale, or a failed font or measurement, gives an empty size, so the caller takes no
// room off the plot.
core::Size ChartCalculator::measureScaleTitle(grphcs::IGraphics* target, ChartScaleView scale) {
  if (!target || !scale) return core::Size();
  const ChartLabelAreaView area = scale->getTitleArea();
  core::Font font = area ? area->getFont() : core::Font();
  if (area && font.isAutomatic()) font = area->defaultFont();
  core::KyLogFont logFont;
  if (FAILED(m_source.createFont(target, false, &font, logFont))) return core::Size();
  tql::WString text;
  scale->getEffectiveTitleText(text);
  // An empty title is measured as one X, so its area still gets the height of a line; other texts
  // get a trailing blank as extra room.
  text = text.empty() ? tql::WString(u"X") : text + tql::WString(u" ");
  core::Rect box;
  if (FAILED(target->measureText(text.data(), static_cast<int32_t>(text.size()), 0, 0, logFont, 1,
                                 &box)))
    return core::Size();
  // Right and bottom count from 0, so an offset of the measured box is part of the size.
  core::Size size(box.right, box.bottom);
  growLabelBox(target, area, logFont.lfHeight, size);
  const double angle = scale->getTitleAngle();
  if (angle == 0.0) return size;
  const float c = static_cast<float>(std::cos(angle));
  const float s = static_cast<float>(std::sin(angle));
  const float xs[] = {0.0f, static_cast<float>(size.width), static_cast<float>(size.width), 0.0f};
  const float ys[] = {0.0f, 0.0f, static_cast<float>(size.height), static_cast<float>(size.height)};
  float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
  // Turns the four corners about the top left one and keeps their extremes. A box of 100 by 20
  // turned by a quarter circle has corners at x 0 and -20 and y 0 and 100, which gives 20 by 100.
  for (int k = 0; k < 4; ++k) {
    const float x = xs[k] * c - ys[k] * s;
    const float y = xs[k] * s + ys[k] * c;
    minX = k ? std::min(minX, x) : x;
    maxX = k ? std::max(maxX, x) : x;
    minY = k ? std::min(minY, y) : y;
    maxY = k ? std::max(maxY, y) : y;
  }
  // The extents are never negative, so adding 0.5 before truncating rounds them to the nearest
  // pixel.
  return core::Size(truncatePixel(maxX - minX + 0.5), truncatePixel(maxY - minY + 0.5));
}

// Only the grown size is wanted here, so the offsets are dropped. The context carries just these
// four members; a painter placed in the inflateLabelBox slot finds the others at their defaults.
// Without an area or a painter the size stays that of the text.
void ChartCalculator::growLabelBox(grphcs::IGraphics* target, ChartLabelAreaView area,
                                   int32_t fontHeight, core::Size& size) const {
  const ChartPainters& painters = m_source.chartPainters();
  if (!area || !painters.inflateLabelBox) return;
  PaintContext context;
  context.target = target;
  context.chart = &m_source;
  context.calculation = this;
  context.painters = &painters;
  core::Point markerOffset;
  core::Point textOffset;
  // A font height may be negative, so the marker takes its magnitude. INT32_MIN has no positive
  // counterpart in an int and is replaced by the largest one.
  const int32_t markerSize = fontHeight == INT32_MIN ? INT32_MAX : std::abs(fontHeight);
  painters.inflateLabelBox(context, area, markerSize, size, markerOffset, textOffset);
}

// Sets lastLabelMargin and, except for isometric types, columns3D and categoryColumns. The
// isometric branch returns early and leaves those two as they were.
void ChartCalculator::computeLegacyLabelMargin(grphcs::IGraphics* target) {
  const ChartType type = chartTypeOf(props().ChartType);
  ChartScaleView points = pointsScale();
  const bool labelsShown =
      props().ShowScale && points && points->getScaleLabelLocation() != kLabelsNone;
  // Upper limit of the measured margins: a long point title takes at most half of the plot's
  // width.
  const int32_t halfWidth = plotRect.width() / 2;
  core::KyLogFont font;
  // Without a font the boxes below stay empty and the margin shrinks to the gap alone; the
  // calculation still goes on.
  const bool hasFont =
      target && points && SUCCEEDED(m_source.scaleLabelFont(target, points, 0.0, font));
  const tql::WString language = m_source.currentLanguage();
  // The measured box of point's title; empty without a font or title.
  auto titleBox = [&](int32_t point) {
    core::Rect box;
    const PointData* record = m_source.pointInUse(point);
    if (!hasFont || !record) return box;
    const tql::WString text = record->getText(language.view());
    if (FAILED(target->measureText(text.data(), static_cast<int32_t>(text.size()), 0, 0, font, 1,
                                   &box)))
      box = core::Rect();
    return box;
  };
  const int32_t pointCount = m_source.pointCountInUse();
  if (isIsometricType(type)) {
    // The widest title of all points counts here, not just the last one. In a plot 200 wide, a
    // widest title of 60 gives a margin of 64, and one of 150 is cut to 100.
    int32_t widest = 0;
    if (labelsShown)
      for (int32_t p = 0; p < pointCount; ++p) widest = std::max(widest, titleBox(p).width());
    lastLabelMargin = labelsShown ? std::min(addPixels(widest, kLastLabelGap), halfWidth) : 0;
    return;
  }
  columns3D = isColumnOrBar3DType(type);
  // Stays in force for columns, bars and stock charts, which return just below; the remaining
  // types overwrite it.
  lastLabelMargin = tenPixelsScaledWhenEnabled();
  if (isColumnOrBarType(type) || isStockType(type)) {
    categoryColumns = true;
    return;
  }
  categoryColumns = false;
  if (pointCount <= 1) {
    lastLabelMargin = 0;
  } else if (!labelsShown) {
    lastLabelMargin = kLastLabelGap;
  } else {
    const core::Rect box = titleBox(pointCount - 1);
    // A turned label takes up its height along the axis instead of its width.
    const int32_t extent = pointLabelsTurned ? box.height() : box.width();
    // The half-width limit is applied last and wins over the gap: in a plot 6 wide the margin is
    // 3, not 4.
    lastLabelMargin =
        std::min(std::max(addPixels(extent, kLastLabelGap), kLastLabelGap), halfWidth);
  }
}

// Finds the tallest label box among the value bands that reach into the window, or 0 if there is
// none. Each label counts as a single line: the letter X is measured in the font of the band's
// label area, and the text only decides whether the band takes part.
int32_t ChartCalculator::measureReferenceBandLabelHeight(grphcs::IGraphics* target,
                                                         int32_t windowStart, int32_t windowEnd,
                                                         double valueMin, double valueMax,
                                                         int32_t lowLimit, int32_t highLimit) {
  const GaugeAngleWindow window(windowStart, windowEnd, valueMin, valueMax);
  if (highLimit <= lowLimit || !window.placesAnything()) return 0;
  const ReferenceCollectionView bands =
      m_source.referenceCollection(ReferenceCollectionRole::ValuesBands);
  if (!bands) return 0;
  int32_t tallest = 0;
  const uint32_t count = bands->count();
  // The count is unsigned but band takes a signed index, so the loop ends before the cast could
  // turn negative.
  for (uint32_t i = 0; i < count && i <= INT32_MAX; ++i) {
    const ReferenceBandPaintView band = bands->band(static_cast<int32_t>(i));
    if (!band || band->labelTextInLanguage().empty()) continue;
    const core::Value& first = band->begin();
    const core::Value& last = band->end();
    if (!first.isNumeric() || !last.isNumeric()) continue;
    // A band that cannot be used is passed over and the others still count; from here on a missing
    // area or a failed measurement does the same.
    if (!window.reaches(first.getNumeric(), last.getNumeric(), lowLimit, highLimit)) continue;
    const ChartLabelAreaView area = band->labelArea();
    if (!area || !target) continue;
    core::Font font = area->getFont();
    if (font.isAutomatic()) font = area->defaultFont();
    core::KyLogFont logFont;
    if (FAILED(m_source.createFont(target, false, &font, logFont))) continue;
    core::Rect box;
    if (FAILED(target->measureText(u"X", 1, 0, 0, logFont, 1, &box))) continue;
    core::Size size(box.width(), box.height());
    growLabelBox(target, area, logFont.lfHeight, size);
    tallest = std::max(tallest, size.height);
  }
  return tallest;
}

// Cuts the strips in the order points, values, series, each from what the earlier ones left. For a
// column chart with a plot of 0,0 to 400,300, a points title 20 high gets 0,280 to 400,300, and a
// values title 30 wide then gets 0,0 to 30,280, so the two do not overlap in the corner.
void ChartCalculator::reserveScaleTitleAreas(grphcs::IGraphics* target) {
  const ChartType type = chartTypeOf(props().ChartType);
  const bool isometric = isIsometricType(type);
  const bool bar = isBarType(type);
  const int32_t orientation = props().Orientation;
  // A reference, so every cut below lasts in plotRect; a second call without a fresh plotRect
  // would cut the strips again.
  core::Rect& r = plotRect;
  auto mid = [&] { return (r.top + r.bottom) / 2; };

  if (ChartScaleView scale = pointsScale(); scale && isTypeWithoutRadarGaugeFunnelPieDonut(type)) {
    // Set whether or not the title has an area of its own.
    m_sink.setScaleLineDirection(ChartScaleRole::Points, isometric || bar ? 1 : 0);
    if (isScaleTitleInOwnArea(scale)) {
      const core::Size size = measureScaleTitle(target, scale);
      core::Rect title;
      bool placed = true;
      if (isometric) {
        // The title covers only the lower half of its side, yet the plot loses the full width. The
        // values title below takes the opposite side. An orientation other than 0 and 1 reserves
        // nothing and records no rectangle.
        if (orientation == 0) {
          title = core::Rect(r.right - size.width, mid(), r.right, r.bottom);
          r.right -= size.width;
        } else if (orientation == 1) {
          title = core::Rect(r.left, mid(), r.left + size.width, r.bottom);
          r.left += size.width;
        } else {
          placed = false;
        }
      } else if (bar) {
        title = core::Rect(r.left, r.top, r.left + size.width, r.bottom);
        r.left += size.width;
      } else {
        title = core::Rect(r.left, r.bottom - size.height, r.right, r.bottom);
        r.bottom -= size.height;
      }
      if (placed) m_result.setScaleTitleRect(ChartScaleRole::Points, title);
    }
  }
  if (ChartScaleView scale = valuesScale(); scale && isTypeWithoutGaugeFunnelPieDonut(type)) {
    m_sink.setScaleLineDirection(ChartScaleRole::Values, bar ? 0 : 1);
    if (isScaleTitleInOwnArea(scale)) {
      const core::Size size = measureScaleTitle(target, scale);
      core::Rect title;
      bool placed = true;
      if (bar) {
        title = core::Rect(r.left, r.bottom - size.height, r.right, r.bottom);
        r.bottom -= size.height;
      } else if (isometric) {
        if (orientation == 0) {
          title = core::Rect(r.left, mid(), r.left + size.width, r.bottom);
          r.left += size.width;
        } else if (orientation == 1) {
          title = core::Rect(r.right - size.width, mid(), r.right, r.bottom);
          r.right -= size.width;
        } else {
          placed = false;
        }
      } else {
        title = core::Rect(r.left, r.top, r.left + size.width, r.bottom);
        r.left += size.width;
      }
      if (placed) m_result.setScaleTitleRect(ChartScaleRole::Values, title);
    }
  }
  // Comes last, so its strip spans only the width left between the points and values titles.
  if (ChartScaleView scale = seriesScale(); scale && isometric) {
    m_sink.setScaleLineDirection(ChartScaleRole::Series, 0);
    if (isScaleTitleInOwnArea(scale)) {
      const core::Size size = measureScaleTitle(target, scale);
      m_result.setScaleTitleRect(ChartScaleRole::Series,
                                 core::Rect(r.left, r.bottom - size.height, r.right, r.bottom));
      r.bottom -= size.height;
    }
  }
}

// Places the origin and the two axis crossings from the finished plotRect and label extents. Types
// outside the three families, radar among them, keep whatever origin they already have.
void ChartCalculator::computeAxisAnchors() {
  // Saturated sums: a plot inset by a huge border, or placed at huge coordinates, lies at the
  // edge of the int range.
  const ChartType type = chartTypeOf(props().ChartType);
  if (isLineColumnFamily(type)) {
    // Without point labels the origin stays half a font height above the bottom edge: bottom 300
    // and height 14 give 293. The offset is widened to 64 bits before it is negated, so the
    // negation cannot overflow.
    originY =
        addPixels(plotRect.bottom,
                  -int64_t{pointLabelHeight > 0 ? pointLabelHeight : pointsScaleFontHeight / 2});
    originX = addPixels(plotRect.left, valueLabelWidth);
    categoryAxisCross = originX;
    valueAxisCross = originY;
  } else if (isBarType(type)) {
    originX = addPixels(plotRect.left, valueLabelWidth);
    valueAxisCross = originX;
    originY = addPixels(plotRect.bottom, -int64_t{pointLabelHeight > 0 ? pointLabelHeight : 2});
    // For bars the crossings change direction: categoryAxisCross is a vertical coordinate here and
    // valueAxisCross a horizontal one.
    categoryAxisCross = originY;
  } else if (isIsometricType(type)) {
    // The origin lies below the top edge by the full height of the value scale plus the top
    // margin, which leaves room for the columns above the floor.
    originY = addPixels(plotRect.top, int64_t{roundPixel(stepLength * scaleSpanSteps)} + topMargin);
    if (props().Orientation == 1)
      originX = addPixels(plotRect.left, int64_t{roundPixel(isoFrontWidth)} + lastLabelMargin);
    else
      originX =
          addPixels(plotRect.right, -(int64_t{roundPixel(isoFrontWidth)} + lastLabelMargin + 1));
    // The horizontal run of the depth edge. The crossing is the floor corner where
    // publishScaleAxisLines lets the series and points axes meet: with originX 200, a front of 150
    // and a run of 50, orientation 0 puts it at 300.
    const double k = isoDepthCos * isoDepthLength;
    categoryAxisCross =
        addPixels(originX, props().Orientation == 0 ? roundPixel(isoFrontWidth - k)
                                                    : roundPixel(k - isoFrontWidth));
    valueAxisCross = addPixels(originY, roundPixel(isoDepthSin * isoDepthLength));
  }
}

// Needs computeAxisAnchors to have run for the axis and isometric types. If one of the three
// scales is missing, no line is published, not even for the scales that exist.
void ChartCalculator::publishScaleAxisLines() {
  const ChartType type = chartTypeOf(props().ChartType);
  if (!valuesScale() || !pointsScale() || !seriesScale()) return;
  using Role = ChartScaleRole;
  // The width of one category with its gap; the axis positions below are counted in these. With
  // originX 50, a width of 40 and position 3, the value axis stands at x 170.
  const double g = categoryStep + categoryGroupGap;
  const core::Point zero;
  if (isLineColumnFamily(type)) {
    const int32_t x = originX + roundPixel(g * valueAxisCategoryPosition);
    m_result.setScaleLine(Role::Values, core::Point(x, originY),
                          core::Point(x, roundPixel(originY - stepLength * scaleSpanSteps)));
    // The points axis lies at the height of pointsAxisValue, which need not be the bottom of the
    // plot. Coordinates grow downwards, so heights are subtracted.
    const int32_t y = originY - roundPixel(valueToCoordinate(nullptr, pointsAxisValue.toDouble()));
    m_result.setScaleLine(Role::Points, core::Point(originX, y),
                          core::Point(originX + roundPixel(g * getCategorySlotCount()), y));
    // There is no series axis in this family, so it gets a line without length.
    m_result.setScaleLine(Role::Series, zero, zero);
  } else if (isBarType(type)) {
    const int32_t y = originY - roundPixel(g * valueAxisCategoryPosition);
    m_result.setScaleLine(Role::Values, core::Point(originX, y),
                          core::Point(roundPixel(stepLength * scaleSpanSteps + originX), y));
    const int32_t x = originX + roundPixel(valueToCoordinate(nullptr, pointsAxisValue.toDouble()));
    m_result.setScaleLine(Role::Points, core::Point(x, originY),
                          core::Point(x, originY - roundPixel(g * m_source.dataSetPointCount())));
    m_result.setScaleLine(Role::Series, zero, zero);
  } else if (isRadarType(type)) {
    // The value axis runs from the centre straight up to the rim.
    m_result.setScaleLine(Role::Values, core::Point(originX, originY),
                          core::Point(originX, originY - radarRadius));
    m_result.setScaleLine(Role::Points, zero, zero);
    m_result.setScaleLine(Role::Series, zero, zero);
  } else if (isIsometricType(type)) {
    // Points a, b and c are floor corners beside the origin, and d lies above a. With origin
    // 200,100, run 50, drop 30 and front 150, orientation 0 gives a at 150,130, b at 300,130 and c
    // at 350,100. The other orientation mirrors this by flipping the signs of run and front.
    const bool southWest = props().Orientation == 0;
    const float ox = static_cast<float>(originX);
    const float oy = static_cast<float>(originY);
    const float k = static_cast<float>(southWest ? -(isoDepthCos * isoDepthLength)
                                                 : isoDepthCos * isoDepthLength);
    const float m = static_cast<float>(isoDepthSin * isoDepthLength);
    const float f = static_cast<float>(southWest ? isoFrontWidth : -isoFrontWidth);
    const float ax = ox + k, ay = oy + m;
    const float bx = ax + f, by = ay;
    const float cx = ox + f, cy = oy;
    const float dx = ax, dy = ay - static_cast<float>(isoValueHeight);
    // The floor lines are lifted to the value at which each axis crosses, separately for series
    // and points.
    const int32_t rs = roundPixel(valueToCoordinate(nullptr, seriesAxisValue.toDouble()));
    m_result.setScaleLine(Role::Series, roundPoint(ax, ay - rs), roundPoint(bx, by - rs));
    const int32_t rp = roundPixel(valueToCoordinate(nullptr, pointsAxisValue.toDouble()));
    m_result.setScaleLine(Role::Points, roundPoint(bx, by - rp), roundPoint(cx, cy - rp));
    // Moves the value axis along the front edge by whole column groups, in the direction in which
    // the front runs.
    int32_t d = roundPixel((isoSeriesGroupGap + columnWidth) * valueAxisCategoryPosition);
    if (!southWest) d = -d;
    m_result.setScaleLine(Role::Values, roundPoint(ax + d, ay), roundPoint(dx + d, dy));
  }
}

// One grid line more than rows, and per row the font height plus 4 scaled pixels. Three rows with
// lines of width 1, scale 1 and font height 12 need 4 + 48 = 52.
double ChartCalculator::computeDataTableHeight() const {
  const double rows = (dataTableLayout == 0 || dataTableLayout == 3) ? displaySeriesCount
                                                                     : m_source.dataSetPointCount();
  const double width = static_cast<uint32_t>(props().ScaleLines.width());
  const double s = scaleFactor();
  return width * s * (rows + 1) + (plotFontHeight + 4 * s) * rows;
}

// Widened to 64 bits before subtracting, so extreme plot edges do not overflow. The result is
// negative when margin and labels exceed the plot.
double ChartCalculator::availableCategoryWidth() const {
  return static_cast<double>(static_cast<int64_t>(plotRect.right) - lastLabelMargin -
                             valueLabelWidth - plotRect.left);
}

// The front edge gets four sevenths of the width: 350 available gives 200.
double ChartCalculator::availableFrontWidth() const { return availableCategoryWidth() * 4 / 7; }

}  // namespace chart
