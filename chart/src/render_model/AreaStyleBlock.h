#pragma once
// One legend entry: its sample, its text and the chart item it stands for.
#include <cstdint>
#include <memory>

#include "paint/ChartItemRef.h"
#include "paint/DrawStyle.h"
#include "platform/core/Font.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// The font and text style of legend entries: one legend's entries share one, so that a legend
/// of many series keeps them once.
struct LegendTextLook {
  /// Its brush colour is the text colour.
  DrawStyle style;
  core::Font font;
};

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
  /// Shared with the legend's other entries; null stands for the default style and font.
  std::shared_ptr<const LegendTextLook> textLook;
  ChartItemRef item;
  /// Entries are sorted by it, ascending, equal values keeping their order.
  int32_t order = 0;

  /// The text's style; its brush colour is the text colour.
  const DrawStyle& textStyle() const;
  const core::Font& font() const;
  /// Gives the entry a look of its own.
  void setTextLook(const DrawStyle& style, const core::Font& font);
};

}  // namespace chart
