/*
 * Connects the chart's data to its owner object, if there is one.
 */
#include <set>
#include <stdexcept>

#include "Chart.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "engine/ChartNumberRange.h"
#include "engine/ChartTypes.h"
#include "engine/SampleRandom.h"

namespace chart {

// Data sets.

bool Chart::DataOwner::keepsOwnSampleData() const {
  return m_chart.m_ownerObject && m_chart.m_ownerObject->suppressesSampleData();
}

void Chart::DataOwner::recalculateOwner() {
  if (!m_chart.m_ownerObject) return;
  // While held, requests collapse into one flag: three calls leave a single pending mark and do
  // not reach the owner.
  if (m_chart.m_ownerRecalculationHeld) {
    m_chart.m_ownerRecalculationPending = true;
    return;
  }
  m_chart.m_ownerObject->recalculate();
}


}  // namespace chart
