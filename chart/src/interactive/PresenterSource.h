#pragma once
// What both presenters read of the chart they show, and the one thing both tell it.
#include <cstdint>

namespace chart {

struct SeriesInfo;

/// Read-only: each operation leaves the chart as it was. The chart's object answers it through
/// interactive/PresenterChart.h; a test may answer it without a chart.
struct PresenterSource {
  virtual int32_t chartType() const = 0;
  /// The identifier of the point at index of the data in use; 0 for an index out of range.
  virtual int64_t pointIdAt(int32_t point) const = 0;
  /// false, index untouched, when the chart has no such series or point.
  virtual bool findSeriesIndexById(int64_t seriesId, int32_t& index) const = 0;
  virtual bool findPointIndexById(int64_t pointId, int32_t& index) const = 0;
  /// The series' attributes as the chart keeps them (-1: the summary series).
  virtual void seriesInfo(int32_t series, SeriesInfo& out) const = 0;

 protected:
  ~PresenterSource() = default;
};

/// What both presenters tell the chart.
struct PresenterSink {
  /// Points the chart's active data at its own series and points.
  virtual void selectActiveDataSet() = 0;

 protected:
  ~PresenterSink() = default;
};

}  // namespace chart
