#pragma once
// Which values of one category of an axis chart (lines, areas, columns, bars, radar) lie under the
// pointer, reported as hit records with the tooltip's anchor and placement.
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"

namespace chart {

class ChartCalculator;
class ChartSource;
struct ChartHitSource;
struct IChart;
struct HitTestResult;

/// The interval of the value axis that one series' value occupies at a category: drawn at upper,
/// starting at lower; share is the value's percentage of the category total (normalized types).
struct ValueSpan {
  int32_t seriesIndex = 0;
  double upper = 0.0;
  double lower = 0.0;
  double share = 0.0;
};

/// Built on the stack for one hit test over the chart and its current calculation, both borrowed.
/// Series indexes of spans are model indexes.
class ChartValueHits {
 public:
  explicit ChartValueHits(ChartHitSource& chart);

  /// The value hits of category i (centre coordinate c) under point: the nearest value (or the
  /// values within two pixels of it), or every value of the category with allPointValues.
  void hitTestCategory(const core::Point& point, int32_t i, double c, bool allPointValues,
                       HitTestResult& result);

  /// The value of the value axis at point.
  double valueAtPoint(const core::Point& point) const;
  /// Spans of every series at category i, stacked or shared out as the type draws them.
  void collectValueSpans(int32_t i, std::vector<ValueSpan>& spans) const;
  /// Spans of a stacked column or bar chart; line series only with includeLineSeries.
  void collectStackSpans(int32_t i, std::vector<ValueSpan>& spans, bool includeLineSeries) const;
  /// The spans of collectValueSpans nearest to value v.
  void selectSpansNearValue(int32_t i, std::vector<ValueSpan>& spans, double v) const;
  /// A record per span, the anchor and the placement of the last one.
  void addSpanHitRecords(int32_t i, const std::vector<ValueSpan>& spans, HitTestResult& result,
                         double c) const;
  void hitTestColumnOrBarValue(const core::Point& point, int32_t i, HitTestResult& result,
                               double c) const;
  void addClusterHitRecords(int32_t i, HitTestResult& result, double c) const;
  void hitTestClusterBar(const core::Point& point, int32_t i, HitTestResult& result,
                         double c) const;

  /// The value of display series d at category i as the hit test reads it: false when the series
  /// is skipped there (a non-number under "Skip", or a hidden base value).
  bool readValue(int32_t d, int32_t i, double& v) const;
  /// Display series d is drawn as a line inside a column or bar chart.
  bool isLineSeries(int32_t d) const;

 private:
  int32_t type() const;
  int32_t nonLineSeriesCount() const;
  /// The centre of the k-th bar of a cluster whose category centre is c.
  double clusterBarCentre(double c, int32_t k) const;

  ChartHitSource& m_chart;
  const ChartSource& m_source;
  IChart& m_interface;
  const ChartCalculator& m_calculation;
};

}  // namespace chart
