#pragma once
// Pens, colours, text formats and outline paths that several Gantt plot passes share.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "gantt/layout/GanttArrangeRecords.h"
#include "gantt/paint/GanttPaintSource.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {
struct IGraphics;
struct GraphicsPath;
}  // namespace grphcs

namespace chart {

constexpr uint32_t kGanttBlack = 0xFF000000u;
constexpr uint32_t kGanttWhite = 0xFFFFFFFFu;

/// A pen of the line style in colour, scaled; absent for a line of kind None.
std::optional<grphcs::PenSpec> ganttLinePen(const core::KyLine& line, uint32_t color, double scale);
/// The pen of the chart's ScaleLines: black in monochrome output, else ScaleColor or, when it is
/// automatic, the given role; absent when ScaleLines is None.
std::optional<grphcs::PenSpec> ganttScalePen(GanttPaintSource& source, bool monochrome,
                                             GanttColorRole automaticRole);
/// The time scale's background: absent when it is Transparent, white in monochrome output, else
/// its BackColor or the scale-background role.
std::optional<uint32_t> ganttScaleBackground(GanttPaintSource& source, bool monochrome);
/// The time scale's text colour: black in monochrome output, else its TextColor or the role.
uint32_t ganttScaleTextColor(GanttPaintSource& source, bool monochrome);

/// 40 % of the way to white, alpha kept: the interval under the mouse.
uint32_t ganttLighten(uint32_t color);
/// 60 % of the way to white, alpha kept: intervals outside the interval selection.
uint32_t ganttFade(uint32_t color);
/// Each of red, green and blue lowered by 76: the outline of a selected interval.
uint32_t ganttDarken(uint32_t color);

/// The seven fields of the target's text format in their order.
grphcs::TextOptions ganttTextOptions(int32_t anchor, int32_t lineMode, bool wordWrap, bool optionA,
                                     bool optionB, int32_t optionC, int32_t optionD);

/// A new path of the segments, each followed by the arc keyed by its index; closed when asked.
com::ComPtr<grphcs::GraphicsPath> ganttOutlinePath(grphcs::IGraphics& target,
                                                   const std::vector<LineSegment>& segments,
                                                   const std::map<int32_t, OutlineArc>& arcs,
                                                   bool close);

}  // namespace chart
