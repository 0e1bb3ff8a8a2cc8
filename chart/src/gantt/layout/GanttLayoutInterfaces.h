#pragma once
// The two interfaces of the Gantt chart's layout engine: the engine interface with its two
// passes, and the results that the plot view and the chart read.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "chartobject/ChartObjectInterfaces.h"
#include "gantt/layout/GanttArrangeRecords.h"
#include "gantt/layout/GanttColumnRecords.h"
#include "platform/com/ids/GanttLayoutIds.h"
#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// A chart object's layout engine that measures and places its object itself: layout measures
/// text on the target and sizes everything, arrange then places it in the visible plot, on the
/// same target. Only engines that answer GanttLayoutResults are known to have the two passes.
struct ChartLayoutEngine : LayoutEngine {
  static constexpr IID iid = ids::kIID_ChartLayoutEngine;
  virtual void layout(grphcs::IGraphics* target) = 0;
  virtual void arrange(grphcs::IGraphics* target) = 0;

 protected:
  ~ChartLayoutEngine() = default;
};

/// What the last layout and arrange computed, as copies: a list or map ends up equal to the
/// engine's, an absent optional empties the caller's variable. Getters never fail.
struct GanttLayoutResults : IUnknown {
  static constexpr IID iid = ids::kIID_GanttLayoutResults;
  virtual void getBodyRect(core::Rect& out) = 0;
  virtual void getTimeScaleRect(core::Rect& out) = 0;
  virtual void getTimeAxisRect(core::Rect& out) = 0;
  virtual void getVisibleCaptionRect(core::Rect& out) = 0;
  virtual void getVisibleDataColumnsRect(core::Rect& out) = 0;
  virtual void getBackgroundIntervalRects(std::vector<BackgroundIntervalRect>& out) = 0;
  virtual void getOutboundRects(std::optional<core::Rect>& before,
                                std::optional<core::Rect>& after) = 0;
  virtual void getLegendSeparator(std::optional<core::Point>& start,
                                  std::optional<core::Point>& end) = 0;
  virtual void getTimeScaleLevels(std::optional<std::vector<TimeScaleLevelLayout>>& out) = 0;
  virtual int32_t getMeasuredTopBandHeight() = 0;
  virtual int32_t getTopBandHeight() = 0;
  virtual std::optional<int32_t> getExplicitTopBandHeight() = 0;
  /// Absent or -1 clears the explicit height, another negative value is ignored, 0 or more is
  /// stored; the next layout prefers it to the measured one. Likewise the two setters below.
  virtual void setExplicitTopBandHeight(std::optional<int32_t> height) = 0;
  virtual int32_t getMeasuredBottomBandHeight() = 0;
  virtual int32_t getBottomBandHeight() = 0;
  virtual std::optional<int32_t> getExplicitBottomBandHeight() = 0;
  virtual void setExplicitBottomBandHeight(std::optional<int32_t> height) = 0;
  virtual int32_t getComputedRowHeight() = 0;
  virtual int32_t getRowHeight() = 0;
  /// The rows the last layout laid out.
  virtual uint32_t getRowCount() = 0;
  virtual std::optional<int32_t> getExplicitRowHeight() = 0;
  virtual void setExplicitRowHeight(std::optional<int32_t> height) = 0;
  virtual void getCaptionColumn(std::optional<CaptionColumn>& out) = 0;
  virtual void getDataColumns(std::optional<DataColumnsBlock>& out) = 0;
  /// The width of the column's rectangle; 0 when the column is absent.
  virtual int32_t getCaptionColumnWidth() = 0;
  virtual int32_t getDataColumnsWidth() = 0;
  /// The two widths above added, each asked through this interface.
  virtual int32_t getLeftColumnsWidth() = 0;
  virtual int32_t getDigitHeight() = 0;
  virtual int32_t getDigitWidth() = 0;
  virtual int32_t getGridLineWidth() = 0;
  virtual int32_t getLinkLineWidth() = 0;
  virtual void getCornerCell(std::optional<CornerCell>& out) = 0;
  virtual int32_t getMinScaleCellWidth() = 0;
  virtual int32_t getBarHeight() = 0;
  /// Square sizes of a point's picture and of its expander box.
  virtual core::Size getIconSize() = 0;
  virtual core::Size getExpanderSize() = 0;
  virtual void getRows(std::vector<RowLayout>& out) = 0;
  virtual int32_t getSelectionFrameWidth() = 0;
  virtual int32_t getBarCornerRadius() = 0;
  virtual int32_t getFocusFrameWidth() = 0;
  virtual void getLinkPaths(std::vector<LinkPath>& out) = 0;
  /// The dragged bar and its row, present together.
  virtual void getTrackingRects(std::optional<std::pair<core::Rect, core::Rect>>& out) = 0;
  virtual void getEmptyScaleBands(std::vector<EmptyScaleBand>& out) = 0;
  virtual void getAreaSeparators(std::vector<AreaSeparator>& out) = 0;

 protected:
  ~GanttLayoutResults() = default;
};

}  // namespace chart
