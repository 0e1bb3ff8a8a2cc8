#pragma once
// Everything the Gantt layout engine computes: what the layout pass measures and the arrange pass
// places, read by the plot view and the chart through the results interface.
#include <cstdint>
#include <optional>
#include <vector>

#include "gantt/layout/GanttArrangeRecords.h"
#include "gantt/layout/GanttColumnRecords.h"
#include "platform/core/Date.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"

namespace chart {

/// A new record has every rectangle, number and list empty or zero, every optional absent, both
/// flags false and the default logical font. A margin is a Rect of the left, top, right and
/// bottom margins in pixels.
struct GanttLayoutFields {
  core::Rect chartRect;
  core::Rect bodyRect;
  core::Rect timeScaleRect;
  core::Rect timeAxisRect;
  double pixelsPerSecond = 0.0;
  std::vector<BackgroundIntervalRect> backgroundIntervalRects;
  core::Date viewBegin;
  core::Date viewEnd;
  int32_t scaleBandHeight = 0;
  std::optional<core::Rect> outboundBeforeRect;
  std::optional<core::Rect> outboundAfterRect;
  std::optional<core::Point> legendSeparatorStart;
  std::optional<core::Point> legendSeparatorEnd;
  std::optional<std::vector<TimeScaleLevelLayout>> timeScaleLevels;
  int32_t measuredTopBandHeight = 0;
  int32_t topBandHeight = 0;
  std::optional<int32_t> explicitTopBandHeight;
  int32_t measuredBottomBandHeight = 0;
  int32_t bottomBandHeight = 0;
  std::optional<int32_t> explicitBottomBandHeight;
  int32_t computedRowHeight = 0;
  int32_t rowHeight = 0;
  /// The rows the layout pass laid out.
  uint32_t rowCount = 0;
  std::optional<int32_t> explicitRowHeight;
  std::optional<CaptionColumn> captionColumn;
  std::optional<DataColumnsBlock> dataColumns;
  int32_t digitHeight = 0;
  int32_t digitWidth = 0;
  int32_t gridLineWidth = 0;
  int32_t gridLineBefore = 0;
  int32_t gridLineAfter = 0;
  int32_t linkLineWidth = 0;
  int32_t linkLineBefore = 0;
  int32_t linkLineAfter = 0;
  int32_t linkArrowLength = 0;
  int32_t linkCornerRadius = 0;
  int32_t linkClearance = 0;
  int32_t linkLaneGap = 0;
  std::optional<CornerCell> cornerCell;
  int32_t maxRowLinks = 0;
  int32_t minScaleCellWidth = 0;
  int32_t barHeight = 0;
  int32_t barMargin = 0;
  int32_t iconSize = 0;
  int32_t expanderSize = 0;
  std::vector<RowLayout> rows;
  core::Rect visibleCaptionRect;
  core::Rect visibleDataColumnsRect;
  std::vector<LinkPath> linkPaths;
  /// The dragged bar and its row, present together.
  std::optional<std::pair<core::Rect, core::Rect>> trackingRects;
  bool rowHeightFinal = false;
  core::Rect captionTitleMargin;
  core::Rect dataHeaderMargin;
  core::Rect dataCellMargin;
  core::Rect captionMargin;
  core::Rect barTextMargin;
  core::Rect scaleLabelMargin;
  core::KyLogFont plotFont;
  int32_t selectionFrameWidth = 0;
  int32_t barCornerRadius = 0;
  int32_t focusFrameWidth = 0;
  std::vector<EmptyScaleBand> emptyScaleBands;
  bool sharedLinkAnchors = false;
  /// The strips between the plot and the areas beside it, in drawing order.
  std::vector<AreaSeparator> areaSeparators;
};

}  // namespace chart
