/*
 * Turns the paint source's line styles and optional colours into pens, fill colours, text formats
 * and paths that the painters use as they are. Nothing is kept between calls, so a pass resolves
 * its styles once and reuses them. An empty pen or background means that nothing is drawn, and
 * callers test for it first.
 */
#include "gantt/paint/GanttPaintStyles.h"

#include "module/ColorShading.h"
#include "paint/ColorBlend.h"
#include "paint/LinePen.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

std::optional<grphcs::PenSpec> ganttLinePen(const core::KyLine& line, uint32_t color,
                                            double scale) {
  if (line.isNone()) return std::nullopt;
  grphcs::PenSpec pen(color, 1);
  makeLinePen(line.kind(), line.width(), color, pen, scale);
  return pen;
}

std::optional<grphcs::PenSpec> ganttScalePen(GanttPaintSource& source, bool monochrome,
                                             GanttColorRole automaticRole) {
  uint32_t color = kGanttBlack;
  // value_or evaluates its argument first, so the role's colour is asked for even when ScaleColor
  // is set.
  if (!monochrome) color = source.scaleColor().value_or(source.roleColor(automaticRole));
  return ganttLinePen(source.scaleLines(), color, source.scaleFactor());
}

std::optional<uint32_t> ganttScaleBackground(GanttPaintSource& source, bool monochrome) {
  // Tested before monochrome, so a transparent scale stays unfilled there too instead of turning
  // white.
  if (source.isTimeScaleTransparent()) return std::nullopt;
  if (monochrome) return kGanttWhite;
  return source.timeScaleBackColor().value_or(source.roleColor(GanttColorRole::ScaleBackground));
}

uint32_t ganttScaleTextColor(GanttPaintSource& source, bool monochrome) {
  if (monochrome) return kGanttBlack;
  return source.timeScaleTextColor().value_or(source.roleColor(GanttColorRole::ScaleText));
}

// A channel of 100 moves 40 % of the remaining 155 and becomes about 162.
uint32_t ganttLighten(uint32_t color) { return blendedColor(color, 255, 0.4f); }

// The same channel of 100 becomes about 193 here, closer to white than ganttLighten brings it.
uint32_t ganttFade(uint32_t color) { return blendedColor(color, 255, 0.6f); }

uint32_t ganttDarken(uint32_t color) { return shadeColorDarker(color, 30); }

grphcs::TextOptions ganttTextOptions(int32_t anchor, int32_t lineMode, bool wordWrap, bool optionA,
                                     bool optionB, int32_t optionC, int32_t optionD) {
  grphcs::TextOptions options;
  options.anchorMode = anchor;
  options.lineMode = lineMode;
  options.wordWrap = wordWrap;
  options.optionA = optionA;
  options.optionB = optionB;
  options.optionC = optionC;
  options.optionD = optionD;
  return options;
}

com::ComPtr<grphcs::GraphicsPath> ganttOutlinePath(grphcs::IGraphics& target,
                                                   const std::vector<LineSegment>& segments,
                                                   const std::map<int32_t, OutlineArc>& arcs,
                                                   bool close) {
  com::ComPtr<grphcs::GraphicsPath> path;
  // A failed call and an empty result both come back as null, so callers must test the path before
  // drawing it.
  if (FAILED(target.createPath(path.put())) || !path) return nullptr;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    path->addLinePoints(segments[i].from, segments[i].to);
    // An arc under key 0 lands between segments 0 and 1; a key without a segment of that index is
    // not used.
    const auto arc = arcs.find(static_cast<int32_t>(i));
    if (arc != arcs.end())
      path->addArc(arc->second.square.left, arc->second.square.top,
                   arc->second.square.right - arc->second.square.left,
                   arc->second.square.bottom - arc->second.square.top, arc->second.startAngle,
                   arc->second.sweepAngle);
  }
  if (close) path->closeFigure();
  return path;
}

}  // namespace chart
