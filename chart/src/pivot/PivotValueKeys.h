#pragma once
// How a pivot chart's value map is keyed: the point item's id in the low half, the series item's
// id in the high half.
#include <cstdint>

#include "script/IChartIdValueMap.h"

namespace chart {

inline void setPivotValue(IChartIdValueMap& values, uint32_t pointId, uint32_t seriesId,
                          const core::Value& value) {
  values.setValue(pointId, seriesId, value);
}

/// The value of (point, series); the empty value when there is none.
inline core::GenericValue pivotValue(IChartIdValueMap* values, uint32_t pointId,
                                     uint32_t seriesId) {
  core::GenericValue out;
  if (values) values->getValue(pointId, seriesId, out);
  return out;
}

}  // namespace chart
