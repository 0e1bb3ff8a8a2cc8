#include <cstdint>

#include "engine/ChartChangeSteps.h"
#include "engine/ChartHostSlots.h"
#include "engine/ScratchReport.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

// The setters of the records' texts, the series orientation and the data source.

namespace {

using namespace change_step;

// The same sequence as the change protocol's without recalculation: report and redraw.
constexpr uint32_t kNoRecalc = kMarkChanged | kRedraw;

}  // namespace

// Texts and values of series and points; the own data is written, the sample data follows.

bool ChartHostSlots::writeSeriesText(int32_t series, const core::LocalWString& text, bool notify) {
  if (series != kSummarySeriesIndex && (series < 0 || series >= dataSets().own().SeriesCount ||
                                        !dataSets().own().Series.contains(series)))
    return false;
  SeriesData record;
  getSeriesDataAt(series, record);
  record.Text = text;
  record.TextGiven = true;
  setSeriesData(series, record, notify);
  return true;
}

bool ChartHostSlots::writePointText(int32_t point, const core::LocalWString& text, bool notify) {
  if (point < 0 || point >= dataSets().own().PointCount || !dataSets().own().Points.contains(point))
    return false;
  PointData record;
  getPointDataAt(point, record);
  record.Text = text;
  record.setTextGiven(true);
  setPointData(point, record, notify);
  return true;
}

void ChartHostSlots::setSeriesTextAt(int32_t series, const core::LocalWString& text) {
  if (!writeSeriesText(series, text, true)) return;
  finishChange(kNoRecalc, SetOptions::notifying(nullptr), *getBounds());
}

void ChartHostSlots::setPointTextAt(int32_t point, const core::LocalWString& text) {
  if (!writePointText(point, text, true)) return;
  finishChange(kNoRecalc, SetOptions::notifying(nullptr), *getBounds());
}

// Design-time operations that forward to the protocol setters.

void ChartHostSlots::setSeriesTextWithUndo(int32_t series, const core::LocalWString& text) {
  setSeriesText(series, text, undoableIntoScratch(), false);
}
void ChartHostSlots::setPointTextWithUndo(int32_t point, const core::LocalWString& text) {
  setPointText(point, text, undoableIntoScratch(), false);
}
void ChartHostSlots::setSeriesInRowsWithUndo(bool value) {
  setSeriesInRows(value, undoableIntoScratch());
}
void ChartHostSlots::setDataSourceNameDetaching(const tql::WString& name) {
  setDataSourceName(name, true);
}
void ChartHostSlots::rebindDataSource() { setDataSourceName(m_DataSourceName, false); }

// The forms with SetOptions.

void ChartHostSlots::setSeriesInRows(bool value, SetOptions options) {
  if (!storeIfChanged(m_SeriesInRowsRaw, value)) return;
  // Rows and columns swap roles: a bound chart refills its series and points.
  if (m_hostBinding.isBound()) reloadFromHost(true, true, false);
  finishChange(kNoRecalculate, options, *getBounds());
}

void ChartHostSlots::setSeriesText(int32_t series, const core::LocalWString& text,
                                   SetOptions options, bool quiet) {
  // The own data is written whatever data set is shown: the sample data follows through
  // setSeriesData. An index that names no own series leaves the chart as it was.
  if (!writeSeriesText(series, text, !quiet)) return;
  uint32_t steps = kMarkChanged | kInvalidRect;
  if (!quiet) steps |= kUndoOnRequest | kRedraw;
  finishChange(steps, options, *getBounds());
}

void ChartHostSlots::setPointText(int32_t point, const core::LocalWString& text, SetOptions options,
                                  bool quiet) {
  if (!writePointText(point, text, !quiet)) return;
  uint32_t steps = kMarkChanged | kInvalidRect;
  if (!quiet) steps |= kUndoOnRequest | kRedraw;
  finishChange(steps, options, *getBounds());
}

bool ChartHostSlots::setDataSourceName(const tql::WString& name, bool detachFlag) {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  bool accepted = false;
  if (name.empty()) {
    if (m_hostBinding.dataObject()) detachDataHost(detachFlag);
    accepted = true;
  } else if (m_hostBinding.dataObject()) {
    // The chart learns of a data host only through a binder of the host, and this build's hosts
    // offer none; a data host that cannot be asked does not take the name.
    accepted = false;
  } else {
    if (!extension) return false;
    com::ComPtr<IUnknown> binder;
    extension->getDataSourceBinder(binder.put());
    // Without a binder the name cannot be bound.
    accepted = false;
  }
  if (extension) extension->recordUndo();
  if (!accepted) {
    markChanged();
    return false;
  }
  if (&name != &m_DataSourceName) m_DataSourceName = name;
  markChanged();
  dropPaintLayers();
  if (extension) extension->invalidateView();
  return true;
}

}  // namespace chart
