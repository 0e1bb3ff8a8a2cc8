#include <set>
#include <stdexcept>

#include "Chart.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "engine/ChartNumberRange.h"
#include "engine/ChartTypes.h"
#include "engine/SampleRandom.h"
#include "paint/ChartServiceTables.h"

namespace chart {

// Data sets.

bool Chart::ownerKeepsOwnSampleData() const {
  return m_ownerObject && m_ownerObject->suppressesSampleData();
}

void Chart::recalculateOwner() {
  if (!m_ownerObject) return;
  if (m_ownerRecalculationHeld) {
    m_ownerRecalculationPending = true;
    return;
  }
  m_ownerObject->recalculate();
}

int32_t Chart::chartTypeGroup(int32_t chartType) const {
  return ChartServiceTables::chartTypeGroup(chartType);
}

}  // namespace chart
