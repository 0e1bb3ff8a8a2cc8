#pragma once
// What the conversion of a chart into the render model's plot view reads of the chart beyond its
// paint-side source, and the one thing it tells the chart: what the summary series shows.
#include <cstdint>

#include "platform/core/Numeric.h"

namespace chart {

class ChartSource;
class SeriesData;

/// Read-only; borrowed by one conversion. Series indexes are those of the data in use.
class RenderModelConverterSource {
 public:
  /// The data in use, the attributes, the style and the trend lines.
  virtual const ChartSource& paintSource() const = 0;
  /// The own data's point count and active point as stored.
  virtual int32_t storedPointCount() const = 0;
  virtual int32_t storedActivePoint() const = 0;
  /// The index of the series with that id in the data in use (-1: the summary); false when none
  /// has it.
  virtual bool findSeriesIndex(int64_t seriesId, int32_t& index) const = 0;
  /// The record of the series with that id in the data in use; null when none has it.
  virtual const SeriesData* renderSeriesById(int64_t seriesId) const = 0;
  /// The base value of the additional values axis; 0 without the axis.
  virtual core::Numeric additionalAxisBaseValue() const = 0;
  /// Whether the additional values scale is shown in the chart.
  virtual bool additionalScaleShown() const = 0;
  /// The colour (packed ARGB) the chart's palette description gives item index among count;
  /// false without a description.
  virtual bool paletteColor(int32_t index, int32_t count, uint32_t& argb) const = 0;

 protected:
  ~RenderModelConverterSource() = default;
};

/// The summary series' cells of the chart's own data, which hold what the summary view draws.
class RenderModelSummaryCells {
 public:
  /// Every cell becomes undefined.
  virtual void clearSummaryCells() = 0;
  /// Cell point holds value; nothing when the own data has no such cell.
  virtual void setSummaryCell(int32_t point, double value) = 0;

 protected:
  ~RenderModelSummaryCells() = default;
};

}  // namespace chart
