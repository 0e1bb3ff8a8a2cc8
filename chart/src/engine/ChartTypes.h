#pragma once
// Numbers of the chart types (enumeration ChartType) and of the value label types
// (ChartLabelType) as the engine stores them.
#include <cstdint>

namespace chart {

namespace chart_type {
inline constexpr int32_t Line = 0;
inline constexpr int32_t Step = 1;
inline constexpr int32_t Area = 2;
inline constexpr int32_t StackedArea = 3;
inline constexpr int32_t Column = 4;
inline constexpr int32_t StackedColumn = 5;
inline constexpr int32_t Column3D = 6;
inline constexpr int32_t StackedColumn3D = 7;
inline constexpr int32_t Bar = 8;
inline constexpr int32_t StackedBar = 9;
inline constexpr int32_t Bar3D = 10;
inline constexpr int32_t StackedBar3D = 11;
inline constexpr int32_t Pie = 12;
inline constexpr int32_t Pie3D = 13;
inline constexpr int32_t Stock = 14;
inline constexpr int32_t OpenHighLowClose = 15;
inline constexpr int32_t BarGraph = 16;
inline constexpr int32_t ShadedSurface = 25;
inline constexpr int32_t StackedLine = 26;
inline constexpr int32_t NormalizedArea = 27;
inline constexpr int32_t NormalizedColumn = 28;
inline constexpr int32_t NormalizedColumn3D = 29;
inline constexpr int32_t NormalizedBar = 30;
inline constexpr int32_t NormalizedBar3D = 31;
inline constexpr int32_t Honeycomb = 32;
inline constexpr int32_t RadarLine = 33;
inline constexpr int32_t RadarArea = 34;
inline constexpr int32_t RadarStackedLine = 35;
inline constexpr int32_t RadarStackedArea = 36;
inline constexpr int32_t RadarNormalizedArea = 37;
inline constexpr int32_t Gauge = 38;
inline constexpr int32_t Funnel = 39;
inline constexpr int32_t Funnel3D = 40;
inline constexpr int32_t NormalizedFunnel = 41;
inline constexpr int32_t NormalizedFunnel3D = 42;
inline constexpr int32_t Scatter = 43;
inline constexpr int32_t Bubble = 44;
inline constexpr int32_t Donut = 45;
inline constexpr int32_t Donut3D = 46;
}  // namespace chart_type

namespace label_type {
inline constexpr int32_t None = 0;
inline constexpr int32_t Series = 1;
inline constexpr int32_t Value = 2;
inline constexpr int32_t Percent = 3;
inline constexpr int32_t SeriesPercent = 4;
inline constexpr int32_t SeriesValue = 5;
inline constexpr int32_t SeriesValuePercent = 6;
inline constexpr int32_t ValuePercent = 7;
inline constexpr int32_t Point = 8;
inline constexpr int32_t PointPercent = 9;
inline constexpr int32_t PointValue = 10;
inline constexpr int32_t PointValuePercent = 11;
inline constexpr int32_t SeriesPoint = 12;
inline constexpr int32_t SeriesPointPercent = 13;
inline constexpr int32_t SeriesPointValue = 14;
inline constexpr int32_t SeriesPointValuePercent = 15;
inline constexpr int32_t ValueSize = 16;
inline constexpr int32_t SeriesSize = 17;
inline constexpr int32_t SeriesValueSize = 18;
inline constexpr int32_t SeriesPointSize = 19;
inline constexpr int32_t SeriesPointValueSize = 20;
inline constexpr int32_t PointSize = 21;
inline constexpr int32_t PointValueSize = 22;
}  // namespace label_type

}  // namespace chart
