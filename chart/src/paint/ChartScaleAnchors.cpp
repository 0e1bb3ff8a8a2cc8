#include "paint/ChartCalculator.h"

// What surrounds the plot of an axis chart: the own areas of the scale titles, the origin of the
// axes, the axis line of each scale and the height of the data table.

#include "Chart.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "platform/core/Font.h"
#include "platform/core/Line.h"
#include "platform/grphcs/IGraphics.h"
#include "script/IChartLabelArea.h"
#include "script/IChartScale.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr int32_t kShowTitleNo = 1;
constexpr int32_t kShowTitleAuto = 0;
constexpr int32_t kTitleInOwnArea = 2;

bool isLineColumnFamily(ChartType type) { return isAxisFamilyType(type) && !isBarType(type); }

/// A point rounded as single-precision coordinates are rounded for drawing.
core::Point roundPoint(float x, float y) { return core::Point(roundPixel(x), roundPixel(y)); }

}  // namespace

bool ChartCalculator::isScaleTitleInOwnArea(IChartScale* scale) const {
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

core::Size ChartCalculator::measureScaleTitle(grphcs::IGraphics* target, IChartScale* scale) {
  if (!target || !scale) return core::Size();
  IChartLabelArea* area = scale->getTitleArea();
  core::Font font = area ? area->getFont() : core::Font();
  if (area && font.isAutomatic()) font = area->defaultFont();
  core::KyLogFont logFont;
  if (FAILED(chart->createFont(target, false, &font, logFont))) return core::Size();
  tql::WString text;
  scale->getEffectiveTitleText(text);
  text = text.empty() ? tql::WString(u"X") : text + tql::WString(u" ");
  core::Rect box;
  if (FAILED(target->measureText(text.data(), static_cast<int32_t>(text.size()), 0, 0, logFont, 1, &box)))
    return core::Size();
  // The title area's border and marker would add to this box; that growth belongs to the label
  // painters, which are not built.
  core::Size size(box.right, box.bottom);
  const double angle = scale->getTitleAngle();
  if (angle == 0.0) return size;
  const float c = static_cast<float>(std::cos(angle));
  const float s = static_cast<float>(std::sin(angle));
  const float xs[] = {0.0f, static_cast<float>(size.width), static_cast<float>(size.width), 0.0f};
  const float ys[] = {0.0f, 0.0f, static_cast<float>(size.height), static_cast<float>(size.height)};
  float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
  for (int k = 0; k < 4; ++k) {
    const float x = xs[k] * c - ys[k] * s;
    const float y = xs[k] * s + ys[k] * c;
    minX = k ? std::min(minX, x) : x;
    maxX = k ? std::max(maxX, x) : x;
    minY = k ? std::min(minY, y) : y;
    maxY = k ? std::max(maxY, y) : y;
  }
  return core::Size(truncatePixel(maxX - minX + 0.5), truncatePixel(maxY - minY + 0.5));
}

void ChartCalculator::reserveScaleTitleAreas(grphcs::IGraphics* target) {
  const ChartType type = chartTypeOf(chart->m_props.ChartType);
  const bool isometric = isIsometricType(type);
  const bool bar = isBarType(type);
  const int32_t orientation = chart->m_props.Orientation;
  core::Rect& r = plotRect;
  auto mid = [&] { return (r.top + r.bottom) / 2; };

  if (IChartScale* scale = pointsScale(); scale && isTypeWithoutRadarGaugeFunnelPieDonut(type)) {
    scale->setLineDirection(isometric || bar ? 1 : 0);
    if (isScaleTitleInOwnArea(scale)) {
      const core::Size size = measureScaleTitle(target, scale);
      core::Rect title;
      bool placed = true;
      if (isometric) {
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
      if (placed) scale->setTitleRect(title);
    }
  }
  if (IChartScale* scale = valuesScale(); scale && isTypeWithoutGaugeFunnelPieDonut(type)) {
    scale->setLineDirection(bar ? 0 : 1);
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
      if (placed) scale->setTitleRect(title);
    }
  }
  if (IChartScale* scale = seriesScale(); scale && isometric) {
    scale->setLineDirection(0);
    if (isScaleTitleInOwnArea(scale)) {
      const core::Size size = measureScaleTitle(target, scale);
      scale->setTitleRect(core::Rect(r.left, r.bottom - size.height, r.right, r.bottom));
      r.bottom -= size.height;
    }
  }
}

void ChartCalculator::computeAxisAnchors() {
  const ChartType type = chartTypeOf(chart->m_props.ChartType);
  if (isLineColumnFamily(type)) {
    originY = plotRect.bottom - (pointLabelHeight > 0 ? pointLabelHeight : pointsScaleFontHeight / 2);
    originX = plotRect.left + valueLabelWidth;
    categoryAxisCross = originX;
    valueAxisCross = originY;
  } else if (isBarType(type)) {
    originX = plotRect.left + valueLabelWidth;
    valueAxisCross = originX;
    originY = plotRect.bottom - (pointLabelHeight > 0 ? pointLabelHeight : 2);
    categoryAxisCross = originY;
  } else if (isIsometricType(type)) {
    originY = roundPixel(stepLength * scaleSpanSteps) + topMargin + plotRect.top;
    if (chart->m_props.Orientation == 1)
      originX = roundPixel(isoFrontWidth) + lastLabelMargin + plotRect.left;
    else
      originX = plotRect.right - roundPixel(isoFrontWidth) - lastLabelMargin - 1;
    const double k = isoDepthCos * isoDepthLength;
    categoryAxisCross = originX + (chart->m_props.Orientation == 0 ? roundPixel(isoFrontWidth - k)
                                                                   : roundPixel(k - isoFrontWidth));
    valueAxisCross = originY + roundPixel(isoDepthSin * isoDepthLength);
  }
}

void ChartCalculator::publishScaleAxisLines() {
  const ChartType type = chartTypeOf(chart->m_props.ChartType);
  IChartScale* values = valuesScale();
  IChartScale* points = pointsScale();
  IChartScale* series = seriesScale();
  if (!values || !points || !series) return;
  const double g = categoryStep + categoryGroupGap;
  const core::Point zero;
  if (isLineColumnFamily(type)) {
    const int32_t x = originX + roundPixel(g * valueAxisCategoryPosition);
    values->setLinePoints(core::Point(x, originY), core::Point(x, roundPixel(originY - stepLength * scaleSpanSteps)));
    const int32_t y = originY - roundPixel(valueToCoordinate(nullptr, pointsAxisValue.toDouble()));
    points->setLinePoints(core::Point(originX, y), core::Point(originX + roundPixel(g * getCategorySlotCount()), y));
    series->setLinePoints(zero, zero);
  } else if (isBarType(type)) {
    const int32_t y = originY - roundPixel(g * valueAxisCategoryPosition);
    values->setLinePoints(core::Point(originX, y), core::Point(roundPixel(stepLength * scaleSpanSteps + originX), y));
    const int32_t x = originX + roundPixel(valueToCoordinate(nullptr, pointsAxisValue.toDouble()));
    points->setLinePoints(core::Point(x, originY),
                          core::Point(x, originY - roundPixel(g * *chart->m_pointCountInUse)));
    series->setLinePoints(zero, zero);
  } else if (isRadarType(type)) {
    values->setLinePoints(core::Point(originX, originY), core::Point(originX, originY - radarRadius));
    points->setLinePoints(zero, zero);
    series->setLinePoints(zero, zero);
  } else if (isIsometricType(type)) {
    const bool southWest = chart->m_props.Orientation == 0;
    const float ox = static_cast<float>(originX);
    const float oy = static_cast<float>(originY);
    const float k = static_cast<float>(southWest ? -(isoDepthCos * isoDepthLength) : isoDepthCos * isoDepthLength);
    const float m = static_cast<float>(isoDepthSin * isoDepthLength);
    const float f = static_cast<float>(southWest ? isoFrontWidth : -isoFrontWidth);
    const float ax = ox + k, ay = oy + m;
    const float bx = ax + f, by = ay;
    const float cx = ox + f, cy = oy;
    const float dx = ax, dy = ay - static_cast<float>(isoValueHeight);
    const int32_t rs = roundPixel(valueToCoordinate(nullptr, seriesAxisValue.toDouble()));
    series->setLinePoints(roundPoint(ax, ay - rs), roundPoint(bx, by - rs));
    const int32_t rp = roundPixel(valueToCoordinate(nullptr, pointsAxisValue.toDouble()));
    points->setLinePoints(roundPoint(bx, by - rp), roundPoint(cx, cy - rp));
    int32_t d = roundPixel((isoSeriesGroupGap + columnWidth) * valueAxisCategoryPosition);
    if (!southWest) d = -d;
    values->setLinePoints(roundPoint(ax + d, ay), roundPoint(dx + d, dy));
  }
}

double ChartCalculator::computeDataTableHeight() const {
  const double rows = (dataTableLayout == 0 || dataTableLayout == 3) ? displaySeriesCount : *chart->m_pointCountInUse;
  const double width = static_cast<uint32_t>(chart->m_props.ScaleLines.width());
  const double s = scaleFactor();
  return width * s * (rows + 1) + (plotFontHeight + 4 * s) * rows;
}

double ChartCalculator::availableCategoryWidth() const {
  return static_cast<double>(static_cast<int64_t>(plotRect.right) - lastLabelMargin - valueLabelWidth - plotRect.left);
}

double ChartCalculator::availableFrontWidth() const { return availableCategoryWidth() * 4 / 7; }

}  // namespace chart
