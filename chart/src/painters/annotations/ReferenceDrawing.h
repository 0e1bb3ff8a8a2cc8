#pragma once
// The fill and strokes of one reference band or line, which every family's reference painter
// draws with.
#include <cstdint>

#include "paint/ReferenceItemViews.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Color.h"

namespace grphcs {
struct GraphicsPath;
struct IGraphics;
}  // namespace grphcs

namespace chart {

struct PaintContext;

/// The drawn colour of an effective colour at percent semitransparency: the style's opaque colour
/// with alpha trunc(255 - 2.55 x percent) (low byte).
uint32_t referenceColor(const PaintContext& context, const core::Color& color, double percent);

/// A new path of the target; null when the target makes none.
com::ComPtr<grphcs::GraphicsPath> newReferencePath(grphcs::IGraphics& target);
/// Fills fill (not under monochrome output) and strokes border with the band's styles; either
/// path may be null.
void paintReferenceBand(const PaintContext& context, grphcs::GraphicsPath* fill,
                        grphcs::GraphicsPath* border, ReferenceBandPaintView band);
/// Strokes path with the line's style; nothing for a line of kind 0.
void strokeReferenceLine(const PaintContext& context, grphcs::GraphicsPath* path,
                         ReferenceLinePaintView line);
}  // namespace chart
