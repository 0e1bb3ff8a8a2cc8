#pragma once
// Which family a chart type belongs to. The chart type is a ChartType number (0..46); any other
// number belongs to no family. The chart decides whether it passes its stored type or the one its
// getChartType operation answers (an aggregating chart object may override that operation).
#include <cstdint>

namespace chart {

/// The answer of a predicate that falls back to the renderer registered for the chart type:
/// AskRenderer means the caller asks that renderer, and answers false when there is none.
enum class TypeAnswer : uint8_t { No, Yes, AskRenderer };

/// Compatibility versions above this one know the extended line, column and axis sets.
inline constexpr int32_t kVersionExtendedTypeSets = 80315;
/// Compatibility versions above this one count pies and donuts among the column-like types.
inline constexpr int32_t kVersionPieInColumnSet = 80322;

// Version-gated sets; version is the compatibility version of the application, read on every call.
bool isTypeInLineColumnPieScatterSet(int32_t chartType, int32_t version);
bool isTypeInColumnBarScatterPieSetByVersion(int32_t chartType, int32_t version);
/// Line-like axes drawn flat; empty on hosts of version 80315 or lower.
bool isFlatAxisType(int32_t chartType, int32_t version);

/// hasSeriesDrawnAsLine (a series of the current calculation drawn as a line) decides for the
/// non-normalized column and bar types and is read only for them, so the caller may compute it
/// only when isColumnOrBarNonNormalizedType holds.
TypeAnswer typeSupportsSplines(int32_t chartType, bool hasSeriesDrawnAsLine);
TypeAnswer typeSupportsSemitransparency(int32_t chartType, int32_t version);
/// Yes when both types are equal; otherwise the renderer of currentType decides whether it
/// accepts otherType.
TypeAnswer isTypeCompatibleWith(int32_t currentType, int32_t otherType);
/// Pie, Pie3D and Gauge; every other type asks the renderer whether it is pie-like.
TypeAnswer isPieOrGaugeLikeType(int32_t chartType);
TypeAnswer typeRendererSupportsFeature(int32_t chartType);
TypeAnswer typeHasFilledShapes(int32_t chartType);

bool isStackedOrNormalizedColumnBarType(int32_t chartType);
bool isGaugeType(int32_t chartType);
/// The five radar types; the chart's isRadarType2 answers the same.
bool isRadarType(int32_t chartType);
/// Types 4..11 and 28..31; the chart's isAnyColumnOrBarType answers the same.
bool isColumnOrBarType(int32_t chartType);
/// Types 4..11.
bool isColumnOrBarNonNormalizedType(int32_t chartType);
bool isTypeInColumnBarGraphSurfaceSet(int32_t chartType);
/// True also for numbers outside 0..46.
bool isTypeOutsideStackedNormalizedPieRadarSet(int32_t chartType);
/// Surface (22) is not among them.
bool isSurfaceType(int32_t chartType);
bool isLineType(int32_t chartType);
bool typeHasPointsScale(int32_t chartType);
/// The types with a points scale, and Gauge.
bool typeHasValuesScale(int32_t chartType);
bool isNormalizedOrDonutType(int32_t chartType);
bool isTypeWithoutRadarGaugeFunnelPieDonut(int32_t chartType);
bool isTypeWithoutGaugeFunnelPieDonut(int32_t chartType);
bool isBarType(int32_t chartType);
bool isStackedType(int32_t chartType);
bool isTypeInColumnBarGraphScatterSet(int32_t chartType);
bool isConnectedPointsType(int32_t chartType);
bool isAreaType(int32_t chartType);
bool isPieOrDonutType(int32_t chartType);
/// Surface types and CeilGraph, TapeGraph, Waterfall; not BarGraph nor PyramidGraph.
bool isTypeInCeilTapeWaterfallSurfaceSet(int32_t chartType);

/// Over a ChartLabelType number: the label types whose text carries a percentage.
bool labelTypeShowsPercent(int32_t labelType);

}  // namespace chart
