#pragma once
// The small plus/minus box beside collapsible legend entries.
#include <cstdint>

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// Draws the box of size x size pixels with its top-left corner at (x, y) in opaque black: the
/// frame, the minus bar and, when collapsed, the plus's vertical bar. A size below 1 or a null
/// target draws nothing.
void drawExpandButton(grphcs::IGraphics* graphics, int32_t x, int32_t y, int32_t size,
                      bool expanded);

}  // namespace chart
