#pragma once
// Which family a chart type belongs to: the one home of the sets of chart types. A value without a
// name (a stored number outside 0..46) belongs to no family. The chart decides whether it passes its
// stored type or the one its getChartType operation answers (an aggregating chart object may
// override that operation).
#include <cstdint>

#include "engine/ChartTypes.h"

namespace chart {

/// The answer of a predicate that falls back to the renderer registered for the chart type:
/// AskRenderer means the caller asks that renderer, and answers false when there is none.
enum class TypeAnswer : uint8_t { No, Yes, AskRenderer };

// Version-gated sets (engine/CompatibilityVersions.h); version is the compatibility version of the
// application, read on every call.
bool isTypeInLineColumnPieScatterSet(ChartType chartType, int32_t version);
bool isTypeInColumnBarScatterPieSetByVersion(ChartType chartType, int32_t version);
/// Line-like axes drawn flat; empty on hosts before 8.3.16.
bool isFlatAxisType(ChartType chartType, int32_t version);

/// hasSeriesDrawnAsLine (a series of the current calculation drawn as a line) decides for the
/// non-normalized column and bar types and is read only for them, so the caller may compute it
/// only when isColumnOrBarNonNormalizedType holds.
TypeAnswer typeSupportsSplines(ChartType chartType, bool hasSeriesDrawnAsLine);
TypeAnswer typeSupportsSemitransparency(ChartType chartType, int32_t version);
/// Yes when both types are equal; otherwise the renderer of currentType decides whether it
/// accepts otherType.
TypeAnswer isTypeCompatibleWith(ChartType currentType, ChartType otherType);
/// Pie, Pie3D and Gauge; every other type asks the renderer whether it is pie-like.
TypeAnswer isPieOrGaugeLikeType(ChartType chartType);
TypeAnswer typeRendererSupportsFeature(ChartType chartType);
TypeAnswer typeHasFilledShapes(ChartType chartType);

bool isStackedOrNormalizedColumnBarType(ChartType chartType);
bool isGaugeType(ChartType chartType);
/// The five radar types; the chart's isRadarType2 answers the same.
bool isRadarType(ChartType chartType);
/// The column and bar types, normalized ones included; the chart's isAnyColumnOrBarType answers the same.
bool isColumnOrBarType(ChartType chartType);
/// Column to StackedBar3D: the column and bar types without the normalized ones.
bool isColumnOrBarNonNormalizedType(ChartType chartType);
bool isTypeInColumnBarGraphSurfaceSet(ChartType chartType);
/// True also for values without a name.
bool isTypeOutsideStackedNormalizedPieRadarSet(ChartType chartType);
/// Surface itself is not among them.
bool isSurfaceType(ChartType chartType);
bool isLineType(ChartType chartType);
bool typeHasPointsScale(ChartType chartType);
/// The types with a points scale, and Gauge.
bool typeHasValuesScale(ChartType chartType);
bool isNormalizedOrDonutType(ChartType chartType);
/// NormalizedArea, NormalizedColumn, NormalizedColumn3D, NormalizedBar and NormalizedBar3D: the
/// axis types whose value scale runs from 0 to 100 percent.
bool isNormalizedAxisType(ChartType chartType);
bool isTypeWithoutRadarGaugeFunnelPieDonut(ChartType chartType);
bool isTypeWithoutGaugeFunnelPieDonut(ChartType chartType);
bool isBarType(ChartType chartType);
bool isStackedType(ChartType chartType);
bool isTypeInColumnBarGraphScatterSet(ChartType chartType);
bool isConnectedPointsType(ChartType chartType);
bool isAreaType(ChartType chartType);
bool isPieOrDonutType(ChartType chartType);
/// Surface types and CeilGraph, TapeGraph, Waterfall; not BarGraph nor PyramidGraph.
bool isTypeInCeilTapeWaterfallSurfaceSet(ChartType chartType);
/// Line, StackedLine, RadarLine, RadarStackedLine, Scatter and Bubble: the types whose points may be
/// joined by lines (and whose legend shows line samples).
bool typeOffersPointsConnection(ChartType chartType);
/// The animation effects a chart of the type allows (a mask of effect bits); none for values
/// without a name. Scatter and Bubble answer none here: their effects follow the axes' fixed bounds.
uint32_t typeAnimationEffects(ChartType chartType);
/// Scatter and Bubble: the types plotted over the scatter data model.
bool isScatterOrBubbleType(ChartType chartType);
/// Stock and OpenHighLowClose, whose points come in records of four.
bool isStockType(ChartType chartType);
/// Pie and Pie3D.
bool isPieType(ChartType chartType);
/// Donut and Donut3D.
bool isDonutType(ChartType chartType);
/// BarGraph to ShadedSurface and Honeycomb: the types drawn in the isometric projection.
bool isIsometricType(ChartType chartType);
/// The column types, normalized ones included; the bars are isBarType.
bool isColumnType(ChartType chartType);
/// Line to StackedBar3D, Stock, OpenHighLowClose and StackedLine to NormalizedBar3D: the types
/// drawn on a flat points axis and values axis.
bool isAxisFamilyType(ChartType chartType);
/// The 3-D column and bar types, normalized ones included.
bool isColumnOrBar3DType(ChartType chartType);
/// The types that give each category a column of its own: columns and bars, the stock types, and
/// of the isometric types all but CeilGraph, TapeGraph and Waterfall.
bool typeHasCategoryColumns(ChartType chartType);

/// Line, Step, StackedLine, RadarLine and RadarStackedLine: the types whose scale lines lie
/// under the series, with the grid; every other type draws them over the series.
bool drawsScaleLinesUnderSeries(ChartType chartType);
/// Line, Step, Area, StackedArea, StackedLine and NormalizedArea: the axis types whose categories
/// stand on the edges of their slots.
bool isLineOrAreaAxisType(ChartType chartType);

/// Over a ChartLabelType number: the label types whose text carries a percentage.
bool labelTypeShowsPercent(int32_t labelType);

/// The family of a chart type that automatic transposition goes by: 0 lines and areas, 1 pies,
/// gauges and funnels, 2 the others (an unknown number too).
int32_t chartTypeGroup(int32_t chartType);

}  // namespace chart
