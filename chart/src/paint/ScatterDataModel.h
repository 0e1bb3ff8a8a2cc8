#pragma once
// The data roles of a Scatter or Bubble chart: which series are drawn and in which order, which
// are listed in the legend, which one gives the points-axis values, which give bubble sizes, and
// the summary series that MaxSeries folds small series into.
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/core/FormattedString.h"
#include "platform/core/Numeric.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

class ChartCalculationSink;
class ChartCalculator;
class ChartSource;

/// Reference-counted; made by the chart, which holds one reference for its whole life and
/// outlives the model's use (source, calculation and sink are the chart's, borrowed). rebuild
/// reads the chart's data in use and the results of its calculation, and changes nothing in the
/// chart except the values of the summary series, which it fills through the sink when series
/// are folded. Positions passed to the list accessors must lie below the list's count; indexes
/// outside the data give 0, missing or false results.
class ScatterDataModel {
 public:
  /// No series is the axis series or the common size series when they are -2.
  ScatterDataModel(const ChartSource& source, const ChartCalculator& calculation,
                   ChartCalculationSink& sink, int32_t axisSeries, int32_t commonSizeSeries);
  ScatterDataModel(const ScatterDataModel&) = delete;
  ScatterDataModel& operator=(const ScatterDataModel&) = delete;

  uint32_t AddRef();
  uint32_t Release();

  /// Works the roles out again from the chart's settings and data in use.
  void rebuild();
  int32_t getPointCount() const;
  int32_t getValueSeriesCount() const { return static_cast<int32_t>(m_valueSeries.size()); }
  int32_t getLegendSeriesCount() const { return static_cast<int32_t>(m_legendSeries.size()); }
  /// The number of a value (position in the value series, or a series index with bySeries);
  /// missing under NonnumericValueUse Skip for a non-number; isBase with HideBaseValue on.
  core::Numeric getValue(int32_t positionOrSeries, int32_t point, bool& isBase, bool& missing,
                         bool bySeries) const;
  /// The bubble size of value position at point; sizeSeries (may be null) gets the series read,
  /// -1 the summary, -2 none (the default size).
  core::Numeric getBubbleSize(int32_t position, int32_t point, bool& isDefault, bool& missing,
                              int32_t* sizeSeries) const;
  /// The points-axis value of point; fresh reads it anew instead of from the cache.
  core::Numeric getPointsAxisValue(int32_t point, bool& missing, bool fresh) const;
  bool getPointsAxisValueAsValue(int32_t point, core::GenericValue& out) const;
  /// getValue of a value position and getPointsAxisValue (not fresh) as doubles: the cell's
  /// cached number where the cell holds a number, the same double its decimal converts to, which
  /// painting and range scans over many points read without decimal arithmetic.
  double getValueNumber(int32_t position, int32_t point, bool& isBase, bool& missing) const;
  double getPointsAxisNumber(int32_t point, bool& missing) const;
  int32_t getValueSeriesIndex(int32_t position) const {
    return m_valueSeries[static_cast<std::size_t>(position)];
  }
  int32_t getLegendSeriesIndex(int32_t position) const {
    return m_legendSeries[static_cast<std::size_t>(position)];
  }
  bool findValueSeries(int32_t series, int32_t& position) const;
  bool isValueSeries(int32_t series) const;
  bool pointsAxisIsDate() const;
  bool pointsAxisIsNumber() const;
  /// False when the axis values come from the points, else the axis series.
  bool getPointsAxisSeries(int32_t& series) const;
  void getBubbleSizeSeries(std::vector<int32_t>& out) const;
  /// The title of series in the current language (-1 the summary); empty outside the series.
  void getSeriesText(tql::WString& out, int32_t series) const;
  /// Empty when the axis values come from the points, else the axis series' title.
  void getPointsAxisSeriesText(tql::WString& out) const;
  bool isPointsAxisFromPoints() const { return m_axisFromPoints; }
  void getPointsAxisMinimum(core::Numeric& out) const;
  void getPointsAxisMaximum(core::Numeric& out) const;

  // Ids, tool tips, details and texts of single values. Series -1 is the summary series.
  /// The id of series; 0 outside the series in use.
  int64_t getSeriesId(int32_t series) const;
  /// The id of point; 0 outside the points in use.
  int64_t getPointId(int32_t point) const;
  /// The value cell's tool tip; null when either index lies outside the data in use.
  const core::FormattedString* getValueToolTip(int32_t series, int32_t point) const;
  /// Copies the value cell's details into out; false, out untouched, outside the data in use.
  bool getValueDetails(int32_t series, int32_t point, core::GenericValue& out) const;
  /// The texts of the parts of one value; any out may be null. The axis value and axis series
  /// texts are touched only when the axis values come from a series, the size texts only for a
  /// size of a Bubble chart that is neither the default nor missing.
  void formatPointDetails(int32_t series, int32_t point, tql::WString* seriesText,
                          tql::WString* pointText, tql::WString* axisValueText,
                          tql::WString* valueText, tql::WString* sizeSeriesText,
                          tql::WString* sizeText, tql::WString* axisSeriesText) const;
  /// Appends the wanted, non-empty parts to text, joined by the chart's label delimiter; the size
  /// reads "size series = size".
  void composeValueText(int32_t series, int32_t point, tql::WString& text, bool withSeries,
                        bool withAxisValue, bool withValue, bool withSize) const;
  /// The tool tip of the value cell as plain text, else (composed set) all parts composed.
  void formatValue(int32_t series, int32_t point, tql::WString& out, bool* composed) const;
  /// The text of a points-axis number: a number, a date (day 1 is the earliest point date) or
  /// the title of the point it counts (empty between points).
  void formatPointsAxisValue(tql::WString& out, const core::Numeric& axisNumber,
                             const tql::WString& format) const;

  /// Orders the value series for painting, so that emphasised series come out on top: series
  /// unrelated to the chart's selection, series with selected values, selected series, then the
  /// hovered series (-2: none). Sizes read from the next series keep their pairing.
  void sortSeriesBySelection(int32_t hoveredSeries);

  void applyMaxSeries();
  void resetSummarySeries();
  bool foldSeriesIntoSummary(int32_t series);
  void appendSummarySeries();

 private:
  ~ScatterDataModel();
  void axisBound(bool maximum, core::Numeric& out) const;
  /// The largest value of series (the summary: its own), as the calculation recorded it.
  double largestValue(int32_t series) const;

  std::atomic<int32_t> m_count{0};
  const ChartSource& m_source;
  const ChartCalculator& m_calculation;
  ChartCalculationSink& m_sink;
  int32_t m_axisSeries;
  int32_t m_commonSizeSeries;
  int32_t m_bubbleSizeSource = 0;
  bool m_axisFromPoints = false;
  std::vector<int32_t> m_valueSeries;
  std::vector<int32_t> m_legendSeries;
  std::vector<int32_t> m_sizeSeries;
  std::vector<core::Numeric> m_summarySizes;
  std::vector<core::Numeric> m_pointAxisValues;
  std::vector<double> m_pointAxisNumbers;
  std::vector<bool> m_pointAxisMissing;
};

/// A number of a scatter text in format; hosts after 8.3.14 write 0 as "0" and others with eight
/// decimals at most when no format is given. A format the platform refuses gives the plain number.
tql::WString formatScatterNumber(const core::Numeric& value, const tql::WString& format,
                                 int32_t hostVersion);

}  // namespace chart
