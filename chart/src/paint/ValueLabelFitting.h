#pragma once
// The room a value scale's label may take beside the plot, which both drawing routes keep.
#include <cstddef>
#include <cstdint>

#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// The widest a value scale's label is drawn beside plot, the rectangle the scale is laid out
/// around: half the plot's extent across the scale, the most that labels beside a vertical scale,
/// or turned labels under a horizontal one, may take of it; along a horizontal scale of count
/// labels, the room each has side by side when that is more. Numbers near the edge of the double
/// range have hundreds of digits in their plain decimal text; labels that wide would leave the plot
/// no room. 0 (no limit) for a rectangle without area.
int32_t valueLabelWidthLimit(const core::Rect& plot, bool horizontalScale, std::size_t count);

/// Shortens text with dots (TextFitting::fitTextToWidth) when width, its measured width, exceeds
/// limit (not 0), and answers the width it is then drawn at; a text within the limit is left as
/// it is and width answered.
int32_t fitValueLabel(grphcs::IGraphics& target, const core::KyLogFont& font, int32_t limit,
                      tql::WString& text, int32_t width);

}  // namespace chart
