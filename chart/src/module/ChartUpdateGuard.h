#pragma once
// Batches the updates of a chart over one scope.
#include "platform/com/ComPtr.h"

namespace chart {

/// Suspends a chart's updates for the guard's lifetime, unless they are suspended already (an
/// outer guard or caller then owns the suspension and the guard does nothing). While suspended,
/// per-attribute recalculations and reports do nothing; resuming recalculates, redraws and
/// notifies once. Chart is the chart engine's interface: it offers areUpdatesSuspended() and
/// suspendUpdates(bool), and resuming must not throw (it runs in a destructor). A null chart
/// gives a guard that does nothing.
template <class Chart>
class ChartUpdateGuard {
 public:
  explicit ChartUpdateGuard(Chart* chart) {
    if (!chart || chart->areUpdatesSuspended()) return;
    m_chart = com::ComPtr<Chart>(chart);
    m_chart->suspendUpdates(true);
  }
  ~ChartUpdateGuard() {
    if (m_chart) m_chart->suspendUpdates(false);
  }
  ChartUpdateGuard(const ChartUpdateGuard&) = delete;
  ChartUpdateGuard& operator=(const ChartUpdateGuard&) = delete;

  /// True when this guard owns the suspension.
  bool isSuspending() const { return static_cast<bool>(m_chart); }

 private:
  com::ComPtr<Chart> m_chart;
};

}  // namespace chart
