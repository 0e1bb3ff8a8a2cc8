#pragma once
// The numbers of the chart's areas and the placement modes that hide one, shared by the change
// protocol, the area layout (paint/ChartAreasLayout.h), hit tests and hosts.
#include <cstdint>

namespace chart {

/// Area numbers shared with hit tests and hosts.
inline constexpr int32_t kAreaNone = 0;
inline constexpr int32_t kAreaPlot = 1;
inline constexpr int32_t kAreaLegend = 2;
inline constexpr int32_t kAreaTitle = 3;

/// Placement modes that hide an area.
inline constexpr int32_t kTitlePlacementNone = 8;
inline constexpr int32_t kLegendPlacementNone = 6;

}  // namespace chart
