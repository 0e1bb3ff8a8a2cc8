#pragma once
// The main interface's slots over the chart's attributes, as rows: the getters that answer a
// stored attribute as it is, and the notifying setters that compare, store and then run one fixed
// part of the change sequence. The rows name attributes of the attribute list
// (engine/ChartAttributeList.h); the change protocol (engine/ChartProtocolSlots.h) declares and
// answers them over its attributes part.
#include <cstdint>
#include <type_traits>

#include "engine/ChartAttributes.h"

namespace chart {

// clang-format off
/// Getters that answer the stored value, by value.
#define CHART_ATTRIBUTE_VALUE_GETTERS(ROW) \
  ROW(ChartType) ROW(LabelType) ROW(LabelFont) \
  ROW(TransparentLabel) ROW(LabelBackColor) ROW(LabelBorder) \
  ROW(LabelBorderColor) ROW(LabelDelimiter) ROW(LabelLocation) \
  ROW(LabelTextColor) ROW(Orientation) ROW(Transparent) \
  ROW(BackColor) ROW(Border) ROW(BorderColor) \
  ROW(TitleAreaTransparent) ROW(TitleAreaBackColor) ROW(TitleAreaBorder) \
  ROW(TitleAreaBorderColor) ROW(LegendAreaTransparent) ROW(LegendAreaBackColor) \
  ROW(LegendAreaBorder) ROW(LegendAreaBorderColor) ROW(PlotAreaTransparent) \
  ROW(PlotAreaBackColor) ROW(PlotAreaBorder) ROW(PlotAreaBorderColor) \
  ROW(TitleAreaTextColor) ROW(LegendAreaTextColor) ROW(PlotAreaTextColor) \
  ROW(TitleAreaFont) ROW(LegendAreaFont) ROW(PlotAreaFont) \
  ROW(ShowScale) ROW(SplineMode) ROW(SplineStrain) \
  ROW(SemitransparencyMode) ROW(ValuesBySeriesConnection) ROW(ValuesBySeriesConnectionLines) \
  ROW(ValuesBySeriesConnectionColor) ROW(ScaleLines) ROW(ScaleColor) \
  ROW(ShowDataTable) ROW(VerticalLinesDataTable) ROW(HorizontalLinesInDataTable) \
  ROW(AlignDataTable) ROW(KeysInDataTable) ROW(MaxSeries) \
  ROW(MaxSeriesCount) ROW(MaxSeriesPercent) ROW(SpaceMode) \
  ROW(Outline) ROW(Light) ROW(Gradient) \
  ROW(AutoSeriesText) ROW(AutoPointText) ROW(AutoSeriesSeparation) \
  ROW(SurfaceColor) ROW(RadarChartScaleType) ROW(GaugeChartValueRepresentation) \
  ROW(BeginGaugeAngle) ROW(EndGaugeAngle) ROW(GaugeThickness) \
  ROW(GaugeChartValuesScaleLabelsLocation) ROW(GaugeChartValuesScaleLabelsArcDirection) ROW(GaugeBushThickness) \
  ROW(GaugeBushColor) ROW(HideBaseValue) ROW(AutoTransposition) \
  ROW(LegendAreaScrolling) ROW(CurrentSeries) ROW(CurrentPoint) \
  ROW(Animation) ROW(SeriesOrderInLegend) ROW(BarChartPointsOrder) \
  ROW(NonnumericValueUse) ROW(PointsConnectionAcrossSkippedValues) ROW(SelectionMode) \
  ROW(ValuesEditMode) ROW(PointsAxisValuesSource) ROW(PointsAxisSeries) \
  ROW(BubbleSizeValueSource) ROW(BubbleSizeCommonSeries) ROW(BubbleSizing) \
  ROW(BubbleChartNegativeValuesShowMode) ROW(DefaultBubbleSize) ROW(MinBubbleSize) \
  ROW(MaxBubbleSize) ROW(DonutChartInnerRadius) ROW(PointsConnection)
/// Getters that answer a reference to the stored text.
#define CHART_ATTRIBUTE_REFERENCE_GETTERS(ROW) \
  ROW(LabelValueFormat) ROW(LabelPercentFormat) ROW(DataTableFormat)
/// Notifying setters that recalculate, report the change and redraw.
#define CHART_ATTRIBUTE_FULL_SETTERS(ROW) \
  ROW(LabelType) ROW(LabelFont) ROW(TransparentLabel) \
  ROW(LabelBackColor) ROW(LabelBorder) ROW(LabelBorderColor) \
  ROW(LabelLocation) ROW(LabelTextColor) ROW(TitleAreaFont) \
  ROW(LegendAreaFont) ROW(PlotAreaFont) ROW(ShowScale) \
  ROW(SplineMode) ROW(SplineStrain) ROW(SemitransparencyMode) \
  ROW(ValuesBySeriesConnection) ROW(ValuesBySeriesConnectionLines) ROW(ScaleLines) \
  ROW(ShowDataTable) ROW(KeysInDataTable) ROW(MaxSeries) \
  ROW(MaxSeriesCount) ROW(MaxSeriesPercent) ROW(SpaceMode) \
  ROW(GaugeChartValueRepresentation) \
  ROW(BeginGaugeAngle) ROW(EndGaugeAngle) ROW(GaugeThickness) \
  ROW(GaugeChartValuesScaleLabelsLocation) ROW(GaugeChartValuesScaleLabelsArcDirection) ROW(GaugeBushThickness)
/// Notifying setters that report the change and redraw without recalculating.
#define CHART_ATTRIBUTE_NO_RECALC_SETTERS(ROW) \
  ROW(TitleAreaTransparent) ROW(LegendAreaTransparent) ROW(PlotAreaTransparent) \
  ROW(LegendAreaBorderColor) ROW(PlotAreaBackColor) ROW(PlotAreaBorderColor) \
  ROW(TitleAreaTextColor) ROW(LegendAreaTextColor) ROW(PlotAreaTextColor) \
  ROW(ValuesBySeriesConnectionColor) ROW(ScaleColor) ROW(VerticalLinesDataTable) \
  ROW(HorizontalLinesInDataTable) ROW(AlignDataTable) ROW(Outline) \
  ROW(Light) ROW(Gradient) ROW(SurfaceColor) \
  ROW(GaugeBushColor)
/// Notifying setters that only redraw.
#define CHART_ATTRIBUTE_REDRAW_ONLY_SETTERS(ROW) \
  ROW(RadarChartScaleType)
// clang-format on

/// How a setter slot takes the attribute's type: scalars by value, the others by reference, as the
/// main interface declares them.
template <class T>
using AttributeSlotParam = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

}  // namespace chart
