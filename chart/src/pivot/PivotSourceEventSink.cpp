/*
 * Passes a source change on to the bound model, if any.
 */
#include "pivot/PivotSourceEventSink.h"

#include "pivot/PivotChartDataModel.h"

namespace chart {

void PivotSourceEventSink::dataChanged() {
  if (m_model) m_model->markDirty();
}

}  // namespace chart
