/*
 * Finds what lies under a mouse point in the rectangles recorded while painting, and turns presses
 * into changes of the shared selection state. The hit tests for intervals and values return the
 * first region that holds the point and that the lookup still reports as displayed; the select
 * methods and the hover tracking build on them. An anchor remembers the item last acted on, and
 * for values it decides how a later press with the range key works. Mode 2 switches selection off.
 */
#include "gantt/paint/GanttMouseSelection.h"

#include <algorithm>

namespace chart {
namespace {

// The right and bottom edges are left out, so a point on the edge that two rectangles share
// belongs to just one of them.
bool holds(const core::Rect& rect, const core::Point& point) {
  return rect.left <= point.x && point.x < rect.right && rect.top <= point.y &&
         point.y < rect.bottom;
}

/// A pixel more on either side and the bottom edge, so a thin bar is easy to point at.
bool holdsWidened(const core::Rect& rect, const core::Point& point) {
  // The sums are made in 64 bits, so an edge at the limit of int32_t cannot overflow.
  return int64_t{rect.left} - 1 <= point.x && point.x <= int64_t{rect.right} + 1 &&
         rect.top <= point.y && point.y <= rect.bottom;
}

}  // namespace

std::optional<uint32_t> GanttMouseSelection::expandMarkAt(const core::Point& point) const {
  for (const GanttPointRegion& mark : m_regions.expandMarks)
    if (mark.isActive && holds(mark.rect, point)) return mark.pointId;
  return std::nullopt;
}

std::optional<uint64_t> GanttMouseSelection::intervalAt(const core::Point& point,
                                                        bool widened) const {
  for (const GanttIntervalRegion& region : m_regions.intervals) {
    if (!(widened ? holdsWidened(region.rect, point) : holds(region.rect, point))) continue;
    // A hit counts only while the lookup still shows the interval; otherwise the search goes on to
    // the next region under the point.
    if (m_lookup.hasDisplayedInterval(region.valueId, region.intervalId)) return region.intervalId;
  }
  return std::nullopt;
}

std::optional<uint64_t> GanttMouseSelection::valueAt(const core::Point& point) const {
  for (const GanttValueRegion& region : m_regions.values)
    if (holds(region.rect, point) && m_lookup.hasDisplayedValue(region.valueId))
      return region.valueId;
  // The data table's cells come second and stand for the value of their row.
  for (const GanttCellRegion& region : m_regions.cells)
    if (holds(region.rect, point) && m_lookup.hasDisplayedValue(region.valueId))
      return region.valueId;
  return std::nullopt;
}

bool GanttMouseSelection::isOnBarOf(uint64_t valueId, const core::Point& point) const {
  return std::any_of(m_regions.intervals.begin(), m_regions.intervals.end(),
                     [&](const GanttIntervalRegion& region) {
                       return region.valueId == valueId && holds(region.rect, point);
                     });
}

bool GanttMouseSelection::selectIntervalAt(const core::Point& point, bool toggleKey,
                                           bool rangeKey) {
  if (rangeKey || m_state.intervalMode == 2) return false;
  const std::optional<uint64_t> id = intervalAt(point, false);
  if (!id) {
    // A press in a row beside its bars drops the interval selection; a press outside the value
    // rows leaves it.
    const bool inRow =
        std::any_of(m_regions.values.begin(), m_regions.values.end(),
                    [&](const GanttValueRegion& region) { return holds(region.rect, point); });
    if (inRow) {
      m_state.selectedIntervals.clear();
      m_state.intervalAnchor = 0;
    }
    return false;
  }
  const std::set<uint64_t> before = m_state.selectedIntervals;
  const uint64_t anchorBefore = m_state.intervalAnchor;
  if (m_state.intervalMode == 1 || !toggleKey) {
    m_state.selectedIntervals.clear();
    m_state.intervalAnchor = 0;
  }
  // Where the clearing above has run there is nothing to erase, so the pressed interval is
  // inserted; otherwise the toggle key flips it.
  if (!m_state.selectedIntervals.erase(*id)) m_state.selectedIntervals.insert(*id);
  m_state.intervalAnchor = *id;
  return m_state.selectedIntervals != before || m_state.intervalAnchor != anchorBefore;
}

void GanttMouseSelection::selectRange(uint64_t id) {
  const std::vector<uint64_t> ids = m_lookup.valueIds();
  const auto indexOf = [&ids](uint64_t value) -> std::optional<std::size_t> {
    const auto found = std::find(ids.begin(), ids.end(), value);
    return found == ids.end() ? std::nullopt : std::optional<std::size_t>(found - ids.begin());
  };
  const std::size_t cur = indexOf(id).value_or(0);
  std::optional<std::size_t> lo, hi;
  for (uint64_t selected : m_state.selectedValues) {
    if (selected == id) continue;
    const std::optional<std::size_t> index = indexOf(selected);
    // Selected values that are not in the list have no position and cannot be an end of the range.
    if (!index) continue;
    lo = lo ? std::min(*lo, *index) : *index;
    hi = hi ? std::max(*hi, *index) : *index;
  }
  m_state.selectedValues.clear();
  // With no other selected value in the list the range has no far end: the pressed value alone.
  if (lo && hi && !ids.empty()) {
    // With rows 2 and 5 selected, a press on 8 selects 5 to 8, one on 3 selects 2 to 3, and one on
    // 0 selects 0 to 2. With 5 alone selected, a press on 3 gives 3 to 5.
    std::size_t a = cur, b = cur;
    if (*lo == *hi) {
      a = std::min(cur, *lo);
      b = std::max(cur, *hi);
    } else if (*lo < cur && cur < *hi) {
      a = *lo;
    } else if (cur > *hi) {
      a = *hi;
    } else if (cur < *lo) {
      b = *lo;
    }
    for (std::size_t i = a; i <= b && i < ids.size(); ++i) m_state.selectedValues.insert(ids[i]);
  }
  m_state.selectedValues.insert(id);
  m_state.valueAnchor = id;
}

bool GanttMouseSelection::selectValueAt(const core::Point& point, bool toggleKey, bool rangeKey) {
  if (m_state.valueMode == 2) return false;
  const std::optional<uint64_t> found = valueAt(point);
  if (!found) return false;
  const uint64_t id = *found;
  const std::set<uint64_t> before = m_state.selectedValues;
  const uint64_t anchorBefore = m_state.valueAnchor;
  const bool single = m_state.valueMode == 1;
  if (single || (!toggleKey && !rangeKey)) {
    m_state.selectedValues.clear();
    m_state.valueAnchor = 0;
  }
  const bool isSelected = m_state.selectedValues.count(id) != 0;
  if (!single && toggleKey) {
    // A press on a bar of a selected value acts on the bar and keeps the value.
    if (!(isSelected && isOnBarOf(id, point))) {
      if (isSelected)
        m_state.selectedValues.erase(id);
      else
        m_state.selectedValues.insert(id);
      m_state.valueAnchor = id;
    }
  } else if (!single && rangeKey && m_state.valueAnchor != 0 && id == m_state.valueAnchor) {
    // The range key on the anchor itself spans no range and only takes that value out, unless the
    // press is on one of its bars.
    if (isSelected && !isOnBarOf(id, point)) {
      m_state.selectedValues.erase(id);
      m_state.valueAnchor = id;
    }
  } else if (!single && rangeKey && m_state.valueAnchor != 0) {
    selectRange(id);
  } else {
    // Reached by a plain press, in single mode, or with the range key while there is no anchor
    // yet.
    m_state.selectedValues.insert(id);
    m_state.valueAnchor = id;
  }
  return m_state.selectedValues != before || m_state.valueAnchor != anchorBefore;
}

bool GanttMouseSelection::trackHoveredInterval(const core::Point& point) {
  if (m_state.intervalMode == 2) return false;
  const std::optional<uint64_t> id = intervalAt(point, true);
  // 0 stands for no interval, so leaving a bar is a change too, while moving within one is not.
  const uint64_t hovered = id.value_or(0);
  if (hovered == m_state.hoveredInterval) return false;
  m_state.hoveredInterval = hovered;
  return true;
}

}  // namespace chart
