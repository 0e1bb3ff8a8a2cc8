#pragma once
// The plot of the Scatter and Bubble chart types, which the chart-type dispatcher does not draw:
// the two axes with their ranges, the plot rectangle, and the mapping of values to pixels that
// reference lines, trend lines and the interactive presenter use.
#include <atomic>
#include <cstdint>
#include <vector>

#include "painters/scatter/BubbleSizer.h"
#include "painters/scatter/ScatterAxes.h"
#include "painters/scatter/ScatterPlotLayout.h"
#include "painters/scatter/ScatterPointPainter.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"
#include "platform/core/Value.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartCalculator;
class ScatterAxisContext;
class ScatterDataModel;
struct DrawnPoint;
struct HitTestResult;
struct PaintContext;

/// Reference-counted; one per chart, made by its final construction and kept for the chart's
/// life. Axis context, data model and calculation are the chart's, borrowed. Before the chart's
/// recalculation has computed the ranges and laid the plot out, every mapping meets degenerate
/// ranges and an empty rectangle and answers centres. No operation raises an error.
class ScatterPlot {
 public:
  ScatterPlot(ScatterAxisContext* context, ScatterDataModel* model,
              const ChartCalculator& calculation);
  ScatterPlot(const ScatterPlot&) = delete;
  ScatterPlot& operator=(const ScatterPlot&) = delete;

  uint32_t AddRef();
  uint32_t Release();

  /// Fits the plot into area with room for the scale labels, and puts into the result of
  /// calculation (the chart's current one) where the axis lines of the points and values scales
  /// lie (the series scale gets an empty line). The scale elements are bound to calculation.
  void layout(grphcs::IGraphics* target, const core::Rect& area, ChartCalculator& calculation);

  /// The pixel of the value xDataMin (originX) and of the value 0 (originY), and the pixels per
  /// unit of each axis (negative for y, which grows downward); the trend-line pass counts its x
  /// values from xDataMin. A zero span divides as doubles do.
  void getAxisMapping(double& originX, double& originY, double& pixelsPerUnitX,
                      double& pixelsPerUnitY) const;
  /// The vertical segment of a reference line or band edge at points-axis value x, between the
  /// fractions of the plot height (0 the bottom, 1 the top). Mode 2 places it between values
  /// (half a unit before x, or after it for the end of a band). side tells whether x was clamped
  /// to the right (1) or left (-1) edge. False, with the outputs untouched, for a value of the
  /// wrong kind, a date without the chart's earliest point date, or an axis of the other kind.
  bool mapVerticalSegment(const core::Value& x, bool categorical, int32_t mode,
                          const core::Numeric& fromFraction, const core::Numeric& toFraction,
                          core::Point& from, core::Point& to, int32_t& side, bool endOfBand) const;
  /// The horizontal segment at value y between fractions of the plot width; false when y was
  /// clamped into the y scale, whose edge then carries the segment.
  bool mapHorizontalSegment(const core::Numeric& y, const core::Numeric& fromFraction,
                            const core::Numeric& toFraction, core::Point& from,
                            core::Point& to) const;
  /// The plot's edges and the two scales' bounds; x bounds are dates on a points axis of dates.
  void getPlotBoundsAndRanges(double& left, double& right, core::GenericValue& xMin,
                              core::GenericValue& xMax, double& bottom, double& top, double& yMin,
                              double& yMax) const;
  /// The values axis' maximum is a number and its minimum is used as given.
  bool valuesAxisHasNumericMaximum() const;
  /// The points axis' fixed bounds suit its values and its maximum is used as given.
  bool pointsAxisHasUsableBounds() const;

  /// The marker size of the bubble of value position at point (BubbleSizer::sizeOf) scaled to the
  /// plot: a size value v gives a bubble v percent of the smaller side of the plot wide.
  double getBubbleDiameter(int32_t position, int32_t point) const;

  /// Draws the series, clipped to the plot, in markup groups of the plot and the chart when a
  /// markup render runs; an interactive paint records hit regions and the drawn points first
  /// emptied for this paint.
  void paint(const PaintContext& context) const;
  /// Grid lines (plot background), axis lines and ticks, and the scale labels (over the data).
  void paintAxisBackground(const PaintContext& context) const;
  void paintScaleMarks(const PaintContext& context) const;
  void paintAxisLines(const PaintContext& context) const;

  /// Fills result for point q. In category mode on a categorical points axis: the values of the
  /// category column under q (no point below index 0 is looked up, whatever the x scale's step
  /// count). Otherwise the drawn points nearest to q (several only when drawn at one pixel), with
  /// the square of a bubble or twice a scatter marker's reach as the anchor; an empty list
  /// leaves result as it was.
  void collectHitRegions(const core::Point& q, HitTestResult& result, bool categoryMode,
                         const std::vector<DrawnPoint>& drawnPoints) const;

  BubbleSizer& bubbleSizer() { return m_bubbleSizer; }
  const ScatterPointPainter& pointPainter() const { return m_pointPainter; }
  ScatterAxes& axes() { return m_axes; }
  const ScatterAxes& axes() const { return m_axes; }
  ScatterPlotLayout& layoutState() { return m_layout; }
  const ScatterPlotLayout& layoutState() const { return m_layout; }

 private:
  ~ScatterPlot();
  bool pointsAxisIsDate() const;
  /// The date x days after the chart's earliest point date.
  core::GenericValue dateOfDays(const core::Numeric& days) const;

  std::atomic<int32_t> m_count{0};
  ScatterAxisContext* m_context;
  ScatterDataModel* m_model;
  const ChartCalculator& m_calculation;
  ScatterAxes m_axes;
  ScatterPlotLayout m_layout;
  BubbleSizer m_bubbleSizer;
  ScatterPointPainter m_pointPainter;
};

}  // namespace chart
