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
    for (int32_t i = kSummarySeriesIndex; i < dataSets().own().SeriesCount; ++i) {
      SeriesData fresh;
      makeDefaultSeriesRecord(i, fresh, false, false);
      if (i == kSummarySeriesIndex) {
        fresh.Id = dataSets().own().Summary.Id;
        editDataSets().editOwn().Summary = fresh;
        editDataSets().editSample().Summary = fresh;
        editDataSets().editSample().Summary.TextGiven = true;
        continue;
      }
      if (!dataSets().own().Series.contains(i)) continue;
      fresh.Id = dataSets().own().Series[i].Id;
      editDataSets().editOwn().Series.edit(i) = fresh;
      if (i < dataSets().sample().SeriesCount && dataSets().sample().Series.contains(i)) {
        SeriesData& sample = editDataSets().editSample().Series.edit(i);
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
    for (int32_t j = 0; j < dataSets().own().PointCount && dataSets().own().Points.contains(j);
         ++j) {
      // The identifier stays: every point at 0 would make lookups, the change log and the
      // script objects confuse the points.
      PointData fresh;
      makeDefaultPointRecord(j, fresh, false);
      fresh.Id = dataSets().own().Points[j].Id;
      editDataSets().editOwn().Points.edit(j) = fresh;
      if (j < dataSets().sample().PointCount && dataSets().sample().Points.contains(j)) {
        PointData& sample = editDataSets().editSample().Points.edit(j);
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
  editSubObjects().editTrendlines().clear();
  core::Rect invalid;
  setSeriesCount(0, SetOptions::silent().reportingInto(&invalid).recordingUndo());
  setPointCount(0, SetOptions::undoable(&invalid));
}

}  // namespace chart
