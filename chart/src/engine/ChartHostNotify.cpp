#include <vector>

#include "engine/ChartHostSlots.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

void ChartHostSlots::markChanged() {
  // A change made while updates are suspended is not reported, but the picture shows it.
  dropKeptScene();
  if (m_UpdatesSuspended) return;
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->chartChanged();
  else
    m_connectionPoints.notifyChanged();
  // Collections of series that no longer exist go at the first report after the deletion.
  std::vector<int64_t> gone;
  for (const auto& [seriesId, collection] : subObjects().trendlines()) {
    int32_t index = 0;
    if (!findSeriesIndexById(seriesId, index))
      gone.push_back(seriesId);
    else if (com::ComPtr<ITrendlines> trendlines =
                 com::queryInterface<ITrendlines>(collection.get()))
      trendlines->resetPointSets();
  }
  for (int64_t seriesId : gone) editSubObjects().editTrendlines().erase(seriesId);
}

void ChartHostSlots::suspendUpdates(bool suspend) {
  dropKeptScene();
  if (suspend) {
    m_UpdatesSuspended = true;
    storeRefreshSuspended(true);
    return;
  }
  setRefreshSuspended(false);
  m_UpdatesSuspended = false;
  m_connectionPoints.notifyChanged();
}

bool ChartHostSlots::areUpdatesSuspended() { return m_UpdatesSuspended || isRefreshSuspended(); }

}  // namespace chart
