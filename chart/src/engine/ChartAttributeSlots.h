#pragma once
// The main interface's slots over the chart's attributes: the getters that answer a stored
// attribute as it is, and the notifying setters that compare, store and then run one fixed part of
// the change sequence. The rows below name attributes of the attribute list
// (engine/ChartAttributeList.h); the few slots with a conversion of their own are declared after
// them. A getter or setter that needs another part (the areas, the host extension, the language)
// is the chart's.
#include <cstdint>
#include <optional>
#include <type_traits>

#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartAttributes.h"
#include "engine/ChartChangeSteps.h"
#include "engine/ChartProperties.h"
#include "engine/IChart.h"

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

/// A value outside the enumeration of an enumerated row: the setters refuse it and change nothing.
template <class Row>
bool refusesAttributeValue(const typename Row::Type& value) {
  if constexpr (holdsEnumerationItem(Row::id))
    return !isEnumerationItem(*attributeEnumeration(Row::id), value);
  else
    return false;
}

/// The first link of the chart's slot chain: it holds the attributes (the rows at the chart's
/// properties) and answers the slots of the rows above. The change that follows a stored value is
/// the protocol's (engine/ChartProtocolSlots.h), reached through finishNotifiedChange.
class ChartAttributeSlots : public IChart {
 public:
#define CHART_ATTRIBUTE_VALUE_GETTER(Name) \
  attribute::Name::Type get##Name() override { return m_props.Name; }
  CHART_ATTRIBUTE_VALUE_GETTERS(CHART_ATTRIBUTE_VALUE_GETTER)
#undef CHART_ATTRIBUTE_VALUE_GETTER
#define CHART_ATTRIBUTE_REFERENCE_GETTER(Name) \
  const attribute::Name::Type& get##Name() override { return m_props.Name; }
  CHART_ATTRIBUTE_REFERENCE_GETTERS(CHART_ATTRIBUTE_REFERENCE_GETTER)
#undef CHART_ATTRIBUTE_REFERENCE_GETTER
#define CHART_ATTRIBUTE_SETTER(Name) \
  void set##Name##Notify(AttributeSlotParam<attribute::Name::Type> value) override;
  CHART_ATTRIBUTE_FULL_SETTERS(CHART_ATTRIBUTE_SETTER)
  CHART_ATTRIBUTE_NO_RECALC_SETTERS(CHART_ATTRIBUTE_SETTER)
  CHART_ATTRIBUTE_REDRAW_ONLY_SETTERS(CHART_ATTRIBUTE_SETTER)
#undef CHART_ATTRIBUTE_SETTER

  // Rows with a rule of their own: percentages of the stored fractions and alpha (rounded half
  // away from zero), the default colours, plain stores and references to stored settings.
  uint32_t getSemitransparencyPercent() override;
  void setSemitransparencyPercentNotify(uint32_t value) override;
  uint32_t getFunnelNeckHeight() override;
  void setFunnelNeckHeightNotify(uint32_t value) override;
  uint32_t getFunnelNeckWidth() override;
  void setFunnelNeckWidthNotify(uint32_t value) override;
  uint32_t getFunnelSpace() override;
  void setFunnelSpaceNotify(uint32_t value) override;
  core::Color getDefaultTextColor() override;
  core::Color getDefaultScaleColor() override;
  core::Color getDefaultGridColor() override;
  /// The scale colour, or the default one while it is automatic.
  core::Color getEffectiveScaleColor() override;
  void setAutoSeriesText(bool value) override;
  void setAutoPointText(bool value) override;
  void setLegendAreaScrolling(bool value) override;
  const core::LocalWString* getTitleTextRef() override;
  const std::optional<int32_t>* getBeginAngle() override;
  const std::optional<int32_t>* getEndAngle() override;
  const std::optional<int32_t>* getChart3DDepth() override;

 protected:
  ChartAttributeSlots() = default;
  ~ChartAttributeSlots() = default;

  /// The steps of change_step that follow a value a notifying setter stored (no undo, the chart's
  /// bounds as the rectangle).
  virtual void finishNotifiedChange(uint32_t steps) = 0;

  ChartProperties m_props;

  /// Refuses a value outside the row's enumeration; compares, stores and finishes with steps.
  template <class Row>
  void setNotified(typename Row::Type& stored, const typename Row::Type& value, uint32_t steps) {
    if (refusesAttributeValue<Row>(value)) return;
    if (storeIfChanged(stored, value)) finishNotifiedChange(steps);
  }
};

}  // namespace chart
