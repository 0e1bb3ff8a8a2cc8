#pragma once
// The scale of a Gauge chart: the ring that carries it, one tick per division and the divisions'
// value labels, straight beside the ring or bent along an arc.
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

struct GaugeGeometry;
struct PaintContext;

/// Draws nothing without a target or a calculation. A ScaleLines of kind 0 leaves out the ring
/// and the ticks; the labels are drawn whenever the calculation found room for them.
void drawGaugeScale(const PaintContext& context);

/// The box of a straight label at angle (radians) for labels location atScale (0) or inside the
/// scale (1): on the scale it stands outward from its anchor at the scale radius plus the tick
/// length, inside the scale inward from the scale radius less it.
core::Rect placeGaugeScaleLabel(grphcs::IGraphics& target, const GaugeGeometry& gauge,
                                int32_t location, const core::KyLogFont& font,
                                const tql::WString& text, double angle);

}  // namespace chart
