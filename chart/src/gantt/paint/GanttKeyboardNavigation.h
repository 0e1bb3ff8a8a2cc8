#pragma once
// Walking the Gantt chart's value rows with the keyboard: the current row moves, the value
// selection is replaced or extended, and the rows scroll so that the current one stays visible.
#include <cstdint>
#include <optional>
#include <vector>

#include "gantt/paint/GanttMouseSelection.h"

namespace chart {

/// The shown value rows in display order, as the chart walks them.
class GanttRowNavigation {
 public:
  virtual ~GanttRowNavigation() = default;
  /// The row after id (0: the first row); 0 past the end.
  virtual uint64_t nextValueId(uint64_t id) = 0;
  /// The row before id (0: the last row); 0 past the start.
  virtual uint64_t previousValueId(uint64_t id) = 0;
  virtual int32_t rowsPerPage() = 0;
  virtual std::vector<uint64_t> valueIds() = 0;
  virtual std::vector<uint64_t> visibleValueIds() = 0;
};

/// What a key press did; the caller scrolls by newScroll minus the old position and tells the
/// host about a changed selection.
struct GanttKeyResult {
  bool handled = false;
  bool selectionChanged = false;
  std::optional<int32_t> newScroll;
};

constexpr int32_t kGanttKeyPageUp = 0x21;
constexpr int32_t kGanttKeyPageDown = 0x22;
constexpr int32_t kGanttKeyEnd = 0x23;
constexpr int32_t kGanttKeyHome = 0x24;
constexpr int32_t kGanttKeyUp = 0x26;
constexpr int32_t kGanttKeyDown = 0x28;

/// Handles Home, End, Up, Down, PageUp and PageDown over the value selection of state (its anchor
/// is the current row). With stop set (the host's other flags) or without rows it answers handled
/// and changes nothing; other keys are not handled. scrollPosition is the first visible row;
/// verticalScroll allows scrolling.
GanttKeyResult handleGanttKey(int32_t key, bool rangeKey, bool stop, GanttSelectionState& state,
                              GanttRowNavigation& rows, bool verticalScroll,
                              int32_t scrollPosition);

}  // namespace chart
