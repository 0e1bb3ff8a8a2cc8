#pragma once
// The one setter that the chart's attribute setters forward to; included by their source files.
#include "Chart.h"
#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartAttributes.h"
#include "engine/ChartChangeSteps.h"

namespace chart {

template <class Row>
bool Chart::setAttribute(const typename Row::Type& value, uint32_t steps, SetOptions options,
                         int32_t area) {
  if (refusesAttributeValue<Row>(value)) return false;
  if (storeIfChanged(Row::in(storedAttributeRefs()), value))
    finishChange(steps, options, area == kWholeChart ? m_AreasLayout.bounds() : areaRect(area));
  return true;
}

}  // namespace chart
