#include "Chart.h"

#include <algorithm>
#include <cstdint>

#include "engine/ChartChangeSteps.h"

namespace chart {

namespace {

using namespace change_step;

constexpr int32_t kMinDonutInnerRadius = 0;
constexpr int32_t kMaxDonutInnerRadius = 100;
constexpr int32_t kMaxAngle = 360;
constexpr int32_t kMaxChart3DDepth = 200;

double fractionOfPercent(uint32_t percent) { return static_cast<double>(percent) / 100.0; }

void clampOptional(std::optional<int32_t>& value, int32_t low, int32_t high) {
  if (value) *value = std::clamp(*value, low, high);
}

}  // namespace

// Funnels: the whole percent is kept as a fraction; a stored fraction that is not a number never
// equals a new one.

void Chart::setFunnelNeckHeight(uint32_t percent, SetOptions options) {
  if (storeIfChanged(m_props.FunnelNeckHeight, fractionOfPercent(percent)))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setFunnelNeckWidth(uint32_t percent, SetOptions options) {
  if (storeIfChanged(m_props.FunnelNeckWidth, fractionOfPercent(percent)))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setFunnelSpace(uint32_t percent, SetOptions options) {
  if (storeIfChanged(m_props.FunnelSpace, fractionOfPercent(percent)))
    finishChange(kAll, options, m_AreasLayout.bounds());
}

// Connection of values across series, surfaces and radars.

void Chart::setValuesBySeriesConnection(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.ValuesBySeriesConnection, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setValuesBySeriesConnectionLines(const core::KyLine& value, SetOptions options) {
  if (storeIfChanged(m_props.ValuesBySeriesConnectionLines, value))
    finishChange(kNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setValuesBySeriesConnectionColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.ValuesBySeriesConnectionColor, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
void Chart::setSurfaceColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.SurfaceColor, value))
    finishChange(kNoRecalculate, options, m_AreasLayout.bounds());
}
void Chart::setRadarChartScaleType(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.RadarChartScaleType, value))
    finishChange(kUndoOnRequest | kInvalidRect | kRedraw, options, m_AreasLayout.bounds());
}

// Gauges.

void Chart::setGaugeChartValueRepresentation(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.GaugeChartValueRepresentation, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setBeginGaugeAngle(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.BeginGaugeAngle, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setEndGaugeAngle(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.EndGaugeAngle, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setGaugeThickness(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.GaugeThickness, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setGaugeChartValuesScaleLabelsLocation(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.GaugeChartValuesScaleLabelsLocation, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setGaugeChartValuesScaleLabelsArcDirection(bool value, SetOptions options) {
  if (storeIfChanged(m_props.GaugeChartValuesScaleLabelsArcDirection, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setGaugeBushThickness(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.GaugeBushThickness, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setGaugeBushColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.GaugeBushColor, value))
    finishChange(kNoRecalculate, options, m_AreasLayout.bounds());
}

// Scales and the data table.

void Chart::setScaleLines(const core::KyLine& value, SetOptions options) {
  if (storeIfChanged(m_props.ScaleLines, value)) finishChange(kNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setScaleColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.ScaleColor, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
void Chart::setShowDataTable(bool value, SetOptions options) {
  if (storeIfChanged(m_props.ShowDataTable, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setVerticalLinesDataTable(bool value, SetOptions options) {
  if (storeIfChanged(m_props.VerticalLinesDataTable, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
void Chart::setHorizontalLinesInDataTable(bool value, SetOptions options) {
  if (storeIfChanged(m_props.HorizontalLinesInDataTable, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
void Chart::setAlignDataTable(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.AlignDataTable, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
void Chart::setDataTableFormat(const core::LocalWString& value, SetOptions options) {
  m_props.DataTableFormat = value;
  finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
void Chart::setKeysInDataTable(bool value, SetOptions options) {
  if (storeIfChanged(m_props.KeysInDataTable, value))
    finishChange(kNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setPlotAreaTransparent(bool value, SetOptions options) {
  if (storeIfChanged(m_props.PlotAreaTransparent, value))
    finishChange(kNoRecalculate, options, areaRect(kAreaPlot));
}
void Chart::setPlotAreaBackColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.PlotAreaBackColor, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}

// Order, skipped values and the series limit.

void Chart::setSeriesOrderInLegend(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.SeriesOrderInLegend, value))
    finishChange(kNoRecalculate, options, m_AreasLayout.bounds());
}
void Chart::setBarChartPointsOrder(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.BarChartPointsOrder, value))
    finishChange(kNoRecalculate, options, m_AreasLayout.bounds());
}
void Chart::setNonnumericValueUse(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.NonnumericValueUse, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setPointsConnectionAcrossSkippedValues(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.PointsConnectionAcrossSkippedValues, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setMaxSeries(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.MaxSeries, value)) finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setMaxSeriesCount(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.MaxSeriesCount, value))
    finishChange(kNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setMaxSeriesPercent(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.MaxSeriesPercent, value))
    finishChange(kNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setSpaceMode(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.SpaceMode, value)) finishChange(kNoUndo, options, m_AreasLayout.bounds());
}

// Look of the plot.

void Chart::setOutline(bool value, SetOptions options) {
  if (storeIfChanged(m_props.Outline, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
void Chart::setLight(bool value, SetOptions options) {
  if (storeIfChanged(m_props.Light, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
void Chart::setGradient(bool value, SetOptions options) {
  if (storeIfChanged(m_props.Gradient, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}

// The active point and series belong to the own data; the sample data keeps its own pair.

void Chart::setActivePoint(int32_t value, SetOptions options) {
  if (storeIfChanged(m_ActivePoint, value)) finishChange(kNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setActiveSeries(int32_t value, SetOptions options) {
  if (storeIfChanged(m_ActiveSeries, value)) finishChange(kNoUndo, options, m_AreasLayout.bounds());
}

void Chart::setAnimation(int32_t value, SetOptions) {
  if (storeIfChanged(m_props.Animation, value)) markChanged();
}

// Scatter and bubble roles, donut hole, angles and depth: compare, store, the common tail.

void Chart::setPointsAxisValuesSource(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.PointsAxisValuesSource, value)) applyPropertyChange(options);
}
void Chart::setPointsAxisSeries(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.PointsAxisSeries, value)) applyPropertyChange(options);
}
void Chart::setBubbleSizeValueSource(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.BubbleSizeValueSource, value)) applyPropertyChange(options);
}
void Chart::setBubbleSizeCommonSeries(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.BubbleSizeCommonSeries, value)) applyPropertyChange(options);
}
void Chart::setBubbleSizing(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.BubbleSizing, value)) applyPropertyChange(options);
}
void Chart::setBubbleChartNegativeValuesShowMode(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.BubbleChartNegativeValuesShowMode, value))
    applyPropertyChange(options);
}
void Chart::setDefaultBubbleSize(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.DefaultBubbleSize, value)) applyPropertyChange(options);
}
void Chart::setMinBubbleSize(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.MinBubbleSize, value)) applyPropertyChange(options);
}
void Chart::setMaxBubbleSize(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.MaxBubbleSize, value)) applyPropertyChange(options);
}
void Chart::setPointsConnection(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.PointsConnection, value)) applyPropertyChange(options);
}

void Chart::setDonutChartInnerRadius(int32_t value, SetOptions options) {
  // Compared before clamping: writing 150 over a stored 100 is a change that stores 100 again.
  if (value == m_props.DonutChartInnerRadius) return;
  m_props.DonutChartInnerRadius = std::clamp(value, kMinDonutInnerRadius, kMaxDonutInnerRadius);
  applyPropertyChange(options);
}

void Chart::setBeginAngle(const std::optional<int32_t>& value, SetOptions options) {
  if (!storeIfChanged(m_props.BeginAngle, value)) return;
  clampOptional(m_props.BeginAngle, -kMaxAngle, kMaxAngle);
  applyPropertyChange(options);
}
void Chart::setEndAngle(const std::optional<int32_t>& value, SetOptions options) {
  if (!storeIfChanged(m_props.EndAngle, value)) return;
  clampOptional(m_props.EndAngle, -kMaxAngle, kMaxAngle);
  applyPropertyChange(options);
}
void Chart::setChart3DDepth(const std::optional<int32_t>& value, SetOptions options) {
  if (!storeIfChanged(m_props.Chart3DDepth, value)) return;
  clampOptional(m_props.Chart3DDepth, 0, kMaxChart3DDepth);
  applyPropertyChange(options);
}

// Store-only operations of the XML reader.

void Chart::setTransposedFlag(bool value) { m_props.AutoTransposed = value; }
void Chart::setAutoTranspositionFlag(bool value) { m_props.AutoTransposition = value; }
void Chart::storeAutoSeriesText(bool value) { m_props.AutoSeriesText = value; }
void Chart::storeAutoPointText(bool value) { m_props.AutoPointText = value; }

// The main interface's forms of these settings: no undo record, no invalid rectangle.

void Chart::setAnimation(int32_t value) {
  if (storeIfChanged(m_props.Animation, value)) markChanged();
}
void Chart::setSelectionMode(int32_t value) {
  if (storeIfChanged(m_props.SelectionMode, value)) markChanged();
}
void Chart::setValuesEditMode(int32_t value) {
  if (storeIfChanged(m_props.ValuesEditMode, value)) markChanged();
}
void Chart::setSeriesOrderInLegend(int32_t value) {
  if (storeIfChanged(m_props.SeriesOrderInLegend, value))
    finishChange(kMarkChanged | kRedraw, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}
void Chart::setBarChartPointsOrder(int32_t value) {
  if (storeIfChanged(m_props.BarChartPointsOrder, value))
    finishChange(kMarkChanged | kRedraw, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}
void Chart::setNonnumericValueUse(int32_t value) {
  if (storeIfChanged(m_props.NonnumericValueUse, value))
    finishChange(kRecalculate | kMarkChanged | kRedraw, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}
void Chart::setPointsConnectionAcrossSkippedValues(int32_t value) {
  if (storeIfChanged(m_props.PointsConnectionAcrossSkippedValues, value))
    finishChange(kRecalculate | kMarkChanged | kRedraw, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}

}  // namespace chart
