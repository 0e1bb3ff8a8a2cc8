#pragma once
// The alpha with which a series is drawn when the chart type is semitransparent.
#include <cstdint>

namespace chart {

struct PaintContext;
class TypeRenderer;

/// The alpha 0..255 of series (a display index, -1 the summary series) under the chart's
/// SemitransparencyMode and SemitransparencyPercent: 255 when the type is not drawn
/// semitransparent; otherwise a base level by type, stepped across the displayed series (later
/// series more transparent where the type's step is positive) or, without a step, shaded by the
/// lightness of color when one is given. A context without chart gives 255.
int32_t seriesShadeLevel(const PaintContext& context, int32_t series, const uint32_t* color);

/// The same with the type renderer the caller draws with (null: none) in place of the chart's.
int32_t seriesShadeLevel(const PaintContext& context, const TypeRenderer* renderer, int32_t series,
                         const uint32_t* color);

}  // namespace chart
