// The Gantt chart's mouse and key entry points: the selection helpers over the regions of the
// last recorded paint, the row walk of the keyboard, and the start of an interval drag.
#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "gantt/paint/GanttKeyboardNavigation.h"
#include "gantt/paint/GanttMouseSelection.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

/// The shown data and rows of the chart, as the selection and the key walk look them up.
class ChartRows final : public GanttSelectionLookup, public GanttRowNavigation {
 public:
  explicit ChartRows(GanttChart& chart) : m_chart(chart) {}

  bool hasDisplayedInterval(uint64_t valueId, uint64_t intervalId) override {
    return static_cast<bool>(m_chart.findIntervalInValue(valueId, intervalId, true));
  }
  bool hasDisplayedValue(uint64_t valueId) override {
    return static_cast<bool>(m_chart.getValue(valueId, true, false));
  }
  // The row list is fetched on first use and kept for the life of this object, which is one mouse
  // or key event; the neighbour lookups below ask the chart each time.
  std::vector<uint64_t> valueIds() override { return rows(); }

  uint64_t nextValueId(uint64_t id) override { return m_chart.nextValueKey(id); }
  uint64_t previousValueId(uint64_t id) override { return m_chart.previousValueKey(id); }
  int32_t rowsPerPage() override {
    return static_cast<int32_t>(m_chart.getVisibleRowCount(m_chart.getLayoutEngine()));
  }
  std::vector<uint64_t> visibleValueIds() override {
    std::vector<uint64_t> out;
    m_chart.getVisibleValueKeys(m_chart.getLayoutEngine(), out);
    return out;
  }

 private:
  const std::vector<uint64_t>& rows() {
    if (!m_rows) m_rows = m_chart.getValueKeys();
    return *m_rows;
  }

  GanttChart& m_chart;
  std::optional<std::vector<uint64_t>> m_rows;
};

}  // namespace

// Gathers the selection fields into one state for the helpers to work on. The two selection modes
// only travel outwards: applySelectionState writes back the keys, the anchors and the hovered
// interval, but not the modes.
GanttSelectionState GanttChart::selectionState() const {
  return GanttSelectionState{m_intervalSelectionMode,     m_intervalSelection.keys,
                             m_intervalSelection.current, m_valueSelectionMode,
                             m_valueSelection.keys,       m_valueSelection.current,
                             m_lastCurrentIntervalId};
}

void GanttChart::applySelectionState(const GanttSelectionState& state) {
  m_intervalSelection.keys = state.selectedIntervals;
  m_intervalSelection.current = state.intervalAnchor;
  m_valueSelection.keys = state.selectedValues;
  m_valueSelection.current = state.valueAnchor;
  m_lastCurrentIntervalId = state.hoveredInterval;
}

bool GanttChart::mouseDown(const core::Point& point, bool toggleKey, bool rangeKey) {
  GanttSelectionState state = selectionState();
  ChartRows rows(*this);
  GanttMouseSelection selection(state, m_drawn, rows);
  // An expand mark takes precedence over everything under it: the press toggles the point and
  // returns, so it neither changes the selection nor starts a drag.
  if (const std::optional<uint32_t> pointId = selection.expandMarkAt(point)) {
    IChartItemStore* points = getActivePointStore();
    if (com::ComPtr<IChartItem> item = points ? points->getItem(*pointId) : nullptr)
      setPointExpanded(*pointId, !item->isExpanded(), toggleKey);
    // A mark whose point is gone still renews the picture it was drawn in.
    refresh();
    return false;
  }
  // Both selections work on the same local state, and it is stored before the events fire, so a
  // handler that reads the chart's selection sees the new one.
  const bool intervalsChanged = selection.selectIntervalAt(point, toggleKey, rangeKey);
  const bool valuesChanged = selection.selectValueAt(point, toggleKey, rangeKey);
  applySelectionState(state);
  if (intervalsChanged || valuesChanged) {
    if (intervalsChanged) fireIntervalSelectionChanged();
    if (valuesChanged) fireValueSelectionChanged();
    requestRedraw();
  }
  // Runs even when the selection did not change, so a bar that is already selected can still be
  // dragged.
  trackIntervalDrag(point);
  return false;
}

bool GanttChart::mouseMove(const core::Point& point) {
  GanttSelectionState state = selectionState();
  ChartRows rows(*this);
  const bool changed = GanttMouseSelection(state, m_drawn, rows).trackHoveredInterval(point);
  // Stored on each move, while the redraw is requested only when the tracking reports a change.
  applySelectionState(state);
  if (changed) requestRedraw();
  return false;
}

bool GanttChart::keyDown(int32_t key, int32_t stopA, int32_t rangeKey, int32_t stopC) {
  GanttSelectionState state = selectionState();
  ChartRows rows(*this);
  // Taken before the key is handled, because the new scroll position is turned into a step
  // relative to it further down.
  const int32_t top = static_cast<int32_t>(topRow());
  const GanttKeyResult result = handleGanttKey(key, rangeKey != 0, stopA != 0 || stopC != 0, state,
                                               rows, m_settings.verticalScroll, top);
  // An unhandled key leaves the chart untouched: the local state is dropped and the caller gets
  // false.
  if (!result.handled) return false;
  applySelectionState(state);
  if (result.selectionChanged) fireValueSelectionChanged();
  // The result holds an absolute row and scrollBy takes a difference: from top row 10 to new
  // scroll 12 the step is 2. The subtraction is done in 64 bits so that it cannot overflow before
  // the cast. A selection change without a scroll requests its redraw in the other branch.
  if (result.newScroll) {
    if (IChart* chart = getChart())
      chart->scrollBy(static_cast<int32_t>(int64_t{*result.newScroll} - top),
                      host::kScrollBarVertical);
    if (com::ComPtr<host::ChartHostExtension> extension =
            com::queryInterface<host::ChartHostExtension>(getChartUnknown()))
      extension->scrollNotice(1);
  } else if (result.selectionChanged) {
    requestRedraw();
  }
  return true;
}

}  // namespace chart
