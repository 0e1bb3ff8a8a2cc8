#include "engine/ChartCustomModel.h"
#include "engine/ChartDataSlots.h"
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
  if (ownerKeepsOwnSampleData()) sample = false;
  const bool changed = m_data.useSample(sample);
  if (model) model->dataSetSelected();
  recalculateOwner();
  return changed;
}

void ChartDataSlots::reselectDataSetIfHostAsks() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension || !extension->isDataSetChoiceStale()) return;
  selectActiveDataSet();
  recalculateChart();
}

}  // namespace chart
