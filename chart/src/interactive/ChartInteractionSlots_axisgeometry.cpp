// The geometry of a chart's points axis and value axis that the classic presenter hands to the
// host's control, and the plot rectangle and pie ellipse the presenters frame.
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "interactive/ChartHitTest.h"
#include "interactive/ChartInteractionSlots.h"
#include "paint/ChartCalculator.h"
#include "painters/scatter/ScatterPlot.h"

namespace chart {

namespace {

// Every output of the geometry query is optional: a null pointer skips that value, so a caller can
// ask for just the ones it needs.
template <class T>
void put(T* out, const T& value) {
  if (out) *out = value;
}

}  // namespace

// Column width and origin are written for every chart type, before the branches. A scatter or
// bubble chart that has no plot yet returns right after them and leaves the other outputs
// untouched, so callers should preset what they read.
void ChartInteractionSlots::getAxisGeometry(double* pointStart, double* pointEnd,
                                            core::GenericValue* firstPoint,
                                            core::GenericValue* lastPoint, double* valueStart,
                                            double* valueEnd, double* valueMin, double* valueMax,
                                            double* columnWidth, double* originX, double* originY) {
  const ChartType type = chartTypeOf(props().ChartType);
  const ChartCalculator& calc = calculator();
  put(columnWidth, calc.columnWidth);
  put(originX, static_cast<double>(calc.originX));
  put(originY, static_cast<double>(calc.originY));
  if (isScatterOrBubbleType(type)) {
    if (!scatterPlot()) return;
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0, yMin = 0.0, yMax = 0.0;
    core::GenericValue xMin;
    core::GenericValue xMax;
    scatterPlot()->getPlotBoundsAndRanges(left, right, xMin, xMax, bottom, top, yMin, yMax);
    put(pointStart, left);
    put(pointEnd, right);
    put(firstPoint, xMin);
    put(lastPoint, xMax);
    put(valueStart, bottom);
    put(valueEnd, top);
    put(valueMin, yMin);
    put(valueMax, yMax);
    return;
  }

  const double minimum = calc.scaleMin.toDouble();
  const double maximum = calc.scaleMax.toDouble();
  double start = calc.valueToCoordinate(nullptr, minimum);
  double end = calc.valueToCoordinate(nullptr, maximum);
  // valueToCoordinate gives a distance from the origin. Bars run along x, so it is added to
  // originX; upright charts subtract it from originY because y grows downwards: originY 300 and
  // distance 120 give 180. Radar keeps the bare distance.
  if (isBarType(type)) {
    start += calc.originX;
    end += calc.originX;
  } else if (!isRadarType(type)) {
    start = calc.originY - start;
    end = calc.originY - end;
  }
  put(valueMin, minimum);
  put(valueMax, maximum);
  put(valueStart, start);
  put(valueEnd, end);

  // Points are numbered from zero, so 5 points report 0 and 4 as first and last; with no points
  // the last is -1.
  const int32_t count = dataSets().inUse().PointCount;
  core::GenericValue first;
  first.assign(0.0);
  core::GenericValue last;
  last.assign(static_cast<double>(count - 1));
  put(firstPoint, first);
  put(lastPoint, last);
  // On a radar the points axis is an angle, not a pixel position: 5 points at a step of 0.5 run
  // from 0 to 2.0.
  if (isRadarType(type)) {
    put(pointStart, 0.0);
    put(pointEnd, calc.radarAngleStep * (count - 1));
    return;
  }
  // The centres of the first and the last category, as the hit test places them.
  const ChartHitTest hits(*this);
  put(pointStart, hits.categoryCoordinate(0, -1));
  // The clamp keeps an empty chart from asking for category -1; both ends then fall on category 0.
  put(pointEnd, hits.categoryCoordinate(std::max(0, count - 1), -1));
}


// For other chart types the result is false and the four outputs keep their old values.
bool ChartInteractionSlots::getPieEllipse(double& left, double& top, double& right,
                                          double& bottom) {
  if (!isPieOrDonutType(chartTypeOf(getChartType()))) return false;
  left = calculator().pieBoxLeft;
  top = calculator().pieBoxTop;
  right = calculator().pieBoxRight;
  bottom = calculator().pieBoxBottom;
  return true;
}

// The rectangle is reset first, so a missing scatter plot or scale yields a default one instead of
// the caller's old value.
void ChartInteractionSlots::getPresenterPlotRect(core::Rect& out) {
  out = core::Rect();
  const ChartType type = chartTypeOf(props().ChartType);
  // The square around the radar's circle: centre (200, 150) and radius 100 give (100, 50, 300,
  // 250).
  if (isRadarType(type)) {
    const int32_t cx = calculator().originX;
    const int32_t cy = calculator().originY;
    const int32_t r = calculator().radarRadius;
    out = core::Rect(cx - r, cy - r, cx + r, cy + r);
    return;
  }
  if (isScatterOrBubbleType(type)) {
    if (scatterPlot()) out = scatterPlot()->layoutState().plot;
    return;
  }
  IChartScale* values = scale(ChartScaleRole::Values);
  IChartScale* points = scale(ChartScaleRole::Points);
  if (!values || !points) return;
  core::Point valuesStart, valuesEnd, pointsStart, pointsEnd;
  calculator().result().scaleLine(ChartScaleRole::Values, valuesStart, valuesEnd);
  calculator().result().scaleLine(ChartScaleRole::Points, pointsStart, pointsEnd);
  // Bars swap the axes: the value line supplies the x extent and the points line the y extent.
  if (isBarType(type))
    out = core::Rect(valuesStart.x, pointsStart.y, valuesEnd.x, pointsEnd.y);
  else
    out = core::Rect(pointsStart.x, valuesStart.y, pointsEnd.x, valuesEnd.y);
  // An axis line may run from bottom to top or right to left, so the edges are put in order here.
  out.normalize();
}

}  // namespace chart
