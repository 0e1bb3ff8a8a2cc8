#pragma once
// The pen of the lines that join the values of neighbouring series at each point (the chart's
// "ValuesBySeriesConnection").
#include <cstdint>

#include "paint/ChartStyleView.h"
#include "platform/core/Color.h"
#include "platform/core/Line.h"
#include "platform/grphcs/Pen.h"

namespace chart {

class SeriesData;

/// The chart's settings that the connection pen reads.
struct SeriesConnectionSettings {
  /// 0 None, 1 EdgesConnection.
  int32_t mode = 0;
  /// The chart-wide line; of kind None, each series' own line serves.
  core::KyLine line;
  /// The chart-wide colour; automatic (kind 4), each series' own colour serves.
  core::Color color;
  /// The chart's style, in which colours resolve (borrowed; null: the application's).
  ChartStyleView style;
  /// The chart's scale factor (zoom percent x DPI / 96 / 100).
  double scaleFactor = 1.0;
};

/// The pen of the line from the previous series' value to the series' value at one point; true
/// when a pen was made. False, with the pen untouched, when the connection is off, previousSeries
/// is negative, or the series record (may be null) is needed and missing. With black the colour
/// is opaque black.
bool makeSeriesConnectionPen(const SeriesConnectionSettings& settings, const SeriesData* series,
                             int32_t previousSeries, bool black, grphcs::PenSpec& pen);

}  // namespace chart
