#pragma once
// Presses and moves over the Gantt plot, answered from the regions the last paint recorded: the
// interval and value selections with their anchors, and the interval under the mouse.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "gantt/paint/GanttDrawnRegions.h"

namespace chart {

/// What the selection looks up among the chart's displayed data; regions of data that is gone
/// are passed over.
class GanttSelectionLookup {
 public:
  virtual ~GanttSelectionLookup() = default;
  virtual bool hasDisplayedInterval(uint64_t valueId, uint64_t intervalId) = 0;
  virtual bool hasDisplayedValue(uint64_t valueId) = 0;
  /// The shown values in row order.
  virtual std::vector<uint64_t> valueIds() = 0;
};

/// Modes: 0 (and any other value) several with keys, 1 one, 2 none (for intervals also no hover).
struct GanttSelectionState {
  int32_t intervalMode = 0;
  std::set<uint64_t> selectedIntervals;
  uint64_t intervalAnchor = 0;
  int32_t valueMode = 0;
  std::set<uint64_t> selectedValues;
  uint64_t valueAnchor = 0;
  uint64_t hoveredInterval = 0;
};

/// Binds the state, the regions and the lookup for the calls of one press or move; all borrowed.
class GanttMouseSelection {
 public:
  GanttMouseSelection(GanttSelectionState& state, const GanttDrawnRegions& regions,
                      GanttSelectionLookup& lookup)
      : m_state(state), m_regions(regions), m_lookup(lookup) {}

  /// The point id of the first active expand mark under the point.
  std::optional<uint32_t> expandMarkAt(const core::Point& point) const;
  /// True when the interval selection or its anchor changed. A press on a row's empty space
  /// empties the interval selection without reporting it.
  bool selectIntervalAt(const core::Point& point, bool toggleKey, bool rangeKey);
  /// True when the value selection or its anchor changed; the range key extends from the anchor
  /// away from the other selected values.
  bool selectValueAt(const core::Point& point, bool toggleKey, bool rangeKey);
  /// True when the hovered interval changed; the test reaches a pixel beyond a bar's sides and
  /// onto its bottom edge.
  bool trackHoveredInterval(const core::Point& point);

 private:
  std::optional<uint64_t> intervalAt(const core::Point& point, bool widened) const;
  std::optional<uint64_t> valueAt(const core::Point& point) const;
  bool isOnBarOf(uint64_t valueId, const core::Point& point) const;
  void selectRange(uint64_t id);

  GanttSelectionState& m_state;
  const GanttDrawnRegions& m_regions;
  GanttSelectionLookup& m_lookup;
};

}  // namespace chart
