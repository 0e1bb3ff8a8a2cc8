#pragma once
// The two axes of a Scatter or Bubble chart: the ranges of the points axis (x) and of the values
// of the value series (y), chosen from the data or from the bounds fixed on the chart's axes, and
// rounded to a scale with its step.
#include <cstdint>

#include "painters/scatter/ScatterValueRange.h"

namespace chart {

class ScatterAxisContext;
class ScatterDataModel;

/// Axis context and data model are borrowed from the chart, which outlives the axes. The data
/// extremes start at +-999999999999999 until a range computation has run.
class ScatterAxes {
 public:
  ScatterAxes(ScatterAxisContext* context, ScatterDataModel* model)
      : m_context(context), m_model(model) {}

  /// The x range from the data and the points axis, then finishXRange.
  void computeXRange();
  /// The y range from the value series and the values axis, rounded.
  void computeYRange();
  /// Rounds the x scale, or builds the category scale (one step per point) when the points-axis
  /// values are neither dates nor numbers.
  void finishXRange();

  ScatterAxisScale x;
  ScatterAxisScale y;
  double xDataMin = 999999999999999.0;
  double xDataMax = -999999999999999.0;
  double yDataMin = 999999999999999.0;
  double yDataMax = -999999999999999.0;

 private:
  bool pointsAxisIsDateOrNumber() const;

  ScatterAxisContext* m_context;
  ScatterDataModel* m_model;
};

/// Rounds axis' dataRange into its scaleRange, keeping what is fixed.
void roundScatterAxisScale(ScatterAxisScale& axis);
/// Moves the scale's step n places along 1, 2, 5, 10 and rounds again with that step kept; the
/// label generator asks for it when its labels crowd.
void computeScatterAxisScale(ScatterAxisScale& axis, int32_t n);

}  // namespace chart
