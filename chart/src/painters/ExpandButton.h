#pragma once
// The small plus/minus box beside a collapsible entry of a tree legend.
#include <cstdint>

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// A frame of size x size with its top-left corner at (x, y), a minus bar and, when collapsed,
/// the bar that makes it a plus; in opaque black, one pixel wide. Nothing for a size below 1.
void drawExpandButton(grphcs::IGraphics* target, int32_t x, int32_t y, int32_t size, bool expanded);

}  // namespace chart
