#include "interactive/ChartInteractionSlots.h"

// The values under a position of the plot, which the interactive presenter shows while the
// pointer moves over a chart drawn on a points axis and a values axis.

#include <cmath>

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "interactive/ChartValueHits.h"
#include "paint/ChartCalculator.h"
#include "painters/scatter/ScatterPlot.h"
#include "platform/core/Value.h"

namespace chart {

namespace {

constexpr int32_t kStockRecords = 4;

/// Both values as numbers; false, with the outputs untouched, when either is not finite.
bool setValues(double points, double values, core::GenericValue& pointsValue,
               core::GenericValue& valuesValue) {
  if (!std::isfinite(points) || !std::isfinite(values)) return false;
  pointsValue = core::Value(points);
  valuesValue = core::Value(values);
  return true;
}

}  // namespace

bool ChartInteractionSlots::positionToValues(const core::Point& position,
                                             core::GenericValue& pointsValue,
                                             core::GenericValue& valuesValue) {
  const ChartCalculator& calc = currentCalculator();
  const core::Rect& plot = calc.plotRect;
  // Right and bottom edges lie outside the plot, as for the hit test.
  if (position.x < plot.left || position.x >= plot.right || position.y < plot.top ||
      position.y >= plot.bottom)
    return false;
  const ChartType type = chartTypeOf(props().ChartType);
  if (isScatterOrBubbleType(type)) {
    if (!scatterPlot()) return false;
    double originX = 0.0, originY = 0.0, perUnitX = 0.0, perUnitY = 0.0;
    scatterPlot()->getAxisMapping(originX, originY, perUnitX, perUnitY);
    if (perUnitX == 0.0 || perUnitY == 0.0) return false;
    return setValues(pointsAxisValueAt(true, (position.x - originX) / perUnitX),
                     (position.y - originY) / perUnitY, pointsValue, valuesValue);
  }
  // Radar, pie, gauge, funnel and the 3-D graph types have no flat points axis to read.
  if (!isAxisFamilyType(type) || isColumnOrBar3DType(type)) return false;
  const double advance = calc.categoryStep + calc.categoryGroupGap;
  if (!(advance > 0.0) || !std::isfinite(advance)) return false;
  const double offset = (calc.categoryColumns ? calc.categoryStep / 2 : 0.0) + calc.categoryGap;
  double slot = isBarType(type) ? (calc.originY - position.y - offset) / advance
                                : (position.x - calc.originX - offset) / advance;
  if (isBarType(type) && isBarPointsOrderTopDown()) {
    int32_t count = pointCountInUse();
    if (isStockType(type)) count /= kStockRecords;
    slot = count - 1 - slot;
  }
  return setValues(pointsAxisValueAt(calc.pointTitlesAreNumbers, slot),
                   ChartValueHits(*this).valueAtPoint(position), pointsValue, valuesValue);
}

}  // namespace chart
