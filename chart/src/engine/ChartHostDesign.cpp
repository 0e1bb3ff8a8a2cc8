#include "engine/ChartHostSlots.h"
#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "platform/host/ChartHostExtension.h"

// The design switches of series and points (whether the chart keeps its own records or takes
// them from its data host), the script method Clear, and the host's part in the collection
// operations.

namespace chart {

void ChartHostSlots::setSeriesDesign(bool value) {
  if (value == m_SeriesDesign) return;
  m_SeriesDesign = value;
  const bool old = compatibilityVersion() < kVersion8_3_10;
  if (!getSeriesDesign() && !old) {
    for (int32_t i = kSummarySeriesIndex; i < m_data.own().SeriesCount; ++i) {
      SeriesData fresh;
      makeDefaultSeriesRecord(i, fresh, false, false);
      if (i == kSummarySeriesIndex) {
        fresh.Id = m_data.own().Summary.Id;
        m_data.own().Summary = fresh;
        m_data.sample().Summary = fresh;
        m_data.sample().Summary.TextGiven = true;
        continue;
      }
      if (!m_data.own().Series.contains(i)) continue;
      fresh.Id = m_data.own().Series[i].Id;
      m_data.own().Series.edit(i) = fresh;
      if (i < m_data.sample().SeriesCount && m_data.sample().Series.contains(i)) {
        SeriesData& sample = m_data.sample().Series.edit(i);
        sample = fresh;
        sample.TextGiven = true;
      }
    }
    // A bound chart takes its series from the data object again.
    reloadFromHost(true, false, false);
  }
  recordHostUndo();
  if (!old) repaintAfterChange();
}

void ChartHostSlots::setPointsDesign(bool value) {
  if (value == m_PointsDesign) return;
  m_PointsDesign = value;
  const bool old = compatibilityVersion() < kVersion8_3_10;
  if (!getPointsDesign() && !old) {
    for (int32_t j = 0; j < m_data.own().PointCount && m_data.own().Points.contains(j); ++j) {
      // The identifier stays: every point at 0 would make lookups, the change log and the
      // script objects confuse the points.
      PointData fresh;
      makeDefaultPointRecord(j, fresh, false);
      fresh.Id = m_data.own().Points[j].Id;
      m_data.own().Points.edit(j) = fresh;
      if (j < m_data.sample().PointCount && m_data.sample().Points.contains(j)) {
        PointData& sample = m_data.sample().Points.edit(j);
        sample = fresh;
        sample.setTextGiven(true);
      }
    }
    reloadFromHost(false, true, false);
  }
  recordHostUndo();
  if (!old) repaintAfterChange();
}

void ChartHostSlots::clear() {
  renewResetStamp();
  m_trendlines.clear();
  core::Rect invalid;
  setSeriesCount(0, SetOptions::silent().reportingInto(&invalid).recordingUndo());
  setPointCount(0, SetOptions::undoable(&invalid));
}

void ChartHostSlots::recordHostUndo() {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->recordUndo();
}

void ChartHostSlots::repaintAfterChange() {
  dropPaintLayers();
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->invalidateView();
}

}  // namespace chart
