#pragma once
// Value labels drawn in one batch after the series: each label keeps clear of the labels already
// placed and of a reserved rectangle, slides away from its anchor to a free place, and is left
// out when none is found inside the bounds.
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace core {
class KyLogFont;
}
namespace grphcs {
struct IGraphics;
}

namespace chart {

struct PaintContext;

/// One queued value label of the line, area and column painters. A fresh record has anchor
/// (0, 0) and an empty text.
struct LabelRecord {
  int32_t x = 0;
  int32_t y = 0;
  tql::WString text;
  /// The label's box ends at y and lies above it; else it starts at y and lies below.
  bool above = false;
  /// Written by the drawing: text width plus the box margins, 0 for an empty text.
  int32_t width = 0;
};

/// One label of a bar chart, placed left of, on or right of its anchor.
struct BarLabelRecord {
  int32_t x = 0;
  int32_t y = 0;
  tql::WString text;
  /// Written by the drawing.
  int32_t width = 0;
  /// The width a centred label may take (the inside of its bar).
  int32_t room = 0;
  /// 0 starts at x, 1 centred on x, 2 ends at x.
  int32_t alignment = 0;
};

/// Draws labels in the chart's label style (default colours when plain) inside bounds, nearest
/// the ends of the y order first. startAtX makes x a label's left edge instead of its centre;
/// allowFlip lets a label that finds no place on its side try the other one; reserved counts as
/// taken unless it is core::kEmptyRect. The records are reordered and given their widths. A null
/// target draws nothing.
void drawValueLabel(const PaintContext& paint, std::vector<LabelRecord>& labels,
                    grphcs::IGraphics* target, bool plain, const core::KyLogFont& font,
                    const core::Rect& bounds, bool startAtX, bool allowFlip,
                    const core::Rect& reserved);

/// The same for bar labels, ordered by x and sliding leftward.
void drawBarValueLabel(const PaintContext& paint, std::vector<BarLabelRecord>& labels,
                       grphcs::IGraphics* target, bool plain, const core::KyLogFont& font,
                       const core::Rect& bounds);

}  // namespace chart
