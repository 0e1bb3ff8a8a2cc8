#pragma once
// The geometry of one column body that the column painters share: its cut at the plot's value
// limits, the spans of normalized segments, and where its value label is anchored.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace chart {

/// Where a column's value label goes (ChartLabelLocation).
enum class ColumnLabelLocation : int32_t {
  Edge = 0,
  Center = 1,
  EdgeInside = 2,
  EdgeAuto = 3,
  Auto = 4,
  LeftTop = 5,
  LeftBottom = 6,
  RightTop = 7,
  RightBottom = 8,
  LeftAndTopSpecified = 9,
  EmptySpace = 10,
};

/// The anchor of a queued label: its box ends at y above it, or starts at y below it.
struct LabelAnchor {
  int32_t x = 0;
  int32_t y = 0;
  bool above = false;

  friend bool operator==(const LabelAnchor&, const LabelAnchor&) = default;
};

/// Whether the body rect (right and bottom exclusive) meets the visible band between highY and
/// lowY; when it does, a top more than 2 pixels above highY is cut to it and a bottom more than
/// 1 pixel below lowY is cut to it, and the cut edges are reported.
bool cutColumnToBand(core::Rect& rect, int32_t highY, int32_t lowY, bool& cutTop, bool& cutBottom);

/// A column rises from the base line (a one-pixel column at the base counts as rising).
bool isUpwardColumn(const core::Rect& rect, int32_t baseY);

/// The label anchor of a plain column by location (a value outside the list is Edge); textWidth
/// and lineHeight are the label's, depth the 3-D depth (0 for flat columns), which raises an edge
/// label above a rising column and moves the labels of location Edge right by half of it.
LabelAnchor columnLabelAnchor(int32_t location, const core::Rect& rect, bool upward,
                              int32_t textWidth, int32_t lineHeight, int32_t depth);

/// The label of a stacked or normalized segment, centred in it.
LabelAnchor segmentLabelAnchor(const core::Rect& rect, int32_t lineHeight);

/// The horizontal span of a normalized bar segment: left = origin + round(lower x factor),
/// right = origin + round(upper x factor) + 1 (half away from zero).
void setRectHorizontalSpan(int32_t origin, core::Rect& rect, double factor, double lower,
                           double upper);

}  // namespace chart
