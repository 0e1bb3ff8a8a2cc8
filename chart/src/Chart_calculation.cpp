#include "Chart.h"

// The operations of IChart that answer from the chart's calculation: the display order of the
// series, the target of the running calculation, the pie ellipse, the plot rectangle the classic
// presenter draws in, and the data roles of Scatter and Bubble charts.

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "paint/ScatterDataModel.h"
#include "painters/scatter/ScatterPlot.h"

namespace chart {

bool Chart::getDisplayOrderFlagA() { return m_calculator.summarySeriesShown; }

bool Chart::getDisplayOrderFlagB() { return m_calculator.seriesHidden; }

const std::vector<int32_t>* Chart::getDisplayOrder() { return &m_calculator.displayOrder; }

grphcs::IGraphics* Chart::getCalculationTarget() { return m_calculator.calculationTarget(); }

bool Chart::isScatterValueSeries(int32_t series) {
  return m_ScatterDataModel && m_ScatterDataModel->isValueSeries(series);
}

bool Chart::getPieEllipse(double& left, double& top, double& right, double& bottom) {
  if (!isPieOrDonutType(chartTypeOf(getChartType()))) return false;
  left = m_calculator.pieBoxLeft;
  top = m_calculator.pieBoxTop;
  right = m_calculator.pieBoxRight;
  bottom = m_calculator.pieBoxBottom;
  return true;
}

void Chart::getPresenterPlotRect(core::Rect& out) {
  out = core::Rect();
  const ChartType type = chartTypeOf(m_props.ChartType);
  if (isRadarType(type)) {
    const int32_t cx = m_calculator.originX;
    const int32_t cy = m_calculator.originY;
    const int32_t r = m_calculator.radarRadius;
    out = core::Rect(cx - r, cy - r, cx + r, cy + r);
    return;
  }
  if (isScatterOrBubbleType(type)) {
    if (m_ScatterPlot) out = m_ScatterPlot->layoutState().plot;
    return;
  }
  IChartScale* values = m_scales[1].get();
  IChartScale* points = m_scales[0].get();
  if (!values || !points) return;
  core::Point valuesStart, valuesEnd, pointsStart, pointsEnd;
  values->getLinePoints(valuesStart, valuesEnd);
  points->getLinePoints(pointsStart, pointsEnd);
  if (isBarType(type))
    out = core::Rect(valuesStart.x, pointsStart.y, valuesEnd.x, pointsEnd.y);
  else
    out = core::Rect(pointsStart.x, valuesStart.y, pointsEnd.x, valuesEnd.y);
  out.normalize();
}

bool Chart::getScatterRoles(int32_t& axisSeries, std::vector<int32_t>& bubbleSizeSeries,
                            std::vector<core::GenericValue>& pointsAxisValues) {
  const ChartType type = chartTypeOf(getChartType());
  if (!isScatterOrBubbleType(type)) return false;
  if (!m_ScatterDataModel) return false;
  const ScatterDataModel& model = *m_ScatterDataModel;
  if (!model.getPointsAxisSeries(axisSeries)) axisSeries = -2;
  if (type == ChartType::Bubble) model.getBubbleSizeSeries(bubbleSizeSeries);
  if (model.pointsAxisIsDate() || model.pointsAxisIsNumber()) {
    const int32_t count = model.getPointCount();
    pointsAxisValues.assign(static_cast<std::size_t>(count), core::GenericValue());
    for (int32_t i = 0; i < count; ++i)
      if (!model.getPointsAxisValueAsValue(i, pointsAxisValues[static_cast<std::size_t>(i)]))
        pointsAxisValues[static_cast<std::size_t>(i)] = core::GenericValue();
  }
  return true;
}

}  // namespace chart
