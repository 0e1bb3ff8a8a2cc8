#pragma once
// One legend entry: its sample, its text and the chart item it stands for.
#include <cstdint>

#include "paint/ChartItemRef.h"
#include "paint/DrawStyle.h"
#include "platform/core/Font.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// The legend area gives a new block the legend's font and text colour; the series' point view
/// (or a trend-line view) fills the rest. Blocks stand for the same entry when their items are
/// equal (kind and both ids).
struct AreaStyleBlock {
  /// The sample's marker (the QuadShape kinds); 0 none, 1 a box that fills the sample.
  int32_t markerKind = 0;
  DrawStyle markerStyle;
  /// The sample has a line (lineStyle's pen) and an area swatch (lineStyle's brush).
  bool hasLine = false;
  DrawStyle lineStyle;
  /// Marker size in pixels before scaling, used with a line.
  double markerSize = 0.0;
  tql::WString text;
  /// Its brush colour is the text colour.
  DrawStyle textStyle;
  core::Font font;
  ChartItemRef item;
  /// Entries are sorted by it, ascending, equal values keeping their order.
  int32_t order = 0;
};

}  // namespace chart
