#pragma once
// The chart types (enumeration ChartType) by name, and the numbers of the value label types
// (ChartLabelType) as the engine stores them.
#include <cstdint>

namespace chart {

/// The chart types (enumeration ChartType); each value is the number that the ChartType attribute
/// and the streams store. A stored number outside 0..46 converts to a value with no name, which
/// belongs to no family.
enum class ChartType : int32_t {
  Line = 0,
  Step = 1,
  Area = 2,
  StackedArea = 3,
  Column = 4,
  StackedColumn = 5,
  Column3D = 6,
  StackedColumn3D = 7,
  Bar = 8,
  StackedBar = 9,
  Bar3D = 10,
  StackedBar3D = 11,
  Pie = 12,
  Pie3D = 13,
  Stock = 14,
  OpenHighLowClose = 15,
  BarGraph = 16,
  CeilGraph = 17,
  TapeGraph = 18,
  PyramidGraph = 19,
  Waterfall = 20,
  WireframeSurface = 21,
  Surface = 22,
  ConvexSurface = 23,
  ConcaveSurface = 24,
  ShadedSurface = 25,
  StackedLine = 26,
  NormalizedArea = 27,
  NormalizedColumn = 28,
  NormalizedColumn3D = 29,
  NormalizedBar = 30,
  NormalizedBar3D = 31,
  Honeycomb = 32,
  RadarLine = 33,
  RadarArea = 34,
  RadarStackedLine = 35,
  RadarStackedArea = 36,
  RadarNormalizedArea = 37,
  Gauge = 38,
  Funnel = 39,
  Funnel3D = 40,
  NormalizedFunnel = 41,
  NormalizedFunnel3D = 42,
  Scatter = 43,
  Bubble = 44,
  Donut = 45,
  Donut3D = 46,
};

inline constexpr int32_t kChartTypeCount = 47;

/// The stored number as a chart type (the one conversion from the attribute and the streams).
constexpr ChartType chartTypeOf(int32_t number) { return static_cast<ChartType>(number); }
/// The number that the attribute and the streams store for a chart type.
constexpr int32_t chartTypeNumber(ChartType type) { return static_cast<int32_t>(type); }
/// Whether a stored number is one of the named chart types.
constexpr bool isNamedChartType(int32_t number) { return number >= 0 && number < kChartTypeCount; }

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
