#pragma once
// What lies under a point of a chart that the classic presenter shows: the routes by area and
// chart type over what the last paint recorded and the chart's calculation state.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace chart {

class ChartCalculator;
class ChartSource;
struct ChartHitSource;
struct IChart;
struct ChartHitRegion;
struct ChartItemRef;
struct HitTestResult;

/// Built on the stack for one question; the chart is borrowed. Nothing of the chart changes but
/// the point index that curve regions name when tested.
class ChartHitTest {
 public:
  explicit ChartHitTest(ChartHitSource& chart);

  /// The items under point, anchor and placement, then the tooltip rows. result comes preset
  /// (placement 4, nothing hit); a point outside the legend and plot rectangles (their right and
  /// bottom edges outside) leaves it so apart from the anchor.
  void run(const core::Point& point, HitTestResult& result, bool allPointValues, bool hoverOnly);

  /// The series entry of a pie's legend under point, anchored in its slice.
  bool hitTestLegendItems(const core::Point& point, HitTestResult& result);
  void hitTestPlotArea(const core::Point& point, HitTestResult& result, bool allPointValues,
                       bool hoverOnly);
  /// Trend lines, their labels, reference lines and bands with a tooltip.
  bool hitTestOverlayItems(const core::Point& point, HitTestResult& result);
  /// The nearest drawn point not hidden behind a later face (3-D graphs and surfaces).
  void hitTestDrawnPoints(const core::Point& point, HitTestResult& result, bool hoverOnly);
  /// The stock point of the category whose first record is i, centred at c.
  void hitTestStock(int32_t i, HitTestResult& result, double c);

  /// The category (point index; four records per category for stock types) under point and the
  /// coordinate of its centre (radians for radar charts).
  int32_t categoryAtPoint(const core::Point& point, double& c) const;
  /// The centre coordinate of point j, moved to the bar of display series k in a clustered column
  /// or bar chart.
  double categoryCoordinate(int32_t j, int32_t k) const;

 private:
  int32_t type() const;
  /// The anchor of allPointValues hits: the pointer reduced onto the category's line.
  void reduceAnchor(const core::Point& point, double c, HitTestResult& result) const;

  ChartHitSource& m_chart;
  const ChartSource& m_source;
  IChart& m_interface;
  const ChartCalculator& m_calculation;
};

}  // namespace chart
