/*
 * Records which pixels are hidden by lines, as one run per pixel column and one per pixel row, and
 * answers queries about boxes. New pixels reach the runs through addRun, which gives up part of
 * the cover when two runs lie apart. The record can therefore understate the cover but not
 * overstate it: a query may deny a cover that exists.
 */
#include "render_model/WholeLineCover.h"

#include <algorithm>

#include "painters/series/SteadyColumnLines.h"
#include "platform/grphcs/GraphicsInterfaces.h"

namespace chart {

namespace {

// Bounds the index of a line, and with it the size to which addRun can grow a vector.
constexpr int32_t kLimit = grphcs::IGraphicsFactory::kMaxDimension;

}  // namespace

void WholeLineCover::clear() {
  m_columns.clear();
  m_rows.clear();
}

void WholeLineCover::add(const core::Point& from, const core::Point& to,
                         const grphcs::PenSpec& pen) {
  // An upright line from y = 10 to y = 20 adds rows [11, 20). One of length 1 gives an empty run,
  // which addRun turns away; slanted lines and single points match neither branch.
  if (!SteadyColumnLines::coversWholly(pen)) return;
  // The end pixels are covered by half, or more under square and round caps.
  if (from.x == to.x && from.y != to.y)
    addRun(m_columns, from.x, std::min(from.y, to.y) + 1, std::max(from.y, to.y), false);
  else if (from.y == to.y && from.x != to.x)
    addRun(m_rows, from.y, std::min(from.x, to.x) + 1, std::max(from.x, to.x), false);
}

void WholeLineCover::addRun(std::vector<Run>& runs, int32_t across, int32_t from, int32_t to,
                            bool keepsNewest) {
  if (across < 0 || across >= kLimit || from >= to) return;
  if (runs.size() <= static_cast<std::size_t>(across))
    runs.resize(static_cast<std::size_t>(across) + 1);
  Run& run = runs[static_cast<std::size_t>(across)];
  // With [2, 5) stored, adding [5, 9) gives [2, 9). Adding [7, 9) leaves a gap, so the longer [2,
  // 5) stays unless the newest is wanted; at equal length the stored run stays.
  if (run.from >= run.to) {
    run = Run{from, to};
  } else if (from <= run.to && to >= run.from) {
    // Touching or overlapping runs make one.
    run = Run{std::min(run.from, from), std::max(run.to, to)};
  } else if (keepsNewest || int64_t{to} - from > int64_t{run.to} - run.from) {
    // Of two runs apart the newer, or else the longer, stands for both.
    run = Run{from, to};
  }
}

bool WholeLineCover::coversRuns(const std::vector<Run>& runs, int32_t acrossFrom, int32_t acrossTo,
                                int32_t from, int32_t to) {
  // An empty box counts as not covered, and so does one reaching past the last stored line.
  if (acrossFrom >= acrossTo || from >= to || acrossFrom < 0 ||
      static_cast<int64_t>(acrossTo) > static_cast<int64_t>(runs.size()))
    return false;
  for (int32_t k = acrossFrom; k < acrossTo; ++k) {
    const Run& run = runs[static_cast<std::size_t>(k)];
    if (run.from > from || run.to < to) return false;
  }
  return true;
}

bool WholeLineCover::covers(const core::Rect& box) const {
  return coversRuns(m_columns, box.left, box.right, box.top, box.bottom) ||
         coversRuns(m_rows, box.top, box.bottom, box.left, box.right);
}

int32_t WholeLineCover::openRowsEnd(const core::Rect& box) const {
  if (box.left >= box.right || box.top >= box.bottom || box.left < 0 ||
      static_cast<int64_t>(box.right) > static_cast<int64_t>(m_columns.size()))
    return box.bottom;
  // Each column's run must reach the bottom of the box, and the latest start decides. For rows 0
  // to 10 with runs [3, 12) and [5, 10) the answer is 5.
  int32_t end = box.top;
  for (int32_t x = box.left; x < box.right; ++x) {
    const Run& run = m_columns[static_cast<std::size_t>(x)];
    if (run.from >= run.to || run.to < box.bottom || run.from >= box.bottom) return box.bottom;
    end = std::max(end, run.from);
  }
  return end;
}

bool WholeLineCover::openColumns(const core::Rect& box, int32_t& leftEnd,
                                 int32_t& rightFrom) const {
  if (box.left >= box.right || box.top >= box.bottom || box.top < 0 ||
      static_cast<int64_t>(box.bottom) > static_cast<int64_t>(m_rows.size()))
    return false;
  // Intersects the runs of all rows: [3, 15) and [5, 18) in a box from 0 to 20 give 5 and 15. On a
  // false answer the two outputs may hold partial results and must not be used.
  leftEnd = box.left;
  rightFrom = box.right;
  for (int32_t y = box.top; y < box.bottom; ++y) {
    const Run& run = m_rows[static_cast<std::size_t>(y)];
    if (run.from >= run.to) return false;
    leftEnd = std::max(leftEnd, run.from);
    rightFrom = std::min(rightFrom, run.to);
  }
  return leftEnd < rightFrom;
}

void WholeLineCover::rowRun(int32_t y, int32_t& from, int32_t& to) const {
  from = to = 0;
  if (y < 0 || static_cast<std::size_t>(y) >= m_rows.size()) return;
  const Run& run = m_rows[static_cast<std::size_t>(y)];
  from = run.from;
  to = run.to;
}

}  // namespace chart
