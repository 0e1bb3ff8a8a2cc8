#pragma once
// The side columns of a Gantt chart fitted to the visible rows: the caption column and the data
// columns block, which the layout pass built at the top of the column, are moved to their rows
// and cut to the body.
#include <cstdint>
#include <optional>
#include <vector>

#include "gantt/layout/GanttColumnRecords.h"
#include "gantt/layout/GanttLayoutSource.h"

namespace chart {

/// The frame both columns are fitted in.
struct ColumnArrangeFrame {
  core::Rect bodyRect;
  core::Rect timeScaleRect;
  int32_t location = 0;  ///< Of the time scale: Top 0, Bottom 1, other values neither.
  uint32_t firstVisibleRow = 0;
  int32_t rowHeight = 0;
  int32_t gridLineWidth = 0;
  int32_t gridLineBefore = 0;
  int32_t gridLineAfter = 0;
  bool showRowLines = false;
  bool showColumnLines = false;
  core::Rect dataHeaderMargin;
  core::Rect dataCellMargin;
};

/// Moves every caption row down to its rows (a point is at least as high as its rows), drops the
/// rows outside the body and fits the column's top and bottom to the rest. An empty body removes
/// the column.
void arrangeCaptionColumn(std::optional<CaptionColumn>& column,
                          const std::vector<GanttValuePosition>& positions,
                          const ColumnArrangeFrame& frame);

/// Gives the header cells the band's height and every data cell its row, drops the cells outside
/// the body and spans the block's rectangle over all cells before that cut. The block is removed
/// with an empty body, without headers or cells, or when the chart has no data columns left.
void arrangeDataColumns(std::optional<DataColumnsBlock>& block,
                        const std::vector<GanttValuePosition>& positions, uint32_t dataColumnCount,
                        const ColumnArrangeFrame& frame);

}  // namespace chart
