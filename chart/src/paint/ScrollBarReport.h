#pragma once
// What a picture render reports of a chart's scroll bars.
#include "platform/core/Geometry.h"

namespace chart {

/// One scroll bar: whether it is shown and its rectangle in chart coordinates.
struct ScrollBarReport {
  bool shown = false;
  core::Rect rect;
};

}  // namespace chart
