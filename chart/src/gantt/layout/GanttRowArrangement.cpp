/*
 * Stacks rows of one height downwards from the body's top, beginning with the first visible
 * position, and derives from each row's rectangle its inner area, selection frame and grid line.
 */
#include "gantt/layout/GanttRowArrangement.h"

#include "paint/PixelRounding.h"

namespace chart {

std::vector<RowLayout> arrangeRows(const std::vector<uint64_t>& positions, uint32_t firstVisible,
                                   const RowArrangeFrame& frame) {
  std::vector<RowLayout> rows;
  const core::Rect& body = frame.bodyRect;
  if (body.isEmpty() || frame.rowHeight <= 0) return rows;
  const int32_t w = frame.gridLineWidth;
  const int64_t fw = frame.selectionFrameWidth;
  int32_t y = body.top;
  for (std::size_t i = firstVisible; i < positions.size(); ++i) {
    // Rows only grow downwards, so the first one below the body ends the visible ones.
    if (y >= body.bottom) break;
    RowLayout row;
    // A row that the body's bottom cuts keeps its full height: with a body from 100 to 150 and a
    // rowHeight of 20, the third row spans 140 to 160.
    row.rowRect = core::Rect(body.left, y, body.right, addPixels(y, frame.rowHeight));
    const core::Rect& rr = row.rowRect;
    row.inner = core::Rect(addPixels(rr.left, 1), addPixels(rr.top, 1), addPixels(rr.right, -1),
                           addPixels(rr.bottom, -1 - int64_t{w}));
    const core::Rect& in = row.inner;
    // The frame needs at least one pixel between its opposite strips, so a frame width of 2 takes
    // an inner area of 5 pixels each way. The four strips overlap in the corners.
    if (rectHeight(in) >= 2 * fw + 1 && rectWidth(in) >= 2 * fw + 1) {
      const int32_t l = in.left, t = in.top, r = in.right, b = in.bottom;
      row.selectionFrame = {
          core::Rect(l, t, addPixels(l, fw), b), core::Rect(l, t, r, addPixels(t, fw)),
          core::Rect(addPixels(r, -fw), t, r, b), core::Rect(l, addPixels(b, -fw), r, b)};
    }
    if (frame.showRowLines) {
      const int32_t lineY = addPixels(rr.bottom, -int64_t{frame.gridLineAfter});
      row.lineStart = core::Point(rr.left, lineY);
      row.lineEnd = core::Point(rr.right, lineY);
    }
    row.rowId = positions[i];
    if (overlapsVertically(rr, body)) rows.push_back(std::move(row));
    y = rr.bottom;
  }
  return rows;
}

}  // namespace chart
