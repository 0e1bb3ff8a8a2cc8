#pragma once
// What a hit test answers: the hit items and, once described, the rows of a tooltip.
#include <cstdint>
#include <vector>

#include "paint/ChartItemRef.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Pen.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// One hit and, after the series view describes it, one tooltip row.
struct HitRecord {
  ChartItemRef item;
  /// The symbol before the row: 1 a filled box; for rows of line series the point's marker kind.
  int32_t markerKind = 0;
  /// Fill colour of the symbol, 0xAARRGGBB.
  uint32_t colour = 0xFF000000u;
  /// Line sample of the symbol.
  grphcs::PenSpec pen;
  /// Draw the pen's line sample (rows of line series).
  bool showLine = false;
  /// The row heads a point's rows (its category label) rather than giving a series' value.
  bool isHeading = false;
  /// Formatted-text markup allowed.
  tql::WString text;
};

/// The result of one hit test; the classic presenter's hit test fills the same record, so either
/// goes to the host unchanged.
struct HitTestResult {
  /// 4 while nothing anchors the tooltip; 0 to 3 as the anchoring point view sets it.
  int32_t placement = 4;
  /// Starts as the hit point with zero size.
  core::Rect anchor;
  bool anchored = false;
  std::vector<HitRecord> hits;
};

}  // namespace chart
