#pragma once
// The fill of a painted shape in colour or in black-and-white output.
#include <cstdint>
#include <memory>

namespace grphcs {
class BrushBase;
}

namespace chart {

struct PaintContext;

/// What a black-and-white fill is when the context has no monochrome cache: the hatch of a cache
/// of its own (the funnel, gauge and radar painters), or the solid colour (the series painters).
enum class UncachedMonochrome { OwnCache, Solid };

/// A solid brush of argb (0xAARRGGBB), or with monochrome the hatch brush that the paint pass's
/// monochrome cache keeps for that colour (which also notes the colour as used in this pass);
/// without a cache, as uncached says. Never null.
std::unique_ptr<grphcs::BrushBase> makeFillBrush(
    const PaintContext& context, bool monochrome, uint32_t argb,
    UncachedMonochrome uncached = UncachedMonochrome::Solid);

}  // namespace chart
