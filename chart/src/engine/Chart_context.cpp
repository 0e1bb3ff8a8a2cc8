/*
 * Renews a chart's sub-objects, returns its chart-type settings to fixed starting values and
 * stores the placement modes of the title, legend and plot areas. The three placement setters
 * share applyAreaPlacement, which stores the mode, recalculates, marks the chart changed and then
 * reports as the options ask. recreateSubObjects ends through those setters, so the reset also
 * notifies.
 */
#include "Chart.h"
#include "module/ProcessServices.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

// Sub-objects anew, for the whole-chart XML reader.

void Chart::recreateSubObjects() {
  renewSubObjects();

  m_props.SplineMode = 0;
  m_props.SplineStrain = 95;
  m_props.SemitransparencyMode = 2;
  m_props.SemitransparencyAlpha = 255;
  m_props.ValuesBySeriesConnection = 0;
  m_props.SeriesOrderInLegend = 0;
  m_props.BarChartPointsOrder = 0;
  m_props.NonnumericValueUse = 0;
  m_props.PointsConnectionAcrossSkippedValues = 0;
  m_props.SelectionMode = 0;
  m_props.ValuesEditMode = 0;
  m_props.PointsAxisValuesSource = 0;
  m_props.PointsAxisSeries = 0;
  m_props.BubbleSizeValueSource = 2;
  m_props.BubbleSizeCommonSeries = -2;
  m_props.BubbleSizing = 1;
  m_props.DefaultBubbleSize = 10;
  m_props.MinBubbleSize = 1;
  m_props.MaxBubbleSize = 20;
  m_props.DonutChartInnerRadius = 60;
  m_props.BubbleChartNegativeValuesShowMode = 0;
  m_props.PointsConnection = 0;
  // Emptied rather than zeroed: an empty optional stays distinct from a stored 0.
  m_props.BeginAngle.reset();
  m_props.EndAngle.reset();
  m_props.Chart3DDepth.reset();

  // One rectangle serves all three calls, because applyAreaPlacement writes the layout's bounds
  // into it before handing it to notifyChanged.
  core::Rect invalid;
  setPlotAreaPlacement(0, SetOptions::notifying(&invalid));
  setLegendAreaPlacement(0, SetOptions::notifying(&invalid));
  setTitleAreaPlacement(0, SetOptions::notifying(&invalid));
}

// Area placements in the protocol form: no comparison and no undo.

void Chart::applyAreaPlacement(int32_t area, int32_t mode, SetOptions options) {
  m_AreasLayout.setPlacementMode(area, mode);
  recalculate();
  markChanged();
  if (options.invalid) *options.invalid = m_AreasLayout.bounds();
  // options.invalid may be null here and is passed on as it is.
  if (options.notify) notifyChanged(options.invalid, true);
}

void Chart::setTitleAreaPlacement(int32_t value, SetOptions options) {
  applyAreaPlacement(kAreaTitle, value, options);
}
void Chart::setLegendAreaPlacement(int32_t value, SetOptions options) {
  applyAreaPlacement(kAreaLegend, value, options);
}
void Chart::setPlotAreaPlacement(int32_t value, SetOptions options) {
  applyAreaPlacement(kAreaPlot, value, options);
}

}  // namespace chart
