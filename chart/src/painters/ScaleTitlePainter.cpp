/*
 * Picks the scales whose titles suit the chart type and draws each title as a label. For one
 * scale, paintTitle filters by visibility, host version and animation, measures the text, lets the
 * label-box painter adjust the box, and then asks placeTitleArea for a rectangle and titleAnchor
 * for a point in it. Both results go to the context's label painters, which compute the final box
 * and draw the text. Placement works with the size after turning, the anchor with the size before
 * it, so the two must not be swapped.
 */
#include "painters/ScaleTitlePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChartLabelArea.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartPainters.h"
#include "paint/ChartScaleView.h"
#include "paint/PixelRounding.h"
#include "painters/annotations/LabelBox.h"
#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

using ct = ChartType;

// ShowTitle, TitlePlacement and the scale's kinds.
constexpr int32_t kShowAuto = 0;
constexpr int32_t kShowNever = 1;
constexpr int32_t kPlacementWithAxis = 0;
constexpr int32_t kPlacementPlotArea = 1;
constexpr int32_t kPlacementSpecialArea = 2;
constexpr int32_t kPointsScaleKind = 2;
// ChartLabelLocation.
constexpr int32_t kLocationEdge = 0;
constexpr int32_t kLocationEdgeInside = 2;
constexpr int32_t kLocationEdgeAuto = 3;
constexpr int32_t kLocationAuto = 4;
constexpr int32_t kLocationEmptySpace = 10;
constexpr int32_t kLabelsInside = 2;
constexpr int32_t kHorizontal = 0;
constexpr int32_t kVertical = 1;
constexpr int32_t kSouthEast = 1;
constexpr double kPi = 3.141592653589793;
// The distance from 1 to the next double, used as the tolerance when an angle is tested for being
// a multiple of pi.
constexpr double kEpsilon = 2.220446049250313e-16;

// The range test depends on the order of the enumerators: a type inserted between BarGraph and
// ShadedSurface would count as 3-D here. Honeycomb is tested by itself.
bool isThreeDGraphType(int32_t number) {
  const ChartType type = chartTypeOf(number);
  return (type >= ct::BarGraph && type <= ct::ShadedSurface) || type == ct::Honeycomb;
}
bool isRadar(int32_t number) { return isRadarType(chartTypeOf(number)); }


}  // namespace

void ScaleTitlePainter::paint() const {
  const ChartSource& chart = *m_context.chart;
  const int32_t type = chart.properties().ChartType;
  if (isTypeWithoutRadarGaugeFunnelPieDonut(chartTypeOf(type)))
    if (ChartScaleView scale = chart.scale(ChartScaleRole::Points)) paintTitle(scale);
  if (isTypeWithoutGaugeFunnelPieDonut(chartTypeOf(type)))
    if (ChartScaleView scale = chart.scale(ChartScaleRole::Values)) paintTitle(scale);
  if (isThreeDGraphType(type))
    if (ChartScaleView scale = chart.scale(ChartScaleRole::Series)) paintTitle(scale);
}

void ScaleTitlePainter::paintTitle(ChartScaleView scale) const {
  grphcs::IGraphics* target = m_context.target;
  const ChartSource& chart = *m_context.chart;
  const ChartLabelAreaView area = scale.getTitleArea();
  if (!target || !area) return;
  tql::WString text;
  scale.getEffectiveTitleText(text);
  const int32_t show = scale.getShowTitle();
  if (show == kShowNever) return;
  // Only the automatic setting hides an empty title or one on an older host. Any other value
  // except never goes on, even with an empty text.
  if (show == kShowAuto && (chart.hostCompatibilityVersion() < kVersion8_3_10 || text.empty()))
    return;
  // Added after the empty test and only to a real text, so an empty title stays empty and is still
  // recognised when measuring. The space is part of what is measured and drawn.
  if (!text.empty()) text += u" ";
  const int32_t placement = scale.getTitlePlacement();
  const int32_t location = area->getLocation();
  // While an animation runs, only titles with a freely chosen location beside the axis or in the
  // plot are held back; edge locations and the special area are still painted.
  if ((placement == kPlacementWithAxis || placement == kPlacementPlotArea) &&
      (location == kLocationAuto || location == kLocationEmptySpace) && chart.isAnimationRunning())
    return;

  core::Font font = area->getFont();
  if (font.isAutomatic()) font = area->defaultFont();
  core::KyLogFont logFont;
  if (FAILED(chart.createFont(target, false, &font, logFont))) return;
  core::Rect measured;
  // An empty text is measured as one X, so its label box still gets the height of a line.
  if (FAILED(
          target->measureText(text.empty() ? u"X" : text.c_str(), -1, 0, 0, logFont, 1, &measured)))
    return;
  core::Size size(measured.right, measured.bottom);
  const ChartPainters& painters = paintersOf(m_context);
  core::Point markerOffset;
  core::Point textOffset;
  // Without this painter the size stays that of the bare text and both offsets keep their initial
  // values.
  if (painters.inflateLabelBox)
    painters.inflateLabelBox(m_context, area, std::abs(logFont.lfHeight), size, markerOffset,
                             textOffset);

  const double angle = scale.getTitleAngle();
  // The angle is in radians. A half turn leaves width and height as they are, so multiples of pi
  // keep the measured size: pi gives a remainder of 0, while pi / 2 leaves about 1.57 and goes
  // through turnedSize.
  const core::Size placed =
      std::fabs(std::fmod(angle, kPi)) > kEpsilon ? turnedSize(size, angle) : size;
  const core::Rect rect = placeTitleArea(scale, placed);
  const core::Point anchor = titleAnchor(scale, rect, size);
  if (!painters.computeLabelRect || !painters.drawLabelText) return;
  const core::Rect box = painters.computeLabelRect(m_context, area, rect, size, 1, anchor, angle);
  painters.drawLabelText(m_context, text, logFont, area, box, textOffset, markerOffset, angle);
}

core::Rect ScaleTitlePainter::placeTitleArea(ChartScaleView scale, const core::Size& turned) const {
  const ChartSource& chart = *m_context.chart;
  const ChartProperties& props = chart.properties();
  const ChartPaintResult& result = m_context.calculation->result();
  core::Rect r = result.scaleTitleRect(chart, scale);
  core::Point p1;
  core::Point p2;
  result.scaleLine(chart, scale, p1, p2);
  int32_t half = 0;
  // Half the axis line's width, kept free between line and title; it stays 0 when the scales are
  // hidden or the line has kind 0.
  if (props.ShowScale && props.ScaleLines.kind() != 0) half = props.ScaleLines.width() / 2;
  const core::Rect& plot = m_context.calculation->plotRect;
  const int32_t direction = scale.getLineDirection();
  switch (scale.getTitlePlacement()) {
    case kPlacementWithAxis:
      if (direction == kHorizontal) {
        r.left = std::min(p1.x, p2.x);
        r.right = std::max(p1.x, p2.x);
        // Room is made on both sides of the line, and the anchor later picks the position. With
        // the line at y 200, a turned height of 20 and a line width of 3, half is 1 and the
        // rectangle runs from 179 to 221. The 64-bit sums cannot overflow before addPixels gets
        // them.
        r.top = addPixels(p1.y, -(int64_t{turned.height} + half));
        r.bottom = addPixels(p1.y, int64_t{turned.height} + half);
      } else if (direction == kVertical) {
        r.top = std::min(p1.y, p2.y);
        r.bottom = std::max(p1.y, p2.y);
        // A slanted axis gets the span between its ends instead, with no extra width for the
        // title.
        if (p1.x == p2.x) {
          r.left = addPixels(p1.x, -(int64_t{turned.width} + half));
          r.right = addPixels(p1.x, int64_t{turned.width} + half);
        } else {
          r.left = std::min(p1.x, p2.x);
          r.right = std::max(p1.x, p2.x);
        }
      }
      r.intersect(plot);
      return r;
    case kPlacementPlotArea:
      return plot;
    case kPlacementSpecialArea:
      // Only the extent along the axis is replaced; across it the calculated title rectangle
      // stands, and nothing is cut to the plot.
      if (direction == kHorizontal) {
        r.left = std::min(p1.x, p2.x);
        r.right = std::max(p1.x, p2.x);
      } else if (direction == kVertical) {
        r.top = std::min(p1.y, p2.y);
        r.bottom = std::max(p1.y, p2.y);
      }
      return r;
    default:
      return r;
  }
}

core::Point ScaleTitlePainter::titleAnchor(ChartScaleView scale, const core::Rect& r,
                                           const core::Size& size) const {
  const ChartSource& chart = *m_context.chart;
  const int32_t type = chart.properties().ChartType;
  const ChartLabelAreaView area = scale.getTitleArea();
  // paintTitle has already left when there is no title area; the fallback serves direct calls.
  const int32_t location = area ? area->getLocation() : kLocationAuto;
  const core::Point centre = r.center();
  core::Point anchor = centre;
  const int32_t direction = scale.getLineDirection();
  if (direction == kHorizontal) {
    // Edge locations take the top or bottom of the rectangle. Otherwise a title beside the axis
    // moves up by half its unturned height: with a centre at 200 and a height of 20 the anchor is
    // at 190.
    if (location == kLocationEdge || location == kLocationEdgeAuto)
      anchor.y = r.top;
    else if (location == kLocationEdgeInside)
      anchor.y = r.bottom;
    else if (scale.getTitlePlacement() == kPlacementWithAxis)
      anchor.y = addPixels(centre.y, -int64_t{size.height / 2});
  } else if (direction == kVertical) {
    if (location == kLocationEdge || location == kLocationEdgeInside ||
        location == kLocationEdgeAuto) {
      // Other types use the left side. In a 3-D graph with kSouthEast the series scale goes right
      // and the points scale left; with another orientation it is the reverse.
      bool right = isThreeDGraphType(type) && chart.properties().Orientation == kSouthEast;
      // The points scale of a 3-D graph stands on the other side.
      if (isThreeDGraphType(type) && scale.getKind() == kPointsScaleKind) right = !right;
      anchor.x = right ? r.right : r.left;
    } else if (isRadar(type)) {
      ChartScaleView values = chart.scale(ChartScaleRole::Values);
      // Older hosts shift the radar title left by its full width in every case, newer ones only
      // when the values scale has its labels inside; otherwise it stays centred.
      if (chart.hostCompatibilityVersion() < kVersion8_3_11 ||
          (values && values->getScaleLabelLocation() == kLabelsInside))
        anchor.x = addPixels(centre.x, -int64_t{size.width});
    }
  }
  return anchor;
}

}  // namespace chart
