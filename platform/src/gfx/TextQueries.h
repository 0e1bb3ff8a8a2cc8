#pragma once
// The text queries of IGraphics over a TextMeasurer, shared by every target. Each checks its
// arguments as a drawing call does and raises com::HResultException on bad input.
#include <cstdint>

#include "TextLayout.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace grphcs::textquery {

core::Rect measureBlock(const TextMeasurer& measurer, const char16_t* text, int32_t length,
                        const core::Rect& bounds, const core::KyLogFont& font,
                        const TextOptions& options);
core::Rect measureAtPoint(const TextMeasurer& measurer, const char16_t* text, int32_t length,
                          int32_t x, int32_t y, const core::KyLogFont& font,
                          const TextOptions& options, int32_t mode);
core::Rect measureText(const TextMeasurer& measurer, const char16_t* text, int32_t length,
                       int32_t x, int32_t y, const core::KyLogFont& font, int32_t flag);
core::Rect measureCell(const TextMeasurer& measurer, const char16_t* text, int32_t count, int32_t x,
                       int32_t y, const core::KyLogFont& font, int32_t flag);
int32_t fontHeight(const TextMeasurer& measurer, const core::KyLogFont& font);
/// Checks the mode of drawTextEx.
int32_t drawTextExMode(int32_t mode);

}  // namespace grphcs::textquery
