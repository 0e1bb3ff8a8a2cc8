#pragma once
// The chart's change protocol: the setters that take SetOptions (engine/SetOptions.h) and the main
// interface's setters that run a fixed part of it, the common tail that follows a stored value
// (recalculation, undo step, change report, invalid rectangle, repaint), the change report and the
// host's signals, the reset stamp, the change log's marks and the chart-type predicates of the
// main interface; the getters and notifying setters of the attribute rows
// (engine/ChartAttributeSlotRows.h) over the attributes part it holds
// (engine/ChartAttributeStore.h). What the tail needs of the parts above it gets through what the
// chart hands in when it is made: the host extension (engine/AggregatedHostExtension.h), the
// change sink (engine/ChartChangeSink.h), the areas (engine/ChartAreaPlacements.h) and the type
// renderers (engine/TypeRendererAnswers.h).
#include <cstdint>
#include <optional>

#include "engine/AggregatedHostExtension.h"
#include "engine/ChartAreaNumbers.h"
#include "engine/ChartAreaPlacements.h"
#include "engine/ChartAttributeSlotRows.h"
#include "engine/ChartAttributeStore.h"
#include "engine/ChartAttributes.h"
#include "engine/ChartChangeLog.h"
#include "engine/ChartChangeSink.h"
#include "engine/ChartTypePredicates.h"
#include "engine/IChart.h"
#include "engine/SetOptions.h"
#include "engine/TypeRendererAnswers.h"
#include "platform/com/ComPtr.h"

namespace host {
struct ChartHostExtension;
}

namespace chart {

// clang-format off
/// Setters of the change protocol that refuse a number outside the row's enumeration (false,
/// nothing changes), then compare, store and run steps on the rectangle of area (kWholeChart: the
/// chart's bounds): ROW(Name, steps, area), set##Name(value, options) -> bool.
#define CHART_PROTOCOL_CHECKED_SETTERS(ROW) \
  ROW(LabelType, kAll, kWholeChart) \
  ROW(LabelLocation, kAll, kWholeChart) \
  ROW(SplineMode, kAll, kWholeChart) \
  ROW(SemitransparencyMode, kAll, kWholeChart) \
  ROW(ValuesBySeriesConnection, kAll, kWholeChart) \
  ROW(RadarChartScaleType, kUndoOnRequest | kInvalidRect | kRedraw, kWholeChart) \
  ROW(GaugeChartValueRepresentation, kAll, kWholeChart) \
  ROW(GaugeChartValuesScaleLabelsLocation, kAll, kWholeChart) \
  ROW(AlignDataTable, kNoRecalculateNoUndo, kAreaPlot) \
  ROW(SeriesOrderInLegend, kNoRecalculate, kWholeChart) \
  ROW(BarChartPointsOrder, kNoRecalculate, kWholeChart) \
  ROW(NonnumericValueUse, kAll, kWholeChart) \
  ROW(PointsConnectionAcrossSkippedValues, kAll, kWholeChart) \
  ROW(MaxSeries, kAll, kWholeChart) \
  ROW(SpaceMode, kNoUndo, kWholeChart) \
  ROW(PointsAxisValuesSource, kAll, kWholeChart) \
  ROW(BubbleSizeValueSource, kAll, kWholeChart) \
  ROW(BubbleSizing, kAll, kWholeChart) \
  ROW(BubbleChartNegativeValuesShowMode, kAll, kWholeChart) \
  ROW(PointsConnection, kAll, kWholeChart)
/// The same for the rows without an enumeration, set##Name(value, options) -> void. ActivePoint
/// and ActiveSeries are the data link's (engine/ChartDataSlots.h).
#define CHART_PROTOCOL_SETTERS(ROW) \
  ROW(LabelFont, kAll, kWholeChart) \
  ROW(TransparentLabel, kAll, kWholeChart) \
  ROW(LabelBackColor, kAll, kWholeChart) \
  ROW(LabelBorder, kAll, kWholeChart) \
  ROW(LabelBorderColor, kAll, kWholeChart) \
  ROW(LabelDelimiter, kAll, kWholeChart) \
  ROW(LabelTextColor, kAll, kWholeChart) \
  ROW(TitleAreaTransparent, kNoRecalculate, kWholeChart) \
  ROW(TitleAreaTextColor, kNoRecalculateNoUndo, kAreaTitle) \
  ROW(TitleAreaFont, kNoUndo, kWholeChart) \
  ROW(LegendAreaTransparent, kNoRecalculate, kAreaLegend) \
  ROW(LegendAreaBorderColor, kNoRecalculateNoUndo, kAreaLegend) \
  ROW(LegendAreaTextColor, kNoRecalculateNoUndo, kAreaLegend) \
  ROW(LegendAreaFont, kNoUndo, kWholeChart) \
  ROW(PlotAreaBorderColor, kNoRecalculateNoUndo, kAreaPlot) \
  ROW(PlotAreaTextColor, kNoRecalculateNoUndo, kAreaPlot) \
  ROW(PlotAreaFont, kNoUndo, kWholeChart) \
  ROW(ShowScale, kAll, kWholeChart) \
  ROW(SplineStrain, kAll, kWholeChart) \
  ROW(CurrentPoint, kUndoOnRequest | kInvalidRect | kRedraw, kAreaPlot) \
  ROW(ValuesBySeriesConnectionLines, kNoUndo, kWholeChart) \
  ROW(ValuesBySeriesConnectionColor, kNoRecalculateNoUndo, kAreaPlot) \
  ROW(SurfaceColor, kNoRecalculate, kWholeChart) \
  ROW(BeginGaugeAngle, kAll, kWholeChart) \
  ROW(EndGaugeAngle, kAll, kWholeChart) \
  ROW(GaugeThickness, kAll, kWholeChart) \
  ROW(GaugeChartValuesScaleLabelsArcDirection, kAll, kWholeChart) \
  ROW(GaugeBushThickness, kAll, kWholeChart) \
  ROW(GaugeBushColor, kNoRecalculate, kWholeChart) \
  ROW(ScaleLines, kNoUndo, kWholeChart) \
  ROW(ScaleColor, kNoRecalculateNoUndo, kAreaPlot) \
  ROW(ShowDataTable, kAll, kWholeChart) \
  ROW(VerticalLinesDataTable, kNoRecalculateNoUndo, kAreaPlot) \
  ROW(HorizontalLinesInDataTable, kNoRecalculateNoUndo, kAreaPlot) \
  ROW(KeysInDataTable, kNoUndo, kWholeChart) \
  ROW(PlotAreaTransparent, kNoRecalculate, kAreaPlot) \
  ROW(PlotAreaBackColor, kNoRecalculateNoUndo, kAreaPlot) \
  ROW(MaxSeriesCount, kNoUndo, kWholeChart) \
  ROW(MaxSeriesPercent, kNoUndo, kWholeChart) \
  ROW(Outline, kNoRecalculateNoUndo, kAreaPlot) \
  ROW(Light, kNoRecalculateNoUndo, kAreaPlot) \
  ROW(Gradient, kNoRecalculateNoUndo, kAreaPlot) \
  ROW(PointsAxisSeries, kAll, kWholeChart) \
  ROW(BubbleSizeCommonSeries, kAll, kWholeChart) \
  ROW(DefaultBubbleSize, kAll, kWholeChart) \
  ROW(MinBubbleSize, kAll, kWholeChart) \
  ROW(MaxBubbleSize, kAll, kWholeChart)
// clang-format on

/// The first link of the chart's slot chain: the attributes part, the change protocol over it and
/// the chart-type predicates.
class ChartProtocolSlots : public IChart {
 public:
  // The attribute rows' getters and notifying setters (ChartProtocolAttributeSlots.cpp).
#define CHART_ATTRIBUTE_VALUE_GETTER(Name) \
  attribute::Name::Type get##Name() override { return m_attributes.values().Name; }
  CHART_ATTRIBUTE_VALUE_GETTERS(CHART_ATTRIBUTE_VALUE_GETTER)
#undef CHART_ATTRIBUTE_VALUE_GETTER
#define CHART_ATTRIBUTE_REFERENCE_GETTER(Name) \
  const attribute::Name::Type& get##Name() override { return m_attributes.values().Name; }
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

  // Change report and host signals.

  /// Drops the paint layers when asked, then asks the host to repaint.
  void notifyChanged(const core::Rect* unused, bool dropLayers);
  void notifyChangedOp(const core::Rect* unused, bool dropLayers) override;
  void invalidateLayersAndNotifyOp() override;
  void invalidateView(const core::Rect* unused) override;
  void invalidateViewNoArgs() override;
  void invalidateViewNoArgs2() override;
  void invalidateViewNoArgs3() override;
  void notifyHostExtension() override;
  void notifyDataHostDetaching() override;
  void recordUndoAndMarkChanged() override;
  uint32_t getResetStamp() override;
  void renewResetStamp() override;
  void setResetStamp(uint32_t stamp);
  /// The change log's recorders that the script objects call.
  ChartChangeLog& changeLog() { return m_ChartChangeLog; }
  void markPropertiesChanged() override;
  void markAllDataChanged() override;
  void recordSeriesChanged(int64_t seriesId) override;
  uint8_t getChangeLogFlag() override;

  // Attribute setters of the change protocol (ChartProtocolSetters.cpp,
  // ChartProtocolTypeSettings.cpp). Each takes the value and its SetOptions: notify (drop the paint
  // layers and ask the host to repaint), invalid (gets the invalid rectangle when the value
  // changed; may be null) and recordUndo (let the host record an undo step). A value equal to the
  // stored one changes nothing unless the setter says otherwise.

  /// Recalculate, undo record on request, change report, chart rectangle into options.invalid,
  /// redraw on request: the tail of a setter that has compared and stored its value.
  void applyPropertyChange(SetOptions options);
  /// The setters of the rows above (ChartProtocolSetters.cpp).
#define CHART_PROTOCOL_CHECKED_SETTER(Name, steps, area) \
  bool set##Name(AttributeSlotParam<attribute::Name::Type> value, SetOptions options);
#define CHART_PROTOCOL_SETTER(Name, steps, area) \
  void set##Name(AttributeSlotParam<attribute::Name::Type> value, SetOptions options);
  CHART_PROTOCOL_CHECKED_SETTERS(CHART_PROTOCOL_CHECKED_SETTER)
  CHART_PROTOCOL_SETTERS(CHART_PROTOCOL_SETTER)
#undef CHART_PROTOCOL_SETTER
#undef CHART_PROTOCOL_CHECKED_SETTER

  /// Multi-language texts are never compared: every write is a change.
  void setLabelValueFormat(const core::LocalWString& value, SetOptions options);
  void setLabelPercentFormat(const core::LocalWString& value, SetOptions options);
  /// Recalculates but reports nothing; redraws only for the types drawn in three dimensions.
  bool setOrientation(int32_t value, SetOptions options);
  void setTitleText(const core::LocalWString& value, SetOptions options);
  /// The host extension hears of the new value first, changed or not.
  void setTransparent(bool value, SetOptions options);
  void setBackColor(const core::Color& value, SetOptions options);
  void setBorder(const core::KyBorder& value, SetOptions options);
  void setBorderColor(const core::Color& value, SetOptions options);
  void setTitleAreaBackColor(const core::Color& value, SetOptions options);
  void setTitleAreaBorder(const core::KyBorder& value, SetOptions options);
  void setTitleAreaBorderColor(const core::Color& value, SetOptions options);
  void setLegendAreaBackColor(const core::Color& value, SetOptions options);
  void setLegendAreaBorder(const core::KyBorder& value, SetOptions options);
  void setPlotAreaBorder(const core::KyBorder& value, SetOptions options);
  /// Percent 0..100 becomes the alpha 255..0; a percent above 100 is ignored.
  void setSemitransparencyPercent(uint32_t percent, SetOptions options);
  /// An index at or beyond the stored series count becomes the last series (-1 without series);
  /// records undo whatever recordUndo says and reports no change.
  void setCurrentSeries(int32_t value, SetOptions options);
  bool setAutoSeriesSeparation(int32_t value, SetOptions options);
  void setHideBaseValue(bool value, SetOptions options);

  // Chart-type settings of the change protocol (ChartProtocolTypeSettings.cpp).

  /// Funnel proportions take a whole percent and store the fraction.
  void setFunnelNeckHeight(uint32_t percent, SetOptions options);
  void setFunnelNeckWidth(uint32_t percent, SetOptions options);
  void setFunnelSpace(uint32_t percent, SetOptions options);
  void setDataTableFormat(const core::LocalWString& value, SetOptions options);
  /// Stores and reports only; the options are ignored.
  void setAnimation(int32_t value, SetOptions options);
  /// Compared unclamped, stored limited to 0..100.
  void setDonutChartInnerRadius(int32_t value, SetOptions options);
  /// Optionals compared unclamped, stored limited to -360..360, -360..360 and 0..200.
  void setBeginAngle(const std::optional<int32_t>& value, SetOptions options);
  void setEndAngle(const std::optional<int32_t>& value, SetOptions options);
  void setChart3DDepth(const std::optional<int32_t>& value, SetOptions options);
  /// Store-only operations of the XML reader.
  void setTransposedFlag(bool value);
  void setAutoTranspositionFlag(bool value);
  void storeAutoSeriesText(bool value);
  void storeAutoPointText(bool value);

  // The main interface's setters (ChartProtocolSlots.cpp, ChartProtocolTypeSettings.cpp): no
  // undo record unless they say so, no rectangle handed back.
  void setChartTypeNotify(int32_t value) override;
  void setLabelDelimiterNotify(const tql::WString& value) override;
  void setLabelValueFormatNotify(const core::LocalWString& value) override;
  void setLabelPercentFormatNotify(const core::LocalWString& value) override;
  void setOrientationNotify(int32_t value) override;
  void setTitleTextNotify(const core::LocalWString& value) override;
  void setTransparentNotify(bool value) override;
  void setBackColorNotify(const core::Color& value) override;
  void setBorderNotify(const core::KyBorder& value) override;
  void setBorderColorNotify(const core::Color& value) override;
  void setTitleAreaBackColorNotify(const core::Color& value) override;
  void setTitleAreaBorderNotify(const core::KyBorder& value) override;
  void setTitleAreaBorderColorNotify(const core::Color& value) override;
  void setLegendAreaBackColorNotify(const core::Color& value) override;
  void setLegendAreaBorderNotify(const core::KyBorder& value) override;
  void setPlotAreaBorderNotify(const core::KyBorder& value) override;
  void setDataTableFormatNotify(const core::LocalWString& value) override;
  void setAutoSeriesSeparationNotify(int32_t value) override;
  void setHideBaseValueNotify(bool value) override;
  void setCurrentSeriesNotify(int32_t series) override;
  void setCurrentPointWithUndo(int32_t point) override;
  void setAnimation(int32_t value) override;
  void setSelectionMode(int32_t value) override;
  void setValuesEditMode(int32_t value) override;
  void setSeriesOrderInLegend(int32_t value) override;
  void setBarChartPointsOrder(int32_t value) override;
  void setNonnumericValueUse(int32_t value) override;
  void setPointsConnectionAcrossSkippedValues(int32_t value) override;
  void setPointsAxisValuesSource(int32_t value) override;
  void setPointsAxisSeries(int32_t value) override;
  void setBubbleSizeValueSource(int32_t value) override;
  void setBubbleSizeCommonSeries(int32_t value) override;
  void setBubbleSizing(int32_t value) override;
  void setBubbleChartNegativeValuesShowMode(int32_t value) override;
  void setDefaultBubbleSize(int32_t value) override;
  void setMinBubbleSize(int32_t value) override;
  void setMaxBubbleSize(int32_t value) override;
  void setDonutChartInnerRadius(int32_t value) override;
  void setPointsConnection(int32_t value) override;
  void setBeginAngleOp(const std::optional<int32_t>& value) override;
  void setEndAngleOp(const std::optional<int32_t>& value) override;
  void setChart3DDepthOp(const std::optional<int32_t>& value) override;

  // Whether the title and the legend are shown, and the areas' placement (ChartProtocolAreas.cpp).
  /// No comparison: writes the title placement of the compatibility version (8 hides).
  void setShowTitle(bool value, SetOptions options);
  /// No comparison: writes the legend placement of the compatibility version (6 hides).
  void setShowLegend(bool value, SetOptions options);
  void setShowTitleNotify(bool value) override;
  void setShowLegendNotify(bool value) override;
  /// The area placements in the protocol form (no comparison, no undo whatever the options say):
  /// store, recalculate, report; the options' invalid rectangle gets the chart rectangle.
  void setTitleAreaPlacement(int32_t value, SetOptions options);
  void setLegendAreaPlacement(int32_t value, SetOptions options);
  void setPlotAreaPlacement(int32_t value, SetOptions options);
  void setTitleAreaPlacementNotify(int32_t value) override;
  void setLegendAreaPlacementNotify(int32_t value) override;
  void setPlotAreaPlacementNotify(int32_t value) override;

  // Refresh and the host's answers (ChartProtocolAreas.cpp).
  void setRefreshEnabled(bool enabled) override { setRefreshSuspended(!enabled); }
  /// Stores the calculator's refresh flag; resuming recalculates and repaints.
  void setRefreshSuspended(bool suspended);
  /// Whether recalculation is held off.
  bool isRefreshSuspended() const { return m_RefreshSuspended; }
  /// Stores the flag alone: no recalculation or repaint on resuming (the construction, a load
  /// that resumes through setRefreshSuspended, a failed resume).
  void storeRefreshSuspended(bool suspended) { m_RefreshSuspended = suspended; }
  bool queryHostBooleanOption() override;
  /// Slots that accept their arguments and do nothing.
  int32_t zeroQuery() override { return 0; }

  // The chart-type predicates of the main interface (ChartTypeQueries.cpp). Each reads either
  // the stored chart type or the one getChartType answers (an aggregating chart object may
  // override that operation), as the predicate's own rule says; the sets themselves live in
  // engine/ChartTypePredicates.
  bool isTypeInLineColumnPieScatterSet() override;
  bool isTypeInColumnBarScatterPieSetByVersion() override;
  bool typeSupportsSplines() override;
  bool isSplineUsed() override;
  bool typeSupportsSemitransparency() override;
  bool isSemitransparencyUsed() override;
  bool isTypeCompatibleWith(int32_t chartType) override;
  bool isStackedOrNormalizedColumnBarType() override;
  bool isPieOrGaugeLikeType() override;
  bool rendererHasFilledShapes() override;
  bool isGaugeType() override;
  bool isRadarType2() override;
  bool isTypeInColumnBarGraphSurfaceSet() override;
  bool isAnyColumnOrBarType() override;
  bool isTypeOutsideStackedNormalizedPieRadarSet() override;
  bool typeRendererSupportsFeature() override;
  bool isSurfaceType() override;
  bool isLineType() override;
  bool typeHasPointsScale() override;
  bool typeHasValuesScale() override;
  bool typeHasFilledShapes() override;
  bool isFlatAxisType() override;
  bool isFlatAxisType2() override;
  bool typeOffersPointsConnection() override;

 protected:
  ChartProtocolSlots() = default;
  ~ChartProtocolSlots() = default;

  /// The steps of change_step (engine/ChartChangeSteps.h) that follow a stored change; invalid is
  /// the rectangle that kInvalidRect copies to options.invalid.
  void finishChange(uint32_t steps, SetOptions options, const core::Rect& invalid);
  /// The steps of change_step that follow a value a notifying setter stored (no undo, the chart's
  /// bounds as the rectangle).
  void finishNotifiedChange(uint32_t steps);
  /// Refuses a value outside the row's enumeration; compares, stores and finishes with steps.
  template <class Row>
  void setNotified(typename Row::Type& stored, const typename Row::Type& value, uint32_t steps) {
    if (refusesAttributeValue<Row>(value)) return;
    if (storeIfChanged(stored, value)) finishNotifiedChange(steps);
  }
  /// The stored attributes, to read, and the one way to write them (engine/ChartAttributeStore.h).
  const ChartProperties& props() const { return m_attributes.values(); }
  ChartProperties& editProps() { return m_attributes.edit(); }
  /// The setter of attribute rows: a number that is no item of the row's enumeration is refused
  /// (false, nothing changes); otherwise the value is compared, stored when new, and then steps
  /// run with the rectangle of area (kWholeChart: the bounds).
  static constexpr int32_t kWholeChart = -1;
  template <class Row>
  bool setAttribute(const typename Row::Type& value, uint32_t steps, SetOptions options,
                    int32_t area = kWholeChart) {
    struct {
      ChartProperties& props;
    } rows{editProps()};
    return setAttributeAt<Row>(Row::in(rows), value, steps, options, area);
  }
  /// The same for a row whose value a higher link keeps, at stored.
  template <class Row>
  bool setAttributeAt(typename Row::Type& stored, const typename Row::Type& value, uint32_t steps,
                      SetOptions options, int32_t area = kWholeChart) {
    if (refusesAttributeValue<Row>(value)) return false;
    if (storeIfChanged(stored, value))
      finishChange(steps, options, area == kWholeChart ? *getBounds() : areaRect(area));
    return true;
  }

  // What the protocol needs of the parts above, through the interfaces the chart hands in when
  // it is made (borrowed; each must outlive the link's use of it).
  void setAreaPlacements(ChartAreaPlacements* areas) { m_areas = areas; }
  void setTypeRendererAnswers(const TypeRendererAnswers* renderers) { m_renderers = renderers; }
  /// The rectangle of the title, legend or plot area (kAreaTitle, kAreaLegend, kAreaPlot); the
  /// chart's bounds for another number or before the areas are handed in.
  const core::Rect& areaRect(int32_t area) {
    return m_areas ? m_areas->areaRect(area) : *getBounds();
  }

  /// The chart type's setter with options in the two halves the data link's setter runs around
  /// the automatic transposition (engine/ChartDataSlots.h). No comparison: storeChartType refuses
  /// a number that is no chart type (false), renews the reset stamp (recordUndo, and a new type or
  /// a zero stamp) and stores; finishChartType runs the whole tail and tells the host extension
  /// that the type changed.
  bool storeChartType(int32_t value, SetOptions options);
  void finishChartType(SetOptions options);

  /// The host extension the chart aggregated (borrowed; it must outlive every use).
  void setHostExtension(const AggregatedHostExtension* extension) { m_hostExtension = extension; }
  /// The host extension's interface, asked anew at each use; empty without an extension.
  com::ComPtr<host::ChartHostExtension> hostExtension() const;
  /// The host extension's own object (borrowed); null without one.
  IUnknown* hostExtensionObject() const;

  /// The sink that hears what a change asks of the chart (borrowed; it must outlive the link).
  void setChangeSink(ChartChangeSink* sink) { m_changeSink = sink; }
  /// Through the change sink: the chart's recalculation after a change, and the kept scene
  /// forgotten; nothing before a sink is set.
  void recalculateChart() {
    if (m_changeSink) m_changeSink->recalculationRequested();
  }
  void dropKeptScene() {
    if (m_changeSink) m_changeSink->keptSceneStale();
  }
  /// Through the change sink: the script objects of series and points settled after a change of
  /// the collections.
  void settleItemObjects() {
    if (m_changeSink) m_changeSink->itemsRenumbered();
  }

  /// An undo step with the host extension, when there is one.
  void recordHostUndo();
  /// Paint layers dropped and the host asked to repaint.
  void repaintAfterChange();
  /// Stores mode as the placement of area, recalculates and reports (the placement setters).
  void applyAreaPlacement(int32_t area, int32_t mode, SetOptions options);
  /// The content of the title, legend or plot area is its rectangle less what its border, as the
  /// style draws it, takes up; the plot area also recalculates (ChartProtocolAreas.cpp).
  void applyAreaBorder(int32_t area);


 private:
  const AggregatedHostExtension* m_hostExtension = nullptr;
  ChartAreaPlacements* m_areas = nullptr;
  const TypeRendererAnswers* m_renderers = nullptr;
  ChartChangeSink* m_changeSink = nullptr;
  ChartAttributeStore m_attributes;
  uint32_t m_ResetStamp = 0;
  ChartChangeLog m_ChartChangeLog;
  uint8_t m_changeLogFlag = 0;
  /// The calculator's flag that keeps recalculation idle.
  bool m_RefreshSuspended = false;

  /// A table's answer, or the renderer's where the table leaves it to the renderer.
  bool resolveTypeAnswer(TypeAnswer answer, TypeRendererQuestion question,
                         int32_t otherType = 0) const;
};

}  // namespace chart
