/*
 * Turns a point index or a drawn position into points-axis values. Scatter and Bubble charts are
 * answered from their data model or plot, other types from the point number or the point's numeric
 * value. Both methods test for the scatter types before useAxisValues, so that flag has no effect
 * on them.
 */
#include "painters/ChartPainterSlots.h"

// What painters and presenters read of the points axis: the number a point stands for, and the
// axis values of a drawn position.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ScatterDataModel.h"
#include "painters/scatter/ScatterPlot.h"
#include "platform/core/Exception.h"

namespace chart {

bool ChartPainterSlots::getPlotCoordinatesOfValue(int32_t point, const core::Numeric& value,
                                                  bool useAxisValues, double& x, double& y) {
  if (props().HideBaseValue && (value - getBaseValue()).abs().toDouble() < DBL_EPSILON)
    return false;
  // From here on y is set even when the method returns false, so only the result tells whether x
  // and y are usable.
  y = value.toDouble();
  if (isScatterOrBubbleType(chartTypeOf(props().ChartType))) {
    if (!m_ScatterDataModel) return false;
    bool missing = false;
    const core::Numeric axisValue = m_ScatterDataModel->getPointsAxisValue(point, missing, false);
    if (missing) return false;
    x = axisValue.toDouble();
    return true;
  }
  if (!useAxisValues) {
    x = static_cast<double>(point) + 1.0;
    return true;
  }
  if (pointCountInUse() < 2) return false;
  core::Numeric number;
  const bool found = getPointAxisNumeric(point, number);
  x = number.toDouble();
  return found;
}

double ChartPainterSlots::pointsAxisValueAt(bool useAxisValues, double position) {
  // Scatter positions are counted from the smallest points-axis value of the data.
  if (isScatterOrBubbleType(chartTypeOf(props().ChartType)))
    return m_ScatterPlot ? position + m_ScatterPlot->axes().xDataMin : position;
  if (!useAxisValues) return position + 1.0;
  int32_t count = pointCountInUse();
  if (isStockType(chartTypeOf(props().ChartType))) count /= 4;
  if (count < 2) return 0.0;
  int32_t index = 0;
  // The negated test also sends NaN to index 0, keeping it away from the integer cast. The index
  // stays within 0..count - 2 so that index + 1 exists: with count 5, position 4.5 uses points 3
  // and 4, and values 10 and 20 there extrapolate to 25.
  if (!(position > 0.0))
    index = 0;
  else if (position >= count - 1)
    index = count - 2;
  else
    index = static_cast<int32_t>(position);
  core::Numeric first;
  core::Numeric second;
  getPointAxisNumeric(index, first);
  getPointAxisNumeric(index + 1, second);
  const double a = first.toDouble();
  const double b = second.toDouble();
  return a + (position - index) * (b - a);
}


}  // namespace chart
