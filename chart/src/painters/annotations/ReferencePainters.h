#pragma once
// The reference bands and lines of the annotations on the axis and 3-D column/bar types: the
// bands filled under the series, their borders and the lines over them. Each pass stores in the
// items the geometry their labels are placed at; any collection may be null.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/core/Color.h"

namespace chart {

struct PaintContext;

void drawReferenceBands(const PaintContext& context, IUnknown* valueBands, IUnknown* pointBands);
void drawReferenceLines(const PaintContext& context, IUnknown* valueBands, IUnknown* pointBands, IUnknown* valueLines,
                        IUnknown* pointLines);

/// The drawn colour of an effective colour at percent semitransparency: the style's opaque colour
/// with alpha trunc(255 - 2.55 x percent) (low byte).
uint32_t referenceColor(const PaintContext& context, const core::Color& color, double percent);

}  // namespace chart
