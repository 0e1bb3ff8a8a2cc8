#pragma once
// A text in a rectangle as the scale painters draw it: left-aligned when it is wider than the
// rectangle, with the options as they were asked otherwise.
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace core {
class KyLogFont;
}
namespace grphcs {
class BrushBase;
struct IGraphics;
}

namespace chart {

/// Draws the whole text in rect. A text that measures wider than rect is drawn with the horizontal
/// alignment 0 (left), after which the options' alignment is set to 1 (centred); the unused
/// argument is kept for the callers' form.
void drawTextInRect(grphcs::IGraphics* target, const grphcs::BrushBase* brush,
                    const core::KyLogFont& font, const char16_t* text, int32_t unused,
                    const core::Rect* rect, grphcs::TextOptions* options);

}  // namespace chart
