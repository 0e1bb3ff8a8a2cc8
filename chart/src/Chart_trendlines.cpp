/*
 * Turns a point's index and value into the x and y for a trend line, with x coming from the
 * scatter model, the index itself or the point's own value.
 */
#include <cfloat>
#include <cmath>

#include "Chart.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ScatterDataModel.h"

// What the trend-line collections ask of the chart when they gather a series' points.

namespace chart {

namespace {

// The negated comparison also catches NaN, whose cast to an integer would be undefined.
int32_t saturatedIndex(double index) {
  if (!(index >= 0.0)) return 0;
  if (index >= 2147483647.0) return 2147483647;
  return static_cast<int32_t>(index);
}

}  // namespace

bool Chart::pointValuesAreDates() { return calculator().pointTitlesAreDates; }

bool Chart::pointValuesAreNumbers() { return calculator().pointTitlesAreNumbers; }

// False means that the point is to be left out.
bool Chart::trendPoint(double index, double value, bool xIsPointValue, double& x, double& y) {
  if (getHideBaseValue() && std::fabs(value - getBaseValue().toDouble()) < DBL_EPSILON)
    return false;
  y = value;
  const ChartType type = chartTypeOf(props().ChartType);
  if (isScatterOrBubbleType(type)) {
    bool missing = false;
    const int32_t point = saturatedIndex(std::floor(index + 0.5));
    x = scatterDataModel()
            ? scatterDataModel()->getPointsAxisValue(point, missing, false).toDouble()
            : 0.0;
    return true;
  }
  // Without point values x counts from 1, so index 0 gives 1.0.
  if (!xIsPointValue) {
    x = index + 1.0;
    return true;
  }
  if (pointCountInUse() < 2) return false;
  const bool stock = isStockType(type);
  // Stock types step four points per index: index 3 reads point 12.
  x = getPointValueAsNumber(saturatedIndex(stock ? 4.0 * index : index)).toDouble();
  return true;
}

}  // namespace chart
