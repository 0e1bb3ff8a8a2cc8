/*
 * Turns one key press into a new current row, a new value selection and a scroll target.
 * handleGanttKey copies the selection and its anchor, lets a KeyPress work on the shared state in
 * place, and then compares the two to tell whether anything changed. The anchor doubles as the
 * current row, with 0 for none, and in mode 2 the keys scroll without selecting. Scrolling is only
 * reported back, as a row position.
 */
#include "gantt/paint/GanttKeyboardNavigation.h"

#include <algorithm>

namespace chart {
namespace {

std::optional<int32_t> indexIn(const std::vector<uint64_t>& ids, uint64_t id) {
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return std::nullopt;
  return static_cast<int32_t>(found - ids.begin());
}

class KeyPress {
 public:
  KeyPress(bool rangeKey, GanttSelectionState& state, GanttRowNavigation& rows, bool verticalScroll,
           int32_t top)
      : m_range(rangeKey), m_state(state), m_rows(rows), m_scrolls(verticalScroll), m_top(top) {}

  void home() {
    if (m_scrolls && m_top != 0) m_scroll = 0;
    const uint64_t first = m_rows.nextValueId(0);
    // When the first row is already current, the selection stays as it is, even if it holds more
    // rows.
    if (current() != first && mode() != 2) selectExtending(first, false);
  }

  void end(int32_t rowCount, int32_t page) {
    // With 20 rows, a page of 8 and the first visible row at 5, the rows scroll to 12, where the
    // last full page begins.
    if (m_scrolls && m_top + page < rowCount) m_scroll = rowCount - page;
    if (mode() != 2) selectExtending(m_rows.previousValueId(0), true);
  }

  void step(bool forward, int32_t rowCount, int32_t page) {
    if (mode() == 2) {
      if (forward && m_scrolls && m_top + page < rowCount) m_scroll = m_top + 1;
      if (!forward && m_scrolls && m_top > 0) m_scroll = m_top - 1;
      return;
    }
    const std::vector<uint64_t> visible = m_rows.visibleValueIds();
    if (visible.empty()) return;
    // Without a current row the press only picks one that is in view, so no scrolling is needed.
    if (current() == 0) return adopt(forward ? visible.back() : visible.front());
    const uint64_t target =
        forward ? m_rows.nextValueId(current()) : m_rows.previousValueId(current());
    if (target == 0) return;
    if (m_scrolls && !indexIn(visible, target)) {
      const std::vector<uint64_t> all = m_rows.valueIds();
      const int32_t i = indexIn(all, target).value_or(0);
      const int32_t first = indexIn(all, visible.front()).value_or(0);
      const int32_t last = indexIn(all, visible.back()).value_or(0);
      if (i < first) m_scroll = i;
      // With rows 5 to 12 visible and 13 as the target, the new top is 13 - 8 + 1 = 6, so the
      // target becomes the last visible row.
      if (i > last) m_scroll = i - static_cast<int32_t>(visible.size()) + 1;
    }
    // Only multiple mode with the range key keeps the rows selected so far; the anchor moves to
    // the target in either case.
    if (!(mode() == 0 && m_range)) clear();
    select(target);
  }

  void page(bool forward, int32_t rowCount, int32_t page) {
    if (mode() == 2) {
      if (!m_scrolls) return;
      if (forward && m_top + page < rowCount) m_scroll = std::min(m_top + page, rowCount - page);
      if (!forward) m_scroll = m_top >= page ? m_top - page : 0;
      return;
    }
    const std::vector<uint64_t> visible = m_rows.visibleValueIds();
    const int32_t v = static_cast<int32_t>(visible.size());
    if (v == 0) return;
    if (current() == 0) return adopt(forward ? visible.back() : visible.front());
    const uint64_t end = forward ? m_rows.previousValueId(0) : m_rows.nextValueId(0);
    if (v <= 1 || current() == end) return;
    uint64_t target = current();
    // The step is one row less than what is visible, so that one row of the old view can stay.
    // From row 12 with 5 to 12 visible, the target is 19 and the new top 12.
    for (int32_t i = 0; i < v - 1 && target != end; ++i) {
      const uint64_t next = forward ? m_rows.nextValueId(target) : m_rows.previousValueId(target);
      if (next == 0) break;
      target = next;
    }
    if (m_scrolls && target != (forward ? visible.back() : visible.front())) {
      const int32_t i = indexIn(m_rows.valueIds(), target).value_or(0);
      if (!forward && i != m_top) m_scroll = i;
      if (forward && i >= v - 1) m_scroll = i - (v - 1);
    }
    selectExtending(target, forward);
  }

  std::optional<int32_t> scroll() const { return m_scroll; }

 private:
  // Values other than 1 and 2 count as 0, the multiple mode.
  int32_t mode() const {
    return m_state.valueMode == 1 || m_state.valueMode == 2 ? m_state.valueMode : 0;
  }
  uint64_t current() const { return m_state.valueAnchor; }
  void clear() {
    m_state.selectedValues.clear();
    m_state.valueAnchor = 0;
  }
  void select(uint64_t id) {
    m_state.selectedValues.insert(id);
    m_state.valueAnchor = id;
  }
  /// The first visible row joins the selection as the current one; nothing is cleared.
  void adopt(uint64_t id) { select(id); }

  /// With the range key in multiple mode the rows from the current one up to the target join the
  /// selection; otherwise the target alone is selected.
  void selectExtending(uint64_t target, bool forward) {
    if (target == 0) return;
    if (mode() == 0 && m_range && current() != 0) {
      // The direction must lead from the current row to the target, or the walk would run on to
      // the end of the rows and select all it passes. The target itself is added below.
      for (uint64_t id = current(); id != 0 && id != target;
           id = forward ? m_rows.nextValueId(id) : m_rows.previousValueId(id))
        m_state.selectedValues.insert(id);
    } else {
      clear();
    }
    select(target);
  }

  bool m_range;
  GanttSelectionState& m_state;
  GanttRowNavigation& m_rows;
  bool m_scrolls;
  int32_t m_top;
  // Unset means no scrolling; 0 is a real position, the first row.
  std::optional<int32_t> m_scroll;
};

}  // namespace

GanttKeyResult handleGanttKey(int32_t key, bool rangeKey, bool stop, GanttSelectionState& state,
                              GanttRowNavigation& rows, bool verticalScroll,
                              int32_t scrollPosition) {
  GanttKeyResult result;
  result.handled = true;
  if (stop) return result;
  const int32_t rowCount = static_cast<int32_t>(rows.valueIds().size());
  if (rowCount == 0) return result;
  const int32_t page = rows.rowsPerPage();
  const std::set<uint64_t> before = state.selectedValues;
  const uint64_t currentBefore = state.valueAnchor;
  KeyPress press(rangeKey, state, rows, verticalScroll, scrollPosition);
  switch (key) {
    case kGanttKeyHome:
      press.home();
      break;
    case kGanttKeyEnd:
      press.end(rowCount, page);
      break;
    case kGanttKeyUp:
    case kGanttKeyDown:
      press.step(key == kGanttKeyDown, rowCount, page);
      break;
    case kGanttKeyPageUp:
    case kGanttKeyPageDown:
      press.page(key == kGanttKeyPageDown, rowCount, page);
      break;
    default:
      result.handled = false;
      return result;
  }
  result.selectionChanged = state.selectedValues != before || state.valueAnchor != currentBefore;
  result.newScroll = press.scroll();
  return result;
}

}  // namespace chart
