#pragma once
// Small readings of the calculation that the area and column painters share.
#include <cstdint>

#include "engine/ChartValueData.h"
#include "paint/ChartCalculator.h"

namespace chart {

/// The number of the value cell of series (display index) at point; 0 when the cell holds none
/// or does not exist.
inline double recordValue(const ChartCalculator& calculation, int32_t series, int32_t point) {
  const ChartValueData* cell = calculation.getPointRecord(series, point);
  return cell && cell->hasNumber() ? cell->NumberCache : 0.0;
}

/// Pixels per value unit along the value axis; 0 for a scale without a step.
inline double valueScaleFactor(const ChartCalculator& calculation) {
  return calculation.valueScaleFactor();
}

}  // namespace chart
