#include <set>
#include <stdexcept>

#include "Chart.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "engine/ChartCustomModel.h"
#include "engine/ChartNumberRange.h"
#include "engine/ChartTypes.h"
#include "engine/SampleRandom.h"
#include "paint/ChartServiceTables.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

// Data sets.

bool Chart::selectActiveDataSet() {
  bool sample = false;
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) {
    bool design = !extension->isRuntimeMode() &&
                  (m_data.own().SeriesCount == 0 || m_data.own().PointCount == 0);
    if (m_CustomModel && m_CustomModel->prefersOwnData())
      sample = false;
    else
      sample = design || extension->isSampleDataShown() || extension->isSampleDataPreferred();
  }
  // A chart object that keeps its own sample data (the pivot chart) has the chart show its own.
  if (m_ownerObject && m_ownerObject->suppressesSampleData()) sample = false;
  const bool changed = m_data.useSample(sample);
  if (m_CustomModel) m_CustomModel->dataSetSelected();
  // The owning chart object chooses between its own real and sample stores at the same moment.
  if (m_ownerObject) m_ownerObject->recalculate();
  return changed;
}

bool Chart::selectActiveDataSetOp() { return selectActiveDataSet(); }

void Chart::reselectDataSetIfHostAsks() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension || !extension->isDataSetChoiceStale()) return;
  selectActiveDataSet();
  recalculate();
}

bool Chart::isLineSeries(int32_t series) const {
  using enum ChartType;
  switch (chartTypeOf(m_props.ChartType)) {
    case Line:
    case Step:
    case Stock:
    case OpenHighLowClose:
    case StackedLine:
    case RadarLine:
    case RadarStackedLine:
    case Scatter:
    case Bubble:
      return true;
    case Column:
    case StackedColumn:
    case Column3D:
    case StackedColumn3D:
    case Bar:
    case StackedBar:
    case Bar3D:
    case StackedBar3D: {
      const SeriesData* record = renderSeries(series);
      return record && record->GraphicalRepresentationType == 1;
    }
    default:
      return false;
  }
}


bool Chart::hasSeriesDisplayOrder() {
  // Only a calculation maps series through a display order, and this chart has none in use.
  return false;
}

int32_t Chart::chartTypeGroup(int32_t chartType) const {
  return ChartServiceTables::chartTypeGroup(chartType);
}

}  // namespace chart
