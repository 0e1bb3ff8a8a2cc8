/*
 * Fits the measured side columns to the rows in view, changing them in place. Both functions start
 * a running y at firstRowTop, stack the rows downwards from there and drop what does not meet the
 * body, so captions and data cells share one origin. The boxes inside a row arrive relative to a
 * top of 0 and are shifted by an offset, which is why a layout result can be arranged only once.
 */
#include "gantt/layout/GanttColumnArrangement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gantt/layout/GanttPointRowCounts.h"
#include "gantt/layout/GanttRowArrangement.h"
#include "paint/PixelRounding.h"

namespace chart {
namespace {

/// The bottom grid line and the right column line of a cell, each only when its setting is on.
template <typename Cell>
void placeGridLines(Cell& cell, const core::Rect& r, const ColumnArrangeFrame& frame) {
  if (frame.showRowLines) {
    const int32_t y = addPixels(r.bottom, -int64_t{frame.gridLineAfter});
    cell.bottomLineStart = core::Point(r.left, y);
    cell.bottomLineEnd = core::Point(r.right, y);
  }
  if (frame.showColumnLines) {
    const int32_t x = addPixels(r.right, -int64_t{frame.gridLineAfter});
    cell.rightLineStart = core::Point(x, r.top);
    cell.rightLineEnd = core::Point(x, r.bottom);
  }
}

/// The cell less its border and its bottom and right grid lines.
core::Rect innerOf(const core::Rect& r, int32_t w) {
  // Example: a cell from 0 to 100 with a grid line of 1 has an inner part from 1 to 98.
  return core::Rect(addPixels(r.left, 1), addPixels(r.top, 1), addPixels(r.right, -int64_t{w} - 1),
                    addPixels(r.bottom, -int64_t{w} - 1));
}

void moveDown(std::optional<core::Rect>& r, int32_t dy) {
  if (r) r->offset(0, dy);
}

int32_t firstRowTop(const ColumnArrangeFrame& frame) {
  // The top of row 0, above the body once scrolled: with the body at 50, rows of 20 and first
  // visible row 3 it is -10, which puts row 3 at 50.
  return addPixels(frame.bodyRect.top, -int64_t{frame.firstVisibleRow} * frame.rowHeight);
}

}  // namespace

void arrangeCaptionColumn(std::optional<CaptionColumn>& column,
                          const std::vector<GanttValuePosition>& positions,
                          const ColumnArrangeFrame& frame) {
  if (!column) return;
  if (frame.bodyRect.isEmpty()) {
    column.reset();
    return;
  }
  // Counted once for all captions: counting each caption's rows over every position took the
  // rows times the captions.
  const PointRowCounts rowsOfPoint(positions);
  int32_t y = firstRowTop(frame);
  // Only the rows that meet the body stay: each row's rectangle decides, and only those are
  // placed whole and moved to the front, the others left as they are until they go.
  std::vector<PointCaptionRow>& captions = column->rows;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    PointCaptionRow& row = captions[i];
    core::Rect rect = row.rowRect;
    const int64_t height = rowsOfPoint.rowsOf(row.pointId) * int64_t{frame.rowHeight};
    // Only ever grows the caption: three rows of 20 stretch a caption of 25 to 60, while one of 70
    // stays 70.
    if (height > rectHeight(rect)) rect.bottom = addPixels(rect.top, height);
    rect.offset(0, y);
    const int32_t rowTop = y;
    // Advances before the visibility test, since a row scrolled out above still pushes down those
    // after it.
    y = addPixels(y, rectHeight(rect));
    if (!overlapsVertically(rect, frame.bodyRect)) continue;
    row.rowRect = rect;
    moveDown(row.expander, rowTop);
    moveDown(row.icon, rowTop);
    moveDown(row.text, rowTop);
    row.innerRect = innerOf(row.rowRect, frame.gridLineWidth);
    placeGridLines(row, row.rowRect, frame);
    // Skips moving a row onto itself, which could lose its caption text.
    if (kept != i) captions[kept] = std::move(row);
    ++kept;
  }
  captions.erase(captions.begin() + static_cast<std::ptrdiff_t>(kept), captions.end());
  // With no row left, front and back must not be called, and the rectangle stays as it was.
  if (!column->rows.empty()) {
    column->rect.top = column->rows.front().rowRect.top;
    column->rect.bottom = column->rows.back().rowRect.bottom;
  }
}

void arrangeDataColumns(std::optional<DataColumnsBlock>& block,
                        const std::vector<GanttValuePosition>& positions, uint32_t dataColumnCount,
                        const ColumnArrangeFrame& frame) {
  if (!block) return;
  if (frame.bodyRect.isEmpty() || block->headers.empty() || block->cells.empty() ||
      dataColumnCount == 0) {
    block.reset();
    return;
  }
  const int32_t w = frame.gridLineWidth;
  const core::Rect& scale = frame.timeScaleRect;
  if (rectHeight(scale) > 0) {
    for (uint32_t k = 0; k < dataColumnCount; ++k) {
      const auto found = block->headers.find(k);
      if (found == block->headers.end()) continue;
      DataCell& header = found->second;
      core::Rect& r = header.cellRect;
      r.top = scale.top;
      r.bottom = scale.bottom;
      header.innerRect.left = addPixels(r.left, 1);
      header.innerRect.right = addPixels(r.right, -int64_t{w} - 1);
      // The line lies on the side facing the body: at the bottom of a band on top, at the top of a
      // band below, where it still goes into the bottomLine fields. Any other location leaves the
      // inner top and bottom as they were and sets no such line.
      if (frame.location == 0) {
        header.innerRect.top = addPixels(r.top, 1);
        header.innerRect.bottom = addPixels(r.bottom, -int64_t{w} - 1);
        const int32_t y = addPixels(r.bottom, -int64_t{frame.gridLineAfter});
        header.bottomLineStart = core::Point(r.left, y);
        header.bottomLineEnd = core::Point(r.right, y);
      } else if (frame.location == 1) {
        header.innerRect.top = addPixels(r.top, int64_t{w} + 1);
        header.innerRect.bottom = addPixels(r.bottom, -1);
        const int32_t y = addPixels(r.top, frame.gridLineBefore);
        header.bottomLineStart = core::Point(r.left, y);
        header.bottomLineEnd = core::Point(r.right, y);
      }
      moveDown(header.text, addPixels(scale.top, frame.dataHeaderMargin.top));
      const int32_t x = addPixels(r.right, -int64_t{frame.gridLineAfter});
      header.rightLineStart = core::Point(x, r.top);
      header.rightLineEnd = core::Point(x, r.bottom);
    }
  } else {
    // A band without height has no place for headers, but the cells below are still arranged.
    block->headers.clear();
  }

  int32_t y = firstRowTop(frame);
  int32_t minTop = std::numeric_limits<int32_t>::max();
  int32_t maxBottom = std::numeric_limits<int32_t>::min();
  for (const GanttValuePosition& position : positions) {
    const auto [first, last] = block->cells.equal_range(position.key());
    for (auto it = first; it != last; ++it) {
      DataCell& cell = it->second;
      cell.cellRect.top = y;
      cell.cellRect.bottom = addPixels(y, frame.rowHeight);
      cell.innerRect = innerOf(cell.cellRect, w);
      moveDown(cell.text, addPixels(y, frame.dataCellMargin.top));
      placeGridLines(cell, cell.cellRect, frame);
      minTop = std::min(minTop, cell.cellRect.top);
      maxBottom = std::max(maxBottom, cell.cellRect.bottom);
    }
    // Advances for rows without cells too, so later cells stay level with their rows.
    y = addPixels(y, frame.rowHeight);
  }
  // Runs after the walk because the block's rectangle also spans cells that are scrolled out.
  std::erase_if(block->cells, [&](const auto& entry) {
    return !overlapsVertically(entry.second.cellRect, frame.bodyRect);
  });
  block->rect.top = minTop;
  block->rect.bottom = maxBottom;
}

}  // namespace chart
