#pragma once
// The fill of one shape of a series painter: solid in colour output, the colour's hatch in
// black-and-white output (which also notes the colour as used in this paint pass).
#include <cstdint>
#include <memory>

namespace grphcs {
class BrushBase;
}

namespace chart {

struct PaintContext;

/// A solid brush of argb, or with monochrome the hatch brush the context's cache keeps for it; a
/// context without a cache gives the solid brush.
std::unique_ptr<grphcs::BrushBase> makeFillBrush(const PaintContext& paint, bool monochrome, uint32_t argb);

}  // namespace chart
