#include <vector>

#include "Chart.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "platform/core/Clock.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {
constexpr uint32_t kResetStampModulus = 10000000u;
}

void Chart::markChanged() {
  // A change made while updates are suspended is not reported, but the picture shows it.
  m_paintState.keptScene.drop();
  if (m_UpdatesSuspended) return;
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->chartChanged();
  else
    m_connectionPoints.notifyChanged();
  // Collections of series that no longer exist go at the first report after the deletion.
  std::vector<int64_t> gone;
  for (const auto& [seriesId, collection] : m_trendlines) {
    int32_t index = 0;
    if (!findSeriesIndexById(seriesId, index))
      gone.push_back(seriesId);
    else if (com::ComPtr<ITrendlines> trendlines =
                 com::queryInterface<ITrendlines>(collection.get()))
      trendlines->resetPointSets();
  }
  for (int64_t seriesId : gone) m_trendlines.erase(seriesId);
}

void Chart::suspendUpdates(bool suspend) {
  m_paintState.keptScene.drop();
  if (suspend) {
    m_UpdatesSuspended = true;
    m_RefreshSuspended = true;
    return;
  }
  setRefreshSuspended(false);
  m_UpdatesSuspended = false;
  m_connectionPoints.notifyChanged();
}

bool Chart::areUpdatesSuspended() { return m_UpdatesSuspended || m_RefreshSuspended; }

uint32_t Chart::getResetStamp() { return m_ResetStamp; }

void Chart::renewResetStamp() {
  uint32_t milliseconds = static_cast<uint32_t>(core::get_microseconds() / 1000u);
  m_ResetStamp = milliseconds % kResetStampModulus;
}

void Chart::setResetStamp(uint32_t stamp) { m_ResetStamp = stamp % kResetStampModulus; }

void Chart::notifyChanged(const core::Rect*, bool dropLayers) {
  // A repaint asked for without dropping the layers still changes what a picture shows (a hover,
  // a selection), which the scene of the last picture may have drawn otherwise.
  m_paintState.keptScene.drop();
  if (dropLayers) dropPaintLayers();
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->invalidateView();
}


void Chart::notifyHostExtension() {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->notify();
}

void Chart::notifyDataHostDetaching() {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->dataHostDetaching();
}

void Chart::recordUndoAndMarkChanged() {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->recordUndo();
  markChanged();
}

// The change log.

void Chart::markPropertiesChanged() {
  m_paintState.keptScene.drop();
  m_ChartChangeLog.markPropertiesChanged();
}
void Chart::markAllDataChanged() {
  m_paintState.keptScene.drop();
  m_ChartChangeLog.markAllDataChanged();
}
void Chart::recordSeriesChanged(int64_t seriesId) {
  m_paintState.keptScene.drop();
  m_ChartChangeLog.recordSeriesChanged(seriesId, m_data.own().SeriesCount, m_data.own().PointCount);
}

uint8_t Chart::getChangeLogFlag() { return m_changeLogFlag; }

}  // namespace chart
