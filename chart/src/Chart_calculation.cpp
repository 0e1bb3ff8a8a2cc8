/*
 * Reads the roles of series and points from m_ScatterDataModel, answering false while there is no
 * model.
 */
#include "Chart.h"

// The operations of IChart that answer from the data roles of Scatter and Bubble charts.

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "paint/ScatterDataModel.h"
#include "painters/scatter/ScatterPlot.h"

namespace chart {

bool Chart::isScatterValueSeries(int32_t series) {
  return m_ScatterDataModel && m_ScatterDataModel->isValueSeries(series);
}

// On false the outputs are untouched. On true, bubbleSizeSeries is filled just for Bubble, and
// pointsAxisValues just for a date or number axis.
bool Chart::getScatterRoles(int32_t& axisSeries, std::vector<int32_t>& bubbleSizeSeries,
                            std::vector<core::GenericValue>& pointsAxisValues) {
  const ChartType type = chartTypeOf(getChartType());
  if (!isScatterOrBubbleType(type)) return false;
  if (!m_ScatterDataModel) return false;
  const ScatterDataModel& model = *m_ScatterDataModel;
  // -2 tells the caller that the model names no points axis series.
  if (!model.getPointsAxisSeries(axisSeries)) axisSeries = -2;
  if (type == ChartType::Bubble) model.getBubbleSizeSeries(bubbleSizeSeries);
  if (model.pointsAxisIsDate() || model.pointsAxisIsNumber()) {
    const int32_t count = model.getPointCount();
    // Index i stays point i: if the second of three values cannot be read, entry 1 is empty and
    // the size is still 3.
    pointsAxisValues.assign(static_cast<std::size_t>(count), core::GenericValue());
    for (int32_t i = 0; i < count; ++i)
      if (!model.getPointsAxisValueAsValue(i, pointsAxisValues[static_cast<std::size_t>(i)]))
        pointsAxisValues[static_cast<std::size_t>(i)] = core::GenericValue();
  }
  return true;
}

}  // namespace chart
