/*
 * Decides how much of each 3-D column has to be drawn by comparing it with the column before it,
 * and learns from pixels read back whether a repeat still changes anything. paint() takes its plan
 * from planOf(), which also stores the column as the last one, and after a whole drawing lets
 * learnTail() compare the tail with its earlier pixels. Without a pixel reader the plan stays
 * empty and columns are drawn whole.
 */
#include "painters/series/SteadyColumnLines.h"

#include <algorithm>

#include "painters/isometric/SettledFaceRows.h"

namespace chart {

SteadyColumnLines::SteadyColumnLines(grphcs::IGraphics* target)
    : m_target(target), m_reader(SettledFaceRows::pixelReaderOf(target)) {}

bool SteadyColumnLines::coversWholly(const grphcs::PenSpec& pen) {
  return pen.width == 1.0f && pen.dashStyle == grphcs::kDashSolid &&
         pen.alignment == grphcs::kPenCenter && (pen.color >> 24) == 0xFFu;
}

SteadyColumnLines::Plan SteadyColumnLines::planOf(const SteadyColumn& column) {
  Plan plan;
  if (!m_reader) return plan;
  const bool repeats = m_hasLast && m_last.key == column.key;
  int32_t from = 0;
  int32_t to = 0;
  // Has to run before m_last is overwritten below, as it compares with the previous column. Steady
  // rows [10, 50) and [14, 50) share [14, 50), so headTo becomes 14 and tailFrom 50.
  const bool shared = sharedRows(column, from, to);
  const bool alike = repeats && m_last.reach == column.reach &&
                     m_last.steadyFrom == column.steadyFrom && m_last.steadyTo == column.steadyTo;
  // The tail hangs on the key alone, the head on the top as well: a new top under the same key
  // resets only what was learned about the head.
  if (!repeats) {
    m_tailSettled = false;
    m_tailTries = 0;
  }
  if (!alike) {
    m_headSettled = false;
    m_headTries = 0;
  }
  m_last = column;
  m_hasLast = true;
  if (!shared) return plan;
  plan.headTo = from;
  plan.tailFrom = to;
  plan.tailSettled = m_tailSettled && m_tailFrom == to;
  plan.learn = !plan.tailSettled && m_tailTries < kTries;
  plan.alike = alike;
  if (plan.tailSettled) m_rowsLeftOut += int64_t{column.reach.bottom} - from;
  return plan;
}

bool SteadyColumnLines::sharedRows(const SteadyColumn& column, int32_t& from, int32_t& to) const {
  if (!m_hasLast || !(m_last.key == column.key)) return false;
  from = std::max(column.steadyFrom, m_last.steadyFrom);
  to = std::min(column.steadyTo, m_last.steadyTo);
  return from < to && column.steadyFrom < column.steadyTo;
}

bool SteadyColumnLines::drawsHeadOnly(const SteadyColumn& column) const {
  int32_t from = 0;
  int32_t to = 0;
  return m_reader && sharedRows(column, from, to) && m_tailSettled && m_tailFrom == to;
}

com::ComPtr<grphcs::GraphicsPath> SteadyColumnLines::rowsPath(const core::Rect& reach, int32_t from,
                                                              int32_t to) const {
  const core::Rect box(reach.left, std::max(from, reach.top), reach.right,
                       std::min(to, reach.bottom));
  com::ComPtr<grphcs::GraphicsPath> path;
  // An empty box gives null, and paint() then draws the column whole instead of under a clip.
  if (box.left >= box.right || box.top >= box.bottom) return path;
  if (FAILED(m_target->createPath(path.put())) || !path) return {};
  path->addLinePoints(box.topLeft(), box.topRight());
  path->addLinePoints(box.topRight(), box.bottomRight());
  path->addLinePoints(box.bottomRight(), box.bottomLeft());
  path->closeFigure();
  return path;
}

void SteadyColumnLines::learnTail(bool read, const core::Rect& reach, int32_t from) {
  // A failed read counts as a try too, so a key that never settles stops costing reads after
  // kTries columns.
  ++m_tailTries;
  // The tail is drawn the same by every column of the key: once one left it as it was, so do
  // all that follow while nothing else is drawn there.
  if (read && m_reader->readPixels(tailBox(reach, from), m_after) && m_after == m_before) {
    m_tailSettled = true;
    m_tailFrom = from;
  }
}

}  // namespace chart
