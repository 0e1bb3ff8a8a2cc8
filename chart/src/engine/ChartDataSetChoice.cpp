/*
 * Decides whether the chart reads its own or its sample data, and answers questions about the
 * series of the set chosen. The choice is stored in m_data, so the readers of the set in use
 * follow it without asking the host again.
 */
#include "engine/ChartCustomModel.h"
#include "engine/ChartDataSlots.h"
#include "engine/ChartTypes.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

bool ChartDataSlots::selectActiveDataSet() {
  bool sample = false;
  ChartCustomModel* model = getCustomModel();
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) {
    bool design = !extension->isRuntimeMode() &&
                  (m_data.own().SeriesCount == 0 || m_data.own().PointCount == 0);
    if (model && model->prefersOwnData())
      sample = false;
    else
      sample = design || extension->isSampleDataShown() || extension->isSampleDataPreferred();
  }
  // This veto comes last so that it overrides the host's wishes and the design-time rule; without
  // a host extension the own data is used anyway.
  if (m_dataOwner && m_dataOwner->keepsOwnSampleData()) sample = false;
  const bool changed = m_data.useSample(sample);
  if (model) model->dataSetSelected();
  if (m_dataOwner) m_dataOwner->recalculateOwner();
  return changed;
}

void ChartDataSlots::reselectDataSetIfHostAsks() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension || !extension->isDataSetChoiceStale()) return;
  selectActiveDataSet();
  recalculateChart();
}

// The series in use.

const SeriesData* ChartDataSlots::seriesInUse(int32_t series) const {
  if (series == kSummarySeriesIndex) return &m_data.inUse().Summary;
  // An index below the count may still have no record, hence the separate contains test.
  if (series < 0 || series >= m_data.inUse().SeriesCount || !m_data.inUse().Series.contains(series))
    return nullptr;
  return &m_data.inUse().Series[series];
}

bool ChartDataSlots::seriesIsLine(int32_t series) const {
  using enum ChartType;
  switch (chartTypeOf(props().ChartType)) {
    case Line:
    case Step:
    case Stock:
    case OpenHighLowClose:
    case StackedLine:
    case RadarLine:
    case RadarStackedLine:
    case Scatter:
    case Bubble:
      // No record is looked up here, so even an index without a series gives true; the column and
      // bar types give false for one.
      return true;
    case Column:
    case StackedColumn:
    case Column3D:
    case StackedColumn3D:
    case Bar:
    case StackedBar:
    case Bar3D:
    case StackedBar3D: {
      const SeriesData* record = seriesInUse(series);
      return record && record->GraphicalRepresentationType == 1;
    }
    default:
      return false;
  }
}

}  // namespace chart
