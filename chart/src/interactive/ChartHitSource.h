#pragma once
// What the hit tests and the tooltip texts of the classic presenter read of a chart: the
// presenter's source, the chart's main interface for identifiers, reference collections and
// stored tooltips, and the few answers that only the chart's paint records give.
#include <cstdint>

#include "interactive/ChartPresenterSource.h"
#include "platform/tql/BasicString.h"

namespace chart {

struct IChart;

/// The chart engine answers it; a hit test borrows it for as long as it runs.
struct ChartHitSource : ChartPresenterSource {
  /// The chart's main interface.
  virtual IChart& chartInterface() = 0;
  /// The calculation state painters read: the own one, or a draw's temporary one.
  virtual ChartCalculator& currentCalculator() = 0;
  /// The radius within which the drawn point of model series at point is hit; 0 for a series
  /// without a record.
  virtual double markerHitRadius(int32_t series, int32_t point) = 0;
  /// The region of a series drawn as a line inside a column or bar chart under point, or null.
  virtual ChartHitRegion* findLineSeriesRegionAt(const core::Point& point) = 0;
  /// The tool tip of a trend line, reference band or line region in the current language.
  virtual tql::WString overlayItemToolTip(const ChartHitRegion& region) = 0;
  /// The caption of trend line number of the series with the whole key seriesKey, else its
  /// generated text; empty without such a line.
  virtual tql::WString trendlineToolTip(int64_t seriesKey, int32_t number, bool secondText) = 0;
  /// The value and percent formats of a series' labels, else the chart's.
  virtual tql::WString getSeriesLabelValueFormat(int32_t series) = 0;
  virtual tql::WString getSeriesLabelPercentFormat(int32_t series) = 0;

 protected:
  ~ChartHitSource() = default;
};

}  // namespace chart
