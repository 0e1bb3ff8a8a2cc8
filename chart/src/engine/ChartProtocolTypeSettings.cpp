#include <cstdint>

#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartChangeSteps.h"
#include "engine/ChartProtocolSlots.h"
#include "engine/IChartsViewSettings.h"

namespace chart {

namespace {

using namespace change_step;

/// A number that is no ChartAnimation item animates nothing, as DontUse; it is kept as DontUse so
/// that the XML form, which writes items only, can write what the chart holds.
int32_t animationItemOf(int32_t value) {
  return isEnumerationItem(ids::kTYPE_ChartAnimation, value)
             ? value
             : static_cast<int32_t>(ChartAnimationMode::DontUse);
}

double fractionOfPercent(uint32_t percent) { return static_cast<double>(percent) / 100.0; }

}  // namespace

// Funnels: the whole percent is kept as a fraction; a stored fraction that is not a number never
// equals a new one.

void ChartProtocolSlots::setFunnelNeckHeight(uint32_t percent, SetOptions options) {
  if (storeIfChanged(m_props.FunnelNeckHeight, fractionOfPercent(percent)))
    finishChange(kAll, options, *getBounds());
}
void ChartProtocolSlots::setFunnelNeckWidth(uint32_t percent, SetOptions options) {
  if (storeIfChanged(m_props.FunnelNeckWidth, fractionOfPercent(percent)))
    finishChange(kAll, options, *getBounds());
}
void ChartProtocolSlots::setFunnelSpace(uint32_t percent, SetOptions options) {
  if (storeIfChanged(m_props.FunnelSpace, fractionOfPercent(percent)))
    finishChange(kAll, options, *getBounds());
}

// Connection of values across series, surfaces and radars.

bool ChartProtocolSlots::setValuesBySeriesConnection(int32_t value, SetOptions options) {
  return setAttribute<attribute::ValuesBySeriesConnection>(value, kAll, options);
}
void ChartProtocolSlots::setValuesBySeriesConnectionLines(const core::KyLine& value,
                                                          SetOptions options) {
  setAttribute<attribute::ValuesBySeriesConnectionLines>(value, kNoUndo, options);
}
void ChartProtocolSlots::setValuesBySeriesConnectionColor(const core::Color& value,
                                                          SetOptions options) {
  setAttribute<attribute::ValuesBySeriesConnectionColor>(value, kNoRecalculateNoUndo, options,
                                                         kAreaPlot);
}
void ChartProtocolSlots::setSurfaceColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::SurfaceColor>(value, kNoRecalculate, options);
}
bool ChartProtocolSlots::setRadarChartScaleType(int32_t value, SetOptions options) {
  return setAttribute<attribute::RadarChartScaleType>(
      value, kUndoOnRequest | kInvalidRect | kRedraw, options);
}

// Gauges.

bool ChartProtocolSlots::setGaugeChartValueRepresentation(int32_t value, SetOptions options) {
  return setAttribute<attribute::GaugeChartValueRepresentation>(value, kAll, options);
}
void ChartProtocolSlots::setBeginGaugeAngle(int32_t value, SetOptions options) {
  setAttribute<attribute::BeginGaugeAngle>(value, kAll, options);
}
void ChartProtocolSlots::setEndGaugeAngle(int32_t value, SetOptions options) {
  setAttribute<attribute::EndGaugeAngle>(value, kAll, options);
}
void ChartProtocolSlots::setGaugeThickness(int32_t value, SetOptions options) {
  setAttribute<attribute::GaugeThickness>(value, kAll, options);
}
bool ChartProtocolSlots::setGaugeChartValuesScaleLabelsLocation(int32_t value, SetOptions options) {
  return setAttribute<attribute::GaugeChartValuesScaleLabelsLocation>(value, kAll, options);
}
void ChartProtocolSlots::setGaugeChartValuesScaleLabelsArcDirection(bool value,
                                                                    SetOptions options) {
  setAttribute<attribute::GaugeChartValuesScaleLabelsArcDirection>(value, kAll, options);
}
void ChartProtocolSlots::setGaugeBushThickness(int32_t value, SetOptions options) {
  setAttribute<attribute::GaugeBushThickness>(value, kAll, options);
}
void ChartProtocolSlots::setGaugeBushColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::GaugeBushColor>(value, kNoRecalculate, options);
}

// Scales and the data table.

void ChartProtocolSlots::setScaleLines(const core::KyLine& value, SetOptions options) {
  setAttribute<attribute::ScaleLines>(value, kNoUndo, options);
}
void ChartProtocolSlots::setScaleColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::ScaleColor>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void ChartProtocolSlots::setShowDataTable(bool value, SetOptions options) {
  setAttribute<attribute::ShowDataTable>(value, kAll, options);
}
void ChartProtocolSlots::setVerticalLinesDataTable(bool value, SetOptions options) {
  setAttribute<attribute::VerticalLinesDataTable>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void ChartProtocolSlots::setHorizontalLinesInDataTable(bool value, SetOptions options) {
  setAttribute<attribute::HorizontalLinesInDataTable>(value, kNoRecalculateNoUndo, options,
                                                      kAreaPlot);
}
bool ChartProtocolSlots::setAlignDataTable(int32_t value, SetOptions options) {
  return setAttribute<attribute::AlignDataTable>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void ChartProtocolSlots::setDataTableFormat(const core::LocalWString& value, SetOptions options) {
  m_props.DataTableFormat = value;
  finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
void ChartProtocolSlots::setKeysInDataTable(bool value, SetOptions options) {
  setAttribute<attribute::KeysInDataTable>(value, kNoUndo, options);
}
void ChartProtocolSlots::setPlotAreaTransparent(bool value, SetOptions options) {
  setAttribute<attribute::PlotAreaTransparent>(value, kNoRecalculate, options, kAreaPlot);
}
void ChartProtocolSlots::setPlotAreaBackColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::PlotAreaBackColor>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}

// Order, skipped values and the series limit.

bool ChartProtocolSlots::setSeriesOrderInLegend(int32_t value, SetOptions options) {
  return setAttribute<attribute::SeriesOrderInLegend>(value, kNoRecalculate, options);
}
bool ChartProtocolSlots::setBarChartPointsOrder(int32_t value, SetOptions options) {
  return setAttribute<attribute::BarChartPointsOrder>(value, kNoRecalculate, options);
}
bool ChartProtocolSlots::setNonnumericValueUse(int32_t value, SetOptions options) {
  return setAttribute<attribute::NonnumericValueUse>(value, kAll, options);
}
bool ChartProtocolSlots::setPointsConnectionAcrossSkippedValues(int32_t value, SetOptions options) {
  return setAttribute<attribute::PointsConnectionAcrossSkippedValues>(value, kAll, options);
}
bool ChartProtocolSlots::setMaxSeries(int32_t value, SetOptions options) {
  return setAttribute<attribute::MaxSeries>(value, kAll, options);
}
void ChartProtocolSlots::setMaxSeriesCount(int32_t value, SetOptions options) {
  setAttribute<attribute::MaxSeriesCount>(value, kNoUndo, options);
}
void ChartProtocolSlots::setMaxSeriesPercent(int32_t value, SetOptions options) {
  setAttribute<attribute::MaxSeriesPercent>(value, kNoUndo, options);
}
bool ChartProtocolSlots::setSpaceMode(int32_t value, SetOptions options) {
  return setAttribute<attribute::SpaceMode>(value, kNoUndo, options);
}

// Look of the plot.

void ChartProtocolSlots::setOutline(bool value, SetOptions options) {
  setAttribute<attribute::Outline>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void ChartProtocolSlots::setLight(bool value, SetOptions options) {
  setAttribute<attribute::Light>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void ChartProtocolSlots::setGradient(bool value, SetOptions options) {
  setAttribute<attribute::Gradient>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}

// The active point and series belong to the own data; the sample data keeps its own pair.

void ChartProtocolSlots::setActivePoint(int32_t value, SetOptions options) {
  setAttribute<attribute::ActivePoint>(value, kNoUndo, options);
}
void ChartProtocolSlots::setActiveSeries(int32_t value, SetOptions options) {
  setAttribute<attribute::ActiveSeries>(value, kNoUndo, options);
}

void ChartProtocolSlots::setAnimation(int32_t value, SetOptions) {
  if (storeIfChanged(m_props.Animation, animationItemOf(value))) markChanged();
}

// Scatter and bubble roles, donut hole, angles and depth: compare, store, the common tail.

bool ChartProtocolSlots::setPointsAxisValuesSource(int32_t value, SetOptions options) {
  return setAttribute<attribute::PointsAxisValuesSource>(value, kAll, options);
}
void ChartProtocolSlots::setPointsAxisSeries(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.PointsAxisSeries, value)) applyPropertyChange(options);
}
bool ChartProtocolSlots::setBubbleSizeValueSource(int32_t value, SetOptions options) {
  return setAttribute<attribute::BubbleSizeValueSource>(value, kAll, options);
}
void ChartProtocolSlots::setBubbleSizeCommonSeries(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.BubbleSizeCommonSeries, value)) applyPropertyChange(options);
}
bool ChartProtocolSlots::setBubbleSizing(int32_t value, SetOptions options) {
  return setAttribute<attribute::BubbleSizing>(value, kAll, options);
}
bool ChartProtocolSlots::setBubbleChartNegativeValuesShowMode(int32_t value, SetOptions options) {
  return setAttribute<attribute::BubbleChartNegativeValuesShowMode>(value, kAll, options);
}
void ChartProtocolSlots::setDefaultBubbleSize(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.DefaultBubbleSize, value)) applyPropertyChange(options);
}
void ChartProtocolSlots::setMinBubbleSize(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.MinBubbleSize, value)) applyPropertyChange(options);
}
void ChartProtocolSlots::setMaxBubbleSize(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.MaxBubbleSize, value)) applyPropertyChange(options);
}
bool ChartProtocolSlots::setPointsConnection(int32_t value, SetOptions options) {
  return setAttribute<attribute::PointsConnection>(value, kAll, options);
}

void ChartProtocolSlots::setDonutChartInnerRadius(int32_t value, SetOptions options) {
  // Compared before clamping: writing 150 over a stored 100 is a change that stores 100 again.
  if (value == m_props.DonutChartInnerRadius) return;
  m_props.DonutChartInnerRadius = heldToRange<attribute::DonutChartInnerRadius>(value);
  applyPropertyChange(options);
}

void ChartProtocolSlots::setBeginAngle(const std::optional<int32_t>& value, SetOptions options) {
  if (!storeIfChanged(m_props.BeginAngle, value)) return;
  m_props.BeginAngle = heldToRange<attribute::BeginAngle>(m_props.BeginAngle);
  applyPropertyChange(options);
}
void ChartProtocolSlots::setEndAngle(const std::optional<int32_t>& value, SetOptions options) {
  if (!storeIfChanged(m_props.EndAngle, value)) return;
  m_props.EndAngle = heldToRange<attribute::EndAngle>(m_props.EndAngle);
  applyPropertyChange(options);
}
void ChartProtocolSlots::setChart3DDepth(const std::optional<int32_t>& value, SetOptions options) {
  if (!storeIfChanged(m_props.Chart3DDepth, value)) return;
  m_props.Chart3DDepth = heldToRange<attribute::Chart3DDepth>(m_props.Chart3DDepth);
  applyPropertyChange(options);
}

// Store-only operations of the XML reader.

void ChartProtocolSlots::setTransposedFlag(bool value) { m_props.AutoTransposed = value; }
void ChartProtocolSlots::setAutoTranspositionFlag(bool value) { m_props.AutoTransposition = value; }
void ChartProtocolSlots::storeAutoSeriesText(bool value) { m_props.AutoSeriesText = value; }
void ChartProtocolSlots::storeAutoPointText(bool value) { m_props.AutoPointText = value; }

// The main interface's forms of these settings: no undo record, no invalid rectangle.

void ChartProtocolSlots::setAnimation(int32_t value) {
  if (storeIfChanged(m_props.Animation, animationItemOf(value))) markChanged();
}
void ChartProtocolSlots::setSelectionMode(int32_t value) {
  setAttribute<attribute::SelectionMode>(value, kMarkChanged, SetOptions::silent());
}
void ChartProtocolSlots::setValuesEditMode(int32_t value) {
  setAttribute<attribute::ValuesEditMode>(value, kMarkChanged, SetOptions::silent());
}
void ChartProtocolSlots::setSeriesOrderInLegend(int32_t value) {
  setAttribute<attribute::SeriesOrderInLegend>(value, kMarkChanged | kRedraw,
                                               SetOptions::notifying(nullptr));
}
void ChartProtocolSlots::setBarChartPointsOrder(int32_t value) {
  setAttribute<attribute::BarChartPointsOrder>(value, kMarkChanged | kRedraw,
                                               SetOptions::notifying(nullptr));
}
void ChartProtocolSlots::setNonnumericValueUse(int32_t value) {
  setAttribute<attribute::NonnumericValueUse>(value, kRecalculate | kMarkChanged | kRedraw,
                                              SetOptions::notifying(nullptr));
}
void ChartProtocolSlots::setPointsConnectionAcrossSkippedValues(int32_t value) {
  setAttribute<attribute::PointsConnectionAcrossSkippedValues>(
      value, kRecalculate | kMarkChanged | kRedraw, SetOptions::notifying(nullptr));
}

// Scatter and bubble settings through the main interface: always redrawn, undo as each says.

void ChartProtocolSlots::setPointsAxisValuesSource(int32_t value) {
  core::Rect scratch;
  setPointsAxisValuesSource(value, SetOptions::undoable(&scratch));
}
void ChartProtocolSlots::setPointsAxisSeries(int32_t value) {
  core::Rect scratch;
  setPointsAxisSeries(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setBubbleSizeValueSource(int32_t value) {
  core::Rect scratch;
  setBubbleSizeValueSource(value, SetOptions::undoable(&scratch));
}
void ChartProtocolSlots::setBubbleSizeCommonSeries(int32_t value) {
  core::Rect scratch;
  setBubbleSizeCommonSeries(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setBubbleSizing(int32_t value) {
  core::Rect scratch;
  setBubbleSizing(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setBubbleChartNegativeValuesShowMode(int32_t value) {
  core::Rect scratch;
  setBubbleChartNegativeValuesShowMode(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setDefaultBubbleSize(int32_t value) {
  core::Rect scratch;
  setDefaultBubbleSize(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setMinBubbleSize(int32_t value) {
  core::Rect scratch;
  setMinBubbleSize(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setMaxBubbleSize(int32_t value) {
  core::Rect scratch;
  setMaxBubbleSize(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setDonutChartInnerRadius(int32_t value) {
  core::Rect scratch;
  setDonutChartInnerRadius(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setPointsConnection(int32_t value) {
  core::Rect scratch;
  setPointsConnection(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setBeginAngleOp(const std::optional<int32_t>& value) {
  core::Rect scratch;
  setBeginAngle(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setEndAngleOp(const std::optional<int32_t>& value) {
  core::Rect scratch;
  setEndAngle(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setChart3DDepthOp(const std::optional<int32_t>& value) {
  core::Rect scratch;
  setChart3DDepth(value, SetOptions::notifying(&scratch));
}

}  // namespace chart
