#include <cstdint>

#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartChangeSteps.h"
#include "engine/ChartProtocolSlots.h"
#include "engine/IChartsViewSettings.h"
#include "engine/ScratchReport.h"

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

// Scales and the data table.

void ChartProtocolSlots::setDataTableFormat(const core::LocalWString& value, SetOptions options) {
  m_props.DataTableFormat = value;
  finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}

void ChartProtocolSlots::setAnimation(int32_t value, SetOptions) {
  if (storeIfChanged(m_props.Animation, animationItemOf(value))) markChanged();
}

// The donut hole, angles and depth: compared before they are held to their ranges.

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
  setPointsAxisValuesSource(value, undoableIntoScratch());
}
void ChartProtocolSlots::setPointsAxisSeries(int32_t value) {
  setPointsAxisSeries(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setBubbleSizeValueSource(int32_t value) {
  setBubbleSizeValueSource(value, undoableIntoScratch());
}
void ChartProtocolSlots::setBubbleSizeCommonSeries(int32_t value) {
  setBubbleSizeCommonSeries(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setBubbleSizing(int32_t value) {
  setBubbleSizing(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setBubbleChartNegativeValuesShowMode(int32_t value) {
  setBubbleChartNegativeValuesShowMode(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setDefaultBubbleSize(int32_t value) {
  setDefaultBubbleSize(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setMinBubbleSize(int32_t value) {
  setMinBubbleSize(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setMaxBubbleSize(int32_t value) {
  setMaxBubbleSize(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setDonutChartInnerRadius(int32_t value) {
  setDonutChartInnerRadius(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setPointsConnection(int32_t value) {
  setPointsConnection(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setBeginAngleOp(const std::optional<int32_t>& value) {
  setBeginAngle(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setEndAngleOp(const std::optional<int32_t>& value) {
  setEndAngle(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setChart3DDepthOp(const std::optional<int32_t>& value) {
  setChart3DDepth(value, notifyingIntoScratch());
}

}  // namespace chart
