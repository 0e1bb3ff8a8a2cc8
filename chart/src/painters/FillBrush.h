#pragma once
// The fill of a painted shape in colour or in black-and-white output.
#include <cstdint>
#include <memory>

namespace grphcs {
class BrushBase;
}

namespace chart {

struct PaintContext;

/// A solid brush of argb (0xAARRGGBB), or under the context's monochrome flag the hatch brush
/// that the paint pass's monochrome cache keeps for that colour (a cache of its own when the
/// context has none). Never null.
std::unique_ptr<grphcs::BrushBase> makeFillBrush(const PaintContext& context, uint32_t argb);

}  // namespace chart
